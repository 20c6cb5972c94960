/*
 * Turns the TALLYHORN_ environment variables into one Settings value and answers drive and date
 * questions from it. readSettings() looks names up through variable(), which treats an empty value
 * like a missing one, so the default applies to both. Drive letters go through driveIndex() when a
 * directory is stored and when it is looked up, so either case reaches the same slot. todayOf()
 * prefers a date that parseIsoDate() accepted and otherwise asks the host clock.
 */
#include "platform/settings.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace th::platform {
namespace {

std::optional<std::string> variable(const std::string& name) {
    const char* value = std::getenv(("TALLYHORN_" + name).c_str());
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The index of a drive letter in either case, or nothing.
std::optional<std::size_t> driveIndex(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    return static_cast<std::size_t>(letter - 'A');
}

std::string executableDirectory() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return ".";
    return exe.parent_path().string();
}

}  // namespace

std::optional<std::string> Settings::driveDirectory(char letter) const {
    const std::optional<std::size_t> index = driveIndex(letter);
    if (!index) return std::nullopt;
    if (drives[*index]) return drives[*index];
    if (*index == 'C' - 'A') return workDirectory;
    return std::nullopt;
}

void Settings::mapDrive(char letter, std::string directory) {
    if (const std::optional<std::size_t> index = driveIndex(letter)) drives[*index] = std::move(directory);
}

Settings readSettings() {
    Settings settings;
    // Exactly "0" turns the sound off; another value, such as "no", leaves it on.
    settings.beep = variable("BEEP").value_or("1") != "0";
    // A malformed date leaves this empty, so todayOf() falls back to the host clock.
    if (const auto today = variable("TODAY")) settings.today = parseIsoDate(*today);
    settings.printer = variable("PRINTER").value_or("LPT1.PRN");
    if (variable("PRINTER_CHARSET").value_or("") == "cp437")
        settings.printerCharset = Settings::PrinterCharset::cp437;
    settings.programDirectory = variable("PROGRAMS").value_or(executableDirectory());
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (auto directory = variable(std::string("DRIVE_") + letter))
            settings.mapDrive(letter, std::move(*directory));
    return settings;
}

CalendarDate todayOf(const Settings& settings) {
    if (settings.today) return *settings.today;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0: 124 and 0 are January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<CalendarDate> parseIsoDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // With these eight places known to be digits, the std::stoi calls below cannot throw.
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    CalendarDate date{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                      std::stoi(text.substr(8, 2))};
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be checked before it indexes kDays.
    if (date.month < 1 || date.month > 12 || date.day < 1) return std::nullopt;
    // February has 29 days in 2024 and 2000, but 28 in 1900, which divides by 100 and not by 400.
    int days = kDays[date.month - 1] + (date.month == 2 && isLeap(date.year) ? 1 : 0);
    if (date.day > days) return std::nullopt;
    return date;
}

}  // namespace th::platform
