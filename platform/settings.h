// The suite's settings: environment variables named TALLYHORN_*.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace th::platform::settings {

// TALLYHORN_BEEP=0 silences the speaker.
bool beepEnabled();
// TALLYHORN_TODAY=YYYY-MM-DD fixes today's date.
std::optional<CalendarDate> fixedToday();
// TALLYHORN_PRINTER: a file name, or "|command"; "LPT1.PRN" when unset.
std::string printerTarget();
// TALLYHORN_PROGRAMS: the directory of the suite's programs and help files;
// by default the directory of the running executable.
std::string programDirectory();
// TALLYHORN_DRIVE_<letter>: the host directory of a drive. Drive C: is the
// working directory unless mapped; other drives exist only when mapped.
std::optional<std::string> driveDirectory(char letter);

// Parses "YYYY-MM-DD"; nothing when malformed or not a real date.
std::optional<CalendarDate> parseIsoDate(const std::string& text);

}  // namespace th::platform::settings
