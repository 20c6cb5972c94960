/*
 * Plays a fixed table of dated events into new portfolios, oldest first. Purchases, balances and
 * sales change the lots of one portfolio, while splits and distributions change only the catalog
 * keys, whose multipliers later purchases and sales then use. That makes the order of events
 * essential. Prices come from the walks, whose closes are already adjusted for the whole history,
 * so pricePaid undoes the adjustments that lay in the future on the day of the trade.
 */
#include "demo/lot_history.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/lot_values.h"
#include "kit/values/rounding.h"
#include "rules/lot_sale.h"
#include "rules/price_factor.h"

namespace th::demo {
namespace {

using Kind = HistoryEvent::Kind;
using trans::SaleMethod;

// clang-format off
constexpr HistoryEvent kHistory[] = {
    // GROWTH: a money market account and a margin loan, growth stocks, a
    // fund, a warrant, options and gold.
    {Kind::Balance, kGrowth, "MMKT",   770,  5000.00},
    {Kind::Balance, kGrowth, "MMKT",   510,  7250.40},
    {Kind::Balance, kGrowth, "MMKT",   255,  3120.75},
    {Kind::Balance, kGrowth, "MMKT",    62,  8410.22},
    {Kind::Balance, kGrowth, "MMKT",     4,  9862.50},
    {Kind::Balance, kGrowth, "MARGIN", 300, -2500.00},
    {Kind::Balance, kGrowth, "MARGIN",  41, -1200.00},
    {Kind::Buy,     kGrowth, "FENWK",  760,  100},
    {Kind::Buy,     kGrowth, "FENWK",  520,   50},
    {Kind::Buy,     kGrowth, "FENWK",  305,  100},
    {Kind::Split,   {},      "FENWK",  140,    2},
    {Kind::Sell,    kGrowth, "FENWK",   90,  150, SaleMethod::FirstInFirstOut},
    {Kind::Buy,     kGrowth, "FENWK",   60,  100},
    {Kind::Buy,     kGrowth, "BRKWD",  700,  200},
    {Kind::Buy,     kGrowth, "BRKWD",  400,  100},
    {Kind::Buy,     kGrowth, "BRKWD",  205,  150},
    {Kind::Sell,    kGrowth, "BRKWD",  100,  200, SaleMethod::LastInFirstOut},
    {Kind::Buy,     kGrowth, "GLIDR",  650,  300},
    {Kind::Buy,     kGrowth, "GLIDR",  350,  200},
    {Kind::Sell,    kGrowth, "GLIDR",  150,    0, SaleMethod::EntireHoldings},
    {Kind::Buy,     kGrowth, "QUILL",  500,  150},
    {Kind::Buy,     kGrowth, "QUILL",  180,  100},
    {Kind::Sell,    kGrowth, "QUILL",   30,   60, SaleMethod::SelectedLot, 0},
    {Kind::Buy,     kGrowth, "TIDGX",  600,  400},
    {Kind::Buy,     kGrowth, "TIDGX",  250,  200},
    {Kind::Buy,     kGrowth, "FENWWS", 200,  300},
    {Kind::Buy,     kGrowth, "FNWKC",   40,  500},
    {Kind::Buy,     kGrowth, "GLIDP",   25, 1000},
    {Kind::Buy,     kGrowth, "GOLD",   450,   10},
    {Kind::Buy,     kGrowth, "SILVR",  330,  200},
    // INCOME: savings and commercial paper, bills, bonds, a preferred, a
    // utility and other dividend stocks, income and bond funds.
    {Kind::Balance, kIncome, "SAVE",   780, 12000.00},
    {Kind::Balance, kIncome, "SAVE",   520, 12380.55},
    {Kind::Balance, kIncome, "SAVE",   260, 12764.10},
    {Kind::Balance, kIncome, "SAVE",    10, 13159.82},
    {Kind::Balance, kIncome, "CP90D",   70, 25000.00},
    {Kind::Buy,     kIncome, "TB26W",  100,  100},
    {Kind::Buy,     kIncome, "CDRWTR", 700,   50},
    {Kind::Buy,     kIncome, "KSTRL7", 600,   80},
    {Kind::Buy,     kIncome, "ORMPA",  550,  300},
    {Kind::Buy,     kIncome, "MARSH",  740,  400},
    {Kind::Buy,     kIncome, "MARSH",  380,  200},
    {Kind::Sell,    kIncome, "MARSH",  120,  250, SaleMethod::FirstInFirstOut},
    {Kind::Buy,     kIncome, "BELIX",  720,  600},
    {Kind::Buy,     kIncome, "BELIX",  430,  300},
    {Kind::Distribution, {}, "BELIX",  160,  0.85},
    {Kind::Buy,     kIncome, "NGBDX",  480, 1000},
    {Kind::Buy,     kIncome, "HALVF",  610,  150},
    {Kind::Buy,     kIncome, "OSPRY",  330,  200},
};
// clang-format on

const DemoSecurity& securityOf(std::string_view symbol) {
    for (const DemoSecurity& security : demoSecurities())
        if (security.symbol == symbol) return security;
    throw std::invalid_argument("the history names a security outside the demo catalog");
}

// The type letter and the symbol, blank-padded to the 8 bytes of a key.
trans::LotKey keyOf(std::string_view symbol) {
    // FENWK, a security of type H, gives "HFENWK" and two blanks. The resize would also cut a
    // longer key, so a symbol can have at most 7 characters.
    trans::LotKey key(1, securityOf(symbol).type);
    key += symbol;
    key.resize(8, ' ');
    return key;
}

// These two kinds act on a security wherever it is held, which is why their rows name no
// portfolio.
bool isPriceFactor(const HistoryEvent& event) {
    return event.kind == Kind::Split || event.kind == Kind::Distribution;
}

// The factor the transactions program applies: for a split of N for 1,
// 1 / N; for a distribution, that of the net asset value the day before
// as the walk's adjusted close W gives it back, V with V x V / (V + A) = W.
double priceFactor(const DemoMarket& market, const HistoryEvent& event) {
    // The 2 for 1 split of FENWK gives 1 / 2.
    if (event.kind == Kind::Split) return trans::splitFactor(event.amount, 1);
    const std::size_t day = market.dayIndex(event.weekdaysAgo);
    const double w = market.walks.find(event.symbol)->second.at(day - 1).close;
    const double a = event.amount;
    // The positive root of V x V - W x V - W x A = 0. With W = 15 and A = 0.85 the square root is
    // that of 225 + 51, about 16.613, and V rounds to 15.807.
    const double v = kit::roundThousandths((w + std::sqrt(w * w + 4 * w * a)) / 2);
    return trans::distributionFactor(v, a);
}

// What the broker charges: a fee and a share of the amount, nothing on a fund.
double commission(std::string_view symbol, double amount) {
    // An amount of 5000.00 costs 9.95 + 20.00 = 29.95.
    return securityOf(symbol).type == 'I' ? 0 : kit::roundCents(9.95 + 0.004 * amount);
}

// Carries the state of the replay: the portfolios made so far and the caller's keys, which it
// changes in place. It keeps references to the market and the keys, so both must outlive it.
class Recorder {
public:
    Recorder(const DemoMarket& market, trans::CatalogKeys& keys) : market_(market), keys_(keys) {}

    void record(const HistoryEvent& event) {
        if (isPriceFactor(event)) {
            // This lot is never stored; it only tells applyPriceFactor which catalog entry to
            // change.
            trans::Lot lot;
            lot.catalogIndex = entryOf(event.symbol);
            trans::applyPriceFactor(keys_, lot, priceFactor(market_, event));
            return;
        }
        trans::Portfolio& portfolio = portfolioOf(event.portfolio);
        const std::size_t day = market_.dayIndex(event.weekdaysAgo);
        if (event.kind == Kind::Sell) {
            sell(portfolio, event, day);
        } else {
            buy(portfolio, event, day);
        }
    }

    // Callable only on an expiring recorder, because it moves the portfolios out and leaves
    // nothing to record into.
    std::map<std::string, trans::Portfolio, std::less<>> portfolios() && { return std::move(portfolios_); }

private:
    int entryOf(std::string_view symbol) const {
        const int entry = keys_.findKey(keyOf(symbol));
        // Catalog entries are numbered from 1, so 0 is free to mean not found.
        if (entry == 0) throw std::invalid_argument("the catalog lacks a security of the history");
        return entry;
    }

    trans::Portfolio& portfolioOf(std::string_view name) {
        // A portfolio comes into being with the first event that names it. The references returned
        // stay valid as others are added, since a std::map does not move its elements.
        auto found = portfolios_.find(name);
        if (found == portfolios_.end())
            found = portfolios_.emplace(std::string(name), trans::newPortfolio(kPortfolioCapacity)).first;
        return found->second;
    }

    // Records a purchase or an account balance as a new lot; an earlier balance of the same
    // account is not looked up or replaced here.
    void buy(trans::Portfolio& portfolio, const HistoryEvent& event, std::size_t day) {
        trans::Lot lot;
        lot.catalogIndex = entryOf(event.symbol);
        lot.record.setLotKey(keyOf(event.symbol));
        lot.record.setPurchaseDate(market_.days.at(day));
        if (event.kind == Kind::Balance) {
            // A balance is kept as the cost basis, with no units and no price looked up. It may be
            // negative, as for the margin loan.
            lot.record.setCostBasis(kit::roundCents(event.amount));
        } else {
            const double gross = event.amount * pricePaid(market_, event.symbol, day);
            // Units are converted with the multiplier in force at this point of the replay, so a
            // split must already have been applied if it came before this purchase. The amounts in
            // the table are therefore shares as counted on the day of the trade.
            lot.record.setRawUnits(trans::rawUnitsFor(event.amount, trans::unitMultiplier(lot, keys_)));
            lot.record.setCostBasis(kit::roundCents(gross + commission(event.symbol, gross)));
        }
        if (portfolio.isFull()) throw std::logic_error("a demo portfolio is full");
        portfolio.insertLot(lot);
    }

    void sell(trans::Portfolio& portfolio, const HistoryEvent& event, std::size_t day) {
        int first = 0;
        // Finds the first lot of the security, from which securityGroup gets the whole group. Lots
        // are numbered from 1, so 0 means that none was found.
        for (int i = 1; i <= portfolio.size() && first == 0; ++i)
            if (portfolio.lot(i).record.lotKey() == keyOf(event.symbol)) first = i;
        if (first == 0) throw std::invalid_argument("the history sells a security not held");
        const trans::LotGroup group = trans::securityGroup(portfolio, first);
        std::vector<trans::SaleLot> lots = trans::saleLots(portfolio, keys_, group);

        trans::Sale sale;
        sale.method = event.method;
        sale.selected = event.selected;
        // An amount of 0 sells all that the method covers: GLIDR, bought as 300 and 200, is sold
        // as a whole this way.
        sale.units = event.amount > 0 ? event.amount : trans::ownedUnits(lots, event.method, event.selected);
        const double gross = sale.units * pricePaid(market_, event.symbol, day);
        // The commission lowers the proceeds, whereas in buy it raises the cost: 5000.00 gross
        // brings in 4970.05 here but costs 5029.95 there.
        sale.proceeds = kit::roundCents(gross - commission(event.symbol, gross));
        sale.date = market_.days.at(day);
        // Checked before anything is recorded, so a sale that needs another lot in a full
        // portfolio leaves that portfolio unchanged.
        if (trans::needsRoomForLot(lots, sale) && portfolio.isFull())
            throw std::logic_error("a demo portfolio is full");
        const trans::SaleOutcome outcome = trans::allocateSale(lots, sale);
        trans::recordSale(portfolio, keys_, group, lots, outcome);
    }

    const DemoMarket& market_;
    trans::CatalogKeys& keys_;
    std::map<std::string, trans::Portfolio, std::less<>> portfolios_;
};

}  // namespace

std::size_t DemoMarket::dayIndex(int weekdaysAgo) const {
    // With 800 days, 90 weekdays ago is index 709, or 708 if that day is a holiday and the one
    // before is not. Going back past the first day wraps the unsigned index round to a huge one,
    // and at then throws.
    std::size_t day = days.size() - 1 - static_cast<std::size_t>(weekdaysAgo);
    while (isHoliday(days.at(day))) --day;
    return day;
}

// The symbol must have a walk. The result depends on the whole event table and not on how far the
// replay has come, so it is the same whenever it is asked for.
double pricePaid(const DemoMarket& market, std::string_view symbol, std::size_t day) {
    double price = market.walks.find(symbol)->second.at(day).close;
    // Only events strictly after the day are undone; a trade on the day of the split is already at
    // the new price. An adjusted FENWK close of 40 from before its split becomes 40 / (1 / 2) =
    // 80.
    for (const HistoryEvent& event : kHistory)
        if (isPriceFactor(event) && event.symbol == symbol && market.dayIndex(event.weekdaysAgo) > day)
            price /= priceFactor(market, event);
    return kit::roundThousandths(price);
}

std::map<std::string, trans::Portfolio, std::less<>> recordHistory(const DemoMarket& market,
                                                                   trans::CatalogKeys& keys) {
    // The table is grouped by portfolio and security for reading, so a copy is put in order of
    // date. The sort is stable: events of the same day, such as FENWK and SAVE at 520, keep their
    // table order.
    std::vector<HistoryEvent> events(std::begin(kHistory), std::end(kHistory));
    std::stable_sort(events.begin(), events.end(),
                     [](const HistoryEvent& a, const HistoryEvent& b) { return a.weekdaysAgo > b.weekdaysAgo; });
    Recorder recorder(market, keys);
    for (const HistoryEvent& event : events) recorder.record(event);
    return std::move(recorder).portfolios();
}

}  // namespace th::demo
