// The program a session hands over to, for the session lock tests. It
// takes over the holds of the program that started it, holds the working
// and data directories named on its command line, and writes for each
// whether the hold came with the session ("inherited"), is its own ("own")
// or is another session's ("refused"). It keeps the holds until its
// standard input ends.
#include <unistd.h>

#include <cstdio>

#include "platform/session_lock.h"

namespace {

const char* outcome(long holder, bool inherited) {
    if (holder != 0) return "refused";
    return inherited ? "inherited" : "own";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    th::platform::SessionLock lock;
    const long work = lock.holdWorkDirectory(argv[1]);
    const bool workInherited = lock.workDirectoryInherited();
    const long data = lock.holdDataDirectory(argv[2]);
    std::printf("%s %s\n", outcome(work, workInherited), outcome(data, lock.dataDirectoryInherited()));
    std::fflush(stdout);
    char byte = 0;
    while (read(STDIN_FILENO, &byte, 1) > 0) {
    }
    return 0;
}
