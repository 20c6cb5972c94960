/*
 * Reads and writes single fields of a record by 1-based position. Numbers are read through field
 * and decoded by kit::mbf; writes encode first and go through store, as setText does too. Bounds
 * are checked byte by byte, so a field across the end of the record is handled in part and not
 * refused.
 */
#include "data/record_bytes.h"

#include <algorithm>
#include <array>
#include <limits>

#include "kit/values/mbf.h"

namespace th::select::bytes {
namespace {

// The field's bytes that lie inside the record, zero bytes for the rest.
template <std::size_t N>
std::array<std::uint8_t, N> field(std::span<const std::uint8_t> record, int position) {
    std::array<std::uint8_t, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        // Position 31 of a 32-byte record starts at index 30, so a 4-byte field gets two stored
        // bytes and two zeros.
        const std::size_t at = static_cast<std::size_t>(position - 1) + i;
        if (at < record.size()) out[i] = record[at];
    }
    return out;
}

void store(std::span<std::uint8_t> record, int position, std::span<const std::uint8_t> value) {
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(position - 1) + i;
        // A value across the end keeps its leading bytes and loses the others without any sign to
        // the caller.
        if (at < record.size()) record[at] = value[i];
    }
}

}  // namespace

std::string text(std::span<const std::uint8_t> record, int position, int width) {
    // The length is width whatever the record holds, zero bytes included, so callers can compare
    // or copy the whole field.
    std::string out(static_cast<std::size_t>(width), '\0');
    for (int i = 0; i < width; ++i) {
        const std::size_t at = static_cast<std::size_t>(position - 1 + i);
        if (at < record.size()) out[static_cast<std::size_t>(i)] = static_cast<char>(record[at]);
    }
    return out;
}

void setText(std::span<std::uint8_t> record, int position, int width, std::string_view text) {
    // With width 4, ABCDEF becomes ABCD, and AB gets two blanks. The local copy outlives the view
    // of it passed to store.
    std::string padded(text.substr(0, static_cast<std::size_t>(width)));
    padded.resize(static_cast<std::size_t>(width), ' ');
    store(record, position, {reinterpret_cast<const std::uint8_t*>(padded.data()), padded.size()});
}

std::int16_t int16(std::span<const std::uint8_t> record, int position) {
    return kit::mbf::decodeInt16(field<2>(record, position));
}

void setInt16(std::span<std::uint8_t> record, int position, std::int16_t value) {
    store(record, position, kit::mbf::encodeInt16(value));
}

double single(std::span<const std::uint8_t> record, int position) {
    return kit::mbf::decodeSingle(field<4>(record, position));
}

void setSingle(std::span<std::uint8_t> record, int position, double value) {
    // Only 24 significant bits are kept, so a fraction such as 0.1 does not read back equal to the
    // double passed in. Whole numbers up to 2^24 do, which lets dates be compared exactly.
    store(record, position, kit::mbf::encodeSingle(value));
}

double doubleReal(std::span<const std::uint8_t> record, int position) {
    return kit::mbf::decodeDouble(field<8>(record, position));
}

void setDoubleReal(std::span<std::uint8_t> record, int position, double value) {
    store(record, position, kit::mbf::encodeDouble(value));
}

std::int16_t clampToInt16(long value) {
    // The limit comes before the cast, which would otherwise turn 40000 into -25536.
    return static_cast<std::int16_t>(std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                                                      std::numeric_limits<std::int16_t>::max()));
}

}  // namespace th::select::bytes
