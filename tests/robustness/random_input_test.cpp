// Random keys and damaged files thrown at whole programs: each run must end
// the way a program ends (waiting for a key, starting another program or
// leaving to DOS) and leave the files it keeps readable.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "entry/history_program.h"
#include "entry/traits.h"
#include "kit/control_record.h"
#include "kit/module.h"
#include "menu/master_menu.h"
#include "select/files/catalog_format.h"
#include "select/files/price_ring.h"
#include "select/files/price_series.h"
#include "select/stock_select.h"
#include "tests/support/harness.h"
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
    const std::string common = "0123456789.-/:\\ " + letters;
    switch (random() % 40) {
        case 0: return Key::plain(27);
        case 1: case 2: case 3: case 4: return Key::plain(13);
        case 5: case 6: return Key::plain(8);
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
    for (unsigned seed = 1; seed <= 150; ++seed) {
        testing::Harness h(traits);
        kit::ControlRecord control = kit::defaultControlRecord();
        control.setCommandLetter(letter);
        control.setActivePortfolio("GROWTH");
        h.sandbox.write("QXSETUP3.CTL", recordBytes(control));
        setup(h, seed);
        std::mt19937 random(seed);
        for (int i = 0; i < 300; ++i) h.platform.press(randomKey(random, letters));
        Outcome outcome = testing::runUntilEnd([&] { kit::runModule(h.platform, traits, program); });
        EXPECT_NE(outcome.end, Outcome::End::Returned) << "seed " << seed;
        const auto onDisk = h.sandbox.read("QXSETUP3.CTL");
        ASSERT_EQ(onDisk.size(), 128u) << "seed " << seed;
        EXPECT_EQ(std::string(onDisk.begin(), onDisk.begin() + 4), "QXS3") << "seed " << seed;
        check(h, seed);
    }
}

std::vector<std::uint8_t> catalogWith(int entries) {
    select::CatalogHeader header;
    header.marker = std::string(select::kCat2Marker);
    header.maxEntries = 15;
    header.entryCount = entries;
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
            record.setDailyCapacity(31);
        }
        const auto encoded = select::encodeEntryRecord(record);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    return bytes;
}

TEST(RandomKeys, MasterMenuAlwaysEndsCleanly) {
    runWithRandomKeys(
        menu::kTraits, menu::runMasterMenu, 'M', "cChHoOpPyYnN", [](testing::Harness&, unsigned) {},
        [](testing::Harness&, unsigned) {});
}

TEST(RandomKeys, StockSelectAlwaysEndsCleanlyAndKeepsItsCatalogReadable) {
    runWithRandomKeys(
        select::kTraits, select::runStockSelect, 'S', "aAcCdDhHtTyYnNfF",
        [](testing::Harness& h, unsigned seed) {
            if (seed % 5 != 0) h.sandbox.write("CATALOG.POR", catalogWith(static_cast<int>(seed % 12)));
        },
        [](testing::Harness& h, unsigned seed) {
            if (!h.sandbox.exists("CATALOG.POR")) return;
            const auto bytes = h.sandbox.read("CATALOG.POR");
            ASSERT_GE(bytes.size(), 128u) << "seed " << seed;
            const select::CatalogHeader header = select::decodeCatalogHeader(bytes);
            EXPECT_TRUE(header.hasKnownMarker()) << "seed " << seed;
            EXPECT_LE(header.entryCount, header.maxEntries) << "seed " << seed;
            EXPECT_EQ(bytes.size(), static_cast<std::size_t>(header.maxEntries + 1) * 128) << "seed " << seed;
        });
}

// Daily files of 31 records for the stocks of catalogWith, each third one
// damaged at random.
void storePriceFiles(testing::Harness& h, int entries, std::mt19937& random) {
    const select::PriceSeries series = select::emptySeries(71003, 1).value();
    for (int i = 0; i < entries; ++i) {
        std::vector<std::uint8_t> file = select::priceFileImage(series, 31);
        if (i % 3 == 2)
            for (int n = 0; n < 10; ++n) file[random() % file.size()] = static_cast<std::uint8_t>(random());
        h.sandbox.write("DS" + std::to_string(10 + i) + ".QXP", file);
    }
}

TEST(RandomKeys, PriceInputAlwaysEndsCleanlyAndKeepsItsPriceFilesSound) {
    for (const char letter : {'D', 'T'}) {
        runWithRandomKeys(
            update::kTraits, update::runPriceInput, letter, "hHyYnN",
            [](testing::Harness& h, unsigned seed) {
                std::mt19937 random(seed);
                h.sandbox.write("CATALOG.POR", catalogWith(static_cast<int>(seed % 12)));
                storePriceFiles(h, static_cast<int>(seed % 12), random);
            },
            [](testing::Harness& h, unsigned seed) {
                for (int i = 0; i < static_cast<int>(seed % 12); ++i) {
                    if (i % 3 == 2) continue;  // damaged from the start
                    const auto bytes = h.sandbox.read("DS" + std::to_string(10 + i) + ".QXP");
                    EXPECT_EQ(bytes.size(), 32u * 32) << "seed " << seed;
                    EXPECT_TRUE(select::PriceRing::fromFile(bytes)) << "seed " << seed;
                }
            });
    }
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
            storePriceFiles(h, 1, random);
            h.sandbox.writeText("PRICES.CSV", "Date,Close\n1991-01-03,12.5\n1991-01-07,13\nx,y\n");
        },
        [](testing::Harness& h, unsigned seed) {
            const auto bytes = h.sandbox.read("DS10.QXP");
            EXPECT_EQ(bytes.size(), 32u * 32) << "seed " << seed;
            EXPECT_TRUE(select::PriceRing::fromFile(bytes)) << "seed " << seed;
        });
}

TEST(DamagedFiles, StockSelectRefusesThemWithoutCrashing) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        testing::Harness h(select::kTraits);
        kit::ControlRecord control = kit::defaultControlRecord();
        control.setCommandLetter('S');
        h.sandbox.write("QXSETUP3.CTL", recordBytes(control));
        std::mt19937 random(seed);
        // A real catalog with bytes overwritten at random, or cut short.
        std::vector<std::uint8_t> catalog = catalogWith(static_cast<int>(random() % 15));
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

}  // namespace
}  // namespace th
