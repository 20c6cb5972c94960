// The data of the reports benchmarks: 5 portfolios holding together 999
// lots over a number of securities (127 of them in a full catalog), each
// with full daily and weekly price histories (319 records) ending on
// kBenchToday, the lots bought over 300 days of 1988.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bench/full_catalog.h"
#include "data/portfolio.h"
#include "data/portfolio_format.h"
#include "data/price_series.h"

namespace bench::reportdata {

inline constexpr int kPortfolios = 5;
inline constexpr int kLots = 999;

inline std::string symbol(int i) { return "S" + std::to_string(10000 + i); }

inline std::vector<std::uint8_t> priceHistory(int interval, double price) {
    th::select::PriceSeries series = *th::select::emptySeries(kBenchToday, interval);
    for (int slot = 1; slot <= th::select::kSeriesLength; ++slot)
        series.slot(slot).setValue(4, price + slot / 100.0);
    return th::select::priceFileImage(series, th::select::kSeriesLength);
}

// A portfolio file as the transactions program saves one, its lots in order.
inline std::vector<std::uint8_t> portfolio(const std::vector<th::trans::LotRecord>& lots) {
    th::trans::Portfolio holding = th::trans::newPortfolio(th::trans::kMaxLots);
    for (const th::trans::LotRecord& lot : lots) holding.insertLot({lot, 0});
    return th::trans::portfolioImage(holding, {}, kBenchToday);
}

inline std::string portfolioName(int k) { return "PORT" + std::to_string(k + 1); }

// Which lots have been sold: none, or every third one during 1990.
enum class Sales { None, ThirdIn1990 };

// Every file of the selection over that many securities; `read` gets the
// names of those a report with a beginning date within the daily history
// reads.
inline std::vector<std::pair<std::string, std::vector<std::uint8_t>>> reportData(int securities,
                                                                                 std::vector<std::string>& read,
                                                                                 Sales sales = Sales::None) {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    files.emplace_back("CATALOG.POR", fullCatalog());
    read.emplace_back("CATALOG.POR");
    for (int i = 0; i < securities; ++i) {
        files.emplace_back("D" + symbol(i) + ".QXP", priceHistory(1, 20));
        files.emplace_back("W" + symbol(i) + ".QXP", priceHistory(7, 15));
        read.push_back("D" + symbol(i) + ".QXP");
    }
    std::vector<std::vector<th::trans::LotRecord>> holdings(kPortfolios);
    for (int i = 0; i < kLots; ++i) {
        th::trans::LotRecord lot;
        lot.setLotKey("H" + symbol(i % securities));
        lot.setRawUnits(10 + i % 7);
        lot.setCostBasis(100 + i);
        lot.setPurchaseDate(68001 + i % 300);
        if (sales == Sales::ThirdIn1990 && i % 3 == 0) {
            lot.setSaleDate(70001 + i % 360);
            lot.setNetProceeds(90 + i);
        }
        holdings[static_cast<std::size_t>(i % kPortfolios)].push_back(lot);
    }
    for (int k = 0; k < kPortfolios; ++k) {
        files.emplace_back(portfolioName(k) + ".POR", portfolio(holdings[static_cast<std::size_t>(k)]));
        read.push_back(portfolioName(k) + ".POR");
    }
    return files;
}

}  // namespace bench::reportdata
