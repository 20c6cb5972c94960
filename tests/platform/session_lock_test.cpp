#include "platform/session_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "scratch_drive.h"

namespace th::platform {
namespace {

// A second session in a process of its own, holding the directories until
// it is told to end.
class OtherSession {
public:
    OtherSession(const std::string& work, const std::string& data) {
        int ready[2], end[2];
        if (pipe(ready) != 0 || pipe(end) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(end[1]);
            SessionLock lock;
            const bool held = lock.holdWorkDirectory(work) == 0 && lock.holdDataDirectory(data) == 0;
            char answer = held ? 'y' : 'n';
            (void)!write(ready[1], &answer, 1);
            (void)!read(end[0], &answer, 1);
            _exit(0);
        }
        close(ready[1]);
        close(end[0]);
        char answer = 0;
        held_ = read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
        end_ = end[1];
    }
    ~OtherSession() { finish(); }
    void finish() {
        if (pid_ <= 0) return;
        close(end_);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    long pid() const { return pid_; }
    bool held() const { return held_; }

private:
    pid_t pid_ = 0;
    int end_ = -1;
    bool held_ = false;
};

TEST(SessionLockTest, ASecondSessionIsToldWhoHoldsTheDirectoryUntilThatOneEnds) {
    ScratchDrive drive;
    drive.makeDirectory("data");
    OtherSession first(drive.path("work"), drive.path("data"));
    ASSERT_TRUE(first.held());

    SessionLock second;
    EXPECT_EQ(second.holdWorkDirectory(drive.path("work")), first.pid());
    EXPECT_EQ(second.holdDataDirectory(drive.path("data")), first.pid());
    EXPECT_EQ(second.holdWorkDirectory(drive.path("c")), 0) << "another directory is free";
    EXPECT_EQ(second.holdDataDirectory(drive.path("c")), 0) << "the same one as work and data";

    first.finish();
    EXPECT_EQ(second.holdDataDirectory(drive.path("data")), 0);
    EXPECT_EQ(drive.list("data"), std::vector<std::string>{".tallyhorn.lock"});
}

TEST(SessionLockTest, ANewDataDirectoryLetsGoOfTheOldOne) {
    ScratchDrive drive;
    drive.makeDirectory("old");
    drive.makeDirectory("new");
    SessionLock session;
    ASSERT_EQ(session.holdWorkDirectory(drive.path("work")), 0);
    ASSERT_EQ(session.holdDataDirectory(drive.path("old")), 0);
    {
        OtherSession other(drive.path("c"), drive.path("old"));
        EXPECT_FALSE(other.held());
    }
    ASSERT_EQ(session.holdDataDirectory(drive.path("new")), 0);
    OtherSession other(drive.path("c"), drive.path("old"));
    EXPECT_TRUE(other.held());
    EXPECT_EQ(session.holdWorkDirectory(drive.path("work")), 0) << "the working directory stays held";
}

// The program started in a session takes over its holds and knows them as
// inherited; a directory it is the first to hold is its own.
TEST(SessionLockTest, HoldsPassedOnAreKnownAsInherited) {
    ScratchDrive drive;
    drive.makeDirectory("data");
    drive.makeDirectory("other");
    EXPECT_EXIT(
        {
            SessionLock first;
            const bool taken = first.holdWorkDirectory(drive.path("work")) == 0 &&
                               first.holdDataDirectory(drive.path("data")) == 0 &&
                               !first.workDirectoryInherited() && !first.dataDirectoryInherited();
            first.passOn();
            // As after an exec: the started program finds the descriptors
            // (and ends here before either lets them go).
            SessionLock started;
            const bool inherited = started.holdWorkDirectory(drive.path("work")) == 0 &&
                                   started.holdDataDirectory(drive.path("data")) == 0 &&
                                   started.workDirectoryInherited() && started.dataDirectoryInherited();
            const bool ownAfterAChange =
                started.holdDataDirectory(drive.path("other")) == 0 && !started.dataDirectoryInherited();
            std::_Exit(taken && inherited && ownAfterAChange ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(SessionLockTest, ADirectoryThatCannotHoldALockFileNeedsNone) {
    ScratchDrive drive;
    SessionLock session;
    EXPECT_EQ(session.holdDataDirectory(drive.path("missing")), 0);
}

}  // namespace
}  // namespace th::platform
