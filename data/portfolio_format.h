// The layout of a portfolio file (name + ".POR"): 64-byte records, record 1
// the header, record i + 1 lot i. A new file is preallocated to capacity + 1
// records; records beyond the lot count are ignored when read and may still
// hold lots deleted since. Everything here works on bytes; nothing touches
// a file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace th::trans {

inline constexpr int kPortfolioRecordLength = 64;
// A portfolio's file: its name, trailing blanks cut, + this.
inline constexpr std::string_view kPortfolioExtension = ".POR";
inline constexpr std::string_view kPortfolioSignature = "POR2";
// The largest number of lots a portfolio holds, whatever its header says.
inline constexpr int kMaxLots = 255;
// Types 1-13 ("A" to "M") can be held in a portfolio and bought.
inline constexpr int kLastLotType = 13;
// The values a new header carries in bytes 19-22; no program uses them,
// every save writes back what it read.
inline constexpr std::int16_t kReservedA = 2800;
inline constexpr std::int16_t kReservedB = 1000;

// Record 1, decoded. Bytes it does not list are zero when written, and the
// signature is written as "POR2" whatever was read.
struct PortfolioHeader {
    int capacity = 0;  // as stored; the program holds at most kMaxLots
    int lotCount = 0;
    double lastUpdated = 0;  // date number of the last save that wrote the lots
    int windowTop = 0;
    int selectedLot = 0;
    std::int16_t reservedA = kReservedA;
    std::int16_t reservedB = kReservedB;
};

// A record shorter than 64 bytes reads as if padded with zero bytes.
PortfolioHeader decodePortfolioHeader(std::span<const std::uint8_t> record);
std::array<std::uint8_t, kPortfolioRecordLength> encodePortfolioHeader(const PortfolioHeader& header);

// The 8 bytes by which lots are ordered: the type letter and the symbol
// field, compared as plain byte strings. Equal to the securityKey of the
// lot's catalog entry.
using LotKey = std::string;

// One lot: a 64-byte record kept exactly as stored, so that the reserved
// bytes pass through unchanged. The all-zero record is the blank template.
class LotRecord {
public:
    using Bytes = std::array<std::uint8_t, kPortfolioRecordLength>;

    LotRecord() { bytes_.fill(0); }
    // The first 64 bytes; missing bytes read as zero.
    static LotRecord fromBytes(std::span<const std::uint8_t> record);

    const Bytes& bytes() const { return bytes_; }
    Bytes& bytes() { return bytes_; }
    bool operator==(const LotRecord&) const = default;

    std::uint8_t securityType() const { return bytes_[0]; }
    // 1-15 for "A".."O", 0 for any other byte.
    int typeNumber() const;
    bool isCashType() const;

    // Bytes 1-8.
    LotKey lotKey() const;
    // Bytes 1-8 from a key (cut or blank-padded to 8 characters).
    void setLotKey(std::string_view key);
    // Bytes 2-8, the 7-character symbol field.
    std::string symbol() const;
    void setSymbol(std::string_view symbol);

    // Units divided by the multiplier in force when they were entered.
    double rawUnits() const;
    void setRawUnits(double value);
    double purchaseDate() const;
    void setPurchaseDate(double date);
    double costBasis() const;
    void setCostBasis(double amount);
    double unitsSold() const;
    void setUnitsSold(double units);
    double saleDate() const;
    void setSaleDate(double date);
    double netProceeds() const;
    void setNetProceeds(double amount);
    // Bytes 49-56, carried along; a sale zeroes them in an unsold remainder.
    void clearSecondReserve();

    // A lot with no sale date above 0 is open.
    bool isOpen() const { return !(saleDate() > 0); }

private:
    Bytes bytes_;
};

// Lot i (from 1) of a stored portfolio; one the file ends before reads as
// the blank template, one it ends inside as padded with zero bytes.
LotRecord storedLot(std::span<const std::uint8_t> file, int i);

}  // namespace th::trans
