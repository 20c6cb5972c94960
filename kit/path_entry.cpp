/*
 * Reads one line of text from the keyboard, redrawing the field before each key wait and holding
 * what was typed in a local string until Enter or Esc. The field stands where the cursor is on
 * entry, so the caller places the cursor first. A refused key gets a message and leaves the text
 * unchanged.
 */
#include "kit/path_entry.h"

#include <algorithm>
#include <string_view>

#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"

namespace th::kit {
namespace {

// The field with the end of the text and the cursor after it in view.
void drawField(Module& module, int row, int column, int width, const std::string& text) {
    // One column is kept for the cursor: with width 10, a text of 12 characters drops its first 3
    // and shows the last 9. The width must be at least 1, as the result is unsigned.
    const std::size_t shown = static_cast<std::size_t>(width - 1);
    std::string_view tail(text);
    if (tail.size() > shown) tail.remove_prefix(tail.size() - shown);
    std::string field(tail);
    field.resize(static_cast<std::size_t>(width), ' ');
    useRole(module, Role::Highlight);
    module.console.printAt(row, column, field);
    useRole(module, Role::Normal);
    module.console.locate(row, column + static_cast<int>(tail.size()));
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Blanks alone give an empty string, which enterPath takes as no entry.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<std::string> enterPath(Module& module, int width) {
    Console& console = module.console;
    const int row = console.row(), column = console.column();
    std::string text;
    for (;;) {
        drawField(module, row, column, width, text);
        console.showCursor();
        // Without flushing, keys typed ahead between two waits are kept.
        const platform::Key key = waitKey(module, false);
        console.hideCursor();
        if (module.escPressed) return std::nullopt;
        if (key.code == platform::keys::kEnter) {
            std::string name = trimmed(text);
            if (name.empty()) return std::nullopt;
            return name;
        }
        if (key.code == platform::keys::kBackspace) {
            if (text.empty())
                showMessage(module, kOutOfBlock);
            else
                text.pop_back();
            continue;
        }
        if (key.code < 32 || key.code > 126) {
            wrongKey(module);
            continue;
        }
        if (static_cast<int>(text.size()) >= kLongestPath) {
            showMessage(module, kOutOfBlock);
            continue;
        }
        text += static_cast<char>(key.code);
    }
}

}  // namespace th::kit
