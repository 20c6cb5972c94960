/*
 * Builds the rows the price screen works on. A security with capacity for the session's interval
 * becomes one row, and its file is read for the newest record and, when the chosen day is stored,
 * for that day's four values. Trouble with a file is kept as the row's state and does not end the
 * load; refusal() later turns that state into words. The session's date must be set and its
 * catalog read before loadPriceRows runs.
 */
#include "update/input_session.h"

#include <algorithm>

#include "data/access/price_ring_file.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"

namespace th::update {
namespace {

using select::PriceRing;

void takeFile(PriceRow& row, const PriceRing& ring, double date) {
    row.file = PriceRow::File::Ready;
    row.newestDate = ring.newest().date();
    row.newestClose = ring.newest().price();
    row.fit = ring.fit(date);
    // A day without a record leaves the four values at the zeros of a fresh row.
    if (const std::optional<int> age = ring.find(date)) {
        const select::PriceRecord& stored = ring.byAge(*age);
        row.close = stored.price();
        row.high = stored.high();
        row.low = stored.low();
        row.volume = stored.volume();
    }
}

}  // namespace

// The file's state is judged before the fit, because a row whose file was never read keeps the
// default fit Stored. An empty answer means that the row takes prices.
std::string_view PriceRow::refusal() const {
    switch (file) {
        case File::Missing: return "price history missing.";
        case File::Defective: return "price history defective.";
        case File::NotRead: return "price history not read.";
        case File::Ready: break;
    }
    switch (fit) {
        case PriceRing::Fit::TooOld: return "date older than its file.";
        case PriceRing::Fit::NotInSeries: return "date not in its series.";
        case PriceRing::Fit::Stored: break;
    }
    return "";
}

bool InputSession::anyTyped() const {
    return std::any_of(rows.begin(), rows.end(), [](const PriceRow& row) { return row.typed; });
}

void loadPriceRows(InputSession& session) {
    kit::Module& module = session.module;
    const select::CatalogTable& catalog = session.catalog;
    kit::showProgress(module, "One moment please, reading the price histories ...");
    session.rows.clear();
    for (int i = 1; i <= catalog.entryCount; ++i) {
        const select::SecurityRecord& security = catalog.entry(i);
        // Rows can be fewer than catalog entries, so a row's index is no catalog index; its key
        // leads back to the entry.
        if (security.capacity(session.letter) <= 0) continue;
        PriceRow row;
        row.key = catalog.keyOf(i);
        row.symbol = security.trimmedSymbol(catalog.variant);
        row.name = security.name();
        // Without a file name the row is still listed, with an empty fileName and the default
        // state Missing.
        if (const std::optional<std::string> name =
                select::priceFileName(module, session.letter, security, catalog.variant)) {
            row.fileName = *name;
            const select::RingRead read = select::readPriceRing(module, row.fileName);
            switch (read.result) {
                case select::RingRead::Result::Read: takeFile(row, *read.ring, session.date); break;
                case select::RingRead::Result::Missing: row.file = PriceRow::File::Missing; break;
                case select::RingRead::Result::Defective: row.file = PriceRow::File::Defective; break;
                case select::RingRead::Result::GivenUp: row.file = PriceRow::File::NotRead; break;
            }
        }
        session.rows.push_back(std::move(row));
    }
    kit::clearRows(module, kit::kProgressRow);
}

}  // namespace th::update
