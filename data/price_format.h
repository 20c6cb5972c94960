// The layout of the price history files "D", "W" or "M" + symbol + ".QXP":
// 32-byte records, record 1 the header, records 2 .. N + 1 the N data
// records, which form a ring whose newest record is at newestPosition.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/catalog_format.h"

namespace th::select {

inline constexpr int kPriceRecordLength = 32;
inline constexpr std::string_view kPriceMarker = "QXP2";

// Record 1. This program writes the "QXP2" form; the older form (bytes
// 1-2 N, 3-4 interval, 5-6 newest position, 7-12 the three values, and no
// 12-byte field) is read as well.
struct PriceHeader {
    bool olderForm = false;
    int capacity = 0;        // "QXP2" bytes 7-8
    int recordCount = 0;     // "QXP2" bytes 9-10, the older form's N: the data records
    int interval = 1;        // 1 daily, 7 weekly, above 7 one record per month
    int newestPosition = 0;  // 1 .. N
    // Kept for the price input programs and carried unchanged.
    std::array<std::int16_t, 3> inputValues{};
    std::array<std::uint8_t, 12> inputField{};  // zero bytes after the older form
};

// A record shorter than 32 bytes reads as if padded with zero bytes.
PriceHeader decodePriceHeader(std::span<const std::uint8_t> record);
// The "QXP2" form, with capacity and recordCount both records and the
// newest record last.
std::array<std::uint8_t, kPriceRecordLength> encodePriceHeader(const PriceHeader& header, int records);
// The "QXP2" form of a file whose ring stays where it is: capacity and
// recordCount both the header's recordCount, its newestPosition kept.
std::array<std::uint8_t, kPriceRecordLength> encodeRingHeader(const PriceHeader& header);

// The largest price and volume a record is given. Every value is an MBF
// single, 24 significant bits: a price keeps its thousandths only below
// 16384, so four whole digits and three decimals are what a record holds
// as typed (99999.999 would be stored as 100000, above the limit itself).
// A volume above 2^24 is kept to 8 significant digits, enough for a count
// of shares.
inline constexpr double kLargestPrice = 9999.999;
inline constexpr double kLargestVolume = 999999999;

// A data record: a date and seven values, kept as stored bytes so that
// values a program does not set pass through unchanged. Every program
// gives the values the same meaning: 1 the high, 2 the low, 3 the volume in
// shares, 4 the close (the price the reports take; kNoPrice there means the
// day has no price); 5-7 are written as zero and carried unchanged.
class PriceRecord {
public:
    using Bytes = std::array<std::uint8_t, kPriceRecordLength>;
    static constexpr int kValues = 7;
    static constexpr int kHighValue = 1;
    static constexpr int kLowValue = 2;
    static constexpr int kVolumeValue = 3;
    static constexpr int kPriceValue = 4;
    static constexpr double kNoPrice = -1;

    PriceRecord() { bytes_.fill(0); }
    static PriceRecord fromBytes(std::span<const std::uint8_t> record);

    const Bytes& bytes() const { return bytes_; }
    double date() const;
    void setDate(double date);
    // Value 1-7.
    double value(int n) const;
    void setValue(int n, double value);
    double price() const { return value(kPriceValue); }
    double high() const { return value(kHighValue); }
    double low() const { return value(kLowValue); }
    double volume() const { return value(kVolumeValue); }
    // The day's close, high, low and volume; values 5-7 are left alone.
    void setPrices(double close, double high, double low, double volume);
    bool hasPrice() const { return price() != kNoPrice; }
    // The seven values of another record, its date left alone.
    void takeValues(const PriceRecord& other);

private:
    Bytes bytes_;
};

// The date and the day's price of a data record where it is stored, for
// scans that pass over most records without taking them; a record shorter
// than 32 bytes reads as if padded with zero bytes.
double storedDate(std::span<const std::uint8_t> record);
double storedPrice(std::span<const std::uint8_t> record);

// Of a whole stored file, for such scans: its header, and the record at
// data position p (file record p + 1), which is short or empty where the
// file lacks its bytes and so reads as zero bytes there.
PriceHeader storedHeader(std::span<const std::uint8_t> file);
std::span<const std::uint8_t> storedRecord(std::span<const std::uint8_t> file, int position);

// The file name: the data path (trailing blanks cut), the letter, the
// symbol without trailing blanks and ".QXP". Nothing when the symbol holds
// a character a symbol may not have: such a name is never formed.
std::optional<std::string> priceFileName(std::string_view dataPath, PriceLetter letter,
                                         const SecurityRecord& security, CatalogVariant variant);

}  // namespace th::select
