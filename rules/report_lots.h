// The lots of a report taken from stored files: the selected lots of each
// portfolio file, ordered by type, symbol and purchase date, and completed
// from the stored catalog. No screen, no file: the bytes are the caller's.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalog_format.h"
#include "data/portfolio_format.h"
#include "rules/report_lot.h"
#include "rules/report_selection.h"

namespace th::reports {

// The most lots a report holds; the report menu shows it in three digits.
inline constexpr int kLotCapacity = 999;

// The lots taken so far; lots beyond the capacity are counted, not kept.
struct LotCollector {
    int capacity = kLotCapacity;
    int count = 0;          // every accepted lot
    std::string portfolio;  // the name of the portfolio being taken, for its lots
    std::vector<ReportLot> lots;
};

enum class PortfolioRead { Whole, Short };

// What follows the name of a portfolio file the lots cannot be taken from.
inline constexpr std::string_view kPortfolioNotFound = " not found in data directory";
inline constexpr std::string_view kPortfolioShort = " is damaged-lots missing.";

// The key a lot is reported and priced under: its stored key with a control
// character in byte 8 taken as a blank.
trans::LotKey reportedKey(const trans::LotRecord& lot);

// Takes the selected lots of one stored portfolio file. Short: the file
// ends before the lots its header counts; the lots it holds are taken.
PortfolioRead takePortfolioLots(std::span<const std::uint8_t> file, const ReportSelection& selection,
                                LotCollector& collector);
// Orders the lots by key and purchase date; lots that compare equal keep
// the order in which they were taken.
void orderLots(std::vector<ReportLot>& lots);

enum class CatalogUse { Usable, Defective };

// What the reports multiply a lot's units by: its catalog entry's unit
// multiplier, or 1 where that is none above 0.
double reportedMultiplier(const select::SecurityRecord& entry);

// Gives every lot found in the stored catalog its name, exchange, beta,
// multiplied units and income. Defective: no "CAT2"/"CAT3" marker, an
// entry count outside 1-255 or more entries than the file holds. variant
// tells the catalog's kind.
CatalogUse completeFromCatalog(std::vector<ReportLot>& lots, std::span<const std::uint8_t> file,
                               select::CatalogVariant& variant);

}  // namespace th::reports
