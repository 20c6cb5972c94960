/*
 * Reads one line of typed text into the shared buffer module.work, echoing it in a highlighted
 * block at the cursor. The progress is kept in module.block, not in local variables, so an entry
 * can be taken up again with its text intact. A block must therefore be set up by inputBlock
 * before resumeInputBlock is called. The result is the number of characters typed, or -1 for Esc.
 */
#include "kit/input_block.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"

namespace th::kit {
namespace {

constexpr std::string_view kLeadingBlank = "First character cannot be a space.";

// Prints text in the highlight colours at a column of the block's row, and
// leaves the normal colours set for everything drawn after it.
void printHighlighted(Module& module, int column, std::string_view text) {
    Console& console = module.console;
    useRole(module, Role::Highlight);
    console.printAt(module.block.row, column, text);
    useRole(module, Role::Normal);
}

// Codes 96-127 are folded onto 64-95, which upper-cases the letters and
// turns ` { | } ~ and DEL into @ [ \ ] ^ _.
std::uint8_t upperCased(std::uint8_t code) {
    return code >= 96 && code <= 127 ? static_cast<std::uint8_t>(code - 32) : code;
}

}  // namespace

int inputBlock(Module& module, int n) {
    const auto bufferSize = static_cast<std::size_t>(std::max(module.traits.workBufferSize, 0));
    if (module.work.size() < bufferSize) module.work.resize(bufferSize, ' ');
    // The length is cut to what the buffer holds, which keeps each later index into module.work in
    // range.
    n = std::clamp(n, 0, static_cast<int>(module.work.size()));

    InputBlockState& block = module.block;
    block.row = module.console.row();
    block.column = module.console.column();
    block.length = n;
    block.position = 1;
    std::fill_n(module.work.begin(), n, ' ');
    // The two extra blanks are a margin on each side. With column 10 and n = 5 the block covers
    // columns 10-16, the text columns 11-15, and the cursor rests on 16 when the block is full.
    printHighlighted(module, block.column, std::string(static_cast<std::size_t>(n) + 2, ' '));
    return resumeInputBlock(module);
}

int resumeInputBlock(Module& module) {
    Console& console = module.console;
    InputBlockState& block = module.block;
    for (;;) {
        const int cursorColumn = block.column + block.position;
        console.locate(block.row, cursorColumn);
        console.showCursor();
        const platform::Key key = waitKey(module, false);
        console.locate(block.row, cursorColumn);
        console.hideCursor();

        if (module.escPressed) return -1;
        // The position is that of the next character, so Enter on an empty block returns 0,
        // distinct from -1.
        if (key.code == platform::keys::kEnter) return block.position - 1;
        if (key.code == platform::keys::kBackspace) {
            if (block.position == 1) {
                showMessage(module, kOutOfBlock);
                continue;
            }
            // Stepping back comes first: after three characters the position goes from 4 to 3, and
            // work[2] and its column are blanked.
            --block.position;
            module.work[static_cast<std::size_t>(block.position - 1)] = ' ';
            printHighlighted(module, block.column + block.position, " ");
            continue;
        }
        if (key.code == ' ' && block.position == 1) {
            showMessage(module, kLeadingBlank);
            continue;
        }
        // Extended keys have a first byte of 0 and land here too.
        if (key.code < 32 || key.code > 127) {
            wrongKey(module);
            continue;
        }
        // Tested after Enter and Backspace, so both still work in a full block, and before the
        // store, which would otherwise write behind the block's text.
        if (block.position > block.length) {
            showMessage(module, kOutOfBlock);
            continue;
        }
        const char typed = static_cast<char>(upperCased(key.code));
        module.work[static_cast<std::size_t>(block.position - 1)] = typed;
        printHighlighted(module, block.column + block.position, std::string_view(&typed, 1));
        ++block.position;
    }
}

}  // namespace th::kit
