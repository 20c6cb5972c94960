// The data files as the dated entries of a journal for a plain-text
// accounting tool: every lot bought into Assets:<portfolio>:<symbol> at
// its cost, every sale with its proceeds and its realised gain, the cash
// balances as amounts, and every price of the price histories. Units are
// the reports' units (the catalog's multiplier applied), so that the
// tools value the holdings on the report's ending date as the gains
// report does.
#pragma once

#include <string>
#include <vector>

#include "cli/report_data.h"

namespace th::cli {

struct Commodity {
    std::string key;     // the catalog key: type letter and symbol
    std::string symbol;  // as stored, without padding
    std::string name;    // the security's name; empty when not in the catalog
};

struct JournalLot {
    std::string portfolio;
    std::string key;
    double purchaseDate = 0;
    double units = 0;
    double cost = 0;
    double saleDate = 0;  // 0: still held
    double proceeds = 0;
    int number = 0;  // from 1 in each portfolio, for the lot's label
};

// A change of a cash account's balance to that of its record.
struct BalanceChange {
    std::string portfolio;
    std::string key;
    double date = 0;
    double change = 0;
    double balance = 0;
};

struct PricePoint {
    double date = 0;
    double price = 0;
    int security = 0;        // in commodities
    bool valuation = false;  // the report's value on its ending date, not a stored price
};

struct Journal {
    std::string currency;
    double endDate = 0;
    std::vector<std::string> portfolios;
    std::vector<Commodity> commodities;   // priced securities, in key order
    std::vector<Commodity> accounts;      // cash accounts, in key order
    std::vector<JournalLot> lots;         // in file order of each portfolio
    std::vector<BalanceChange> balances;  // in file order
    std::vector<PricePoint> prices;       // by security, oldest first
};

// The report gives the lots held on its ending date and what it values them
// at; the journal's prices on that date are those values, so that a
// missing price values a holding at its cost as the report does.
Journal buildJournal(const DataDirectory& directory, ReportData& report, const std::string& currency);

}  // namespace th::cli
