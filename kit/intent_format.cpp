/*
 * Writes operations as lines of text and reads them back, with one table of step words serving
 * both directions. Reading goes line by line: a DECIDE line opens an operation, and the lines
 * after it add steps to the newest one, so the order of lines carries the grouping. Reading is all
 * or nothing: the first line that does not fit rejects the whole text, and no partial list is
 * returned.
 */
#include "kit/intent_format.h"

#include <array>
#include <sstream>

#include "platform/dos_names.h"

namespace th::kit {
namespace {

constexpr std::string_view kFirstLine = "TALLYHORN INTENT 1";

struct KindWords {
    IntentStep::Kind kind;
    std::string_view when;
    std::string_view word;
    bool twoNames;
};

// A kind without a row here would be written as CREATE by wordsOf. The first word must agree with
// IntentStep::isUndone, which recovery goes by.
constexpr std::array kKinds{
    KindWords{IntentStep::Kind::Create, "UNDO", "CREATE", false},
    KindWords{IntentStep::Kind::Rename, "UNDO", "RENAME", true},
    KindWords{IntentStep::Kind::Remove, "THEN", "REMOVE", false},
    KindWords{IntentStep::Kind::Move, "THEN", "MOVE", true},
};

const KindWords& wordsOf(IntentStep::Kind kind) {
    for (const KindWords& words : kKinds)
        if (words.kind == kind) return words;
    return kKinds.front();
}

std::optional<IntentStep> parseStep(const std::string& line) {
    std::istringstream in(line);
    std::string when, word;
    IntentStep step;
    in >> when >> word >> step.first >> step.second;
    // Both words must match one row, so "THEN CREATE A" is rejected.
    for (const KindWords& words : kKinds) {
        if (words.when != when || words.word != word) continue;
        if (!platform::isValidComponent(step.first)) return std::nullopt;
        // A missing fourth word leaves second empty, so this rejects "UNDO RENAME A" as well as
        // "UNDO CREATE A B".
        if (words.twoNames != !step.second.empty()) return std::nullopt;
        if (words.twoNames && !platform::isValidComponent(step.second)) return std::nullopt;
        step.kind = words.kind;
        return step;
    }
    return std::nullopt;
}

// "DECIDE file state": the start of an operation.
std::optional<IntentLayout> parseDecide(const std::string& line) {
    std::istringstream in(line);
    std::string word, rest;
    IntentLayout layout;
    in >> word >> layout.decidingFile >> layout.decidingState >> rest;
    // The caller tests just the prefix, so a line starting "DECIDED" is turned away here.
    if (word != "DECIDE" || !platform::isValidComponent(layout.decidingFile) || layout.decidingState.empty() ||
        !rest.empty())
        return std::nullopt;
    return layout;
}

}  // namespace

// Names and state go in unquoted with blanks between, so each must be a single word to be read
// back.
std::string intentText(const std::vector<IntentLayout>& operations) {
    std::string text = std::string(kFirstLine) + "\n";
    for (const IntentLayout& layout : operations) {
        text += "DECIDE " + layout.decidingFile + " " + layout.decidingState + "\n";
        for (const IntentStep& step : layout.steps) {
            const KindWords& words = wordsOf(step.kind);
            text += std::string(words.when) + " " + std::string(words.word) + " " + step.first;
            if (words.twoNames) text += " " + step.second;
            text += "\n";
        }
    }
    return text;
}

std::optional<std::vector<IntentLayout>> parseIntent(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    if (!std::getline(in, line) || line != kFirstLine) return std::nullopt;
    std::vector<IntentLayout> operations;
    while (std::getline(in, line)) {
        if (line.starts_with("DECIDE")) {
            std::optional<IntentLayout> layout = parseDecide(line);
            if (!layout) return std::nullopt;
            operations.push_back(std::move(*layout));
            continue;
        }
        std::optional<IntentStep> step = parseStep(line);
        // A step ahead of the first DECIDE has no operation to join. An empty line fails too,
        // since it matches no kind.
        if (!step || operations.empty()) return std::nullopt;
        operations.back().steps.push_back(std::move(*step));
    }
    if (operations.empty()) return std::nullopt;
    return operations;
}

}  // namespace th::kit
