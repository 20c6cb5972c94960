#include "kit/module.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include "kit/command_keys.h"
#include "kit/control_file.h"
#include "kit/intent_record.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/session_guard.h"
#include "kit/typed_entry.h"
#include "platform/error_codes.h"

namespace th::kit {

// Location codes of this file.
namespace {
constexpr int kOutOfMemoryLocation = 1201;
constexpr int kUnexpectedLocation = 1202;
}  // namespace

Module::Module(platform::Platform& platform, const ModuleTraits& traits)
    : platform(platform),
      traits(traits),
      console(platform.screen()),
      colours(fallbackColours()),
      work(static_cast<std::size_t>(traits.workBufferSize), ' ') {}

void moduleStart(Module& module) {
    clearToPlainScreen(module);
    module.messageLineClear = true;
    module.today = todayDateNumber(module);
    holdWorkDirectory(module);
    readControlFile(module);
    recoverInterruptedOperation(module);
    applyColourScheme(module);
}

void exitProgram(Module& module) {
    module.console.hideCursor();
    clearToPlainScreen(module);
    module.platform.exitProgram(0);
    std::abort();  // not reached: the platform ends the program
}

void fatalErrorScreen(Module& module, int code, int location) {
    module.platform.beep();
    module.ending = true;
    Console& console = module.console;
    console.printAt(19, 1, std::string(80, ' '));
    char codeLine[32];
    std::snprintf(codeLine, sizeof codeLine, "%4d  AT LINE%6d.  ", code % 10000, location % 1000000);
    // The module's line takes 58 columns, so that with the code line it
    // fills row 20 and the pieces below start at row 21 even for a name
    // shorter than eight letters (QX3).
    std::string moduleLine =
        "PROGRAM " + std::string(module.traits.name) + ".11 ENDED ABNORMALLY DUE TO RUN TIME ERROR";
    if (moduleLine.size() < 58) moduleLine.resize(58, ' ');
    console.locate(20, 1);
    console.print(moduleLine);
    console.print(codeLine);
    console.print("IF YOU HAVE A PRINTER, TAKE A SCREEN DUM");
    console.print("P BY PRESSING THE SHIFT AND PRTSC KEYS  ");
    console.print("SIMULTANEOUSLY.  THEN PRESS THE ESC KEY ");
    console.print("TO GO BACK TO DOS.  NOTIFY THE AUTHOR.  ");
    console.blanks(159);
    waitForEsc(module, {22, 79});
    exitProgram(module);
}

void runModule(platform::Platform& platform, const ModuleTraits& traits,
               const std::function<void(Module&)>& body) {
    Module module(platform, traits);
    int code = 0, location = 0;
    try {
        moduleStart(module);
        body(module);
        exitProgram(module);
    } catch (const std::bad_alloc&) {
        code = platform::err::kOutOfMemory;
        location = kOutOfMemoryLocation;
    } catch (const std::exception&) {
        code = platform::err::kInternal;
        location = kUnexpectedLocation;
    }
    // A failure during the fatal error screen itself ends the program.
    if (module.ending) platform.exitProgram(1);
    fatalErrorScreen(module, code, location);
}

}  // namespace th::kit
