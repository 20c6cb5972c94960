// The numeric failure codes every file, device and program operation
// reports. 0 is success; codes above 100 are our own and always reach the
// fatal error screen.
#pragma once

namespace th::platform::err {
inline constexpr int kOk = 0;
inline constexpr int kDeviceTimeout = 24;
inline constexpr int kDeviceFault = 25;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kFileNotFound = 53;
inline constexpr int kFileExists = 58;
inline constexpr int kDiskFull = 61;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kPathFileAccess = 75;  // a directory where a file was named
inline constexpr int kPathNotFound = 76;
inline constexpr int kInternal = 101;     // an unexpected failure of the host
inline constexpr int kBadFileHandle = 102;
}  // namespace th::platform::err
