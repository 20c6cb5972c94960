#include "menu/display_options.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "kit/colours.h"
#include "kit/control_file.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/typed_entry.h"
#include "menu/date_format_screen.h"

namespace th::menu {
namespace {

// How the text schemes 0-9 are named on their samples.
constexpr std::array<std::string_view, 10> kSchemeNames{
    "white on black", "black on white",     "white on blue",      "blue on white",  "white on red",
    "red on white",   "black on pale blue", "pale blue on black", "black on green", "green on black",
};

// A colour screen's answer: cancelled, or the digit typed (none for Enter alone).
struct SchemeChoice {
    bool cancelled = false;
    std::optional<char> digit;
};

// Pieces of one line, each in its own foreground.
struct ColouredText {
    int foreground;
    std::string_view text;
};

void printColoured(kit::Module& module, int row, int column, int background,
                   std::initializer_list<ColouredText> pieces) {
    module.console.locate(row, column);
    for (const ColouredText& piece : pieces) {
        module.console.setColours(piece.foreground, background);
        module.console.print(piece.text);
    }
}

// White on black with a black border, whatever the scheme, and in colour
// even where the scheme has the colour signal off, so that the samples
// show as what they offer.
void clearToWhiteOnBlack(kit::Module& module) {
    kit::clearToPlainScreen(module);
    module.console.setColourSignal(true);
}

// The colour screens run in fixed roles, so that the input block and the
// messages stay readable whatever scheme was in force; the screen's own
// text is white on black.
void useOptionScreenColours(kit::Module& module) {
    // White on black, bright white keys, blinking bright red messages.
    module.colours = {.normalFg = 7, .normalBg = 0, .highlightFg = 0, .highlightBg = 7, .keyFg = 15,
                      .messageFg = 12 + kit::kBlink, .colourSignal = true};
    kit::useRole(module, kit::Role::Normal);
}

SchemeChoice askForScheme(kit::Module& module, int row, int maximum) {
    module.console.locate(row, 69);
    const kit::NumberEntry entry = kit::enterNumber(module, 0, maximum, true);
    if (entry.length < 0) return {true, std::nullopt};
    if (entry.length == 0) return {};
    return {false, static_cast<char>('0' + static_cast<int>(entry.value))};
}

void drawSchemeSample(kit::Module& module, int scheme) {
    const kit::ColourRoles roles = kit::colourScheme(scheme);
    const int top = 4 + 3 * (scheme / 2);
    const int column = 1 + 40 * (scheme % 2);
    std::string label = "       " + std::to_string(scheme) + " = " + std::string(kSchemeNames[scheme]);
    label.resize(40, ' ');
    kit::Console& console = module.console;
    console.setColours(roles.normalFg, roles.normalBg);
    console.printAt(top, column, std::string(40, ' '));
    console.printAt(top + 1, column, label);
    console.printAt(top + 2, column, std::string(40, ' '));
}

SchemeChoice runTextColourScreen(kit::Module& module) {
    kit::Console& console = module.console;
    clearToWhiteOnBlack(module);
    useOptionScreenColours(module);
    // The title band in the highlight colours, black on white.
    kit::useRole(module, kit::Role::Highlight);
    console.locate(1, 1);
    console.blanks(240);
    console.printAt(2, 15, "T E X T   C O L O R   D I S P L A Y   O P T I O N S");
    for (int scheme = 0; scheme < static_cast<int>(kSchemeNames.size()); ++scheme) drawSchemeSample(module, scheme);

    kit::useRole(module, kit::Role::Normal);
    kit::clearRows(module, 19);
    console.printAt(21, 1, "Select a color scheme for text display (enter a number from 0 to 9):");
    console.printAt(22, 1, "The currently selected color scheme is number ");
    console.printChar(static_cast<std::uint8_t>(module.control.textScheme()));
    console.print(".   For best results,");
    console.printAt(23, 1, "use 0 or 1 on a monochrome monitor.  Odd nos. are for reverse video.");
    console.printAt(kit::kPromptRow, 1, "Press Enter alone to leave the color scheme as is, or Esc to cancel.");
    return askForScheme(module, 21, 9);
}

SchemeChoice runGraphicsColourScreen(kit::Module& module) {
    kit::Console& console = module.console;
    clearToWhiteOnBlack(module);
    console.printAt(2, 6, "G R A P H I C S   C O L O R   D I S P L A Y   O P T I O N S");
    console.printAt(5, 11, "0 = white on black (higher resolution monochrome)");
    printColoured(module, 8, 11, 0,
                  {{7, "1 = palette 1 ("}, {3, "cyan, "}, {5, "magenta"}, {7, " and white) on black"}});
    printColoured(module, 11, 11, 0,
                  {{6, "2 = palette 0  ("}, {2, "green, "}, {4, "red"}, {6, " and brown)   on black"}});
    console.setColours(7, 1);
    console.locate(13, 1);
    console.blanks(480);
    printColoured(module, 14, 11, 1,
                  {{7, "3 = palette 1 ("}, {3, "cyan, "}, {5, "magenta"}, {7, " and white) on blue"}});
    printColoured(module, 17, 11, 1,
                  {{6, "4 = palette 0  ("}, {2, "green, "}, {4, "red"}, {6, " and brown)   on blue"}});

    useOptionScreenColours(module);
    console.printAt(20, 1, "Select the color scheme for bar graphs (enter a number from 0 to 4):");
    console.printAt(21, 1, "The currently selected color scheme is number ");
    console.printChar(static_cast<std::uint8_t>(module.control.graphicsScheme()));
    console.print(".   For best results,");
    console.printAt(22, 1, "use 0 for most monochrome or laptop monitors.  This will also result");
    console.printAt(23, 1, "in a higher resolution graphic display with smaller text characters.");
    console.printAt(kit::kPromptRow, 1, "Press Enter by itself to leave color scheme as is, or Esc to cancel.");
    return askForScheme(module, 20, 4);
}

// Stores both choices unless either screen was cancelled; the stored (or
// newly stored) text scheme is in force again afterwards. False when cancelled.
bool chooseColourSchemes(kit::Module& module) {
    const SchemeChoice text = runTextColourScreen(module);
    const SchemeChoice graphics = text.cancelled ? text : runGraphicsColourScreen(module);
    if (!graphics.cancelled) {
        if (text.digit) module.control.setTextScheme(*text.digit);
        if (graphics.digit) module.control.setGraphicsScheme(*graphics.digit);
    }
    kit::applyColourScheme(module);
    return !graphics.cancelled;
}

}  // namespace

void runDisplayOptions(kit::Module& module) {
    if (chooseColourSchemes(module)) runDateFormatScreen(module);
}

}  // namespace th::menu
