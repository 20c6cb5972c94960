/*
 * Checks how DOS names are taken apart and matched to host directories. parseDosName splits a name
 * or refuses it, fileNamePart cuts out the last part, and resolveDosDirectory looks up a data path
 * on a scratch drive. The first two give their names in upper case, whereas the lookup has to find
 * host directories that are in lower case.
 */
#include "platform/dos_names.h"

#include <gtest/gtest.h>

#include "platform/error_codes.h"
#include "scratch_drive.h"

#include <optional>
#include <string>
#include <vector>

namespace th::platform {
namespace {

using namespace std::string_literals;

// The directories run from the outermost inwards and do not tell whether the name began with a
// backslash: \MOTHER\X.POR and MOTHER\X.POR give the same parts.
struct Accepted {
    std::string name;
    std::optional<char> drive;
    std::vector<std::string> directories;
    std::string file;
};

TEST(DosNames, SplitsDriveDirectoriesAndFile) {
    const Accepted cases[] = {
        {"X.POR", std::nullopt, {}, "X.POR"},
        {"qxsetup3.ctl", std::nullopt, {}, "QXSETUP3.CTL"},
        {"B:\\STOCKS\\CATALOG.POR", 'B', {"STOCKS"}, "CATALOG.POR"},
        {"b:catalog.por", 'B', {}, "CATALOG.POR"},
        {"\\MOTHER\\X.POR", std::nullopt, {"MOTHER"}, "X.POR"},
        {"MOTHER\\X.POR", std::nullopt, {"MOTHER"}, "X.POR"},
        {"C:\\QX\\STOCKS\\CATALOG.POR", 'C', {"QX", "STOCKS"}, "CATALOG.POR"},
        {"\\OLD.DIR\\README", std::nullopt, {"OLD.DIR"}, "README"},
        {"DAB-%.QXP", std::nullopt, {}, "DAB-%.QXP"},
        {"D.QXP", std::nullopt, {}, "D.QXP"},
        {"Z:ABCDEFGH.IJK", 'Z', {}, "ABCDEFGH.IJK"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        auto parsed = parseDosName(expected.name);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->drive, expected.drive);
        EXPECT_EQ(parsed->directories, expected.directories);
        EXPECT_EQ(parsed->file, expected.file);
    }
}

TEST(DosNames, RefusesNamesThatCouldLeaveTheirDirectory) {
    // The s suffix keeps a zero byte inside the string; without it the name with a zero byte at
    // its end would arrive as plain X.POR, which is valid. TOOLONGNAME and the extension PORT
    // exceed the 8 and 3 characters that ABCDEFGH.IJK in the test above just fills.
    const std::string refused[] = {
        "", "B:", "\\", "\\MOTHER\\", "X.POR\\",
        "..", "..\\X.POR", "\\..\\X.POR", "MOTHER\\..\\..\\X.POR", ".", ".\\X.POR", ".POR", "X.",
        "/etc/passwd", "A/B.POR", "MOTHER/X.POR",
        "X\0.POR"s, "X.POR\0"s, "X\x01.POR", "X\t.POR", "X\x7f.POR", "\xe9T\xe9.POR",
        "\\\\X.POR", "MOTHER\\\\X.POR", "1:X.POR", "B:C:X.POR", "B:\\A:B\\X.POR",
        "TOOLONGNAME.POR", "X.PORT", "A.B.C", "A B.POR", " X.POR",
        "X*.POR", "X?.POR", "X\".POR", "X<.POR", "X|.POR", "X+.POR", "X;.POR", "X[1].POR",
    };
    for (const auto& name : refused) {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_FALSE(parseDosName(name).has_value());
    }
}

// A colon ends the part before the file just as a backslash does, and a name that ends in a
// separator leaves an empty file part.
TEST(DosNames, FileNamePartIsTheUpperCaseNameAfterTheLastSeparator) {
    EXPECT_EQ(fileNamePart("B:\\STOCKS\\catalog.por"), "CATALOG.POR");
    EXPECT_EQ(fileNamePart("b:x.por"), "X.POR");
    EXPECT_EQ(fileNamePart("QXSETUP3.CTL"), "QXSETUP3.CTL");
    EXPECT_EQ(fileNamePart("\\MOTHER\\"), "");
}

TEST(DosNames, DirectoryOfADataPathIsFoundWhateverItsCase) {
    ScratchDrive drive;
    drive.makeDirectory("c/stocks/old");
    struct Case {
        std::string path;
        int error;
        std::string directory;  // below the scratch tree
    };
    // An empty path leads to c, the drive used when none is named. Drive B has no directory here
    // and gives the same error as a missing one, while a wildcard in the path gives a different
    // error.
    const Case cases[] = {
        {"", err::kOk, "c"},
        {"\\STOCKS\\", err::kOk, "c/stocks"},
        {"C:\\STOCKS\\OLD\\", err::kOk, "c/stocks/old"},
        {"\\NOSUCH\\", err::kPathNotFound, ""},
        {"B:", err::kPathNotFound, ""},
        {"\\ST*CKS\\", err::kFileNotFound, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HostName found = resolveDosDirectory(drive.settings, Place::Data, c.path);
        EXPECT_EQ(found.error, c.error);
        EXPECT_EQ(found.exists, c.error == err::kOk);
        // After an error there is no directory to expect, so the path is compared on success
        // alone.
        if (c.error == err::kOk) {
            EXPECT_EQ(found.path, drive.path(c.directory));
        }
    }
}

}  // namespace
}  // namespace th::platform
