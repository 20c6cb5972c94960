// A CSV text split into rows of fields by the distribution's CSV parser
// (RFC 4180 quoting). The delimiter is the header line's: a semicolon when
// it holds more semicolons than commas, else a comma.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace th::csv {

struct CsvRow {
    int line = 0;  // the line the row begins on, 1 for the first
    std::vector<std::string> fields;
};

// Blank lines give no row; a UTF-8 byte order mark before the first line is
// dropped.
std::vector<CsvRow> splitCsv(std::span<const std::uint8_t> bytes);

}  // namespace th::csv
