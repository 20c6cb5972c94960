// The active portfolio: the rules for its name and the entry that sets it.
#pragma once

#include <optional>
#include <string_view>

namespace th::kit {
class Module;
}

namespace th::menu {

inline constexpr std::string_view kNoActivePortfolio = "No active portfolio has been specified.";

// The message for a typed name (1-8 characters) that cannot name a
// portfolio file: characters other than letters and digits, or one of the
// names the suite's own files use. Nothing for an acceptable name.
std::optional<std::string_view> portfolioNameError(std::string_view name);

// The entry on rows 21-24. Esc or Enter alone keep the name; an accepted
// name goes into the control record and onto the menu's C line.
void enterPortfolio(kit::Module& module);

}  // namespace th::menu
