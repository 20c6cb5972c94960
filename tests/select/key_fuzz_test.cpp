// Arbitrary key sequences through the whole program: it must never reach
// the fatal error screen, never damage the catalog, and never make a file
// whose name did not come from a proper symbol.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/price_series.h"
#include "tests/select/select_fixture.h"

namespace th::select {
namespace {

using platform::Key;
using testing::Outcome;

// Keys the screens react to, with plenty of Enter and Y/N answers, and
// some that no screen takes. Without the exits (Esc and X) a run stays in
// whatever screen it reaches and goes deeper into it.
std::vector<Key> keyPool(bool withExits) {
    std::vector<Key> pool;
    for (char c : std::string("829371469cChHtTbBgGeEdDaAyYnNzZ05-%.&/ ")) pool.push_back(Key::plain(c));
    for (int i = 0; i < 6; ++i) pool.push_back(Key::plain(13));
    if (withExits) {
        for (int i = 0; i < 3; ++i) pool.push_back(Key::plain(27));
        pool.push_back(Key::plain('x'));
    }
    for (std::uint8_t code : {8, 9, 127, 200, 1}) pool.push_back(Key::plain(code));
    for (std::uint8_t scan : {71, 72, 73, 75, 77, 79, 80, 81, 59, 83}) pool.push_back(Key::extended(scan));
    return pool;
}

bool isProperFileName(const std::string& name) {
    if (name == "CATALOG.POR" || name == "QXSETUP3.CTL") return true;
    const bool priceFile = name.size() >= 6 && name.ends_with(".QXP");
    if (!priceFile || (name[0] != 'D' && name[0] != 'W' && name[0] != 'M')) return false;
    for (std::size_t i = 1; i + 4 < name.size(); ++i)
        if (!isSymbolCharacter(name[i])) return false;
    return true;
}

class KeyFuzz : public SelectProgram, public ::testing::WithParamInterface<unsigned> {};

TEST_P(KeyFuzz, NoKeySequenceBreaksTheProgramOrTheCatalog) {
    std::vector<SecurityRecord> entries = numberedStocks(18);
    entries[3].setWeeklyCapacity(40);
    // A catalog made elsewhere may hold symbols no file name can take.
    entries.insert(entries.begin(), security('A', "../X", 31, 31));
    entries.insert(entries.begin() + 1, security('H', "A/B", 31));
    storeCatalog(entries, 31);
    const std::optional<PriceSeries> series = emptySeries(71003, 1);
    ASSERT_TRUE(series);
    h.sandbox.write("DS04.QXP", priceFileImage(*series, 50));
    // Programs that cannot be started keep the run going after a hand-over.
    screen().setMissingPrograms({"QXTRANS3", "QXGRAPH3", "QXENTRY3"});
    screen().failProgramStarts(53);

    const std::vector<Key> pool = keyPool(GetParam() % 2 == 1);
    std::mt19937 random(GetParam());
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    for (int i = 0; i < 600; ++i) screen().press(pool[pick(random)]);
    EXPECT_NE(run().end, Outcome::End::Returned);
    EXPECT_EQ(screen().row(20).find("ENDED ABNORMALLY"), std::string::npos) << screen().text();

    const StoredCatalog catalog = stored();
    ASSERT_EQ(catalog.header.marker, "CAT2");
    ASSERT_GE(catalog.header.entryCount, 0);
    ASSERT_LE(catalog.header.entryCount, catalog.header.maxEntries);
    for (std::size_t e = 1; e < catalog.entries.size(); ++e)
        EXPECT_LE(securityKey(catalog.entries[e - 1], CatalogVariant::cat2),
                  securityKey(catalog.entries[e], CatalogVariant::cat2));
    for (const auto& file : std::filesystem::directory_iterator(h.sandbox.root()))
        EXPECT_TRUE(isProperFileName(file.path().filename().string())) << file.path();
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeyFuzz, ::testing::Range(1u, 121u));

}  // namespace
}  // namespace th::select
