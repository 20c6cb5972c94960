// The state of daily or weekly price input: the catalog, the day whose
// prices are typed, and one row for every security that has a price
// history file of that interval, with what has been typed for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/catalog_table.h"
#include "data/price_ring.h"
#include "kit/module.h"

namespace th::update {

struct PriceRow {
    select::SecurityKey key;
    std::string symbol;  // without trailing blanks
    std::string name;
    std::string fileName;  // empty when the symbol can bear no file name

    enum class File { Ready, Missing, Defective, NotRead } file = File::Missing;
    select::PriceRing::Fit fit = select::PriceRing::Fit::Stored;  // of the chosen day
    double newestDate = 0;
    double newestClose = 0;

    // The values shown for the chosen day: the stored ones when the file
    // has that day, else zero, until a close is typed.
    double close = 0, high = 0, low = 0, volume = 0;
    bool typed = false;  // a close was typed and is not saved yet

    bool takesPrices() const { return file == File::Ready && fit == select::PriceRing::Fit::Stored; }
    // Why it takes none, for the message naming it and for its row.
    std::string_view refusal() const;
};

struct InputSession {
    InputSession(kit::Module& module, select::PriceLetter letter) : module(module), letter(letter) {}

    kit::Module& module;
    const select::PriceLetter letter;  // Daily or Weekly
    select::CatalogTable catalog;
    double date = 0;  // the day of the prices
    std::vector<PriceRow> rows;
    int top = 0;       // index of the row on the first line of the list
    int selected = 0;  // index of the selected row

    bool anyTyped() const;
};

// One row for every security of the catalog with a file of the session's
// letter, in catalog order, each file read for its newest record and the
// stored values of the chosen day.
void loadPriceRows(InputSession& session);

}  // namespace th::update
