/*
 * Checks how a finished sale is written back into the lots, when the sell and split commands
 * refuse to start, and how a price factor changes a catalog entry. It works on a portfolio in
 * memory, without screen or files. The sale tests follow one order: securityGroup() finds the lots
 * of one security, saleLots() converts their raw units with the catalog's multiplier,
 * allocateSale() spreads the sold units and proceeds over them, and recordSale() writes the result
 * to the same portfolio and group.
 */
#include "rules/lot_sale.h"

#include <gtest/gtest.h>

#include "tests/trans/sale_fixtures.h"

#include <string>
#include <string_view>
#include <utility>

#include "kit/values/mbf.h"

namespace th::trans {
namespace {

using fixtures::kBought;
using fixtures::lot;
constexpr double kSold = 71002;

// A catalog of common stock "ACME" (entry 1, split 2 for 1) and mutual
// fund "FUND" (entry 2).
CatalogKeys catalog() {
    CatalogKeys keys;
    keys.entryCount = 2;
    // Entries count from 1, because a lot with catalogIndex 0 is one missing from the catalog.
    keys.keys[1] = {"HACME   ", 2, 30, "ACME CORP"};
    keys.keys[2] = {"IFUND   ", 0, 10, "A FUND"};
    return keys;
}

Lot closedLot(std::string key, int catalogIndex, double rawUnits) {
    Lot made = lot(std::move(key), catalogIndex, rawUnits, 10);
    made.record.setSaleDate(kSold - 1);
    made.record.setNetProceeds(12);
    return made;
}

Portfolio portfolioOf(std::initializer_list<Lot> lots, int capacity = 31) {
    Portfolio portfolio = newPortfolio(capacity);
    portfolio.lotCount = 0;
    // insertLot() puts a lot in its place by key and date, so the list need not be sorted. The
    // flag is cleared afterwards so that it reports just the call being tested.
    for (const Lot& l : lots) portfolio.insertLot(l);
    portfolio.lotsChanged = false;
    return portfolio;
}

TEST(RecordSale, ABrokenUpLotKeepsItsPlaceAndItsRemainderFollowsIt) {
    const CatalogKeys keys = catalog();
    Lot first = lot("HACME", 1, 50, 1000);  // 100 shares after the split
    first.record.bytes()[21] = 0x5A;        // reserved bytes 21-28 travel with the lot
    first.record.bytes()[49] = 0x33;        // bytes 49-56 do not reach the remainder
    const Lot sameDay = lot("HACME", 1, 5, 77);
    Portfolio portfolio = portfolioOf({lot("GPREF", 0, 1, 1), first, sameDay, lot("IFUND", 2, 3, 30)});
    const LotGroup group = securityGroup(portfolio, 3);
    ASSERT_EQ(group.first, 2);
    ASSERT_EQ(group.last, 3);

    std::vector<SaleLot> lots = saleLots(portfolio, keys, group);
    ASSERT_DOUBLE_EQ(lots[0].units, 100);
    // The second field is the place within the group counted from 0, so this sells 40 of the 100
    // units of lot 2. That is two fifths: the cost of 1000 splits into 400 and 600, and the 50 raw
    // units into 40 / 2 = 20 and 30.
    const SaleOutcome outcome = allocateSale(lots, {SaleMethod::SelectedLot, 0, 40, 500, kSold});
    // The result names the lot that was broken up; it is false in the tests below, where lots
    // close whole.
    EXPECT_EQ(recordSale(portfolio, keys, group, lots, outcome), 2);

    ASSERT_EQ(portfolio.size(), 5);
    EXPECT_TRUE(portfolio.lotsChanged);
    const LotRecord& sold = portfolio.lot(2).record;
    EXPECT_DOUBLE_EQ(sold.rawUnits(), 20);
    EXPECT_DOUBLE_EQ(sold.unitsSold(), 40);
    EXPECT_DOUBLE_EQ(sold.costBasis(), 400);
    EXPECT_EQ(sold.saleDate(), kSold);
    EXPECT_DOUBLE_EQ(sold.netProceeds(), 500);
    EXPECT_EQ(sold.bytes()[49], 0x33);

    const LotRecord& rest = portfolio.lot(3).record;
    EXPECT_EQ(rest.lotKey(), "HACME   ");
    EXPECT_EQ(rest.purchaseDate(), kBought);
    EXPECT_DOUBLE_EQ(rest.rawUnits(), 30);
    EXPECT_DOUBLE_EQ(rest.costBasis(), 600);
    EXPECT_EQ(rest.bytes()[21], 0x5A);
    // Index 36 is layout byte 37, where the sale's part of the record begins. The remainder is an
    // open lot, so it may carry nothing over from there.
    for (int byte = 36; byte < 64; ++byte) EXPECT_EQ(rest.bytes()[byte], 0) << "byte " << byte + 1;
    EXPECT_EQ(portfolio.lot(3).catalogIndex, 1);

    EXPECT_EQ(portfolio.lot(4), sameDay) << "the lot of the same day moves behind the remainder";
    EXPECT_EQ(portfolio.lot(5).record.lotKey(), "IFUND   ");
}

TEST(RecordSale, LotsTheSaleDidNotTouchKeepTheirBytes) {
    const CatalogKeys keys = catalog();
    Lot earlier = closedLot("HACME", 1, 4);
    // A stored double whose lowest bits an IEEE double cannot hold.
    const auto odd = kit::mbf::encodeDouble(1.0 / 3);
    std::copy(odd.begin(), odd.end(), earlier.record.bytes().begin() + 36);
    // The stored format has 56 significant bits and an IEEE double 53, so reading this value and
    // writing it back would lose these three. Unchanged bytes prove that the lot was not
    // rewritten.
    earlier.record.bytes()[36] |= 0x07;
    Portfolio portfolio =
        portfolioOf({earlier, lot("HACME", 1, 5, 100, kBought + 1), lot("HACME", 1, 5, 100, kBought + 2)});
    const Portfolio before = portfolio;
    const LotGroup group = securityGroup(portfolio, 1);

    std::vector<SaleLot> lots = saleLots(portfolio, keys, group);
    // The two open lots have 5 raw units each, 10 after the multiplier. Selling 10 closes the
    // earlier one whole; the closed lot ahead of it is passed over.
    const SaleOutcome outcome = allocateSale(lots, {SaleMethod::FirstInFirstOut, 1, 10, 300, kSold});
    EXPECT_FALSE(recordSale(portfolio, keys, group, lots, outcome));
    EXPECT_EQ(portfolio.lot(1), before.lot(1));
    EXPECT_EQ(portfolio.lot(2).record.saleDate(), kSold);
    EXPECT_DOUBLE_EQ(portfolio.lot(2).record.unitsSold(), 10);
    EXPECT_DOUBLE_EQ(portfolio.lot(2).record.netProceeds(), 300);
    EXPECT_DOUBLE_EQ(portfolio.lot(2).record.rawUnits(), 5);
    EXPECT_EQ(portfolio.lot(3), before.lot(3));
}

TEST(RecordSale, AllUnitsAfterASplitCloseTheLotWhole) {
    const CatalogKeys keys = catalog();
    Portfolio portfolio = portfolioOf({lot("HACME", 1, 50, 500)});  // 100 shares at multiplier 2
    const LotGroup group = securityGroup(portfolio, 1);
    std::vector<SaleLot> lots = saleLots(portfolio, keys, group);
    const SaleOutcome outcome = allocateSale(lots, {SaleMethod::SelectedLot, 0, 100, 900, kSold});
    EXPECT_FALSE(recordSale(portfolio, keys, group, lots, outcome));
    ASSERT_EQ(portfolio.size(), 1);
    // Raw units are kept before the multiplier and units sold after it, so a fully sold lot holds
    // 50 beside 100.
    EXPECT_DOUBLE_EQ(portfolio.lot(1).record.rawUnits(), 50);
    EXPECT_DOUBLE_EQ(portfolio.lot(1).record.unitsSold(), 100);
}

TEST(CommandRefusals, SaleAndSplitStartOnlyOnLotsTheyApplyTo) {
    const Portfolio empty = portfolioOf({});
    EXPECT_EQ(saleRefusal(empty, 0), "Portfolio does not have any data.");
    EXPECT_EQ(priceFactorRefusal(empty, 0), "Portfolio does not have any data.");

    const Portfolio lots = portfolioOf({lot("AMONEY", 0, 0, 500), lot("GPREF", 3, 1, 1), closedLot("HACME", 1, 4),
                                        closedLot("HACME", 1, 2), lot("HACME", 1, 1, 1, kBought - 1),
                                        closedLot("IFUND", 2, 1), lot("ISOLO", 0, 1, 1)});
    // In order: 1 AMONEY, 2 GPREF, 3 HACME open (earliest), 4-5 HACME closed, 6 IFUND closed, 7 ISOLO.
    ASSERT_TRUE(lots.lot(3).record.isOpen());
    // An empty text means the command may start. A sale looks at the selected lot alone, a split
    // at its whole group: closed lot 5 passes because lot 3 is open, while lot 6 has no open lot
    // beside it.
    EXPECT_EQ(saleRefusal(lots, 1), "Can't (S)ell this type of security.");
    EXPECT_EQ(saleRefusal(lots, 4), "Can only (S)ell an open purchase lot.");
    EXPECT_EQ(saleRefusal(lots, 3), "");
    EXPECT_EQ(priceFactorRefusal(lots, 2), "Can't apply distribution or split here.");
    EXPECT_EQ(priceFactorRefusal(lots, 7), "Security is missing from the catalog.");
    EXPECT_EQ(priceFactorRefusal(lots, 6), "Can't apply distribution or split here.") << "all lots closed";
    EXPECT_EQ(priceFactorRefusal(lots, 5), "") << "one open lot in the group";
}

// Common stock, mutual funds, warrants, calls and puts can split; the
// types around them cannot.
TEST(CommandRefusals, SplitsApplyToTypesFromCommonStockToPutOptions) {
    constexpr std::string_view notHere = "Can't apply distribution or split here.";
    const std::pair<char, std::string_view> cases[] = {{'G', notHere}, {'H', ""}, {'I', ""},
                                                       {'J', ""},      {'K', ""}, {'L', ""},
                                                       {'M', notHere}};
    for (const auto& [type, refusal] : cases) {
        SCOPED_TRACE(std::string(1, type));
        const Portfolio one = portfolioOf({lot(std::string(1, type) + "SEC", 1, 1, 1)});
        EXPECT_EQ(priceFactorRefusal(one, 1), refusal);
    }
}

TEST(PriceFactorOnKeys, ChangesTheLotsEntryOnlyAndMarksTheCatalog) {
    CatalogKeys keys = catalog();
    const Lot fund = lot("IFUND", 2, 100, 1000);
    applyPriceFactor(keys, fund, 10 / 10.5);
    EXPECT_TRUE(keys.catalogChanged);
    // A multiplier of 0 counts as 1: 1 / (10 / 10.5) = 1.05. The price goes the other way, 10 x 10
    // / 10.5 = 9.5238, rounded to 9.524, so units times price keeps its value.
    EXPECT_EQ(keys.key(2).unitMultiplier, 1.05f);
    EXPECT_EQ(keys.key(2).currentPrice, 9.524f);
    EXPECT_EQ(keys.key(1).unitMultiplier, 2);
}

}  // namespace
}  // namespace th::trans
