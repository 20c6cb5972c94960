/*
 * Settles the day whose prices are typed. One test, fitsLetter, serves both the suggested day and
 * the one the user enters. defaultPriceDate walks back from today until the test passes, and
 * askPriceDate offers that day and repeats its question until a day passes or the user leaves.
 */
#include "update/price_date.h"

#include "data/price_series.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/typed_entry.h"
#include "kit/values/compact_date.h"

namespace th::update {
namespace {

using select::PriceLetter;

constexpr int kFriday = 5;

// Friday being 5, Monday is 1, and the weekend falls outside the range 1 to 5.
bool fitsLetter(double date, PriceLetter letter) {
    const int weekday = kit::weekday(date);
    return letter == PriceLetter::Weekly ? weekday == kFriday : weekday >= 1 && weekday <= kFriday;
}

}  // namespace

double defaultPriceDate(double today, PriceLetter letter) {
    // From a Wednesday the weekly default is reached through Tuesday and Monday; a Sunday's daily
    // default is the Friday before.
    double date = today;
    // One weekday back at a time, so a year end is passed as the series pass it.
    while (!fitsLetter(date, letter)) {
        const std::optional<double> before = select::previousSeriesDate(date, 1);
        // Today may not fit the letter here; askPriceDate still tests it when Enter takes it.
        if (!before) return today;
        date = *before;
    }
    return date;
}

std::optional<double> askPriceDate(kit::Module& module, PriceLetter letter) {
    const double suggested = defaultPriceDate(module.today, letter);
    for (;;) {
        kit::clearRows(module, 21);
        module.console.locate(21, 1);
        kit::printPrompt(module,
                         {kit::plain("Press "), kit::key("Enter"), kit::plain(" by itself for the prices of "),
                          kit::plain(kit::formatDate(module, suggested)), kit::plain(", "), kit::key("Esc"),
                          kit::plain(" to return.")});
        module.console.printAt(22, 1, "Date of the prices");
        const kit::DateEntry entry = kit::enterDate(module);
        // A negative length means leaving, zero means Enter alone.
        if (entry.length < 0) return std::nullopt;
        const double date = entry.length == 0 ? suggested : entry.date;
        if (fitsLetter(date, letter)) {
            kit::clearRows(module, 21);
            return date;
        }
        kit::showMessage(module, letter == PriceLetter::Weekly ? kFridaysOnly : kWeekdaysOnly);
    }
}

}  // namespace th::update
