// A test that runs a whole program of the suite on the headless platform,
// from a control file written into the sandbox, and reads its screen.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "kit/control_record.h"
#include "kit/module.h"
#include "tests/support/harness.h"

namespace th::testing {

template <const kit::ModuleTraits& traits, void (*program)(kit::Module&)>
struct ProgramTest : ::testing::Test {
    // Writes `control` as the control file and runs the program until it
    // ends or the script runs out of keys.
    Outcome run() {
        h.sandbox.write("QXSETUP3.CTL", {control.bytes().begin(), control.bytes().end()});
        return runUntilEnd([&] { kit::runModule(h.platform, traits, program); });
    }

    kit::ControlRecord controlOnDisk() const {
        const std::vector<std::uint8_t> bytes = h.sandbox.read("QXSETUP3.CTL");
        kit::ControlRecord record;
        std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), kit::ControlRecord::kSize),
                    record.bytes().begin());
        return record;
    }

    platform::HeadlessPlatform& screen() { return h.platform; }
    std::string text(int row, int column, int width) const {
        return h.platform.row(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(width));
    }
    std::string message() const { return text(25, 1, 40); }
    void expectAt(int row, int column, std::string_view expected) const {
        EXPECT_EQ(text(row, column, static_cast<int>(expected.size())), expected)
            << "at row " << row << ", column " << column;
    }

    Harness h{traits};
    kit::ControlRecord control = kit::defaultControlRecord();
};

// 40 columns of the message line for a message.
inline std::string messageLine(std::string_view message) {
    std::string line(message);
    line.resize(40, ' ');
    return line;
}

}  // namespace th::testing
