/*
 * Checks when saved prices give a security a new current price: the newest close, rounded to three
 * decimals, if its day or close has changed, and none otherwise or when the newest day has no
 * price.
 */
#include "rules/current_price.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/data/price_days.h"

namespace th::update {
namespace {

using namespace select::priceDates;
using select::PriceRecord;

PriceRecord day(double date, double close) {
    PriceRecord record;
    record.setDate(date);
    record.setPrices(close, 0, 0, 0);
    return record;
}

TEST(CurrentPriceAfterSave, IsTheNewestCloseRoundedWhenItsDayOrCloseIsNew) {
    const struct {
        PriceRecord before;
        PriceRecord newest;
        // Empty means that no new current price is to be set.
        std::optional<double> price;
    } cases[] = {
        {day(kThu3Jan1991, 9), day(kFri4Jan1991, 9.12345), 9.123},  // a new day
        {day(kFri4Jan1991, 9), day(kFri4Jan1991, 9.5), 9.5},        // the same day corrected
        {day(kFri4Jan1991, 9.5), day(kFri4Jan1991, 9.5), std::nullopt},
        {day(kThu3Jan1991, 9), day(kFri4Jan1991, PriceRecord::kNoPrice), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<double> price = currentPriceAfterSave(c.before, c.newest);
        EXPECT_EQ(price.has_value(), c.price.has_value()) << c.newest.date() << " " << c.newest.price();
        // Both must be present before either is read; a mismatch has already been reported above.
        if (price && c.price) {
            // The tolerance is small enough to tell 9.123 from the unrounded 9.12345.
            EXPECT_NEAR(*price, *c.price, 1e-6) << c.newest.date();
        }
    }
}

}  // namespace
}  // namespace th::update
