// The securities of the demo catalog: invented names of most types, with
// the figures a user would have typed for them and the behaviour of their
// prices.
#pragma once

#include <span>
#include <string_view>

#include "data/catalog_format.h"

namespace th::demo {

struct DemoSecurity {
    char type = 'H';
    std::string_view symbol;
    std::string_view exchange;
    std::string_view name;
    std::string_view rank;
    std::string_view category;
    int maturityMonths = 0;  // after today; 0 for none
    double income = 0;       // interest rate, or dividend per share
    int beta = 0;            // x 100
    double earnings = 0;
    double lowGoal = 0;
    double highGoal = 0;
    double buyTarget = 0;
    double sellTarget = 0;
    double price = 0;       // the latest close, for a priced security
    double volatility = 0;  // of the daily change of the price's logarithm
    double volume = 0;      // a usual day's volume
};

std::span<const DemoSecurity> demoSecurities();
// The index security that carries the relative-strength tag.
inline constexpr std::string_view kTaggedSymbol = "COMPX";
// The security under the stock select screen's selector: the stock that
// was split, whose chart is one key away.
inline constexpr std::string_view kSelectedSymbol = "FENWK";

// Types with price history files (T-bills to composite indexes).
bool hasPriceHistory(const DemoSecurity& security);

// The catalog entry, without multiplier, price or capacities; fields the
// type does not use stay empty. today is a date number.
select::SecurityRecord securityRecord(const DemoSecurity& security, double today);

}  // namespace th::demo
