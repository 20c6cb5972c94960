// The day whose prices are typed: its default and the question for it.
#pragma once

#include <optional>
#include <string_view>

#include "data/catalog_format.h"

namespace th::kit {
class Module;
}

namespace th::update {

inline constexpr std::string_view kWeekdaysOnly = "Daily prices are for weekdays only.";
inline constexpr std::string_view kFridaysOnly = "Weekly prices are dated on Fridays.";

// The last weekday (daily) or the last Friday (weekly) not after today.
double defaultPriceDate(double today, select::PriceLetter letter);

// Asks on rows 21-24; Enter alone takes the default. A daily date on a
// Saturday or Sunday, or a weekly one that is no Friday, is refused and
// asked again. Nothing after Esc.
std::optional<double> askPriceDate(kit::Module& module, select::PriceLetter letter);

}  // namespace th::update
