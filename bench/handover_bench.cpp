// Hand-overs against their floor. The start-up program handing over to the
// master menu until the menu's first screen is timed against a minimal C
// program that replaces itself once and draws one screen. Every hand-over
// on a command, from the key that gives it until the next program's first
// screen, is timed on the demo data against the same C program waiting for
// a key in raw mode before it replaces itself. The ratios are what loading
// and starting the suite's programs costs beyond a bare exec.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bench/floor_ratio.h"
#include "bench/pty_start.h"
#include "bench/seconds_since.h"
#include "data/catalog_format.h"
#include "platform/terminal/key_decoder.h"

namespace {

namespace fs = std::filesystem;

void BM_HandOverAgainstBareExec(benchmark::State& state) {
    bench::WorkDirectory work("handover");
    const std::string qx3 = bench::suiteDirectory() + "/QX3";
    bench::timeAgainstFloor(
        state,
        [&] {
            bench::writeControlFile(work.path(), 'I');
            return bench::secondsUntilShown({qx3}, work.path(), "required function:");
        },
        [&] { return bench::secondsUntilShown({BARE_SCREEN_PROGRAM, "again"}, work.path(), "ready"); }, "bare");
}
BENCHMARK(BM_HandOverAgainstBareExec)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The demo data set in a work directory of its own, with its first
// security that has a daily price history selected in stock select; put
// back as it was made before each hand-over.
class DemoDirectory {
public:
    DemoDirectory() : work_("handovers") {
        fs::create_directory(work_.path() / "DEMO");
        const std::string command =
            "cd '" + work_.path().string() + "' && '" + bench::suiteDirectory() + "/tallyhorn-demo' >/dev/null";
        if (std::system(command.c_str()) != 0) std::fprintf(stderr, "the demo data was not written\n");
        control_ = readBytes(work_.path() / "QXSETUP3.CTL");
        selectPricedSecurity();
        for (const char* name : {"CATALOG.POR", "GROWTH.POR"}) made_.push_back({name, readBytes(data() / name)});
    }
    void restore() const {
        for (const auto& [name, bytes] : made_) writeBytes(data() / name, bytes);
    }
    const fs::path& path() const { return work_.path(); }

    // The demo's control file with the letter the program is started with.
    void writeControlFile(char letter) const {
        std::vector<std::uint8_t> control = control_;
        th::kit::ControlRecord record;
        std::copy_n(control.begin(), th::kit::ControlRecord::kSize, record.bytes().begin());
        record.setCommandLetter(letter);
        std::copy(record.bytes().begin(), record.bytes().end(), control.begin());
        writeBytes(work_.path() / "QXSETUP3.CTL", control);
    }

private:
    fs::path data() const { return work_.path() / "DEMO"; }

    void selectPricedSecurity() const {
        const fs::path catalogPath = data() / "CATALOG.POR";
        std::vector<std::uint8_t> catalog = readBytes(catalogPath);
        th::select::CatalogHeader header = th::select::decodeCatalogHeader(catalog);
        for (int i = 1; i <= header.entryCount; ++i) {
            const auto record = std::span(catalog).subspan(
                static_cast<std::size_t>(i) * th::select::kCatalogRecordLength, th::select::kSecurityRecordSize);
            if (th::select::SecurityRecord::fromBytes(record).dailyCapacity() == 0) continue;
            header.topIndex = header.selectedIndex = i;
            break;
        }
        const auto encoded = th::select::encodeCatalogHeader(header);
        std::copy(encoded.begin(), encoded.end(), catalog.begin());
        writeBytes(catalogPath, catalog);
    }

    bench::WorkDirectory work_;
    std::vector<std::uint8_t> control_;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> made_;
};

// Keys and the text of the screen they lead to.
struct Step {
    std::string keys;
    std::string shown;
};

const Step kMenu{"", "= QUIT, return to DOS"};
const Step kStockSelect{"s", "for rel.strength"};
const Step kTransactions{"b", "Distribution or split"};
const Step kReports{"r", "do you wish to accept these?"};
const Step kPriceInput{"d", "For example: enter"};
const Step kChart{"g", "=Print"};
const Step kHistoryEntry{"e", "=return to the master menu"};
// The first frame of a screen ends by showing the cursor, a later one by
// putting it back, in stock select and the transactions at the command
// prompt. The rest of a first frame shown, and the selection moved down
// (in stock select to the next security, which has its price histories
// too), so that the program writes the new selection as it hands over.
const Step kFrameEnd{"", "\x1b[?25h"};
const Step kDown{"\x1b[B", "\x1b[24;45H"};
const std::string kEscKey = "\x1b";

// A hand-over: the steps from the master menu to the program that hands
// over, and the hand-over itself.
struct HandOverCase {
    const char* name;
    std::vector<Step> before;
    Step handOver;
};

const std::vector<HandOverCase>& handOvers() {
    static const std::vector<HandOverCase> cases = {
        {"MenuToStockSelect", {}, kStockSelect},
        {"MenuToTransactions", {}, kTransactions},
        {"MenuToReports", {}, kReports},
        {"MenuToPriceInput", {}, kPriceInput},
        {"StockSelectToChart", {kStockSelect, kFrameEnd, kDown}, kChart},
        {"StockSelectToHistoryEntry", {kStockSelect, kFrameEnd, kDown}, kHistoryEntry},
        {"StockSelectToTransactions", {kStockSelect, kFrameEnd, kDown}, {"b", "Do you want to buy"}},
        {"StockSelectToMenu", {kStockSelect, kFrameEnd, kDown}, {"x", kMenu.shown}},
        {"TransactionsToStockSelect", {kTransactions, kFrameEnd, kDown}, {"a", kStockSelect.shown}},
        {"TransactionsToMenu", {kTransactions, kFrameEnd, kDown}, {"x", kMenu.shown}},
        {"ReportsToMenu", {kReports}, {"x", kMenu.shown}},
        {"PriceInputToMenu", {kPriceInput}, {kEscKey, kMenu.shown}},
        {"ChartToMenu", {kStockSelect, kChart}, {"x", kMenu.shown}},
        {"HistoryEntryToMenu", {kStockSelect, kHistoryEntry}, {"x", kMenu.shown}},
    };
    return cases;
}

// The seconds from typing the keys until `text` has arrived, or a negative
// number when it has not.
double secondsUntilShown(bench::PtyProgram& program, std::string_view keys, const std::string& text) {
    const auto start = std::chrono::steady_clock::now();
    if (!program.type(keys) || !program.waitFor(text)) {
        std::fprintf(stderr, "waited for \"%s\" in:\n%s\n", text.c_str(), program.unmatched().c_str());
        return -1;
    }
    return bench::secondsSince(start);
}

// A lone Esc is told from the start of a key's sequence by the wait for
// more bytes; that wait is the key's, not the hand-over's.
double keyWait(const std::string& keys) {
    return keys == kEscKey ? th::platform::terminal::KeyDecoder::kSequenceTimeoutMs / 1000.0 : 0;
}

void handOver(benchmark::State& state, const HandOverCase& handOverCase) {
    const DemoDirectory demo;
    const std::string menu = bench::suiteDirectory() + "/QXMMENU3";
    const Step& last = handOverCase.handOver;
    bench::timeAgainstFloor(
        state,
        [&] {
            demo.writeControlFile('M');
            demo.restore();
            bench::PtyProgram program({menu}, demo.path(), bench::Start::HandOver);
            if (!program.waitFor(kMenu.shown)) return -1.0;
            for (const Step& step : handOverCase.before)
                if (secondsUntilShown(program, step.keys, step.shown) < 0) return -1.0;
            const double seconds = secondsUntilShown(program, last.keys, last.shown);
            return seconds < 0 ? seconds : seconds - keyWait(last.keys);
        },
        [&] {
            bench::PtyProgram bare({BARE_SCREEN_PROGRAM, "key"}, demo.path());
            if (!bare.waitFor("waiting")) return -1.0;
            return secondsUntilShown(bare, "k", "ready");
        },
        "bare");
}

const bool registered = [] {
    for (const HandOverCase& handOverCase : handOvers())
        benchmark::RegisterBenchmark((std::string("BM_HandOver/") + handOverCase.name).c_str(), handOver,
                                     handOverCase)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(40);
    return true;
}();

}  // namespace
