// A journal written for one of the plain-text accounting tools, with the
// names each accepts for commodities and accounts.
#pragma once

#include <string>

#include "cli/journal.h"
#include "cli/options.h"

namespace th::cli {

// format: Hledger, Ledger or Beancount.
std::string journalText(const Journal& journal, Format format);

}  // namespace th::cli
