// A program run as a process of its own and timed from its start to its
// end, with its output thrown away: the floor most benchmarks measure
// against is a `cat` of the files the measured work reads.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/seconds_since.h"

namespace bench {

// The program run to its end with its output to /dev/null; seconds, or -1
// when it could not start or did not exit with 0.
inline double secondsToRun(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = -1;
    int status = -1;
    const bool ran = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                     waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const double seconds = secondsSince(start);
    posix_spawn_file_actions_destroy(&actions);
    return ran ? seconds : -1;
}

// The command line of a cat process reading the files.
inline std::vector<std::string> catOf(const std::vector<std::string>& paths) {
    std::vector<std::string> line{"cat"};
    line.insert(line.end(), paths.begin(), paths.end());
    return line;
}

}  // namespace bench
