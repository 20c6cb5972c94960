// Runs the whole reports program on the headless platform over data files
// built in the test from the layouts: a catalog, portfolios and price
// history files with known prices.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/catalog_format.h"
#include "data/portfolio_format.h"
#include "data/price_format.h"
#include "kit/module.h"
#include "kit/values/mbf.h"
#include "reports/reports_program.h"
#include "reports/traits.h"
#include "tests/reports/report_dates.h"
#include "tests/support/program_test.h"

namespace th::reports::fixtures {

using testdates::date;

inline trans::LotRecord lot(std::string_view key, double rawUnits, double cost, double purchased, double sold = 0,
                            double proceeds = 0) {
    trans::LotRecord record;
    record.setLotKey(key);
    record.setRawUnits(rawUnits);
    record.setCostBasis(cost);
    record.setPurchaseDate(purchased);
    record.setSaleDate(sold);
    record.setNetProceeds(proceeds);
    return record;
}

inline std::vector<std::uint8_t> portfolioFile(const std::vector<trans::LotRecord>& lots) {
    trans::PortfolioHeader header;
    header.capacity = 255;
    header.lotCount = static_cast<int>(lots.size());
    const auto head = trans::encodePortfolioHeader(header);
    std::vector<std::uint8_t> bytes(head.begin(), head.end());
    for (const trans::LotRecord& record : lots)
        bytes.insert(bytes.end(), record.bytes().begin(), record.bytes().end());
    return bytes;
}

inline select::SecurityRecord security(char type, std::string_view symbol, std::string_view name,
                                       double income = 0, double multiplier = 0) {
    select::SecurityRecord record;
    record.setTypeLetter(type);
    record.setSymbol(select::CatalogVariant::cat2, symbol);
    record.setName(name);
    record.setIncome(select::CatalogVariant::cat2, income);
    record.setUnitMultiplier(multiplier);
    return record;
}

inline std::vector<std::uint8_t> catalogFile(const std::vector<select::SecurityRecord>& entries) {
    select::CatalogHeader header;
    header.marker = std::string(select::kCat2Marker);
    header.maxEntries = 127;
    header.entryCount = static_cast<int>(entries.size());
    header.chartInterval = 1;
    const auto head = select::encodeCatalogHeader(header);
    std::vector<std::uint8_t> bytes(head.begin(), head.end());
    for (const auto& entry : entries) {
        const auto encoded = select::encodeEntryRecord(entry);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    return bytes;
}

struct DatedPrice {
    double date;
    double price;
};

// A price history file whose records are given oldest first; the newest
// is the last.
inline std::vector<std::uint8_t> priceFile(const std::vector<DatedPrice>& prices) {
    select::PriceHeader header;
    header.newestPosition = static_cast<int>(prices.size());
    const auto head = select::encodePriceHeader(header, static_cast<int>(prices.size()));
    std::vector<std::uint8_t> bytes(head.begin(), head.end());
    for (const DatedPrice& dated : prices) {
        std::vector<std::uint8_t> record(select::kPriceRecordLength, 0);
        const auto dateBytes = kit::mbf::encodeSingle(dated.date);
        const auto priceBytes = kit::mbf::encodeSingle(dated.price);
        std::copy(dateBytes.begin(), dateBytes.end(), record.begin());
        std::copy(priceBytes.begin(), priceBytes.end(), record.begin() + 16);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

// Six digits of a date in the month-day-year order, and Enter.
inline std::string typedDate(int year, int month, int day) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d%02d%02d", month, day, year % 100);
    return std::string(text) + "\r";
}

struct ReportsProgram : testing::ProgramTest<reports::kTraits, runReports> {
    ReportsProgram() {
        control.setCommandLetter('R');
        control.setActivePortfolio("GROWTH");
    }

    void remember(std::vector<std::string> names) {
        for (std::size_t i = 0; i < 5; ++i)
            control.setReportPortfolio(static_cast<int>(i), i < names.size() ? names[i] : "");
    }
    void storePortfolio(const std::string& name, const std::vector<trans::LotRecord>& lots) {
        h.sandbox.write(name + ".POR", portfolioFile(lots));
    }
    void storeCatalog(const std::vector<select::SecurityRecord>& entries) {
        h.sandbox.write("CATALOG.POR", catalogFile(entries));
    }
    void storePrices(const std::string& fileName, const std::vector<DatedPrice>& prices) {
        h.sandbox.write(fileName, priceFile(prices));
    }

    // Accepts the remembered portfolios and all types, then the dates
    // (begin empty for none).
    void typeSelection(const std::string& begin, const std::string& end) {
        selectionKeys = "Y\r" + (begin.empty() ? "\r" : begin) + end + "Y";
        h.platform.type(selectionKeys);
    }

    // Runs the program again from its start through the same selection and
    // then the keys: the state the report is in after them.
    void runAfter(std::initializer_list<platform::Key> keys) {
        h.platform.type(selectionKeys).press(keys);
        run();
    }
    void runAfter(std::string_view typed) {
        h.platform.type(selectionKeys).type(typed);
        run();
    }

    // Rows 5-18 of the report list as text.
    std::string dataArea() const {
        std::string area;
        for (int row = 5; row <= 18; ++row) area += h.platform.row(row) + "\n";
        return area;
    }
    std::string selectionKeys;
};

using testing::messageLine;

}  // namespace th::reports::fixtures
