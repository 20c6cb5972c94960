// The suite's settings: environment variables named TALLYHORN_*, read once
// when a program starts and handed down as one value.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace th::platform {

struct Settings {
    // TALLYHORN_BEEP=0 silences the speaker.
    bool beep = true;
    // TALLYHORN_TODAY=YYYY-MM-DD fixes today's date.
    std::optional<CalendarDate> today;
    // TALLYHORN_PRINTER: a file name, or "|command".
    std::string printer = "LPT1.PRN";
    // TALLYHORN_PRINTER_CHARSET=cp437 sends the printouts in the PC
    // character set as the suite makes them; by default they go in UTF-8.
    enum class PrinterCharset { utf8, cp437 } printerCharset = PrinterCharset::utf8;
    // The working directory: the control file, and drive C: unless mapped.
    std::string workDirectory = ".";
    // TALLYHORN_PROGRAMS: the directory of the suite's programs and help
    // files; by default the directory of the running executable.
    std::string programDirectory = ".";
    // TALLYHORN_DRIVE_<letter>: the host directories of drives A: to Z:.
    std::array<std::optional<std::string>, 26> drives;

    // The host directory of a drive letter in either case: a mapped one,
    // the working directory for an unmapped C:, else nothing.
    std::optional<std::string> driveDirectory(char letter) const;
    void mapDrive(char letter, std::string directory);
};

// The settings of the environment of this process.
Settings readSettings();

// The date TALLYHORN_TODAY fixes, else the host's local date.
CalendarDate todayOf(const Settings& settings);

// Parses "YYYY-MM-DD"; nothing when malformed or not a real date.
std::optional<CalendarDate> parseIsoDate(const std::string& text);

}  // namespace th::platform
