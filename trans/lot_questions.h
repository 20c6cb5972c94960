// The questions the buy and correct dialogues ask about a lot, each shown
// from row 20 after rows 20-24 are blanked, with the item being asked for
// highlighted in the selected row.
#pragma once

#include <string>

#include "kit/typed_entry.h"

namespace th::trans {

struct Session;
struct Lot;

// "Enter the date of purchase", or of the account balance for types 1-2.
kit::DateEntry askPurchaseDate(Session& session, const Lot& lot);
// "Enter the date of sale".
kit::DateEntry askSaleDate(Session& session);
// The number of shares or units, by type: .001 to 39999.999.
kit::NumberEntry askUnits(Session& session, const Lot& lot);
// The cost basis, or for types 1-2 the account balance as of its date.
kit::NumberEntry askCost(Session& session, const Lot& lot);
// The current price per share or unit: 0 to 999.999.
kit::NumberEntry askPrice(Session& session);
// The net proceeds of a sale: 0 to 999999.99.
kit::NumberEntry askProceeds(Session& session);
// "Cancel data entry" with the Yes/No question on row 24; true for Yes.
bool cancelDataEntry(Session& session);

// What a symbol's input block of `width` characters holds, padded with
// blanks to the 7 characters of a symbol field.
std::string typedSymbol(const kit::Module& module, int width);

// The price as the catalog keeps it: rounded to thousandths in single
// precision.
double storedPrice(double typed);

}  // namespace th::trans
