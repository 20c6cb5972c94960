/*
 * Holds the help texts and joins them into the one a command asks for. Each subcommand has a block
 * that describes it and a block of its own options; usage() puts the shared blocks between them
 * and the help line last. The texts only describe: changing a default or a format here changes no
 * behaviour, so they must be kept in step with the option parsing and the subcommands.
 */
#include "cli/options.h"

namespace th::cli {
namespace {

// Shown for all four subcommands. In every option block the descriptions start after 24
// characters, so that the joined blocks line up as one table.
constexpr std::string_view kCommon =
    "  --data DIR            the host directory of the data files (default: the data\n"
    "                        path of the control file in $TALLYHORN_HOME)\n";

// Shared by report, gains and export; import-prices picks its securities by symbol and leaves this
// block out.
constexpr std::string_view kSelection =
    "  --portfolios A,B,...  1 to 5 portfolios combined (default: the active one)\n"
    "  --types LETTERS       the security types A to M wanted (default: all)\n";

// Two usage lines, because --from belongs to the performance report only.
constexpr std::string_view kReport =
    "usage: tallyhorn report --performance --from YYYY-MM-DD [options]\n"
    "       tallyhorn report --gains [options]\n"
    "The lots and totals of the portfolio performance report over a period, or\n"
    "of the gains and losses since purchase, as the reports program shows them.\n";

constexpr std::string_view kReportOptions =
    "  --from YYYY-MM-DD     beginning report date (performance report only)\n"
    "  --to YYYY-MM-DD       ending report date (default: today)\n"
    "  --format FORMAT       text (the printout's lines), csv or json; default text\n";

// By the rule given here, a lot bought on 10 March and sold on 10 March a year later is not long;
// sold on 11 March it is.
constexpr std::string_view kGains =
    "usage: tallyhorn gains --year YYYY [options]\n"
    "Every lot sold in the calendar year, one row a sale (a lot sold in parts, one\n"
    "row a part): proceeds, cost, gain, the holding term (long when sold later\n"
    "than a year after the purchase) and a wash-sale mark for a loss with the\n"
    "security bought within 30 days of the sale in any of the portfolios, with\n"
    "the totals by term. A list to sort and hand on, not a tax computation.\n";

// The --format lines repeat those of kReportOptions; a new report format needs both changed.
constexpr std::string_view kGainsOptions =
    "  --year YYYY           the year of the sales\n"
    "  --format FORMAT       text (the printout's lines), csv or json; default text\n";

constexpr std::string_view kExport =
    "usage: tallyhorn export [--format hledger|ledger|beancount|csv] [options]\n"
    "The catalog's securities, every lot bought and sold, the cash balances and\n"
    "the price histories as a journal for a plain-text accounting tool, or the\n"
    "lots of the gains report as CSV.\n";

// The currency reaches only the journal: runExport does not use it for csv.
constexpr std::string_view kExportOptions =
    "  --to YYYY-MM-DD       the day the journal and the CSV are valued on (default: today)\n"
    "  --format FORMAT       hledger (default), ledger, beancount or csv\n"
    "  --currency CODE       the journal's currency (default: USD)\n";

// The two usage lines are the two ways to name the security: --symbol for every row, or a Symbol
// column in the file.
constexpr std::string_view kImport =
    "usage: tallyhorn import-prices FILE.csv --symbol SYMBOL [--weekly] [options]\n"
    "       tallyhorn import-prices FILE.csv [--weekly] [options]\n"
    "Stores the prices of a CSV file (columns Date, Close and optionally High, Low,\n"
    "Volume, by their header) in the daily (or weekly) price history of the\n"
    "security, or of every security of its Symbol column, and the newest close\n"
    "as the catalog's current price. Nothing is stored when a row is bad.\n";

// --skip-bad lifts the rule in kImport that one bad row stops the whole import.
constexpr std::string_view kImportOptions =
    "  --symbol SYMBOL       the security of every row (else the file's Symbol column)\n"
    "  --weekly              into the weekly price histories\n"
    "  --skip-bad            store the good rows even when some are bad\n";

constexpr std::string_view kHelp = "  --help                this text\n";

// A new subcommand needs a line in this list besides its own blocks and its case in usage().
constexpr std::string_view kSuite =
    "usage: tallyhorn                  start the suite in $TALLYHORN_HOME\n"
    "       tallyhorn demo             start it on a new copy of the demo data\n"
    "       tallyhorn SUBCOMMAND [options]\n"
    "       tallyhorn --help | --version\n"
    "Subcommands:\n"
    "  report          the performance or gains report (text, csv, json)\n"
    "  gains           the gains realised in a tax year (text, csv, json)\n"
    "  export          a journal of the securities, lots and prices, or CSV\n"
    "  import-prices   prices from a CSV file into the price histories\n"

    "tallyhorn SUBCOMMAND --help describes each.\n";

}  // namespace

// Without a command the general text is returned. Each block is made a std::string before joining,
// as + does not join two string_views.
std::string usage(std::optional<Command> command) {
    if (!command) return std::string(kSuite);
    switch (*command) {
        case Command::Report:
            return std::string(kReport) + "Options:\n" + std::string(kCommon) + std::string(kSelection) +
                   std::string(kReportOptions) + std::string(kHelp);
        case Command::Gains:
            return std::string(kGains) + "Options:\n" + std::string(kCommon) + std::string(kSelection) +
                   std::string(kGainsOptions) + std::string(kHelp);
        case Command::Export:
            return std::string(kExport) + "Options:\n" + std::string(kCommon) + std::string(kSelection) +
                   std::string(kExportOptions) + std::string(kHelp);
        case Command::ImportPrices:
            return std::string(kImport) + "Options:\n" + std::string(kCommon) + std::string(kImportOptions) +
                   std::string(kHelp);
    }
    // Reached only by a value outside the cases above; the switch has no default, so a compiler
    // can warn of a command left out.
    return std::string(kSuite);
}

}  // namespace th::cli
