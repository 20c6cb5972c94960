/*
 * Prints through Printer to real targets: files in a directory made for each test, shell commands
 * named after a '|', and /dev/full. A printout is one or more writes ended by close, after which
 * the target is read back and compared byte for byte. Failures come back as error codes from write
 * or close.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/error_codes.h"
#include "platform/terminal/printer.h"

namespace fs = std::filesystem;

namespace th::platform::terminal {
namespace {

struct PrinterTest : ::testing::Test {
    // The random number keeps test processes that run at the same time out of each other's
    // directory.
    fs::path dir = fs::temp_directory_path() / ("th_printer_" + std::to_string(std::random_device{}()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string contents(const fs::path& path) const {
        std::ostringstream text;
        // A missing file gives the same empty string as an empty one.
        text << std::ifstream(path).rdbuf();
        return text.str();
    }
};

TEST_F(PrinterTest, FilePrintoutsAreAppended) {
    const fs::path file = dir / "LPT1.PRN";
    Printer printer(file.string());
    EXPECT_EQ(printer.write("page 1\f"), err::kOk);
    EXPECT_EQ(printer.close(), err::kOk);
    // Writing after close begins a new printout on the same Printer, which must keep what the file
    // already holds.
    EXPECT_EQ(printer.write("page 2\f"), err::kOk);
    EXPECT_EQ(printer.close(), err::kOk);
    EXPECT_EQ(contents(file), "page 1\fpage 2\f");
}

TEST_F(PrinterTest, CommandReceivesThePrintout) {
    const fs::path file = dir / "piped";
    Printer printer("|cat > '" + file.string() + "'");
    EXPECT_EQ(printer.write("line\r\n"), err::kOk);
    EXPECT_EQ(printer.close(), err::kOk);
    // Reading the file at this point relies on close returning only after cat has finished.
    EXPECT_EQ(contents(file), "line\r\n");
}

// A box corner, a line and an accented letter of the PC character set,
// between plain text and a form feed.
TEST_F(PrinterTest, PrintoutGoesInUtf8UnlessThePcCharacterSetIsAskedFor) {
    // In UTF-8 the corner and the line take three bytes each and the é two, so the 6 bytes become
    // 11.
    const std::string printout = "a\xDA\xC4\x82 \f";
    for (const auto& [charset, expected] :
         {std::pair{Printer::Charset::utf8, std::string("a\u250C\u2500\u00E9 \f")},
          std::pair{Printer::Charset::cp437, printout}}) {
        const fs::path file = dir / (charset == Printer::Charset::utf8 ? "utf8" : "cp437");
        Printer printer(file.string(), charset);
        EXPECT_EQ(printer.write(printout), err::kOk);
        EXPECT_EQ(printer.close(), err::kOk);
        EXPECT_EQ(contents(file), expected);
    }
}

TEST_F(PrinterTest, FailuresAreDeviceFaults) {
    Printer unopenable((dir / "no" / "such" / "dir").string());
    // The missing directory shows at the first write, not at construction.
    EXPECT_EQ(unopenable.write("x"), err::kDeviceFault);

    Printer failing("|exit 3");
    // The result is left unchecked, since the command may or may not have ended by now. Its exit
    // status of 3 is what close has to report.
    failing.write("x");
    EXPECT_EQ(failing.close(), err::kDeviceFault);

    // The command is gone before the printout ends: no SIGPIPE, a fault.
    Printer gone("|exit 0");
    int result = err::kOk;
    const std::string chunk(1 << 16, 'x');
    // The pipe can take some data before the command is gone, so one write proves nothing. Up to
    // 64 chunks of 64 KiB, 4 MiB in all, are sent until the fault shows.
    for (int i = 0; i < 64 && result == err::kOk; ++i) result = gone.write(chunk);
    EXPECT_EQ(result, err::kDeviceFault);
    gone.close();
}

TEST_F(PrinterTest, FullDiskIsOutOfPaper) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Printer printer("/dev/full");
    // Writes to /dev/full fail for lack of space. The error has to come from write itself, not
    // wait in a buffer until close.
    EXPECT_EQ(printer.write("x"), err::kOutOfPaper);
}

}  // namespace
}  // namespace th::platform::terminal
