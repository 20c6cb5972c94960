// Random keys and damaged files thrown at whole programs: each run must end
// the way a program ends (waiting for a key, starting another program or
// leaving to DOS) and leave the files it keeps readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/catalog_format.h"
#include "data/portfolio.h"
#include "data/price_ring.h"
#include "data/price_series.h"
#include "entry/history_program.h"
#include "entry/traits.h"
#include "graphics/graphic_analysis.h"
#include "graphics/traits.h"
#include "kit/control_record.h"
#include "kit/module.h"
#include "menu/master_menu.h"
#include "menu/traits.h"
#include "reports/reports_program.h"
#include "reports/traits.h"
#include "select/stock_select.h"
#include "select/traits.h"
#include "tests/reports/reports_fixture.h"
#include "tests/support/harness.h"
#include "trans/traits.h"
#include "trans/transactions.h"
#include "update/price_input.h"
#include "update/traits.h"

namespace th {
namespace {

using platform::Key;
using testing::Outcome;

// Keys a user can send: letters, digits, punctuation, the editing and
// command keys, extended keys of every kind and stray control codes. Esc is
// rare and the letters that leave the program are not among `letters`, so
// that a run goes deep into the screens before it ends.
Key randomKey(std::mt19937& random, const std::string& letters) {
    // The 16 fixed characters are joined by the caller's letters; a letter given in both cases, or
    // a digit given again, is drawn that much more often.
    const std::string common = "0123456789.-/:\\ " + letters;
    // Out of 40 draws on average one is Esc, four are Enter, two are backspace, three are extended
    // keys, one is any nonzero code, one is Tab and the other 28 are common characters. Enter is
    // frequent so that fields get completed. The any-code case can still yield Esc or a letter
    // that leaves the program.
    switch (random() % 40) {
        case 0: return Key::plain(27);
        case 1: case 2: case 3: case 4: return Key::plain(13);
        case 5: case 6: return Key::plain(8);
        // Gives the extended codes 59 to 83, since the remainder is 0 to 24.
        case 7: case 8: case 9: return Key::extended(static_cast<std::uint8_t>(59 + random() % 25));
        case 10: return Key::plain(static_cast<std::uint8_t>(1 + random() % 255));
        case 11: return Key::plain('\t');
        default: return Key::plain(static_cast<std::uint8_t>(common[random() % common.size()]));
    }
}

std::vector<std::uint8_t> recordBytes(const kit::ControlRecord& record) {
    return {record.bytes().begin(), record.bytes().end()};
}

// Runs a program on a fresh script of random keys; Esc, Q and X end most
// runs early, so each seed makes its own run.
template <typename Setup, typename Check>
void runWithRandomKeys(const kit::ModuleTraits& traits, void (*program)(kit::Module&), char letter,
                       const std::string& letters, Setup setup, Check check) {
    // The seed alone decides the keys: the C++ standard fixes the numbers mt19937 produces, and
    // they are reduced with % instead of a library distribution, whose results may differ. The
    // seed in a failure message is therefore enough to repeat that run's script.
    for (unsigned seed = 1; seed <= 150; ++seed) {
        testing::Harness h(traits);
        kit::ControlRecord control = kit::defaultControlRecord();
        control.setCommandLetter(letter);
        control.setActivePortfolio("GROWTH");
        h.sandbox.write("QXSETUP3.CTL", recordBytes(control));
        // Runs after the control record is written, so a setup that needs other fields can write
        // its own record over this one.
        setup(h, seed);
        // The keys have their own generator, so what a setup draws does not shift them.
        std::mt19937 random(seed);
        for (int i = 0; i < 300; ++i) h.platform.press(randomKey(random, letters));
        // Returned would mean that the program's function simply came back. Waiting with the
        // script used up, starting another program and leaving to DOS are all accepted ends.
        Outcome outcome = testing::runUntilEnd([&] { kit::runModule(h.platform, traits, program); });
        EXPECT_NE(outcome.end, Outcome::End::Returned) << "seed " << seed;
        const auto onDisk = h.sandbox.read("QXSETUP3.CTL");
        // An assertion that stops here, because the next check reads the first four bytes. It
        // leaves the whole helper, so the remaining seeds are not run after such a failure.
        ASSERT_EQ(onDisk.size(), 128u) << "seed " << seed;
        EXPECT_EQ(std::string(onDisk.begin(), onDisk.begin() + 4), "QXS3") << "seed " << seed;
        check(h, seed);
    }
}

// Writes all 15 records whatever the number in use, so the file is (15 + 1) * 128 = 2048 bytes
// long. The number of entries must not exceed 15. Securities are named S10, S11 and so on, which
// is what the price file names and lot keys of the other helpers are built on.
std::vector<std::uint8_t> catalogWith(int entries) {
    select::CatalogHeader header;
    header.marker = std::string(select::kCat2Marker);
    header.maxEntries = 15;
    header.entryCount = entries;
    // Programs that expect the identifier handed over in the control record are given this same 5
    // by their tests.
    header.diskId = 5;
    header.chartInterval = 1;
    header.topIndex = header.selectedIndex = 1;
    const auto head = select::encodeCatalogHeader(header);
    std::vector<std::uint8_t> bytes(head.begin(), head.end());
    for (int i = 0; i < header.maxEntries; ++i) {
        select::SecurityRecord record;
        if (i < entries) {
            record.setTypeLetter('H');
            record.setSymbol(select::CatalogVariant::cat2, "S" + std::to_string(10 + i));
            record.setName("STOCK " + std::to_string(i));
            // Agrees with the 31 records storePriceFiles gives each daily file.
            record.setDailyCapacity(31);
        }
        const auto encoded = select::encodeEntryRecord(record);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    return bytes;
}

// Needs no data files and has no check of its own; the end of the run and the control record are
// judged by the helper.
TEST(RandomKeys, MasterMenuAlwaysEndsCleanly) {
    runWithRandomKeys(
        menu::kTraits, menu::runMasterMenu, 'M', "cChHoOpPyYnN", [](testing::Harness&, unsigned) {},
        [](testing::Harness&, unsigned) {});
}

TEST(RandomKeys, StockSelectAlwaysEndsCleanlyAndKeepsItsCatalogReadable) {
    runWithRandomKeys(
        select::kTraits, select::runStockSelect, 'S', "aAcCdDhHtTyYnNfF",
        [](testing::Harness& h, unsigned seed) {
            // Every fifth seed starts without a catalog, so the program's path for a missing one
            // is covered too. The others have 0 to 11 entries, the empty catalog included.
            if (seed % 5 != 0) h.sandbox.write("CATALOG.POR", catalogWith(static_cast<int>(seed % 12)));
        },
        [](testing::Harness& h, unsigned seed) {
            // A run that started without a catalog need not have made one.
            if (!h.sandbox.exists("CATALOG.POR")) return;
            const auto bytes = h.sandbox.read("CATALOG.POR");
            // The header takes the first 128 bytes, so a shorter file must stop the check before
            // it is decoded.
            ASSERT_GE(bytes.size(), 128u) << "seed " << seed;
            const select::CatalogHeader header = select::decodeCatalogHeader(bytes);
            EXPECT_TRUE(header.hasKnownMarker()) << "seed " << seed;
            EXPECT_LE(header.entryCount, header.maxEntries) << "seed " << seed;
            // The file must always hold the header and every record it has room for, used or not;
            // a half-finished write or a wrongly grown file shows up here.
            EXPECT_EQ(bytes.size(), static_cast<std::size_t>(header.maxEntries + 1) * 128) << "seed " << seed;
        });
}

// Daily files of 31 records for the stocks of catalogWith, each third one
// damaged at random.
void storePriceFiles(testing::Harness& h, int entries, std::mt19937& random) {
    // One empty series serves all the files; what sets them apart is the name and the damage.
    const select::PriceSeries series = select::emptySeries(71003, 1).value();
    for (int i = 0; i < entries; ++i) {
        std::vector<std::uint8_t> file = select::priceFileImage(series, 31);
        // Hits the files at index 2, 5, 8 and 11. The ten bytes may coincide or get their old
        // value back, so a file marked as damaged can still be readable.
        if (i % 3 == 2)
            for (int n = 0; n < 10; ++n) file[random() % file.size()] = static_cast<std::uint8_t>(random());
        // The name is D, the symbol from catalogWith and the extension: entry 0 is S10, with its
        // prices in DS10.QXP.
        h.sandbox.write("DS" + std::to_string(10 + i) + ".QXP", file);
    }
}

TEST(RandomKeys, PriceInputAlwaysEndsCleanlyAndKeepsItsPriceFilesSound) {
    // The program is run under both command letters, 150 seeds for each.
    for (const char letter : {'D', 'T'}) {
        runWithRandomKeys(
            update::kTraits, update::runPriceInput, letter, "hHyYnN",
            [](testing::Harness& h, unsigned seed) {
                std::mt19937 random(seed);
                h.sandbox.write("CATALOG.POR", catalogWith(static_cast<int>(seed % 12)));
                storePriceFiles(h, static_cast<int>(seed % 12), random);
            },
            [](testing::Harness& h, unsigned seed) {
                // Repeats the setup's count from the seed, so exactly the files that were stored
                // are visited.
                for (int i = 0; i < static_cast<int>(seed % 12); ++i) {
                    if (i % 3 == 2) continue;  // damaged from the start
                    const auto bytes = h.sandbox.read("DS" + std::to_string(10 + i) + ".QXP");
                    // A header and 31 records of 32 bytes each make 1024 bytes. Input may change
                    // records but must not change the length.
                    EXPECT_EQ(bytes.size(), 32u * 32) << "seed " << seed;
                    EXPECT_TRUE(select::PriceRing::fromFile(bytes)) << "seed " << seed;
                }
            });
    }
}

// The chart over the catalog of catalogWith, a security selected and
// another tagged by the seed, daily files with random prices and gaps and
// each third one damaged: every file stays exactly as it was.
TEST(RandomKeys, GraphicAnalysisAlwaysEndsCleanlyAndChangesNoFile) {
    // Filled by the setup and read by the check of the same seed. Both lambdas hold it by
    // reference, which is sound because the helper calls them before it returns.
    std::map<std::string, std::vector<std::uint8_t>> before;
    runWithRandomKeys(
        graphics::kTraits, graphics::runGraphicAnalysis, 'G', "bBmMrRpP",
        [&](testing::Harness& h, unsigned seed) {
            std::mt19937 random(seed);
            // From 1 to 11, never 0, because the remainder by entries is taken below and a
            // security must be selected.
            const int entries = 1 + static_cast<int>(seed % 11);
            std::vector<std::uint8_t> catalog = catalogWith(entries);
            select::CatalogHeader header = select::decodeCatalogHeader(catalog);
            // The selected index runs from 1 to entries, while the tagged one may also be 0.
            // Nothing keeps them apart, so the tagged security can be the selected one.
            header.selectedIndex = 1 + static_cast<int>(random() % entries);
            header.rsTagIndex = static_cast<int>(random() % (entries + 1));
            const auto head = select::encodeCatalogHeader(header);
            // The new header has the length of the old one and replaces it in place; the records
            // behind it stay as they are.
            std::copy(head.begin(), head.end(), catalog.begin());
            before = {{"CATALOG.POR", catalog}};
            select::PriceSeries series = select::emptySeries(71003, 1).value();
            for (int i = 0; i < entries; ++i) {
                // Slots count from 1. About one close in seven becomes -1, a gap; the others lie
                // between 0.5 and 4999.5. Each pass sets every slot, so nothing of the previous
                // security's prices is left in the shared series.
                for (int n = 1; n <= select::kSeriesLength; ++n)
                    series.slot(n).setPrices(random() % 7 == 0 ? -1 : 0.5 + random() % 5000, 0, 0,
                                             random() % 1000);
                std::vector<std::uint8_t> file = select::priceFileImage(series, 31);
                if (i % 3 == 2)
                    for (int n = 0; n < 10; ++n)
                        file[random() % file.size()] = static_cast<std::uint8_t>(random());
                // Stored after the damage, so a damaged file too must come back byte for byte.
                before["DS" + std::to_string(10 + i) + ".QXP"] = file;
            }
            for (const auto& [name, bytes] : before) h.sandbox.write(name, bytes);
            // Replaces the helper's record, since the chart is started with the identifier of the
            // catalog it is to read.
            kit::ControlRecord control = kit::defaultControlRecord();
            control.setCommandLetter('G');
            control.setCatalogDiskId(header.diskId);
            h.sandbox.write("QXSETUP3.CTL", recordBytes(control));
        },
        [&](testing::Harness& h, unsigned seed) {
            // The control record is not in the map, so the program is free to rewrite it.
            for (const auto& [name, bytes] : before)
                EXPECT_EQ(h.sandbox.read(name), bytes) << name << ", seed " << seed;
        });
}

TEST(RandomKeys, HistoryEntryAlwaysEndsCleanlyAndKeepsItsPriceFileSound) {
    runWithRandomKeys(
        entry::kTraits, entry::runHistoryEntry, 'E', "cCnNiIoOhHyY",
        [](testing::Harness& h, unsigned seed) {
            // As stock select hands over: the catalog's diskette identifier passed.
            kit::ControlRecord control = kit::defaultControlRecord();
            control.setCommandLetter('E');
            control.setCatalogDiskId(5);
            h.sandbox.write("QXSETUP3.CTL", recordBytes(control));
            std::mt19937 random(seed);
            h.sandbox.write("CATALOG.POR", catalogWith(1));
            // With one entry the index is just 0, which is never damaged; that is why the check
            // below may demand a sound file.
            storePriceFiles(h, 1, random);
            // Two good rows followed by one with neither a date nor a price, so an import meets
            // both kinds.
            h.sandbox.writeText("PRICES.CSV", "Date,Close\n1991-01-03,12.5\n1991-01-07,13\nx,y\n");
        },
        [](testing::Harness& h, unsigned seed) {
            const auto bytes = h.sandbox.read("DS10.QXP");
            EXPECT_EQ(bytes.size(), 32u * 32) << "seed " << seed;
            EXPECT_TRUE(select::PriceRing::fromFile(bytes)) << "seed " << seed;
        });
}

// What the program makes of the damaged catalog is left open; the test asks just that the run ends
// in one of the accepted ways.
TEST(DamagedFiles, StockSelectRefusesThemWithoutCrashing) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        testing::Harness h(select::kTraits);
        kit::ControlRecord control = kit::defaultControlRecord();
        control.setCommandLetter('S');
        h.sandbox.write("QXSETUP3.CTL", recordBytes(control));
        std::mt19937 random(seed);
        // A real catalog with bytes overwritten at random, or cut short.
        std::vector<std::uint8_t> catalog = catalogWith(static_cast<int>(random() % 15));
        // Overwrites 1 to 40 bytes anywhere in the 2048, header or records. Every fourth seed also
        // cuts the file to between 0 and 2047 bytes, so it may even be empty.
        const int damage = 1 + static_cast<int>(random() % 40);
        for (int i = 0; i < damage; ++i) catalog[random() % catalog.size()] = static_cast<std::uint8_t>(random());
        if (seed % 4 == 0) catalog.resize(random() % catalog.size());
        h.sandbox.write("CATALOG.POR", catalog);
        for (int i = 0; i < 60; ++i) h.platform.press(randomKey(random, "aAcCdDtTyYnN"));
        Outcome outcome =
            testing::runUntilEnd([&] { kit::runModule(h.platform, select::kTraits, select::runStockSelect); });
        EXPECT_NE(outcome.end, Outcome::End::Returned) << "seed " << seed;
    }
}

// A preallocated portfolio of the catalog's stocks with a few lots, one of
// them sold.
std::vector<std::uint8_t> portfolioWith(int lots) {
    // Made in two steps: an image of the new portfolio without lots, and then the image with the
    // lots, for which the first one is passed in as the existing file. The number of lots must
    // stay within the capacity of 31.
    trans::Portfolio portfolio = trans::newPortfolio(31);
    const std::vector<std::uint8_t> created = trans::portfolioImage(portfolio, {}, 71004);
    portfolio.lotCount = 0;
    for (int i = 0; i < lots; ++i) {
        trans::Lot lot;
        // Lots go round four stocks, so lot 4 is a second one of HS10. The key is the type letter
        // H and the catalog's symbol.
        lot.record.setLotKey("HS" + std::to_string(10 + i % 4));
        lot.record.setRawUnits(10 + i);
        // Dates rise with the index, so the lots of a stock start out in date order: HS10 has
        // 70100 and then 70104.
        lot.record.setPurchaseDate(70100 + i);
        lot.record.setCostBasis(100 * (i + 1));
        // With fewer than two lots none is sold. The sale date lies after this lot's purchase date
        // of 70101.
        if (i == 1) {
            lot.record.setSaleDate(71001);
            lot.record.setNetProceeds(250);
        }
        portfolio.insertLot(lot);
    }
    return trans::portfolioImage(portfolio, created, 71004);
}

// The portfolio file is as it was, or one the program can read again with
// all its records preallocated.
void expectReadablePortfolio(testing::Harness& h, const std::vector<std::uint8_t>& before, unsigned seed) {
    // No file is a valid result: the run may have started without one.
    if (!h.sandbox.exists("GROWTH.POR")) return;
    const auto bytes = h.sandbox.read("GROWTH.POR");
    if (bytes == before) return;
    trans::Portfolio portfolio;
    // Stops here on a file that cannot be taken, because the checks below use the capacity and
    // lots read from it.
    ASSERT_EQ(trans::takePortfolio(portfolio, bytes, trans::CatalogKeys{}), trans::PortfolioCheck::Usable)
        << "seed " << seed;
    EXPECT_EQ(bytes.size() % 64, 0u) << "seed " << seed;
    // One 64-byte record for the header and one for each lot of the capacity. A longer file passes
    // as long as it consists of whole records.
    EXPECT_GE(bytes.size(), static_cast<std::size_t>(portfolio.capacity + 1) * 64) << "seed " << seed;
    for (int i = 1; i <= portfolio.size(); ++i) {
        const trans::LotRecord& lot = portfolio.lot(i).record;
        // Catches sums in which wild input has led to infinity or to no number at all, which would
        // spoil every total they enter.
        EXPECT_TRUE(std::isfinite(lot.rawUnits()) && std::isfinite(lot.costBasis()) &&
                    std::isfinite(lot.netProceeds()) && std::isfinite(lot.unitsSold()))
            << "seed " << seed << ", lot " << i;
    }
}

// Whatever was bought, sold or corrected, each security's lots are still in
// date order.
void expectLotsInDateOrder(testing::Harness& h, unsigned seed) {
    if (!h.sandbox.exists("GROWTH.POR")) return;
    trans::Portfolio portfolio;
    // A file that cannot be read is not judged here; that is the task of expectReadablePortfolio.
    if (trans::takePortfolio(portfolio, h.sandbox.read("GROWTH.POR"), trans::CatalogKeys{}) !=
        trans::PortfolioCheck::Usable)
        return;
    // Compares neighbours, which is enough when the lots of a security stand together. Two
    // purchases on the same day are in order.
    for (int i = 2; i <= portfolio.size(); ++i) {
        const trans::LotRecord& lot = portfolio.lot(i).record;
        const trans::LotRecord& previous = portfolio.lot(i - 1).record;
        if (previous.lotKey() == lot.lotKey()) {
            EXPECT_LE(previous.purchaseDate(), lot.purchaseDate()) << "seed " << seed << ", lot " << i;
        }
    }
}

// A catalog cut short is defective to every program that reads it, so
// none may write into it, not even the diskette identifier of its start.
TEST(DamagedFiles, ACatalogCutShortIsWrittenByNoProgram) {
    // Holds a reference to the traits, so they must outlive the table; the ones used are the
    // programs' own constants.
    struct Program {
        const kit::ModuleTraits& traits;
        void (*run)(kit::Module&);
        char letter;
    };
    const Program programs[] = {{select::kTraits, select::runStockSelect, 'S'},
                                {trans::kTraits, trans::runTransactions, 'M'},
                                {update::kTraits, update::runPriceInput, 'D'}};
    const std::vector<std::uint8_t> whole = catalogWith(12);
    // Of 2048 bytes the first cut leaves 1024, the header and seven records; the second leaves the
    // bare header. In both the header still speaks of 12 entries.
    for (const std::size_t length : {whole.size() / 2, std::size_t{128}}) {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        for (const Program& program : programs) {
            SCOPED_TRACE(std::string(program.traits.name) + ", " + std::to_string(length) + " bytes");
            testing::Harness h(program.traits);
            kit::ControlRecord control = kit::defaultControlRecord();
            control.setCommandLetter(program.letter);
            control.setActivePortfolio("GROWTH");
            h.sandbox.write("QXSETUP3.CTL", recordBytes(control));
            h.sandbox.write("CATALOG.POR", cut);
            h.sandbox.write("GROWTH.POR", portfolioWith(3));
            // Four times Enter and then Esc, to accept whatever is offered and back out of it
            // again. How the run ends is not checked, just what is left of the catalog.
            for (int i = 0; i < 4; ++i) h.platform.press(Key::plain(13)).press(Key::plain(27));
            testing::runUntilEnd([&] { kit::runModule(h.platform, program.traits, program.run); });
            EXPECT_EQ(h.sandbox.read("CATALOG.POR"), cut);
        }
    }
}

// A directory bearing the name of a data or help file is a file that
// cannot be opened: the program says so as for a missing one and goes on,
// and the directory stays.
TEST(DamagedFiles, ADirectoryWhereAFileBelongsIsAFileThatCannotBeOpened) {
    struct Case {
        const kit::ModuleTraits& traits;
        void (*run)(kit::Module&);
        char letter;
        std::string directory;  // in the working directory, or "programs/" for the program directory
        std::string keys;
        std::string message;
    };
    // The chart's case names DS10.QXP because catalogWith selects its first entry, S10. The help
    // case is the one that needs a key, since help is read when asked for.
    const Case cases[] = {
        {select::kTraits, select::runStockSelect, 'S', "CATALOG.POR", "", "File CATALOG.POR missing from data disk."},
        {trans::kTraits, trans::runTransactions, 'M', "GROWTH.POR", "", "Active portfolio not found on data disk."},
        {graphics::kTraits, graphics::runGraphicAnalysis, 'G', "DS10.QXP", "", "Price history missing from data disk."},
        {select::kTraits, select::runStockSelect, 'S', "programs/QXADDEL3.HLP", "h", "Help screen not available."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory);
        testing::Harness h(c.traits);
        kit::ControlRecord control = kit::defaultControlRecord();
        control.setCommandLetter(c.letter);
        control.setActivePortfolio("GROWTH");
        control.setCatalogDiskId(5);  // as stock select hands over to the chart
        h.sandbox.write("QXSETUP3.CTL", recordBytes(control));
        h.sandbox.write("CATALOG.POR", catalogWith(3));
        h.sandbox.write("GROWTH.POR", portfolioWith(3));
        // The prefix "programs/" is nine characters long, so substr(9) leaves the bare file name.
        const std::string host = c.directory.starts_with("programs/")
                                     ? h.sandbox.programs() + "/" + c.directory.substr(9)
                                     : h.sandbox.root() + "/" + c.directory;
        // The file just written must go first, as create_directory does not replace a file. Where
        // none was written, as for DS10.QXP, remove simply reports that and does not throw.
        std::filesystem::remove(host);
        std::filesystem::create_directory(host);
        h.platform.type(c.keys);
        const Outcome outcome = testing::runUntilEnd([&] { kit::runModule(h.platform, c.traits, c.run); });
        // ScriptEnded means the program is still waiting for a key, so it has gone on after its
        // message instead of leaving.
        EXPECT_EQ(outcome.end, Outcome::End::ScriptEnded);
        EXPECT_TRUE(h.platform.rowContains(25, c.message)) << h.platform.row(25);
        EXPECT_TRUE(std::filesystem::is_directory(host));
    }
}

TEST(RandomKeys, TransactionsAlwaysEndCleanlyAndKeepTheirPortfolioReadable) {
    std::vector<std::uint8_t> before;
    runWithRandomKeys(
        trans::kTraits, trans::runTransactions, 'M', "bBcCwWdDsShHyYnNSlLfFeE",
        [&](testing::Harness& h, unsigned seed) {
            // With 0 to 5 entries the catalog often lacks some of the four stocks the lots belong
            // to, so lots without a security are met as well.
            h.sandbox.write("CATALOG.POR", catalogWith(static_cast<int>(seed % 6)));
            // Every seventh seed has no portfolio. The variable must be emptied then, because it
            // would still hold the previous seed's file; a portfolio created during such a run
            // differs from the empty one and so gets the full check.
            before = seed % 7 == 0 ? std::vector<std::uint8_t>{} : portfolioWith(static_cast<int>(seed % 14));
            if (!before.empty()) h.sandbox.write("GROWTH.POR", before);
        },
        [&](testing::Harness& h, unsigned seed) {
            expectReadablePortfolio(h, before, seed);
            expectLotsInDateOrder(h, seed);
        });
}

TEST(DamagedFiles, TransactionsNeverWriteOverADamagedPortfolio) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        testing::Harness h(trans::kTraits);
        kit::ControlRecord control = kit::defaultControlRecord();
        control.setCommandLetter('M');
        control.setActivePortfolio("GROWTH");
        h.sandbox.write("QXSETUP3.CTL", recordBytes(control));
        h.sandbox.write("CATALOG.POR", catalogWith(4));
        std::mt19937 random(seed);
        std::vector<std::uint8_t> portfolio = portfolioWith(static_cast<int>(random() % 12));
        const int damage = 1 + static_cast<int>(random() % 20);
        // Damage stays within the first 640 bytes, the header and nine lot records, where it is
        // likely to matter; the rest is mostly unused room. The cut comes afterwards, as these
        // positions need the full length.
        for (int i = 0; i < damage; ++i) portfolio[random() % 640] = static_cast<std::uint8_t>(random());
        if (seed % 4 == 0) portfolio.resize(random() % portfolio.size());
        h.sandbox.write("GROWTH.POR", portfolio);
        // Here X is among the letters, unlike in the random key tests above, so many of these runs
        // leave the program early.
        for (int i = 0; i < 60; ++i) h.platform.press(randomKey(random, "bBcCwWyYnNxX"));
        Outcome outcome =
            testing::runUntilEnd([&] { kit::runModule(h.platform, trans::kTraits, trans::runTransactions); });
        EXPECT_NE(outcome.end, Outcome::End::Returned) << "seed " << seed;
        trans::Portfolio taken;
        // Random bytes do not always make a file unusable, so the original image is judged first.
        // If takePortfolio finds it damaged, it must be unchanged after the run; otherwise the
        // program may have written to it, and the result must be readable.
        if (trans::takePortfolio(taken, portfolio, trans::CatalogKeys{}) == trans::PortfolioCheck::Damaged)
            EXPECT_EQ(h.sandbox.read("GROWTH.POR"), portfolio) << "seed " << seed;
        else
            expectReadablePortfolio(h, portfolio, seed);
    }
}

// The data files of a report: a catalog, two portfolios and the price
// histories of their securities.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> reportFiles() {
    using namespace reports::fixtures;
    // The prices fit the dates typed by runReportsWithDamage. For a period from January 1, 1990
    // the beginning price date is Friday, December 29, 1989, which both histories have. On
    // December 31, 1990 one history has a gap, -1, and the other already ends on the 28th. The
    // money fund has no history at all, and one HABC lot is sold within the period.
    return {
        {"CATALOG.POR", catalogFile({security('A', "MMF", "MONEY FUND", 5), security('H', "ABC", "ABC CORP", 1, 2),
                                     security('H', "XYZ", "XYZ INC")})},
        {"GROWTH.POR",
         portfolioFile({lot("AMMF", 0, 1000, date(1989, 6, 1)), lot("AMMF", 0, 1200, date(1990, 6, 1)),
                        lot("HABC", 10, 100, date(1989, 1, 2)),
                        lot("HABC", 10, 100, date(1989, 3, 2), date(1990, 6, 1), 150)})},
        {"IRA.POR", portfolioFile({lot("HABC", 5, 60, date(1989, 2, 1)), lot("HXYZ", 3, 30, date(1990, 2, 1))})},
        {"DABC.QXP", priceFile({{date(1989, 12, 29), 11}, {date(1990, 12, 31), -1}, {date(1991, 1, 4), 12}})},
        {"WXYZ.QXP", priceFile({{date(1989, 12, 29), 9}, {date(1990, 12, 28), 10}})},
    };
}

// A selection that reaches the report (remembered portfolios, all types,
// a period or none), then random keys with the report's commands.
void runReportsWithDamage(unsigned seed, bool damaging) {
    testing::Harness h(reports::kTraits);
    kit::ControlRecord control = kit::defaultControlRecord();
    control.setCommandLetter('R');
    control.setReportPortfolio(0, "GROWTH");
    control.setReportPortfolio(1, "IRA");
    h.sandbox.write("QXSETUP3.CTL", recordBytes(control));
    std::mt19937 random(seed);
    auto files = reportFiles();
    if (damaging) {
        // Bound by reference, so the damage goes into the list itself: the damaged bytes are what
        // is written and what the last check compares with. One of the five files is hit per run.
        auto& [name, bytes] = files[random() % files.size()];
        const int damage = 1 + static_cast<int>(random() % 20);
        for (int i = 0; i < damage; ++i) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        if (seed % 3 == 0) bytes.resize(random() % bytes.size());
    }
    for (const auto& [name, bytes] : files) h.sandbox.write(name, bytes);
    // Odd seeds ask for the period from January 1 to December 31, 1990, even ones for no beginning
    // date and an end on January 4, 1991. The first Y accepts the remembered names, the Enter
    // after it takes all types and the last Y confirms.
    h.platform.type(seed % 2 ? "Y\r010190\r123190\rY" : "Y\r\r010491\rY");
    for (int i = 0; i < 80; ++i) h.platform.press(randomKey(random, "tTfFpPhH2389"));
    Outcome outcome =
        testing::runUntilEnd([&] { kit::runModule(h.platform, reports::kTraits, reports::runReports); });
    EXPECT_NE(outcome.end, Outcome::End::Returned) << "seed " << seed;
    // Holds for damaged files as well: a report reads its data and must not repair or rewrite
    // them.
    for (const auto& [name, bytes] : files) EXPECT_EQ(h.sandbox.read(name), bytes) << name << ", seed " << seed;
}

TEST(RandomKeys, ReportsAlwaysEndCleanlyAndNeverChangeTheDataFiles) {
    for (unsigned seed = 1; seed <= 100; ++seed) runReportsWithDamage(seed, false);
}

// The choice of file and its damage are drawn before the keys, from the same generator, so a seed
// types other keys here than in the undamaged runs.
TEST(DamagedFiles, ReportsReadThemWithoutCrashing) {
    for (unsigned seed = 1; seed <= 200; ++seed) runReportsWithDamage(seed, true);
}

}  // namespace
}  // namespace th
