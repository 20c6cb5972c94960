/*
 * Turns the command line's words into an Options value, or throws a UsageError that carries the
 * message and the subcommand known so far. parseOptions walks the words once from left to right:
 * the subcommand comes first, and each later option is checked against the table of what that
 * subcommand takes before its value is read and converted. Rules that involve several options, and
 * defaults that depend on the subcommand, wait until all words are read, so options may come in
 * any order.
 */
#include "cli/options.h"

#include <algorithm>
#include <map>

#include "kit/typed_entry.h"
#include "platform/settings.h"
#include "rules/report_selection.h"

namespace th::cli {
namespace {

// Both years are included. The messages below spell them out as text and must change with them.
constexpr int kFirstYear = 1920;
constexpr int kLastYear = 2059;

const std::map<std::string, Command, std::less<>> kCommands{{"report", Command::Report},
                                                            {"gains", Command::Gains},
                                                            {"export", Command::Export},
                                                            {"import-prices", Command::ImportPrices}};

const std::map<std::string, Format, std::less<>> kFormats{
    {"text", Format::Text},       {"csv", Format::Csv},       {"json", Format::Json},
    {"hledger", Format::Hledger}, {"ledger", Format::Ledger}, {"beancount", Format::Beancount}};

// Changes the letters a to z alone; digits, signs and bytes beyond ASCII pass unchanged.
std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Reads the arguments one by one; an option's value follows it or its "=".
class Arguments {
public:
    // Both are kept by reference. The list must outlive this object, and the command is the
    // caller's own field, so that an error raised after the subcommand was read names it without
    // being told.
    Arguments(const std::vector<std::string>& arguments, std::optional<Command>& command)
        : arguments_(arguments), command_(command) {}

    bool done() const { return next_ >= arguments_.size(); }
    // Must not be called once done() is true, as it does not check.
    std::string take() { return arguments_[next_++]; }

    // Splits "--name=value"; the name alone otherwise.
    std::string option(const std::string& argument) {
        // "--from=2020-01-01" returns "--from" and keeps the date for value(). The split is at the
        // first "=", so "--data=a=b" keeps "a=b", and "--types=" keeps an empty value, which is
        // not the same as none. What is kept must be used by value() or refused by noValue()
        // before the next option, or that one would receive it.
        const std::size_t equals = argument.find('=');
        if (!argument.starts_with("--") || equals == std::string::npos) return argument;
        pending_ = argument.substr(equals + 1);
        return argument.substr(0, equals);
    }

    // The value after "=" goes first, else the next word is taken whatever it looks like: "--data
    // --weekly" makes "--weekly" the directory.
    std::string value(const std::string& name) {
        if (pending_) {
            std::string value = std::move(*pending_);
            // Moving the string out leaves the optional filled, so it has to be emptied, or the
            // next option would seem to have a value.
            pending_.reset();
            return value;
        }
        if (done()) fail(name + " needs a value");
        return take();
    }

    // An option given with "=" that takes none.
    void noValue(const std::string& name) {
        if (pending_) fail(name + " takes no value");
    }

    // Callers rely on this not returning: they use a parsed value right after the check that calls
    // it.
    [[noreturn]] void fail(const std::string& message) const { throw UsageError(message, command_); }

private:
    const std::vector<std::string>& arguments_;
    std::optional<Command>& command_;
    std::size_t next_ = 0;
    std::optional<std::string> pending_;
};

// Checks the form first and the year second, and returns the date as the day number the rules work
// with. The option's name is passed in because --from and --to share this.
double dateNumber(const Arguments& arguments, const std::string& name, const std::string& text) {
    const std::optional<platform::CalendarDate> date = platform::parseIsoDate(text);
    if (!date) arguments.fail(name + " " + text + " is not a date of the form YYYY-MM-DD");
    if (date->year < kFirstYear || date->year > kLastYear)
        arguments.fail(name + " " + text + " is outside the years 1920 to 2059");
    return kit::dateNumberOf(*date);
}

int yearOf(const Arguments& arguments, const std::string& text) {
    const bool digits =
        text.size() == 4 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Checked before the conversion, so that std::stoi meets four digits and cannot throw an error
    // of its own; "+202" or "20 1" is refused here.
    if (!digits) arguments.fail("--year " + text + " is not a year of the form YYYY");
    const int year = std::stoi(text);
    if (year < kFirstYear || year > kLastYear)
        arguments.fail("--year " + text + " is outside the years 1920 to 2059");
    return year;
}

// Commas and blanks both separate names, so "a,b" is checked as "A B". A refusal is shown with the
// text as typed, not with the changed one.
std::vector<std::string> portfolioNames(const Arguments& arguments, const std::string& text) {
    std::string typed = upperCase(text);
    std::replace(typed.begin(), typed.end(), ',', ' ');
    const reports::NameCheck check = reports::checkPortfolioNames(typed);
    if (!check.refusal.empty()) arguments.fail("--portfolios " + text + ": " + check.refusal);
    if (check.names.empty()) arguments.fail("--portfolios needs at least one portfolio name");
    return check.names;
}

std::string typeLetters(const Arguments& arguments, const std::string& text) {
    const std::optional<std::string> types = reports::selectedTypesOf(upperCase(text));
    // An empty value is refused here whatever selectedTypesOf answers for it.
    if (!types || text.empty()) arguments.fail("--types " + text + ": " + std::string(reports::kWrongTypeLetters));
    return *types;
}

// What a subcommand accepts besides the options every one has.
bool takesOption(Command command, const std::string& name) {
    // A new option needs a row here and a branch in parseOptions. Without the row it is refused as
    // unknown; with the row alone it is accepted and does nothing, and its value is then read as
    // the next argument.
    static const std::map<std::string, std::vector<Command>, std::less<>> kOwners{
        {"--performance", {Command::Report}},
        {"--gains", {Command::Report}},
        {"--portfolios", {Command::Report, Command::Gains, Command::Export}},
        {"--types", {Command::Report, Command::Gains, Command::Export}},
        {"--year", {Command::Gains}},
        {"--from", {Command::Report}},
        {"--to", {Command::Report, Command::Export}},
        {"--format", {Command::Report, Command::Gains, Command::Export}},
        {"--currency", {Command::Export}},
        {"--symbol", {Command::ImportPrices}},
        {"--weekly", {Command::ImportPrices}},
        {"--skip-bad", {Command::ImportPrices}},
        {"--data", {Command::Report, Command::Gains, Command::Export, Command::ImportPrices}},
    };
    const auto owners = kOwners.find(name);
    return owners != kOwners.end() &&
           std::find(owners->second.begin(), owners->second.end(), command) != owners->second.end();
}

// Runs after all words are read and checks what no single option can tell. It also settles the
// kind of report when neither --gains nor --performance was given.
void checkCombination(Options& options, const Arguments& arguments, bool reportChosen) {
    // A request for help must not fail on what is missing, so "gains --help" passes without a
    // --year.
    if (options.help || !options.command) return;
    switch (*options.command) {
        case Command::Report:
            // A begin date makes it a performance report, its absence a gains report. The two
            // checks that follow therefore fail only for a kind that was chosen explicitly.
            if (!reportChosen) options.report = options.beginDate ? ReportKind::Performance : ReportKind::Gains;
            if (options.report == ReportKind::Gains && options.beginDate)
                arguments.fail("the gains report takes no --from date: it counts from each purchase");
            if (options.report == ReportKind::Performance && !options.beginDate)
                arguments.fail("the performance report needs a --from date");
            if (options.format != Format::Text && options.format != Format::Csv && options.format != Format::Json)
                arguments.fail("report writes --format text, csv or json");
            break;
        case Command::Gains:
            if (!options.taxYear) arguments.fail("gains needs the --year of the sales");
            if (options.format != Format::Text && options.format != Format::Csv && options.format != Format::Json)
                arguments.fail("gains writes --format text, csv or json");
            break;
        case Command::Export:
            // CSV is the one format shared with the reports; text and JSON are refused.
            if (options.format == Format::Text || options.format == Format::Json)
                arguments.fail("export writes --format hledger, ledger, beancount or csv");
            break;
        case Command::ImportPrices:
            if (options.priceFile.empty()) arguments.fail("import-prices needs the CSV file to read");
            break;
    }
    // Equal dates pass, giving a period of one day. Only the report subcommand takes both options,
    // so this does not concern the others.
    if (options.beginDate && options.endDate && *options.beginDate > *options.endDate)
        arguments.fail("--from is later than --to: " + std::string(reports::kBeginAfterEnd));
}

}  // namespace

// Returns complete options or throws. An option given twice keeps its last value, apart from
// --performance with --gains and a second price file, which are refused.
Options parseOptions(const std::vector<std::string>& list) {
    Options options;
    Arguments arguments(list, options.command);
    bool reportChosen = false;
    bool formatChosen = false;
    while (!arguments.done()) {
        const std::string argument = arguments.take();
        const std::string name = arguments.option(argument);
        // Accepted before and after the subcommand. Reading goes on, so a mistake later in the
        // line is still reported.
        if (name == "--help" || name == "-h") {
            arguments.noValue(name);
            options.help = true;
            continue;
        }
        // Known only ahead of the subcommand; after it the name reaches takesOption, which has no
        // row for it, and is refused.
        if (name == "--version" && !options.command) {
            arguments.noValue(name);
            options.version = true;
            continue;
        }
        // The first word that is neither help nor version must be the subcommand, in small letters
        // as in the table. The whole word is looked up, so an option placed too early is reported
        // with its value.
        if (!options.command) {
            const auto command = kCommands.find(argument);
            if (command == kCommands.end())
                arguments.fail(argument.starts_with("-") ? "unknown option " + argument
                                                         : "unknown subcommand " + argument);
            options.command = command->second;
            continue;
        }
        const Command command = *options.command;
        // A bare word is the price file of import-prices, once. A file whose name begins with "-"
        // is taken for an option, so it must be given with a path such as "./-prices.csv".
        if (!name.starts_with("-")) {
            if (command != Command::ImportPrices || !options.priceFile.empty())
                arguments.fail("unexpected argument " + argument);
            options.priceFile = argument;
            continue;
        }
        // An option of another subcommand is reported like an unknown one, for example --to with
        // gains. The branches below can then leave the subcommand unchecked.
        if (!takesOption(command, name)) arguments.fail("unknown option " + name);
        if (name == "--performance" || name == "--gains") {
            arguments.noValue(name);
            const ReportKind kind = name == "--gains" ? ReportKind::Gains : ReportKind::Performance;
            // Repeating the same choice is harmless; the flag is needed because options.report
            // holds a value even when nothing was chosen.
            if (reportChosen && options.report != kind)
                arguments.fail("--performance and --gains exclude each other");
            options.report = kind;
            reportChosen = true;
        } else if (name == "--weekly") {
            arguments.noValue(name);
            options.weekly = true;
        } else if (name == "--skip-bad") {
            arguments.noValue(name);
            options.skipBad = true;
        } else if (name == "--data") {
            options.dataDirectory = arguments.value(name);
            if (options.dataDirectory->empty()) arguments.fail("--data needs a directory");
        } else if (name == "--portfolios") {
            options.portfolios = portfolioNames(arguments, arguments.value(name));
        } else if (name == "--types") {
            options.selectedTypes = typeLetters(arguments, arguments.value(name));
        } else if (name == "--from") {
            options.beginDate = dateNumber(arguments, name, arguments.value(name));
        } else if (name == "--year") {
            options.taxYear = yearOf(arguments, arguments.value(name));
        } else if (name == "--to") {
            options.endDate = dateNumber(arguments, name, arguments.value(name));
        } else if (name == "--format") {
            // The name must match in small letters. Whether the subcommand writes that format is
            // checked at the end.
            const std::string value = arguments.value(name);
            const auto format = kFormats.find(value);
            if (format == kFormats.end()) arguments.fail("unknown format " + value);
            options.format = format->second;
            formatChosen = true;
        } else if (name == "--currency") {
            // Small letters are accepted and raised, so "usd" gives USD. Capitals alone are
            // allowed because the journal writes the currency without quotes.
            options.currency = upperCase(arguments.value(name));
            const bool letters = std::all_of(options.currency.begin(), options.currency.end(),
                                             [](char c) { return c >= 'A' && c <= 'Z'; });
            if (options.currency.size() < 2 || options.currency.size() > 8 || !letters)
                arguments.fail("--currency needs a currency code of 2 to 8 letters");
        } else if (name == "--symbol") {
            options.symbol = upperCase(arguments.value(name));
            if (options.symbol->empty()) arguments.fail("--symbol needs a symbol");
        }
    }
    // Comes before the check, which refuses text for an export. The flag keeps a typed "--format
    // text" apart from no format at all: the first is refused, the second becomes hledger.
    if (options.command == Command::Export && !formatChosen) options.format = Format::Hledger;
    checkCombination(options, arguments, reportChosen);
    return options;
}

}  // namespace th::cli
