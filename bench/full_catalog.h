// A full catalog of 127 common stocks in key order, as the benchmarks use it:
// symbols S10000 .. S10126, each with a daily price history file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/catalog_table.h"

inline constexpr double kBenchToday = 71004;

inline std::vector<std::uint8_t> fullCatalog(int dailyCapacity = 200) {
    th::select::CatalogTable table;
    table.newCatalog = true;
    for (int i = 0; i < th::select::kMaxCatalogEntries; ++i) {
        th::select::SecurityRecord stock;
        stock.setTypeLetter('H');
        stock.setSymbol(th::select::CatalogVariant::cat2, "S" + std::to_string(10000 + i));
        stock.setExchange("NY");
        stock.setName("STOCK NUMBER " + std::to_string(i));
        stock.setDailyCapacity(dailyCapacity);
        stock.setIncome(th::select::CatalogVariant::cat2, 1.25);
        table.insert(stock);
    }
    return th::select::catalogImage(table, {}, kBenchToday);
}

// Writes the full catalog as CATALOG.POR into the directory.
inline void writeFullCatalog(const std::filesystem::path& dir) {
    const std::vector<std::uint8_t> catalog = fullCatalog();
    std::ofstream(dir / "CATALOG.POR", std::ios::binary)
        .write(reinterpret_cast<const char*>(catalog.data()), static_cast<std::streamsize>(catalog.size()));
}
