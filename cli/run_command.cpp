/*
 * Runs one command line from its arguments to the exit status. The arguments are parsed first;
 * help, version and a missing subcommand are answered before any data directory is opened.
 * Otherwise the directory is opened, the subcommand returns its whole output as one string, and
 * only then is it written. Usage errors and failures arrive as exceptions and end as a message and
 * a status.
 */
#include "cli/run_command.h"

#include "cli/data_directory.h"
#include "cli/failure.h"
#include "cli/gains_output.h"
#include "cli/journal.h"
#include "cli/journal_formats.h"
#include "cli/options.h"
#include "cli/price_import.h"
#include "cli/report_data.h"
#include "cli/report_output.h"
#include "kit/release.h"

namespace th::cli {
namespace {

// A date left out is passed on as 0.
std::string runReport(const DataDirectory& directory, const Options& options) {
    const ReportRequest request{options.portfolios, options.selectedTypes, options.beginDate.value_or(0),
                                options.endDate.value_or(0)};
    return reportOutput(computeReport(directory, request), options.format);
}

std::string runGains(const DataDirectory& directory, const Options& options) {
    // A year without sales is a year to report all the same.
    ReportRequest request{options.portfolios, options.selectedTypes};
    request.emptyAllowed = true;
    request.taxYear = options.taxYear.value_or(0);
    return gainsOutput(computeReport(directory, request), options.format);
}

// The journal is valued as the gains report on its ending date; its CSV
// is that report's.
std::string runExport(const DataDirectory& directory, const Options& options) {
    // The format decides what is exported: csv gives the gains report's lots, any other format a
    // journal. The same flag asks computeReport to keep the price files, which the CSV does not
    // use.
    const bool journal = options.format != Format::Csv;
    ReportRequest request{options.portfolios, options.selectedTypes, 0, options.endDate.value_or(0), journal};
    request.priceFilesKept = journal;
    ReportData report = computeReport(directory, request);
    if (!journal) return reportCsv(report);
    return journalText(buildJournal(directory, report, options.currency), options.format);
}

// The whole output of the command, built before any of it is written.
std::string outputOf(platform::CommandPlatform& platform, const Options& options) {
    // Only the price import opens the directory for writing; the other subcommands read.
    const Access access = *options.command == Command::ImportPrices ? Access::Write : Access::Read;
    const DataDirectory directory = openDataDirectory(platform, options.dataDirectory, access);
    // The command must be set: runCommandLine answers a line without one before coming here.
    switch (*options.command) {
        case Command::Report: return runReport(directory, options);
        case Command::Gains: return runGains(directory, options);
        case Command::Export: return runExport(directory, options);
        case Command::ImportPrices: return importPrices(directory, options);
    }
    return {};
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    try {
        options = parseOptions(arguments);
    } catch (const UsageError& error) {
        // Parsing failed, so no data directory is known; a platform with default settings serves
        // to write the message.
        platform::CommandPlatform platform(platform::Settings{});
        platform.writeError("tallyhorn: " + std::string(error.what()) + "\n" + usage(error.command));
        return kUsageFailure;
    }
    platform::CommandPlatform platform(commandSettings(options.dataDirectory));
    const auto write = [&](const std::string& text) {
        if (const auto failed = platform.writeOutput(text)) {
            platform.writeError("tallyhorn: cannot write the output: " + *failed + "\n");
            return kDataFailure;
        }
        return 0;
    };
    // Help wins over version, and both over running the subcommand. Without a subcommand,
    // options.command is empty and the general text is shown.
    if (options.help) return write(usage(options.command));
    if (options.version) return write("tallyhorn " + std::string(kit::kRelease) + "\n");
    if (!options.command) return write(usage(std::nullopt));
    try {
        // outputOf finishes before write starts, so a Failure thrown while computing leaves
        // standard output empty.
        return write(outputOf(platform, options));
    } catch (const Failure& failure) {
        platform.writeError("tallyhorn: " + std::string(failure.what()) + "\n");
        // The failure carries its own exit status; exceptions of other types are not caught here.
        return failure.status;
    }
}

}  // namespace th::cli
