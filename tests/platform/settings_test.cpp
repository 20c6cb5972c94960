/*
 * Checks how settings turn into answers: the host directory behind a drive letter, the date that
 * counts as today, and what the environment puts into a Settings. The first two tests fill in a
 * Settings by hand. The last sets variables of the running process, reads them, removes them and
 * reads again to see the defaults.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <tuple>

namespace th::platform {
namespace {

TEST(Settings, DrivesAreTheMappedDirectoriesAndCIsTheWorkingDirectory) {
    Settings settings;
    settings.workDirectory = "/home/work";
    settings.mapDrive('b', "/media/stick");
    EXPECT_EQ(settings.driveDirectory('B'), "/media/stick");
    EXPECT_EQ(settings.driveDirectory('b'), "/media/stick");
    // With no mapping of its own, C falls back to the work directory, while A without a mapping
    // has no directory at all.
    EXPECT_EQ(settings.driveDirectory('C'), "/home/work");
    EXPECT_EQ(settings.driveDirectory('A'), std::nullopt);
    EXPECT_EQ(settings.driveDirectory(':'), std::nullopt);
    // A mapping made for C takes precedence over the work directory.
    settings.mapDrive('C', "/mnt/c");
    EXPECT_EQ(settings.driveDirectory('c'), "/mnt/c");
}

// The only test that touches the environment: reading it is what the
// function is for.
TEST(TodayOf, AFixedDateStandsElseTheHostsDate) {
    Settings settings;
    settings.today = CalendarDate{2026, 12, 24};
    const CalendarDate fixed = todayOf(settings);
    EXPECT_EQ(std::make_tuple(fixed.year, fixed.month, fixed.day), std::make_tuple(2026, 12, 24));
    settings.today.reset();
    const CalendarDate host = todayOf(settings);
    // The host's date cannot be known beforehand, so its fields are checked against ranges.
    EXPECT_GE(host.year, 2024);
    EXPECT_TRUE(host.month >= 1 && host.month <= 12) << host.month;
    EXPECT_TRUE(host.day >= 1 && host.day <= 31) << host.day;
}

TEST(ReadSettings, TakesEachVariableOnce) {
    setenv("TALLYHORN_BEEP", "0", 1);
    setenv("TALLYHORN_TODAY", "1992-02-29", 1);
    setenv("TALLYHORN_PRINTER", "|lp", 1);
    setenv("TALLYHORN_PROGRAMS", "/opt/suite", 1);
    setenv("TALLYHORN_DRIVE_B", "/media/stick", 1);
    const Settings settings = readSettings();
    // The variables go before the first check: a failing ASSERT_TRUE leaves the test at once and
    // would otherwise hand them on to later tests.
    for (const char* name :
         {"TALLYHORN_BEEP", "TALLYHORN_TODAY", "TALLYHORN_PRINTER", "TALLYHORN_PROGRAMS", "TALLYHORN_DRIVE_B"})
        unsetenv(name);

    EXPECT_FALSE(settings.beep);
    ASSERT_TRUE(settings.today.has_value());
    EXPECT_EQ(settings.today->year, 1992);
    EXPECT_EQ(settings.today->month, 2);
    EXPECT_EQ(settings.today->day, 29);
    EXPECT_EQ(settings.printer, "|lp");
    EXPECT_EQ(settings.programDirectory, "/opt/suite");
    EXPECT_EQ(settings.driveDirectory('B'), "/media/stick");

    const Settings defaults = readSettings();
    EXPECT_TRUE(defaults.beep);
    EXPECT_FALSE(defaults.today.has_value());
    EXPECT_EQ(defaults.printer, "LPT1.PRN");
    EXPECT_EQ(defaults.workDirectory, ".");
}

}  // namespace
}  // namespace th::platform
