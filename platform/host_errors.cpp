#include "platform/host_errors.h"

#include <cerrno>

#include "platform/error_codes.h"

namespace th::platform {

int errorCodeFor(int hostError) {
    switch (hostError) {
        case 0: return err::kOk;
        case ENOENT: return err::kFileNotFound;
        case EEXIST: return err::kFileExists;
        case ENOSPC:
        case EDQUOT: return err::kDiskFull;
        case EMFILE:
        case ENFILE: return err::kTooManyFiles;
        case EROFS:
        case EACCES:
        case EPERM:
        // A directory where a file belongs cannot be written or created as
        // one: access is denied, as to a write-protected file.
        case EISDIR: return err::kPermissionDenied;
        case EIO:
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM: return err::kDiskNotReady;
        case ENOTDIR: return err::kPathNotFound;
        case ENOMEM: return err::kOutOfMemory;
        default: return err::kInternal;
    }
}

}  // namespace th::platform
