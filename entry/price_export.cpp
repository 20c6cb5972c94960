/*
 * Builds the whole export text in one string in memory, reading the ring from its highest age down
 * to 0; no file is touched here.
 */
#include "entry/price_export.h"

#include <charconv>

#include "data/csv/csv_dates.h"

namespace th::entry {
namespace {

void appendValue(std::string& text, double value) {
    char digits[48];
    // Narrowed to float first: a double that came from the float 12.1 is about 12.10000038 and
    // would be written with those extra digits.
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, static_cast<float>(value), std::chars_format::fixed);
    if (error == std::errc{}) text.append(digits, end);
}

}  // namespace

std::string priceCsvText(const select::PriceRing& ring) {
    std::string text(kExportHeader);
    text += "\r\n";
    for (int age = ring.records() - 1; age >= 0; --age) {
        const select::PriceRecord& record = ring.byAge(age);
        const std::string date = csv::isoDate(record.date());
        if (date.empty()) continue;
        text += date;
        if (record.hasPrice()) {
            for (const double value : {record.high(), record.low(), record.price(), record.volume()}) {
                text += ',';
                appendValue(text, value);
            }
        } else {
            // Four commas keep the row at five fields.
            text += ",,,,";
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace th::entry
