// A CSV file of daily or weekly prices read into dated values: the header
// row names the columns (Date, Open, High, Low, Close, Adj Close, Volume in
// any order and case; "Close" is taken before "Adj Close", others are
// passed over), and every later row is one day's prices or a bad row with
// the reason.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace th::csv {

// A price file may hold prices filled elsewhere above what a record is
// given here (select::kLargestPrice): up to five whole digits are taken,
// as the export writes them, so that every exported file imports again.
inline constexpr double kLargestImportedPrice = 99999.999;

struct CsvPrice {
    int line = 0;
    double date = 0;
    double close = 0;                      // PriceRecord::kNoPrice for an empty close
    double high = 0, low = 0, volume = 0;  // 0 when empty or not in the file
};

struct PriceCsv {
    // Empty when the header names both a Date and a close column, else the
    // column missing: "Date" or "Close".
    std::string missingColumn;
    int rowsRead = 0;              // the rows after the header
    std::vector<CsvPrice> prices;  // in file order
    // "line 17: date 2026-13-01 is not a date", in file order.
    std::vector<std::string> badRows;
};

PriceCsv readPriceCsv(std::span<const std::uint8_t> text);

// A quote download of many securities: its rows grouped by their Symbol
// column (in any case; the values upper-cased, blanks cut), each group read
// as readPriceCsv reads a file of one security, line numbers those of the
// whole file.
struct SymbolPriceCsv {
    // Empty, or the column missing: "Symbol", "Date" or "Close".
    std::string missingColumn;
    int rowsRead = 0;
    // In the order the symbols first appear.
    std::vector<std::pair<std::string, PriceCsv>> securities;
    // Rows without a symbol.
    std::vector<std::string> badRows;
};

SymbolPriceCsv readSymbolPriceCsv(std::span<const std::uint8_t> text);

}  // namespace th::csv
