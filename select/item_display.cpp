/*
 * Turns the fields of a security record into text of fixed width and draws it at the item's
 * column. Drawing asks for the text first, then prints it in the normal or highlight role on the
 * row the item belongs to. The place table and the number masks have to agree on widths, because a
 * number that is out of range or not applicable is drawn as blanks of the item's width and so
 * wipes what stood there before.
 */
#include "select/item_display.h"

#include <array>
#include <string_view>

#include "data/security_type.h"
#include "kit/module.h"
#include "kit/roles.h"
#include "kit/typed_entry.h"
#include "kit/values/number_mask.h"
#include "select/session.h"

namespace th::select {
namespace {

// Place 0 is a filler, so that item numbers index the table directly. Some items touch: the symbol
// fills columns 16 to 24 and the exchange starts at 25, so a text one character too long would run
// into its neighbour.
constexpr std::array<ItemPlace, kItemCount + 1> kPlaces{{
    {1, 0},
    {1, 14}, {16, 9}, {25, 4}, {30, 22}, {53, 11}, {66, 6}, {74, 6},
    {1, 6}, {9, 6}, {18, 8}, {29, 8}, {40, 10}, {50, 10}, {61, 10}, {71, 10},
}};

constexpr int kCommonStock = 8, kMutualFund = 9, kCompositeIndex = 14;

std::string blanks(int item) { return std::string(static_cast<std::size_t>(itemPlace(item).width), ' '); }

std::string framed(std::string_view text) { return " " + std::string(text) + " "; }

// A number in its mask when it lies in the range the column can show.
std::string numberIn(int item, double value, bool shown, std::string_view mask) {
    return shown ? kit::formatNumber(value, mask) : blanks(item);
}

// The numbers of a security mean nothing until it has a symbol.
bool hasSymbol(const SecurityRecord& record) { return record.bytes()[1] > ' '; }

std::string capacityText(int item, int records, const SecurityRecord& record) {
    // A capacity of 0 is shown, unlike a price of 0, while 10000 is blanked because it passes the
    // limit.
    return numberIn(item, records, hasSymbol(record) && records >= 0 && records <= 9999, "##### ");
}

std::string priceText(int item, double value) {
    return numberIn(item, value, value > 0 && value <= 9999.999, "#####.### ");
}

}  // namespace

bool keepsCategory(int type) { return type == kCommonStock || type == kMutualFund; }

ItemPlace itemPlace(int item) {
    return item >= 1 && item <= kItemCount ? kPlaces[static_cast<std::size_t>(item)] : ItemPlace{};
}

std::string itemText(kit::Module& module, const SecurityRecord& record, CatalogVariant variant, int item) {
    const int type = record.typeNumber();
    // Items from beta on are blanked here; capacities make the same test in capacityText, and the
    // rank is shown even without a symbol.
    if (item >= kBetaItem && !hasSymbol(record)) return blanks(item);
    switch (item) {
        case kTypeItem: return std::string(listTypeName(record.typeLetter()));
        case kSymbolItem: return " " + record.symbol(variant) + (record.hasLongSymbol(variant) ? " " : "  ");
        case kExchangeItem: return framed(record.exchange(variant));
        case kNameItem: return framed(record.name());
        case kCategoryOrMaturityItem:
            if (keepsCategory(type)) return framed(record.category());
            return framed(kit::formatDate(module, record.maturity()));
        case kDailyCapacityItem: return capacityText(item, record.dailyCapacity(), record);
        case kWeeklyCapacityItem: return capacityText(item, record.weeklyCapacity(), record);
        case kRankItem: return framed(record.rank());
        case kBetaItem: {
            // Beta is kept in hundredths: 125 shows as 1.25, and 255 is the highest value shown.
            const double beta = record.beta() / 100.0;
            return numberIn(item, beta, beta >= 0 && beta <= 2.55, "##.## ");
        }
        case kEarningsItem: {
            const double earnings = record.earnings();
            // The bounds lie half a hundredth past the widest values of the mask, so rounding
            // stays within -999.99 and 9999.99.
            const bool shown = (type == kCommonStock || type == kCompositeIndex) && earnings > -999.995 &&
                               earnings < 9999.995;
            return numberIn(item, earnings, shown, "####.## ");
        }
        case kIncomeItem: {
            const double income = record.income(variant);
            return numberIn(item, income, income > 0 && income <= 999.999, "###.### ");
        }
        case kLowGoalItem: return priceText(item, record.lowGoal());
        case kHighGoalItem: return priceText(item, record.highGoal());
        case kBuyTargetItem: return priceText(item, record.buyTarget());
        case kSellTargetItem: return priceText(item, record.sellTarget());
        default: return {};
    }
}

void drawItem(Session& session, const SecurityRecord& record, int item, int upperRow, bool highlighted) {
    kit::Module& module = session.module;
    const std::string text = itemText(module, record, session.catalog.variant, item);
    kit::printInRole(module, highlighted ? kit::Role::Highlight : kit::Role::Normal,
                     item >= kRankItem ? kLowerItemRow : upperRow, itemPlace(item).column, text);
}

void drawListRow(Session& session, const SecurityRecord& record, int row) {
    kit::Module& module = session.module;
    kit::useRole(module, kit::Role::Normal);
    // The items leave gaps, such as column 15, so the whole row is blanked first.
    module.console.printAt(row, 1, std::string(80, ' '));
    for (int item = kTypeItem; item <= kWeeklyCapacityItem; ++item) drawItem(session, record, item, row, false);
}

}  // namespace th::select
