// The layout of "CATALOG.POR": 128-byte records, record 1 the header,
// record i + 1 entry i, of which bytes 1-84 are the security's data and the
// rest zero bytes. Everything here works on bytes; nothing touches a file.
//
// Two variants exist. "CAT2", which the suite creates, stores the income
// as an int16 holding the value x 400; "CAT3", made elsewhere, stores it as
// an MBF single and gives types A-E a 7-character symbol (bytes 2-8) and no
// exchange. A catalog keeps its variant for ever.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace th::select {

inline constexpr std::string_view kCatalogName = "CATALOG.POR";
inline constexpr int kCatalogRecordLength = 128;
inline constexpr int kSecurityRecordSize = 84;
inline constexpr std::string_view kCat2Marker = "CAT2";
inline constexpr std::string_view kCat3Marker = "CAT3";

// The largest number of records a stored capacity may give; a catalog
// entry whose daily capacity lies outside 0 .. 1023 is damaged.
inline constexpr int kLargestStoredCapacity = 1023;

// Which of the two layouts a catalog has (see above).
enum class CatalogVariant { cat2, cat3 };

// The price history files a security may have, by the letter that begins
// their names.
enum class PriceLetter : char { Daily = 'D', Weekly = 'W', M = 'M' };

// The interval of the daily and the weekly price histories, as its days;
// the stock select screen's chart interval is one of them.
enum class ChartInterval { daily = 1, weekly = 7 };
constexpr int days(ChartInterval interval) { return static_cast<int>(interval); }

// Record 1, decoded. Bytes it does not list are zero when written.
struct CatalogHeader {
    std::string marker;  // bytes 1-4, as stored
    int recordLength = kCatalogRecordLength;
    int maxEntries = 0;
    int entryCount = 0;
    double lastUpdated = 0;  // date number
    int topIndex = 0;
    int selectedIndex = 0;
    double transactionsDate = 0;
    std::int16_t diskId = 0;
    int chartInterval = 0;
    int rsTagIndex = 0;

    bool hasKnownMarker() const { return marker == kCat2Marker || marker == kCat3Marker; }
    CatalogVariant variant() const { return marker == kCat3Marker ? CatalogVariant::cat3 : CatalogVariant::cat2; }
};

// A record shorter than 128 bytes reads as if padded with zero bytes.
CatalogHeader decodeCatalogHeader(std::span<const std::uint8_t> record);
std::array<std::uint8_t, kCatalogRecordLength> encodeCatalogHeader(const CatalogHeader& header);
// Whether a stored catalog is long enough for its header and every entry
// the header counts. One cut short is defective in every program, which
// must then leave it as it is, header included.
bool holdsItsEntries(std::span<const std::uint8_t> file);
// A fresh diskette identifier from the seed: the nearest whole number to
// a fraction in [0, 1) x 65535 - 32768, drawn again while it is 0. Any
// nonzero value will do; what matters is that starts differ.
std::int16_t newDiskId(std::uint32_t seed);
// Puts a diskette identifier into bytes 23-24 of a stored header, leaving
// every other byte as it is.
void stampDiskId(std::span<std::uint8_t> record, std::int16_t diskId);
// Puts the date of the last transactions update into bytes 19-22 of a
// stored header, leaving every other byte as it is.
void stampTransactionsDate(std::span<std::uint8_t> record, double date);

// "A"-"Z", "0"-"9", "-" and "%": the characters a symbol may hold, and so
// the only ones that ever reach a price history file name.
bool isSymbolCharacter(char c);

// The 8 bytes by which the catalog is ordered: the type letter and the
// symbol field. Compared as plain byte strings (std::string compares its
// characters as unsigned).
using SecurityKey = std::string;
// The key of "no tag": 8 blanks.
inline const SecurityKey kNoTag(8, ' ');

// One security: bytes 1-84 of an entry record, kept exactly as stored so
// that fields this program does not use pass through unchanged. The all-zero
// record is the empty slot and the template of a new security. Fields whose
// place depends on the variant take the catalog's variant.
class SecurityRecord {
public:
    using Bytes = std::array<std::uint8_t, kSecurityRecordSize>;

    SecurityRecord() { bytes_.fill(0); }
    // The first 84 bytes of an entry record; missing bytes read as zero.
    static SecurityRecord fromBytes(std::span<const std::uint8_t> record);

    const Bytes& bytes() const { return bytes_; }
    Bytes& bytes() { return bytes_; }
    bool isEmpty() const;
    bool operator==(const SecurityRecord&) const = default;

    std::uint8_t typeLetter() const { return bytes_[0]; }
    void setTypeLetter(char letter) { bytes_[0] = static_cast<std::uint8_t>(letter); }
    int typeNumber() const;  // 1-15, 0 for a letter outside "A".."O"

    // True for types A-E of a "CAT3" catalog, whose symbol is 7 characters.
    bool hasLongSymbol(CatalogVariant variant) const;
    // The symbol field as stored: 6 characters, or 7 for a long symbol.
    std::string symbol(CatalogVariant variant) const;
    // The symbol without its trailing blanks.
    std::string trimmedSymbol(CatalogVariant variant) const;
    // Stores the symbol blank-padded into its field; a long symbol also
    // blanks byte 9, which the catalog's read checks.
    void setSymbol(CatalogVariant variant, std::string_view symbol);

    // Bytes 8-9; blanks for a long symbol, which leaves no room for it.
    std::string exchange(CatalogVariant variant) const;
    void setExchange(std::string_view exchange);

    std::string name() const;
    void setName(std::string_view name);
    std::string rank() const;
    void setRank(std::string_view rank);
    // Types H and I keep a category where the others keep the maturity:
    // the two share bytes 39-42.
    std::string category() const;
    void setCategory(std::string_view category);
    double maturity() const;
    void setMaturity(double date);

    int incomeClass() const { return bytes_[42]; }
    void setIncomeClass(int value) { bytes_[42] = static_cast<std::uint8_t>(value); }
    std::uint8_t incomeSchedule() const { return bytes_[43]; }
    void setIncomeSchedule(std::uint8_t value) { bytes_[43] = value; }

    // "CAT3": an MBF single. "CAT2": the int16 value x 400 rounded to the
    // nearest whole number (at most 81.9174), bytes 47-48 zero.
    double income(CatalogVariant variant) const;
    void setIncome(CatalogVariant variant, double value);

    double unitMultiplier() const;
    void setUnitMultiplier(double value);
    double currentPrice() const;
    void setCurrentPrice(double value);
    double buyTarget() const;
    void setBuyTarget(double value);
    double sellTarget() const;
    void setSellTarget(double value);

    int dailyCapacity() const;
    void setDailyCapacity(int records);
    int weeklyCapacity() const;
    void setWeeklyCapacity(int records);
    int mCapacity() const;
    void setMCapacity(int records);
    // The capacity of the file with that letter.
    int capacity(PriceLetter letter) const;
    void setCapacity(PriceLetter letter, int records);

    int beta() const;  // beta x 100
    void setBeta(int betaTimes100);
    double earnings() const;
    void setEarnings(double value);
    double lowGoal() const;
    void setLowGoal(double value);
    double highGoal() const;
    void setHighGoal(double value);

private:
    Bytes bytes_;
};

// The first 8 bytes with byte 8 made a blank, except for a long symbol,
// whose 7th character it is.
SecurityKey securityKey(const SecurityRecord& record, CatalogVariant variant);

// An entry record as written: the 84 bytes followed by 44 zero bytes.
std::array<std::uint8_t, kCatalogRecordLength> encodeEntryRecord(const SecurityRecord& record);
// Entry i (from 1) of a stored catalog; one the file ends before reads as
// the empty slot, one it ends inside as padded with zero bytes.
SecurityRecord storedEntry(std::span<const std::uint8_t> file, int i);

}  // namespace th::select
