/*
 * Answers what a security type is called, which data items it has and which defaults it takes.
 * Types are numbers here and letters in a record, with typeNumber and typeLetter converting
 * between them. The rules build on each other: canChange falls back on asksWhenAdding, which asks
 * incomeKind about income, so a change to one carries into the next.
 */
#include "data/security_type.h"

#include <array>
#include <initializer_list>

namespace th::select {
namespace {

// Index 0 is the name of no type; it is never shown.
constexpr std::array<std::string_view, kTypeCount + 1> kNames{
    " NOT DEFINED   ", " CASH EQUIV.   ", " MARGIN ACCT.  ", " COMM. PAPER   ",
    " T-BILLS,ETC.  ", " MUNI. BONDS   ", " CORP. BONDS   ", " PREF. STOCK   ",
    " COMMON STOCK  ", " MUTUAL FUND   ", " STOCK WARR.   ", " CALL OPTIONS  ",
    " PUT OPTIONS   ", " PREC. METALS  ", " COMPOS.INDEX  ", " NOT DEFINED   ",
};

// The names are 15 characters wide and end in blanks, so the cut to 14 loses only a blank.
constexpr int kListNameWidth = 14;
constexpr std::string_view kNoListName = "              ";

bool isOneOf(int type, std::initializer_list<int> types) {
    for (int t : types)
        if (t == type) return true;
    return false;
}

bool inRange(int type, int first, int last) { return type >= first && type <= last; }

}  // namespace

// A gives 1 and O gives 15; a small letter or a blank gives 0.
int typeNumber(std::uint8_t letter) { return letter >= 'A' && letter <= 'O' ? letter - 64 : 0; }

// Undoes typeNumber for 1 to 15 only: 8 gives H, but 0 gives the @ sign, which typeNumber reads
// back as 0.
char typeLetter(int type) { return static_cast<char>(64 + type); }

std::string_view typeName(int type) { return kNames[inRange(type, 1, kTypeCount) ? type : 0]; }

std::string_view listTypeName(std::uint8_t letter) {
    const int type = typeNumber(letter);
    // A letter of no type leaves the column blank, while type 15 shows its name, NOT DEFINED.
    return type == 0 ? kNoListName : typeName(type).substr(0, kListNameWidth);
}

bool isCashType(int type) { return inRange(type, 1, 3); }

// Type 8, for example, is asked for every item except the maturity.
bool asksWhenAdding(int type, DataItem item) {
    switch (item) {
        case DataItem::Exchange: return isOneOf(type, {6, 7, 8, 10, 11, 12});
        case DataItem::Category: return isOneOf(type, {8, 9});
        case DataItem::Maturity: return isOneOf(type, {1, 3, 4, 5, 6, 7, 10, 11, 12});
        case DataItem::PriceHistory: return inRange(type, 4, 14);
        case DataItem::Rank: return inRange(type, 5, 8);
        case DataItem::Beta: return inRange(type, 4, 14);
        case DataItem::Earnings: return isOneOf(type, {8, 14});
        // Follows incomeKind, which makes it types 1-9 and 14.
        case DataItem::Income: return incomeKind(type) != IncomeKind::None;
        case DataItem::PriceGoals: return inRange(type, 7, 14);
        case DataItem::Targets: return inRange(type, 4, 14);
    }
    return false;
}

// Wider than asksWhenAdding for two items: types 4-6 can have price goals changed though they are
// not asked for them, and beta can be changed for any type.
bool canChange(int type, DataItem item) {
    switch (item) {
        case DataItem::Beta: return true;
        case DataItem::PriceGoals: return inRange(type, 4, 14);
        default: return asksWhenAdding(type, item);
    }
}

IncomeKind incomeKind(int type) {
    if (inRange(type, 1, 6)) return IncomeKind::InterestRate;
    if (inRange(type, 7, 9) || type == 14) return IncomeKind::Dividend;
    return IncomeKind::None;
}

// Type 14 has the dividend kind but gets the general heading, so the heading cannot be derived
// from incomeKind. Each heading is 8 characters wide.
std::string_view incomeHeading(int type) {
    if (inRange(type, 1, 6)) return "INT.RATE";
    if (inRange(type, 7, 9)) return "DIVIDEND";
    return " INCOME ";
}

int defaultBeta(int type) {
    if (inRange(type, 4, 5)) return 50;
    if (inRange(type, 6, 7)) return 75;
    if (inRange(type, 8, 9)) return 100;
    if (inRange(type, 10, 14)) return 150;
    // Reached by types 1-3 and 15 and by numbers that are no type.
    return 0;
}

int incomeClass(int type) {
    switch (type) {
        case 4: return 1;
        case 5: return 2;
        default: return 3;
    }
}

// The maturity month matters only for types 5 and 6.
std::uint8_t incomeSchedule(int type, int maturityMonth) {
    if (isCashType(type)) return 0x11;
    if (type == 4) return 0xCC;
    if (inRange(type, 7, 9)) return 0x33;
    if (inRange(type, 5, 6)) {
        // Half-yearly, in the maturity month or six months before it.
        if (maturityMonth < 1 || maturityMonth > 12) return 0x66;
        // Months 3 and 9 both give 0x63. Months 6 and 12 give 0x66, the same as an unknown month.
        return static_cast<std::uint8_t>(0x60 + (maturityMonth > 6 ? maturityMonth - 6 : maturityMonth));
    }
    // Types 10-15 have no schedule, including type 14 with its dividend kind.
    return 0;
}

}  // namespace th::select
