// The 128-byte record of the control file, which carries the display
// options, the data path, the active portfolio and the command letter from
// one program of the suite to the next.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace th::kit {

// The control file, in the work directory.
inline constexpr std::string_view kControlFileName = "QXSETUP3.CTL";

class ControlRecord {
public:
    static constexpr int kSize = 128;
    static constexpr char kIdle = '@';
    static constexpr int kEmptyPathCode = 57;

    ControlRecord() { bytes_.fill(' '); }

    // 1-based reading, as the layout is written down.
    std::uint8_t byte(int position) const { return bytes_[position - 1]; }
    std::string text(int position, int width) const;

    // The stored bytes, for the control file.
    std::array<std::uint8_t, kSize>& bytes() { return bytes_; }
    const std::array<std::uint8_t, kSize>& bytes() const { return bytes_; }

    bool hasSignature() const { return text(kSignatureAt, 4) == kSignature; }
    char commandLetter() const { return static_cast<char>(byte(kCommandLetterAt)); }
    void setCommandLetter(char letter) { setByte(kCommandLetterAt, static_cast<std::uint8_t>(letter)); }

    // pathStart: the code of byte 16, the position where the data path begins.
    int pathStartCode() const { return byte(kPathStartAt); }
    // True when byte 16 holds 57, or 33-56 with a path that starts with a
    // character of code "A" or above.
    bool hasValidPath() const;
    // The text from pathStart to byte 56; empty for code 57 or any code
    // outside 33-56.
    std::string dataPath() const;
    // Stores a validated path of 0-24 characters right-aligned before byte 57,
    // blanking bytes 33-104 (path, active portfolio, report portfolios).
    void setDataPath(std::string_view path);

    std::uint8_t featureFlags() const { return byte(kFeatureFlagsAt); }
    void setFeatureFlags(std::uint8_t flags) { setByte(kFeatureFlagsAt, flags); }
    bool portfolioFunctions() const { return (featureFlags() & 1) != 0; }

    // The colour schemes as the digits "0"-"9" (anything else is scheme 0).
    char textScheme() const { return static_cast<char>(byte(kTextSchemeAt)); }
    void setTextScheme(char digit) { setByte(kTextSchemeAt, static_cast<std::uint8_t>(digit)); }
    char graphicsScheme() const { return static_cast<char>(byte(kGraphicsSchemeAt)); }
    void setGraphicsScheme(char digit) { setByte(kGraphicsSchemeAt, static_cast<std::uint8_t>(digit)); }

    // The date code: the order letter (M, D, Y or B) and the separator.
    char dateOrder() const { return static_cast<char>(byte(kDateOrderAt)); }
    char dateSeparator() const { return static_cast<char>(byte(kDateSeparatorAt)); }
    std::string dateCode() const { return text(kDateOrderAt, 2); }
    void setDateCode(char order, char separator);

    std::int16_t catalogDiskId() const;
    void setCatalogDiskId(std::int16_t id);

    std::string activePortfolio() const { return text(kActivePortfolioAt, 8); }
    bool hasActivePortfolio() const { return byte(kActivePortfolioAt) > ' '; }
    void setActivePortfolio(std::string_view name) { setText(kActivePortfolioAt, 8, name); }

    // Names 0-4 of the portfolios last combined in a report (blank = unused).
    std::string reportPortfolio(int index) const { return text(kReportPortfoliosAt + 8 * index, 8); }
    void setReportPortfolio(int index, std::string_view name) {
        setText(kReportPortfoliosAt + 8 * index, 8, name);
    }

private:
    friend ControlRecord defaultControlRecord();

    static constexpr std::string_view kSignature = "QXS3";
    static constexpr int kSignatureAt = 1;
    static constexpr int kReservedAt = 11;  // 4 bytes, an MBF number
    static constexpr int kCommandLetterAt = 15;
    static constexpr int kPathStartAt = 16;
    static constexpr int kFeatureFlagsAt = 17;
    static constexpr int kTextSchemeAt = 19;
    static constexpr int kGraphicsSchemeAt = 20;
    static constexpr int kDateOrderAt = 21;
    static constexpr int kDateSeparatorAt = 22;
    static constexpr int kCatalogDiskIdAt = 31;
    static constexpr int kPathFieldAt = 33;  // the path's field, 24 bytes before kEmptyPathCode
    static constexpr int kActivePortfolioAt = 57;
    static constexpr int kReportPortfoliosAt = 65;
    static constexpr int kPortfoliosEnd = 104;

    void setByte(int position, std::uint8_t value) { bytes_[position - 1] = value; }
    void setText(int position, int width, std::string_view text);  // padded with blanks

    std::array<std::uint8_t, kSize> bytes_;
};

// A fresh control record as the start-up program writes it: signature,
// idle letter, empty path, scheme "0", graphics "0", date code "M-",
// portfolio functions on.
ControlRecord defaultControlRecord();

}  // namespace th::kit
