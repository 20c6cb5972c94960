/*
 * Takes a typed data path from the keyboard to the control record. The entry is checked for syntax
 * first, then its directory is looked for and the count is read from its CATALOG.POR; when that
 * succeeds, the path is stored and the portfolio names are blanked. A refused path stays open for
 * correction, a disk error leads to a diskette prompt where Enter retries and Esc cancels, and
 * other failures end on the fatal error screen. The result is the catalog count, or empty when no
 * path was stored.
 */
#include "menu/data_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "kit/control_record.h"
#include "platform/error_codes.h"
#include "tests/support/harness.h"

namespace th::menu {
namespace {

using platform::FaultyFiles;
using platform::script::kBackspace;
using platform::script::kEnter;
using platform::script::kEsc;
using testing::Harness;
using testing::Outcome;

TEST(PathSyntax, AcceptsDrivesAndSubDirectoriesAndNamesEachFault) {
    struct Case {
        const char* path;
        const char* message;  // nullptr: accepted
    };
    const Case cases[] = {
        {"B:", nullptr},
        {"A:", nullptr},
        {"Y:", nullptr},
        {"\\MOTHER\\", nullptr},
        {"C:\\MUTFUNDS\\", nullptr},
        {"C:\\QX\\STOCKS\\", nullptr},
        {"B:\\", nullptr},
        {"\\12345678\\", nullptr},
        {"Z:", "Improper disk drive specifier"},
        {"B", "Improper disk drive specifier"},
        {"BB", "Improper disk drive specifier"},
        {"1:", "Improper disk drive specifier"},
        {"STOCKS\\", "Improper disk drive specifier"},
        {"B:X", "Improper sub-directory syntax"},
        {"B:STOCKS\\", "Improper sub-directory syntax"},
        {"\\", "Improper sub-directory syntax"},
        {"\\STOCKS", "Improper sub-directory syntax"},
        {"\\ABCDEFGHI\\", "Improper sub-directory syntax"},
        {"\\\\", "Improper sub-directory syntax"},
        {"\\QX\\\\STOCKS\\", "Improper sub-directory syntax"},
        {"C:\\QX\\STOCKS", "Improper sub-directory syntax"},
        {"\\ST.CKS\\", "Invalid characters in sub-dir. name"},
        {"\\ST CKS\\", "Invalid characters in sub-dir. name"},
        {"B:\\QX\\[\\", "Invalid characters in sub-dir. name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<std::string_view> message = pathSyntaxError(c.path);
        if (c.message) {
            // Stops the test here when there is no message, because the next line dereferences it.
            ASSERT_TRUE(message.has_value());
            EXPECT_EQ(*message, c.message);
        } else {
            // The message is dereferenced just when the check fails, and then there is one.
            EXPECT_FALSE(message.has_value()) << *message;
        }
    }
}

struct PathEntry : ::testing::Test {
    // Starts with portfolio names in the record, so a test can tell a stored path, which blanks
    // them, from a cancelled entry, which keeps them.
    PathEntry() {
        h.module.control = kit::defaultControlRecord();
        h.module.control.setActivePortfolio("GROWTH");
        h.module.control.setReportPortfolio(0, "INCOME");
        h.module.control.setReportPortfolio(4, "BONDS");
    }
    Outcome enter() {
        // The result is assigned when enterDataPath returns; a run that ends inside it leaves the
        // old value, so the tests look at the end of the run as well.
        return h.run([this](kit::Module& m) { result = enterDataPath(m); });
    }
    std::string message() const { return h.platform.row(25).substr(0, 40); }

    Harness h;
    std::optional<int> result;
};

TEST_F(PathEntry, TypedPathIsStoredUpperCaseAndRightAligned) {
    h.sandbox.makeDirectory("STOCKS");
    h.platform.type("c:\\stocks\\");
    h.platform.press(kEnter);
    EXPECT_EQ(enter().end, Outcome::End::Returned);
    // The directory has no catalog, which counts as 0 portfolios and not as an error.
    ASSERT_EQ(result, 0);
    const kit::ControlRecord& control = h.module.control;
    EXPECT_EQ(control.byte(16), 47);
    EXPECT_EQ(control.text(33, 24), std::string(14, ' ') + "C:\\STOCKS\\");
    EXPECT_EQ(control.dataPath(), "C:\\STOCKS\\");
    EXPECT_FALSE(h.sandbox.exists("STOCKS/CATALOG.POR")) << "the test leaves no empty catalog behind";
}

TEST_F(PathEntry, NewPathBlanksThePortfolioAndReportNamesEvenForTheSameDirectory) {
    h.platform.press(kEnter);  // the default directory, as stored already
    enter();
    ASSERT_EQ(result, 0);
    // An empty path begins one past the field, at 33 + 24 = 57.
    EXPECT_EQ(h.module.control.byte(16), 57);
    // Spans the 24 positions of the path and the 48 of the names behind it.
    EXPECT_EQ(h.module.control.text(33, 72), std::string(72, ' '));
    EXPECT_FALSE(h.module.control.hasActivePortfolio());
}

TEST_F(PathEntry, CatalogCountComesFromBytesNineAndTen) {
    h.sandbox.makeDirectory("DATA");
    std::vector<std::uint8_t> catalog(256, 0);
    // Low byte first: 0x2C is 44 and 0x01 stands for 256, together 300. Offsets 8 and 9 are bytes
    // nine and ten.
    catalog[8] = 0x2C;
    catalog[9] = 0x01;  // 300
    h.sandbox.write("DATA/CATALOG.POR", catalog);
    h.platform.type("\\data\\");
    h.platform.press(kEnter);
    enter();
    EXPECT_EQ(result, 300);
    EXPECT_EQ(h.sandbox.read("DATA/CATALOG.POR"), catalog) << "the catalog is only read";
}

TEST_F(PathEntry, RefusedPathKeepsTheTextForCorrection) {
    h.platform.type("z:");
    h.platform.press(kEnter);
    // The refusal leaves the entry waiting for more keys, and the script has none.
    EXPECT_EQ(enter().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(message(), "Improper disk drive specifier           ");
    EXPECT_EQ(h.platform.row(21).substr(54, 3), "Z: ");
    EXPECT_EQ(h.platform.row(22), std::string(80, ' ')) << "the instructions give way to the messages";

    // Corrected in the same block, to a directory that does not exist.
    h.platform.type("z:");
    // The two backspaces remove the refused z:, which works because the text was kept; otherwise
    // the directory name would be typed behind it.
    h.platform.press({kEnter, kBackspace, kBackspace});
    h.platform.type("\\nosuch\\");
    h.platform.press(kEnter);
    EXPECT_EQ(enter().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(message(), "Invalid disk drive / can't find sub-dir.");
    EXPECT_EQ(h.platform.row(21).substr(54, 9), "\\NOSUCH\\ ");
    EXPECT_FALSE(result.has_value());
}

TEST_F(PathEntry, EscKeepsAValidStoredPath) {
    h.module.control.setDataPath("\\OLD\\");
    h.platform.type("b:");
    // Esc without Enter drops the typed b: before it is checked. The stored directory does not
    // exist in the sandbox either, so keeping it does not depend on finding it.
    h.platform.press(kEsc);
    EXPECT_EQ(enter().end, Outcome::End::Returned);
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(h.module.control.dataPath(), "\\OLD\\");
}

// Adds a directory that stands for drive B and a catalog with a count of 5 in STOCKS, so that both
// kinds of path can be tried.
struct DiskettePrompt : PathEntry {
    DiskettePrompt() {
        h.sandbox.makeDirectory("driveb");
        h.platform.settings().mapDrive('B', h.sandbox.root() + "/driveb");
        h.sandbox.makeDirectory("STOCKS");
        std::vector<std::uint8_t> catalog(128, 0);
        catalog[8] = 5;
        h.sandbox.write("STOCKS/CATALOG.POR", catalog);
    }
    void failOnce(FaultyFiles::Operation operation, int code) {
        // The last argument limits the fault to one operation, so a retry after it succeeds.
        h.platform.faults().inject(operation, "CATALOG.POR", code, 1);
    }
};

TEST_F(DiskettePrompt, NamesTheDriveOfTheTypedPath) {
    failOnce(FaultyFiles::Operation::Open, platform::err::kDiskNotReady);
    h.platform.type("b:");
    h.platform.press(kEnter);
    EXPECT_EQ(enter().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(message(), "Disk drive not ready.                   ");
    EXPECT_EQ(h.platform.row(23).substr(0, 73),
              "Insert the correct DATA diskette in drive B and close the door or latch. ");
    EXPECT_TRUE(h.platform.rowContains(24, "Esc to cancel."));
    EXPECT_EQ(h.platform.row(21).substr(54, 3), "B: ") << "the entry stays on the screen";
}

TEST_F(DiskettePrompt, AsksForTheSystemDriveOtherwise) {
    // These codes share one message, and the typed path has no drive letter, so the prompt names
    // the system drive.
    for (int code : {platform::err::kDiskFull, platform::err::kTooManyFiles, platform::err::kPermissionDenied}) {
        SCOPED_TRACE(code);
        failOnce(FaultyFiles::Operation::Open, code);
        h.platform.type("\\stocks\\");
        h.platform.press(kEnter);
        EXPECT_EQ(enter().end, Outcome::End::ScriptEnded);
        EXPECT_EQ(message(), "Wrong disk in drive, or missing file.   ");
        EXPECT_EQ(h.platform.row(23).substr(0, 77),
                  "Insert the correct diskette in the system drive and close the door or latch. ");
        h.platform.faults().clear();
    }
}

TEST_F(DiskettePrompt, EnterRetriesUntilTheCatalogIsRead) {
    for (FaultyFiles::Operation operation : {FaultyFiles::Operation::Open, FaultyFiles::Operation::Read}) {
        failOnce(operation, platform::err::kDiskNotReady);
        h.platform.type("\\stocks\\");
        // The first Enter submits the path, the second answers the diskette prompt. A failed read
        // is retried in the same way as a failed open.
        h.platform.press({kEnter, kEnter});
        EXPECT_EQ(enter().end, Outcome::End::Returned);
        EXPECT_EQ(result, 5);
        EXPECT_EQ(h.module.control.dataPath(), "\\STOCKS\\");
    }
}

TEST_F(DiskettePrompt, EscCancelsTheEntry) {
    failOnce(FaultyFiles::Operation::Open, platform::err::kDiskNotReady);
    h.platform.type("b:");
    h.platform.press({kEnter, kEsc});
    EXPECT_EQ(enter().end, Outcome::End::Returned);
    EXPECT_FALSE(result.has_value());
    // Storing a path would have blanked GROWTH, so an active portfolio proves that the record was
    // left alone.
    EXPECT_TRUE(h.module.control.hasActivePortfolio()) << "nothing stored";
    EXPECT_TRUE(h.module.escPressed);
}

TEST_F(PathEntry, UnexpectedFailureReachesTheFatalErrorScreen) {
    h.platform.faults().inject(FaultyFiles::Operation::Open, "CATALOG.POR", platform::err::kFileExists, 1);
    h.platform.press(kEnter);
    EXPECT_EQ(enter().end, Outcome::End::ScriptEnded);
    EXPECT_TRUE(h.platform.rowContains(20, "PROGRAM QXMMENU3.11 ENDED ABNORMALLY"));
    EXPECT_TRUE(h.platform.rowContains(20, "58  AT LINE  2101."));
}

}  // namespace
}  // namespace th::menu
