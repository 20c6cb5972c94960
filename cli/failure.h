// A command that cannot go on: the message for standard error and the
// exit status (1 for what the data directory holds, 2 for the command line).
#pragma once

#include <stdexcept>
#include <string>

namespace th::cli {

inline constexpr int kDataFailure = 1;
inline constexpr int kUsageFailure = 2;

struct Failure : std::runtime_error {
    explicit Failure(const std::string& message, int status = kDataFailure)
        : std::runtime_error(message), status(status) {}
    int status;
};

}  // namespace th::cli
