/*
 * Checks the generated demo files by reading them back through the catalog, price, portfolio and
 * control record code. The files are made in memory for a fixed seed and day, so the expected
 * figures can be exact. The fixture loads the catalog twice: into the table that holds the
 * security entries, and into the keys that the portfolios and the lot units need. A test then
 * picks its files by name from the shared map.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/catalog_keys.h"
#include "data/catalog_table.h"
#include "data/lot_values.h"
#include "data/portfolio.h"
#include "data/price_format.h"
#include "data/price_ring.h"
#include "kit/control_record.h"
#include "tests/demo/demo_fixture.h"

namespace th::demo::fixtures {
namespace {

using select::CatalogVariant;
using select::PriceLetter;

// For the same seed the whole maps are compared, names and bytes alike. For the next seed only one
// daily price file is required to differ, so this says nothing of the other files.
TEST(DemoData, SameSeedAndDayGiveTheSameBytesAndAnotherSeedOtherPrices) {
    const FilesByName first = byName(demoFiles(kSeed, kToday));
    EXPECT_EQ(first, byName(demoFiles(kSeed, kToday)));
    const FilesByName other = byName(demoFiles(kSeed + 1, kToday));
    EXPECT_NE(first.at(dataFile("DFENWK.QXP")), other.at(dataFile("DFENWK.QXP")));
}

// GoogleTest builds a new fixture for each test, so no test sees changes another one made to the
// catalog or the files. The files come from their member initializer and are therefore ready when
// the constructor body looks up the catalog in them.
struct DemoSet : ::testing::Test {
    DemoSet() {
        catalogFile = files.at(dataFile("CATALOG.POR"));
        EXPECT_EQ(select::loadCatalog(catalog, catalogFile), select::CatalogCheck::Usable);
        // Header and entries go into the same keys object in two steps. The portfolio helper below
        // hands that object to takePortfolio, so both steps have to be done before a test calls
        // it.
        EXPECT_EQ(trans::takeCatalogHeader(keys, select::decodeCatalogHeader(catalogFile)),
                  trans::CatalogCheck::Usable);
        EXPECT_EQ(trans::takeCatalogKeys(keys, catalogFile), trans::CatalogCheck::Usable);
    }

    const select::SecurityRecord& entry(const std::string& symbol) const {
        for (int i = 1; i <= catalog.entryCount; ++i)
            if (catalog.entry(i).trimmedSymbol(CatalogVariant::cat2) == symbol) return catalog.entry(i);
        // The failure is recorded without ending the test. The result is a reference and needs a
        // real record to refer to, so entry 0 is given back.
        ADD_FAILURE() << symbol << " is not in the catalog";
        return catalog.entry(0);
    }

    trans::Portfolio portfolio(const std::string& name) const {
        trans::Portfolio taken;
        EXPECT_EQ(trans::takePortfolio(taken, files.at(dataFile(name + ".POR")), keys),
                  trans::PortfolioCheck::Usable)
            << name;
        return taken;
    }

    FilesByName files = byName(demoFiles(kSeed, kToday));
    std::vector<std::uint8_t> catalogFile;
    select::CatalogTable catalog;
    trans::CatalogKeys keys;
};

TEST_F(DemoSet, CatalogReadsUnrepairedWithTheIndexTaggedAndTheSplitStockSelected) {
    EXPECT_FALSE(catalog.entriesModified);
    EXPECT_GE(catalog.entryCount, 20);
    EXPECT_EQ(catalog.entry(catalog.rsTagIndex()).trimmedSymbol(CatalogVariant::cat2), "COMPX");
    EXPECT_EQ(catalog.entry(catalog.selectedIndex).trimmedSymbol(CatalogVariant::cat2), "FENWK");
    // Every type a user may add is there.
    std::string types;
    // A letter is added when it is first met, so the comparison checks the order as well: entries
    // of types A, A, B give AB, while a B before the first A would give BA and fail.
    for (int i = 1; i <= catalog.entryCount; ++i)
        if (types.find(static_cast<char>(catalog.entry(i).typeLetter())) == std::string::npos)
            types += static_cast<char>(catalog.entry(i).typeLetter());
    EXPECT_EQ(types, "ABCDEFGHIJKLMN");
}

TEST_F(DemoSet, EveryPricedSecurityHasFullFilesEndingOnTheLastPriceDayWithHolidaysWithoutPrice) {
    int priceFiles = 0;
    for (const auto& [name, bytes] : files)
        if (name.ends_with(".QXP")) ++priceFiles;
    int priced = 0;
    for (int i = 1; i <= catalog.entryCount; ++i) {
        const select::SecurityRecord& security = catalog.entry(i);
        const std::string symbol = security.trimmedSymbol(CatalogVariant::cat2);
        const auto daily =
            files.find(*select::priceFileName(kDemoDataPath, PriceLetter::Daily, security, CatalogVariant::cat2));
        const auto weekly =
            files.find(*select::priceFileName(kDemoDataPath, PriceLetter::Weekly, security, CatalogVariant::cat2));
        // A daily capacity of 0 marks a security without price histories: its weekly capacity must
        // be 0 too, and neither file may exist.
        if (security.dailyCapacity() == 0) {
            EXPECT_EQ(security.weeklyCapacity(), 0) << symbol;
            EXPECT_EQ(daily, files.end()) << symbol;
            EXPECT_EQ(weekly, files.end()) << symbol;
            continue;
        }
        ++priced;
        // These checks end the test on failure, because the iterators and then the two rings are
        // dereferenced further down.
        ASSERT_NE(daily, files.end()) << symbol;
        ASSERT_NE(weekly, files.end()) << symbol;
        const auto dailyRing = select::PriceRing::fromFile(daily->second);
        const auto weeklyRing = select::PriceRing::fromFile(weekly->second);
        ASSERT_TRUE(dailyRing && weeklyRing) << symbol;
        EXPECT_EQ(dailyRing->records(), 319) << symbol;
        EXPECT_EQ(security.dailyCapacity(), 319) << symbol;
        EXPECT_EQ(weeklyRing->records(), 319) << symbol;
        EXPECT_EQ(security.weeklyCapacity(), 319) << symbol;
        // Wednesday's close is in, and the week before's Friday is the newest week.
        EXPECT_EQ(dailyRing->newest().date(), kToday) << symbol;
        EXPECT_EQ(weeklyRing->newest().date(), date(2025, 3, 7)) << symbol;
        EXPECT_GT(security.currentPrice(), 0) << symbol;
        EXPECT_EQ(security.currentPrice(), dailyRing->newest().price()) << symbol;
        // The week's close is Friday's.
        EXPECT_EQ(weeklyRing->newest().price(), dailyRing->byAge(*dailyRing->find(date(2025, 3, 7))).price());
        // Independence Day, Labor Day, Thanksgiving, Christmas and New Year's
        // Day have no price; the days next to them do.
        for (const double holiday :
             {date(2024, 7, 4), date(2024, 9, 2), date(2024, 11, 28), date(2024, 12, 25), date(2025, 1, 1)})
            EXPECT_FALSE(dailyRing->byAge(*dailyRing->find(holiday)).hasPrice()) << symbol;
        // A holiday still has its record, found by date, and just lacks a price. 21 November is
        // the Thursday a week before Thanksgiving, so a price left out on the wrong Thursday would
        // show here.
        for (const double open : {date(2024, 7, 5), date(2024, 9, 3), date(2024, 11, 21), date(2024, 11, 29),
                                  date(2024, 12, 24), date(2024, 12, 26), date(2025, 1, 2)})
            EXPECT_TRUE(dailyRing->byAge(*dailyRing->find(open)).hasPrice()) << symbol;
        // Ages run from 0 to records() - 1, so weeks with a holiday in them are covered too.
        // ASSERT stops at the first bad week instead of reporting each one.
        for (int age = 0; age < weeklyRing->records(); ++age)
            ASSERT_TRUE(weeklyRing->byAge(age).price() > 0) << symbol << " week " << age;
    }
    // The loop looks up only names built from catalog entries. This count catches a price file
    // that belongs to none of them: 20 priced securities would call for exactly 40 files.
    EXPECT_EQ(priceFiles, 2 * priced);
}

// On Saturday the 15th the week is complete, so both histories end on Friday the 14th. On the
// Wednesday used by the other tests the weekly history ends on the 7th, five days before the daily
// one.
TEST_F(DemoSet, HistoriesOnAWeekendEndOnItsFriday) {
    const FilesByName saturday = byName(demoFiles(kSeed, date(2025, 3, 15)));
    const auto daily = select::PriceRing::fromFile(saturday.at(dataFile("DFENWK.QXP")));
    const auto weekly = select::PriceRing::fromFile(saturday.at(dataFile("WFENWK.QXP")));
    ASSERT_TRUE(daily && weekly);
    EXPECT_EQ(daily->newest().date(), date(2025, 3, 14));
    EXPECT_EQ(weekly->newest().date(), date(2025, 3, 14));
}

// The units of a security's lots in file order, as the transactions screen
// shows them, each marked open (+) or sold (-).
std::vector<double> lotUnits(const trans::Portfolio& portfolio, const trans::CatalogKeys& keys,
                             const std::string& key) {
    std::vector<double> units;
    for (int i = 1; i <= portfolio.size(); ++i) {
        const trans::Lot& lot = portfolio.lot(i);
        // The key is compared at its full length, type letter in front and blanks behind, so
        // HFENWK without its two closing blanks would match no lot.
        if (lot.record.lotKey() == key) units.push_back((lot.record.isOpen() ? 1 : -1) * trans::units(lot, keys));
    }
    return units;
}

// The expected lists pin down which lots each sale took. A lot sold in part stands as two records,
// the sold part first: 150 sold out of 200 appear as -150 followed by 50.
TEST_F(DemoSet, PortfoliosHoldCatalogSecuritiesSoldByEveryMethodAfterTheSplit) {
    const trans::Portfolio growth = portfolio("GROWTH");
    const trans::Portfolio income = portfolio("INCOME");
    for (const trans::Portfolio* held : {&growth, &income}) {
        EXPECT_EQ(held->capacity, 63);
        for (int i = 1; i <= held->size(); ++i)
            EXPECT_NE(held->lot(i).catalogIndex, 0) << held->lot(i).record.lotKey();
    }
    // The 2-for-1 split is the stock's multiplier; lots bought before it
    // keep the shares they were bought as.
    EXPECT_EQ(entry("FENWK").unitMultiplier(), 2);
    // First in, first out: 150 of the first lot's 200.
    EXPECT_EQ(lotUnits(growth, keys, "HFENWK  "), (std::vector<double>{-150, 50, 100, 200, 100}));
    // Counts up from lot 1 and leaves firstLot at the first record with the key; the offsets below
    // count on the five records standing together. They show units as raw units times the
    // multiplier of 2: the second record holds 25 for the 50 listed, the fifth 50 for the 100.
    int firstLot = 0;
    while (growth.lot(++firstLot).record.lotKey() != "HFENWK  ") {
    }
    EXPECT_EQ(growth.lot(firstLot + 1).record.rawUnits(), 25);
    EXPECT_EQ(growth.lot(firstLot + 4).record.rawUnits(), 50);
    // Last in, first out: the 150 bought last and 50 of the 100 before.
    EXPECT_EQ(lotUnits(growth, keys, "HBRKWD  "), (std::vector<double>{200, -50, 50, -150}));
    // The entire holdings.
    EXPECT_EQ(lotUnits(growth, keys, "HGLIDR  "), (std::vector<double>{-300, -200}));
    // 60 of the selected first lot.
    EXPECT_EQ(lotUnits(growth, keys, "HQUILL  "), (std::vector<double>{-60, 90, 100}));
    EXPECT_EQ(lotUnits(income, keys, "HMARSH  "), (std::vector<double>{-250, 150, 200}));
    // The distribution was reinvested: the fund's 900 shares grew by some 5 %.
    const std::vector<double> fund = lotUnits(income, keys, "IBELIX  ");
    ASSERT_EQ(fund.size(), 2u);
    // On 900 shares these bounds allow a growth of about 4.4 to 6.7 percent. A sold lot would
    // enter the sum as a negative number and pull it below the range.
    EXPECT_GT(fund[0] + fund[1], 940);
    EXPECT_LT(fund[0] + fund[1], 960);
    // Balance records of the cash accounts.
    EXPECT_EQ(lotUnits(growth, keys, "AMMKT   ").size(), 5u);
    EXPECT_EQ(lotUnits(income, keys, "ASAVE   ").size(), 4u);
}

TEST_F(DemoSet, ControlFileNamesTheDemoDirectoryAndBothPortfolios) {
    const std::vector<std::uint8_t>& bytes = files.at("QXSETUP3.CTL");
    kit::ControlRecord control;
    // The copy below takes its length from the file and not from the record, so a wrong size has
    // to stop the test here.
    ASSERT_EQ(bytes.size(), 128u);
    std::copy(bytes.begin(), bytes.end(), control.bytes().begin());
    EXPECT_TRUE(control.hasSignature());
    EXPECT_EQ(control.commandLetter(), '@');
    EXPECT_EQ(control.dataPath(), "\\DEMO\\");
    // Portfolio names are held at eight characters and filled up with blanks, which count in the
    // comparison: GROWTH and INCOME carry two each.
    EXPECT_EQ(control.activePortfolio(), "GROWTH  ");
    EXPECT_EQ(control.reportPortfolio(0), "GROWTH  ");
    EXPECT_EQ(control.reportPortfolio(1), "INCOME  ");
}

}  // namespace
}  // namespace th::demo::fixtures
