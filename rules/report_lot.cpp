/*
 * Turns a lot's type letter into its number, so "C" gives 3 and counts as cash.
 */
#include "rules/report_lot.h"

namespace th::reports {

int ReportLot::typeNumber() const {
    const char letter = typeLetter();
    return letter >= 'A' && letter <= 'M' ? letter - 'A' + 1 : 0;
}

bool ReportLot::isCash() const {
    const int type = typeNumber();
    return type >= 1 && type <= 3;
}

}  // namespace th::reports
