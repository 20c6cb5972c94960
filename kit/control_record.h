// The 128-byte record of the control file, which carries the display
// options, the data path, the active portfolio and the command letter from
// one program of the suite to the next.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace th::kit {

class ControlRecord {
public:
    static constexpr int kSize = 128;
    static constexpr char kIdle = '@';
    static constexpr int kEmptyPathCode = 57;

    ControlRecord() { bytes_.fill(' '); }

    // 1-based byte access, as the layout is written down.
    std::uint8_t byte(int position) const { return bytes_[position - 1]; }
    void setByte(int position, std::uint8_t value) { bytes_[position - 1] = value; }
    std::string text(int position, int width) const;
    void setText(int position, int width, std::string_view text);  // padded with blanks

    std::array<std::uint8_t, kSize>& bytes() { return bytes_; }
    const std::array<std::uint8_t, kSize>& bytes() const { return bytes_; }

    bool hasSignature() const { return text(1, 4) == "QXS3"; }
    char commandLetter() const { return static_cast<char>(byte(15)); }
    void setCommandLetter(char letter) { setByte(15, static_cast<std::uint8_t>(letter)); }

    // pathStart: the code of byte 16, the position where the data path begins.
    int pathStartCode() const { return byte(16); }
    // True when byte 16 holds 57, or 33-56 with a path that starts with a
    // character of code "A" or above.
    bool hasValidPath() const;
    // The text from pathStart to byte 56; empty for code 57 or any code
    // outside 33-56.
    std::string dataPath() const;
    // Stores a validated path of 0-24 characters right-aligned before byte 57,
    // blanking bytes 33-104 (path, active portfolio, report portfolios).
    void setDataPath(std::string_view path);

    std::uint8_t featureFlags() const { return byte(17); }
    bool portfolioFunctions() const { return (featureFlags() & 1) != 0; }

    char textScheme() const { return static_cast<char>(byte(19)); }
    char graphicsScheme() const { return static_cast<char>(byte(20)); }
    char dateOrder() const { return static_cast<char>(byte(21)); }
    char dateSeparator() const { return static_cast<char>(byte(22)); }
    std::string dateCode() const { return text(21, 2); }

    std::int16_t catalogDiskId() const;
    void setCatalogDiskId(std::int16_t id);

    std::string activePortfolio() const { return text(57, 8); }
    bool hasActivePortfolio() const { return byte(57) > ' '; }
    void setActivePortfolio(std::string_view name) { setText(57, 8, name); }

    // Names 0-4 of the portfolios last combined in a report (blank = unused).
    std::string reportPortfolio(int index) const { return text(65 + 8 * index, 8); }
    void setReportPortfolio(int index, std::string_view name) { setText(65 + 8 * index, 8, name); }

private:
    std::array<std::uint8_t, kSize> bytes_;
};

// A fresh control record as the start-up program writes it: signature,
// idle letter, empty path, scheme "0", graphics "0", date code "M-",
// portfolio functions on.
ControlRecord defaultControlRecord();

}  // namespace th::kit
