// The controlling terminal, set up for a full-screen program: raw keyboard
// input, the alternate screen, autowrap off, cursor hidden. Restored on
// exit and on fatal signals.
//
// Hand-over across exec: the suite's programs replace one another on the
// same terminal. Before an exec the terminal is left as it is (raw, on the
// alternate screen), and the user's own settings travel to the next
// program in the environment variable TALLYHORN_TTY_SAVED (the termios
// record, hex-encoded). A program that finds that variable, on a terminal
// that is indeed still raw, takes the settings from it instead of from the
// terminal, so whichever program ends the session restores what the user
// had before the first one started.
//
// Hang-up and termination (SIGHUP, SIGTERM) are not handled in the signal
// handler: they wake the key wait, which reports them, so that the program
// can save its work in normal code. They stay blocked across a hand-over,
// so one that arrives during the exec waits for the next program.
//
// Only one Terminal may exist at a time: the signal handlers share its state.
#pragma once

#include <string>
#include <string_view>

namespace th::platform::terminal {

class Terminal {
public:
    struct Size {
        int columns = 0;
        int rows = 0;
    };
    enum class Event { Input, Resized, TimedOut, Closed, EndRequested };

    static bool standardStreamsAreTerminal();

    Terminal();
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Columns and rows; 80 x 25 when the terminal cannot tell.
    Size size() const;

    // Writes all bytes (one write unless the terminal takes less); false
    // when the terminal is gone.
    bool write(std::string_view bytes);

    // Waits at most timeoutMs (-1: without limit) for key bytes, a change
    // of size or a request to end; the last is reported at every wait once
    // it came. An interrupted wait reports TimedOut.
    Event wait(int timeoutMs);
    // Appends the key bytes waiting; false at end of input or on a read error.
    bool read(std::string& bytes);

    // Puts the user's settings into the environment for the program about
    // to be executed; the terminal stays as it is.
    void handOver();
    // After a hand-over whose exec failed: this program takes requests to
    // end again.
    void takeBack();
    // The user's settings and the normal screen again. Safe to repeat.
    void restore();

private:
    bool active_ = false;
    int wakeRead_ = -1;
};

}  // namespace th::platform::terminal
