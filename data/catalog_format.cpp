/*
 * Translates between the raw bytes of a catalog and its decoded header and securities. The header
 * is unpacked into a struct and packed again from it, while a security stays in its stored bytes
 * and each getter or setter works on those directly. Both go through one table of byte positions,
 * counted from 1 as the bytes:: helpers expect, so a plain subscript must subtract 1. The type
 * letter and the catalog's variant together decide how the symbol, exchange and key bytes are
 * read, so the letter has to be in place before the symbol is stored.
 */
#include "data/catalog_format.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "data/record_bytes.h"
#include "data/security_type.h"

namespace th::select {
namespace {

// Header byte positions.
constexpr int kMarkerAt = 1;
constexpr int kRecordLengthAt = 5;
constexpr int kMaxEntriesAt = 7;
constexpr int kEntryCountAt = 9;
constexpr int kLastUpdatedAt = 11;
constexpr int kTopIndexAt = 15;
constexpr int kSelectedIndexAt = 17;
constexpr int kTransactionsDateAt = 19;
constexpr int kDiskIdAt = 23;
constexpr int kChartIntervalAt = 25;
constexpr int kRsTagIndexAt = 27;

// Entry byte positions.
constexpr int kSymbolAt = 2;
constexpr int kSymbolWidth = 6;
// Seven characters from byte 2 end at byte 8, the first byte of the exchange, so a record can hold
// only one of the two.
constexpr int kLongSymbolWidth = 7;
constexpr int kExchangeAt = 8;
constexpr int kAfterLongSymbolAt = 9;  // a blank after a 7-character symbol
constexpr int kNameAt = 10;
constexpr int kRankAt = 30;
// Nine characters from here end at byte 42, so the last four lie on the maturity: whichever of the
// two is stored later overwrites that part of the other.
constexpr int kCategoryAt = 34;
constexpr int kMaturityAt = 39;
constexpr int kIncomeAt = 45;
constexpr int kUnitMultiplierAt = 49;
constexpr int kCurrentPriceAt = 53;
constexpr int kBuyTargetAt = 57;
constexpr int kSellTargetAt = 61;
constexpr int kDailyCapacityAt = 65;
constexpr int kWeeklyCapacityAt = 67;
constexpr int kMCapacityAt = 69;
constexpr int kBetaAt = 71;
constexpr int kEarningsAt = 73;
constexpr int kLowGoalAt = 77;
constexpr int kHighGoalAt = 81;

// "CAT2" keeps the income as a whole number of 1/400ths.
constexpr double kCat2IncomeScale = 400;

constexpr int kKeyLength = 8;

// The value x 400 rounded to the nearest whole number, limited to the
// int16 range; a NaN stores 0.
std::int16_t cat2Income(double value) {
    // Adding 0.5 before floor sends halves upward, for negative values too: a scaled -1.5 becomes
    // -1.
    const double scaled = std::floor(value * kCat2IncomeScale + 0.5);
    // Must come before the clamp, which lets a NaN through to a cast with no defined result.
    // Infinities need no such test, as the clamp limits them.
    if (std::isnan(scaled)) return 0;
    // An income of 2.5 is stored as 1000; 100 would need 40000, so it is stored as 32767 and reads
    // back as 81.9175.
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
}

int capacityPosition(PriceLetter letter) {
    switch (letter) {
        case PriceLetter::Daily: return kDailyCapacityAt;
        case PriceLetter::Weekly: return kWeeklyCapacityAt;
        case PriceLetter::M: return kMCapacityAt;
    }
    // Reached only by a value outside the enumeration, which is then treated as daily.
    return kDailyCapacityAt;
}

}  // namespace

CatalogHeader decodeCatalogHeader(std::span<const std::uint8_t> record) {
    CatalogHeader header;
    header.marker = bytes::text(record, kMarkerAt, 4);
    header.recordLength = bytes::int16(record, kRecordLengthAt);
    header.maxEntries = bytes::int16(record, kMaxEntriesAt);
    header.entryCount = bytes::int16(record, kEntryCountAt);
    header.lastUpdated = bytes::single(record, kLastUpdatedAt);
    header.topIndex = bytes::int16(record, kTopIndexAt);
    header.selectedIndex = bytes::int16(record, kSelectedIndexAt);
    header.transactionsDate = bytes::single(record, kTransactionsDateAt);
    header.diskId = bytes::int16(record, kDiskIdAt);
    header.chartInterval = bytes::int16(record, kChartIntervalAt);
    header.rsTagIndex = bytes::int16(record, kRsTagIndexAt);
    return header;
}

bool holdsItsEntries(std::span<const std::uint8_t> file) {
    const int count = decodeCatalogHeader(file).entryCount;
    // A negative count is refused before the cast, which would turn it into a huge size. The added
    // 1 is the header record: 3 entries need 4 x 128 = 512 bytes.
    return count >= 0 && file.size() >= static_cast<std::size_t>(count + 1) * kCatalogRecordLength;
}

std::array<std::uint8_t, kCatalogRecordLength> encodeCatalogHeader(const CatalogHeader& header) {
    // Bytes 29-128 have no field and stay zero, so decoding a header and encoding it again drops
    // whatever was stored there. The stamp functions below change a stored header in place
    // instead.
    std::array<std::uint8_t, kCatalogRecordLength> record{};
    bytes::setText(record, kMarkerAt, 4, header.marker);
    bytes::setInt16(record, kRecordLengthAt, bytes::clampToInt16(header.recordLength));
    bytes::setInt16(record, kMaxEntriesAt, bytes::clampToInt16(header.maxEntries));
    bytes::setInt16(record, kEntryCountAt, bytes::clampToInt16(header.entryCount));
    bytes::setSingle(record, kLastUpdatedAt, header.lastUpdated);
    bytes::setInt16(record, kTopIndexAt, bytes::clampToInt16(header.topIndex));
    bytes::setInt16(record, kSelectedIndexAt, bytes::clampToInt16(header.selectedIndex));
    bytes::setSingle(record, kTransactionsDateAt, header.transactionsDate);
    bytes::setInt16(record, kDiskIdAt, header.diskId);
    bytes::setInt16(record, kChartIntervalAt, bytes::clampToInt16(header.chartInterval));
    bytes::setInt16(record, kRsTagIndexAt, bytes::clampToInt16(header.rsTagIndex));
    return record;
}

std::int16_t newDiskId(std::uint32_t seed) {
    std::minstd_rand generator(seed);
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    for (;;) {
        // The result lies in -32768 .. 32767 and so fits the cast. lround takes halves away from
        // zero: a fraction of 0.5 gives -0.5 and then -1. After a 0 the generator has moved on, so
        // the next pass draws a different fraction; the same seed repeats the same identifier.
        const long id = std::lround(fraction(generator) * 65535 - 32768);
        if (id != 0) return static_cast<std::int16_t>(id);
    }
}

void stampDiskId(std::span<std::uint8_t> record, std::int16_t diskId) {
    bytes::setInt16(record, kDiskIdAt, diskId);
}

void stampTransactionsDate(std::span<std::uint8_t> record, double date) {
    bytes::setSingle(record, kTransactionsDateAt, date);
}

// Lower-case letters and blanks fail, so a padded symbol field must lose its trailing blanks
// before its characters are tested.
bool isSymbolCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '%'; }

SecurityRecord SecurityRecord::fromBytes(std::span<const std::uint8_t> record) {
    SecurityRecord security;
    // The constructor has already zeroed the bytes, so a short record leaves zeros behind it; of a
    // full 128-byte record the last 44 bytes are dropped.
    std::copy_n(record.begin(), std::min<std::size_t>(record.size(), kSecurityRecordSize),
                security.bytes_.begin());
    return security;
}

bool SecurityRecord::isEmpty() const {
    return std::all_of(bytes_.begin(), bytes_.end(), [](std::uint8_t b) { return b == 0; });
}

// The qualification is needed: the bare name would find this member, which takes no argument.
int SecurityRecord::typeNumber() const { return select::typeNumber(typeLetter()); }

// Depends on the type letter already in byte 1. On a new record, whose letter is still 0,
// setSymbol would use the 6-character field even in a cat3 catalog.
bool SecurityRecord::hasLongSymbol(CatalogVariant variant) const {
    return variant == CatalogVariant::cat3 && typeLetter() >= 'A' && typeLetter() <= 'E';
}

std::string SecurityRecord::symbol(CatalogVariant variant) const {
    return bytes::text(bytes_, kSymbolAt, hasLongSymbol(variant) ? kLongSymbolWidth : kSymbolWidth);
}

std::string SecurityRecord::trimmedSymbol(CatalogVariant variant) const {
    std::string text = symbol(variant);
    // For "AB    " the last nonblank is at 1 and erasing starts at 2. An all-blank field gives
    // npos, and npos + 1 wraps to 0, which empties the text.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void SecurityRecord::setSymbol(CatalogVariant variant, std::string_view symbol) {
    if (hasLongSymbol(variant)) {
        bytes::setText(bytes_, kSymbolAt, kLongSymbolWidth, symbol);
        bytes_[kAfterLongSymbolAt - 1] = ' ';
    } else {
        // Stops at byte 7, so the exchange in bytes 8-9 is left alone.
        bytes::setText(bytes_, kSymbolAt, kSymbolWidth, symbol);
    }
}

std::string SecurityRecord::exchange(CatalogVariant variant) const {
    return hasLongSymbol(variant) ? std::string(2, ' ') : bytes::text(bytes_, kExchangeAt, 2);
}

// Takes no variant and writes bytes 8-9 whatever the type, so it is not for a long symbol, whose
// 7th character is byte 8.
void SecurityRecord::setExchange(std::string_view exchange) { bytes::setText(bytes_, kExchangeAt, 2, exchange); }

std::string SecurityRecord::name() const { return bytes::text(bytes_, kNameAt, 20); }
void SecurityRecord::setName(std::string_view name) { bytes::setText(bytes_, kNameAt, 20, name); }
std::string SecurityRecord::rank() const { return bytes::text(bytes_, kRankAt, 4); }
void SecurityRecord::setRank(std::string_view rank) { bytes::setText(bytes_, kRankAt, 4, rank); }
std::string SecurityRecord::category() const { return bytes::text(bytes_, kCategoryAt, 9); }
void SecurityRecord::setCategory(std::string_view category) { bytes::setText(bytes_, kCategoryAt, 9, category); }
double SecurityRecord::maturity() const { return bytes::single(bytes_, kMaturityAt); }
void SecurityRecord::setMaturity(double date) { bytes::setSingle(bytes_, kMaturityAt, date); }

double SecurityRecord::income(CatalogVariant variant) const {
    if (variant == CatalogVariant::cat3) return bytes::single(bytes_, kIncomeAt);
    return bytes::int16(bytes_, kIncomeAt) / kCat2IncomeScale;
}

void SecurityRecord::setIncome(CatalogVariant variant, double value) {
    if (variant == CatalogVariant::cat3) {
        bytes::setSingle(bytes_, kIncomeAt, value);
        return;
    }
    bytes::setInt16(bytes_, kIncomeAt, cat2Income(value));
    // A cat2 income fills only two of the field's four bytes; the other two are cleared so that no
    // earlier contents remain.
    bytes::setInt16(bytes_, kIncomeAt + 2, 0);
}

double SecurityRecord::unitMultiplier() const { return bytes::single(bytes_, kUnitMultiplierAt); }
void SecurityRecord::setUnitMultiplier(double value) { bytes::setSingle(bytes_, kUnitMultiplierAt, value); }
double SecurityRecord::currentPrice() const { return bytes::single(bytes_, kCurrentPriceAt); }
void SecurityRecord::setCurrentPrice(double value) { bytes::setSingle(bytes_, kCurrentPriceAt, value); }
double SecurityRecord::buyTarget() const { return bytes::single(bytes_, kBuyTargetAt); }
void SecurityRecord::setBuyTarget(double value) { bytes::setSingle(bytes_, kBuyTargetAt, value); }
double SecurityRecord::sellTarget() const { return bytes::single(bytes_, kSellTargetAt); }
void SecurityRecord::setSellTarget(double value) { bytes::setSingle(bytes_, kSellTargetAt, value); }

int SecurityRecord::dailyCapacity() const { return capacity(PriceLetter::Daily); }
void SecurityRecord::setDailyCapacity(int records) { setCapacity(PriceLetter::Daily, records); }
int SecurityRecord::weeklyCapacity() const { return capacity(PriceLetter::Weekly); }
void SecurityRecord::setWeeklyCapacity(int records) { setCapacity(PriceLetter::Weekly, records); }
int SecurityRecord::mCapacity() const { return capacity(PriceLetter::M); }
void SecurityRecord::setMCapacity(int records) { setCapacity(PriceLetter::M, records); }

int SecurityRecord::capacity(PriceLetter letter) const { return bytes::int16(bytes_, capacityPosition(letter)); }
void SecurityRecord::setCapacity(PriceLetter letter, int records) {
    // Limits the value to the int16 range only; keeping it within 0 .. kLargestStoredCapacity is
    // up to the caller.
    bytes::setInt16(bytes_, capacityPosition(letter), bytes::clampToInt16(records));
}

int SecurityRecord::beta() const { return bytes::int16(bytes_, kBetaAt); }
void SecurityRecord::setBeta(int betaTimes100) {
    bytes::setInt16(bytes_, kBetaAt, bytes::clampToInt16(betaTimes100));
}
double SecurityRecord::earnings() const { return bytes::single(bytes_, kEarningsAt); }
void SecurityRecord::setEarnings(double value) { bytes::setSingle(bytes_, kEarningsAt, value); }
double SecurityRecord::lowGoal() const { return bytes::single(bytes_, kLowGoalAt); }
void SecurityRecord::setLowGoal(double value) { bytes::setSingle(bytes_, kLowGoalAt, value); }
double SecurityRecord::highGoal() const { return bytes::single(bytes_, kHighGoalAt); }
void SecurityRecord::setHighGoal(double value) { bytes::setSingle(bytes_, kHighGoalAt, value); }

SecurityKey securityKey(const SecurityRecord& record, CatalogVariant variant) {
    SecurityKey key = bytes::text(record.bytes(), 1, kKeyLength);
    // For a short symbol byte 8 belongs to the exchange. Blanking it gives securities that differ
    // only in their exchange the same key: type F with symbol ABC is "FABC" and four blanks.
    if (!record.hasLongSymbol(variant)) key[kKeyLength - 1] = ' ';
    return key;
}

std::array<std::uint8_t, kCatalogRecordLength> encodeEntryRecord(const SecurityRecord& record) {
    std::array<std::uint8_t, kCatalogRecordLength> out{};
    std::copy(record.bytes().begin(), record.bytes().end(), out.begin());
    return out;
}

SecurityRecord storedEntry(std::span<const std::uint8_t> file, int i) {
    // Record 0 is the header, so entry 1 starts at byte offset 128. i must not be negative, and 0
    // would read the header as a security.
    const auto offset = static_cast<std::size_t>(i) * kCatalogRecordLength;
    // Also keeps subspan within the file. With 300 bytes, entry 2 starts at 256 and gets the
    // remaining 44 bytes, while entry 3 at 384 is the empty slot.
    if (offset >= file.size()) return {};
    return SecurityRecord::fromBytes(
        file.subspan(offset, std::min<std::size_t>(kSecurityRecordSize, file.size() - offset)));
}

}  // namespace th::select
