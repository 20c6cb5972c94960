// Runs a piece of a program on the headless platform in a sandbox and
// tells how it ended.
#pragma once

#include <functional>
#include <string>

#include "kit/colours.h"
#include "kit/module.h"
#include "menu/traits.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/sandbox.h"

namespace th::testing {

struct Outcome {
    enum class End { Returned, ScriptEnded, Started, Exited, Killed } end = End::Returned;
    std::string started;  // the program started, for End::Started
    int status = 0;       // the exit status, for End::Exited
};

// Catches the ways a program ends on the headless platform.
inline Outcome runUntilEnd(const std::function<void()>& body) {
    Outcome outcome;
    try {
        body();
    } catch (const platform::ScriptEnded&) {
        outcome.end = Outcome::End::ScriptEnded;
    } catch (const platform::ProgramStarted& started) {
        outcome.end = Outcome::End::Started;
        outcome.started = started.name;
    } catch (const platform::Killed&) {
        outcome.end = Outcome::End::Killed;
    } catch (const platform::ProgramExited& exited) {
        outcome.end = Outcome::End::Exited;
        outcome.status = exited.status;
    }
    return outcome;
}

// A sandbox, a headless platform and a module of the given kind, with the
// colours of scheme 0 applied.
struct Harness {
    explicit Harness(const kit::ModuleTraits& traits = menu::kTraits) : module(platform, traits) {
        module.colours = kit::colourScheme(0);
        module.console.setColours(module.colours.normalFg, module.colours.normalBg);
    }

    Outcome run(const std::function<void(kit::Module&)>& body) {
        return runUntilEnd([&] { body(module); });
    }

    platform::Sandbox sandbox;
    platform::HeadlessPlatform platform{sandbox.settings()};
    kit::Module module;
};

// The message showing on row 25, without its trailing blanks.
inline std::string messageShown(const Harness& h) {
    std::string line = h.platform.row(25).substr(0, 40);
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

}  // namespace th::testing
