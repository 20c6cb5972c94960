/*
 * Draws the four rows of the capacity question, then puts the cursor back on the first row and
 * reads the answer through the entry function the caller supplied.
 */
#include "kit/capacity_question.h"

#include "kit/module.h"
#include "kit/roles.h"
#include "kit/values/number_mask.h"

namespace th::kit {

// The question's opening text takes 53 columns and its two masks 3 and 5 characters, which puts
// the answer right behind it at 62.
constexpr int kAnswerColumn = 62;

int askCapacity(Module& module, const CapacityQuestion& question) {
    Console& console = module.console;
    const int row = question.firstRow;
    useRole(module, Role::Normal);
    console.printAt(row, 1, "What is the maximum number of entries you will want (");
    console.print(formatNumber(question.smallest, "##-"));
    console.print(formatNumber(question.largest, "###)?"));
    console.printAt(row + 1, 1, "(Press Enter by itself for the default, which is ");
    console.print(formatNumber(question.largest, "###"));
    console.print(".  Or you");
    console.printAt(row + 2, 1, question.limitedLine);
    printInRole(module, Role::SteadyMessage, row + 3, 1, question.warning);
    console.print(" Once specified, this number cannot be changed!");

    console.locate(row, kAnswerColumn);
    const NumberEntry entry = question.enter(module, question.smallest, question.largest, true);
    // A negative length stands for Esc and must be tested before the value is used; length 0 is
    // Enter alone.
    if (entry.length < 0) return 0;
    return entry.length == 0 ? question.largest : static_cast<int>(entry.value);
}

}  // namespace th::kit
