/*
 * Converts between typed values and the fixed fields of the record, whose positions count from 1
 * and lose 1 to become array indexes. The data path is stored right-aligned, ending at byte 56, so
 * its start code alone gives both place and length. The start code and the path bytes must
 * therefore be written together.
 */
#include "kit/control_record.h"

#include <algorithm>

#include "kit/values/mbf.h"

namespace th::kit {

std::string ControlRecord::text(int position, int width) const {
    return std::string(bytes_.begin() + (position - 1), bytes_.begin() + (position - 1 + width));
}

void ControlRecord::setText(int position, int width, std::string_view text) {
    for (int i = 0; i < width; ++i)
        bytes_[position - 1 + i] = static_cast<std::uint8_t>(i < static_cast<int>(text.size()) ? text[i] : ' ');
}

bool ControlRecord::hasValidPath() const {
    int code = pathStartCode();
    if (code == kEmptyPathCode) return true;
    return code >= 33 && code <= 56 && byte(code) >= 'A';
}

std::string ControlRecord::dataPath() const {
    int code = pathStartCode();
    // Without this check a stray code could make the width negative or reach outside the path
    // field. Code 54 passes and gives 57 - 54 = 3 characters, bytes 54-56.
    if (code < 33 || code > 56) return "";
    return text(code, kEmptyPathCode - code);
}

void ControlRecord::setDataPath(std::string_view path) {
    int n = static_cast<int>(std::min<std::size_t>(path.size(), 24));
    setByte(kPathStartAt, static_cast<std::uint8_t>(kEmptyPathCode - n));
    // The fill runs on to byte 104, so portfolio names to be kept must be set again afterwards. It
    // has to come before the path is stored.
    std::fill(bytes_.begin() + (kPathFieldAt - 1), bytes_.begin() + kPortfoliosEnd, ' ');
    if (n > 0) setText(kEmptyPathCode - n, n, path.substr(0, n));
}

void ControlRecord::setDateCode(char order, char separator) {
    setByte(kDateOrderAt, static_cast<std::uint8_t>(order));
    setByte(kDateSeparatorAt, static_cast<std::uint8_t>(separator));
}

std::int16_t ControlRecord::catalogDiskId() const {
    return mbf::decodeInt16(std::span<const std::uint8_t, 2>(bytes_.data() + (kCatalogDiskIdAt - 1), 2));
}

void ControlRecord::setCatalogDiskId(std::int16_t id) {
    auto encoded = mbf::encodeInt16(id);
    std::copy(encoded.begin(), encoded.end(), bytes_.begin() + (kCatalogDiskIdAt - 1));
}

// Fields not set here, such as the portfolio names, stay blank from the constructor.
ControlRecord defaultControlRecord() {
    ControlRecord record;
    record.setText(ControlRecord::kSignatureAt, 4, ControlRecord::kSignature);
    // The reserved number starts as the MBF value 0.
    for (int i = 0; i < 4; ++i) record.setByte(ControlRecord::kReservedAt + i, 0);
    record.setCommandLetter(ControlRecord::kIdle);
    record.setByte(ControlRecord::kPathStartAt, ControlRecord::kEmptyPathCode);
    record.setFeatureFlags(1);
    record.setTextScheme('0');
    record.setGraphicsScheme('0');
    record.setDateCode('M', '-');
    record.setCatalogDiskId(0);
    return record;
}

}  // namespace th::kit
