#include "kit/control_record.h"

#include <algorithm>

#include "kit/mbf.h"

namespace th::kit {

std::string ControlRecord::text(int position, int width) const {
    return std::string(bytes_.begin() + (position - 1), bytes_.begin() + (position - 1 + width));
}

void ControlRecord::setText(int position, int width, std::string_view text) {
    for (int i = 0; i < width; ++i)
        bytes_[position - 1 + i] =
            static_cast<std::uint8_t>(i < static_cast<int>(text.size()) ? text[i] : ' ');
}

bool ControlRecord::hasValidPath() const {
    int code = pathStartCode();
    if (code == kEmptyPathCode) return true;
    return code >= 33 && code <= 56 && byte(code) >= 'A';
}

std::string ControlRecord::dataPath() const {
    int code = pathStartCode();
    if (code < 33 || code > 56) return "";
    return text(code, kEmptyPathCode - code);
}

void ControlRecord::setDataPath(std::string_view path) {
    int n = static_cast<int>(std::min<std::size_t>(path.size(), 24));
    setByte(16, static_cast<std::uint8_t>(kEmptyPathCode - n));
    std::fill(bytes_.begin() + 32, bytes_.begin() + 104, ' ');
    if (n > 0) setText(kEmptyPathCode - n, n, path.substr(0, n));
}

std::int16_t ControlRecord::catalogDiskId() const {
    return mbf::decodeInt16(std::span<const std::uint8_t, 2>(bytes_.data() + 30, 2));
}

void ControlRecord::setCatalogDiskId(std::int16_t id) {
    auto encoded = mbf::encodeInt16(id);
    std::copy(encoded.begin(), encoded.end(), bytes_.begin() + 30);
}

ControlRecord defaultControlRecord() {
    ControlRecord record;
    record.setText(1, 4, "QXS3");
    // The reserved number (bytes 11-14) starts as the MBF value 0.
    for (int position = 11; position <= 14; ++position) record.setByte(position, 0);
    record.setCommandLetter(ControlRecord::kIdle);
    record.setByte(16, ControlRecord::kEmptyPathCode);
    record.setByte(17, 1);
    record.setByte(19, '0');
    record.setByte(20, '0');
    record.setText(21, 2, "M-");
    record.setCatalogDiskId(0);
    return record;
}

}  // namespace th::kit
