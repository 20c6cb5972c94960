/*
 * Goes through the catalog once, carries daily prices into the weekly file of each security that
 * has both, and then lets the user move through the result lines. transfer opens a line with
 * startLine, and each way out of it closes that line with one endLine, either its own or the one
 * inside read, which keeps the screen and lines_ in step. The flag givenUp_ separates a failed
 * read that ends the whole transfer from one that only skips a security. The object serves a
 * single run, as its counters, lines and flag are not reset.
 */
#include "update/transfer_screen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/access/catalog_file.h"
#include "data/access/price_ring_file.h"
#include "data/catalog_table.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/values/counted.h"
#include "rules/weekly_transfer.h"
#include "update/price_input.h"

namespace th::update {
namespace {

using select::PriceLetter;

constexpr int kFirstLine = 4;
constexpr int kLastLine = 20;
constexpr std::size_t kRows = kLastLine - kFirstLine + 1;

class Transfer {
public:
    Transfer(kit::Module& module, const select::CatalogTable& catalog) : module_(module), catalog_(catalog) {}

    [[noreturn]] void run() {
        kit::Console& console = module_.console;
        kit::useRole(module_, kit::Role::Normal);
        console.clear();
        console.printAt(1, 18, "TRANSFER OF DAILY PRICES TO THE WEEKLY FILES");
        console.printAt(3, 1, "SYMBOL  NAME");
        bool stopped = false;
        for (int i = 1; i <= catalog_.entryCount && !stopped; ++i) {
            const select::SecurityRecord& security = catalog_.entry(i);
            // A security with only one of the two capacities gets no line and is not counted.
            if (security.dailyCapacity() > 0 && security.weeklyCapacity() > 0) stopped = !transfer(security);
        }
        kit::clearRows(module_, 21);
        console.printAt(22, 1,
                        kit::counted(securities_, "security, ", "securities, ") +
                            kit::counted(weeks_, "week", "weeks") + " transferred" +
                            (stopped ? "; the transfer was stopped." : "."));
        if (lines_.size() > kRows)
            console.printAt(kit::kPromptAboveRow, 1, "PgUp, PgDn, Up, Down, Home and End move the list.");
        console.locate(kit::kPromptRow, 1);
        kit::printPrompt(module_, {kit::plain("Press "), kit::key("Enter"), kit::plain(" or "), kit::key("Esc"),
                                   kit::plain(" to return to the master menu.")});
        browse();
        leaveForMenu(module_);
    }

private:
    // A new line below the last, the lines moving up once the rows are full.
    void startLine(const select::SecurityRecord& security) {
        kit::Console& console = module_.console;
        // After the seventeenth line line_ is 21, so the next start scrolls the rows up by one and
        // uses row 20 again. Testing here and not in endLine keeps the last result from pushing a
        // line out for nothing.
        if (line_ > kLastLine) {
            console.scroll(kFirstLine, kLastLine, 1, 80, 1);
            line_ = kLastLine;
        }
        std::string start = security.trimmedSymbol(catalog_.variant);
        // Eight columns put the name under its heading; a longer symbol would be cut.
        start.resize(8, ' ');
        lines_.push_back(start + security.name() + "  ");
        console.printAt(line_, 1, lines_.back());
    }

    void endLine(const std::string& text) {
        // Printed at the cursor, behind what startLine wrote; the copy in lines_ lets browse
        // redraw the line after it has scrolled away.
        module_.console.print(text);
        lines_.back() += text;
        ++line_;
    }

    // Until Enter or Esc, the list longer than its rows moves under the
    // keys; it ends with its newest lines in view.
    void browse() {
        const std::size_t last = lines_.size() > kRows ? lines_.size() - kRows : 0;
        std::size_t top = last;
        for (;;) {
            // Redrawing the list moves the cursor, so its column on the prompt row is kept to be
            // restored afterwards.
            const int column = module_.console.column();
            const platform::Key key = kit::waitKey(module_);
            if (module_.escPressed || key.code == platform::keys::kEnter) return;
            std::size_t moved = top;
            // A plain key counts as 0, so that its scan code is not taken for one of the moving
            // keys.
            switch (key.isExtended() ? key.scan : 0) {
                case platform::keys::kUp: moved = top > 0 ? top - 1 : 0; break;
                case platform::keys::kDown: moved = std::min(last, top + 1); break;
                // A page is 16 lines, one less than the rows, so one line stays in view. From 23
                // the top goes to 7 and then to 0; the test comes before the subtraction because
                // the index is unsigned and would wrap.
                case platform::keys::kPgUp: moved = top > kRows - 1 ? top - (kRows - 1) : 0; break;
                case platform::keys::kPgDn: moved = std::min(last, top + kRows - 1); break;
                case platform::keys::kHome: moved = 0; break;
                case platform::keys::kEnd: moved = last; break;
                default: kit::wrongKey(module_); continue;
            }
            if (moved == top) {
                kit::showMessage(module_, top == 0 ? "The list is at its beginning." : "The list is at its end.");
                continue;
            }
            top = moved;
            for (std::size_t row = 0; row < kRows; ++row) {
                std::string line = top + row < lines_.size() ? lines_[top + row] : std::string();
                // Padding to the full width wipes what a longer line left behind.
                line.resize(80, ' ');
                module_.console.printAt(kFirstLine + static_cast<int>(row), 1, line);
            }
            module_.console.locate(kit::kPromptRow, column);
        }
    }

    // Reads one of the files; nothing when it cannot be used (the line says
    // why), and stops the transfer when the user gave up.
    std::optional<select::PriceRing> read(const select::SecurityRecord& security, PriceLetter letter,
                                          std::string& name) {
        // When nothing is returned, the line has already been ended here, and the caller must not
        // end it again.
        const std::string kind = letter == PriceLetter::Daily ? "daily" : "weekly";
        const std::optional<std::string> fileName = select::priceFileName(module_, letter, security, catalog_.variant);
        if (!fileName) {
            endLine("improper characters in symbol");
            return std::nullopt;
        }
        // Handed back so that transfer can write the weekly ring to the same file it was read
        // from.
        name = *fileName;
        select::RingRead read = select::readPriceRing(module_, name);
        switch (read.result) {
            case select::RingRead::Result::Read: return std::move(read.ring);
            case select::RingRead::Result::Missing: endLine(kind + " price history missing"); break;
            case select::RingRead::Result::Defective: endLine(kind + " price history defective"); break;
            case select::RingRead::Result::GivenUp:
                endLine("stopped");
                givenUp_ = true;
                break;
        }
        return std::nullopt;
    }

    // False when the user gave up at a prompt.
    bool transfer(const select::SecurityRecord& security) {
        startLine(security);
        // Asked anew for each security, before its files are touched, as the diskette could be
        // changed during the run. The line is started first so that "stopped" has a place to
        // stand.
        if (!select::sameDataDiskette(module_, catalog_)) {
            endLine("stopped");
            return false;
        }
        std::string dailyName, weeklyName;
        const std::optional<select::PriceRing> daily = read(security, PriceLetter::Daily, dailyName);
        // A missing or defective file gives true, and the next security follows; after giving up
        // the answer is false and the loop in run ends.
        if (!daily) return !givenUp_;
        std::optional<select::PriceRing> weekly = read(security, PriceLetter::Weekly, weeklyName);
        if (!weekly) return !givenUp_;
        // The new weeks go into the weekly ring in memory; the daily one is only read. With no new
        // week the file is not rewritten, yet the security still counts in the summary.
        const int weeks = transferWeeks(*daily, *weekly);
        if (weeks > 0) {
            switch (select::writePriceRing(module_, weeklyName, *weekly)) {
                case select::RingWrite::Written: break;
                // True, because this failure concerns one security and the rest can go on.
                case select::RingWrite::NoRoom: endLine("weekly price history not written"); return true;
                case select::RingWrite::GivenUp: endLine("stopped"); return false;
            }
        }
        // Counted only past the write, so the summary leaves out weeks that did not reach the
        // disk.
        ++securities_;
        weeks_ += weeks;
        endLine(kit::counted(weeks, "week", "weeks") + " transferred");
        return true;
    }

    kit::Module& module_;
    const select::CatalogTable& catalog_;
    int line_ = kFirstLine;
    std::vector<std::string> lines_;  // one a security, as far as the transfer went
    int securities_ = 0;
    int weeks_ = 0;
    bool givenUp_ = false;
};

}  // namespace

void runTransfer(kit::Module& module, const select::CatalogTable& catalog) { Transfer(module, catalog).run(); }

}  // namespace th::update
