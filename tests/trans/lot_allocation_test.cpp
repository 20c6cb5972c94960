/*
 * Checks how allocateSale spreads the units, cost and proceeds of a sale over a group of lots, and
 * what its companion functions say about room, date limit and holdings. Those questions are put to
 * the group as it stands before the sale, because allocateSale closes lots in place and may insert
 * the unsold rest of a lot as a new one. Fixed cases work through the sale methods and the
 * rounding of cents; random sales at the end check the totals that must hold whatever the method.
 */
#include "rules/lot_allocation.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/trans/sale_fixtures.h"

namespace th::trans {
namespace {

using fixtures::kBought;
using fixtures::openSaleLot;
using th::testing::PrintTo;
constexpr double kSold = 71200;

// A lot sold whole before the sale under test. Its changed flag stays as openSaleLot leaves it, so
// a test can tell whether allocateSale touched the lot.
SaleLot closed(double units, double cost, double date, double saleDate, double proceeds) {
    SaleLot lot = openSaleLot(units, cost, date);
    lot.saleDate = saleDate;
    lot.unitsSold = units;
    lot.netProceeds = proceeds;
    return lot;
}

// The sale date is kSold throughout, which is how tests recognise the lots this sale closed.
// selected is an index into the group, counted from 0.
Sale sale(SaleMethod method, double units, double proceeds, int selected = 0) {
    return {method, selected, units, proceeds, kSold};
}

// A closed lot holds just what was sold, so units and unitsSold must agree; an unsold rest belongs
// in a lot of its own.
void expectClosed(const SaleLot& lot, double units, double cost, double proceeds) {
    EXPECT_EQ(lot.saleDate, kSold);
    EXPECT_DOUBLE_EQ(lot.units, units);
    EXPECT_DOUBLE_EQ(lot.unitsSold, units);
    EXPECT_DOUBLE_EQ(lot.costBasis, cost);
    EXPECT_DOUBLE_EQ(lot.netProceeds, proceeds);
    EXPECT_TRUE(lot.changed);
}

// Leaves the changed flag to the caller, because an open lot may be either untouched or the new
// rest of a broken one.
void expectOpen(const SaleLot& lot, double units, double cost) {
    EXPECT_TRUE(lot.isOpen());
    EXPECT_DOUBLE_EQ(lot.units, units);
    EXPECT_DOUBLE_EQ(lot.costBasis, cost);
    EXPECT_EQ(lot.unitsSold, 0);
    EXPECT_EQ(lot.netProceeds, 0);
}

TEST(SellFromOneLot, PartOfALotBreaksItUpWithTheCostSharedByUnits) {
    std::vector<SaleLot> group{openSaleLot(100, 1000)};
    const SaleOutcome outcome = allocateSale(group, sale(SaleMethod::SelectedLot, 40, 500));
    ASSERT_EQ(group.size(), 2u);
    // brokenLot is optional and 0 is a valid index, so it is compared with the number; an empty
    // one would fail here. The cost splits as 1000 x 40 / 100 = 400, leaving 600.
    EXPECT_EQ(outcome.brokenLot, 0);
    expectClosed(group[0], 40, 400, 500);
    expectOpen(group[1], 60, 600);
    EXPECT_EQ(group[1].purchaseDate, kBought);
    EXPECT_TRUE(group[1].changed);
}

TEST(SellFromOneLot, TheWholeLotIsClosedWithoutBreakingIt) {
    std::vector<SaleLot> group{openSaleLot(100, 1000), openSaleLot(5, 50)};
    const SaleOutcome outcome = allocateSale(group, sale(SaleMethod::SelectedLot, 100, 1200));
    ASSERT_EQ(group.size(), 2u);
    EXPECT_FALSE(outcome.brokenLot);
    expectClosed(group[0], 100, 1000, 1200);
    EXPECT_FALSE(group[1].changed);
}

// The smaller part gets the rounded share of the cost, the larger the rest.
struct ApportionCase {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    double units;
    double cost;
    double sold;
    double soldCost;
    double remainderCost;
};

class CostApportioning : public ::testing::TestWithParam<ApportionCase> {};

TEST_P(CostApportioning, SmallerPartIsRoundedFirst) {
    const ApportionCase& c = GetParam();
    std::vector<SaleLot> group{openSaleLot(c.units, c.cost)};
    // Selling 3 of 4 units that cost 100.02 shows why the order matters: the unsold unit's 25.005
    // rounds to 25.01 and the sold part gets 75.01. Rounding the sold part's 75.015 first would
    // give 75.02 and 25.00.
    allocateSale(group, sale(SaleMethod::SelectedLot, c.sold, 50));
    ASSERT_EQ(group.size(), 2u);
    expectClosed(group[0], c.sold, c.soldCost, 50);
    expectOpen(group[1], c.units - c.sold, c.remainderCost);
}

// A share of exactly half a cent rounds up in the smaller part, which so
// decides the larger.
INSTANTIATE_TEST_SUITE_P(Lots, CostApportioning,
                         ::testing::Values(ApportionCase{"TwoOfThree", 3, 100, 2, 66.67, 33.33},
                                           ApportionCase{"OneOfThree", 3, 100, 1, 33.33, 66.67},
                                           ApportionCase{"HalfACentTie", 4, 100.02, 1, 25.01, 75.01},
                                           ApportionCase{"HalfACentTieLargerSold", 4, 100.02, 3, 75.01, 25.01}),
                         [](const auto& info) { return info.param.name; });

TEST(EntireHoldings, SharesByUnitsAndTheLastLotTakesTheMissingCent) {
    for (const SaleMethod method :
         {SaleMethod::EntireHoldings, SaleMethod::LastInFirstOut, SaleMethod::FirstInFirstOut}) {
        SCOPED_TRACE(static_cast<int>(method));
        std::vector<SaleLot> group{openSaleLot(1, 5), openSaleLot(1, 5), openSaleLot(1, 5)};
        const Sale everything = sale(method, 3, 10);
        // Selling all 3 units counts as entire holdings under each of these methods. Shares of 10
        // / 3 round to 3.33 and add up to 9.99; the missing cent goes to group[2] even for
        // LastInFirstOut, which otherwise starts from that end.
        EXPECT_TRUE(sellsEntireHoldings(group, everything));
        EXPECT_FALSE(needsRoomForLot(group, everything));
        allocateSale(group, everything);
        ASSERT_EQ(group.size(), 3u);
        expectClosed(group[0], 1, 5, 3.33);
        expectClosed(group[1], 1, 5, 3.33);
        expectClosed(group[2], 1, 5, 3.34);
    }
}

TEST(EntireHoldings, ClosedLotsKeepTheirSaleAndExcessCentsAreTakenBack) {
    // Shares of 1/3 of 0.02 round up to 0.01 each: one cent too many.
    std::vector<SaleLot> group{closed(4, 40, kBought, 70300, 44), openSaleLot(1, 5), openSaleLot(1, 5),
                               openSaleLot(1, 5)};
    // The 3 units are everything still held: the 4 units of the closed lot neither count as owned
    // nor draw a share.
    allocateSale(group, sale(SaleMethod::EntireHoldings, 3, 0.02));
    EXPECT_FALSE(group[0].changed);
    EXPECT_EQ(group[0].netProceeds, 44);
    expectClosed(group[1], 1, 5, 0.01);
    expectClosed(group[2], 1, 5, 0.01);
    expectClosed(group[3], 1, 5, 0);
}

TEST(EntireHoldings, TheCorrectionPassesOverALotSoldOnAnotherDay) {
    // Six shares of 0.04 / 6 round up to 0.01 each: two cents too many,
    // taken back from the last two lots of this sale.
    std::vector<SaleLot> group{openSaleLot(1, 5), openSaleLot(1, 5), openSaleLot(1, 5), openSaleLot(1, 5),
                               openSaleLot(1, 5), closed(1, 5, kBought, kSold - 1, 7), openSaleLot(1, 5)};
    allocateSale(group, sale(SaleMethod::EntireHoldings, 6, 0.04));
    EXPECT_FALSE(group[5].changed);
    EXPECT_EQ(group[5].netProceeds, 7);
    // The correction runs backwards, one cent from group[6] and one from group[4], stepping over
    // group[5] because of its sale date. By then both cents are recovered, so group[3] keeps its
    // own.
    expectClosed(group[4], 1, 5, 0);
    expectClosed(group[6], 1, 5, 0);
    expectClosed(group[3], 1, 5, 0.01);
}

TEST(FirstInFirstOut, SellingExactlyTwoLotsClosesThemWhole) {
    std::vector<SaleLot> group{openSaleLot(10, 100), openSaleLot(20, 200, kBought + 1),
                               openSaleLot(30, 300, kBought + 2)};
    const Sale firstTwo = sale(SaleMethod::FirstInFirstOut, 30, 100);
    EXPECT_TRUE(needsRoomForLot(group, firstTwo));  // refused in a full portfolio all the same
    // The 30 units use up the lots of 10 and 20 exactly, so the second one, index 1, is the last
    // reached.
    EXPECT_EQ(lotLimitingSaleDate(group, firstTwo), 1);
    const SaleOutcome outcome = allocateSale(group, firstTwo);
    ASSERT_EQ(group.size(), 3u);
    EXPECT_FALSE(outcome.brokenLot);
    // 10 of the 30 units sold earn 100 x 10 / 30, rounded to 33.33.
    expectClosed(group[0], 10, 100, 33.33);
    expectClosed(group[1], 20, 200, 66.67);  // what remains, exactly
    expectOpen(group[2], 30, 300);
    EXPECT_FALSE(group[2].changed);
}

TEST(FirstInFirstOut, TheLotHoldingMoreIsBrokenUpWithTheRestOfTheProceeds) {
    std::vector<SaleLot> group{openSaleLot(10, 100), openSaleLot(20, 200, kBought + 1)};
    const SaleOutcome outcome = allocateSale(group, sale(SaleMethod::FirstInFirstOut, 15, 100));
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(outcome.brokenLot, 1);
    expectClosed(group[0], 10, 100, 66.67);
    // After 10 units from the first lot, 5 of the 20 here are still to be sold: a quarter of the
    // cost, 50, and the 33.33 left of the proceeds. The other 15 units follow directly behind as a
    // new lot.
    expectClosed(group[1], 5, 50, 33.33);
    expectOpen(group[2], 15, 150);
}

TEST(LastInFirstOut, PassesOverALaterLotAlreadyClosed) {
    std::vector<SaleLot> group{openSaleLot(10, 100), openSaleLot(10, 120, kBought + 1),
                               closed(5, 60, kBought + 2, 70300, 70)};
    const SaleOutcome outcome = allocateSale(group, sale(SaleMethod::LastInFirstOut, 4, 48));
    ASSERT_EQ(group.size(), 4u);
    // The search starts at the end, skips the closed lot and breaks group[1]: 4 of 10 units take
    // 48 of the cost of 120. The rest goes in at index 2 and pushes the closed lot to index 3.
    EXPECT_EQ(outcome.brokenLot, 1);
    expectOpen(group[0], 10, 100);
    EXPECT_FALSE(group[0].changed);
    expectClosed(group[1], 4, 48, 48);
    expectOpen(group[2], 6, 72);
    EXPECT_EQ(group[3].netProceeds, 70);
    EXPECT_FALSE(group[3].changed);
}

TEST(FullPortfolio, RoomIsNeededExactlyWhenALotMayBeBrokenUp) {
    const std::vector<SaleLot> group{openSaleLot(10, 100), openSaleLot(20, 200)};
    EXPECT_FALSE(needsRoomForLot(group, sale(SaleMethod::SelectedLot, 10, 1)));
    // A difference of 0.0004 from the lot's 10 units still counts as selling it whole, while one
    // of 0.001 leaves a rest that needs a lot.
    EXPECT_FALSE(needsRoomForLot(group, sale(SaleMethod::SelectedLot, 9.9996, 1)));
    EXPECT_TRUE(needsRoomForLot(group, sale(SaleMethod::SelectedLot, 9.999, 1)));
    // Answers true although 20 units would just use up the last lot; under this method only a sale
    // of everything, as in the next line, does without the room.
    EXPECT_TRUE(needsRoomForLot(group, sale(SaleMethod::LastInFirstOut, 20, 1)));
    EXPECT_FALSE(needsRoomForLot(group, sale(SaleMethod::LastInFirstOut, 30, 1)));
    EXPECT_FALSE(needsRoomForLot(group, sale(SaleMethod::EntireHoldings, 30, 1)));
}

TEST(SaleDateLimit, IsThePurchaseOfTheLastLotTheSaleReaches) {
    const std::vector<SaleLot> group{closed(5, 50, kBought, 70200, 60), openSaleLot(10, 100, kBought + 1),
                                     openSaleLot(20, 200, kBought + 2), closed(5, 50, kBought + 3, 70300, 60)};
    EXPECT_EQ(lotLimitingSaleDate(group, sale(SaleMethod::SelectedLot, 1, 1, 2)), 2);
    // Here and for entire holdings the answer is the last lot of the group, index 3, even though
    // that lot is already closed.
    EXPECT_EQ(lotLimitingSaleDate(group, sale(SaleMethod::LastInFirstOut, 1, 1)), 3);
    EXPECT_EQ(lotLimitingSaleDate(group, sale(SaleMethod::EntireHoldings, 30, 1)), 3);
    // First in, first out skips the closed group[0]: 10 units end in group[1], and a thousandth
    // more reaches group[2]. All 30 units count as entire holdings, which gives 3 instead of 2.
    EXPECT_EQ(lotLimitingSaleDate(group, sale(SaleMethod::FirstInFirstOut, 10, 1)), 1);
    EXPECT_EQ(lotLimitingSaleDate(group, sale(SaleMethod::FirstInFirstOut, 10.001, 1)), 2);
    EXPECT_EQ(lotLimitingSaleDate(group, sale(SaleMethod::FirstInFirstOut, 30, 1)), 3);
}

TEST(Owned, CountsOnlyOpenLotsExceptForTheSelectedLot) {
    const std::vector<SaleLot> group{closed(5, 50, kBought, 70200, 60), openSaleLot(10, 100),
                                     openSaleLot(20, 250)};
    EXPECT_EQ(openLotCount(group), 2);
    // The selected index has no effect unless the method is SelectedLot: both open lots count, 10
    // + 20 units here and 100 + 250 of cost below.
    EXPECT_DOUBLE_EQ(ownedUnits(group, SaleMethod::FirstInFirstOut, 1), 30);
    EXPECT_DOUBLE_EQ(ownedCost(group, SaleMethod::EntireHoldings, 1), 350);
    EXPECT_DOUBLE_EQ(ownedUnits(group, SaleMethod::SelectedLot, 2), 20);
    EXPECT_DOUBLE_EQ(ownedCost(group, SaleMethod::SelectedLot, 2), 250);
}

// Over random groups and sales: the units and the cost of the group stay
// what they were, the lots the sale closed carry the units sold and exactly
// the proceeds, and lots closed before keep their sale.
TEST(AnySale, KeepsUnitsAndCostAndSharesOutExactlyTheProceeds) {
    // The fixed seed makes the same build repeat the same sales, so the run number in a failure
    // message leads back to its group.
    std::mt19937 random(7);
    const SaleMethod methods[] = {SaleMethod::SelectedLot, SaleMethod::LastInFirstOut, SaleMethod::EntireHoldings,
                                  SaleMethod::FirstInFirstOut};
    for (int run = 0; run < 2000; ++run) {
        std::vector<SaleLot> group;
        const int size = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < size; ++i) {
            // Units run from 0.001 to 50 in thousandths and costs from 0 to 9999.99 in whole
            // cents.
            const double units = (1 + random() % 50000) / 1000.0;
            const double cost = (random() % 1000000) / 100.0;
            if (random() % 4 == 0) {
                // Dated a day before kSold, so that the sums below do not take it for a lot closed
                // by this sale.
                group.push_back(closed(units, cost, kBought + i, kSold - 1, (random() % 10000) / 100.0));
            } else {
                group.push_back(openSaleLot(units, cost, kBought + i));
            }
        }
        std::vector<int> open;
        for (int i = 0; i < size; ++i)
            if (group[i].isOpen()) open.push_back(i);
        // Without an open lot there is nothing to sell, and the choice of a selected lot below
        // would divide by zero.
        if (open.empty()) continue;

        // The units start at 0 and are filled in below, because what can be sold depends on the
        // method and the lot just drawn.
        Sale s = sale(methods[random() % 4], 0, (random() % 10000000) / 100.0, open[random() % open.size()]);
        const double owned = ownedUnits(group, s.method, s.selected);
        // Sells everything owned, or a part cut down to thousandths: 12.5 owned and a draw of 333
        // give 4.1625, hence 4.162. A part that comes out as 0 is raised to 0.001, which is never
        // more than is owned, since no lot is smaller.
        s.units = s.method == SaleMethod::EntireHoldings || random() % 3 == 0
                      ? owned
                      : std::max(0.001, std::floor(owned * (random() % 1000) / 1000.0 * 1000) / 1000);
        // Copied because allocateSale changes the group itself.
        const std::vector<SaleLot> before = group;
        const SaleOutcome outcome = allocateSale(group, s);

        double unitsBefore = 0, unitsAfter = 0, costBefore = 0, costAfter = 0, soldUnits = 0, proceeds = 0;
        for (const SaleLot& lot : before) unitsBefore += lot.units, costBefore += lot.costBasis;
        for (const SaleLot& lot : group) {
            unitsAfter += lot.units;
            costAfter += lot.costBasis;
            if (lot.saleDate == kSold) soldUnits += lot.unitsSold, proceeds += lot.netProceeds;
        }
        SCOPED_TRACE("run " + std::to_string(run));
        EXPECT_NEAR(unitsAfter, unitsBefore, 1e-9);
        EXPECT_NEAR(costAfter, costBefore, 1e-6);
        EXPECT_NEAR(soldUnits, s.units, 1e-6);
        // Proceeds are whole cents, so a tolerance of half a cent lets floating-point noise pass
        // but not a lost or extra cent.
        EXPECT_NEAR(proceeds, s.proceeds, 0.005);
        // Lot i of before is lot i of the group, or i + 1 behind a
        // broken-up lot's remainder.
        for (int i = 0; i < size; ++i) {
            // With brokenLot at 1, before[2] is found at group[3], while lots 0 and 1 keep their
            // places.
            const SaleLot& now = group[i + (outcome.brokenLot && i > *outcome.brokenLot ? 1 : 0)];
            if (!before[i].isOpen()) {
                EXPECT_FALSE(now.changed) << "lot " << i << " was closed before";
                EXPECT_EQ(now.saleDate, before[i].saleDate) << "lot " << i;
                EXPECT_EQ(now.netProceeds, before[i].netProceeds) << "lot " << i;
            }
        }
    }
}

}  // namespace
}  // namespace th::trans
