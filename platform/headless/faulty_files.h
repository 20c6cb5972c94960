// Files that fail on request, for tests: wraps another Files and makes
// chosen operations on chosen files return an error code instead of being
// performed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/files.h"

namespace th::platform {

// Thrown in place of a file operation, as if the process were killed just
// before it.
struct Killed {};

class FaultyFiles : public Files {
public:
    // Open is openRecords and openText; Read is readRecord.
    enum class Operation { Open, Length, Read, Write, ReadLine, Close, ReadFile, Replace, Overwrite, Remove, Rename, Any };

    explicit FaultyFiles(Files& inner) : inner_(inner) {}

    // The next `times` operations of the kind (all of them while times is
    // negative) on the named file fail with code. The name is compared
    // ignoring case with the file name part of the DOS name, so "X.POR"
    // matches "B:\STOCKS\x.por"; an empty name matches every file. A rename
    // matches by either of its names. An injected close still releases the
    // handle: a failed close leaves no file open. The oldest matching fault
    // answers first.
    void inject(Operation op, std::string name, int code, int times = -1);
    void clear() {
        faults_.clear();
        changesBeforeKill_ = -1;
    }
    // The program is killed before the nth change to the files from now
    // (a record write, a replacement, a write in place, a removal or a
    // rename): Killed is thrown and the change is never made.
    void killBefore(int nth) { changesBeforeKill_ = nth - 1; }

    OpenResult openRecords(Place place, std::string_view name, int recordLength) override;
    int length(FileHandle handle, std::int64_t& bytes) override;
    int readRecord(FileHandle handle, std::int64_t n, std::span<std::uint8_t> out) override;
    int writeRecord(FileHandle handle, std::int64_t n, std::span<const std::uint8_t> data) override;
    OpenResult openText(Place place, std::string_view name) override;
    int readLine(FileHandle handle, std::string& line, bool& atEnd) override;
    int close(FileHandle handle) override;
    int readFile(Place place, std::string_view name, std::vector<std::uint8_t>& out) override;
    // Fails as readFile does.
    int readOwnFile(Place place, std::string_view name, std::vector<std::uint8_t>& out) override;
    int replaceFile(Place place, std::string_view name, std::span<const std::uint8_t> data) override;
    int overwrite(Place place, std::string_view name, std::int64_t offset,
                  std::span<const std::uint8_t> data) override;
    // Fails as overwrite does.
    int overwriteUnsynced(Place place, std::string_view name, std::int64_t offset,
                          std::span<const std::uint8_t> data) override;
    // Never fails by injection: it only tidies up.
    int removeLeftovers(Place place, std::string_view directory) override;
    int remove(Place place, std::string_view name) override;
    int rename(Place place, std::string_view from, std::string_view to) override;

private:
    struct Fault {
        Operation op;
        std::string name;  // file name part, upper case; empty for any file
        int code;
        int times;         // negative: for ever
    };

    // The code of the first fault that matches, using up one of its times;
    // 0 when the operation is to be performed.
    int injected(Operation op, std::string_view name, std::string_view otherName = {});
    void countChange();
    std::string nameOf(FileHandle handle) const;
    OpenResult remember(OpenResult opened, std::string_view name);

    Files& inner_;
    std::vector<Fault> faults_;
    std::map<FileHandle, std::string> names_;  // file name part of each open handle
    int changesBeforeKill_ = -1;               // negative: never
};

}  // namespace th::platform
