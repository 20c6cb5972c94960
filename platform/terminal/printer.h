// The printer as the suite reaches it: a file that printouts are appended
// to, or, for a target written "|command", a command that each printout
// is piped to. It is opened at the first write and closed at the end of
// each printout.
//
// The suite makes its printouts in the PC character set (box lines, accented
// letters); a UTF-8 printer gets each code above 127 as the UTF-8 of its
// glyph, control codes and plain text as they are.
//
// Failures come back as the printer codes: 25 (device fault) when the
// target cannot be opened or written, or the command fails; 27 (out of
// paper) when the disk holding the file is full.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace th::platform::terminal {

class Printer {
public:
    enum class Charset { utf8, cp437 };
    explicit Printer(std::string target, Charset charset = Charset::utf8);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    int write(std::string_view text);
    int close();
    // A command may write to the terminal while it runs.
    bool isCommand() const { return target_.starts_with('|'); }

private:
    std::string target_;
    Charset charset_;
    std::FILE* stream_ = nullptr;
};

}  // namespace th::platform::terminal
