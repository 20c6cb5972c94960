/*
 * Checks a portfolio of lots from three sides: the order kept in memory, the reading of a stored
 * file and the bytes of the next save. A stored file is a run of 64-byte records, the header in
 * record 1 and lot i in record i + 1. The load and save tests build a file with portfolioFile and
 * putLot, take it with takePortfolio, and compare the image from portfolioImage with the old
 * bytes. Whether lots are still held and the lotsChanged flag decide how much of that image is
 * new. markSaved comes after the image, since it clears the flag the image depends on.
 */
#include "data/portfolio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/trans/portfolio_bytes.h"

namespace th::trans {
namespace {

using fixtures::FileBytes;
using fixtures::portfolioFile;
using fixtures::putLot;

// Dates are numbers: the years since 1920 times 1000, plus the day of the year. For 2026 that is
// 106 * 1000, and December 24 is day 358. A later date is thus a larger number, so plain
// comparison orders lots by date.
constexpr double kToday = 106358;  // 24 Dec 2026

// Units and the catalog index keep their defaults, as the ordering depends on key and date alone.
// The cost serves as a label that tells apart lots with equal key and date.
Lot lotOf(const std::string& key, double date, double cost = 0) {
    Lot lot;
    lot.record.setLotKey(key);
    lot.record.setPurchaseDate(date);
    lot.record.setCostBasis(cost);
    return lot;
}

// Each lot as "key@date/cost", for readable comparisons.
std::vector<std::string> lotsOf(const Portfolio& portfolio) {
    std::vector<std::string> out;
    // Lots count from 1, as in the file, so the loop includes size() itself.
    for (int i = 1; i <= portfolio.size(); ++i) {
        const LotRecord& r = portfolio.lot(i).record;
        std::string key = r.lotKey();
        // For a key of blanks alone find_last_not_of gives npos; adding 1 wraps to 0 and the whole
        // key is erased, as wanted.
        key.erase(key.find_last_not_of(' ') + 1);
        out.push_back(key + "@" + std::to_string(static_cast<long>(r.purchaseDate())) + "/" +
                      std::to_string(static_cast<long>(r.costBasis())));
    }
    return out;
}

// Lots go in one by one through insertLot, so a test may list them in any order and still gets a
// sorted portfolio. The list must fit the capacity of 31.
Portfolio withLots(std::initializer_list<Lot> lots) {
    Portfolio portfolio = newPortfolio(31);
    for (const Lot& lot : lots) portfolio.insertLot(lot);
    return portfolio;
}

TEST(StoredLot, TakesLotIFromRecordIPlusOne) {
    // Header, one whole lot, then a second the file ends inside.
    std::vector<std::uint8_t> file(2 * kPortfolioRecordLength, 0);
    // Lot 1 starts one record length into the file, just behind the header. Marking its first and
    // last byte shows that the record is taken from exactly there, with no shift.
    file[kPortfolioRecordLength] = 'H';
    file[2 * kPortfolioRecordLength - 1] = 7;
    file.push_back('G');
    file.push_back('X');
    EXPECT_EQ(storedLot(file, 1).securityType(), 'H');
    EXPECT_EQ(storedLot(file, 1).bytes()[kPortfolioRecordLength - 1], 7);
    // Bytes past the end of the file read as zero. The length 8 is needed: without it the string
    // would stop at the first zero and hold "GX" alone.
    EXPECT_EQ(storedLot(file, 2).lotKey(), std::string("GX\0\0\0\0\0\0", 8));
    EXPECT_EQ(storedLot(file, 3), LotRecord());
}

TEST(PortfolioOrder, InsertPlacesByKeyThenDateAndKeepsEntryOrderOfEqualLots) {
    // Sorting gives DBOND, IABC 90200, IXYZ 90100. The earlier IABC then goes in at 2 and moves
    // the rest down; the second IABC of 90200 goes behind its equal, at 4; the later IXYZ ends the
    // list at 6. insertLot returns these positions.
    Portfolio portfolio = withLots({lotOf("IXYZ", 90100, 1), lotOf("IABC", 90200, 2), lotOf("DBOND", 90300, 3)});
    EXPECT_EQ(portfolio.insertLot(lotOf("IABC", 90100, 4)), 2);
    EXPECT_EQ(portfolio.insertLot(lotOf("IABC", 90200, 5)), 4);  // after the equal lot
    EXPECT_EQ(portfolio.insertLot(lotOf("IXYZ", 90400, 6)), 6);
    EXPECT_EQ(lotsOf(portfolio), (std::vector<std::string>{"DBOND@90300/3", "IABC@90100/4", "IABC@90200/2",
                                                           "IABC@90200/5", "IXYZ@90100/1", "IXYZ@90400/6"}));
}

TEST(PortfolioOrder, KeysCompareAsBytesTypeLetterFirst) {
    // "H" before "I" whatever the symbol; a shorter symbol's blank before letters.
    Portfolio portfolio = withLots({lotOf("IAB", 1), lotOf("HZZ", 1), lotOf("IABC", 1), lotOf("IA", 1)});
    EXPECT_EQ(lotsOf(portfolio), (std::vector<std::string>{"HZZ@1/0", "IA@1/0", "IAB@1/0", "IABC@1/0"}));
}

TEST(PortfolioOrder, RemoveClosesTheGapAndBlanksTheFreedEntry) {
    Portfolio portfolio = withLots({lotOf("IA", 1, 1), lotOf("IB", 1, 2), lotOf("IC", 1, 3), lotOf("ID", 1, 4)});
    portfolio.removeLot(2);
    EXPECT_EQ(lotsOf(portfolio), (std::vector<std::string>{"IA@1/1", "IC@1/3", "ID@1/4"}));
    // Three lots are left, so entry 4 is the one freed. It must equal a fresh Lot, or a copy of ID
    // would linger behind the end.
    EXPECT_EQ(portfolio.lots[4], Lot{});
    // Each removal renumbers the lots after it: 3 takes ID, the first 1 takes IA, and the second 1
    // takes IC, which has moved up by then.
    portfolio.removeLot(3);
    portfolio.removeLot(1);
    portfolio.removeLot(1);
    EXPECT_EQ(portfolio.lotCount, 0);
    EXPECT_EQ(portfolio.lots[1], Lot{});
}

TEST(PortfolioOrder, ResortMovesARenamedGroupTogetherInDateOrder) {
    Portfolio portfolio = withLots({lotOf("IAAA", 2, 1), lotOf("IAAA", 3, 2), lotOf("IAAA", 3, 3),
                                    lotOf("IAAA", 5, 4), lotOf("IMMM", 1, 5), lotOf("IZZZ", 1, 6)});
    // Renaming changes the sort key in place, so the lots are out of order until resortLots runs:
    // four IPPP lots stand before IMMM. The two lots dated 3 must keep their order, cost 2 before
    // cost 3.
    for (int i = 1; i <= 4; ++i) portfolio.lot(i).record.setSymbol("PPP");
    portfolio.resortLots();
    EXPECT_EQ(lotsOf(portfolio),
              (std::vector<std::string>{"IMMM@1/5", "IPPP@2/1", "IPPP@3/2", "IPPP@3/3", "IPPP@5/4", "IZZZ@1/6"}));
}

TEST(PortfolioCapacity, RoundsUpToTheNext32kMinus1) {
    // With the header added, such a capacity fills a multiple of 32 records. So 31 stays, while 32
    // needs the next step, 63; 224 is one above 223 and goes to 255.
    const std::pair<int, int> cases[] = {{31, 31},   {32, 63},   {63, 63},  {64, 95},
                                         {100, 127}, {224, 255}, {255, 255}};
    for (const auto& [asked, capacity] : cases) EXPECT_EQ(roundedCapacity(asked), capacity) << asked;
}

TEST(PortfolioCreation, FirstSaveWritesHeaderAndEveryBlankRecord) {
    // The size is (capacity + 1) * 64, the one being the header: 32 * 64 = 2048 for a capacity of
    // 31, and 256 * 64 = 16384 for 255.
    for (const auto& [capacity, size] : {std::pair{31, 2048u}, std::pair{63, 4096u}, std::pair{255, 16384u}}) {
        const Portfolio portfolio = newPortfolio(capacity);
        // Empty old bytes stand for a portfolio not stored before, so there is nothing to keep and
        // the image has to supply all records.
        const FileBytes file(64, portfolioImage(portfolio, {}, kToday));
        ASSERT_EQ(file.bytes().size(), size) << capacity;
        EXPECT_EQ(file.textAt(1, 1, 4), "POR2");
        EXPECT_EQ(file.int16At(1, 5), 64);
        EXPECT_EQ(file.int16At(1, 7), capacity);
        EXPECT_EQ(file.int16At(1, 9), 0);
        EXPECT_EQ(file.singleAt(1, 11), kToday);
        EXPECT_EQ(file.int16At(1, 15), 0);
        EXPECT_EQ(file.int16At(1, 17), 0);
        EXPECT_EQ(file.int16At(1, 19), 2800);
        EXPECT_EQ(file.int16At(1, 21), 1000);
        for (int at = 23; at <= 64; ++at) EXPECT_EQ(file.byteAt(1, at), 0) << at;
        for (int r = 2; r <= capacity + 1; ++r) EXPECT_EQ(file.record(r), std::vector<std::uint8_t>(64, 0)) << r;
    }
}

TEST(PortfolioLoad, TakesHeaderLotsAndCatalogIndexes) {
    // The header claims room for 300 lots, more than the 255 a portfolio takes. The load accepts
    // this and lowers the capacity, as long as the lot count itself fits.
    FileBytes file = portfolioFile(300, 3, 90001);
    file.int16(1, 15, 2).int16(1, 17, 3).int16(1, 19, 7).int16(1, 21, -5);
    putLot(file, 1, {"HXYZ", 10, 90100, 500});
    // The values after the key are units, purchase date, cost, units sold, sale date and proceeds.
    // Leaving out the last three makes an open lot.
    putLot(file, 2, {"IABC", 4, 90200, 100, 4, 90300, 120});
    putLot(file, 3, {"IABC", 6, 90250, 150});
    // The zero lies in the last byte of the key. The load has to turn it into a blank, or the lot
    // would not match "IABC" padded with blanks in the catalog and would sort apart from lot 2.
    file.raw(4, 8, std::vector<std::uint8_t>{0});  // lot 3: byte 8 of code 0
    CatalogKeys keys;
    keys.entryCount = 2;
    keys.keys[1].key = "HOTHER  ";
    keys.keys[2].key = "IABC    ";

    Portfolio portfolio;
    ASSERT_EQ(takePortfolio(portfolio, file.bytes(), keys), PortfolioCheck::Usable);
    EXPECT_EQ(portfolio.capacity, 255);
    EXPECT_EQ(portfolio.lotCount, 3);
    EXPECT_EQ(portfolio.lastUpdated, 90001);
    EXPECT_EQ(portfolio.windowTop, 2);
    EXPECT_EQ(portfolio.selectedLot, 3);
    EXPECT_EQ(portfolio.reservedA, 7);
    EXPECT_EQ(portfolio.reservedB, -5);
    EXPECT_FALSE(portfolio.lotsChanged);
    // Catalog entries count from 1, which leaves 0 free to mean that no entry has the key of the
    // lot.
    EXPECT_EQ(portfolio.lot(1).catalogIndex, 0);
    EXPECT_EQ(portfolio.lot(2).catalogIndex, 2);
    EXPECT_EQ(portfolio.lot(3).catalogIndex, 2);
    EXPECT_EQ(portfolio.lot(3).record.lotKey(), "IABC    ");
    const LotRecord& sold = portfolio.lot(2).record;
    EXPECT_EQ(sold.rawUnits(), 4);
    EXPECT_EQ(sold.purchaseDate(), 90200);
    EXPECT_EQ(sold.costBasis(), 100);
    EXPECT_EQ(sold.unitsSold(), 4);
    EXPECT_EQ(sold.saleDate(), 90300);
    EXPECT_EQ(sold.netProceeds(), 120);
    EXPECT_FALSE(sold.isOpen());
    EXPECT_TRUE(portfolio.lot(1).record.isOpen());

    // A capacity above 255 is written back as 255.
    const FileBytes saved(64, portfolioImage(portfolio, file.bytes(), kToday));
    EXPECT_EQ(saved.int16At(1, 7), 255);
}

TEST(PortfolioLoad, EmptyPortfolioHasNoWindow) {
    FileBytes file = portfolioFile(31, 0);
    // Positions 4 and 5 point at lots that do not exist. With no lots both must come back as 0,
    // whatever the header says.
    file.int16(1, 15, 4).int16(1, 17, 5);
    Portfolio portfolio;
    ASSERT_EQ(takePortfolio(portfolio, file.bytes(), CatalogKeys{}), PortfolioCheck::Usable);
    EXPECT_EQ(portfolio.lotCount, 0);
    EXPECT_EQ(portfolio.windowTop, 0);
    EXPECT_EQ(portfolio.selectedLot, 0);
}

TEST(PortfolioLoad, DamagedFilesAreRefusedAndLeaveThePortfolio) {
    struct Case {
        const char* what;
        FileBytes file;
    };
    FileBytes tooManyLots = portfolioFile(31, 32);
    // 256 lots fit the stated capacity of 300, so this case passes a check against the header
    // alone and needs the separate limit of 255.
    FileBytes above255 = portfolioFile(300, 256);
    const FileBytes threeLots = portfolioFile(31, 3);
    // Keeps the header and two lots, while the header still counts three.
    FileBytes shortFile(64,
                        std::vector<std::uint8_t>(threeLots.bytes().begin(), threeLots.bytes().begin() + 64 * 3));
    FileBytes badType = portfolioFile(31, 2);
    // Lot 1 is valid, so the refusal must come from lot 2: the type check has to go through the
    // lots in use and not stop at the first.
    putLot(badType, 1, {"IABC", 1, 1, 1});
    putLot(badType, 2, {"NDJI", 1, 1, 1});
    FileBytes blankType = portfolioFile(31, 1);
    FileBytes negativeCapacity = portfolioFile(31, 0);
    negativeCapacity.int16(1, 7, -1);
    FileBytes negativeCount = portfolioFile(31, 2);
    // Both lots are made valid before the count is spoiled, so that the count is the one thing
    // wrong.
    putLot(negativeCount, 1, {"IABC", 1, 1, 1});
    putLot(negativeCount, 2, {"IABC", 1, 1, 1});
    negativeCount.int16(1, 9, -1);
    const Case cases[] = {
        {"lot count above capacity", tooManyLots},
        {"lot count above 255", above255},
        {"file shorter than its lots", shortFile},
        {"file shorter than its capacity",
         FileBytes(64, std::vector<std::uint8_t>(threeLots.bytes().begin(), threeLots.bytes().end() - 1))},
        {"type letter N", badType},
        {"blank lot in use", blankType},
        {"negative capacity", negativeCapacity},
        {"negative lot count", negativeCount},
        {"shorter than a header", FileBytes(64, std::vector<std::uint8_t>(10, 0))},
    };
    for (const Case& c : cases) {
        // A new portfolio with a marker lot for each case. If a load filled in some fields before
        // it found the damage, the marker would be gone or joined by others.
        Portfolio portfolio = withLots({lotOf("IKEEP", 1)});
        EXPECT_EQ(takePortfolio(portfolio, c.file.bytes(), CatalogKeys{}), PortfolioCheck::Damaged) << c.what;
        EXPECT_EQ(lotsOf(portfolio), std::vector<std::string>{"IKEEP@1/0"}) << c.what;
    }
}

// An empty portfolio is saved whole, as a new one is: even unchanged, its
// records are written blank and it is dated today.
TEST(PortfolioSave, EmptyPortfolioLeftUnchangedIsRewrittenBlankAndDatedToday) {
    FileBytes file = portfolioFile(31, 0, 90001);
    // Record 3 holds an old lot although the header counts none. It shows whether the save blanks
    // the records or copies them from the old file.
    putLot(file, 2, {"IOLD", 1, 90100, 10});
    Portfolio portfolio;
    ASSERT_EQ(takePortfolio(portfolio, file.bytes(), CatalogKeys{}), PortfolioCheck::Usable);
    const FileBytes saved(64, portfolioImage(portfolio, file.bytes(), kToday));
    EXPECT_EQ(saved.singleAt(1, 11), kToday);
    EXPECT_EQ(saved.record(3), std::vector<std::uint8_t>(64, 0));
    markSaved(portfolio, kToday);
    EXPECT_EQ(portfolio.lastUpdated, kToday);
}

TEST(PortfolioSave, UnchangedLotsRewriteOnlyTheHeaderWithTheScreenPosition) {
    FileBytes file = portfolioFile(31, 2, 90001);
    putLot(file, 1, {"IABC", 1, 90100, 10});
    putLot(file, 2, {"IABC", 2, 90200, 20});
    putLot(file, 3, {"IOLD", 3, 90300, 30});  // a lot deleted earlier
    Portfolio portfolio;
    ASSERT_EQ(takePortfolio(portfolio, file.bytes(), CatalogKeys{}), PortfolioCheck::Usable);
    portfolio.windowTop = 1;
    portfolio.selectedLot = 2;
    portfolio.lot(1).record.setCostBasis(99);  // not flagged: must not be written

    const FileBytes saved(64, portfolioImage(portfolio, file.bytes(), kToday));
    // With lotsChanged unset the old date stays, because it tells when the lots last changed and
    // not when the file was last written.
    EXPECT_EQ(saved.singleAt(1, 11), 90001);
    EXPECT_EQ(saved.int16At(1, 15), 1);
    EXPECT_EQ(saved.int16At(1, 17), 2);
    for (int r = 2; r <= 32; ++r) EXPECT_EQ(saved.record(r), file.record(r)) << r;
}

TEST(PortfolioSave, ChangedLotsAreWrittenAndOldRecordsBeyondThemKept) {
    FileBytes file = portfolioFile(31, 3, 90001);
    putLot(file, 1, {"IABC", 1, 90100, 10});
    putLot(file, 2, {"IABC", 2, 90200, 20});
    putLot(file, 3, {"IXYZ", 3, 90300, 30});
    Portfolio portfolio;
    ASSERT_EQ(takePortfolio(portfolio, file.bytes(), CatalogKeys{}), PortfolioCheck::Usable);
    portfolio.removeLot(1);
    // The test sets the flag itself, as a caller must after its changes; without it the save would
    // keep the old lot records and the old count of lots would no longer match.
    portfolio.lotsChanged = true;

    const FileBytes saved(64, portfolioImage(portfolio, file.bytes(), kToday));
    EXPECT_EQ(saved.int16At(1, 9), 2);
    EXPECT_EQ(saved.singleAt(1, 11), kToday);
    EXPECT_EQ(saved.int16At(1, 15), 1);  // no position yet: lot 1
    EXPECT_EQ(saved.int16At(1, 17), 1);
    // With lot 1 gone, old lots 2 and 3 are now 1 and 2, so records 3 and 4 of the old file appear
    // in records 2 and 3, byte for byte.
    EXPECT_EQ(saved.record(2), file.record(3));
    EXPECT_EQ(saved.record(3), file.record(4));
    EXPECT_EQ(saved.record(4), file.record(4));  // not written: keeps the old lot
    EXPECT_EQ(saved.bytes().size(), file.bytes().size());

    markSaved(portfolio, kToday);
    EXPECT_FALSE(portfolio.lotsChanged);
    EXPECT_EQ(portfolio.lastUpdated, kToday);
}

TEST(PortfolioSave, EmptiedPortfolioRewritesEveryRecordBlank) {
    FileBytes file = portfolioFile(31, 1, 90001);
    putLot(file, 1, {"IABC", 1, 90100, 10});
    // An old lot in record 6, beyond the count. While lots remain such a record is kept, but once
    // the last lot is gone it has to be blanked too.
    putLot(file, 5, {"IOLD", 1, 90100, 10});
    Portfolio portfolio;
    ASSERT_EQ(takePortfolio(portfolio, file.bytes(), CatalogKeys{}), PortfolioCheck::Usable);
    portfolio.removeLot(1);
    portfolio.lotsChanged = true;
    const FileBytes saved(64, portfolioImage(portfolio, file.bytes(), kToday));
    EXPECT_EQ(saved.int16At(1, 9), 0);
    EXPECT_EQ(saved.singleAt(1, 11), kToday);
    EXPECT_EQ(saved.int16At(1, 15), 0);
    for (int r = 2; r <= 32; ++r) EXPECT_EQ(saved.record(r), std::vector<std::uint8_t>(64, 0)) << r;
}

}  // namespace
}  // namespace th::trans
