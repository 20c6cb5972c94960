/*
 * Splits CSV bytes into rows by feeding them to libcsv, whose callbacks fill a Collector passed as
 * their user pointer. field appends to the current row and rowEnd moves it to the finished ones.
 * The parser keeps its state between calls, so a quoted field may run over several lines.
 */
#include "data/csv/csv_rows.h"

#include <csv.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace th::csv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

unsigned char delimiterOf(std::string_view text) {
    // Text without a line break is all header, since find then gives npos. Equal counts, as in
    // a;b,c, choose the comma.
    const std::string_view header = text.substr(0, text.find('\n'));
    return std::count(header.begin(), header.end(), ';') > std::count(header.begin(), header.end(), ',') ? ';'
                                                                                                         : ',';
}

// What the parser's callbacks build: the rows so far and the line being fed.
struct Collector {
    std::vector<CsvRow> rows;
    CsvRow row;
    int line = 0;

    static void field(void* data, std::size_t length, void* self) {
        auto& collector = *static_cast<Collector*>(self);
        if (collector.row.fields.empty()) collector.row.line = collector.line;
        // The characters are copied because the parser reuses its buffer for later fields.
        collector.row.fields.emplace_back(static_cast<const char*>(data), length);
    }
    static void rowEnd(int, void* self) {
        auto& collector = *static_cast<Collector*>(self);
        collector.rows.push_back(std::move(collector.row));
        // The row must be empty again, as field recognises the first field of a row by that.
        collector.row = {};
    }
};

// csv_free releases the parser's buffer, not the csv_parser itself, so the owner may point to a
// local variable.
struct ParserFree {
    void operator()(csv_parser* parser) const { csv_free(parser); }
};

}  // namespace

std::vector<CsvRow> splitCsv(std::span<const std::uint8_t> bytes) {
    std::string_view text = asText(bytes);
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    csv_parser parser;
    csv_init(&parser, 0);
    const std::unique_ptr<csv_parser, ParserFree> owner(&parser);
    csv_set_delim(&parser, delimiterOf(text));

    // Fed a line at a time, so that each row knows the line it begins on.
    Collector collector;
    while (!text.empty()) {
        // A last line without a line break gives npos, and the minimum then takes the rest: a,b
        // has size 3, so end is 2 + 1. The loop condition keeps size() - 1 from wrapping.
        const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        ++collector.line;
        csv_parse(&parser, text.data(), end, Collector::field, Collector::rowEnd, &collector);
        text.remove_prefix(end);
    }
    // This delivers a last row that no line break ended.
    csv_fini(&parser, Collector::field, Collector::rowEnd, &collector);
    // A member is not moved implicitly on return, so without std::move the rows would be copied.
    return std::move(collector.rows);
}

}  // namespace th::csv
