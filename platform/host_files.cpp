#include "platform/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <new>
#include <optional>

#include "platform/dos_names.h"
#include "platform/error_codes.h"
#include "platform/host_errors.h"
#include "platform/line_reader.h"

namespace th::platform {

struct HostFiles::HostFile {
    int fd = -1;
    bool writable = false;
    int recordLength = 0;              // records only
    std::optional<LineReader> lines;   // text only
};

namespace {

int lastError() { return errorCodeFor(errno); }

// Reads up to out.size() bytes at offset; fewer only at the end of the file.
int readAt(int fd, std::span<std::uint8_t> out, off_t offset, std::size_t& got) {
    got = 0;
    while (got < out.size()) {
        ssize_t count = pread(fd, out.data() + got, out.size() - got, offset + static_cast<off_t>(got));
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        got += static_cast<std::size_t>(count);
    }
    return err::kOk;
}

int writeAt(int fd, std::span<const std::uint8_t> data, off_t offset) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t count = pwrite(fd, data.data() + done, data.size() - done, offset + static_cast<off_t>(done));
        if (count < 0 && errno == EINTR) continue;
        // A write that takes nothing has run out of room.
        if (count <= 0) return count < 0 ? lastError() : err::kDiskFull;
        done += static_cast<std::size_t>(count);
    }
    return err::kOk;
}

// Where record n begins; 63 for a number below 1 or one whose position the
// host cannot address.
int recordOffset(std::int64_t n, int recordLength, off_t& offset) {
    constexpr auto kLargest = std::numeric_limits<off_t>::max();
    if (n < 1 || n - 1 > (kLargest - recordLength) / recordLength) return err::kBadRecordNumber;
    offset = static_cast<off_t>(n - 1) * recordLength;
    return err::kOk;
}

int closeDescriptor(int fd) {
    // Linux releases the descriptor even when close is interrupted.
    if (::close(fd) != 0 && errno != EINTR) return lastError();
    return err::kOk;
}

// New files get the usual permissions as narrowed by the process's umask.
mode_t newFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0644 & ~mask;
}

int syncDirectory(const std::string& directory) {
    int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastError();
    // Some file systems cannot sync a directory; the rename stands anyway.
    int error = fsync(fd) != 0 && errno != EINVAL ? lastError() : err::kOk;
    ::close(fd);
    return error;
}

// The whole file from a descriptor whose size `status` gives.
int readAll(int fd, const struct stat& status, std::vector<std::uint8_t>& out) {
    constexpr std::size_t kChunk = 64 * 1024;
    // The size the file has now, and a byte more to see its end, in one
    // read: a buffer of the chunk's size for every small file costs more
    // to clear and to fault in than the file is to read. A file that grows
    // meanwhile is read on in chunks.
    std::size_t request = status.st_size > 0 ? static_cast<std::size_t>(status.st_size) + 1 : kChunk;
    out.clear();
    try {
        for (;;) {
            std::size_t used = out.size();
            out.resize(used + request);
            std::size_t got = 0;
            int error = readAt(fd, std::span(out).subspan(used), static_cast<off_t>(used), got);
            out.resize(used + got);
            if (error != err::kOk) return error;
            if (got < request) return err::kOk;
            request = kChunk;
        }
    } catch (const std::bad_alloc&) {
        out.clear();
        return err::kOutOfMemory;
    }
}

// A descriptor for reading the file and its status, or the error of its
// open. A directory opens for reading on the host, but is no file: there
// is no file of that name to read.
int openForReading(const std::string& path, int& fd, struct stat& status) {
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return lastError();
    const int error = fstat(fd, &status) != 0   ? lastError()
                      : S_ISDIR(status.st_mode) ? err::kFileNotFound
                                                : err::kOk;
    if (error != err::kOk) {
        ::close(fd);
        fd = -1;
    }
    return error;
}

// The whole file at a host path.
int readPath(const std::string& path, std::vector<std::uint8_t>& out) {
    int fd = -1;
    struct stat status {};
    if (const int opened = openForReading(path, fd, status); opened != err::kOk) return opened;
    const int error = readAll(fd, status, out);
    ::close(fd);
    return error;
}

// The leading dot makes a temporary name an invalid DOS name, so no lookup
// ever finds a leftover one.
constexpr std::string_view kTemporaryPrefix = ".tallyhorn-";
constexpr std::string_view kTemporaryPattern = ".tallyhorn-XXXXXX";

bool isTemporaryName(std::string_view leaf) {
    return leaf.size() == kTemporaryPattern.size() && leaf.starts_with(kTemporaryPrefix);
}

// True when the file holds exactly these bytes (the caller has compared
// the sizes).
bool holdsAlready(const std::string& path, std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> stored;
    return readPath(path, stored) == err::kOk && std::ranges::equal(stored, data);
}

// The new contents in a temporary file beside the target, flushed to disk
// and renamed over it.
int writeBeside(const HostName& host, std::span<const std::uint8_t> data, mode_t mode) {
    std::string temporary = host.directory + "/" + std::string(kTemporaryPattern);
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return lastError();
    int error = writeAt(fd, data, 0);
    if (error == err::kOk && fchmod(fd, mode) != 0) error = lastError();
    if (error == err::kOk && fsync(fd) != 0) error = lastError();
    if (int closed = closeDescriptor(fd); error == err::kOk) error = closed;
    if (error == err::kOk && ::rename(temporary.c_str(), host.path.c_str()) != 0) error = lastError();
    if (error != err::kOk) {
        unlink(temporary.c_str());
        return error;
    }
    return syncDirectory(host.directory);
}

int readResolved(const HostName& host, std::vector<std::uint8_t>& out) {
    if (host.error != err::kOk) return host.error;
    if (!host.exists) return err::kFileNotFound;
    return readPath(host.path, out);
}

// The upper-case spelling the suite writes is read without a lookup; only
// when it does not open does the lookup find another spelling, or the
// error to give.
int readNamed(const Settings& settings, Place place, std::string_view name, FileSpelling spelling,
              std::vector<std::uint8_t>& out) {
    if (const auto path = upperCasePath(settings, place, name); path && readPath(*path, out) == err::kOk)
        return err::kOk;
    return readResolved(resolveDosName(settings, place, name, spelling), out);
}

// The new contents over the old ones, cut to their length.
int writeOver(const std::string& path, std::span<const std::uint8_t> data) {
    int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return lastError();
    int error = writeAt(fd, data, 0);
    if (error == err::kOk && ftruncate(fd, static_cast<off_t>(data.size())) != 0) error = lastError();
    if (error == err::kOk && fsync(fd) != 0) error = lastError();
    if (int closed = closeDescriptor(fd); error == err::kOk) error = closed;
    return error;
}

}  // namespace

HostFiles::HostFiles(const Settings& settings) : settings_(settings) {}

HostFiles::~HostFiles() {
    for (auto& [handle, file] : open_) ::close(file->fd);
}

FileHandle HostFiles::adopt(std::unique_ptr<HostFile> file) {
    FileHandle handle = next_++;
    open_.emplace(handle, std::move(file));
    return handle;
}

HostFiles::HostFile* HostFiles::find(FileHandle handle) {
    auto it = open_.find(handle);
    return it == open_.end() ? nullptr : it->second.get();
}

OpenResult HostFiles::openRecords(Place place, std::string_view name, int recordLength) {
    if (recordLength < 1) return {err::kInternal};
    auto host = resolveDosName(settings_, place, name);
    if (host.error != err::kOk) return {host.error};
    auto file = std::make_unique<HostFile>();
    file->recordLength = recordLength;
    file->writable = true;
    file->fd = open(host.path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file->fd < 0 && host.exists && (errno == EROFS || errno == EACCES || errno == EPERM)) {
        file->writable = false;
        file->fd = open(host.path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (file->fd < 0) return {lastError()};
    return {err::kOk, adopt(std::move(file))};
}

int HostFiles::length(FileHandle handle, std::int64_t& bytes) {
    HostFile* file = find(handle);
    if (file == nullptr) return err::kBadFileHandle;
    struct stat status {};
    if (fstat(file->fd, &status) != 0) return lastError();
    bytes = status.st_size;
    return err::kOk;
}

int HostFiles::readRecord(FileHandle handle, std::int64_t n, std::span<std::uint8_t> out) {
    HostFile* file = find(handle);
    if (file == nullptr || file->recordLength == 0) return err::kBadFileHandle;
    if (out.size() > static_cast<std::size_t>(file->recordLength)) return err::kInternal;
    off_t offset = 0;
    if (int error = recordOffset(n, file->recordLength, offset); error != err::kOk) return error;
    std::size_t got = 0;
    int error = readAt(file->fd, out, offset, got);
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(got), out.end(), std::uint8_t{0});
    return error;
}

int HostFiles::writeRecord(FileHandle handle, std::int64_t n, std::span<const std::uint8_t> data) {
    HostFile* file = find(handle);
    if (file == nullptr || file->recordLength == 0) return err::kBadFileHandle;
    if (data.size() > static_cast<std::size_t>(file->recordLength)) return err::kInternal;
    off_t offset = 0;
    if (int error = recordOffset(n, file->recordLength, offset); error != err::kOk) return error;
    if (!file->writable) return err::kPermissionDenied;
    return writeAt(file->fd, data, offset);
}

OpenResult HostFiles::openText(Place place, std::string_view name) {
    auto host = resolveDosName(settings_, place, name);
    if (host.error != err::kOk) return {host.error};
    if (!host.exists) return {err::kFileNotFound};
    auto file = std::make_unique<HostFile>();
    struct stat status {};
    if (const int opened = openForReading(host.path, file->fd, status); opened != err::kOk) return {opened};
    file->lines.emplace(file->fd);
    return {err::kOk, adopt(std::move(file))};
}

int HostFiles::readLine(FileHandle handle, std::string& line, bool& atEnd) {
    HostFile* file = find(handle);
    if (file == nullptr || !file->lines) return err::kBadFileHandle;
    return file->lines->next(line, atEnd);
}

int HostFiles::close(FileHandle handle) {
    auto it = open_.find(handle);
    if (it == open_.end()) return err::kBadFileHandle;
    int fd = it->second->fd;
    open_.erase(it);
    return closeDescriptor(fd);
}

int HostFiles::readFile(Place place, std::string_view name, std::vector<std::uint8_t>& out) {
    return readNamed(settings_, place, name, FileSpelling::AnyCase, out);
}

int HostFiles::readOwnFile(Place place, std::string_view name, std::vector<std::uint8_t>& out) {
    return readNamed(settings_, place, name, FileSpelling::UpperCaseOnly, out);
}

int HostFiles::replaceFile(Place place, std::string_view name, std::span<const std::uint8_t> data) {
    auto host = resolveDosName(settings_, place, name);
    if (host.error != err::kOk) return host.error;
    mode_t mode = newFileMode();
    off_t oldSize = 0;
    if (host.exists) {
        struct stat status {};
        if (stat(host.path.c_str(), &status) != 0) return lastError();
        if (access(host.path.c_str(), W_OK) != 0) return lastError();
        mode = status.st_mode & 07777;
        oldSize = status.st_size;
        if (static_cast<std::size_t>(oldSize) == data.size() && holdsAlready(host.path, data)) return err::kOk;
    }
    int error = writeBeside(host, data, mode);
    // Without room for a second copy, contents that need no more room than
    // the old ones still fit where the old ones are.
    if (error == err::kDiskFull && host.exists && data.size() <= static_cast<std::size_t>(oldSize))
        return writeOver(host.path, data);
    return error;
}

namespace {

// Bytes equal to the stored ones are not written again; written ones are
// flushed to the disk before the call returns when `sync` says so.
int overwriteInPlace(const Settings& settings, Place place, std::string_view name, std::int64_t offset,
                     std::span<const std::uint8_t> data, bool sync) {
    auto host = resolveDosName(settings, place, name);
    if (host.error != err::kOk) return host.error;
    if (!host.exists) return err::kFileNotFound;
    int fd = open(host.path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return lastError();
    struct stat status {};
    int error = fstat(fd, &status) == 0 ? err::kOk : lastError();
    if (error == err::kOk && (offset < 0 || offset > status.st_size ||
                              static_cast<std::int64_t>(data.size()) > status.st_size - offset))
        error = err::kBadRecordNumber;
    std::vector<std::uint8_t> stored(data.size());
    std::size_t got = 0;
    if (error == err::kOk) error = readAt(fd, stored, static_cast<off_t>(offset), got);
    const bool unchanged = error == err::kOk && std::equal(data.begin(), data.end(), stored.begin());
    // One record written in place needs no sync of the directory.
    if (error == err::kOk && !unchanged) error = writeAt(fd, data, static_cast<off_t>(offset));
    if (error == err::kOk && !unchanged && sync && fdatasync(fd) != 0) error = lastError();
    if (int closed = closeDescriptor(fd); error == err::kOk) error = closed;
    return error;
}

}  // namespace

int HostFiles::overwrite(Place place, std::string_view name, std::int64_t offset,
                         std::span<const std::uint8_t> data) {
    return overwriteInPlace(settings_, place, name, offset, data, true);
}

int HostFiles::overwriteUnsynced(Place place, std::string_view name, std::int64_t offset,
                                 std::span<const std::uint8_t> data) {
    return overwriteInPlace(settings_, place, name, offset, data, false);
}

int HostFiles::removeLeftovers(Place place, std::string_view directory) {
    auto host = resolveDosDirectory(settings_, place, directory);
    if (host.error != err::kOk) return host.error;
    std::error_code error;
    std::filesystem::directory_iterator entries(host.directory, error);
    if (error) return errorCodeFor(error.value());
    for (const auto& entry : entries) {
        const std::string leaf = entry.path().filename().string();
        if (!isTemporaryName(leaf)) continue;
        if (unlink(entry.path().c_str()) != 0 && errno != ENOENT) return lastError();
    }
    return err::kOk;
}

int HostFiles::remove(Place place, std::string_view name) {
    auto host = resolveDosName(settings_, place, name);
    if (host.error != err::kOk) return host.error;
    if (!host.exists) return err::kFileNotFound;
    return unlink(host.path.c_str()) == 0 ? err::kOk : lastError();
}

int HostFiles::rename(Place place, std::string_view from, std::string_view to) {
    auto source = resolveDosName(settings_, place, from);
    if (source.error != err::kOk) return source.error;
    if (!source.exists) return err::kFileNotFound;
    auto target = resolveDosName(settings_, place, to);
    if (target.error != err::kOk) return target.error;
    if (target.exists) return err::kFileExists;
    return ::rename(source.path.c_str(), target.path.c_str()) == 0 ? err::kOk : lastError();
}

}  // namespace th::platform
