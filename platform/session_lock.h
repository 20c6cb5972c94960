// The lock that keeps a second session of the suite off the directories a
// session works in: its working directory and its data directory.
//
// Each directory holds a hidden lock file (no DOS name, so no lookup sees
// it) on which the session keeps a host record lock. The lock belongs to
// the process, so it goes with the session when one program of the suite
// replaces itself by another (the descriptors are kept open across the
// exec and found again by the started program), and the host lets it go
// when the process ends, however it ends. The lock file itself stays.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace th::platform {

class SessionLock {
public:
    // Takes over the locks that the program which started this one held.
    SessionLock();
    ~SessionLock();
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

    // Holds the working directory, or the data directory in place of the
    // one held before. 0 when held, else the process id of the session
    // that holds it (-1 when the host does not say). A directory that
    // cannot hold a lock file (missing, read-only) needs no lock: nothing
    // can be written there either.
    long holdWorkDirectory(const std::string& directory);
    long holdDataDirectory(const std::string& directory);
    // Whether the last hold of the directory came with the session from the
    // program that started this one: what an ended session left behind
    // there was cleared up by the program that took the hold first.
    bool workDirectoryInherited() const { return workInherited_; }
    bool dataDirectoryInherited() const { return dataInherited_; }

    // Around the start of another program: the locks stay held in it; if
    // the start fails they are this program's again.
    void passOn();
    void takeBack();

private:
    struct Held {
        int fd = -1;
        dev_t device = 0;
        ino_t inode = 0;
        bool inherited = false;  // passed on by the program that started this one
    };

    long hold(const std::string& directory, Held& slot, bool& inherited);
    bool adoptKnown(dev_t device, ino_t inode, Held& slot);
    void release(Held& held);
    void setPassedOn(bool passedOn);

    Held work_;
    Held data_;
    std::vector<Held> inherited_;  // passed on, not claimed again yet
    bool workInherited_ = false;
    bool dataInherited_ = false;
};

}  // namespace th::platform
