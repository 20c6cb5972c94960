// The command line of tallyhorn-cli: a subcommand and its options, read
// and checked before any file is touched.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace th::cli {

enum class Command { Report, Gains, Export, ImportPrices };
enum class ReportKind { Performance, Gains };
enum class Format { Text, Csv, Json, Hledger, Ledger, Beancount };

struct Options {
    std::optional<Command> command;  // none with --help or --version alone
    bool help = false;
    bool version = false;

    std::optional<std::string> dataDirectory;  // a host directory
    std::vector<std::string> portfolios;       // upper case; none: the active portfolio
    std::string selectedTypes;                 // as the report selection holds them
    std::optional<double> beginDate;           // date numbers
    std::optional<double> endDate;
    Format format = Format::Text;
    std::string currency = "USD";

    ReportKind report = ReportKind::Gains;
    std::optional<int> taxYear;  // gains: the calendar year of the sales

    std::string priceFile;  // a host path
    std::optional<std::string> symbol;
    bool weekly = false;
    bool skipBad = false;
};

// A command line that does not parse: the message, and the subcommand
// whose usage goes with it.
struct UsageError : std::runtime_error {
    UsageError(const std::string& message, std::optional<Command> command)
        : std::runtime_error(message), command(command) {}
    std::optional<Command> command;
};

// The arguments after the program's name.
Options parseOptions(const std::vector<std::string>& list);

// The usage of a subcommand, or of the whole command line.
std::string usage(std::optional<Command> command);

}  // namespace th::cli
