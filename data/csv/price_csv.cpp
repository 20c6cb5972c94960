/*
 * Turns the bytes of a CSV file into dated prices, for one security or for many told apart by
 * symbol. Both readers split the text into rows, map the header to column indexes and return
 * early, with no rows counted, when a needed column is missing. The rows after the header go as
 * pointers to readRows, which puts each through a RowReader and files it as a price or a bad row.
 * The reader for many securities first groups the pointers by symbol and calls readRows once for
 * each group. Pointers and text views refer into the split rows, which must outlive the reading.
 */
#include "data/csv/price_csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>

#include "data/csv/csv_dates.h"
#include "data/csv/csv_rows.h"
#include "data/price_format.h"

namespace th::csv {
namespace {

using select::PriceRecord;

// The result is a view into the caller's text and is valid only as long as that text.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    // Without this, text of blanks alone would reach substr with npos, which throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The field index of each column the import takes; -1 when absent.
struct Columns {
    int date = -1, close = -1, high = -1, low = -1, volume = -1, symbol = -1;
};

Columns columnsOf(const std::vector<std::string>& header) {
    Columns columns;
    int adjustedClose = -1;
    const std::map<std::string, int*, std::less<>> named{
        {"date", &columns.date},    {"close", &columns.close}, {"adj close", &adjustedClose},
        {"high", &columns.high},    {"low", &columns.low},     {"volume", &columns.volume},
        {"symbol", &columns.symbol}};
    for (std::size_t i = 0; i < header.size(); ++i) {
        const auto found = named.find(lowerCase(trimmed(header[i])));
        // A column named twice keeps its first place, since only an index still at -1 is filled.
        if (found != named.end() && *found->second < 0) *found->second = static_cast<int>(i);
    }
    // Decided after the whole header is read, so the order of the two columns does not matter.
    if (columns.close < 0) columns.close = adjustedClose;
    return columns;
}

// One row being read: its fields and the first fault found in it.
class RowReader {
public:
    explicit RowReader(const CsvRow& row) : row_(row) {}

    // An absent column (-1) and a row too short for the column both read as empty text.
    std::string_view field(int index) const {
        return index >= 0 && index < static_cast<int>(row_.fields.size())
                   ? trimmed(row_.fields[static_cast<std::size_t>(index)])
                   : std::string_view{};
    }
    bool hasField(int index) const { return index < static_cast<int>(row_.fields.size()); }

    std::optional<double> date(int index) {
        const std::string_view text = field(index);
        const std::optional<double> date = parseCsvDate(text);
        if (!date) fail("date " + std::string(text) + " is not a date");
        return date;
    }

    // An empty or absent field is `empty`; a value must lie in 0 .. largest.
    double number(int index, std::string_view name, double largest, double empty) {
        const std::string_view text = field(index);
        if (text.empty()) return empty;
        // Parsed as a single, the precision the file stores, so that a
        // value written by this program reads back as the same bytes.
        float value = 0;
        const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole field must be used up: "12.5x" stops at the x and fails. from_chars also
        // accepts "inf" and "nan", which isfinite turns away.
        if (error != std::errc{} || rest != text.data() + text.size() || !std::isfinite(value)) {
            fail(std::string(name) + " '" + std::string(text) + "' is not a number");
            return empty;
        }
        // In single precision too: the largest price is no single itself.
        if (value < 0 || value > static_cast<float>(largest))
            fail(std::string(name) + " " + std::string(text) + " is out of range");
        return value;
    }

    void fail(std::string reason) {
        // Only the first fault is kept, so the order of the checks in readRows decides which
        // reason is shown.
        if (reason_.empty()) reason_ = std::move(reason);
    }
    bool failed() const { return !reason_.empty(); }
    std::string badRow() const { return "line " + std::to_string(row_.line) + ": " + reason_; }

private:
    const CsvRow& row_;
    std::string reason_;
};

// The missing column of the header, or nothing.
std::string missingColumn(const Columns& columns) {
    if (columns.date < 0) return "Date";
    if (columns.close < 0) return "Close";
    return {};
}

// The prices of the rows, each row read as a row of a file of its own
// security: a date twice is a bad row.
void readRows(const std::vector<const CsvRow*>& rows, const Columns& columns, PriceCsv& csv) {
    // Filled only from rows without a fault, so a bad row does not claim its date.
    std::map<double, int> lineOfDate;
    for (const CsvRow* source : rows) {
        ++csv.rowsRead;
        RowReader row(*source);
        CsvPrice price{.line = source->line};
        // A row that ends before the close column is bad, while a close that is there but empty is
        // kept as kNoPrice. number() returns the same value for both, so they are told apart here.
        if (!row.hasField(columns.close)) row.fail("no close");
        const std::optional<double> date = row.date(columns.date);
        price.close = row.number(columns.close, "close", kLargestImportedPrice, PriceRecord::kNoPrice);
        price.high = row.number(columns.high, "high", kLargestImportedPrice, 0);
        price.low = row.number(columns.low, "low", kLargestImportedPrice, 0);
        price.volume = std::round(row.number(columns.volume, "volume", select::kLargestVolume, 0));
        if (date && !row.failed()) {
            price.date = *date;
            const auto [earlier, first] = lineOfDate.try_emplace(*date, price.line);
            if (!first)
                row.fail("date " + std::string(row.field(columns.date)) + " is on line " +
                         std::to_string(earlier->second) + " too");
        }
        if (row.failed())
            csv.badRows.push_back(row.badRow());
        else
            csv.prices.push_back(price);
    }
}

}  // namespace

PriceCsv readPriceCsv(std::span<const std::uint8_t> text) {
    PriceCsv csv;
    const std::vector<CsvRow> rows = splitCsv(text);
    // A file without rows leaves each index at -1 and so is reported as missing its Date column.
    const Columns columns = rows.empty() ? Columns{} : columnsOf(rows.front().fields);
    csv.missingColumn = missingColumn(columns);
    if (!csv.missingColumn.empty()) return csv;
    std::vector<const CsvRow*> body;
    for (std::size_t r = 1; r < rows.size(); ++r) body.push_back(&rows[r]);
    readRows(body, columns, csv);
    return csv;
}

SymbolPriceCsv readSymbolPriceCsv(std::span<const std::uint8_t> text) {
    SymbolPriceCsv csv;
    const std::vector<CsvRow> rows = splitCsv(text);
    const Columns columns = rows.empty() ? Columns{} : columnsOf(rows.front().fields);
    csv.missingColumn = columns.symbol < 0 ? "Symbol" : missingColumn(columns);
    if (!csv.missingColumn.empty()) return csv;
    std::vector<std::pair<std::string, std::vector<const CsvRow*>>> bySymbol;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        ++csv.rowsRead;
        const std::string symbol =
            upperCase(row.fields.size() > static_cast<std::size_t>(columns.symbol)
                          ? std::string(trimmed(row.fields[static_cast<std::size_t>(columns.symbol)]))
                          : std::string());
        // Also reached by a row too short to have the symbol column. It is counted in the total
        // but joins no group.
        if (symbol.empty()) {
            csv.badRows.push_back("line " + std::to_string(row.line) + ": no symbol");
            continue;
        }
        // A linear search over a vector, not a map, keeps the symbols in the order they first
        // appear.
        auto group =
            std::find_if(bySymbol.begin(), bySymbol.end(), [&](const auto& g) { return g.first == symbol; });
        if (group == bySymbol.end()) group = bySymbol.insert(bySymbol.end(), {symbol, {}});
        group->second.push_back(&row);
    }
    for (const auto& [symbol, group] : bySymbol) {
        PriceCsv& prices = csv.securities.emplace_back(symbol, PriceCsv{}).second;
        // Each call starts its own table of dates, so two symbols may share a date but one symbol
        // may not repeat it.
        readRows(group, columns, prices);
    }
    return csv;
}

}  // namespace th::csv
