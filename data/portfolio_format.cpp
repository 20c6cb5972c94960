/*
 * Maps the 64-byte header and lot records of a portfolio file to values and back, by byte
 * positions that count from 1. The header is decoded into a struct and encoded afresh, while a
 * LotRecord keeps its raw bytes and its getters and setters work straight on them. A changed field
 * is therefore already in the bytes a save copies, with no encoding step. storedLot picks one
 * record out of a whole file.
 */
#include "data/portfolio_format.h"

#include <algorithm>

#include "data/record_bytes.h"
#include "data/security_type.h"

namespace th::trans {
namespace bytes = select::bytes;
namespace {

// Header byte positions.
constexpr int kSignatureAt = 1;
constexpr int kRecordLengthAt = 5;
constexpr int kCapacityAt = 7;
constexpr int kLotCountAt = 9;
// A single takes four bytes, so the next field starts at 11 + 4 = 15; the integers take two each.
constexpr int kLastUpdatedAt = 11;
constexpr int kWindowTopAt = 15;
constexpr int kSelectedLotAt = 17;
constexpr int kReservedAAt = 19;
constexpr int kReservedBAt = 21;

// Lot byte positions.
constexpr int kKeyAt = 1;
constexpr int kKeyLength = 8;
// Lies inside the key: byte 1 is the type letter, bytes 2-8 the symbol.
constexpr int kSymbolAt = 2;
constexpr int kSymbolWidth = 7;
constexpr int kRawUnitsAt = 9;
constexpr int kPurchaseDateAt = 17;
// The purchase date ends at byte 20; bytes 21-28 have no accessor and stay as stored.
constexpr int kCostBasisAt = 29;
constexpr int kUnitsSoldAt = 37;
constexpr int kSaleDateAt = 45;
constexpr int kSecondReserveAt = 49;
constexpr int kSecondReserveWidth = 8;
constexpr int kNetProceedsAt = 57;

}  // namespace

// Signature and record length are not looked at, and the counts come out as stored; takePortfolio
// holds them to their limits.
PortfolioHeader decodePortfolioHeader(std::span<const std::uint8_t> record) {
    PortfolioHeader header;
    header.capacity = bytes::int16(record, kCapacityAt);
    header.lotCount = bytes::int16(record, kLotCountAt);
    header.lastUpdated = bytes::single(record, kLastUpdatedAt);
    header.windowTop = bytes::int16(record, kWindowTopAt);
    header.selectedLot = bytes::int16(record, kSelectedLotAt);
    header.reservedA = bytes::int16(record, kReservedAAt);
    header.reservedB = bytes::int16(record, kReservedBAt);
    return header;
}

std::array<std::uint8_t, kPortfolioRecordLength> encodePortfolioHeader(const PortfolioHeader& header) {
    std::array<std::uint8_t, kPortfolioRecordLength> record{};
    bytes::setText(record, kSignatureAt, 4, kPortfolioSignature);
    bytes::setInt16(record, kRecordLengthAt, kPortfolioRecordLength);
    // An int in memory but two bytes in the file, hence the clamp; the reserved values already
    // have that width.
    bytes::setInt16(record, kCapacityAt, bytes::clampToInt16(header.capacity));
    bytes::setInt16(record, kLotCountAt, bytes::clampToInt16(header.lotCount));
    bytes::setSingle(record, kLastUpdatedAt, header.lastUpdated);
    bytes::setInt16(record, kWindowTopAt, bytes::clampToInt16(header.windowTop));
    bytes::setInt16(record, kSelectedLotAt, bytes::clampToInt16(header.selectedLot));
    bytes::setInt16(record, kReservedAAt, header.reservedA);
    bytes::setInt16(record, kReservedBAt, header.reservedB);
    return record;
}

LotRecord LotRecord::fromBytes(std::span<const std::uint8_t> record) {
    LotRecord lot;
    // A longer span is cut to one record, which storedLot relies on when it passes the whole rest
    // of the file.
    std::copy_n(record.begin(), std::min<std::size_t>(record.size(), kPortfolioRecordLength), lot.bytes_.begin());
    return lot;
}

int LotRecord::typeNumber() const { return select::typeNumber(securityType()); }
bool LotRecord::isCashType() const { return select::isCashType(typeNumber()); }

LotKey LotRecord::lotKey() const { return bytes::text(bytes_, kKeyAt, kKeyLength); }
void LotRecord::setLotKey(std::string_view key) { bytes::setText(bytes_, kKeyAt, kKeyLength, key); }
std::string LotRecord::symbol() const { return bytes::text(bytes_, kSymbolAt, kSymbolWidth); }
// Changes part of the sort key, so a lot already in a portfolio may need resortLots afterwards.
void LotRecord::setSymbol(std::string_view symbol) { bytes::setText(bytes_, kSymbolAt, kSymbolWidth, symbol); }

double LotRecord::rawUnits() const { return bytes::doubleReal(bytes_, kRawUnitsAt); }
void LotRecord::setRawUnits(double value) { bytes::setDoubleReal(bytes_, kRawUnitsAt, value); }
double LotRecord::purchaseDate() const { return bytes::single(bytes_, kPurchaseDateAt); }
// The date orders lots of one key, so changing it can also put a lot out of place.
void LotRecord::setPurchaseDate(double date) { bytes::setSingle(bytes_, kPurchaseDateAt, date); }
double LotRecord::costBasis() const { return bytes::doubleReal(bytes_, kCostBasisAt); }
void LotRecord::setCostBasis(double amount) { bytes::setDoubleReal(bytes_, kCostBasisAt, amount); }
double LotRecord::unitsSold() const { return bytes::doubleReal(bytes_, kUnitsSoldAt); }
void LotRecord::setUnitsSold(double units) { bytes::setDoubleReal(bytes_, kUnitsSoldAt, units); }
double LotRecord::saleDate() const { return bytes::single(bytes_, kSaleDateAt); }
void LotRecord::setSaleDate(double date) { bytes::setSingle(bytes_, kSaleDateAt, date); }
double LotRecord::netProceeds() const { return bytes::doubleReal(bytes_, kNetProceedsAt); }
void LotRecord::setNetProceeds(double amount) { bytes::setDoubleReal(bytes_, kNetProceedsAt, amount); }

void LotRecord::clearSecondReserve() {
    // Position 49 is index 48: indexes 48 to 55 become zero, and the net proceeds from index 56 on
    // are kept.
    std::fill_n(bytes_.begin() + (kSecondReserveAt - 1), kSecondReserveWidth, std::uint8_t{0});
}

LotRecord storedLot(std::span<const std::uint8_t> file, int i) {
    const auto offset = static_cast<std::size_t>(i) * kPortfolioRecordLength;
    // subspan must not start beyond the end. In a file of 100 bytes lot 1 gets 36 bytes and 28
    // zeros, while lot 2, at offset 128, is blank.
    if (offset >= file.size()) return {};
    return LotRecord::fromBytes(file.subspan(offset));
}

}  // namespace th::trans
