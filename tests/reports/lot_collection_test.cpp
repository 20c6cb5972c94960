/*
 * Tests the way from stored files to the lots of a report. Byte images of portfolio, catalog and
 * price files are built in memory; takePortfolioLots gathers lots in a LotCollector that can serve
 * several portfolios in turn, orderLots sorts them, completeFromCatalog adds catalog data and
 * scanPriceFile looks for the period's prices. These steps are first tested by themselves. The
 * Collection fixture then runs the whole program on files in a sandbox, so files must be stored
 * and keys queued before each run whose screen is checked.
 */
#include "reports/lot_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/price_lookup.h"
#include "tests/reports/reports_fixture.h"

namespace th::reports::fixtures {
namespace {

// A begin of 0 stands for a report without a beginning date.
ReportSelection period(double begin, double end) {
    ReportSelection selection;
    setReportDates(selection, begin, end);
    return selection;
}

std::vector<ReportLot> taken(const std::vector<trans::LotRecord>& lots, const ReportSelection& selection) {
    LotCollector collector;
    takePortfolioLots(portfolioFile(lots), selection, collector);
    return collector.lots;
}

std::vector<double> purchaseDates(const std::vector<ReportLot>& lots) {
    std::vector<double> dates;
    dates.reserve(lots.size());
    for (const ReportLot& lot : lots) dates.push_back(lot.purchaseDate);
    return dates;
}

TEST(TakePortfolioLots, LeavesOutLotsOutsideTheReport) {
    const std::vector<trans::LotRecord> lots{
        lot("HABC", 1, 10, date(1989, 1, 2)),
        lot("HABC", 1, 10, date(1989, 1, 3), date(1989, 12, 29), 12),  // sold before the period
        lot("HABC", 1, 10, date(1989, 1, 4), date(1990, 6, 1), 12),    // sold during it
        lot("HABC", 1, 10, date(1991, 1, 2)),                          // bought after its end
        lot("GPREF", 1, 10, date(1989, 1, 5)),                         // type not selected
    };
    ReportSelection selection = period(date(1990, 1, 1), date(1990, 12, 31));
    // The selection is built anew below, which drops this setting, so the GPREF lot of 5 January
    // comes back in the second expectation.
    selection.selectedTypes = "~H~~~~~~~~~~~";
    EXPECT_EQ(purchaseDates(taken(lots, selection)), (std::vector<double>{date(1989, 1, 2), date(1989, 1, 4)}));
    // Without a beginning date every lot sold by the ending date is left out.
    selection = period(0, date(1990, 12, 31));
    EXPECT_EQ(purchaseDates(taken(lots, selection)), (std::vector<double>{date(1989, 1, 2), date(1989, 1, 5)}));
}

// The latest of the three records gives cost, ending value and date. It falls on the beginning day
// itself, which doesn't count as before the period, so the beginning value is the December balance
// of 1,500.00.
TEST(TakePortfolioLots, AccountIsOneLotWithItsLatestBalanceAndTheBalanceBeforeThePeriod) {
    const std::vector<trans::LotRecord> lots{lot("AMMF", 0, 1000, date(1989, 6, 1)),
                                             lot("AMMF", 0, 1500, date(1989, 12, 1)),
                                             lot("AMMF", 0, 1800, date(1990, 1, 1))};
    const std::vector<ReportLot> account = taken(lots, period(date(1990, 1, 1), date(1990, 12, 31)));
    ASSERT_EQ(account.size(), 1u);
    EXPECT_DOUBLE_EQ(account[0].costBasis, 1800);
    EXPECT_DOUBLE_EQ(account[0].endValue, 1800);
    EXPECT_DOUBLE_EQ(account[0].beginValue, 1500);
    EXPECT_DOUBLE_EQ(account[0].purchaseDate, date(1990, 1, 1));
}

// The collector adds up over calls: 500 and 499 lots fill it to 999. One more raises count but
// isn't stored, so a count above lots.size() tells a caller that lots were dropped.
TEST(TakePortfolioLots, KeepsTheCapacityAndCountsWhatIsBeyondIt) {
    std::vector<trans::LotRecord> lots(500, lot("HABC", 1, 10, date(1989, 1, 2)));
    LotCollector collector;
    const ReportSelection selection = period(0, date(1990, 12, 31));
    takePortfolioLots(portfolioFile(lots), selection, collector);
    lots.resize(499);
    takePortfolioLots(portfolioFile(lots), selection, collector);
    EXPECT_EQ(collector.count, 999);
    EXPECT_EQ(collector.lots.size(), 999u);
    takePortfolioLots(portfolioFile({lots[0]}), selection, collector);
    EXPECT_EQ(collector.count, 1000);
    EXPECT_EQ(collector.lots.size(), 999u);
}

TEST(TakePortfolioLots, FileEndingBeforeItsLotsIsShortAndGivesWhatItHolds) {
    std::vector<std::uint8_t> file =
        portfolioFile({lot("HABC", 1, 10, date(1989, 1, 2)), lot("HABC", 1, 10, date(1989, 1, 3))});
    file[8] = 200;  // the header counts 200 lots
    LotCollector collector;
    // The two whole records are kept, so a caller that wants nothing from a short file must
    // discard them itself.
    EXPECT_EQ(takePortfolioLots(file, period(0, date(1990, 12, 31)), collector), PortfolioRead::Short);
    EXPECT_EQ(collector.lots.size(), 2u);
}

TEST(ReportedKey, AControlCharacterInByte8IsABlank) {
    // Strings holding a zero byte need the explicit length, since construction from a bare literal
    // stops at that byte. 0x1F is the last code below the blank.
    const struct {
        std::string stored;
        std::string key;
    } cases[] = {
        {"HABC    ", "HABC    "},
        {std::string("HABCDEF\0", 8), "HABCDEF "},
        {"HABCDEF\x1F", "HABCDEF "},
        {"HABCDEFG", "HABCDEFG"},
        {std::string("H\0BC    ", 8), std::string("H\0BC    ", 8)},  // only byte 8 stands for a blank
    };
    for (const auto& c : cases) {
        trans::LotRecord lot;
        std::copy(c.stored.begin(), c.stored.end(), lot.bytes().begin());
        EXPECT_EQ(reportedKey(lot), c.key) << c.stored;
    }
}

TEST(ReportedMultiplier, TheCatalogsMultiplierOrOneForNoneAboveZero) {
    const struct {
        double stored;
        double multiplier;
    } cases[] = {{0, 1}, {-2, 1}, {1, 1}, {0.5, 0.5}, {100, 100}};
    for (const auto& c : cases) {
        select::SecurityRecord entry;
        entry.setUnitMultiplier(c.stored);
        EXPECT_EQ(reportedMultiplier(entry), c.multiplier) << c.stored;
    }
}

TEST(OrderLots, MergesBySymbolAndDateKeepingTheOrderOfEqualOnes) {
    LotCollector collector;
    collector.portfolio = "GROWTH";
    const ReportSelection selection = period(0, date(1990, 12, 31));
    takePortfolioLots(portfolioFile({lot("HABC", 1, 1, date(1989, 1, 2)), lot("HABC", 1, 2, date(1989, 3, 1)),
                                     lot("HXYZ", 1, 3, date(1989, 1, 1))}),
                      selection, collector);
    collector.portfolio = "IRA";
    takePortfolioLots(portfolioFile({lot("HABC", 1, 4, date(1989, 2, 1)), lot("HABC", 1, 5, date(1989, 3, 1))}),
                      selection, collector);
    // Costs number the lots in the order taken. Lots 2 and 5 share symbol and date and must keep
    // that order, GROWTH before IRA, so the sort has to be stable or break ties alike. HXYZ comes
    // last despite its earliest date, as symbol ranks above date.
    orderLots(collector.lots);
    std::vector<double> costs;
    std::vector<std::string> portfolios;
    for (const ReportLot& lot : collector.lots) {
        costs.push_back(lot.costBasis);
        portfolios.push_back(lot.portfolio);
    }
    EXPECT_EQ(costs, (std::vector<double>{1, 4, 2, 5, 3}));
    EXPECT_EQ(portfolios, (std::vector<std::string>{"GROWTH", "IRA", "GROWTH", "IRA", "GROWTH"}));
}

// Keys are taken by value because they are padded in place to the 8 characters of a stored key.
// The cost basis doubles as the balance when the key is an account's.
std::vector<ReportLot> lotsOf(std::vector<std::string> keys, double units) {
    std::vector<ReportLot> lots;
    for (std::string& key : keys) {
        ReportLot lot;
        key.resize(8, ' ');
        lot.lotKey = key;
        lot.units = units;
        lot.costBasis = 2000;
        lots.push_back(lot);
    }
    return lots;
}

TEST(CompleteFromCatalog, TakesNameBetaMultipliedUnitsAndIncome) {
    select::SecurityRecord stock = security('H', "ABC", "ABC CORP", 1.5, 2);
    stock.setBeta(120);
    std::vector<ReportLot> lots = lotsOf({"AMMF", "HABC", "HABC", "HZZZ"}, 10);
    // Starts at cat3 while the file carries the cat2 marker, so the check below passes only if the
    // call sets it.
    auto variant = select::CatalogVariant::cat3;
    ASSERT_EQ(completeFromCatalog(lots, catalogFile({security('A', "MMF", "MONEY FUND", 5.25), stock}), variant),
              CatalogUse::Usable);
    EXPECT_EQ(variant, select::CatalogVariant::cat2);
    // 5.25% of a balance of 2,000.00.
    EXPECT_DOUBLE_EQ(lots[0].lotIncome, 105);
    EXPECT_EQ(lots[1].name, "ABC CORP            ");
    EXPECT_EQ(lots[1].betaTimes100, 120);
    // Income is taken on the multiplied units: 10 x 2 is 20, and 20 x 1.50 is 30.00. Both HABC
    // lots draw on the one entry.
    EXPECT_DOUBLE_EQ(lots[1].units, 20);
    EXPECT_DOUBLE_EQ(lots[2].lotIncome, 30);
    EXPECT_FALSE(lots[3].inCatalog());
    EXPECT_DOUBLE_EQ(lots[3].units, 10);
}

// The exact interest is 1.005, but a double holds that slightly below the half cent, so rounding
// the plain product can yield 1.00. The computation has to allow for this.
TEST(CompleteFromCatalog, AccountInterestRoundsHalfACentUp) {
    std::vector<ReportLot> lots = lotsOf({"AMMF"}, 0);
    lots[0].costBasis = 100.50;
    auto variant = select::CatalogVariant::cat2;
    completeFromCatalog(lots, catalogFile({security('A', "MMF", "MONEY FUND", 1)}), variant);
    EXPECT_DOUBLE_EQ(lots[0].lotIncome, 1.01);  // 1 % of 100.50
}

// Both entries match the lot; applying each multiplier in turn would give 40 units.
TEST(CompleteFromCatalog, AKeyListedTwiceMultipliesTheUnitsOnce) {
    std::vector<ReportLot> lots = lotsOf({"HABC"}, 10);
    auto variant = select::CatalogVariant::cat2;
    completeFromCatalog(lots, catalogFile({security('H', "ABC", "ONE", 0, 2), security('H', "ABC", "TWO", 0, 2)}),
                        variant);
    EXPECT_DOUBLE_EQ(lots[0].units, 20);
}

// The entry count is at offsets 8 and 9, low byte first, and is 1 in the good file. Setting offset
// 9 to 0x80 makes it 0x8001, or -32767 as a signed number.
TEST(CompleteFromCatalog, RefusesAnUnknownMarkerAndImpossibleCounts) {
    std::vector<ReportLot> lots = lotsOf({"HABC"}, 10);
    auto variant = select::CatalogVariant::cat2;
    const std::vector<std::uint8_t> file = catalogFile({security('H', "ABC", "ABC CORP")});
    // A marker of neither kind, no entries, a negative count, more entries than records.
    for (const auto& [position, value] :
         std::vector<std::pair<std::size_t, std::uint8_t>>{{0, 'X'}, {8, 0}, {9, 0x80}, {8, 2}}) {
        std::vector<std::uint8_t> damaged = file;
        damaged[position] = value;
        EXPECT_EQ(completeFromCatalog(lots, damaged, variant), CatalogUse::Defective) << "byte " << position + 1;
    }
    // No refusal may mark a lot, so the same lots can still be completed from a usable catalog.
    EXPECT_FALSE(lots[0].inCatalog());
    EXPECT_EQ(completeFromCatalog(lots, file, variant), CatalogUse::Usable);
    EXPECT_TRUE(lots[0].inCatalog());
}

struct PriceScan : ::testing::Test {
    ReportSelection selection = period(date(1990, 1, 1), date(1990, 12, 31));
    CachedPrices prices;
};

TEST_F(PriceScan, PriceOfMinusOneTakesTheNextOlderRecord) {
    scanPriceFile(priceFile({{date(1990, 12, 27), 7}, {date(1990, 12, 28), 8}, {date(1990, 12, 31), -1}}),
                  selection, {false, true}, prices);
    EXPECT_EQ(prices.end, 8);
}

TEST_F(PriceScan, FindsBothDatesAcrossTheRingsWrap) {
    // Newest at position 2: the scan goes 2, 1, 3.
    std::vector<std::uint8_t> file =
        priceFile({{date(1990, 12, 28), 9}, {date(1990, 12, 31), 11}, {date(1989, 12, 29), 10}});
    file[12] = 2;
    // Position 2 gives the ending price. Position 1, of 28 December 1990, fits neither date, and
    // the scan wraps to position 3, where 29 December 1989 supplies the beginning price.
    scanPriceFile(file, selection, {true, true}, prices);
    EXPECT_EQ(prices.begin, 10);
    EXPECT_EQ(prices.end, 11);
}

// The newest record is the last one, of 20 December. It is already too old, so the scan ends there
// and doesn't reach the 31 December price stored ahead of it.
TEST_F(PriceScan, StopsAtTheFirstRecordOlderThanTheEndingPriceDate) {
    scanPriceFile(priceFile({{date(1990, 12, 31), 5}, {date(1990, 12, 20), 6}}), selection, {false, true}, prices);
    EXPECT_EQ(prices.end, kPriceUnknown);
}

TEST_F(PriceScan, HeaderWithoutAUsableNewestPositionIsLeftAlone) {
    // Positions count from 1 up to the two records here. With both bytes set, 4 reads as 0x0404
    // and 0xFF as 0xFFFF, so none of the three values names a record.
    for (const std::uint8_t newest : {0, 4, 0xFF}) {
        std::vector<std::uint8_t> file = priceFile({{date(1990, 12, 31), 5}, {date(1990, 12, 31), 6}});
        file[12] = newest;
        file[13] = newest;
        CachedPrices untouched;
        scanPriceFile(file, selection, {true, true}, untouched);
        EXPECT_EQ(untouched.end, kPriceUnknown) << "newest " << int(newest);
    }
    CachedPrices fromEmpty;
    scanPriceFile({}, selection, {true, true}, fromEmpty);
    EXPECT_EQ(fromEmpty.end, kPriceUnknown);
}

// The whole program over files with their faults.
struct Collection : ReportsProgram {
    Collection() {
        remember({"GROWTH", "IRA"});
        storeCatalog({security('H', "ABC", "ABC CORP")});
        storePortfolio("GROWTH", {lot("HABC", 10, 100, date(1989, 1, 2))});
        storePortfolio("IRA", {lot("HABC", 10, 100, date(1989, 1, 3))});
    }
};

TEST_F(Collection, MissingPortfolioIsNamedAndCanBeLeftOut) {
    remember({"GROWTH", "GONE"});
    typeSelection("", typedDate(1990, 12, 31));
    run();
    EXPECT_EQ(message(), testing::messageLine("GONE.POR not found in data directory"));
    h.platform.type(selectionKeys).type("\r");
    run();
    expectAt(24, 68, "  1/999 full");
}

TEST_F(Collection, TooManyLotsStartTheSelectionAgain) {
    std::vector<trans::LotRecord> lots(250, lot("HABC", 1, 10, date(1989, 1, 2)));
    for (const char* name : {"P1", "P2", "P3"}) storePortfolio(name, lots);
    lots.resize(249);
    storePortfolio("P4", lots);
    remember({"P1", "P2", "P3", "P4"});
    typeSelection("", typedDate(1990, 12, 31));
    run();
    // 3 x 250 + 249 is 999, and a full collection is still accepted. The lot added below makes
    // 1,000, and the selection starts again instead of going on with a cut-off set.
    expectAt(24, 68, "999/999 full");

    lots.push_back(lots[0]);
    storePortfolio("P4", lots);
    h.platform.type(selectionKeys);
    run();
    EXPECT_EQ(message(), testing::messageLine("Too much data was selected-try again."));
    expectAt(1, 1, "TALLYHORN - RELEASE 3.11");
    EXPECT_TRUE(screen().rowContains(8, "P4"));
}

TEST_F(Collection, NothingSelectedStartsTheSelectionAgain) {
    h.platform.type("YM\r\r").type(typedDate(1990, 12, 31)).type("Y");
    run();
    EXPECT_EQ(message(), testing::messageLine("No data was selected-try again."));
    expectAt(1, 1, "TALLYHORN - RELEASE 3.11");
}

// The header of IRA.POR claims 9 lots where one follows, and the message names that file. For the
// catalog a single wrong marker byte is enough to refuse the whole of it.
TEST_F(Collection, DamagedFilesAreNamedOrRefused) {
    std::vector<std::uint8_t> shortFile = portfolioFile({lot("HABC", 1, 10, date(1989, 1, 2))});
    shortFile[8] = 9;
    h.sandbox.write("IRA.POR", shortFile);
    typeSelection("", typedDate(1990, 12, 31));
    run();
    EXPECT_EQ(message(), testing::messageLine("IRA.POR is damaged-lots missing."));

    std::vector<std::uint8_t> catalog = catalogFile({security('H', "ABC", "ABC CORP")});
    catalog[0] = 'X';
    h.sandbox.write("CATALOG.POR", catalog);
    runAfter("\r");
    EXPECT_EQ(message(), testing::messageLine("Catalog is unuseable-probably defective!"));
    EXPECT_TRUE(screen().rowContains(24, "Press the Esc or Enter key ..."));
    h.platform.type(selectionKeys).type("\r\r");
    EXPECT_EQ(run().started, "QXMMENU3");
}

// Written with no bytes, the catalog brings the message for a missing file, not the one for a
// defective catalog.
TEST_F(Collection, MissingCatalogAsksForTheDataDiskette) {
    h.sandbox.write("CATALOG.POR", {});
    typeSelection("", typedDate(1990, 12, 31));
    run();
    EXPECT_EQ(message(), testing::messageLine("Wrong disk in drive, or missing file."));
}

TEST_F(Collection, SevenCharacterSymbolNamesItsPriceFileInFull) {
    select::SecurityRecord bill;
    bill.setTypeLetter('D');
    bill.setSymbol(select::CatalogVariant::cat3, "T910328");
    bill.setName("T-BILL MAR 91");
    std::vector<std::uint8_t> catalog = catalogFile({bill});
    // The cat3 marker replaces the one catalogFile wrote, so that the seven-character symbol is
    // read in the same variant it was stored in.
    std::copy_n(select::kCat3Marker.begin(), 4, catalog.begin());
    h.sandbox.write("CATALOG.POR", catalog);
    storePortfolio("GROWTH", {lot("DT910328", 10, 970, date(1990, 6, 1))});
    remember({"GROWTH"});
    storePrices("DT910328.QXP", {{date(1990, 12, 31), 99}});
    typeSelection("", typedDate(1990, 12, 31));
    run();
    // 10 units at 99 are 990.00. The cost was 970, so this figure shows that the price was found
    // under the full eight-character name.
    expectAt(5, 47, "       990.00");
}

}  // namespace
}  // namespace th::reports::fixtures
