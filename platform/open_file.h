// An open file of the Files services that closes itself. close() gives
// the result where it matters (a close can report a failed write); the
// destructor closes a file still open and drops the result, for the paths
// that leave after a failure that is reported already.
#pragma once

#include <utility>

#include "platform/files.h"

namespace th::platform {

class OpenFile {
public:
    OpenFile(Files& files, FileHandle handle) : files_(&files), handle_(handle) {}
    OpenFile(OpenFile&& other) noexcept : files_(other.files_), handle_(std::exchange(other.handle_, -1)) {}
    OpenFile& operator=(OpenFile&&) = delete;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (handle_ >= 0) static_cast<void>(files_->close(handle_));
    }

    FileHandle handle() const { return handle_; }

    // Closes the file now.
    [[nodiscard]] int close() { return files_->close(std::exchange(handle_, -1)); }

private:
    Files* files_;
    FileHandle handle_;
};

}  // namespace th::platform
