// Starting another program of the suite in place of this one.
#pragma once

#include <string_view>

namespace th::kit {

class Module;

// The existence-test form, for programs on a numbered program diskette
// ("QXTRANS3.EXE", 2). Returns only when the user cancels the diskette
// prompt (with escPressed true); otherwise this program has ended.
void startModule(Module& module, std::string_view programFile, int diskette);
// The direct form, for "QXADDEL3" and "QXMMENU3": never returns.
[[noreturn]] void startModuleDirect(Module& module, std::string_view program);

}  // namespace th::kit
