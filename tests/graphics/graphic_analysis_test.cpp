/*
 * Runs the whole chart program on a headless platform and checks the screen, the printout, the
 * files and the control record it leaves. A test first sets the header and control record, then
 * writes the catalog and price files to a sandbox, queues its keys and calls run(). That order
 * matters, because storeCatalog writes the header as it is at that moment and the run works
 * through keys queued before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/graphic_analysis.h"
#include "graphics/traits.h"
#include "kit/values/compact_date.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/data/catalog_bytes.h"
#include "tests/support/data/file_bytes.h"
#include "tests/support/program_test.h"

namespace th::graphics {
namespace {

using platform::script::kEnter;
using platform::script::kEsc;
using platform::script::kLeft;
using select::fixtures::FileBytes;
using select::fixtures::priceFile;
using testing::messageLine;
using testing::Outcome;

constexpr std::int16_t kDiskId = 77;
// Weekdays of January 1991 (YR 71).
const double kMon7Jan = static_cast<double>(kit::compactDate(71, 1, 7));
const double kTue8Jan = static_cast<double>(kit::compactDate(71, 1, 8));
const double kWed9Jan = static_cast<double>(kit::compactDate(71, 1, 9));

struct GraphicAnalysis : testing::ProgramTest<kTraits, runGraphicAnalysis> {
    // The control record and the catalog header must carry the same disk id, or the program
    // refuses the diskette at the start.
    GraphicAnalysis() {
        control.setCommandLetter('G');
        control.setCatalogDiskId(kDiskId);
        header.diskId = kDiskId;
    }

    // AAA with a daily file and BBB with daily and weekly files; AAA selected.
    void storeCatalog() {
        select::SecurityRecord aaa = select::security('H', "AAA", 3);
        aaa.setBuyTarget(11);
        h.sandbox.write("CATALOG.POR", select::catalogBytes(header, {aaa, select::security('H', "BBB", 3, 3)}));
        h.sandbox.write(
            "DAAA.QXP",
            priceFile(1, {{kMon7Jan, 10, 10.5, 9.5, 300}, {kTue8Jan, -1}, {kWed9Jan, 12, 12.5, 11, 400}}, 3)
                .bytes());
        h.sandbox.write("DBBB.QXP", priceFile(1, {{kMon7Jan, 5}, {kTue8Jan, 5}, {kWed9Jan, 4}}, 3).bytes());
    }

    // The program hands over through the control record: the next program finds its command letter
    // there, and the catalog disk id is back at 0.
    bool leftForMenu(const Outcome& outcome) const {
        return outcome.started == "QXMMENU3" && controlOnDisk().commandLetter() == 'M' &&
               controlOnDisk().catalogDiskId() == 0;
    }

    bool leftForStockSelect(const Outcome& outcome) const {
        return outcome.started == "QXADDEL3" && controlOnDisk().commandLetter() == 'S' &&
               controlOnDisk().catalogDiskId() == 0;
    }

    // Changes reach CATALOG.POR only through a later write, so a test sets rsTagIndex before it
    // calls storeCatalog.
    select::CatalogHeader header;
};

TEST_F(GraphicAnalysis, ShowsTheNewestRecordAndReadsNoFileItChanges) {
    storeCatalog();
    // Both files are copied before the run, to be compared byte for byte after it.
    const std::vector<std::uint8_t> catalog = h.sandbox.read("CATALOG.POR");
    const std::vector<std::uint8_t> prices = h.sandbox.read("DAAA.QXP");
    h.platform.type("x");
    ASSERT_TRUE(leftForStockSelect(run()));
    EXPECT_TRUE(screen().rowContains(1, "AAA  NAME OF AAA  DAILY  JAN-07-91 - JAN-09-91"));
    EXPECT_EQ(text(25, 1, 61), "JAN-09-91  High 12.500  Low 11.000  Close 12.000  Volume 400 ");
    EXPECT_EQ(h.sandbox.read("CATALOG.POR"), catalog);
    EXPECT_EQ(h.sandbox.read("DAAA.QXP"), prices);
}

// Text scheme 0 is shown in black and white; the blue graphics scheme
// still needs the colour signal.
TEST_F(GraphicAnalysis, APaletteIsShownInColour) {
    storeCatalog();
    // Index 19 is byte 20 of the control record, the graphics scheme. '3' is the palette on blue,
    // hence the background 1 below.
    control.bytes()[19] = '3';
    run();
    EXPECT_TRUE(screen().screen().colourSignal);
    EXPECT_EQ(screen().background(2, 20), 1);
}

TEST_F(GraphicAnalysis, TheCursorShowsADayWithoutPrice) {
    storeCatalog();
    // The cursor starts on the newest record, 9 January, so one step left lands on the 8th, whose
    // close is -1.
    h.platform.press(kLeft);
    run();
    EXPECT_EQ(text(25, 1, 20), "JAN-08-91  no price ");
}

TEST_F(GraphicAnalysis, RelativeStrengthAgainstTheTaggedSecurity) {
    // The tag counts securities from 1, so 2 is BBB.
    header.rsTagIndex = 2;
    storeCatalog();
    h.platform.type("r");
    run();
    EXPECT_TRUE(screen().rowContains(1, "RS vs BBB"));
    // 10 / 5 gives 100, 12 / 4 gives 150: the scale 100-150 at the left.
    EXPECT_EQ(text(19, 1, 7), "    150");
    EXPECT_EQ(text(23, 1, 7), "    100");
}

// With the average and the strength on, a long name is cut and the
// right part takes its short form: the dates stay whole, and the
// strength pane is named as the volume pane is.
TEST_F(GraphicAnalysis, TitleWithAverageAndStrengthKeepsTheDates) {
    header.rsTagIndex = 2;
    storeCatalog();
    select::SecurityRecord aaa = select::security('H', "AAA", 3);
    aaa.setName("A NAME AS LONG AS A NAME MAY BE");
    // Replaces the catalog just stored to give AAA its long name; the same header keeps BBB
    // tagged.
    h.sandbox.write("CATALOG.POR", select::catalogBytes(header, {aaa, select::security('H', "BBB", 3, 3)}));
    h.platform.type("m").type("r");
    run();
    const std::string title = h.platform.row(1);
    EXPECT_NE(title.find("DAILY  JAN-07-91 - JAN-09-91"), std::string::npos) << title;
    EXPECT_TRUE(title.ends_with("MA 10  RS BBB ")) << title;
    // The label may stand on any row of the pane, but exactly once.
    int named = 0;
    for (int row = 19; row <= 23; ++row) named += text(row, 1, 7) == "Rel.str";
    EXPECT_EQ(named, 1);
}

TEST_F(GraphicAnalysis, RefusalsLeaveTheChartAsItWas) {
    storeCatalog();
    h.platform.type("r");
    run();
    EXPECT_EQ(message(), messageLine("No security is tagged for rel.strength."));
    // Drops the keys of the first run, so that the second is given Tab alone.
    h.platform.forgetKeys();
    h.platform.press(platform::Key::plain(platform::keys::kTab));
    run();
    EXPECT_EQ(message(), messageLine("Weekly price history not available."));
    EXPECT_TRUE(screen().rowContains(1, "DAILY"));
}

TEST_F(GraphicAnalysis, PrintsTheChartRowsAsTheScreenShowsThem) {
    storeCatalog();
    h.platform.type("p");
    run();
    const std::string& printed = screen().printed();
    const std::string firstLine = printed.substr(0, printed.find("\r\n"));
    // The printed line may be shorter than the screen row, so only its own length is compared.
    EXPECT_EQ(firstLine, screen().row(1).substr(0, firstLine.size()));
    // One line feed for each of the rows 1 to 23, then a form feed to end the page; the message
    // row is not printed.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 23);
    EXPECT_EQ(printed.back(), '\f');
    EXPECT_EQ(message(), messageLine("The chart has been printed."));
    EXPECT_EQ(screen().beeps(), 0);
}

TEST_F(GraphicAnalysis, PrinterFault) {
    storeCatalog();
    screen().failPrinter(25);
    h.platform.type("p");
    run();
    EXPECT_EQ(message(), messageLine("Printer fault"));
}

struct FailedStart {
    std::string name;
    // Otherwise "unfilled" or "short", words that the loop below turns into file contents.
    std::string file;  // the daily file of AAA, none when empty
    std::string message;
};

TEST_F(GraphicAnalysis, AFileThatCannotBeChartedSaysSoAndReturns) {
    const std::vector<FailedStart> cases{
        {"missing", "", "Price history missing from data disk."},
        {"no prices", "unfilled", "No prices in this price history."},
        {"damaged", "short", "File DAAA.QXP is defective."},
    };
    for (const FailedStart& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes a sound DAAA.QXP again, so that no case starts from the damage of the one before.
        storeCatalog();
        if (c.file.empty()) std::filesystem::remove(h.sandbox.root() + "/DAAA.QXP");
        // A close of -1 and one of 0 both count as no price, which leaves nothing to chart.
        if (c.file == "unfilled")
            h.sandbox.write("DAAA.QXP", priceFile(1, {{kMon7Jan, -1}, {kTue8Jan, 0}}, 2).bytes());
        if (c.file == "short") h.sandbox.write("DAAA.QXP", std::vector<std::uint8_t>(40, 0));
        h.platform.forgetKeys();
        std::string shown;
        // The message is read while the program waits for the key, because Enter then leaves for
        // the menu.
        h.platform.meanwhile([&] { shown = message(); }).press(kEnter);
        EXPECT_TRUE(leftForMenu(run()));
        EXPECT_EQ(shown, messageLine(c.message));
    }
}

TEST_F(GraphicAnalysis, XAndEscReturnToStockSelect) {
    // The files are stored afresh for each key, and both keys must lead to the same program.
    for (const platform::Key key : {platform::Key::plain('x'), kEsc}) {
        storeCatalog();
        h.platform.press(key);
        EXPECT_TRUE(leftForStockSelect(run()));
    }
}

TEST_F(GraphicAnalysis, AnotherDisketteIsRefusedBeforeAnyPriceFileIsRead) {
    storeCatalog();
    // The header still says 77 and the control record now 78. The refusal ends in the menu,
    // although Esc on a chart returns to stock select.
    control.setCatalogDiskId(kDiskId + 1);
    std::string shown;
    h.platform.meanwhile([&] { shown = message(); }).press(kEsc);
    EXPECT_TRUE(leftForMenu(run()));
    EXPECT_EQ(shown, messageLine("Wrong disk in drive, or missing file."));
}

}  // namespace
}  // namespace th::graphics
