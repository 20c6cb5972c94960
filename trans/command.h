// What a command of the transaction screen leaves for the screen to
// restore, and the pieces of the screen that several commands share.
#pragma once

namespace th::trans {

struct Session;

enum class Restore {
    Nothing,      // refused at once: a message is showing, the rows are as they were
    CommandRows,  // the dialogue used rows 20-24: totals and command rows again
    Window,       // the list window too
    Screen,       // everything (the help viewer cleared the screen)
};

// The later of two restores.
inline Restore atLeast(Restore a, Restore b) { return a > b ? a : b; }

// The totals after lots or prices changed, drawn on rows 17-18.
void recomputeTotals(Session& session);

// Selects lot k and places the window so that k is on its eighth row where
// the list allows.
void placeWindowOn(Session& session, int k);
// Selects lot k on the last window row where the list allows.
void placeWindowWithLast(Session& session, int k);

// Rows 20-24 hold the command keys and the dialogues of the commands.
inline constexpr int kDialogueRow = 20;

// Blanks the dialogue rows.
void clearDialogue(Session& session);

}  // namespace th::trans
