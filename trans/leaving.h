// The ways out of the transactions program: the hand-overs to the master
// menu and the stock select program, and the stop after a failure that
// leaves the data files as they are.
#pragma once

namespace th::trans {

struct Session;

// The control record's letter for the next program.
inline constexpr char kLeaveNormally = 'M';
inline constexpr char kLeaveToAddSecurity = 'A';
inline constexpr char kLeaveWithoutPortfolio = 'C';
inline constexpr char kLeaveWithoutCatalog = 'S';

enum class LeavingSave { Saved, GivenUp, NoRoom };

// What every way out that keeps the work writes: the catalog's changed
// multipliers and prices first, then the portfolio. It hands over to no
// program, so a session's end can run it too.
LeavingSave saveForLeaving(Session& session);

// The writes of an exit. False when one was given up (the command rows
// need redrawing); a full disk ends in the stop.
bool writeOnLeaving(Session& session);

// Writes the control file and starts the master menu, or with
// kLeaveToAddSecurity the stock select program. No data file is written.
[[noreturn]] void leave(Session& session, char letter);

// "Press the Esc key to return to the Master Menu." on row 24 and nothing
// but Esc; then leaves with the letter.
[[noreturn]] void stopToMasterMenu(Session& session, char letter = kLeaveWithoutCatalog);

}  // namespace th::trans
