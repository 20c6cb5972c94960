/*
 * Drives FaultyFiles, which sits in front of a HostFiles and returns injected error codes in place
 * of real results, on a scratch directory tree. A test first injects a fault by operation, name,
 * code and optional count, then calls the same file operations a program would use. The results
 * show which calls the fault catches, when it is used up and what state the files and handles are
 * left in. ScratchDrive looks at the host directory directly, so the tests can tell a reported
 * error from work that was really done.
 */
#include "platform/headless/faulty_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/error_codes.h"
#include "platform/host_files.h"
#include "scratch_drive.h"

namespace th::platform {
namespace {

using Operation = FaultyFiles::Operation;

class FaultyFilesTest : public ::testing::Test {
protected:
    // Returns the error of the open or of the write, whichever fails first. A failed open leaves
    // no handle to close; after a failed write the handle is still closed, so repeated calls do
    // not pile up open files.
    int writeFirstRecord(std::string_view name, std::string_view data) {
        auto opened = files.openRecords(Place::Data, name, 4);
        if (opened.error != err::kOk) return opened.error;
        int error = files.writeRecord(opened.handle, 1, std::vector<std::uint8_t>(data.begin(), data.end()));
        EXPECT_EQ(files.close(opened.handle), err::kOk);
        return error;
    }

    ScratchDrive drive;
    HostFiles host{drive.settings};
    // Members are built in the order declared: host needs drive.settings and files needs host, so
    // this order must stay.
    FaultyFiles files{host};
};

TEST_F(FaultyFilesTest, AnInjectedCodeIsReturnedTheGivenNumberOfTimesThenTheOperationWorks) {
    files.inject(Operation::Write, "catalog.por", err::kDiskFull, 2);
    EXPECT_EQ(writeFirstRecord("C:\\CATALOG.POR", "AAAA"), err::kDiskFull);
    EXPECT_EQ(writeFirstRecord("OTHER.POR", "OOOO"), err::kOk) << "other files are not touched";
    // The write to OTHER.POR must not have used up the count of 2, so this is the second and last
    // failure. The name also matches in another case and without the drive prefix.
    EXPECT_EQ(writeFirstRecord("Catalog.Por", "BBBB"), err::kDiskFull);
    EXPECT_EQ(drive.read("c/CATALOG.POR"), "") << "a failed write is not performed";
    EXPECT_EQ(writeFirstRecord("CATALOG.POR", "CCCC"), err::kOk);
    EXPECT_EQ(drive.read("c/CATALOG.POR"), "CCCC");
}

TEST_F(FaultyFilesTest, AFaultWithoutCountLastsUntilCleared) {
    // An empty name matches whatever file is used, here both X.POR and Y.POR.
    files.inject(Operation::Any, "", err::kDiskNotReady);
    std::vector<std::uint8_t> out;
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(files.openRecords(Place::Data, "X.POR", 4).error, err::kDiskNotReady);
        EXPECT_EQ(files.readFile(Place::Data, "Y.POR", out), err::kDiskNotReady);
        EXPECT_EQ(files.rename(Place::Data, "X.POR", "Y.POR"), err::kDiskNotReady);
    }
    EXPECT_TRUE(drive.list("c").empty());
    files.clear();
    EXPECT_EQ(writeFirstRecord("X.POR", "XXXX"), err::kOk);
}

TEST_F(FaultyFilesTest, FaultsMatchTheirOperationAndEitherNameOfARename) {
    drive.write("c/A.POR", "a");
    drive.write("c/T.TXT", "line\n");
    // B.POR is only the target of the rename below, so the fault has to be compared with both
    // names.
    files.inject(Operation::Rename, "B.POR", err::kPermissionDenied, 1);
    files.inject(Operation::ReadLine, "T.TXT", err::kDiskNotReady, 1);
    files.inject(Operation::Remove, "A.POR", err::kDiskNotReady, 1);

    EXPECT_EQ(files.rename(Place::Data, "A.POR", "B.POR"), err::kPermissionDenied);
    EXPECT_EQ(files.rename(Place::Data, "A.POR", "B.POR"), err::kOk);

    auto text = files.openText(Place::Data, "T.TXT");
    ASSERT_EQ(text.error, err::kOk);
    std::string line;
    bool atEnd = false;
    EXPECT_EQ(files.readLine(text.handle, line, atEnd), err::kDiskNotReady);
    EXPECT_EQ(files.readLine(text.handle, line, atEnd), err::kOk);
    EXPECT_EQ(line, "line");
    EXPECT_EQ(files.close(text.handle), err::kOk);

    EXPECT_EQ(files.remove(Place::Data, "B.POR"), err::kOk) << "the remove fault names another file";
    EXPECT_FALSE(drive.exists("c/B.POR"));
}

TEST_F(FaultyFilesTest, AnInjectedCloseStillReleasesTheHandle) {
    files.inject(Operation::Close, "X.POR", err::kDiskNotReady, 1);
    auto opened = files.openRecords(Place::Data, "X.POR", 4);
    ASSERT_EQ(opened.error, err::kOk);
    // The code is reported, yet the length call below finds the handle already gone, so a caller
    // must not close again.
    EXPECT_EQ(files.close(opened.handle), err::kDiskNotReady);
    std::int64_t length = 0;
    EXPECT_EQ(files.length(opened.handle, length), err::kBadFileHandle);
}

}  // namespace
}  // namespace th::platform
