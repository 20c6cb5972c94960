// Fills a price history file made by stock select with made-up prices, for
// the end-to-end tests: th_fill_prices FILE BASE. The record of age a gets
// the close BASE + a / 10 (so the newest is BASE) with a high and a low a
// quarter either side, every ninth record no price.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "data/price_ring.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: th_fill_prices FILE BASE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::optional<th::select::PriceRing> ring = th::select::PriceRing::fromFile(bytes);
    if (!ring) {
        std::fprintf(stderr, "%s is no price history\n", argv[1]);
        return 1;
    }
    char* end = nullptr;
    const double base = std::strtod(argv[2], &end);
    if (end == argv[2] || *end != '\0' || base <= 0) {
        std::fprintf(stderr, "BASE must be a price above 0\n");
        return 2;
    }
    for (int age = 0; age < ring->records(); ++age) {
        const double date = ring->byAge(age).date();
        const double close = age % 9 == 4 ? th::select::PriceRecord::kNoPrice : base + age / 10.0;
        const double spread = close > 0 ? 0.25 : 0;
        ring->store(date, close, close + spread, close - spread, close > 0 ? 1000 + 10 * age : 0);
    }
    const std::vector<std::uint8_t> image = ring->image();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return out ? 0 : 1;
}
