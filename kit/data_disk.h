// The shared messages and the diskette prompt of data-file failures.
#pragma once

#include <string_view>

namespace th::kit {

class Module;

inline constexpr std::string_view kDriveNotReady = "Disk drive not ready.";
inline constexpr std::string_view kWrongDisk = "Wrong disk in drive, or missing file.";
inline constexpr std::string_view kWriteProtected = "Disk write protected-don't use original!";
inline constexpr std::string_view kDirectoryFull = "Directory is full on data diskette!";
inline constexpr std::string_view kDataDiskFull = "Data disk is full!";
// A data path whose drive or directory is not there.
inline constexpr std::string_view kInvalidPath = "Invalid disk drive / can't find sub-dir.";

// The message for a failed write of a data file (61, 67, 70, 71); false
// when the code is none of them and belongs on the fatal error screen.
bool showWriteFailure(Module& module, int code);

// Which rows the diskette prompt blanks before it asks: rows 22-24, or
// row 22 alone (the master menu's test of a data path).
enum class DataDiskRows { BlankRows22To24, BlankRow22Only };

// Asks on row 23 for the data diskette named by the stored data path and
// waits on row 24 for Enter (retry) or Esc (cancel); both blank rows 23-24.
// Returns escPressed (true = cancel).
bool dataDiskPrompt(Module& module, DataDiskRows rows = DataDiskRows::BlankRows22To24);

// "Wrong disk in drive, or missing file." and the diskette prompt, for a
// data file that is not the one the program read; true = cancel.
bool wrongDiskPrompt(Module& module);

}  // namespace th::kit
