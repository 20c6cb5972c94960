// One lot as the reports hold it: the portfolio record's fields with what
// the catalog and the price history files add, and the figures computed
// for it.
#pragma once

#include <string>

namespace th::reports {

// A rate that could not be computed; every display leaves it blank.
inline constexpr double kNotAvailable = -100;
// Rates at or below this are shown as not available.
inline constexpr double kLowestShownRate = -99.995;
inline constexpr double kHighestShownRate = 999.995;

struct ReportLot {
    std::string lotKey = std::string(8, ' ');  // type letter + symbol
    std::string portfolio;                     // the name of the portfolio it was read from
    std::string exchange = std::string(2, ' ');
    std::string name = std::string(20, ' ');  // blank: not in the catalog
    int betaTimes100 = 0;
    double beginPrice = 0;
    double endPrice = 0;
    double units = 0;         // after the catalog's multiplier
    double purchaseDate = 0;  // the balance date for a cash account
    double saleDate = 0;      // 0 = open
    double monthsHeld = 0;
    double periodMonths = 0;
    double costBasis = 0;  // the balance for a cash account
    double lotIncome = 0;
    double beginValue = 0;
    double endValue = 0;  // net proceeds for a lot sold by the ending date
    double purchaseAppreciation = 0;
    double periodAppreciation = 0;
    // A sale at a loss with the security bought again within 30 days of it
    // (the tax-year report).
    bool washSale = false;

    char typeLetter() const { return lotKey[0]; }
    int typeNumber() const;  // 1-13 for "A"-"M", else 0
    bool isCash() const;     // types A, B and C: account balances
    std::string symbol() const { return lotKey.substr(1, 7); }
    bool inCatalog() const { return name.find_first_not_of(' ') != std::string::npos; }
};

}  // namespace th::reports
