// Number display masks. A mask starts with the number field: "#" digit
// positions, optionally a "." and the "#" positions of the decimals. A ","
// among the positions before the point counts as one more position and asks
// for the digits to be grouped in threes with commas between them, wherever
// it stands ("#########,.##" and "###,###.##" alike). Whatever follows the
// field, such as a trailing "%" or blank, is printed as it is.
#pragma once

#include <string>
#include <string_view>

namespace th::kit {

// Formats value into exactly mask.size() characters: the number right-
// aligned in the field, rounded to the decimals the mask shows with a half
// rounded away from zero (so that for amounts of 0 or more it agrees with
// roundCents and roundThousandths), a minus sign taking one position and
// shown only when the rounded value is not 0, and a zero before the point
// left out only when the field has no room for it. A value too wide for
// the field, an infinity or a NaN fills the field with "*"; the text after
// the field is kept.
std::string formatNumber(double value, std::string_view mask);

}  // namespace th::kit
