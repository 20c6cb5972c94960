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

// Writes the control file and starts the master menu, or with
// kLeaveToAddSecurity the stock select program. No data file is written.
[[noreturn]] void leave(Session& session, char letter);

// "Press the Esc key to return to the Master Menu." on row 24 and nothing
// but Esc; then leaves with the letter.
[[noreturn]] void stopToMasterMenu(Session& session, char letter = kLeaveWithoutCatalog);

}  // namespace th::trans
