#include "select/type_choice.h"

#include "data/security_type.h"
#include "kit/help_viewer.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "select/session.h"
#include "select/view_screen.h"

namespace th::select {
namespace {

using platform::Key;
namespace keys = platform::keys;

// The type the choice starts at: common stocks are the usual case.
constexpr int kFirstChoice = 8;
constexpr int kTypesPerRow = 5;
constexpr int kGridRow = 20;
constexpr int kNameWidth = 15;

constexpr char kLeftArrow = 27, kRightArrow = 26;  // the PC arrow characters

void drawTypeName(Session& session, int type, bool highlighted) {
    kit::Module& module = session.module;
    kit::printInRole(module, highlighted ? kit::Role::Highlight : kit::Role::Normal,
                     kGridRow + (type - 1) / kTypesPerRow, ((type - 1) % kTypesPerRow) * kNameWidth + 1,
                     typeName(type));
}

void drawChoice(Session& session, int current) {
    kit::Module& module = session.module;
    kit::clearRows(module, 19);
    module.console.locate(19, 1);
    const char arrows[] = {kLeftArrow, ' ', kRightArrow};
    kit::printPrompt(module, {kit::plain("Use the  "), kit::key(std::string_view(arrows, 3)),
                              kit::plain("  keys to select security type, then press "), kit::key("Enter"),
                              kit::plain(" (or "), kit::key("H"), kit::plain(" for Help):")});
    for (int type = 1; type <= kChoosableTypes; ++type) drawTypeName(session, type, type == current);
}

}  // namespace

std::optional<int> chooseSecurityType(Session& session, const SecurityRecord& work) {
    kit::Module& module = session.module;
    int current = kFirstChoice;
    drawChoice(session, current);
    for (;;) {
        module.console.locate(19, 78);
        module.console.showCursor();
        const Key key = kit::waitKey(module);
        if (module.escPressed) return std::nullopt;
        if (key == Key::plain(keys::kEnter)) return current;

        int next = current;
        if (key == Key::plain('4') || key == Key::extended(keys::kLeft)) {
            next = current == 1 ? kChoosableTypes : current - 1;
        } else if (key == Key::plain('6') || key == Key::extended(keys::kRight)) {
            next = current == kChoosableTypes ? 1 : current + 1;
        } else if (key == Key::plain('h') || key == Key::plain('H')) {
            kit::clearRows(module, 19);
            if (kit::showHelp(module, "QXSTYPE3.HLP")) drawViewScreen(session, work);
            current = kFirstChoice;
            drawChoice(session, current);
            continue;
        } else {
            kit::wrongKey(module);
            continue;
        }
        drawTypeName(session, current, false);
        drawTypeName(session, next, true);
        current = next;
    }
}

}  // namespace th::select
