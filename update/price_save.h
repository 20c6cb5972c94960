// Saving the prices typed: each security's file takes its day, and the
// catalog the newest daily closes as current prices.
#pragma once

namespace th::update {

struct InputSession;

enum class SaveResult {
    AllSaved,
    SomeNotSaved,  // each failure has been reported by its symbol; the rest is saved
    GivenUp,       // the user pressed Esc at a prompt; what was not saved stays typed
};

// Every security with a typed close gets its file read, the day stored and
// the file replaced whole, once the catalog on disk shows that the data
// diskette is still the one the program started with. A
// daily close stored on the file's newest day also becomes the security's
// currentPrice (rounded to thousandths), written to the catalog last.
SaveResult saveTypedPrices(InputSession& session);

}  // namespace th::update
