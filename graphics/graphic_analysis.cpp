/*
 * Prepares everything the chart needs in one ChartSession and then hands over to the chart screen.
 * The catalogue is loaded first, because its selected security and chart interval decide which
 * price series is read; the colours follow once the series is there. Each failure on the way ends
 * in the master menu. The two exits set the command letter and clear the catalogue disk id before
 * they start the next program.
 */
#include "graphics/graphic_analysis.h"

#include "graphics/chart_files.h"
#include "graphics/chart_screen.h"
#include "kit/handover.h"
#include "kit/prompts.h"
#include "kit/roles.h"

namespace th::graphics {
namespace {

// A message that ends the program's work: the wait before the master menu.
[[noreturn]] void leaveAfterMessage(kit::Module& module) {
    kit::waitAfterMessage(module);
    leaveForMenu(module);
}

}  // namespace

void runGraphicAnalysis(kit::Module& module) {
    kit::useRole(module, kit::Role::Normal);
    module.console.clear();
    if (module.control.commandLetter() != 'G') leaveForMenu(module);

    ChartSession session(module);
    // Failed waits before the menu appears, GivenUp goes there at once. Neither case needs a
    // break, as both calls are declared never to return.
    switch (loadCatalog(module, session.catalog)) {
        case CatalogLoad::Read: break;
        case CatalogLoad::Failed: leaveAfterMessage(module);
        case CatalogLoad::GivenUp: leaveForMenu(module);
    }
    if (!session.catalog.hasSelection()) {
        kit::showMessage(module, "Price history file not available.");
        leaveAfterMessage(module);
    }
    session.security = session.catalog.selectedIndex;
    session.letter = session.catalog.chartInterval == select::ChartInterval::weekly ? select::PriceLetter::Weekly
                                                                                    : select::PriceLetter::Daily;
    SeriesLoad load = loadSeries(module, session.catalog, session.security, session.letter);
    if (load.result == SeriesLoad::Result::GivenUp) leaveForMenu(module);
    // Reached with GivenUp already dealt with, so whatever is not Read here is a failure that gets
    // the wait.
    if (load.result != SeriesLoad::Result::Read) leaveAfterMessage(module);
    session.series = std::move(load.series);
    const int scheme = graphSchemeNumber(module.control.graphicsScheme());
    session.colours = graphColours(scheme);
    // The palettes need colour even where the text scheme is shown in
    // black and white; scheme 0 keeps the text scheme's presentation.
    if (scheme != 0) module.console.setColourSignal(true);
    runChartScreen(session);
}

void returnToStockSelect(kit::Module& module) {
    // The letter must be set before the handover, since startModuleDirect does not come back.
    module.control.setCommandLetter('S');
    module.control.setCatalogDiskId(0);
    kit::startModuleDirect(module, "QXADDEL3");
}

void leaveForMenu(kit::Module& module) {
    module.control.setCommandLetter('M');
    module.control.setCatalogDiskId(0);
    kit::startModuleDirect(module, "QXMMENU3");
}

}  // namespace th::graphics
