// The main loop of the transaction screen: navigation, the command keys
// and their dispatch, and the exits that write the catalog and the
// portfolio.
#pragma once

namespace th::trans {

struct Session;

// The screen is drawn down to the window; rows 16-24 follow here.
[[noreturn]] void runTransactionScreen(Session& session);

}  // namespace th::trans
