#include "platform/session_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

namespace th::platform {
namespace {

constexpr std::string_view kLockName = ".tallyhorn.lock";

struct flock wholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

// The process that holds the lock on fd's file, -1 when the host does not
// tell; 0 when nobody does any more.
long holderOf(int fd) {
    struct flock probe = wholeFile(F_WRLCK);
    if (fcntl(fd, F_GETLK, &probe) != 0) return -1;
    if (probe.l_type == F_UNLCK) return 0;
    return probe.l_pid > 0 ? probe.l_pid : -1;
}

// Locks fd's file: 0 when locked, else as holderOf. A host that cannot
// lock the file at all leaves it unguarded rather than refusing the user.
long lock(int fd) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct flock lock = wholeFile(F_WRLCK);
        if (fcntl(fd, F_SETLK, &lock) == 0) return 0;
        if (errno != EACCES && errno != EAGAIN) return 0;
        // Nobody holds it any more when its holder has just ended.
        if (const long holder = holderOf(fd); holder != 0) return holder;
    }
    return -1;
}

}  // namespace

SessionLock::SessionLock() {
    DIR* descriptors = opendir("/proc/self/fd");
    if (descriptors == nullptr) return;
    const int own = dirfd(descriptors);
    while (const dirent* entry = readdir(descriptors)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // The standard streams are the terminal, never a lock file.
        if (end == entry->d_name || *end != '\0' || fd == own || fd <= STDERR_FILENO) continue;
        char target[PATH_MAX];
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        const ssize_t length = readlink(link.c_str(), target, sizeof target);
        if (length <= 0) continue;
        const std::string_view path(target, static_cast<std::size_t>(length));
        if (!path.ends_with(std::string("/") + std::string(kLockName))) continue;
        struct stat status {};
        if (fstat(static_cast<int>(fd), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
        inherited_.push_back({static_cast<int>(fd), status.st_dev, status.st_ino, true});
    }
    closedir(descriptors);
}

SessionLock::~SessionLock() {
    for (Held& held : inherited_) release(held);
    if (data_.fd != work_.fd) release(data_);
    release(work_);
}

long SessionLock::holdWorkDirectory(const std::string& directory) {
    return hold(directory, work_, workInherited_);
}

long SessionLock::holdDataDirectory(const std::string& directory) {
    return hold(directory, data_, dataInherited_);
}

bool SessionLock::adoptKnown(dev_t device, ino_t inode, Held& slot) {
    auto same = [&](const Held& held) { return held.fd >= 0 && held.device == device && held.inode == inode; };
    for (const Held* known : {&work_, &data_}) {
        if (!same(*known)) continue;
        slot = *known;
        return true;
    }
    for (auto it = inherited_.begin(); it != inherited_.end(); ++it) {
        if (!same(*it)) continue;
        slot = *it;
        inherited_.erase(it);
        return true;
    }
    return false;
}

long SessionLock::hold(const std::string& directory, Held& slot, bool& inherited) {
    inherited = false;
    const std::string path = directory + "/" + std::string(kLockName);
    Held next;
    struct stat status {};
    // A second descriptor of a file this process has locked must never be
    // closed: that would let go of the lock. So a known file is reused.
    if (stat(path.c_str(), &status) == 0) adoptKnown(status.st_dev, status.st_ino, next);
    if (next.fd < 0) {
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return 0;
        if (fstat(fd, &status) != 0) {
            ::close(fd);
            return 0;
        }
        next = {fd, status.st_dev, status.st_ino};
    }
    // Locking again what this process holds changes nothing; a descriptor
    // that came from elsewhere than an exec of this session holds nothing.
    if (const long holder = lock(next.fd); holder != 0) {
        if (next.fd != work_.fd && next.fd != data_.fd) ::close(next.fd);
        return holder;
    }
    inherited = next.inherited;
    Held previous = slot;
    slot = next;
    if (previous.fd != work_.fd && previous.fd != data_.fd) release(previous);
    return 0;
}

void SessionLock::release(Held& held) {
    if (held.fd >= 0) ::close(held.fd);
    held = {};
}

void SessionLock::setPassedOn(bool passedOn) {
    auto set = [&](const Held& held) {
        if (held.fd >= 0) fcntl(held.fd, F_SETFD, passedOn ? 0 : FD_CLOEXEC);
    };
    set(work_);
    set(data_);
    for (const Held& held : inherited_) set(held);
}

void SessionLock::passOn() { setPassedOn(true); }

void SessionLock::takeBack() { setPassedOn(false); }

}  // namespace th::platform
