/*
 * Checks that printCentred places a title by its length, on a screen filled with blanks first so
 * that the first other character marks the starting column.
 */
#include "kit/console.h"

#include <gtest/gtest.h>

#include <string>

namespace th::kit {
namespace {

std::string rowText(const platform::ScreenBuffer& screen, int row) {
    std::string text;
    for (int column = 1; column <= platform::kColumns; ++column)
        text += static_cast<char>(screen.at(row, column).ch);
    return text;
}

TEST(PrintCentred, TitlesStandInTheMiddleOfTheRow) {
    struct Case {
        std::string title;
        int firstColumn;
    };
    // The start is 41 less half the length, rounded down: 17 characters give 41 - 8 = 33 and 18
    // give 41 - 9 = 32. For 90 this would be -4, so the start is held at 1.
    const Case cases[] = {
        {"DAILY PRICE INPUT", 33}, {"WEEKLY PRICE INPUT", 32}, {"X", 41},
        {std::string(80, 'W'), 1}, {std::string(90, 'W'), 1},  // too wide: from column 1, the rest on the next row
    };
    for (const Case& c : cases) {
        platform::ScreenBuffer screen;
        screen.fill({' ', 0x07});
        Console console(screen);
        console.printCentred(3, c.title);
        const std::string row = rowText(screen, 3);
        EXPECT_EQ(static_cast<int>(row.find_first_not_of(' ')) + 1, c.firstColumn) << c.title;
        // A start left of column 1 must not spill into the row above.
        EXPECT_EQ(rowText(screen, 2), std::string(80, ' ')) << c.title;
    }
}

}  // namespace
}  // namespace th::kit
