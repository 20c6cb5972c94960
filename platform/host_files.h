// Files on the host file system, addressed by DOS names. See dos_names.h
// for how names map to host paths.
//
// Records: openRecords opens read-write, creating a missing file with the
// upper-case name; an existing file that may only be read (a read-only
// medium or file) is opened for reading, and writing to it then fails with
// 70, as a write-protected diskette does. Handles are never reused; an
// unknown handle, or a record handle used for lines and the other way
// round, gives 102.
#pragma once

#include <map>
#include <memory>

#include "platform/files.h"
#include "platform/settings.h"

namespace th::platform {

class HostFiles : public Files {
public:
    // The settings map the drives and directories; they are read at every
    // call and must outlive the files.
    explicit HostFiles(const Settings& settings);
    ~HostFiles() override;
    HostFiles(const HostFiles&) = delete;
    HostFiles& operator=(const HostFiles&) = delete;

    OpenResult openRecords(Place place, std::string_view name, int recordLength) override;
    int length(FileHandle handle, std::int64_t& bytes) override;
    // A record of which only part lies in the file reads zero-padded;
    // n < 1 gives 63. A span longer than the record length gives 101.
    int readRecord(FileHandle handle, std::int64_t n, std::span<std::uint8_t> out) override;
    int writeRecord(FileHandle handle, std::int64_t n, std::span<const std::uint8_t> data) override;
    // A missing file gives 53. Lines are cut after LineReader::kMaxLine
    // bytes and the rest comes as the next line; control characters and
    // NUL bytes are passed on as they are, for the caller to sanitise.
    OpenResult openText(Place place, std::string_view name) override;
    int readLine(FileHandle handle, std::string& line, bool& atEnd) override;
    int close(FileHandle handle) override;
    int readFile(Place place, std::string_view name, std::vector<std::uint8_t>& out) override;
    // The new contents go to a hidden temporary file in the same directory,
    // which is flushed to disk and renamed over the target; the target keeps
    // its permissions, and a target that may not be written gives 70.
    // Without room for it (61) the fallback writes in place.
    int readOwnFile(Place place, std::string_view name, std::vector<std::uint8_t>& out) override;
    int replaceFile(Place place, std::string_view name, std::span<const std::uint8_t> data) override;
    int overwrite(Place place, std::string_view name, std::int64_t offset,
                  std::span<const std::uint8_t> data) override;
    int overwriteUnsynced(Place place, std::string_view name, std::int64_t offset,
                          std::span<const std::uint8_t> data) override;
    int removeLeftovers(Place place, std::string_view directory) override;
    int remove(Place place, std::string_view name) override;
    int rename(Place place, std::string_view from, std::string_view to) override;

private:
    struct HostFile;

    FileHandle adopt(std::unique_ptr<HostFile> file);
    HostFile* find(FileHandle handle);

    const Settings& settings_;
    std::map<FileHandle, std::unique_ptr<HostFile>> open_;
    FileHandle next_ = 1;
};

}  // namespace th::platform
