/*
 * Runs the stock selection program with its catalog on a tmpfs that has no room left, and checks
 * that an add still works. The fixture mounts the small file system under the sandbox and maps B:
 * to it; the test then stores a catalog, moves it there and fills the rest before the program
 * starts. It needs root and is skipped otherwise.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/select/select_fixture.h"

namespace th::select {
namespace {

using platform::script::kLeft;
using testing::Outcome;

// The data diskette B: is a small file system of its own with no room
// left for a second copy of the catalog.
struct FullDataDisk : SelectProgram {
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "mounting needs root";
        mountPoint = h.sandbox.root() + "/b";
        std::filesystem::create_directory(mountPoint);
        if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "cannot mount a tmpfs";
        // Set only once the mount stands: TearDown also runs after a skipped SetUp and must then
        // unmount nothing.
        mounted = true;
        h.platform.settings().mapDrive('B', mountPoint);
        control.setDataPath("B:");
    }
    void TearDown() override {
        if (mounted) umount2(mountPoint.c_str(), MNT_DETACH);
    }
    // Moves the catalog stored in the working directory onto B: and fills
    // what room is left.
    void moveCatalogOntoFullDisk() {
        h.sandbox.write("b/CATALOG.POR", h.sandbox.read("CATALOG.POR"));
        std::filesystem::remove(h.sandbox.root() + "/CATALOG.POR");
        std::ofstream filler(mountPoint + "/FILLER.DAT", std::ios::binary);
        const std::vector<char> block(1024, 'f');
        // The flush matters: write alone may only fill the stream's buffer, and the full disk
        // shows when the block really goes out.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    std::vector<std::string> hiddenFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(mountPoint))
            if (entry.path().filename().string().starts_with(".")) names.push_back(entry.path().filename());
        return names;
    }

    std::string mountPoint;
    bool mounted = false;
};

TEST_F(FullDataDisk, StockSelectStartsAddsWithinTheCatalogAndLeaves) {
    storeCatalog(numberedStocks(3), 15);
    moveCatalogOntoFullDisk();
    screen().type("a");
    for (int type = 8; type > 1; --type) screen().press(kLeft);
    screen().type("\rNEW\rA NAME\r\r\rx");
    const Outcome outcome = run();
    EXPECT_EQ(outcome.started, "QXMMENU3");
    EXPECT_EQ(message(), messageLine(""));

    h.sandbox.write("CATALOG.POR", h.sandbox.read("b/CATALOG.POR"));
    EXPECT_EQ(storedSymbols(), (std::vector<std::string>{"NEW", "S01", "S02", "S03"}));
    EXPECT_NE(stored().header.diskId, kStoredDiskId) << "stamped at the start";
    // A header record and room for 15 entries, 128 bytes each, make 2048 bytes, so the add used
    // space the file already had.
    EXPECT_EQ(h.sandbox.read("b/CATALOG.POR").size(), 16u * 128u);
    EXPECT_TRUE(hiddenFiles().empty());
}

}  // namespace
}  // namespace th::select
