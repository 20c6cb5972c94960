// The sixteen date formats the display options offer: a blank, a 9-character
// sample, a blank and the 2-character code of order letter and separator.
#pragma once

#include <string_view>

namespace th::kit {

inline constexpr std::string_view kDateFormatTable =
    " JUL-27-90 M- JUL/27/90 M/ JUL.27.90 M. JUL,27,90 M,"
    " 27-JUL-90 D- 27/JUL/90 D/ 27.JUL.90 D. 27,JUL,90 D,"
    " 90-JUL-27 Y- 90/JUL/27 Y/ 90.JUL.27 Y. 90,JUL,27 Y,"
    " 90-27-JUL B- 90/27/JUL B/ 90.27.JUL B. 90,27,JUL B, ";

inline constexpr int kDateFormats = 16;

// Entry k (1-16): its 9-character sample and its code.
inline std::string_view dateFormatSample(int k) { return kDateFormatTable.substr(13 * (k - 1) + 1, 9); }
inline std::string_view dateFormatCode(int k) { return kDateFormatTable.substr(13 * k - 2, 2); }
// The first entry whose code matches, or 0.
int findDateFormat(std::string_view code);

}  // namespace th::kit
