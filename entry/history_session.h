// The state of the history screen: the security, its price history as
// stored and as changed, and the highlighted value.
#pragma once

#include <string>

#include "data/catalog_table.h"
#include "data/price_ring.h"
#include "kit/module.h"

namespace th::entry {

// The values of a record the screen shows, left to right.
enum class Column { Close, High, Low, Volume };

struct HistorySession {
    HistorySession(kit::Module& module, select::PriceRing ring) : module(module), ring(std::move(ring)) {}

    kit::Module& module;
    select::CatalogTable catalog;
    select::PriceLetter letter = select::PriceLetter::Daily;
    std::string symbol;    // without trailing blanks
    std::string name;      // of the security
    std::string fileName;  // of the price history in the data directory
    select::PriceRing ring;
    bool changed = false;  // the ring differs from the stored file
    // The newest record as stored: a daily close stored on a newer day, or
    // on that day corrected, becomes the security's current price.
    select::PriceRecord storedNewest;
    // After a daily import: the weeks of the weekly file without a price
    // are filled from the daily records once these are saved.
    bool buildWeekly = false;

    int top = 0;       // index of the record on the first row of the table
    int selected = 0;  // index from the oldest record (0) to the newest
    Column column = Column::Close;

    int records() const { return ring.records(); }
    // Index 0 is the oldest record, records() - 1 the newest.
    const select::PriceRecord& record(int index) const { return ring.byAge(records() - 1 - index); }
};

}  // namespace th::entry
