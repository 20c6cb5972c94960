// File services in DOS terms. Names are DOS names ("B:\STOCKS\DABC.QXP",
// "\MOTHER\X.POR"); every result is one of the codes of error_codes.h.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace th::platform {

// Where a name is looked up. Data names may carry a drive and directories;
// the work directory holds the control file, the program directory the
// programs and their help files, and there only bare 8.3 names are allowed.
// A host name is a file the user names, such as a CSV download: a host path
// as typed, absolute or relative to the work directory, of any length and
// case, with no drive mapping and no expansion.
enum class Place { Data, Work, Programs, Host };

using FileHandle = int;

struct OpenResult {
    int error = 0;
    FileHandle handle = -1;
};

class Files {
public:
    virtual ~Files() = default;

    // Opens a file of fixed-length records for reading and writing,
    // creating it (empty) when it does not exist.
    [[nodiscard]] virtual OpenResult openRecords(Place place, std::string_view name, int recordLength) = 0;
    // Length in bytes.
    [[nodiscard]] virtual int length(FileHandle handle, std::int64_t& bytes) = 0;
    // Record n (1-based). A record beyond the end reads as zero bytes.
    [[nodiscard]] virtual int readRecord(FileHandle handle, std::int64_t n, std::span<std::uint8_t> out) = 0;
    [[nodiscard]] virtual int writeRecord(FileHandle handle, std::int64_t n, std::span<const std::uint8_t> data) = 0;

    // Sequential text, read line by line; end of line is LF or CR LF.
    [[nodiscard]] virtual OpenResult openText(Place place, std::string_view name) = 0;
    // Reads the next line; at the end of the file sets atEnd and leaves line empty.
    [[nodiscard]] virtual int readLine(FileHandle handle, std::string& line, bool& atEnd) = 0;

    [[nodiscard]] virtual int close(FileHandle handle) = 0;

    // Whole-file operations. replaceFile writes the new contents beside the
    // old ones and swaps them in only once they are safely on disk, so a
    // failure leaves the old file as it was. Only when the disk has no room
    // for that copy, and the new contents are no longer than the old, are
    // they written over the old ones in place. Contents equal to the
    // stored ones are not written again.
    [[nodiscard]] virtual int readFile(Place place, std::string_view name, std::vector<std::uint8_t>& out) = 0;
    [[nodiscard]] virtual int replaceFile(Place place, std::string_view name, std::span<const std::uint8_t> data) = 0;
    // readFile of a file the suite names itself and always writes in upper
    // case: only that spelling is looked for, so a missing file (53) costs
    // no read of its directory however many files it holds.
    [[nodiscard]] virtual int readOwnFile(Place place, std::string_view name, std::vector<std::uint8_t>& out) = 0;
    // Writes bytes over part of an existing file at `offset`, in place, the
    // way one record is written: 53 when the file is missing, 63 when the
    // bytes would not lie within it. Bytes equal to the stored ones are not
    // written again.
    [[nodiscard]] virtual int overwrite(Place place, std::string_view name, std::int64_t offset,
                                        std::span<const std::uint8_t> data) = 0;
    // overwrite without waiting until the bytes are on the disk, for a
    // record whose loss at a power cut does no harm: the file then keeps
    // the bytes it held before.
    [[nodiscard]] virtual int overwriteUnsynced(Place place, std::string_view name, std::int64_t offset,
                                                std::span<const std::uint8_t> data) = 0;
    // Removes what interrupted replacements left in the directory of a data
    // path ("B:", "\STOCKS\", "" for the default); their names are no DOS
    // names, so nothing else ever sees them.
    [[nodiscard]] virtual int removeLeftovers(Place place, std::string_view directory) = 0;

    [[nodiscard]] virtual int remove(Place place, std::string_view name) = 0;
    // Fails with 58 when the new name exists already.
    [[nodiscard]] virtual int rename(Place place, std::string_view from, std::string_view to) = 0;
};

}  // namespace th::platform
