// The security types: letters "A" to "O", type numbers 1 to 15, their
// names, and which data items and defaults each type has.
#pragma once

#include <cstdint>
#include <string_view>

namespace th::select {

inline constexpr int kTypeCount = 15;
// Types 1-14 may be chosen when a security is added; 15 only arises in
// catalogs made elsewhere.
inline constexpr int kChoosableTypes = 14;

// The type number of a type letter ("A" = 1 .. "O" = 15), or 0 for any
// other byte.
int typeNumber(std::uint8_t letter);
// The letter of type 1-15.
char typeLetter(int type);

// The 15-character name of type 1-15; " NOT DEFINED   " for any other number.
std::string_view typeName(int type);
// The 14 characters a list row shows for a type letter: the start of its
// name, or 14 blanks for a letter outside "A".."O".
std::string_view listTypeName(std::uint8_t letter);

// Types 1-3, whose lots are account balances.
bool isCashType(int type);

// The data items whose use depends on the type.
enum class DataItem {
    Exchange,
    Category,
    Maturity,
    PriceHistory,  // daily and weekly capacity
    Rank,
    Beta,
    Earnings,
    Income,
    PriceGoals,  // low and high goal
    Targets,     // buy and sell target
};

// Whether the add sequence asks for the item for this type.
bool asksWhenAdding(int type, DataItem item);
// Whether the change screen lets the item be changed for this type; the
// others give "Data not applicable to security type.".
bool canChange(int type, DataItem item);

enum class IncomeKind { None, InterestRate, Dividend };
// How the income is asked: as an interest rate (1-6), as a dividend per
// share (7-9 and 14), or not at all.
IncomeKind incomeKind(int type);
// The income column heading: "INT.RATE", "DIVIDEND" or " INCOME " (also
// for type 0, no type chosen yet).
std::string_view incomeHeading(int type);

// The beta x 100 a new security of the type starts with.
int defaultBeta(int type);
// 1 for T-bills, 2 for municipal bonds, 3 for all other types.
int incomeClass(int type);
// The payment schedule set after the income question: months between
// payments in the high nibble, the first month in the low nibble; 0 where
// none applies. maturityMonth is 1-12, or 0 when there is no maturity.
std::uint8_t incomeSchedule(int type, int maturityMonth);

}  // namespace th::select
