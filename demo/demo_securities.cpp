/*
 * Holds the demo's securities as a fixed table and turns a row into a catalog record. The rules of
 * data/security_type.h decide which columns of a row count: securityRecord asks them about each
 * optional item, so a figure in a column the type does not use stays out of the record. Maturities
 * are kept as months from today and become dates only when a record is made. Row order matters to
 * the callers too, since the catalog is filled and the prices are walked in that order.
 */
#include "demo/demo_securities.h"

#include <array>

#include "data/security_type.h"
#include "kit/values/compact_date.h"

namespace th::demo {
namespace {

using select::DataItem;

// clang-format off
constexpr std::array kSecurities = {
    //           type sym       exch  name                    rank   category  mat  income  beta  eps   lowG   highG  buyT   sellT  price   vol     volume
    DemoSecurity{'A', "MMKT",   "",   "HARBORLINE MONEY MKT", "",    "",        0,  4.85,    0,   0,     0,     0,     0,     0,      0,      0,      0},
    DemoSecurity{'A', "SAVE",   "",   "FIRST CEDAR SAVINGS",  "",    "",        0,  3.10,    0,   0,     0,     0,     0,     0,      0,      0,      0},
    DemoSecurity{'B', "MARGIN", "",   "BROKER MARGIN ACCT",   "",    "",        0,  9.25,    0,   0,     0,     0,     0,     0,      0,      0,      0},
    DemoSecurity{'C', "CP90D",  "",   "ALDERTON FIN CP 90D",  "",    "",        2,  5.05,    0,   0,     0,     0,     0,     0,      0,      0,      0},
    DemoSecurity{'D', "TB26W",  "",   "US TREASURY BILL 26W", "",    "",        5,  4.60,    0,   0,     0,     0,     0,     0,  98.215, 0.0004,  0},
    DemoSecurity{'E', "CDRWTR", "",   "CEDAR CNTY WATER 5.1", "AA",  "",       96,  5.10,    5,   0,     0,     0,     0,     0, 101.250, 0.0020,  12000},
    DemoSecurity{'F', "KSTRL7", "NY", "KESTREL IND 7.25 DEB", "A",   "",       72,  7.25,   10,   0,     0,     0,  96.0, 104.0,  99.500, 0.0030,  40000},
    DemoSecurity{'G', "ORMPA",  "NY", "ORMOND POWER PFD A",   "BBB", "",      240,  2.15,   40,   0,  22.0,  30.0,  24.5,  28.5, 26.375, 0.0060,  18000},
    DemoSecurity{'H', "BRKWD",  "NY", "BRACKENWOOD MILLS",    "A-",  "PAPER",   0,  1.20,   95, 3.10, 40.0,  70.0,  44.0,  60.0, 48.250, 0.0140, 310000},
    DemoSecurity{'H', "FENWK",  "NY", "FENWICK ELECTRONICS",  "B+",  "ELECTRON", 0, 0.20,  140, 2.45, 70.0, 130.0,  78.0, 110.0, 86.500, 0.0210, 820000},
    DemoSecurity{'H', "GLIDR",  "NY", "GLIDER AIRWAYS",       "B",   "AIRLINES", 0, 0,     125, 1.15, 12.0,  30.0,  15.0,  24.0, 17.750, 0.0230, 640000},
    DemoSecurity{'H', "HALVF",  "NY", "HALVERSON FOODS",      "A",   "FOOD",    0,  1.36,   70, 2.80, 45.0,  75.0,  50.0,  64.0, 54.125, 0.0110, 280000},
    DemoSecurity{'H', "MARSH",  "NY", "MARSHFIELD UTILITY",   "A",   "UTILITY", 0,  1.72,   55, 2.05, 26.0,  40.0,  28.0,  36.0, 31.250, 0.0090, 190000},
    DemoSecurity{'H', "OSPRY",  "AM", "OSPREY CHEMICAL",      "B+",  "CHEMICAL", 0, 0.64,  110, 1.90, 22.0,  45.0,  25.0,  38.0, 29.875, 0.0170, 150000},
    DemoSecurity{'H', "QUILL",  "OT", "QUILLON SOFTWARE",     "B",   "SOFTWARE", 0, 0,     160, 0.95, 30.0,  80.0,  36.0,  60.0, 42.375, 0.0260, 510000},
    DemoSecurity{'I', "TIDGX",  "",   "TIDEMARK GROWTH FUND", "",    "GROWTH",  0,  0.35,  105, 0,    20.0,  35.0,  22.0,  30.0, 24.610, 0.0110,  0},
    DemoSecurity{'I', "BELIX",  "",   "BELLWETHER INCOME FD", "",    "INCOME",  0,  1.05,   60, 0,    13.0,  19.0,  14.0,  17.5, 15.320, 0.0060,  0},
    DemoSecurity{'I', "NGBDX",  "",   "NORTHGATE BOND FUND",  "",    "BOND",    0,  0.62,   20, 0,     9.5,  11.5,  10.0,  11.0, 10.415, 0.0030,  0},
    DemoSecurity{'J', "FENWWS", "NY", "FENWICK WTS 2029",     "",    "",       30,  0,     180, 0,     8.0,  30.0,  10.0,  20.0, 12.375, 0.0300,  45000},
    DemoSecurity{'K', "FNWKC",  "CB", "FENWICK JUL 95 CALL",  "",    "",        6,  0,     250, 0,     2.0,  12.0,   3.0,   8.0,  4.750, 0.0450,  3200},
    DemoSecurity{'L', "GLIDP",  "CB", "GLIDER MAR 15 PUT",    "",    "",        3,  0,     220, 0,     0.5,   4.0,   0.8,   2.5,  1.375, 0.0550,  1800},
    DemoSecurity{'M', "GOLD",   "",   "GOLD BULLION 1 OZ",    "",    "",        0,  0,      10, 0,  1800.0, 2600.0, 1900.0, 2400.0, 2048.500, 0.0090, 0},
    DemoSecurity{'M', "SILVR",  "",   "SILVER BULLION 1 OZ",  "",    "",        0,  0,      25, 0,    20.0,  32.0,  21.5,  29.0, 24.475, 0.0140,  0},
    DemoSecurity{'N', "COMPX",  "",   "COMPOSITE STOCK INDX", "",    "",        0,  62.40, 100, 185.2, 4200.0, 5600.0, 4400.0, 5200.0, 4785.200, 0.0090, 182000000},
    DemoSecurity{'N', "UTILX",  "",   "UTILITY STOCK INDEX",  "",    "",        0,  14.80,  60, 21.4,  330.0,  470.0,  350.0,  430.0, 391.650, 0.0070, 26000000},
};
// clang-format on

// The maturity a number of months after today, on the 15th.
double maturityAfter(double today, int months) {
    const auto date = kit::splitCompactDate(today);
    if (!date) return 0;
    // Months are counted from 0 here so that the carry into the year is a plain division. From
    // November, 5 months on gives 10 + 5 = 15: 15 / 12 carries one year, and 15 % 12 + 1 is 4,
    // April of the next year.
    const int month = date->month - 1 + months;
    // Every month has a 15th, so the result needs no adjustment for short months.
    return static_cast<double>(kit::compactDate(date->yr + month / 12, month % 12 + 1, 15));
}

}  // namespace

// The span views a constant array, so it and the texts in its rows stay valid for the whole run.
std::span<const DemoSecurity> demoSecurities() { return kSecurities; }

// Asks the same rule that governs adding a security. The walks and the capacities in the catalog
// both depend on this answer, so a security with room for prices also has prices to fill it.
bool hasPriceHistory(const DemoSecurity& security) {
    return select::asksWhenAdding(select::typeNumber(static_cast<std::uint8_t>(security.type)),
                                  DataItem::PriceHistory);
}

// Letter, symbol, name and the two income codes are set for every type. Exchange and rank are set
// too, but blank or empty where the type has none; the remaining fields are left as the new record
// has them.
select::SecurityRecord securityRecord(const DemoSecurity& security, double today) {
    const int type = select::typeNumber(static_cast<std::uint8_t>(security.type));
    const auto uses = [type](DataItem item) { return select::asksWhenAdding(type, item); };
    // Symbol and income are both stored for this one catalog variant, so the two calls must be
    // given the same value.
    constexpr auto variant = select::CatalogVariant::cat2;

    select::SecurityRecord record;
    record.setTypeLetter(security.type);
    record.setSymbol(variant, security.symbol);
    // An unused exchange is written as two blanks, the width of a code such as NY.
    record.setExchange(uses(DataItem::Exchange) ? security.exchange : "  ");
    record.setName(security.name);
    record.setRank(uses(DataItem::Rank) ? security.rank : "");
    int maturityMonth = 0;
    // Category and maturity exclude each other here: a type that uses a category gets no maturity
    // even if its row gives months. A row with 0 months also leaves the maturity unset, and
    // maturityMonth then stays 0, which incomeSchedule takes as no maturity.
    if (uses(DataItem::Category)) {
        record.setCategory(security.category);
    } else if (uses(DataItem::Maturity) && security.maturityMonths > 0) {
        const double maturity = maturityAfter(today, security.maturityMonths);
        record.setMaturity(maturity);
        maturityMonth = kit::splitCompactDate(maturity)->month;
    }
    record.setIncomeClass(select::incomeClass(type));
    // The schedule depends on the maturity month, so it can only be worked out after the branch
    // above. For TB26W, 5 months after a today in March, maturityMonth is 8.
    record.setIncomeSchedule(select::incomeSchedule(type, maturityMonth));
    // The type decides what the figure means: 7.25 for KSTRL7, type 6, is an interest rate, while
    // 2.15 for ORMPA, type 7, is a dividend per share.
    if (uses(DataItem::Income)) record.setIncome(variant, security.income);
    // Beta is a whole number of hundredths, so the 95 of BRKWD stands for 0.95.
    if (uses(DataItem::Beta)) record.setBeta(security.beta);
    if (uses(DataItem::Earnings)) record.setEarnings(security.earnings);
    // One item covers both goals, so they are set as a pair or not at all; the targets below work
    // the same way.
    if (uses(DataItem::PriceGoals)) {
        record.setLowGoal(security.lowGoal);
        record.setHighGoal(security.highGoal);
    }
    if (uses(DataItem::Targets)) {
        record.setBuyTarget(security.buyTarget);
        record.setSellTarget(security.sellTarget);
    }
    return record;
}

}  // namespace th::demo
