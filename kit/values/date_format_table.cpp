/*
 * Searches positions 1 to 16 in turn, comparing codes exactly, letter case included.
 */
#include "kit/values/date_format_table.h"

namespace th::kit {

int findDateFormat(std::string_view code) {
    for (int k = 1; k <= kDateFormats; ++k)
        if (dateFormatCode(k) == code) return k;
    return 0;
}

}  // namespace th::kit
