// Hang-up and termination: what a program does when its session ends
// without the user leaving it (the terminal window closed, SIGHUP or
// SIGTERM, or Ctrl-C at the notice of a terminal too small).
//
// The platform reports such an end as the key keys::kSessionEnd at the
// program's next key wait, so everything below runs in normal code, never
// in a signal handler. waitKey (prompts.h) answers that key with
// endSession: the program's exit save runs, then the terminal is restored
// and the program ends. Nothing is shown any more, and every key wait
// inside the save is answered at once with Esc, so a failed write gives up
// without a prompt; since a data file is replaced whole or has one record
// written in place, the stored file is then as it was.
//
// How a program hooks in: once what its exit would write is held in
// memory (the catalog read, the portfolio loaded), it registers that write:
//
//     kit::setExitSave(module, [&session] { saveEverything(session); });
//
// The save writes what the program's own exit would write (changed entries,
// lots, header fields), with the same functions; it must not hand over to
// another program. A program whose exit writes nothing registers nothing.
// A later registration replaces the earlier one; clearExitSave removes it
// (for a program that has written everything and only hands over).
#pragma once

#include <functional>

namespace th::kit {

class Module;

void setExitSave(Module& module, std::function<void()> save);
void clearExitSave(Module& module);

// Runs the exit save once, then restores the terminal and ends the
// program. Not on the fatal error screen, which leaves without saving, nor
// in the middle of a multi-file operation (intent_record.h), which the
// next start completes or undoes.
[[noreturn]] void endSession(Module& module);

}  // namespace th::kit
