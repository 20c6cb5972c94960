// Hand-built data files for the tests: fixed-length records filled field
// by field at the 1-based byte positions of the layouts.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/values/mbf.h"

namespace th::select::fixtures {

class FileBytes {
public:
    FileBytes(int recordLength, int records)
        : recordLength_(recordLength), bytes_(static_cast<std::size_t>(recordLength * records), 0) {}
    explicit FileBytes(int recordLength, std::vector<std::uint8_t> bytes)
        : recordLength_(recordLength), bytes_(std::move(bytes)) {}

    FileBytes& text(int record, int position, std::string_view value) {
        for (std::size_t i = 0; i < value.size(); ++i)
            at(record, position + static_cast<int>(i)) = static_cast<std::uint8_t>(value[i]);
        return *this;
    }
    FileBytes& int16(int record, int position, std::int16_t value) {
        const auto encoded = kit::mbf::encodeInt16(value);
        return raw(record, position, encoded);
    }
    FileBytes& single(int record, int position, double value) {
        const auto encoded = kit::mbf::encodeSingle(value);
        return raw(record, position, encoded);
    }
    FileBytes& doubleReal(int record, int position, double value) {
        const auto encoded = kit::mbf::encodeDouble(value);
        return raw(record, position, encoded);
    }
    FileBytes& raw(int record, int position, std::span<const std::uint8_t> value) {
        for (std::size_t i = 0; i < value.size(); ++i) at(record, position + static_cast<int>(i)) = value[i];
        return *this;
    }

    std::string textAt(int record, int position, int width) const {
        std::string out;
        for (int i = 0; i < width; ++i) out += static_cast<char>(byteAt(record, position + i));
        return out;
    }
    std::int16_t int16At(int record, int position) const {
        return kit::mbf::decodeInt16(
            std::array<std::uint8_t, 2>{byteAt(record, position), byteAt(record, position + 1)});
    }
    double singleAt(int record, int position) const {
        return kit::mbf::decodeSingle(
            std::array<std::uint8_t, 4>{byteAt(record, position), byteAt(record, position + 1),
                                        byteAt(record, position + 2), byteAt(record, position + 3)});
    }
    double doubleRealAt(int record, int position) const {
        std::array<std::uint8_t, 8> field{};
        for (int i = 0; i < 8; ++i) field[static_cast<std::size_t>(i)] = byteAt(record, position + i);
        return kit::mbf::decodeDouble(field);
    }
    std::uint8_t byteAt(int record, int position) const { return bytes_.at(offset(record, position)); }
    // The bytes of one record.
    std::vector<std::uint8_t> record(int n) const {
        const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(offset(n, 1));
        return {first, first + recordLength_};
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    int records() const { return static_cast<int>(bytes_.size()) / recordLength_; }

private:
    std::size_t offset(int record, int position) const {
        return static_cast<std::size_t>((record - 1) * recordLength_ + position - 1);
    }
    std::uint8_t& at(int record, int position) { return bytes_.at(offset(record, position)); }

    int recordLength_;
    std::vector<std::uint8_t> bytes_;
};

// A catalog file of maxEntries + 1 records with the header filled in as
// this program writes it: top and selected entry 1, daily interval.
inline FileBytes catalogFile(std::string_view marker, int maxEntries, int entryCount, std::int16_t diskId = 0) {
    FileBytes file(128, maxEntries + 1);
    file.text(1, 1, marker)
        .int16(1, 5, 128)
        .int16(1, 7, static_cast<std::int16_t>(maxEntries))
        .int16(1, 9, static_cast<std::int16_t>(entryCount))
        .int16(1, 15, 1)
        .int16(1, 17, 1)
        .int16(1, 23, diskId)
        .int16(1, 25, 1);
    return file;
}

// Entry i (record i + 1): the type letter, the symbol field from byte 2
// (6 or 7 characters as given, blank-padded to bytes 2-9) and a name.
inline void putEntry(FileBytes& file, int entry, char type, std::string_view symbolAndExchange,
                     std::string_view name) {
    std::string field(symbolAndExchange);
    field.resize(8, ' ');
    std::string paddedName(name);
    paddedName.resize(20, ' ');
    file.text(entry + 1, 1, std::string(1, type)).text(entry + 1, 2, field).text(entry + 1, 10, paddedName);
}

// One data record of a price history file as the tests give it: the date
// (a date number) and values 1-5 by their meaning.
struct PriceDay {
    double date = 0;
    double close = 0;
    double high = 0;
    double low = 0;
    double volume = 0;
    double value5 = 0;
};

// Writes the day into data position `position` (file record position + 1).
inline void putPriceDay(FileBytes& file, int position, const PriceDay& day) {
    file.single(position + 1, 1, day.date)
        .single(position + 1, 5, day.high)
        .single(position + 1, 9, day.low)
        .single(position + 1, 13, day.volume)
        .single(position + 1, 17, day.close)
        .single(position + 1, 21, day.value5);
}

// A "QXP2" price history holding the days at positions 1, 2, ... and its
// newest record at newestPosition.
inline FileBytes priceFile(int interval, const std::vector<PriceDay>& days, int newestPosition) {
    const int records = static_cast<int>(days.size());
    FileBytes file(32, records + 1);
    file.text(1, 1, "QXP2")
        .int16(1, 5, 32)
        .int16(1, 7, static_cast<std::int16_t>(records))
        .int16(1, 9, static_cast<std::int16_t>(records))
        .int16(1, 11, static_cast<std::int16_t>(interval))
        .int16(1, 13, static_cast<std::int16_t>(newestPosition));
    int position = 1;
    for (const PriceDay& day : days) putPriceDay(file, position++, day);
    return file;
}
inline FileBytes priceFile(int interval, std::initializer_list<PriceDay> days, int newestPosition) {
    return priceFile(interval, std::vector<PriceDay>(days), newestPosition);
}

}  // namespace th::select::fixtures
