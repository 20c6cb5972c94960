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

// The message for a failed write of a data file (61, 67, 70, 71); false
// when the code is none of them and belongs on the fatal error screen.
bool showWriteFailure(Module& module, int code);

// Asks for the data diskette named by the stored data path; returns
// escPressed (true = cancel).
bool dataDiskPrompt(Module& module);

}  // namespace th::kit
