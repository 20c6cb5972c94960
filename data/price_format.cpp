/*
 * Translates between the 32-byte records of a price history file and PriceHeader and PriceRecord.
 * Two header layouts are read, told apart by the marker, but encoding gives only the marked one.
 * Positions count from 1, as the bytes functions expect, so code that indexes a record directly
 * subtracts 1. A scan can take storedHeader, then storedRecord for each position, and read the
 * date and price from the returned view without copying a record; PriceRecord holds its own copy
 * for changing.
 */
#include "data/price_format.h"

#include <algorithm>

#include "data/record_bytes.h"
#include "kit/values/data_file_name.h"

namespace th::select {
namespace {

// "QXP2" header positions.
constexpr int kMarkerAt = 1;
// Written by encodeRingHeader; decodePriceHeader does not look at it.
constexpr int kRecordLengthAt = 5;
constexpr int kCapacityAt = 7;
constexpr int kRecordCountAt = 9;
constexpr int kIntervalAt = 11;
constexpr int kNewestAt = 13;
constexpr int kInputValuesAt = 15;
// The three 16-bit values before it fill bytes 15-20, and its 12 bytes run from 21 to 32, the end
// of the record.
constexpr int kInputFieldAt = 21;

// Older header positions.
constexpr int kOlderCountAt = 1;
constexpr int kOlderIntervalAt = 3;
constexpr int kOlderNewestAt = 5;
constexpr int kOlderInputValuesAt = 7;

constexpr int kDateAt = 1;
// Value n starts at byte 5 + 4 * (n - 1): the close, value 4, at byte 17, and value 7 at byte 29,
// ending with the record.
constexpr int kValuesAt = 5;
constexpr int kSingleSize = 4;
constexpr auto kRecord = static_cast<std::size_t>(kPriceRecordLength);

void readInputValues(PriceHeader& header, std::span<const std::uint8_t> record, int position) {
    for (std::size_t i = 0; i < header.inputValues.size(); ++i)
        header.inputValues[i] = bytes::int16(record, position + 2 * static_cast<int>(i));
}

}  // namespace

PriceHeader decodePriceHeader(std::span<const std::uint8_t> record) {
    PriceHeader header;
    // An empty record gives four zero characters here, so it falls through to the older form and
    // comes out with a record count of 0, which PriceRing::fromFile and seriesFromFile refuse.
    if (bytes::text(record, kMarkerAt, 4) == kPriceMarker) {
        header.capacity = bytes::int16(record, kCapacityAt);
        header.recordCount = bytes::int16(record, kRecordCountAt);
        header.interval = bytes::int16(record, kIntervalAt);
        header.newestPosition = bytes::int16(record, kNewestAt);
        readInputValues(header, record, kInputValuesAt);
        // The text has exactly the width asked for, even from a short record, so the copy fills
        // inputField without overrunning it.
        const std::string field = bytes::text(record, kInputFieldAt, static_cast<int>(header.inputField.size()));
        std::copy(field.begin(), field.end(), header.inputField.begin());
        return header;
    }
    header.olderForm = true;
    // The older form holds a single count, which serves as the capacity too.
    header.capacity = header.recordCount = bytes::int16(record, kOlderCountAt);
    header.interval = bytes::int16(record, kOlderIntervalAt);
    header.newestPosition = bytes::int16(record, kOlderNewestAt);
    readInputValues(header, record, kOlderInputValuesAt);
    return header;
}

std::array<std::uint8_t, kPriceRecordLength> encodePriceHeader(const PriceHeader& header, int records) {
    PriceHeader inOrder = header;
    // Holds only if the caller writes the records oldest first, as priceFileImage does. The
    // capacity needs no setting, since encodeRingHeader takes it from recordCount.
    inOrder.recordCount = inOrder.newestPosition = records;
    return encodeRingHeader(inOrder);
}

std::array<std::uint8_t, kPriceRecordLength> encodeRingHeader(const PriceHeader& header) {
    std::array<std::uint8_t, kPriceRecordLength> record{};
    // The header's own capacity is not written. A count above 32767 is stored as 32767 instead of
    // wrapping to a negative number.
    const std::int16_t count = bytes::clampToInt16(header.recordCount);
    bytes::setText(record, kMarkerAt, 4, kPriceMarker);
    bytes::setInt16(record, kRecordLengthAt, kPriceRecordLength);
    bytes::setInt16(record, kCapacityAt, count);
    bytes::setInt16(record, kRecordCountAt, count);
    bytes::setInt16(record, kIntervalAt, bytes::clampToInt16(header.interval));
    bytes::setInt16(record, kNewestAt, bytes::clampToInt16(header.newestPosition));
    for (std::size_t i = 0; i < header.inputValues.size(); ++i)
        bytes::setInt16(record, kInputValuesAt + 2 * static_cast<int>(i), header.inputValues[i]);
    // Byte 21 is index 20, so the 12 bytes end at index 31, the last of the record.
    std::copy(header.inputField.begin(), header.inputField.end(), record.begin() + (kInputFieldAt - 1));
    return record;
}

PriceRecord PriceRecord::fromBytes(std::span<const std::uint8_t> record) {
    PriceRecord out;
    // Bytes past the 32nd are ignored, so a caller may pass all the rest of a file from the
    // record's offset on.
    std::copy_n(record.begin(), std::min<std::size_t>(record.size(), kPriceRecordLength), out.bytes_.begin());
    return out;
}

double PriceRecord::date() const { return storedDate(bytes_); }
void PriceRecord::setDate(double date) { bytes::setSingle(bytes_, kDateAt, date); }
// n is not checked: 0 would address the date at byte 1, and 8 lies past the record, where a read
// gives zero bytes.
double PriceRecord::value(int n) const { return bytes::single(bytes_, kValuesAt + kSingleSize * (n - 1)); }
void PriceRecord::setValue(int n, double value) {
    bytes::setSingle(bytes_, kValuesAt + kSingleSize * (n - 1), value);
}

double storedDate(std::span<const std::uint8_t> record) { return bytes::single(record, kDateAt); }
double storedPrice(std::span<const std::uint8_t> record) {
    return bytes::single(record, kValuesAt + kSingleSize * (PriceRecord::kPriceValue - 1));
}

PriceHeader storedHeader(std::span<const std::uint8_t> file) {
    // The limit is needed because first() may not be asked for more bytes than the span has.
    return decodePriceHeader(file.first(std::min(kRecord, file.size())));
}

std::span<const std::uint8_t> storedRecord(std::span<const std::uint8_t> file, int position) {
    // The header takes offset 0, so data position 1 starts at byte offset 32 without subtracting
    // 1.
    const std::size_t offset = static_cast<std::size_t>(position) * kRecord;
    if (offset >= file.size()) return {};
    return file.subspan(offset, std::min(kRecord, file.size() - offset));
}

// The arguments start with the close, while the record stores high, low, volume and then close.
void PriceRecord::setPrices(double close, double high, double low, double volume) {
    setValue(kPriceValue, close);
    setValue(kHighValue, high);
    setValue(kLowValue, low);
    setValue(kVolumeValue, volume);
}

void PriceRecord::takeValues(const PriceRecord& other) {
    // Copies bytes 5-32 as stored, without decoding them, so values 5-7 come along exactly.
    std::copy(other.bytes_.begin() + (kValuesAt - 1), other.bytes_.end(), bytes_.begin() + (kValuesAt - 1));
}

std::optional<std::string> priceFileName(std::string_view dataPath, PriceLetter letter,
                                         const SecurityRecord& security, CatalogVariant variant) {
    const std::string symbol = security.trimmedSymbol(variant);
    if (!std::all_of(symbol.begin(), symbol.end(), isSymbolCharacter)) return std::nullopt;
    // The enumerator's value is itself the letter that starts the name.
    return kit::dataFileName(dataPath, std::string(1, static_cast<char>(letter)) + symbol + ".QXP");
}

}  // namespace th::select
