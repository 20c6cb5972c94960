// The fifteen data items of a security as the screens show them: items 1-7
// make a row of the stock select list (and row 8 of the view screen),
// items 8-15 row 15 of the view screen.
#pragma once

#include <string>

#include "data/catalog_format.h"

namespace th::kit {
class Module;
}

namespace th::select {

struct Session;

// Item numbers, as the view screen and its questions count them.
enum Item : int {
    kTypeItem = 1,
    kSymbolItem,
    kExchangeItem,
    kNameItem,
    kCategoryOrMaturityItem,
    kDailyCapacityItem,
    kWeeklyCapacityItem,
    kRankItem,
    kBetaItem,
    kEarningsItem,
    kIncomeItem,
    kLowGoalItem,
    kHighGoalItem,
    kBuyTargetItem,
    kSellTargetItem,
};
inline constexpr int kItemCount = 15;
// The row of items 8-15 on the view screen.
inline constexpr int kLowerItemRow = 15;

struct ItemPlace {
    int column = 1;
    int width = 0;
};
ItemPlace itemPlace(int item);

// Types 8 and 9 (common stocks, mutual funds) keep a category in item 5,
// the others a maturity date.
bool keepsCategory(int type);

// The item exactly as drawn, itemPlace(item).width characters.
std::string itemText(kit::Module& module, const SecurityRecord& record, CatalogVariant variant, int item);

// Draws an item in the normal or the highlight colours; items 1-7 on the
// given row, items 8-15 on row 15.
void drawItem(Session& session, const SecurityRecord& record, int item, int upperRow, bool highlighted);
// Blanks the row and draws items 1-7 of the record on it.
void drawListRow(Session& session, const SecurityRecord& record, int row);

}  // namespace th::select
