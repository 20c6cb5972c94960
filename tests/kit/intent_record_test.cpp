/*
 * Checks that an operation over several files, stopped part way, ends wholly undone or wholly
 * done. An IntentRecord is told of a step before it is made: willCreate and willRename for what to
 * reverse, thenRemove and thenMoveOver for what to complete. The write of the deciding file, named
 * at construction, settles which of the two applies. recoverInterruptedOperation reads
 * QXINTENT.$$$, compares the deciding file with the state noted there, and acts on the steps. The
 * tests drop a record unfinished or write one by hand, then mostly compare the whole directory.
 */
#include "kit/intent_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/harness.h"

namespace th::kit {
namespace {

using platform::Place;
using testing::Harness;
using Files = std::map<std::string, std::string>;

std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Every file of the data directory, hidden ones included, with its contents.
Files filesIn(const std::string& directory) {
    // Comparing the whole map also catches files that should be gone, such as the record itself or
    // a temporary file.
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        // Binary mode keeps line ends as they are on disk, so contents compare byte for byte.
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// One operation as a list of file operations, the deciding write among
// them, and the files before and after it.
struct Operation {
    std::string name;
    Files before;
    Files after;
    // A function that builds the list afresh. The steps take the record and the files as
    // arguments, so the same list can run against a new Harness for each stopping point.
    std::function<std::vector<std::function<void(IntentRecord&, platform::Files&)>>()> steps;
    // With index 2, stopping after 0, 1 or 2 steps leaves the operation undecided, and after 3 it
    // is decided.
    int decidingStep;  // index of the catalog write in steps
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Operation. Without it a failing case would be printed as raw bytes.
void PrintTo(const Operation& operation, std::ostream* out) { *out << operation.name; }

void replace(platform::Files& files, const std::string& name, const std::string& text) {
    // A failed ASSERT returns from this helper only. The step that called it runs on, with the
    // test already marked as failed.
    ASSERT_EQ(files.replaceFile(Place::Data, name, bytes(text)), 0);
}

std::vector<Operation> operations() {
    return {
        {"SymbolChange",
         {{"CATALOG.POR", "ABC"}, {"DABC.QXP", "daily"}, {"WABC.QXP", "weekly"}},
         {{"CATALOG.POR", "XYZ"}, {"DXYZ.QXP", "daily"}, {"WXYZ.QXP", "weekly"}},
         [] {
             return std::vector<std::function<void(IntentRecord&, platform::Files&)>>{
                 [](IntentRecord& r, platform::Files& f) {
                     // The record comes before the rename. In the other order, a stop between the
                     // two would leave a renamed file that the recovery knows nothing of.
                     EXPECT_TRUE(r.willRename("DABC.QXP", "DXYZ.QXP"));
                     f.rename(Place::Data, "DABC.QXP", "DXYZ.QXP");
                 },
                 [](IntentRecord& r, platform::Files& f) {
                     EXPECT_TRUE(r.willRename("WABC.QXP", "WXYZ.QXP"));
                     f.rename(Place::Data, "WABC.QXP", "WXYZ.QXP");
                 },
                 [](IntentRecord&, platform::Files& f) { replace(f, "CATALOG.POR", "XYZ"); },
             };
         },
         2},
        {"AddWithPriceFiles",
         {{"CATALOG.POR", "-"}},
         {{"CATALOG.POR", "-ABC"}, {"DABC.QXP", "new daily"}, {"WABC.QXP", "new weekly"}},
         [] {
             return std::vector<std::function<void(IntentRecord&, platform::Files&)>>{
                 [](IntentRecord& r, platform::Files& f) {
                     // Noted while the file does not exist yet; undoing the step means deleting
                     // DABC.QXP, which is why the files before hold the catalog alone.
                     EXPECT_TRUE(r.willCreate("DABC.QXP"));
                     replace(f, "DABC.QXP", "new daily");
                 },
                 [](IntentRecord& r, platform::Files& f) {
                     EXPECT_TRUE(r.willCreate("WABC.QXP"));
                     replace(f, "WABC.QXP", "new weekly");
                 },
                 [](IntentRecord&, platform::Files& f) { replace(f, "CATALOG.POR", "-ABC"); },
             };
         },
         2},
        {"Delete",
         {{"CATALOG.POR", "ABC"}, {"DABC.QXP", "daily"}, {"WABC.QXP", "weekly"}},
         {{"CATALOG.POR", "-"}},
         [] {
             return std::vector<std::function<void(IntentRecord&, platform::Files&)>>{
                 [](IntentRecord& r, platform::Files& f) {
                     // Both removals are noted ahead of the catalog write, as from that write on
                     // they have to be completed. Stopped right after this step, both price files
                     // are still there and the recovery deletes them.
                     EXPECT_TRUE(r.thenRemove("DABC.QXP"));
                     EXPECT_TRUE(r.thenRemove("WABC.QXP"));
                     replace(f, "CATALOG.POR", "-");
                 },
                 [](IntentRecord&, platform::Files& f) { f.remove(Place::Data, "DABC.QXP"); },
                 [](IntentRecord&, platform::Files& f) { f.remove(Place::Data, "WABC.QXP"); },
             };
         },
         0},
        {"Resize",
         {{"CATALOG.POR", "ABC 10"}, {"DABC.QXP", "10 records"}},
         {{"CATALOG.POR", "ABC 20"}, {"DABC.QXP", "20 records"}},
         [] {
             return std::vector<std::function<void(IntentRecord&, platform::Files&)>>{
                 [](IntentRecord& r, platform::Files& f) {
                     // The new contents go to a temporary file, noted twice: as created, so that
                     // undoing deletes it, and as to be moved over DABC.QXP once the catalog is
                     // written. Stopped after three steps, DABC.QXP is gone and only DABC.QX$
                     // holds the 20 records, so the recovery has to finish the move.
                     EXPECT_TRUE(r.willCreate("DABC.QX$"));
                     replace(f, "DABC.QX$", "20 records");
                     EXPECT_TRUE(r.thenMoveOver("DABC.QX$", "DABC.QXP"));
                 },
                 [](IntentRecord&, platform::Files& f) { replace(f, "CATALOG.POR", "ABC 20"); },
                 [](IntentRecord&, platform::Files& f) { f.remove(Place::Data, "DABC.QXP"); },
                 [](IntentRecord&, platform::Files& f) { f.rename(Place::Data, "DABC.QX$", "DABC.QXP"); },
             };
         },
         1},
    };
}

class Interrupted : public ::testing::TestWithParam<Operation> {};

// Stopped after each of its file operations, with a temporary file of an
// interrupted write beside it, the operation is undone or completed at the
// next start: the catalog and its files always agree.
TEST_P(Interrupted, IsUndoneOrCompletedAtTheNextStart) {
    const Operation& operation = GetParam();
    const std::size_t stepCount = operation.steps().size();
    // The bound is included: three steps give four runs, from nothing done to all done.
    for (std::size_t done = 0; done <= stepCount; ++done) {
        SCOPED_TRACE("stopped after " + std::to_string(done) + " steps");
        Harness h;
        for (const auto& [name, text] : operation.before) h.sandbox.writeText(name, text);
        {
            // The inner block destroys the record before the recovery starts, as the end of a
            // program would. When the deciding write was made but finish was not called, the text
            // left on disk is all the recovery has to go by.
            IntentRecord record(h.module, "CATALOG.POR");
            auto steps = operation.steps();
            for (std::size_t i = 0; i < done; ++i) steps[i](record, h.platform.files());
            // Only a full run may finish the record. Finished sooner, a half-made operation would
            // have nothing left to complete it from.
            if (done == stepCount) record.finish();
        }
        recoverInterruptedOperation(h.module);
        // For Delete, whose deciding step is 0, only the run with nothing done expects the files
        // before; the runs with 1, 2 and 3 steps expect the files after.
        const bool decided = static_cast<int>(done) > operation.decidingStep;
        EXPECT_EQ(filesIn(h.sandbox.root()), decided ? operation.after : operation.before);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must differ,
// which binds the name field of Operation.
INSTANTIATE_TEST_SUITE_P(Operations, Interrupted, ::testing::ValuesIn(operations()),
                         [](const auto& info) { return info.param.name; });

// A record kept without a screen, as the command line keeps one: two price
// histories replaced together, the first through a temporary file, the
// second's write deciding. Stopped after any step, a program's next start
// leaves both old or both new.
TEST(IntentRecord, OneKeptWithoutAScreenIsUndoneOrCompletedAtTheNextStart) {
    const Files before{{"CATALOG.POR", "ABC XYZ"}, {"DABC.QXP", "old abc"}, {"DXYZ.QXP", "old xyz"}};
    const Files after{{"CATALOG.POR", "ABC XYZ"}, {"DABC.QXP", "new abc"}, {"DXYZ.QXP", "new xyz"}};
    const std::vector<std::function<void(IntentRecord&, platform::Files&)>> steps{
        [](IntentRecord& r, platform::Files& f) {
            EXPECT_TRUE(r.willCreate("QXIMP0.$$$"));
            replace(f, "QXIMP0.$$$", "new abc");
            EXPECT_TRUE(r.thenMoveOver("QXIMP0.$$$", "DABC.QXP"));
        },
        [](IntentRecord&, platform::Files& f) { replace(f, "DXYZ.QXP", "new xyz"); },
        [](IntentRecord&, platform::Files& f) { f.remove(Place::Data, "DABC.QXP"); },
        [](IntentRecord&, platform::Files& f) { f.rename(Place::Data, "QXIMP0.$$$", "DABC.QXP"); },
    };
    for (std::size_t done = 0; done <= steps.size(); ++done) {
        SCOPED_TRACE("stopped after " + std::to_string(done) + " steps");
        Harness h;
        for (const auto& [name, text] : before) h.sandbox.writeText(name, text);
        {
            // Built on the file interface instead of the module. The deciding file is DXYZ.QXP, as
            // the catalog holds the same text before and after and could not tell the two apart.
            IntentRecord record(h.platform.files(), "", "DXYZ.QXP");
            EXPECT_FALSE(h.module.operationUnderWay) << "no program's state is touched";
            for (std::size_t i = 0; i < done; ++i) steps[i](record, h.platform.files());
            if (done == steps.size()) record.finish();
        }
        recoverInterruptedOperation(h.module);
        // The deciding write is the second step. Stopped after one step, QXIMP0.$$$ exists and
        // must be deleted again; stopped after two, it must still be moved over DABC.QXP.
        EXPECT_EQ(filesIn(h.sandbox.root()), done > 1 ? after : before);
    }
}

// The program handed over to within a session acts on a record left by the
// program before it.
TEST(IntentRecord, AHandOverCompletesARecordLeftBeforeIt) {
    Harness h;
    h.platform.startAsHandOver();
    h.sandbox.writeText("CATALOG.POR", "ABC");
    h.sandbox.writeText("DABC.QXP", "daily");
    // The state none stands for a deciding file that did not exist. The catalog does exist, so it
    // counts as written since, and the THEN line is carried out.
    h.sandbox.writeText("QXINTENT.$$$", "TALLYHORN INTENT 1\nDECIDE CATALOG.POR none\nTHEN REMOVE DABC.QXP\n");
    recoverInterruptedOperation(h.module);
    EXPECT_EQ(filesIn(h.sandbox.root()), (Files{{"CATALOG.POR", "ABC"}}));
}

// A given-up operation whose undo the disk refused stays in the record,
// and stays to be undone even after the catalog was written since; a later
// operation keeps it when it writes the record, and removes only its own.
TEST(IntentRecord, AGivenUpOperationIsKeptToBeUndoneWhateverFollows) {
    Harness h;
    h.sandbox.writeText("CATALOG.POR", "ABC");
    h.sandbox.writeText("DABC.QXP", "daily");
    platform::Files& files = h.platform.files();
    {
        IntentRecord first(h.module, "CATALOG.POR");
        ASSERT_TRUE(first.willRename("DABC.QXP", "DXYZ.QXP"));
        ASSERT_EQ(files.rename(Place::Data, "DABC.QXP", "DXYZ.QXP"), 0);
        // With renames failing, undo cannot take DXYZ.QXP back to DABC.QXP, and the operation
        // stays in the record as given up. The fault is cleared afterwards so that the later
        // recovery can do it.
        h.platform.faults().inject(platform::FaultyFiles::Operation::Rename, "", 71);
        first.undo();  // the catalog write was given up
        h.platform.faults().clear();
    }
    ASSERT_TRUE(h.sandbox.exists("DXYZ.QXP"));
    {
        // Opened while the first operation still waits in the record, so what this one writes must
        // hold both, and its finish must drop only the second.
        IntentRecord second(h.module, "CATALOG.POR");
        ASSERT_TRUE(second.willCreate("DNEW.QXP"));
        h.sandbox.writeText("DNEW.QXP", "new daily");
        h.sandbox.writeText("CATALOG.POR", "ABC NEW");  // the deciding write
        second.finish();
    }
    ASSERT_TRUE(h.sandbox.exists("QXINTENT.$$$")) << "the first operation waits";
    // The catalog now differs from what the first operation noted, which would normally let its
    // rename stand. Having been given up, it is undone all the same, and DXYZ.QXP becomes DABC.QXP
    // again.
    recoverInterruptedOperation(h.module);
    EXPECT_EQ(filesIn(h.sandbox.root()),
              (Files{{"CATALOG.POR", "ABC NEW"}, {"DABC.QXP", "daily"}, {"DNEW.QXP", "new daily"}}));
}

// Where the record cannot be written, nothing of the operation may be
// done: the step is refused, and so is every later one.
TEST(IntentRecord, AStepItsRecordCannotHoldIsRefused) {
    Harness h;
    h.sandbox.writeText("CATALOG.POR", "ABC");
    // The fault names the record file, so it is the writing of the record that fails, before
    // DABC.QXP is touched.
    h.platform.faults().inject(platform::FaultyFiles::Operation::Replace, "QXINTENT.$$$", 70, 1);
    IntentRecord record(h.module, "CATALOG.POR");
    // The message waits for Enter or Esc.
    EXPECT_EQ(h.run([&](Module&) { (void)record.willCreate("DABC.QXP"); }).end, testing::Outcome::End::ScriptEnded);
    EXPECT_EQ(testing::messageShown(h), kIntentNotWritten);
    EXPECT_TRUE(record.refused());
    EXPECT_FALSE(record.willCreate("WABC.QXP")) << "the record is given up for the operation";
    EXPECT_FALSE(h.sandbox.exists("QXINTENT.$$$"));
}

TEST(IntentRecord, ADamagedRecordIsRemovedAndNothingElseTouched) {
    Harness h;
    h.sandbox.writeText("CATALOG.POR", "ABC");
    h.sandbox.writeText("DABC.QXP", "daily");
    // One Harness serves all three texts, as each recovery must leave the same two files. In the
    // longer texts the catalog exists although none is noted, so the operation counts as decided,
    // and only the malformed step keeps it from being carried out.
    for (const std::string text : {"garbage", "TALLYHORN INTENT 1\nDECIDE CATALOG.POR none\nTHEN REMOVE ..\\X\n",
                                   "TALLYHORN INTENT 1\nDECIDE CATALOG.POR none\nTHEN DESTROY DABC.QXP\n"}) {
        h.sandbox.writeText("QXINTENT.$$$", text);
        recoverInterruptedOperation(h.module);
        EXPECT_EQ(filesIn(h.sandbox.root()), (Files{{"CATALOG.POR", "ABC"}, {"DABC.QXP", "daily"}})) << text;
    }
}

TEST(IntentRecord, ARecordThatCannotBeActedOnWaitsForALaterStart) {
    Harness h;
    h.sandbox.writeText("CATALOG.POR", "ABC");
    h.sandbox.writeText("DXYZ.QXP", "daily");
    const std::string text = "TALLYHORN INTENT 1\nDECIDE CATALOG.POR none\nUNDO RENAME DABC.QXP DXYZ.QXP\n";
    h.sandbox.writeText("QXINTENT.$$$", text);
    // Without reading the catalog the recovery cannot tell whether it was written, so it may
    // neither undo nor complete. Record and renamed file both stay.
    h.platform.faults().inject(platform::FaultyFiles::Operation::ReadFile, "CATALOG.POR", 71, 1);
    recoverInterruptedOperation(h.module);
    EXPECT_TRUE(h.sandbox.exists("QXINTENT.$$$"));
    EXPECT_TRUE(h.sandbox.exists("DXYZ.QXP"));

    h.sandbox.writeText("CATALOG.POR", "XYZ");
    // Now the catalog can be read and does not match none, so the operation is decided: its UNDO
    // line is passed over and the record removed.
    recoverInterruptedOperation(h.module);
    EXPECT_FALSE(h.sandbox.exists("QXINTENT.$$$"));
    EXPECT_TRUE(h.sandbox.exists("DXYZ.QXP")) << "the catalog changed: the rename stands";
}

}  // namespace
}  // namespace th::kit
