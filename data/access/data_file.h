// The local checks that every data file of the suite shares: reading a
// file whole and replacing it whole, with the messages and prompts of their
// failures. The caller decides what a retry starts again.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/values/data_file_name.h"

namespace th::kit {

class Module;

// The data path of the control record, trailing blanks cut, + name.
std::string dataFileName(const Module& module, std::string_view name);

enum class DataRead {
    Read,     // the bytes are the file's, at least one byte
    Missing,  // none there, an empty one (removed), or an open the disk refused
    Retry,    // the drive was not ready and the user pressed Enter
    GivenUp,  // ... and the user pressed Esc
};

// Reads the whole file. "Disk drive not ready." and the Enter-or-Esc prompt
// for a drive that is not ready; any failure without a local check goes to
// the fatal error screen at `location`.
[[nodiscard]] DataRead readDataFile(Module& module, const std::string& name, std::vector<std::uint8_t>& bytes,
                                    int location);

// A read that has tried again for as long as the user asked it to.
enum class WholeRead {
    Read,     // the bytes are the file's, at least one byte
    Missing,  // none there
    GivenUp,  // Esc at a prompt
};

// The read's answer once no retry is left to do.
WholeRead settled(DataRead read);

// readDataFile again while the user answers a drive prompt with Enter;
// beforeEachRead (a progress line, say) comes first on every attempt.
[[nodiscard]] WholeRead readWholeFile(Module& module, const std::string& name, std::vector<std::uint8_t>& bytes,
                                      int location, const std::function<void()>& beforeEachRead = {});

enum class DataWrite {
    Written,
    NoRoom,   // "Data disk is full!" or "Directory is full on data diskette!" shown
    Retry,    // a prompt for the diskette or the drive answered with Enter
    GivenUp,  // ... with Esc
};

// Replaces the whole file at once; a failed replacement leaves it as it
// was. A write-protected diskette or a vanished directory asks for the data
// diskette, a drive that is not ready for Enter or Esc.
[[nodiscard]] DataWrite replaceDataFile(Module& module, const std::string& name,
                                        std::span<const std::uint8_t> bytes, int location);

// Writes bytes over part of the stored file, in place (one record, as a
// header is written): the checks of a replacement, and a file that has
// gone since it was read asks for the data diskette.
[[nodiscard]] DataWrite overwriteDataFile(Module& module, const std::string& name, std::int64_t offset,
                                          std::span<const std::uint8_t> bytes, int location);
// overwriteDataFile without waiting for the disk, for a record whose loss at
// a power cut is harmless (the file then keeps the record before it).
[[nodiscard]] DataWrite overwriteDataFileUnsynced(Module& module, const std::string& name, std::int64_t offset,
                                                  std::span<const std::uint8_t> bytes, int location);

// The local check of a failed write, removal or rename that the user may
// try again: a write-protected diskette (70) or a directory that is not on
// the diskette in the drive (76) asks for the data diskette, a drive that
// is not ready (71) for Enter or Esc. Any other code goes to the fatal
// error screen at `location`. Returns Retry or GivenUp.
[[nodiscard]] DataWrite askToRetry(Module& module, int error, int location);

// Removes a file; a missing one is no error. Written means removed;
// Retry and GivenUp as for a replacement; NoRoom does not arise.
[[nodiscard]] DataWrite removeDataFile(Module& module, const std::string& name, int location);

// Runs the access again while it answers Retry (the user pressed Enter at a
// prompt), so that a retry starts it from its first step; returns its
// first other answer.
template <typename Access>
[[nodiscard]] auto retrying(Access access) {
    for (;;) {
        auto answer = access();
        if (answer != decltype(answer)::Retry) return answer;
    }
}

}  // namespace th::kit
