// The view and change screen: the data of the selected security, one item
// marked, the keys to mark another item, to step to another security and
// to change the marked item.
#pragma once

namespace th::select {

struct Session;

// Runs the screen until "X" or Esc (or a hand-over to another program);
// the stock select screen is then to be redrawn in full.
void viewAndChange(Session& session);

}  // namespace th::select
