// Calendar dates as the suite's date numbers, for the report tests.
#pragma once

#include "kit/values/compact_date.h"

namespace th::reports::testdates {

inline double date(int year, int month, int day) {
    return static_cast<double>(kit::compactDate(year - 1920, month, day));
}

}  // namespace th::reports::testdates
