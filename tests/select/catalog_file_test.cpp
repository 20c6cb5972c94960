/*
 * Runs the catalog's read, write and creation code against a sandbox disk, a screen and a script
 * of key presses. A typical test stores a built CATALOG.POR, runs the header pass and then the
 * full pass, changes the table, writes it back and compares the file's bytes. The two passes are
 * tied by the identifier that the header pass stamps into both the file and the table, and later
 * steps use it to recognise the diskette. Disk faults are injected just before the call that
 * should meet them. A prompt reached with no key left ends the run, which is how the tests see
 * that a question was asked.
 */
#include "data/access/catalog_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/data_disk.h"
#include "platform/error_codes.h"
#include "select/catalog_start.h"
#include "select/traits.h"
#include "tests/support/data/file_bytes.h"
#include "tests/support/harness.h"

namespace th::select {
namespace {

using fixtures::FileBytes;
using platform::FaultyFiles;
using platform::script::kEnter;
using platform::script::kEsc;
namespace err = platform::err;

constexpr double kToday = 71004;  // the headless platform's 4 January 1991

struct CatalogFileTest : ::testing::Test {
    // The date is fixed before a test body runs, so a date written into the header can be compared
    // with kToday.
    CatalogFileTest() { h.module.today = kToday; }

    void store(const FileBytes& file) { h.sandbox.write("CATALOG.POR", file.bytes()); }
    // Reads the file anew on each call, so a result kept from before a write still shows the old
    // bytes. Records are 128 bytes long and counted from 1, with the header in record 1.
    FileBytes onDisk() const { return FileBytes(128, h.sandbox.read("CATALOG.POR")); }

    // The two passes of the module's start.
    CatalogRead start() {
        // The order matters: the header pass puts the fresh identifier into the table, and the
        // full pass accepts the file just when it carries that identifier. If the header pass
        // fails, its result is returned and the full pass is not tried.
        const CatalogRead read = readCatalog(h.module, table, CatalogPass::HeaderOnly);
        return read == CatalogRead::Read ? readCatalog(h.module, table, CatalogPass::Full) : read;
    }
    // Runs until the script of keys runs out; true when it did.
    bool stopsAtAPrompt(const std::function<void()>& body) {
        // Keys queued earlier are used up first, so with one Enter in the script true means that a
        // second prompt was reached. The body's own result is lost; tests that need it call the
        // function directly.
        return h.run([&](kit::Module&) { body(); }).end == th::testing::Outcome::End::ScriptEnded;
    }
    std::string row(int n) const {
        std::string text = h.platform.row(n);
        // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
        // is erased and the result is empty.
        return text.erase(text.find_last_not_of(' ') + 1);
    }
    FaultyFiles& faults() { return h.platform.faults(); }

    th::testing::Harness h{select::kTraits};
    CatalogTable table;
};

// Builds a catalog with room for 15 entries, 2 in use, and identifier 5. Entry n lies in record n
// + 1, so SECOND is in record 3, which is the record the repair tests damage.
FileBytes twoStocks(std::string_view marker = "CAT2") {
    FileBytes file = fixtures::catalogFile(marker, 15, 2, 5);
    fixtures::putEntry(file, 1, 'H', "AAA   NY", "FIRST");
    fixtures::putEntry(file, 2, 'H', "BBB   NY", "SECOND");
    return file;
}

TEST_F(CatalogFileTest, HeaderPassStampsAFreshIdentifierAndChangesNothingElse) {
    const FileBytes stored = twoStocks();
    store(stored);
    ASSERT_EQ(readCatalog(h.module, table, CatalogPass::HeaderOnly), CatalogRead::Read);
    EXPECT_NE(table.diskId, 0);
    EXPECT_NE(table.diskId, 5);
    FileBytes expected = stored;
    // The new identifier cannot be known beforehand, so it is taken from the table and put into
    // the copy. Comparing the whole file then catches a change to any other byte.
    expected.int16(1, 23, table.diskId);
    EXPECT_EQ(onDisk().bytes(), expected.bytes());
}

// The one read of the stored catalog: which catalog it takes for another
// diskette's (it asks for the right one) and which it hands on.
TEST_F(CatalogFileTest, TheReadTakesOnlyTheCatalogItWasAskedFor) {
    struct Case {
        std::string name;
        std::optional<std::string_view> marker;  // nothing: no catalog on the diskette
        std::optional<std::int16_t> expectedId;
        bool knownKindOnly;
        bool askForMissing;
        std::optional<CatalogFetch> result;  // nothing: it asks for the data diskette
    };
    // The CATX rows show how the two checks depend on each other. With knownKindOnly off, the file
    // is handed on although 6 was expected and 5 is stored, so an unknown marker skips the
    // identifier check. With it on, the file is refused although the identifier matches.
    const std::vector<Case> cases{
        {"its own identifier", "CAT2", 5, false, false, CatalogFetch::Read},
        {"another identifier", "CAT3", 6, false, false, std::nullopt},
        {"any identifier before the stamp", "CAT2", std::nullopt, true, true, CatalogFetch::Read},
        {"no known kind, left to the decoding", "CATX", 6, false, false, CatalogFetch::Read},
        {"no known kind before a write", "CATX", 5, true, false, std::nullopt},
        {"missing, reported", std::nullopt, 5, false, false, CatalogFetch::Missing},
        {"missing, asked for", std::nullopt, 5, false, true, std::nullopt},
    };
    for (const Case& c : cases) {
        // A harness of its own for each case keeps a file or a screen row from one case out of the
        // next.
        th::testing::Harness disk{select::kTraits};
        if (c.marker) disk.sandbox.write("CATALOG.POR", twoStocks(*c.marker).bytes());
        CatalogReading reading;
        reading.diskId = c.expectedId;
        reading.knownKindOnly = c.knownKindOnly;
        reading.askForMissing = c.askForMissing;
        std::vector<std::uint8_t> file;
        std::optional<CatalogFetch> result;
        // When the script ends inside readCatalogFile the assignment is never reached, so result
        // stays empty. That is why an empty expected result stands for a prompt.
        const bool asked =
            disk.run([&](kit::Module& module) { result = readCatalogFile(module, reading, file); }).end ==
            th::testing::Outcome::End::ScriptEnded;
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(asked, !c.result) << c.name;
        EXPECT_EQ(asked, disk.platform.row(25).starts_with(kit::kWrongDisk)) << c.name;
    }
}

TEST_F(CatalogFileTest, Cat3CatalogKeepsMarkerLongSymbolsAndSingleIncome) {
    FileBytes stored = fixtures::catalogFile("CAT3", 15, 2, 5);
    fixtures::putEntry(stored, 1, 'A', "MMFUND7 ", "MONEY MARKET");
    // Entry 1 is in record 2, and its income starts at position 45. In a CAT3 catalog it is a
    // four-byte single, unlike the scaled integer of CAT2.
    stored.single(2, 45, 5.125);
    fixtures::putEntry(stored, 2, 'H', "IBM   NY", "INTL BUS MACH");
    stored.single(3, 45, 1.5).int16(3, 65, 200);
    store(stored);
    ASSERT_EQ(start(), CatalogRead::Read);
    ASSERT_EQ(table.variant, CatalogVariant::cat3);
    EXPECT_EQ(table.entry(1).symbol(CatalogVariant::cat3), "MMFUND7");
    EXPECT_EQ(table.entry(1).income(CatalogVariant::cat3), 5.125);

    table.store(1, table.entry(1));  // any change rewrites the entries
    ASSERT_EQ(writeCatalog(h.module, table), CatalogWrite::Written);
    const FileBytes written = onDisk();
    EXPECT_EQ(written.textAt(1, 1, 4), "CAT3");
    // Record 1 is left out because the start stamped a new identifier there. Records 2 to 16 are
    // the 15 entry places, used or not, and must come back byte for byte.
    for (int r = 2; r <= 16; ++r) EXPECT_EQ(written.record(r), stored.record(r)) << "record " << r;
}

TEST_F(CatalogFileTest, Cat2IncomeReachesTheFileAsFourHundredths) {
    store(fixtures::catalogFile("CAT2", 15, 0, 5));
    ASSERT_EQ(start(), CatalogRead::Read);
    SecurityRecord stock;
    stock.setTypeLetter('H');
    stock.setSymbol(CatalogVariant::cat2, "XON");
    stock.setExchange("NY");
    stock.setIncome(CatalogVariant::cat2, 5.125);
    table.insert(stock);
    ASSERT_EQ(writeCatalog(h.module, table), CatalogWrite::Written);
    // 5.125 * 400 = 2050, stored as a 16-bit integer. The first entry of an empty table goes to
    // record 2, and the two bytes at position 47 that a CAT3 single would fill stay zero.
    EXPECT_EQ(onDisk().int16At(2, 45), 2050);
    EXPECT_EQ(onDisk().int16At(2, 47), 0);
}

// The table holds at most 127 entries. A file made for 200 is still accepted while its count fits,
// here 120, but its header then says 127 and the file keeps its 200 entry records plus the header.
TEST_F(CatalogFileTest, LargerStoredMaximumIsWrittenBackAs127) {
    FileBytes stored = fixtures::catalogFile("CAT2", 200, 120, 5);
    for (int i = 1; i <= 120; ++i) fixtures::putEntry(stored, i, 'H', "S" + std::to_string(1000 + i), "STOCK");
    store(stored);
    ASSERT_EQ(start(), CatalogRead::Read);
    EXPECT_EQ(table.maxEntries, 127);
    EXPECT_EQ(table.entryCount, 120);
    ASSERT_EQ(writeCatalog(h.module, table), CatalogWrite::Written);
    const FileBytes written = onDisk();
    EXPECT_EQ(written.int16At(1, 7), 127);
    EXPECT_EQ(written.int16At(1, 9), 120);
    EXPECT_EQ(written.records(), 201);  // the file never shrinks or grows
    // Record 121 holds entry 120, the last one in use.
    EXPECT_EQ(written.record(121), stored.record(121));
}

TEST_F(CatalogFileTest, CountAboveWhatTheTableHoldsIsDefective) {
    store(fixtures::catalogFile("CAT2", 200, 130, 5));
    // Taken before the first start, so the comparison at the end also shows that the count is
    // refused before the header pass stamps an identifier.
    const std::vector<std::uint8_t> before = h.sandbox.read("CATALOG.POR");
    EXPECT_TRUE(stopsAtAPrompt([&] { start(); }));
    EXPECT_EQ(row(25), "Catalog is defective or is too big!");
    EXPECT_EQ(row(24), "Press the Esc or Enter key ...");

    h.platform.press(kEnter);
    EXPECT_EQ(start(), CatalogRead::Defective);
    EXPECT_EQ(h.sandbox.read("CATALOG.POR"), before);
}

TEST_F(CatalogFileTest, RepairedEntryIsRewrittenWithTodaysDate) {
    FileBytes stored = twoStocks();
    // The daily capacity of 5000 at position 65 is out of range. The other three values are there
    // to show that the repair clears the entry's numbers as a group and not just the bad one.
    stored.single(3, 57, 12.5).int16(3, 65, 5000).int16(3, 71, 100).single(3, 81, 40);
    store(stored);
    ASSERT_EQ(start(), CatalogRead::Read);
    EXPECT_TRUE(table.entriesModified);
    ASSERT_EQ(writeCatalog(h.module, table), CatalogWrite::Written);
    const FileBytes written = onDisk();
    EXPECT_EQ(written.singleAt(1, 11), kToday);
    const std::vector<std::uint8_t> entry = written.record(3);
    // Offset 56 is position 57, where the cleared numbers begin. The text before it, such as the
    // name at position 10, survives.
    EXPECT_TRUE(std::all_of(entry.begin() + 56, entry.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(written.textAt(3, 10, 6), "SECOND");
    // A successful write clears the flag; an abandoned one leaves it set.
    EXPECT_FALSE(table.entriesModified);
    EXPECT_EQ(table.lastUpdated, kToday);
}

TEST_F(CatalogFileTest, DailyCapacityOutside0To1023ClearsTheNumbersOfItsEntry) {
    // Both ends of the range are tried from either side. A capacity of 0 is valid, so the 52 and
    // the 100 beside it must be kept.
    const std::pair<std::int16_t, bool> cases[] = {{-1, true}, {-32768, true}, {1024, true}, {0, false}, {1023, false}};
    for (const auto& [capacity, repaired] : cases) {
        SCOPED_TRACE(capacity);
        FileBytes stored = twoStocks();
        stored.single(3, 57, 12.5).int16(3, 65, capacity).int16(3, 67, 52).int16(3, 71, 100);
        store(stored);
        // A fresh table keeps entriesModified, set by a repaired case, from reaching the next
        // case.
        table = CatalogTable{};
        ASSERT_EQ(start(), CatalogRead::Read);
        EXPECT_EQ(table.entriesModified, repaired);
        const SecurityRecord& entry = table.entry(2);
        EXPECT_EQ(entry.dailyCapacity(), repaired ? 0 : capacity);
        EXPECT_EQ(entry.weeklyCapacity(), repaired ? 0 : 52);
        EXPECT_EQ(entry.beta(), repaired ? 0 : 100);
        EXPECT_EQ(entry.name(), "SECOND              ");
    }
}

TEST_F(CatalogFileTest, MissingCatalogIsReportedAndAnEmptyOneRemoved) {
    h.sandbox.write("CATALOG.POR", {});
    EXPECT_EQ(readCatalog(h.module, table, CatalogPass::HeaderOnly), CatalogRead::Missing);
    EXPECT_EQ(row(25), "File CATALOG.POR missing from data disk.");
    EXPECT_FALSE(h.sandbox.exists("CATALOG.POR"));
}

TEST_F(CatalogFileTest, EmptyCatalogThatCannotBeRemovedIsStillMissing) {
    // Write-protected: the empty file stays, and holds no catalog.
    h.sandbox.write("CATALOG.POR", {});
    // A refused removal is not asked about: no key is queued, and the read still reports the
    // catalog as missing.
    faults().inject(FaultyFiles::Operation::Remove, "CATALOG.POR", err::kPermissionDenied, 1);
    EXPECT_EQ(readCatalog(h.module, table, CatalogPass::HeaderOnly), CatalogRead::Missing);
    EXPECT_EQ(row(25), "File CATALOG.POR missing from data disk.");

    // Drive not ready: asked, and removed on Enter.
    faults().inject(FaultyFiles::Operation::Remove, "CATALOG.POR", err::kDiskNotReady, 1);
    h.platform.press(kEnter);
    EXPECT_EQ(readCatalog(h.module, table, CatalogPass::HeaderOnly), CatalogRead::Missing);
    EXPECT_FALSE(h.sandbox.exists("CATALOG.POR"));
}

TEST_F(CatalogFileTest, SwappedDisketteIsRefusedBeforeAnyWrite) {
    store(twoStocks());
    ASSERT_EQ(start(), CatalogRead::Read);
    // Copied after the start, so it carries the new identifier. Storing twoStocks() again would
    // bring back identifier 5 and be refused as another diskette.
    const std::vector<std::uint8_t> ours = h.sandbox.read("CATALOG.POR");
    table.remove(1);

    // Another valid catalog, stamped by another start.
    FileBytes other = fixtures::catalogFile("CAT2", 15, 1, 1234);
    fixtures::putEntry(other, 1, 'H', "ZZZ", "OTHER DISKETTE");
    store(other);
    EXPECT_TRUE(stopsAtAPrompt([&] { static_cast<void>(writeCatalog(h.module, table)); }));
    EXPECT_EQ(row(25), "Wrong disk in drive, or missing file.");
    EXPECT_EQ(row(23), "Insert the correct diskette in the system drive and close the door or latch.");

    h.platform.press(kEsc);
    EXPECT_EQ(writeCatalog(h.module, table), CatalogWrite::Abandoned);
    EXPECT_EQ(onDisk().bytes(), other.bytes());
    // The removal has not reached the disk, so the flag must stay set for a later write to carry
    // it out.
    EXPECT_TRUE(table.entriesModified);

    // The right diskette back in the drive: Enter tries again.
    h.platform.press(kEnter);
    // The other catalog is still in place, so Enter checks again, finds the wrong identifier and
    // asks a second time, where the script ends.
    EXPECT_TRUE(stopsAtAPrompt([&] { static_cast<void>(writeCatalog(h.module, table)); }));
    h.sandbox.write("CATALOG.POR", ours);
    h.platform.press(kEnter);
    EXPECT_EQ(writeCatalog(h.module, table), CatalogWrite::Written);
    // With AAA removed, BBB has moved up from entry 2 to entry 1, which is record 2.
    EXPECT_EQ(onDisk().int16At(1, 9), 1);
    EXPECT_EQ(onDisk().textAt(2, 2, 3), "BBB");
}

TEST_F(CatalogFileTest, FullPassRefusesAnotherDiskette) {
    store(twoStocks());
    ASSERT_EQ(readCatalog(h.module, table, CatalogPass::HeaderOnly), CatalogRead::Read);
    store(twoStocks());  // the same catalog from another diskette: its stamp differs
    h.platform.press(kEsc);
    EXPECT_EQ(readCatalog(h.module, table, CatalogPass::Full), CatalogRead::Abandoned);
}

// One failure of the file replacement: the message it must show, and how the write ends when Enter
// answers that message. Write protection and a drive not ready can be put right, so Enter repeats
// the write; a full disk or directory makes it give up.
struct WriteFault {
    int code;
    const char* message;
    CatalogWrite afterEnter;
};

TEST_F(CatalogFileTest, WriteFailuresLoseNothingAndRetryOnlyWhereTheyCan) {
    const WriteFault faultsToTry[] = {
        {err::kPermissionDenied, "Disk write protected-don't use original!", CatalogWrite::Written},
        {err::kDiskNotReady, "Disk drive not ready.", CatalogWrite::Written},
        {err::kDiskFull, "Data disk is full!", CatalogWrite::Abandoned},
        {err::kTooManyFiles, "Directory is full on data diskette!", CatalogWrite::Abandoned},
    };
    store(twoStocks());
    ASSERT_EQ(start(), CatalogRead::Read);
    for (const WriteFault& fault : faultsToTry) {
        // Read again for each fault, because a retry that succeeded in an earlier round has
        // rewritten the file.
        const std::vector<std::uint8_t> before = h.sandbox.read("CATALOG.POR");
        // Storing the entry unchanged sets entriesModified again after a round that ended in
        // Written.
        table.store(1, table.entry(1));
        faults().inject(FaultyFiles::Operation::Replace, "CATALOG.POR", fault.code, 1);
        EXPECT_TRUE(stopsAtAPrompt([&] { static_cast<void>(writeCatalog(h.module, table)); })) << fault.message;
        EXPECT_EQ(row(25), fault.message);
        EXPECT_EQ(h.sandbox.read("CATALOG.POR"), before) << fault.message;

        // The first fault was used up by the call that stopped at the message, so the same one is
        // set again for the call answered with Enter.
        faults().inject(FaultyFiles::Operation::Replace, "CATALOG.POR", fault.code, 1);
        h.platform.press(kEnter);
        EXPECT_EQ(writeCatalog(h.module, table), fault.afterEnter) << fault.message;
        EXPECT_EQ(table.entriesModified, fault.afterEnter == CatalogWrite::Abandoned) << fault.message;
        if (fault.afterEnter == CatalogWrite::Abandoned) {
            EXPECT_EQ(h.sandbox.read("CATALOG.POR"), before) << fault.message;
        }
        faults().clear();
    }
}

TEST_F(CatalogFileTest, RetryAfterTheDiskettePromptShowsTheProgressLineAgain) {
    // The diskette prompt blanks row 22; the retry starts the write again.
    store(twoStocks());
    ASSERT_EQ(start(), CatalogRead::Read);
    table.store(1, table.entry(1));
    // The faults are met in turn: the first attempt finds the disk protected, Enter repeats it,
    // and the second finds the drive not ready. The script ends there, with the progress line of
    // the second attempt still on row 22.
    faults().inject(FaultyFiles::Operation::Replace, "CATALOG.POR", err::kPermissionDenied, 1);
    faults().inject(FaultyFiles::Operation::Replace, "CATALOG.POR", err::kDiskNotReady, 1);
    h.platform.press(kEnter);
    EXPECT_TRUE(stopsAtAPrompt([&] { static_cast<void>(writeCatalog(h.module, table)); }));
    EXPECT_EQ(row(25), "Disk drive not ready.");
    EXPECT_EQ(row(22), "One moment please, writing catalog file ...");
}

TEST_F(CatalogFileTest, DriveNotReadyWhileReadingAsksAndRepeats) {
    store(twoStocks());
    faults().inject(FaultyFiles::Operation::ReadFile, "CATALOG.POR", err::kDiskNotReady, 1);
    h.platform.press(kEnter);
    EXPECT_EQ(start(), CatalogRead::Read);
    EXPECT_EQ(table.entryCount, 2);

    // The start above has already stamped the file, so the full pass can be called alone, and the
    // Esc answers the drive message and not a question about the diskette.
    faults().inject(FaultyFiles::Operation::ReadFile, "CATALOG.POR", err::kDiskNotReady, 1);
    h.platform.press(kEsc);
    EXPECT_EQ(readCatalog(h.module, table, CatalogPass::Full), CatalogRead::Abandoned);
}

TEST_F(CatalogFileTest, WriteProtectedStampIsAskedForAgain) {
    store(twoStocks());
    faults().inject(FaultyFiles::Operation::Replace, "CATALOG.POR", err::kPermissionDenied, 1);
    h.platform.press(kEnter);
    EXPECT_EQ(readCatalog(h.module, table, CatalogPass::HeaderOnly), CatalogRead::Read);
    // The repeated stamp must put the same identifier on disk as in the table, or the full pass
    // would refuse its own diskette.
    EXPECT_EQ(onDisk().int16At(1, 23), table.diskId);
}

TEST(CatalogMaximum, RaisedToTheNextSixteenthLessOne) {
    // The header counts as one record, and the total is raised to a multiple of 16: 16 entries
    // make 17 records, raised to 32, which leaves 31. For 100 it is 101, then 112, then 111.
    const std::pair<int, int> cases[] = {{15, 15}, {16, 31}, {20, 31}, {100, 111}, {127, 127}};
    for (const auto& [typed, maximum] : cases) EXPECT_EQ(roundedMaximum(typed), maximum) << typed;
}

TEST_F(CatalogFileTest, NewCatalogByDefaultHolds127EmptyEntries) {
    // Y answers the question about a new catalog, and Enter alone accepts the default maximum.
    h.platform.type("Y").press(kEnter);
    ASSERT_EQ(openCatalog(h.module, table), CatalogStart::Ready);
    const FileBytes written = onDisk();
    // 128 records of 128 bytes: the header and 127 entries.
    EXPECT_EQ(written.bytes().size(), 16384u);
    EXPECT_EQ(written.textAt(1, 1, 4), "CAT2");
    EXPECT_EQ(written.int16At(1, 5), 128);
    EXPECT_EQ(written.int16At(1, 7), 127);
    EXPECT_EQ(written.int16At(1, 9), 0);
    // A new catalog is written unstamped, with identifier 0.
    EXPECT_EQ(written.int16At(1, 23), 0);
    EXPECT_EQ(written.int16At(1, 25), 1);
    EXPECT_EQ(written.int16At(1, 15), 1);
    EXPECT_EQ(written.int16At(1, 17), 1);
    EXPECT_EQ(written.singleAt(1, 11), kToday);
    EXPECT_EQ(table.maxEntries, 127);
    EXPECT_FALSE(table.newCatalog);
}

TEST_F(CatalogFileTest, TypedMaximumIsRoundedUp) {
    h.platform.type("Y16").press(kEnter);
    ASSERT_EQ(openCatalog(h.module, table), CatalogStart::Ready);
    EXPECT_EQ(onDisk().records(), 32);
    EXPECT_EQ(onDisk().int16At(1, 7), 31);
}

TEST_F(CatalogFileTest, MaximumOutside15To127IsRefused) {
    // 10 and 14 would both be rounded up to 15, so refusing them shows that the range is checked
    // on the typed number, before rounding.
    for (const char* typed : {"10", "14", "128"}) {
        SCOPED_TRACE(typed);
        h.platform.type("Y").type(typed).press(kEnter);
        EXPECT_TRUE(stopsAtAPrompt([&] { openCatalog(h.module, table); }));
        EXPECT_EQ(row(25), "Too big or too small");
        EXPECT_FALSE(h.sandbox.exists("CATALOG.POR"));
    }
}

TEST_F(CatalogFileTest, FullDiskWhileCreatingLeavesNoFileAndAsksAgain) {
    faults().inject(FaultyFiles::Operation::Replace, "CATALOG.POR", err::kDiskFull, 1);
    // Y and the first Enter start the creation, which meets the full disk; the second Enter
    // answers the message. The question then appears again with no key left.
    h.platform.type("Y").press({kEnter, kEnter});
    EXPECT_TRUE(stopsAtAPrompt([&] { createCatalog(h.module, table); }));
    EXPECT_EQ(row(22), "Are you starting a new catalog file (Y=Yes, N=No)?");
    EXPECT_FALSE(h.sandbox.exists("CATALOG.POR"));
    EXPECT_GE(h.platform.beeps(), 1);

    h.platform.press(kEsc);
    EXPECT_EQ(createCatalog(h.module, table), CatalogCreation::LeaveForMenu);
}

TEST_F(CatalogFileTest, NoNewCatalogAsksForTheRightDiskette) {
    // N leads to the prompt for the right diskette, where Enter asks the caller to read again and
    // Esc leaves for the menu.
    h.platform.type("N").press(kEnter);
    EXPECT_EQ(createCatalog(h.module, table), CatalogCreation::ReadAgain);
    h.platform.type("N").press(kEsc);
    EXPECT_EQ(createCatalog(h.module, table), CatalogCreation::LeaveForMenu);
}

TEST_F(CatalogFileTest, NewCatalogIsNeverWrittenOverAStoredOne) {
    table.maxEntries = 15;
    // Set by hand to reach the write of a new catalog directly. With newCatalog set, a catalog
    // found on the disk is a reason to ask, not a file to replace.
    table.newCatalog = table.entriesModified = true;
    store(twoStocks());  // appeared while the maximum was being typed
    h.platform.press(kEsc);
    EXPECT_EQ(writeCatalog(h.module, table), CatalogWrite::Abandoned);
    EXPECT_EQ(onDisk().bytes(), twoStocks().bytes());
}

}  // namespace
}  // namespace th::select
