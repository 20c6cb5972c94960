// Everything the programs need from the machine, behind one interface: the
// screen, keyboard, speaker, clock, files, printer and program start. The
// terminal backend serves real use; the headless backend serves tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/key.h"
#include "platform/screen_buffer.h"

namespace th::platform {

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // The screen the programs draw into; it is shown by flush(), and
    // before every key wait, program start and exit.
    ScreenBuffer& screen() { return screen_; }
    virtual void flush() = 0;
    // Shows the screen for a progress text: like flush(), except that a run
    // of progress frames with nothing else shown between them is drawn at
    // most once a frame interval. The next frame shows what was skipped.
    virtual void flushProgress() { flush(); }

    // Keyboard. readKey waits for a key; pollKey does not wait. A hang-up
    // or a request to end (SIGHUP, SIGTERM) comes as keys::kSessionEnd,
    // and from then on nothing more is shown: the program saves what its
    // exit would save and ends (kit/session_end.h).
    virtual Key readKey() = 0;
    virtual std::optional<Key> pollKey() = 0;
    virtual void flushTypeAhead() = 0;

    virtual void beep() = 0;

    virtual CalendarDate today() = 0;
    // A value that changes from run to run, to seed identifiers.
    virtual std::uint32_t clockSeed() = 0;

    // True when the display can show colour graphics.
    virtual bool hasColourDisplay() = 0;
    // Bytes of memory the program may use for its tables.
    virtual std::int64_t freeMemory() = 0;

    virtual Files& files() = 0;

    // Printer: the text is sent as it is; close ends the printout.
    virtual int printerWrite(std::string_view text) = 0;
    virtual int printerClose() = 0;

    // Whether the program file exists in the program directory (0, 53 or 71).
    virtual int findProgram(std::string_view name) = 0;
    // Starts a program of the suite in place of this one ("QXMMENU3" or
    // "QXMMENU3.EXE"). Returns only on failure, with its code.
    virtual int startProgram(std::string_view name) = 0;
    // The session's hold on the directories it works in, which keeps a
    // second session of the suite off them. The hold passes to the programs
    // this one starts and ends with the session, however it ends. Each
    // returns 0 when this session holds the directory, else the id of the
    // process of the session that does (-1 when it cannot be told).
    virtual long holdWorkDirectory() = 0;
    // The directory of a data path ("B:\STOCKS\", "" for the default), in
    // place of the one held before; a path to no directory needs no hold.
    virtual long holdDataDirectory(std::string_view dataPath) = 0;
    // Whether the last hold of the directory came with the session from the
    // program that started this one rather than being taken by this one:
    // then what an ended session left there has been cleared up already.
    virtual bool workDirectoryInherited() = 0;
    virtual bool dataDirectoryInherited() = 0;
    // Restores the terminal and ends the program.
    [[noreturn]] virtual void exitProgram(int status) = 0;

protected:
    ScreenBuffer screen_;
};

}  // namespace th::platform
