/*
 * Runs HostFiles against a real directory tree and checks both the code it returns and what is
 * then on the host. HostFilesTest owns a ScratchDrive and a HostFiles built on its settings; a
 * test usually plants files through the drive, acts through files and looks at the result through
 * the drive again. Tests that depend on permissions give up root in a child process or are skipped
 * for root. MountedDriveTest puts drive B: on a small tmpfs to get a full or read-only disk, which
 * needs root and is skipped without it.
 */
#include "platform/host_files.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/error_codes.h"
#include "scratch_drive.h"

namespace th::platform {
namespace {

using namespace std::string_literals;

std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string text(const std::vector<std::uint8_t>& data) { return {data.begin(), data.end()}; }

class HostFilesTest : public ::testing::Test {
protected:
    // A failed open is only recorded as a test failure; the test goes on with whatever handle came
    // back.
    FileHandle openRecords(std::string_view name, int recordLength) {
        auto opened = files.openRecords(Place::Data, name, recordLength);
        EXPECT_EQ(opened.error, err::kOk) << name;
        return opened.handle;
    }

    std::string record(FileHandle handle, std::int64_t n, std::size_t size) {
        // Filled with 0xEE so that zeros in the result must have been put there by readRecord and
        // are not left from the buffer.
        std::vector<std::uint8_t> out(size, 0xEE);
        EXPECT_EQ(files.readRecord(handle, n, out), err::kOk);
        return text(out);
    }

    // Collects lines until the end is reported. The call that sets atEnd adds nothing to the
    // result, so a last line without a line end must be delivered with atEnd still false and the
    // end reported by the next call.
    std::vector<std::string> lines(Place place, std::string_view name) {
        auto opened = files.openText(place, name);
        EXPECT_EQ(opened.error, err::kOk);
        std::vector<std::string> result;
        std::string line;
        bool atEnd = false;
        while (files.readLine(opened.handle, line, atEnd) == err::kOk && !atEnd) result.push_back(line);
        EXPECT_TRUE(atEnd);
        EXPECT_EQ(files.readLine(opened.handle, line, atEnd), err::kOk);
        EXPECT_TRUE(atEnd) << "the end stays the end";
        EXPECT_EQ(files.close(opened.handle), err::kOk);
        return result;
    }

    ScratchDrive drive;
    // Built on the settings of the drive above, so it must be declared after it. Tests map drives
    // once this exists and expect the change to take effect.
    HostFiles files{drive.settings};
};

TEST_F(HostFilesTest, RecordsAreCreatedWrittenAndReadWithZerosBeyondTheEnd) {
    FileHandle handle = openRecords("c:\\data.por", 4);
    EXPECT_EQ(drive.list("c"), std::vector<std::string>{"DATA.POR"});
    std::int64_t length = -1;
    EXPECT_EQ(files.length(handle, length), err::kOk);
    EXPECT_EQ(length, 0);

    EXPECT_EQ(files.writeRecord(handle, 2, bytes("BBBB")), err::kOk);
    // Records count from 1, so record 3 of length 4 starts at byte 8; two bytes there make the
    // file 10 long, not 12.
    EXPECT_EQ(files.writeRecord(handle, 3, bytes("CC")), err::kOk);
    EXPECT_EQ(files.length(handle, length), err::kOk);
    EXPECT_EQ(length, 10);
    // Record 1 was skipped by the writes, and the gap before record 2 reads as zeros.
    EXPECT_EQ(record(handle, 1, 4), "\0\0\0\0"s);
    EXPECT_EQ(record(handle, 2, 4), "BBBB");
    EXPECT_EQ(record(handle, 3, 4), "CC\0\0"s) << "a partial last record is zero-padded";
    // Record 1000 would start at byte 3996, far beyond the 10 bytes there; reading it succeeds and
    // gives zeros.
    EXPECT_EQ(record(handle, 1000, 4), "\0\0\0\0"s);
    EXPECT_EQ(record(handle, 2, 2), "BB") << "the head of a record";
    EXPECT_EQ(files.close(handle), err::kOk);
    EXPECT_EQ(drive.read("c/DATA.POR"), "\0\0\0\0BBBBCC"s);
}

TEST_F(HostFilesTest, RefusesRecordNumbersAndSizesOutsideTheFile) {
    FileHandle handle = openRecords("X.POR", 128);
    std::vector<std::uint8_t> buffer(128);
    // Besides 0 and -1, the extremes guard the offset arithmetic: (n - 1) * 128 does not fit 64
    // bits for the largest n, and n - 1 already overflows for the smallest.
    for (std::int64_t n : {std::int64_t{0}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::max(),
                           std::numeric_limits<std::int64_t>::min()}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(files.readRecord(handle, n, buffer), err::kBadRecordNumber);
        EXPECT_EQ(files.writeRecord(handle, n, buffer), err::kBadRecordNumber);
    }
    // One byte more than the record length of 128. A shorter buffer is allowed, a longer one would
    // reach into the next record.
    std::vector<std::uint8_t> tooLong(129);
    EXPECT_EQ(files.readRecord(handle, 1, tooLong), err::kInternal);
    EXPECT_EQ(files.writeRecord(handle, 1, tooLong), err::kInternal);
    EXPECT_EQ(drive.read("c/X.POR"), "") << "nothing was written";
    EXPECT_EQ(files.openRecords(Place::Data, "Y.POR", 0).error, err::kInternal);
    EXPECT_EQ(files.close(handle), err::kOk);
}

TEST_F(HostFilesTest, FindsExistingDirectoriesAndFilesWhateverTheirCase) {
    // The mixed-case directory and lower-case file can match the upper-case name below only if
    // each part of the path is compared without regard to case.
    drive.makeDirectory("c/Stocks");
    drive.write("c/Stocks/catalog.por", "OLD!");
    FileHandle handle = openRecords("C:\\STOCKS\\CATALOG.POR", 4);
    EXPECT_EQ(record(handle, 1, 4), "OLD!");
    EXPECT_EQ(files.close(handle), err::kOk);
    EXPECT_EQ(drive.list("c/Stocks"), std::vector<std::string>{"catalog.por"}) << "no second file";

    // Where two spellings exist the exact one wins, then the first in byte order.
    drive.write("c/x.por", "lower");
    drive.write("c/X.por", "mixed");
    std::vector<std::uint8_t> out;
    // The exact spelling is the upper-case X.POR, however the caller writes the name. It does not
    // exist yet, so x.por and X.por compete and X.por wins, because X (0x58) sorts before x
    // (0x78).
    EXPECT_EQ(files.readFile(Place::Data, "x.por", out), err::kOk);
    EXPECT_EQ(text(out), "mixed");
    drive.write("c/X.POR", "upper");
    EXPECT_EQ(files.readFile(Place::Data, "x.por", out), err::kOk);
    EXPECT_EQ(text(out), "upper");
}

// A directory that may be searched but not listed finds its exact
// upper-case names, which shows that they are found without reading the
// directory; another spelling needs the listing and is not found.
TEST_F(HostFilesTest, ExactNamesAreFoundWithoutReadingTheDirectory) {
    drive.makeDirectory("c/STOCKS");
    drive.write("c/STOCKS/CATALOG.POR", "OLD!");
    drive.write("c/STOCKS/other.por", "");
    // Mode 0711 lets users other than the owner pass through a directory but not list it. The root
    // of the tree is included because mkdtemp makes it 0700, which would stop another user before
    // reaching c.
    for (const char* searchOnly : {"", "c", "c/STOCKS"}) chmod(drive.path(searchOnly).c_str(), 0711);
    // The statement runs in a child process, so giving up root there does not affect the tests
    // that follow. The child reports through its exit code: 0 when both checks hold, 1 when one
    // fails, 2 when root could not be given up.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) std::_Exit(2);  // permissions do not bind root
            std::vector<std::uint8_t> out;
            const bool exactFound = files.readFile(Place::Data, "\\STOCKS\\CATALOG.POR", out) == err::kOk &&
                                    text(out) == "OLD!";
            const bool otherRefused = files.readFile(Place::Data, "\\STOCKS\\OTHER.POR", out) != err::kOk;
            std::_Exit(exactFound && otherRefused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The suite's own files are looked for only as it writes them: a missing
// one is missing at once, even in a directory that cannot be listed.
TEST_F(HostFilesTest, OwnFilesAreLookedForInUpperCaseOnly) {
    drive.makeDirectory("c/STOCKS");
    drive.write("c/STOCKS/QXINTENT.$$$", "RECORD");
    // A lower-case spelling that readFile would accept where the directory can be listed;
    // readOwnFile has to report it as not found.
    drive.write("c/STOCKS/qxother.$$$", "");
    for (const char* searchOnly : {"", "c", "c/STOCKS"}) chmod(drive.path(searchOnly).c_str(), 0711);
    // In the child a try at listing the directory would be refused, so getting kFileNotFound for
    // the absent name shows that the answer did not depend on a listing.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) std::_Exit(2);  // permissions do not bind root
            std::vector<std::uint8_t> out;
            const bool found =
                files.readOwnFile(Place::Data, "\\STOCKS\\QXINTENT.$$$", out) == err::kOk && text(out) == "RECORD";
            const bool otherSpelling =
                files.readOwnFile(Place::Data, "\\STOCKS\\QXOTHER.$$$", out) == err::kFileNotFound;
            const bool missing = files.readOwnFile(Place::Data, "\\STOCKS\\QXNONE.$$$", out) == err::kFileNotFound;
            std::_Exit(found && otherSpelling && missing ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(HostFilesTest, ReportsMissingDrivesAndDirectoriesAndRefusedNames) {
    drive.write("c/PLAIN.POR", "");
    // Lies in the root of the tree, one level above c, so a name that climbed out of drive C: with
    // .. would reach it.
    drive.write("SECRET.POR", "outside every drive");
    struct Case {
        const char* name;
        const char* driveB;  // nullptr: B: is not mapped
        int code;
    };
    // An unmapped drive letter gives kPathNotFound, while a letter mapped to something that is not
    // a usable directory, be it absent or a plain file, gives kDiskNotReady. A plain file in the
    // middle of a path counts as a missing directory. Names with .. and names without a file part
    // give kFileNotFound.
    const Case cases[] = {
        {"B:X.POR", nullptr, err::kPathNotFound},
        {"B:\\X.POR", "no-such-stick", err::kDiskNotReady},
        {"B:X.POR", "c/PLAIN.POR", err::kDiskNotReady},
        {"\\NOSUCH\\X.POR", nullptr, err::kPathNotFound},
        {"C:\\PLAIN.POR\\X.POR", nullptr, err::kPathNotFound},
        {"..\\SECRET.POR", nullptr, err::kFileNotFound},
        {"C:\\..\\SECRET.POR", nullptr, err::kFileNotFound},
        {"../SECRET.POR", nullptr, err::kFileNotFound},
        {"\\MOTHER\\", nullptr, err::kFileNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings outlive each round, so the mapping of B: left by the case before is taken
        // away first.
        drive.settings.drives['B' - 'A'].reset();
        if (c.driveB) drive.settings.mapDrive('B', drive.path(c.driveB));
        // openRecords makes a file that does not exist, so it is the call that could leave
        // something behind; the listing after the loop checks that it did not.
        EXPECT_EQ(files.openRecords(Place::Data, c.name, 16).error, c.code);
        std::vector<std::uint8_t> out;
        EXPECT_EQ(files.readFile(Place::Data, c.name, out), c.code);
    }
    EXPECT_EQ(drive.list("c"), std::vector<std::string>{"PLAIN.POR"}) << "nothing was created";
    EXPECT_EQ(drive.read("SECRET.POR"), "outside every drive");
}

// A directory bearing a file's name is no file: there is none to read,
// and one cannot be made or written there. The directory stays.
TEST_F(HostFilesTest, ADirectoryWhereAFileBelongsIsNoFile) {
    std::filesystem::create_directories(drive.path("c/CATALOG.POR"));
    std::filesystem::create_directories(drive.path("programs/QXADDEL3.HLP"));
    std::vector<std::uint8_t> out;
    EXPECT_EQ(files.readFile(Place::Data, "CATALOG.POR", out), err::kFileNotFound);
    EXPECT_EQ(files.readOwnFile(Place::Data, "CATALOG.POR", out), err::kFileNotFound);
    EXPECT_EQ(files.openText(Place::Programs, "QXADDEL3.HLP").error, err::kFileNotFound);
    // Where reading finds no file, openRecords and replaceFile would have to make one, and the
    // directory already has the name. That is why they report kPermissionDenied instead of
    // kFileNotFound.
    EXPECT_EQ(files.openRecords(Place::Data, "CATALOG.POR", 128).error, err::kPermissionDenied);
    EXPECT_EQ(files.replaceFile(Place::Data, "CATALOG.POR", bytes("cat")), err::kPermissionDenied);
    EXPECT_TRUE(std::filesystem::is_directory(drive.path("c/CATALOG.POR")));
}

TEST_F(HostFilesTest, OtherDrivesAreTheirMappedDirectories) {
    drive.makeDirectory("stick/STOCKS");
    drive.settings.mapDrive('B', drive.path("stick"));
    EXPECT_EQ(files.replaceFile(Place::Data, "B:\\STOCKS\\CATALOG.POR", bytes("cat")), err::kOk);
    // The drive letter works in lower case, and a name without a backslash after the colon lands
    // in the top of the mapped directory. The new file gets its name in upper case.
    EXPECT_EQ(files.replaceFile(Place::Data, "b:top.por", bytes("top")), err::kOk);
    EXPECT_EQ(drive.read("stick/STOCKS/CATALOG.POR"), "cat");
    EXPECT_EQ(drive.read("stick/TOP.POR"), "top");
}

TEST_F(HostFilesTest, WorkAndProgramDirectoriesTakeBareNamesOnly) {
    drive.write("work/qxsetup3.ctl", "CTL");
    drive.write("programs/QXMMENU3.HLP", "Help\r\n");
    // A decoy: a name with a drive letter or backslash that was wrongly resolved on drive C: would
    // find this file instead of failing.
    drive.write("c/QXSETUP3.CTL", "on drive C");
    std::vector<std::uint8_t> out;
    EXPECT_EQ(files.readFile(Place::Work, "QXSETUP3.CTL", out), err::kOk);
    EXPECT_EQ(text(out), "CTL");
    EXPECT_EQ(lines(Place::Programs, "qxmmenu3.hlp"), std::vector<std::string>{"Help"});
    // A root path, a drive prefix and a way through the parent directory. The last one leads back
    // to a file that exists in work, so it is refused for its form and not because nothing is
    // there.
    for (const char* name : {"\\QXSETUP3.CTL", "C:QXSETUP3.CTL", "..\\work\\QXSETUP3.CTL"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files.readFile(Place::Work, name, out), err::kFileNotFound);
        EXPECT_EQ(files.openText(Place::Programs, name).error, err::kFileNotFound);
    }
}

TEST_F(HostFilesTest, ReadsLinesEndedByLfOrCrLf) {
    // The s suffix makes this a std::string of full length; as a plain literal it would end at the
    // embedded zero byte.
    drive.write("c/MIXED.TXT", "first\r\nsecond\nlone\rcr\nnul\0byte\n\nlast"s);
    // A CR is dropped only right before an LF, so the lone one stays in its line. The empty line
    // counts as a line, and so does the last one, which has no line end.
    EXPECT_EQ(lines(Place::Data, "MIXED.TXT"),
              (std::vector<std::string>{"first", "second", "lone\rcr", "nul\0byte"s, "", "last"}));

    drive.write("c/EMPTY.TXT", "");
    EXPECT_TRUE(lines(Place::Data, "EMPTY.TXT").empty());

    // Long lines are cut after 1000 bytes; a line end right at the cut
    // still ends that line.
    drive.write("c/LONG.TXT", std::string(1000, 'a') + "\r\n" + std::string(1500, 'b') + "\n");
    // The 1000 a's are followed directly by CR LF, which must not give an extra empty line. The
    // 1500 b's come as 1000 and then 500.
    EXPECT_EQ(lines(Place::Data, "LONG.TXT"),
              (std::vector<std::string>{std::string(1000, 'a'), std::string(1000, 'b'), std::string(500, 'b')}));

    // Enough lines that CR LF pairs fall across refills of the buffer.
    std::string many;
    std::vector<std::string> expected;
    // The number grows from one digit to four, so the line ends fall at uneven distances; in all
    // the text is 31890 bytes long.
    for (int i = 0; i < 3000; ++i) {
        expected.push_back("line " + std::to_string(i));
        many += expected.back() + "\r\n";
    }
    drive.write("c/MANY.TXT", many);
    EXPECT_EQ(lines(Place::Data, "MANY.TXT"), expected);

    EXPECT_EQ(files.openText(Place::Data, "MISSING.TXT").error, err::kFileNotFound);
    EXPECT_FALSE(drive.exists("c/MISSING.TXT"));
}

TEST_F(HostFilesTest, ReplaceFileSwapsInTheNewContents) {
    std::vector<std::uint8_t> out;
    EXPECT_EQ(files.readFile(Place::Data, "NEW.POR", out), err::kFileNotFound);

    drive.makeDirectory("c/stocks");
    std::vector<std::uint8_t> large(200000);
    // The bytes run through all 256 values before repeating, so data lost or shifted shows up
    // unless the shift is a multiple of 256.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7);
    EXPECT_EQ(files.replaceFile(Place::Data, "\\STOCKS\\new.por", large), err::kOk);
    // The existing directory is used under its own lower-case name, while the file that was not
    // there is made in upper case.
    EXPECT_EQ(drive.list("c/stocks"), std::vector<std::string>{"NEW.POR"});
    EXPECT_EQ(files.readFile(Place::Data, "\\stocks\\NEW.POR", out), err::kOk);
    EXPECT_EQ(out, large);

    drive.write("c/old.por", "old contents");
    // 0600 is narrower than what a new file usually gets, so a replacement that did not copy the
    // mode would be noticed.
    chmod(drive.path("c/old.por").c_str(), 0600);
    EXPECT_EQ(files.replaceFile(Place::Data, "OLD.POR", bytes("new")), err::kOk);
    // A file that exists keeps its spelling; only new files are named in upper case.
    EXPECT_EQ(drive.read("c/old.por"), "new");
    EXPECT_EQ(drive.list("c"), (std::vector<std::string>{"old.por", "stocks"})) << "no temporary left";
    struct stat status {};
    ASSERT_EQ(stat(drive.path("c/old.por").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "the permissions stay";

    // Empty contents are valid and leave an empty file; they neither remove the file nor count as
    // nothing to do.
    EXPECT_EQ(files.replaceFile(Place::Data, "OLD.POR", {}), err::kOk);
    EXPECT_EQ(drive.read("c/old.por"), "");
}

TEST_F(HostFilesTest, UnchangedContentsAreNotWrittenAgain) {
    drive.write("c/same.por", "contents");
    struct stat before {}, after {};
    ASSERT_EQ(stat(drive.path("c/same.por").c_str(), &before), 0);
    EXPECT_EQ(files.replaceFile(Place::Data, "SAME.POR", bytes("contents")), err::kOk);
    // Bytes 2 and 3 of "contents" are already "nt", so this overwrite changes nothing and must not
    // touch the file either.
    EXPECT_EQ(files.overwrite(Place::Data, "SAME.POR", 2, bytes("nt")), err::kOk);
    ASSERT_EQ(stat(drive.path("c/same.por").c_str(), &after), 0);
    // A replacement by a temporary and a rename would give the name another inode; the times below
    // would show a write into the same one.
    EXPECT_EQ(after.st_ino, before.st_ino) << "not replaced by a copy";
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);

    // Same length and different only in the last byte, so comparing sizes or the beginning alone
    // would wrongly skip this write.
    EXPECT_EQ(files.replaceFile(Place::Data, "SAME.POR", bytes("contentz")), err::kOk);
    EXPECT_EQ(drive.read("c/same.por"), "contentz");
}

// Both ways of writing in place, with and without waiting for the disk.
TEST_F(HostFilesTest, OverwriteWritesInPlaceWithinTheFileOnly) {
    using Overwrite = int (HostFiles::*)(Place, std::string_view, std::int64_t, std::span<const std::uint8_t>);
    // Pointers to members let both functions go through the same checks.
    for (const Overwrite overwrite : {&HostFiles::overwrite, &HostFiles::overwriteUnsynced}) {
        // Truncates and refills the file, so the second round does not start with what the first
        // one wrote.
        drive.write("c/head.por", "HEADER--entries");
        struct stat before {
        }, after{};
        ASSERT_EQ(stat(drive.path("c/head.por").c_str(), &before), 0);
        // HEADER takes bytes 0 to 5, so offset 6 hits the two dashes.
        EXPECT_EQ((files.*overwrite)(Place::Data, "HEAD.POR", 6, bytes("**")), err::kOk);
        EXPECT_EQ(drive.read("c/head.por"), "HEADER**entries");
        ASSERT_EQ(stat(drive.path("c/head.por").c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);

        // The file has 15 bytes. Two bytes at offset 14 would end at 16, so the whole write is
        // refused, including the byte that would still fit.
        EXPECT_EQ((files.*overwrite)(Place::Data, "HEAD.POR", 14, bytes("xy")), err::kBadRecordNumber);
        EXPECT_EQ((files.*overwrite)(Place::Data, "HEAD.POR", -1, bytes("x")), err::kBadRecordNumber);
        EXPECT_EQ((files.*overwrite)(Place::Data, "NONE.POR", 0, bytes("x")), err::kFileNotFound);
        EXPECT_EQ(drive.read("c/head.por"), "HEADER**entries");
        EXPECT_EQ(drive.list("c"), std::vector<std::string>{"head.por"}) << "nothing created";
    }
}

TEST_F(HostFilesTest, LeftoversOfInterruptedReplacementsAreRemoved) {
    drive.makeDirectory("c/stocks");
    // Only the prefix .tallyhorn- followed by six characters is taken for a leftover. The lock
    // file has a dot in place of the dash, and long-name is too long, so both must survive, as
    // must ordinary files.
    for (const char* name : {".tallyhorn-a1B2c3", ".tallyhorn-zzzzzz", ".tallyhorn.lock", ".tallyhorn-long-name",
                             "CATALOG.POR"})
        drive.write(std::string("c/stocks/") + name, "x");
    drive.write("c/.tallyhorn-q9q9q9", "x");
    EXPECT_EQ(files.removeLeftovers(Place::Data, "\\STOCKS\\"), err::kOk);
    EXPECT_EQ(drive.list("c/stocks"), (std::vector<std::string>{".tallyhorn-long-name", ".tallyhorn.lock",
                                                                 "CATALOG.POR"}));
    EXPECT_TRUE(drive.exists("c/.tallyhorn-q9q9q9")) << "only the directory named";
    // An empty name stands for the top directory of the drive.
    EXPECT_EQ(files.removeLeftovers(Place::Data, ""), err::kOk);
    EXPECT_FALSE(drive.exists("c/.tallyhorn-q9q9q9"));
    EXPECT_EQ(files.removeLeftovers(Place::Data, "\\NOSUCH\\"), err::kPathNotFound);
}

TEST_F(HostFilesTest, RemoveAndRename) {
    EXPECT_EQ(files.remove(Place::Data, "GONE.POR"), err::kFileNotFound);
    drive.write("c/gone.por", "x");
    EXPECT_EQ(files.remove(Place::Data, "GONE.POR"), err::kOk);
    EXPECT_FALSE(drive.exists("c/gone.por"));

    EXPECT_EQ(files.rename(Place::Data, "NONE.POR", "OTHER.POR"), err::kFileNotFound);
    drive.write("c/a.por", "a");
    drive.write("c/b.por", "b");
    // Unlike POSIX rename, which silently replaces the target, this refuses when a file of that
    // name exists, here one in another case.
    EXPECT_EQ(files.rename(Place::Data, "A.POR", "B.POR"), err::kFileExists);
    EXPECT_EQ(drive.read("c/b.por"), "b");
    EXPECT_EQ(files.rename(Place::Data, "A.POR", "\\NOSUCH\\C.POR"), err::kPathNotFound);
    EXPECT_EQ(files.rename(Place::Data, "a.por", "c.por"), err::kOk);
    // The new name is stored in upper case although it was given in lower case. list sorts by
    // byte, so C comes before b.
    EXPECT_EQ(drive.list("c"), (std::vector<std::string>{"C.POR", "b.por"}));
    EXPECT_EQ(drive.read("c/C.POR"), "a");
}

TEST_F(HostFilesTest, UnknownAndMismatchedHandlesAreRefused) {
    drive.write("c/T.TXT", "line\n");
    FileHandle records = openRecords("R.POR", 8);
    FileHandle text = files.openText(Place::Data, "T.TXT").handle;
    std::vector<std::uint8_t> buffer(8);
    std::string line;
    bool atEnd = false;
    std::int64_t length = 0;
    EXPECT_EQ(files.readLine(records, line, atEnd), err::kBadFileHandle);
    EXPECT_EQ(files.readRecord(text, 1, buffer), err::kBadFileHandle);
    EXPECT_EQ(files.writeRecord(text, 1, buffer), err::kBadFileHandle);
    // length serves both kinds of handle, whereas the record and line calls insist on their own
    // kind.
    EXPECT_EQ(files.length(text, length), err::kOk);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(files.close(records), err::kOk);
    EXPECT_EQ(files.close(text), err::kOk);
    // Both closed handles, a negative one and one that was not handed out. Nothing is opened after
    // the closes, so the old numbers cannot have come into use again.
    for (FileHandle gone : {records, text, -1, 12345}) {
        EXPECT_EQ(files.close(gone), err::kBadFileHandle);
        EXPECT_EQ(files.length(gone, length), err::kBadFileHandle);
        EXPECT_EQ(files.readRecord(gone, 1, buffer), err::kBadFileHandle);
    }
}

TEST_F(HostFilesTest, ReplaceFileLeavesTheOldFileWhenTheDirectoryIsReadOnly) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root; see the mounted-drive tests";
    drive.write("c/KEEP.POR", "old");
    // Without write permission on the directory no temporary can be made there and no rename done,
    // although the file itself is writable.
    chmod(drive.path("c").c_str(), 0555);
    EXPECT_EQ(files.replaceFile(Place::Data, "KEEP.POR", bytes("new")), err::kPermissionDenied);
    // Given back so that ScratchDrive can empty the directory when the test ends.
    chmod(drive.path("c").c_str(), 0755);
    EXPECT_EQ(drive.read("c/KEEP.POR"), "old");
    EXPECT_EQ(drive.list("c"), std::vector<std::string>{"KEEP.POR"});

    // Now the directory is writable and the file is not. A rename over it needs only the
    // directory's permission, so the refusal has to come from looking at the file itself.
    chmod(drive.path("c/KEEP.POR").c_str(), 0444);
    EXPECT_EQ(files.replaceFile(Place::Data, "KEEP.POR", bytes("new")), err::kPermissionDenied);
    EXPECT_EQ(drive.read("c/KEEP.POR"), "old");
}

// Drive B: on a small file system of its own, to meet real host failures.
class MountedDriveTest : public HostFilesTest {
protected:
    // A skip here leaves out the test body, but TearDown still runs. mounted_ is therefore set
    // only after the mount has succeeded, and B: is mapped last.
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "mounting needs root";
        drive.makeDirectory("b");
        mountPoint_ = drive.path("b");
        if (mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here";
        mounted_ = true;
        drive.settings.mapDrive('B', mountPoint_);
    }
    // Runs before the members are destroyed. The tmpfs must be gone by then, because ScratchDrive
    // cannot remove a directory that is still a mount point. MNT_DETACH unmounts even if a file is
    // still open after a failed test.
    void TearDown() override {
        if (mounted_) umount2(mountPoint_.c_str(), MNT_DETACH);
    }
    // Changes the existing mount and leaves its contents alone, so files have to be written
    // beforehand. The kernel refuses this while a file there is open for writing. A failure
    // returns only from this function, not from the test that calls it.
    void makeReadOnly() {
        ASSERT_EQ(mount(nullptr, mountPoint_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    }

private:
    std::string mountPoint_;
    bool mounted_ = false;
};

TEST_F(MountedDriveTest, AFullDiskGives61AndReplaceKeepsTheOldFile) {
    drive.write("b/KEEP.POR", "old contents");
    // Four times the 64 KiB of the drive, so it cannot fit whatever else is there.
    std::vector<std::uint8_t> tooLarge(256 * 1024, 'x');
    EXPECT_EQ(files.replaceFile(Place::Data, "B:KEEP.POR", tooLarge), err::kDiskFull);
    EXPECT_EQ(drive.read("b/KEEP.POR"), "old contents");
    EXPECT_EQ(drive.list("b"), std::vector<std::string>{"KEEP.POR"}) << "the temporary is gone";

    FileHandle handle = openRecords("B:BIG.POR", 1024);
    std::vector<std::uint8_t> block(1024, 'y');
    int error = err::kOk;
    // At most 64 blocks of 1024 bytes can fit, so the error comes well before 256; the bound only
    // stops the loop if it never does. The error belongs to the write that fails, and the close
    // afterwards still succeeds.
    for (int n = 1; n <= 256 && error == err::kOk; ++n) error = files.writeRecord(handle, n, block);
    EXPECT_EQ(error, err::kDiskFull);
    EXPECT_EQ(files.close(handle), err::kOk);
}

TEST_F(MountedDriveTest, WithoutRoomForACopyAFileIsRewrittenInPlaceUnlessItGrows) {
    std::vector<std::uint8_t> old(40 * 1024, 'o');
    drive.write("b/CATALOG.POR", std::string(old.begin(), old.end()));
    std::vector<std::uint8_t> filler(20 * 1024, 'f');
    int error = err::kOk;
    // Ends only when the disk is full. The catalog takes 40 of 64 KiB and the first filler raises
    // that to about 60, so the second one of 20 KiB no longer fits.
    for (int n = 1; error == err::kOk; ++n)
        error = files.replaceFile(Place::Data, "B:FILL" + std::to_string(n) + ".POR", filler);
    ASSERT_EQ(error, err::kDiskFull);

    std::vector<std::uint8_t> changed(old.size(), 'n');
    // A second copy of 40 KiB cannot fit in the few KiB left, so success means that the old file's
    // own space was written again.
    EXPECT_EQ(files.replaceFile(Place::Data, "B:CATALOG.POR", changed), err::kOk);
    EXPECT_TRUE(drive.read("b/CATALOG.POR") == std::string(changed.begin(), changed.end()));

    // One byte more than the present file is enough to rule out writing in place, where running
    // out of space halfway would destroy the old contents.
    std::vector<std::uint8_t> longer(old.size() + 1, 'l');
    EXPECT_EQ(files.replaceFile(Place::Data, "B:CATALOG.POR", longer), err::kDiskFull);
    EXPECT_TRUE(drive.read("b/CATALOG.POR") == std::string(changed.begin(), changed.end()))
        << "a longer file keeps the old one";

    // After a shorter replacement the file must end at byte 100, with no remainder of the 40 KiB
    // before it.
    std::vector<std::uint8_t> shorter(100, 's');
    EXPECT_EQ(files.replaceFile(Place::Data, "B:CATALOG.POR", shorter), err::kOk);
    EXPECT_EQ(drive.read("b/CATALOG.POR"), std::string(100, 's'));
    // The prefix .tallyhorn- is 11 characters long; substr gives a shorter name whole, which then
    // simply differs.
    for (const std::string& name : drive.list("b")) EXPECT_NE(name.substr(0, 11), ".tallyhorn-") << name;
}

TEST_F(MountedDriveTest, AReadOnlyDiskGives70ButCanStillBeRead) {
    drive.write("b/CATALOG.POR", "ABCD");
    makeReadOnly();
    // An existing file opens even though it cannot be written; the refusal comes only with
    // writeRecord.
    FileHandle handle = openRecords("B:CATALOG.POR", 4);
    EXPECT_EQ(record(handle, 1, 4), "ABCD");
    EXPECT_EQ(files.writeRecord(handle, 1, bytes("WXYZ")), err::kPermissionDenied);
    EXPECT_EQ(files.close(handle), err::kOk);

    // Here the refusal comes with the open already, because the file would have to be made.
    EXPECT_EQ(files.openRecords(Place::Data, "B:NEW.POR", 4).error, err::kPermissionDenied);
    EXPECT_EQ(files.replaceFile(Place::Data, "B:CATALOG.POR", bytes("new")), err::kPermissionDenied);
    EXPECT_EQ(files.replaceFile(Place::Data, "B:OTHER.POR", bytes("new")), err::kPermissionDenied);
    EXPECT_EQ(files.remove(Place::Data, "B:CATALOG.POR"), err::kPermissionDenied);
    EXPECT_EQ(files.rename(Place::Data, "B:CATALOG.POR", "B:X.POR"), err::kPermissionDenied);
    EXPECT_EQ(drive.read("b/CATALOG.POR"), "ABCD");
}

}  // namespace
}  // namespace th::platform
