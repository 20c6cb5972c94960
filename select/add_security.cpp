#include "select/add_security.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "data/access/catalog_file.h"
#include "data/access/price_history.h"
#include "data/security_type.h"
#include "kit/intent_record.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/values/compact_date.h"
#include "select/item_display.h"
#include "select/item_questions.h"
#include "select/list_window.h"
#include "select/session.h"
#include "select/type_choice.h"
#include "select/view_screen.h"

namespace th::select {
namespace {

constexpr std::string_view kCatalogFull = "Cannot add new entry; catalog is full!";

// The items after the symbol and the name, in the order they are asked.
constexpr std::array kLaterItems{
    kExchangeItem, kCategoryOrMaturityItem, kDailyCapacityItem, kWeeklyCapacityItem,
    kRankItem,     kBetaItem,               kEarningsItem,      kIncomeItem,
    kLowGoalItem,  kHighGoalItem,           kBuyTargetItem,     kSellTargetItem,
};

// Asks for a symbol or a name until one is given; false when the user
// stops: Esc at the symbol, or No to "Continue data entry".
bool askUntilGiven(Session& session, SecurityRecord& work, int item) {
    for (;;) {
        const Answer answer = askItem(session, work, item);
        if (answer.changed) return true;
        if (answer.stop && item == kSymbolItem) return false;
        const bool goOn = kit::askYesNoAt(session.module, 20, "Continue data entry");
        if (!goOn && !session.module.escPressed) return false;
    }
}

int maturityMonth(const SecurityRecord& work) {
    if (keepsCategory(work.typeNumber())) return 0;
    const std::optional<kit::MonthDay> date = kit::splitCompactDate(work.maturity());
    return date ? date->month : 0;
}

// The items after the name that the type has; false when the user
// stopped them with Esc.
bool askLaterItems(Session& session, SecurityRecord& work) {
    const int type = work.typeNumber();
    for (const int item : kLaterItems) {
        if (item == kBetaItem) {
            // The type's usual beta is stored and shown before its question;
            // cash types have 0 and are not asked.
            work.setBeta(defaultBeta(type));
            drawViewItem(session, work, kBetaItem, false);
        }
        if (itemApplies(item, type, Asking::Adding) && askItem(session, work, item).stop) return false;
        if (item == kIncomeItem) work.setIncomeSchedule(incomeSchedule(type, maturityMonth(work)));
    }
    return true;
}

// The daily file first, then the weekly one; a file that cannot be made
// leaves the security without it.
void addPriceHistories(Session& session, SecurityRecord& work, kit::IntentRecord& intent) {
    constexpr std::array<std::pair<PriceLetter, ChartInterval>, 2> kFiles{
        {{PriceLetter::Daily, ChartInterval::daily}, {PriceLetter::Weekly, ChartInterval::weekly}}};
    for (const auto& [letter, interval] : kFiles) {
        if (work.capacity(letter) <= 0) continue;
        const PriceFile file{letter, work, session.catalog.variant};
        work.setCapacity(letter, addPriceHistory(session.module, file, work.capacity(letter), interval, &intent));
    }
}

// The work record once its type is chosen: text items blank, numbers 0,
// and the income class that follows from the type alone (so that even a
// record kept after an early Esc has a valid one).
SecurityRecord newSecurity(int type) {
    SecurityRecord work;
    work.setTypeLetter(typeLetter(type));
    work.setExchange("");
    work.setRank("");
    if (keepsCategory(type)) work.setCategory("");
    work.setIncomeClass(incomeClass(type));
    return work;
}

}  // namespace

bool addSecurity(Session& session) {
    kit::Module& module = session.module;
    CatalogTable& catalog = session.catalog;
    if (catalog.isFull()) {
        kit::showMessage(module, kCatalogFull);
        return false;
    }
    drawSelector(session, false);
    SecurityRecord work;
    drawViewScreen(session, work);

    const std::optional<int> type = chooseSecurityType(session, work);
    if (!type) return true;
    work = newSecurity(*type);
    drawIncomeHeading(session, *type);
    drawViewItem(session, work, kTypeItem, false);

    if (!askUntilGiven(session, work, kSymbolItem) || !askUntilGiven(session, work, kNameItem)) return true;
    if (!askLaterItems(session, work)) {
        const bool keep = kit::askYesNoAt(module, 19, "Do you want to keep this record");
        // Esc keeps the record as answered so far, as Yes does.
        if (!keep && !module.escPressed) return true;
    }

    // No price file is made on another diskette: the swap is refused and
    // the security is not added.
    const bool hasFiles = work.dailyCapacity() > 0 || work.weeklyCapacity() > 0;
    if (hasFiles && !sameDataDiskette(module, catalog)) return true;
    const CatalogTable kept = catalog;
    kit::IntentRecord intent(module, catalogFileName(module));
    addPriceHistories(session, work, intent);
    if (intent.refused()) {
        intent.undo();
        return true;
    }
    catalog.selectedIndex = catalog.insert(work);
    catalog.topIndex = centringTopIndex(catalog.selectedIndex, catalog.entryCount);
    // A write given up removes the new files again, and the security is
    // not added.
    if (writeCatalog(module, catalog) == CatalogWrite::Written) {
        intent.finish();
    } else {
        catalog = kept;
        intent.undo();
    }
    return true;
}

}  // namespace th::select
