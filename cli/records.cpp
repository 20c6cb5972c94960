/*
 * Builds fields whose values are already text, then joins them into CSV rows or JSON objects.
 * Because number() fixes the digits once, both forms show the same figure. The kind of a field
 * matters to JSON alone, where it decides on quotes. Larger pieces are made of smaller ones: a
 * table of rows, an array of objects, an object of members.
 */
#include "cli/records.h"

#include <algorithm>
#include <cstdio>

#include "kit/values/number_mask.h"

namespace th::cli {
namespace {

// Wide enough for any amount the files can hold, without separators.
constexpr std::string_view kMasks[] = {"################", "###############.#", "###############.##",
                                       "###############.###"};

// The field as CSV, quoted when it holds a delimiter, a quote or a line end.
void appendCsvField(std::string& out, const Field& field) {
    // An absent value and an empty text look alike in CSV: nothing between the commas.
    if (!field.value) return;
    const std::string& value = *field.value;
    // One pass over the characters: find_first_of searches the set anew
    // for each of them.
    const auto special = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
    if (std::none_of(value.begin(), value.end(), special)) {
        out += value;
        return;
    }
    // Quotes inside are doubled: 5" disk becomes "5"" disk".
    out += '"';
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

Field text(std::string_view key, std::optional<std::string> value) {
    return {key, std::move(value), Field::Kind::Text};
}

Field flag(std::string_view key, bool value) { return {key, value ? "true" : "false", Field::Kind::Flag}; }

// decimals is an index into kMasks and is not checked, so it must be 0 to 3. The mask pads on the
// left to a fixed width, and the padding is cut off: 1234.5 with 2 decimals ends as 1234.50.
Field number(std::string_view key, std::optional<double> value, int decimals) {
    if (!value) return {key, std::nullopt, Field::Kind::Number};
    std::string shown = kit::formatNumber(*value, kMasks[decimals]);
    shown.erase(0, shown.find_first_not_of(' '));
    return {key, std::move(shown), Field::Kind::Number};
}

std::string csvHeader(const std::vector<std::string>& keys) {
    std::string header;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) header += ',';
        header += keys[i];
    }
    return header + '\n';
}

// Fields are written by position and their keys are not looked at, so a record must follow the
// order of the header's keys.
void appendCsvRow(std::string& table, const Record& record) {
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i > 0) table += ',';
        appendCsvField(table, record[i]);
    }
    table += '\n';
}

std::string csvTable(const std::vector<Record>& records, const std::vector<std::string>& keys) {
    std::string table = csvHeader(keys);
    table.reserve((records.size() + 1) * 160);
    for (const Record& record : records) appendCsvRow(table, record);
    return table;
}

std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string jsonStrings(const std::vector<std::string>& texts) {
    std::string array = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) array += (i > 0 ? ", " : "") + jsonString(texts[i]);
    return array + "]";
}

std::string jsonMember(const Field& field) {
    std::string member = jsonString(field.key) + ": ";
    if (!field.value) return member + "null";
    if (field.kind == Field::Kind::Text) return member + jsonString(*field.value);
    return member + *field.value;
}

std::string jsonObject(const Record& record) {
    std::string object = "{";
    for (std::size_t i = 0; i < record.size(); ++i) object += (i > 0 ? ", " : "") + jsonMember(record[i]);
    return object + "}";
}

// The opening bracket is not indented, since it follows a key on the same line.
std::string jsonArray(const std::vector<Record>& records, std::string_view indent) {
    if (records.empty()) return "[]";
    std::string array = "[\n";
    for (std::size_t i = 0; i < records.size(); ++i)
        array += std::string(indent) + "  " + jsonObject(records[i]) + (i + 1 < records.size() ? ",\n" : "\n");
    return array + std::string(indent) + "]";
}

}  // namespace th::cli
