// The three questions that start a report, in their fixed order: the
// portfolios to combine, the security types, the report dates. Each returns
// false when the user asked to leave for the master menu.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace th::reports {

struct ReportSession;

// The typed portfolio names checked word by word: the first refusal's
// message, or the names in the order typed.
struct NameCheck {
    std::string refusal;
    std::vector<std::string> names;
};
NameCheck checkPortfolioNames(std::string_view typed);

// The title rows of the program.
void drawProgramTitle(ReportSession& session);

bool choosePortfolios(ReportSession& session);
bool chooseTypes(ReportSession& session);
bool chooseDates(ReportSession& session);

}  // namespace th::reports
