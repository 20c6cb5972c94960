// Reads a host file line by line through a buffer of its own.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace th::platform {

class LineReader {
public:
    // A line longer than this is cut here; the rest comes as the next line.
    static constexpr std::size_t kMaxLine = 1000;

    // Reads from fd, which stays the caller's to close.
    explicit LineReader(int fd) : fd_(fd) {}

    // The next line without its end (LF or CR LF); a lone CR, NUL bytes
    // and other control characters are part of the line. At the end of the
    // file sets atEnd and leaves line empty; a last line without an end is
    // still returned first. Returns 0 or an error code.
    int next(std::string& line, bool& atEnd);

private:
    // Buffers at least wanted bytes, fewer only at the end of the file.
    int fill(std::size_t wanted);

    int fd_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace th::platform
