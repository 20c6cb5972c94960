/*
 * Cuts the bytes of a descriptor into lines. next() takes characters from the stretch of buffer_
 * between begin_ and end_, and fill() reads more when too few are left there. Both positions
 * outlive a call, so each line starts where the one before stopped.
 */
#include "platform/line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/error_codes.h"
#include "platform/host_errors.h"

namespace th::platform {

int LineReader::next(std::string& line, bool& atEnd) {
    line.clear();
    atEnd = false;
    for (;;) {
        // Two bytes are wanted so that a CR standing last in the buffer is judged together with
        // the byte after it.
        if (int error = fill(2); error != err::kOk) return error;
        if (begin_ == end_) {
            atEnd = line.empty();
            return err::kOk;
        }
        char c = buffer_[begin_];
        if (c == '\n') {
            begin_ += 1;
            return err::kOk;
        }
        if (c == '\r' && end_ - begin_ >= 2 && buffer_[begin_ + 1] == '\n') {
            begin_ += 2;
            return err::kOk;
        }
        // The end check comes first, so a line of exactly kMaxLine bytes
        // still ends normally instead of leaving an empty line behind.
        if (line.size() == kMaxLine) return err::kOk;
        line.push_back(c);
        begin_ += 1;
    }
}

int LineReader::fill(std::size_t wanted) {
    if (end_ - begin_ >= wanted) return err::kOk;
    // Moving the unread bytes to the front leaves the read the rest of the buffer.
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    while (end_ < wanted) {
        ssize_t count = read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (count == 0) return err::kOk;
        if (count < 0) {
            if (errno == EINTR) continue;
            return errorCodeFor(errno);
        }
        end_ += static_cast<std::size_t>(count);
    }
    return err::kOk;
}

}  // namespace th::platform
