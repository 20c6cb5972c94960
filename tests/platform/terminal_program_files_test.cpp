/*
 * Looks up programs by their DOS-style names in a directory made for each test, and tries to start
 * files that cannot run. The fixture fills the directory with two usable scripts and with entries
 * that must be refused, each for a different reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/error_codes.h"
#include "platform/terminal/program_files.h"

namespace fs = std::filesystem;

namespace th::platform::terminal {
namespace {

struct ProgramFilesTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("th_programs_" + std::to_string(std::random_device{}()));

    void SetUp() override {
        fs::remove_all(dir);
        // A directory normally has execute permission too, so that alone must not make it a
        // program.
        fs::create_directories(dir / "QXDIR");
        make("QXMMENU3", fs::perms::owner_all);
        make("qxtrans3", fs::perms::owner_all);
        make("NOTEXEC", fs::perms::owner_read | fs::perms::owner_write);
        // EMPTY may be executed but has no content, which is enough for it to be refused.
        std::ofstream(dir / "EMPTY");
        fs::permissions(dir / "EMPTY", fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir); }

    void make(const std::string& name, fs::perms perms) {
        std::ofstream(dir / name) << "#!/bin/sh\n";
        fs::permissions(dir / name, perms);
    }
};

TEST_F(ProgramFilesTest, FindsExecutablesWithOrWithoutExeInAnyCase) {
    struct Case {
        const char* name;
        int error;
        // The spelling on disk, which the found path must have whatever case was asked for. It is
        // empty where an error is expected, as no path is compared then.
        const char* file;
    };
    // ".EXE" has nothing left once the extension is taken off, and a name with a directory part
    // finds nothing either.
    const Case cases[] = {
        {"QXMMENU3", err::kOk, "QXMMENU3"},
        {"QXMMENU3.EXE", err::kOk, "QXMMENU3"},
        {"qxmmenu3.exe", err::kOk, "QXMMENU3"},
        {"QXTRANS3.EXE", err::kOk, "qxtrans3"},
        {"NOTEXEC", err::kFileNotFound, ""},
        {"EMPTY.EXE", err::kFileNotFound, ""},
        {"QXDIR", err::kFileNotFound, ""},
        {"MISSING.EXE", err::kFileNotFound, ""},
        {".EXE", err::kFileNotFound, ""},
        {"../QXMMENU3", err::kFileNotFound, ""},
    };
    for (const Case& c : cases) {
        const ProgramFile found = findProgramFile(dir.string(), c.name);
        EXPECT_EQ(found.error, c.error) << c.name;
        if (c.error == err::kOk) {
            EXPECT_EQ(fs::path(found.path), dir / c.file) << c.name;
        }
    }
}

TEST_F(ProgramFilesTest, UnreadableDirectoryIsDiskNotReady) {
    // A directory that cannot be read has an error of its own, distinct from a program missing in
    // a readable one.
    EXPECT_EQ(findProgramFile((dir / "nowhere").string(), "QXMMENU3").error, err::kDiskNotReady);
}

TEST_F(ProgramFilesTest, FailedExecReportsMissingProgram) {
    // Failing calls alone can be tried here: an exec that succeeds replaces the process that calls
    // it, which would be the test itself.
    EXPECT_EQ(execProgram((dir / "gone").string()), err::kFileNotFound);
    EXPECT_EQ(execProgram((dir / "NOTEXEC").string()), err::kFileNotFound);
}

}  // namespace
}  // namespace th::platform::terminal
