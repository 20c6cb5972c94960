// One session of the suite per directory: a program holds its working
// directory and its data directory for its session, and a second session
// that finds either held by another is refused before it writes anything.
#pragma once

namespace th::kit {

class Module;

// Hold the working directory, or the data directory of the control
// record's data path. When another session holds it, the program shows
// which process that is, waits for Enter or Esc and ends. The first hold
// of a session removes the temporary files of interrupted writes there.
void holdWorkDirectory(Module& module);
void holdDataDirectory(Module& module);

}  // namespace th::kit
