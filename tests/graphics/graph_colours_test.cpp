/*
 * Follows a stored scheme byte through graphSchemeNumber and graphColours and compares the colours
 * of all roles at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/graph_colours.h"

namespace th::graphics {
namespace {

struct SchemeCase {
    char stored;  // byte 20 of the control record
    GraphColours colours;
};

// 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 white.
TEST(GraphColours, EachSchemeGivesItsRoles) {
    // The close mark is black here because it is drawn on the bar, where the white of the other
    // roles would not show.
    const GraphColours monochrome{
        .background = 0, .text = 7, .price = 7, .closeMark = 0, .average = 7, .targets = 7, .strength = 7};
    const GraphColours palette1{
        .background = 0, .text = 7, .price = 7, .closeMark = 5, .average = 3, .targets = 5, .strength = 3};
    const GraphColours palette0{
        .background = 0, .text = 6, .price = 2, .closeMark = 4, .average = 6, .targets = 4, .strength = 6};
    // The schemes on blue differ from their palettes in the background alone.
    GraphColours palette1OnBlue = palette1;
    palette1OnBlue.background = 1;
    GraphColours palette0OnBlue = palette0;
    palette0OnBlue.background = 1;
    // Bytes outside '0' to '4', here '5' and a blank, fall back to monochrome.
    const std::vector<SchemeCase> cases{{'0', monochrome},     {'1', palette1},       {'2', palette0},
                                        {'3', palette1OnBlue}, {'4', palette0OnBlue}, {'5', monochrome},
                                        {' ', monochrome}};
    for (const SchemeCase& c : cases) {
        SCOPED_TRACE(std::string("scheme byte ") + c.stored);
        EXPECT_EQ(graphColours(graphSchemeNumber(c.stored)), c.colours);
    }
}

}  // namespace
}  // namespace th::graphics
