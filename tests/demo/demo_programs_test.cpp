// Every program of the suite started on the demo data, headless, the way
// the master menu hands over to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "data/catalog_keys.h"
#include "data/lot_values.h"
#include "data/portfolio.h"
#include "data/price_format.h"
#include "data/price_ring.h"
#include "entry/history_program.h"
#include "entry/traits.h"
#include "graphics/graphic_analysis.h"
#include "graphics/traits.h"
#include "kit/control_record.h"
#include "menu/master_menu.h"
#include "menu/traits.h"
#include "reports/reports_program.h"
#include "reports/traits.h"
#include "select/stock_select.h"
#include "select/traits.h"
#include "tests/demo/demo_fixture.h"
#include "tests/support/harness.h"
#include "trans/traits.h"
#include "trans/transactions.h"
#include "update/price_input.h"
#include "update/traits.h"

namespace th::demo::fixtures {
namespace {

using platform::Key;
namespace script = platform::script;

// Each character becomes one key press, so "Y\r" gives two keys. The cast keeps characters above
// 127 from turning negative where char is signed.
std::vector<Key> typed(std::string_view text) {
    std::vector<Key> typedKeys;
    for (const char c : text) typedKeys.push_back(Key::plain(static_cast<std::uint8_t>(c)));
    return typedKeys;
}

// The first list is taken by value and extended, so a named list such as kReportKeys stays
// unchanged and longer scripts can be chained from left to right.
std::vector<Key> operator+(std::vector<Key> first, const std::vector<Key>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// n must not be negative, since the cast would turn it into a huge count.
std::vector<Key> pageDowns(int n) { return std::vector<Key>(static_cast<std::size_t>(n), script::kPgDn); }

// The reports over both portfolios, every type, as of today.
const std::vector<Key> kReportKeys = typed("Y\r\r\rY");

// Puts the demo files into a sandboxed platform whose clock stands at the same day the data was
// made for. The DEMO directory is made first because the data files are stored under that path.
struct OnDemoData : ::testing::Test {
    OnDemoData() {
        h.sandbox.makeDirectory("DEMO");
        h.platform.setToday({2025, 3, 12});
        for (const DemoFile& file : demoFiles(kSeed, kToday))
            EXPECT_EQ(h.platform.files().replaceFile(file.place, file.name, file.bytes), 0) << file.name;
    }

    // Hands over to the program with the letter and gives it the keys,
    // keeping every screen it shows when it waits for one.
    testing::Outcome run(const kit::ModuleTraits& traits, void (*program)(kit::Module&), char letter,
                         const std::vector<Key>& keysToPress, std::string_view portfolio = "GROWTH") {
        // Only the letter and the active portfolio change; the rest of the record stays as the
        // demo data set it. It has to be written back before runModule, because the program reads
        // its hand-over from this file.
        std::vector<std::uint8_t> bytes;
        EXPECT_EQ(h.platform.files().readFile(platform::Place::Work, "QXSETUP3.CTL", bytes), 0);
        kit::ControlRecord control;
        std::copy_n(bytes.begin(), kit::ControlRecord::kSize, control.bytes().begin());
        control.setCommandLetter(letter);
        control.setActivePortfolio(portfolio);
        EXPECT_EQ(h.platform.files().replaceFile(platform::Place::Work, "QXSETUP3.CTL", control.bytes()), 0);
        // The capture is queued ahead of its key, so it takes the screen that the key answers.
        // With two page-downs that gives one screen before each, and the text added after the run
        // supplies the third.
        for (const Key key : keysToPress)
            h.platform.meanwhile([this] { seen += h.platform.text() + "\n"; }).press(key);
        const testing::Outcome outcome =
            testing::runUntilEnd([&] { kit::runModule(h.platform, traits, program); });
        seen += h.platform.text();
        return outcome;
    }

    testing::Harness h;
    std::string seen;
};

// The cases are filled in by position, so the order of the fields matters. The portfolio comes
// last because it has a default, which lets a case leave it out; TransactionsIncome is the one
// that names another.
struct ProgramCase {
    const char* name;
    const kit::ModuleTraits* traits;
    void (*program)(kit::Module&);
    char letter;
    std::vector<Key> keys;
    const char* shown;  // a text of the program's own screen
    const char* portfolio = "GROWTH";
};

// GoogleTest finds this overload when it prints a parameter; without it a failure would show the
// raw bytes of the struct.
void PrintTo(const ProgramCase& program, std::ostream* os) { *os << program.name; }

struct EveryProgram : OnDemoData, ::testing::WithParamInterface<ProgramCase> {};

// ScriptEnded means the program was still running when its keys were used up; if it went on to
// another program instead, the message names that one. The expected text is looked for as well,
// since a blank screen would also contain none of the fault words. Both searches cover all the
// screens kept, not just the last.
TEST_P(EveryProgram, ShowsItsScreenWithoutAMissingPriceOrADefectiveFile) {
    const ProgramCase& program = GetParam();
    const testing::Outcome outcome =
        run(*program.traits, program.program, program.letter, program.keys, program.portfolio);
    EXPECT_EQ(outcome.end, testing::Outcome::End::ScriptEnded) << outcome.started << "\n" << seen;
    EXPECT_NE(seen.find(program.shown), std::string::npos) << seen;
    for (const char* fault : {"missing", "defective", "unuseable", "not found", "Wrong disk", "not applicable"})
        EXPECT_EQ(seen.find(fault), std::string::npos) << fault << "\n" << seen;
}

// The last argument turns the case name into part of the test name, so names must be unique and
// made of letters and digits. Cases with an empty key list are judged by the one screen taken at
// the end of the run.
INSTANTIATE_TEST_SUITE_P(
    Demo, EveryProgram,
    ::testing::Values(
        ProgramCase{"MasterMenu", &menu::kTraits, menu::runMasterMenu, 'I', {}, "MASTER MENU SCREEN"},
        ProgramCase{"StockSelect", &select::kTraits, select::runStockSelect, 'S', pageDowns(2),
                    "STOCK SELECT SCREEN"},
        ProgramCase{"Transactions", &trans::kTraits, trans::runTransactions, 'M', pageDowns(3),
                    "ADD/DELETE TRANSACTIONS"},
        ProgramCase{"TransactionsIncome", &trans::kTraits, trans::runTransactions, 'M', pageDowns(3),
                    "ADD/DELETE TRANSACTIONS", "INCOME"},
        ProgramCase{"Reports", &reports::kTraits, reports::runReports, 'R',
                    kReportKeys + pageDowns(12) + typed("T"), "TOTALS"},
        ProgramCase{"DailyPrices", &update::kTraits, update::runPriceInput, 'D', typed("\r"), "TB26W"},
        ProgramCase{"WeeklyPrices", &update::kTraits, update::runPriceInput, 'W', typed("\r"), "TB26W"},
        ProgramCase{"Graphics", &graphics::kTraits, graphics::runGraphicAnalysis, 'G', {}, "FENWK"},
        ProgramCase{"HistoryEntry", &entry::kTraits, entry::runHistoryEntry, 'E', {}, "FENWK"}),
    [](const ::testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

// 1234567.891 as "1,234,567.89".
std::string money(double amount) {
    // Commas go in from the right, so the places still to come do not shift: "1234567.89" has its
    // point at 7, gets commas at 4 and then at 1, and stops at -2. The sign moves the limit by
    // one: in "-120.00" the first place is 1, which is not above 1, so no comma follows the minus.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2f", amount);
    std::string text = digits;
    const std::size_t sign = text[0] == '-' ? 1 : 0;
    for (int at = static_cast<int>(text.find('.')) - 3; at > static_cast<int>(sign); at -= 3)
        text.insert(static_cast<std::size_t>(at), ",");
    return text;
}

TEST(Money, GroupsThousands) {
    EXPECT_EQ(money(1234567.891), "1,234,567.89");
    EXPECT_EQ(money(-1200), "-1,200.00");
    EXPECT_EQ(money(999.5), "999.50");
}

// What the open lots of both portfolios are worth today and cost: each
// priced lot its units at the day's close in its daily file, each account
// its latest balance in each portfolio.
struct Holdings {
    // commonStockValue is a part of marketValue and not an addition to it.
    double marketValue = 0;
    double cost = 0;
    double commonStockValue = 0;
};

// Works out the expected totals straight from the demo files, without the reports program, so that
// the two results can be compared. The catalog keys are loaded first because both the portfolios
// and the units of a lot depend on them.
Holdings holdingsToday() {
    const FilesByName files = byName(demoFiles(kSeed, kToday));
    const std::vector<std::uint8_t>& catalog = files.at(dataFile("CATALOG.POR"));
    trans::CatalogKeys catalogKeys;
    EXPECT_EQ(trans::takeCatalogHeader(catalogKeys, select::decodeCatalogHeader(catalog)),
              trans::CatalogCheck::Usable);
    EXPECT_EQ(trans::takeCatalogKeys(catalogKeys, catalog), trans::CatalogCheck::Usable);

    Holdings holdings;
    for (const char* name : {"GROWTH.POR", "INCOME.POR"}) {
        trans::Portfolio portfolio;
        EXPECT_EQ(trans::takePortfolio(portfolio, files.at(dataFile(name)), catalogKeys),
                  trans::PortfolioCheck::Usable);
        for (int i = 1; i <= portfolio.size(); ++i) {
            const trans::Lot& lot = portfolio.lot(i);
            if (lot.record.isCashType()) {
                // The balances of one account stand next to each other, so the latest is the
                // record followed by another key or by the end. Of five AMMKT records only the
                // fifth counts. The size is tested first so that lot(i + 1) is not asked for past
                // the last lot.
                const bool latest =
                    i == portfolio.size() || portfolio.lot(i + 1).record.lotKey() != lot.record.lotKey();
                if (!latest) continue;
                // An account has no separate price, so its balance counts in full as value and as
                // cost.
                holdings.marketValue += lot.record.costBasis();
                holdings.cost += lot.record.costBasis();
                continue;
            }
            if (!lot.record.isOpen()) continue;
            // The symbol is cut at its first blank to build the file name: FENWK leads to
            // DFENWK.QXP. Without a blank, find returns npos and substr keeps the whole symbol.
            const std::string symbol = lot.record.symbol().substr(0, lot.record.symbol().find(' '));
            const auto daily = select::PriceRing::fromFile(files.at(dataFile("D" + symbol + ".QXP")));
            const double close = daily->byAge(*daily->find(kToday)).price();
            // The units include the catalog's multiplier: a lot with 25 raw units and a multiplier
            // of 2 counts as 50 at the close.
            const double value = trans::units(lot, catalogKeys) * close;
            holdings.marketValue += value;
            holdings.cost += lot.record.costBasis();
            if (lot.record.securityType() == 'H') holdings.commonStockValue += value;
        }
    }
    return holdings;
}

// Accepts a match only at the start of a row. In "GRAND TOTALS\nTOTALS 5" the match at 6 follows a
// blank and is passed over, and the one at 13 follows the line break and gives "TOTALS 5". A last
// row without a line break is returned to its end. With no match the result is empty, so a later
// search for an amount in it fails.
std::string rowStarting(const std::string& screen, std::string_view start) {
    std::size_t at = 0;
    while ((at = screen.find(start, at)) != std::string::npos) {
        if (at == 0 || screen[at - 1] == '\n') return screen.substr(at, screen.find('\n', at) - at);
        ++at;
    }
    return {};
}

// Reads the screen left at the end of the run, not the screens collected on the way. Amounts are
// compared as printed text, so they have to agree to the cent and in their commas.
TEST_F(OnDemoData, ReportTotalsAreTheHoldingsAtTodaysCloses) {
    run(reports::kTraits, reports::runReports, 'R', kReportKeys + typed("T"));
    const Holdings holdings = holdingsToday();
    const std::string totals = rowStarting(h.platform.text(), "TOTALS");
    EXPECT_NE(totals.find(money(holdings.marketValue)), std::string::npos) << totals;
    EXPECT_NE(totals.find(money(holdings.cost)), std::string::npos) << totals;
    const std::string common = rowStarting(h.platform.text(), "COMMON STOCK");
    EXPECT_NE(common.find(money(holdings.commonStockValue)), std::string::npos) << common;
}

}  // namespace
}  // namespace th::demo::fixtures
