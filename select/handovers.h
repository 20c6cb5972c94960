// Leaving the stock select program for another one: the transactions,
// graphics and data entry programs with the selected security, and the
// master menu. The catalog is written first, so that the selection, the
// chart interval and the tag are on the diskette for the program started.
#pragma once

namespace th::select {

struct Session;

enum class HandOver {
    Refused,  // a message is showing; the screen is as it was
    Stayed,   // the catalog write or the program start was given up;
              // rows 19-24 and the selector (or the marked item) need redrawing
};

// "B": needs an active portfolio.
HandOver buyOrSell(Session& session);
// "G": needs the price history of the chart interval and a colour display.
HandOver graphicAnalysis(Session& session);
// "E": needs the price history of the chart interval.
HandOver historicalDataEntry(Session& session);
// "X" and Esc: returns only when the catalog write was given up.
HandOver exitToMasterMenu(Session& session);

// Back to the master menu without writing anything, when the catalog
// could not be taken in at the start.
[[noreturn]] void leaveAfterFailedStart(Session& session);

}  // namespace th::select
