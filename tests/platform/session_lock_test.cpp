#include "platform/session_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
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

// A program of a session that holds the directories and replaces itself
// by the heir program, as a hand-over does, which holds the directories it
// is given and says how it came by each hold.
class HandOver {
public:
    HandOver(const std::string& work, const std::string& data, const std::string& heirData) {
        int out[2], in[2];
        if (pipe2(out, O_CLOEXEC) != 0 || pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            SessionLock session;
            if (session.holdWorkDirectory(work) != 0 || session.holdDataDirectory(data) != 0) _exit(3);
            session.passOn();
            execl(SESSION_HEIR, SESSION_HEIR, work.c_str(), heirData.c_str(), nullptr);
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        end_ = in[1];
        char byte = 0;
        while (read(out[0], &byte, 1) == 1 && byte != '\n') heirSays_ += byte;
        close(out[0]);
    }
    ~HandOver() { finish(); }
    void finish() {
        if (pid_ <= 0) return;
        close(end_);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    const std::string& heirSays() const { return heirSays_; }

private:
    pid_t pid_ = 0;
    int end_ = -1;
    std::string heirSays_;
};

// The program started in a session by a real exec takes over its holds and
// knows them as inherited; a directory it is the first to hold is its own.
// The session keeps the directories until the last of its programs ends.
TEST(SessionLockTest, HoldsGoWithTheSessionIntoTheProgramItStarts) {
    struct Case {
        const char* heirData;
        const char* heirSays;
    };
    for (const Case& c : {Case{"data", "inherited inherited"}, Case{"other", "inherited own"}}) {
        SCOPED_TRACE(c.heirData);
        ScratchDrive drive;
        drive.makeDirectory("data");
        drive.makeDirectory("other");
        HandOver handOver(drive.path("work"), drive.path("data"), drive.path(c.heirData));
        EXPECT_EQ(handOver.heirSays(), c.heirSays);
        EXPECT_FALSE(OtherSession(drive.path("work"), drive.path("c")).held());
        EXPECT_FALSE(OtherSession(drive.path("c"), drive.path(c.heirData)).held());
        handOver.finish();
        EXPECT_TRUE(OtherSession(drive.path("work"), drive.path(c.heirData)).held());
    }
}

TEST(SessionLockTest, ADirectoryThatCannotHoldALockFileNeedsNone) {
    ScratchDrive drive;
    SessionLock session;
    EXPECT_EQ(session.holdDataDirectory(drive.path("missing")), 0);
}

}  // namespace
}  // namespace th::platform
