#include "platform/dos_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

#include "platform/error_codes.h"
#include "platform/host_errors.h"
#include "platform/settings.h"

namespace th::platform {
namespace {

constexpr std::string_view kRefusedInNames = "\"*+,./:;<=>?[\\]|";

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = upper(c);
    return result;
}

bool isNameCharacter(char c) {
    return c > ' ' && c < 0x7f && kRefusedInNames.find(c) == std::string_view::npos;
}

bool isNamePart(std::string_view part, std::size_t maxLength) {
    if (part.empty() || part.size() > maxLength) return false;
    for (char c : part)
        if (!isNameCharacter(c)) return false;
    return true;
}

struct DirectoryCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// Looks for an entry of the directory equal to name ignoring case. The
// exact spelling wins; among other spellings the first in byte order, so
// the choice does not depend on the order the host lists them in. The
// suite writes its names in upper case, so the exact name is nearly always
// there and the directory is read only when it is not, and never for an
// exact spelling only.
int findEntry(const std::string& directory, std::string_view name, std::string& found,
              FileSpelling spelling = FileSpelling::AnyCase) {
    struct stat status {};
    if (lstat((directory + "/").append(name).c_str(), &status) == 0) {
        found = name;
        return err::kOk;
    }
    const int missing = errno;
    found.clear();
    if (spelling == FileSpelling::UpperCaseOnly) return missing == ENOENT ? err::kOk : errorCodeFor(missing);
    std::unique_ptr<DIR, DirectoryCloser> dir(opendir(directory.c_str()));
    if (!dir) return errorCodeFor(errno);
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(dir.get());
        if (entry == nullptr) return errorCodeFor(errno);
        std::string_view candidate = entry->d_name;
        if (!equalIgnoringCase(candidate, name)) continue;
        if (candidate == name) {
            found = candidate;
            return err::kOk;
        }
        if (found.empty() || candidate < found) found = candidate;
    }
}

// The host directory a name starts from, as the settings map it and not
// yet looked at; nothing for a drive they do not map.
std::optional<std::string> mappedStart(const Settings& settings, Place place, const DosName& name) {
    switch (place) {
        case Place::Data: return settings.driveDirectory(name.drive.value_or('C'));
        case Place::Work: return settings.workDirectory;
        case Place::Programs: return settings.programDirectory;
        case Place::Host: break;  // resolved as a host path, never as a DOS name
    }
    return std::nullopt;
}

// A drive's mapped directory that is not there (a stick that is not
// plugged in) is 71.
int driveReady(const std::string& root) {
    struct stat status {};
    if (stat(root.c_str(), &status) != 0) {
        int error = errno;
        return error == ENOENT || error == ENOTDIR ? err::kDiskNotReady : errorCodeFor(error);
    }
    return S_ISDIR(status.st_mode) ? err::kOk : err::kDiskNotReady;
}

// In the work and program directories only bare file names are accepted.
std::optional<DosName> parseNameIn(Place place, std::string_view name) {
    if (place != Place::Data && name.find_first_of(":\\") != std::string_view::npos) return std::nullopt;
    return parseDosName(name);
}

// The start directory, checked: 76 for a drive that is not mapped.
int startDirectory(const Settings& settings, Place place, const DosName& name, std::string& directory) {
    if (place == Place::Host) return err::kInternal;
    const std::optional<std::string> start = mappedStart(settings, place, name);
    if (!start) return err::kPathNotFound;
    if (place == Place::Data)
        if (const int error = driveReady(*start); error != err::kOk) return error;
    directory = *start;
    return err::kOk;
}

}  // namespace

std::optional<std::string> upperCasePath(const Settings& settings, Place place, std::string_view name) {
    const auto parsed = parseNameIn(place, name);
    if (!parsed) return std::nullopt;
    std::optional<std::string> path = mappedStart(settings, place, *parsed);
    if (!path) return std::nullopt;
    for (const auto& directory : parsed->directories) path->append("/").append(directory);
    return path->append("/").append(parsed->file);
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

bool isValidComponent(std::string_view component) {
    auto dot = component.find('.');
    if (dot == std::string_view::npos) return isNamePart(component, 8);
    return isNamePart(component.substr(0, dot), 8) && isNamePart(component.substr(dot + 1), 3);
}

std::optional<DosName> parseDosName(std::string_view name) {
    DosName result;
    if (name.size() >= 2 && name[1] == ':') {
        char letter = upper(name[0]);
        if (letter < 'A' || letter > 'Z') return std::nullopt;
        result.drive = letter;
        name.remove_prefix(2);
    }
    if (!name.empty() && name.front() == '\\') name.remove_prefix(1);
    for (;;) {
        auto separator = name.find('\\');
        auto component = name.substr(0, separator);
        if (!isValidComponent(component)) return std::nullopt;
        if (separator == std::string_view::npos) {
            result.file = upperCase(component);
            return result;
        }
        result.directories.push_back(upperCase(component));
        name.remove_prefix(separator + 1);
    }
}

std::string fileNamePart(std::string_view name) {
    auto separator = name.find_last_of(":\\");
    if (separator != std::string_view::npos) name.remove_prefix(separator + 1);
    return upperCase(name);
}

namespace {

// A host path as typed, relative to the work directory unless absolute.
// A name that ends in "/" or names a directory is no file (75); a missing
// directory on the way is 76.
HostName resolveHostPath(const Settings& settings, std::string_view name) {
    HostName result;
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        result.error = err::kFileNotFound;
        return result;
    }
    result.path = name.front() == '/' ? std::string(name) : settings.workDirectory + "/" + std::string(name);
    const std::size_t slash = result.path.find_last_of('/');
    result.directory = slash == 0 ? "/" : result.path.substr(0, slash);
    struct stat status {};
    if (stat(result.directory.c_str(), &status) != 0) {
        result.error = errno == ENOENT ? err::kPathNotFound : errorCodeFor(errno);
        return result;
    }
    if (!S_ISDIR(status.st_mode)) {
        result.error = err::kPathNotFound;
        return result;
    }
    if (slash + 1 == result.path.size()) {
        result.error = err::kPathFileAccess;
        return result;
    }
    if (stat(result.path.c_str(), &status) == 0) {
        result.exists = true;
        if (S_ISDIR(status.st_mode)) result.error = err::kPathFileAccess;
    } else if (errno != ENOENT) {
        result.error = errorCodeFor(errno);
    }
    return result;
}

// The host directory of a data name and, when `findFile`, its file: a
// directory alone is resolved without reading its entries.
HostName resolve(const Settings& settings, Place place, std::string_view name, bool findFile,
                 FileSpelling spelling) {
    if (place == Place::Host) return resolveHostPath(settings, name);
    HostName result;
    auto parsed = parseNameIn(place, name);
    if (!parsed) {
        result.error = err::kFileNotFound;
        return result;
    }
    result.error = startDirectory(settings, place, *parsed, result.directory);
    if (result.error != err::kOk) return result;

    std::string found;
    for (const auto& directory : parsed->directories) {
        result.error = findEntry(result.directory, directory, found);
        if (result.error == err::kOk && found.empty()) result.error = err::kPathNotFound;
        if (result.error != err::kOk) return result;
        result.directory += "/" + found;
    }
    if (!findFile) return result;
    result.error = findEntry(result.directory, parsed->file, found, spelling);
    if (result.error != err::kOk) return result;
    result.exists = !found.empty();
    result.path = result.directory + "/" + (result.exists ? found : parsed->file);
    return result;
}

}  // namespace

HostName resolveDosName(const Settings& settings, Place place, std::string_view name, FileSpelling spelling) {
    return resolve(settings, place, name, true, spelling);
}

HostName resolveDosDirectory(const Settings& settings, Place place, std::string_view path) {
    // Any valid file name makes the path a name to parse; the file itself
    // is not looked for.
    HostName result = resolve(settings, place, std::string(path) + "_", false, FileSpelling::AnyCase);
    result.path = result.directory;
    result.exists = result.error == err::kOk;
    return result;
}

}  // namespace th::platform
