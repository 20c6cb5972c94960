#include "menu/master_menu.h"

#include <array>
#include <optional>
#include <string_view>

#include "kit/command_keys.h"
#include "kit/control_file.h"
#include "kit/handover.h"
#include "kit/help_viewer.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "menu/data_path.h"
#include "menu/display_options.h"
#include "menu/menu_screen.h"
#include "menu/portfolio_entry.h"

namespace th::menu {
namespace {

enum class Command { Help, Quit, Path, Select, Add, Daily, Weekly, Transfer, Buy, Reports, Options, Change };

using kit::CommandKey;
constexpr auto kCommands = std::to_array<kit::CommandEntry<Command>>({
    {CommandKey::letter('h'), Command::Help},     {CommandKey::letter('q'), Command::Quit},
    {CommandKey::plain(platform::keys::kEsc), Command::Quit},
    {CommandKey::letter('p'), Command::Path},     {CommandKey::letter('s'), Command::Select},
    {CommandKey::letter('a'), Command::Add},      {CommandKey::letter('d'), Command::Daily},
    {CommandKey::letter('w'), Command::Weekly},   {CommandKey::letter('t'), Command::Transfer},
    {CommandKey::letter('b'), Command::Buy},      {CommandKey::letter('r'), Command::Reports},
    {CommandKey::letter('o'), Command::Options},  {CommandKey::letter('c'), Command::Change},
});

// Where a redraw begins; each stage draws itself and all below it.
enum class Stage { FullScreen, Commands, Warning, KeyPrompt };

// The letter that makes the menu test the stored data path on every
// drawing, until another program is started.
constexpr char kTestPathLetter = 'I';

bool needsPortfolioFunctions(Command command) {
    return command == Command::Buy || command == Command::Reports || command == Command::Change;
}

class MasterMenu {
public:
    explicit MasterMenu(kit::Module& module) : module_(module) {}

    [[noreturn]] void run() {
        Stage stage = Stage::FullScreen;
        for (;;) {
            if (stage == Stage::FullScreen) drawMenuTop(module_);
            if (stage <= Stage::Commands) drawCommands();
            if (stage <= Stage::Warning) drawDisketteWarning(module_);
            drawKeyPrompt(module_);
            stage = perform(waitForCommand());
        }
    }

private:
    kit::ControlRecord& control() { return module_.control; }

    // Rows 13-20. A stored path that cannot be used is replaced first;
    // with the path test letter, a path that cannot be reached as well.
    void drawCommands() {
        for (;;) {
            drawPortfolioAndOptionLines(module_);
            if (!storedPathUsable(control())) {
                kit::showMessage(module_, kNoPathSpecified);
                replacePath();
                continue;
            }
            drawPathLines(module_);
            if (control().commandLetter() == kTestPathLetter) {
                const CatalogTest test = testDataPath(module_, control().dataPath());
                catalogCount_ = test.catalogCount;
                if (test.outcome == CatalogTest::Outcome::InvalidPath) {
                    replacePath();
                    continue;
                }
            }
            drawHelpAndQuitLines(module_);
            return;
        }
    }

    void replacePath() {
        if (const std::optional<int> count = enterDataPath(module_)) catalogCount_ = *count;
        kit::clearRows(module_, 21);
    }

    // Waits until a key names a command that can be carried out now.
    Command waitForCommand() {
        for (;;) {
            const Command command = kit::waitForCommand(module_, kCommands, [&](Command candidate) {
                return !needsPortfolioFunctions(candidate) || control().portfolioFunctions();
            });
            if (command != Command::Buy || control().hasActivePortfolio()) return command;
            kit::showMessage(module_, kNoActivePortfolio);
        }
    }

    Stage perform(Command command) {
        switch (command) {
            case Command::Help:
                kit::clearRows(module_, 21);
                return kit::showHelp(module_, "QXMMENU3.HLP") ? Stage::FullScreen : Stage::Warning;
            case Command::Quit:
                // Changes made in the menu are dropped: the control file is not written.
                kit::exitProgram(module_);
            case Command::Path:
                return changePath();
            case Command::Select:
            case Command::Add:
                startStockSelect();
            case Command::Daily:
                return startWithExistenceTest('D', "QXUPDAT3.EXE", 1);
            case Command::Weekly:
                return startWithExistenceTest('W', "QXUPDAT3.EXE", 1);
            case Command::Transfer:
                return startWithExistenceTest('T', "QXUPDAT3.EXE", 1);
            case Command::Buy:
                return startWithExistenceTest('M', "QXTRANS3.EXE", 2);
            case Command::Reports:
                return startWithExistenceTest('R', "QXPORTA3.EXE", 2);
            case Command::Options:
                runDisplayOptions(module_);
                return Stage::FullScreen;
            case Command::Change:
                kit::clearRows(module_, 21);
                enterPortfolio(module_);
                kit::clearRows(module_, 21);
                return Stage::Warning;
        }
        return Stage::KeyPrompt;
    }

    // A data directory without securities is where the user has to add
    // some first, so the stock select program follows at once.
    Stage changePath() {
        kit::clearRows(module_, 21);
        const std::optional<int> count = enterDataPath(module_);
        kit::clearRows(module_, 21);
        if (!count) return Stage::KeyPrompt;
        catalogCount_ = *count;
        if (catalogCount_ > 0) return Stage::Commands;
        startStockSelect();
    }

    [[noreturn]] void startStockSelect() {
        control().setCommandLetter('S');
        kit::clearRows(module_, 21);
        kit::startModuleDirect(module_, "QXADDEL3");
    }

    // Returns only when the user gave up on the program diskette; the
    // control file then goes back to rest so that the letter is not acted on.
    Stage startWithExistenceTest(char letter, std::string_view programFile, int diskette) {
        control().setCommandLetter(letter);
        kit::clearRows(module_, 21);
        kit::startModule(module_, programFile, diskette);
        control().setCommandLetter(kit::ControlRecord::kIdle);
        module_.escPressed = false;
        kit::writeControlFile(module_);
        return Stage::Warning;
    }

    kit::Module& module_;
    int catalogCount_ = 0;  // securities in the catalog at the data path, by the last test
};

}  // namespace

void runMasterMenu(kit::Module& module) { MasterMenu(module).run(); }

}  // namespace th::menu
