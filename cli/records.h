// Rows of named fields, written as CSV or as JSON objects: the form every
// machine-readable output of the command line takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace th::cli {

struct Field {
    enum class Kind { Text, Number, Flag };
    std::string_view key;              // snake_case, a literal
    std::optional<std::string> value;  // none: left blank (empty in CSV, null in JSON)
    Kind kind = Kind::Text;
};

using Record = std::vector<Field>;

Field text(std::string_view key, std::optional<std::string> value);
Field flag(std::string_view key, bool value);
// A number with that many decimals, rounded as the screens show it, with
// a point and no thousands separators.
Field number(std::string_view key, std::optional<double> value, int decimals);

// A header row of the first record's keys, then one row per record
// (RFC 4180 quoting, CRLF-free: lines end in LF).
std::string csvTable(const std::vector<Record>& records, const std::vector<std::string>& keys);
// The same a row at a time, for a table too long to hold as records.
std::string csvHeader(const std::vector<std::string>& keys);
void appendCsvRow(std::string& table, const Record& record);

// "key": value
std::string jsonMember(const Field& field);
// {"key": value, ...}
std::string jsonObject(const Record& record);
// A JSON string literal.
std::string jsonString(std::string_view text);
// ["text", ...] on one line.
std::string jsonStrings(const std::vector<std::string>& texts);
// [{...}, ...] an object a line, each indented two more than the array,
// whose closing bracket is indented as given.
std::string jsonArray(const std::vector<Record>& records, std::string_view indent);

}  // namespace th::cli
