#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/FileErrors.h"
#include "platform/FileStep.h"
#include "platform/Files.h"
#include "support/FileErrorLog.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kJournal = "commit.jnl";

// Two files saved in a step; the journal's save and the renames are stopped
// at the operation given (0: none), as a kill there would.
struct StepFolder {
    TempFolder dir;
    StepFolder() {
        WriteWholeFile(dir.File("a.dat"), "old a");
        WriteWholeFile(dir.File("b.dat"), "old b");
    }
    std::string A() const { return ReadWholeFile(dir.File("a.dat")); }
    std::string B() const { return ReadWholeFile(dir.File("b.dat")); }
};

TEST(FileStep, SavesOfAStepAppearTogetherAtTheCommit) {
    StepFolder folder;
    {
        plat::FileStep step(folder.dir.Path(), kJournal);
        ASSERT_TRUE(plat::SaveFileAtomically(folder.dir.File("a.dat"), "new a"));
        ASSERT_TRUE(plat::SaveFileAtomically(folder.dir.File("b.dat"), "new b"));
        EXPECT_EQ(folder.A(), "old a");
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(folder.A(), "new a");
    EXPECT_EQ(folder.B(), "new b");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.dir.Path()), fs::directory_iterator()), 2);
}

TEST(FileStep, AFailedSaveOrNoCommitChangesNothing) {
    for (const bool fail : {true, false}) {
        StepFolder folder;
        FileErrorLog errors;
        {
            plat::FileStep step(folder.dir.Path(), kJournal);
            plat::SaveFileAtomically(folder.dir.File("a.dat"), "new a");
            if (fail) plat::FailNthFileWrite(1);
            EXPECT_EQ(plat::SaveFileAtomically(folder.dir.File("b.dat"), "new b"), !fail);
            if (fail) {
                EXPECT_FALSE(step.Commit());
            }
        }
        EXPECT_EQ(folder.A(), "old a");
        EXPECT_EQ(folder.B(), "old b");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.dir.Path()), fs::directory_iterator()), 2);
    }
}

// A kill before every operation of the commit: the folder, finished as the
// next opening finishes it, holds both old files or both new ones.
TEST(FileStep, AKillAtAnyOperationOfTheCommitIsFinishedOrUndoneAtTheNextOpening) {
    int olds = 0, news = 0;
    for (long long at = 1;; ++at) {
        StepFolder folder;
        TempFolder copy;
        long long start = 0;
        bool copied = false;
        plat::SetFileOperationHook([&](long long operation) {
            if (operation - start != at) return;
            fs::copy(folder.dir.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            copied = true;
        });
        start = plat::FileOperationCount();
        {
            plat::FileStep step(folder.dir.Path(), kJournal);
            plat::SaveFileAtomically(folder.dir.File("a.dat"), "new a");
            plat::SaveFileAtomically(folder.dir.File("b.dat"), "new b");
            ASSERT_TRUE(step.Commit());
        }
        plat::SetFileOperationHook({});
        if (!copied) break;
        ASSERT_NE(plat::FinishFileStep(copy.Path(), kJournal), plat::StepRecovery::Damaged) << at;
        plat::RemoveLeftoverTempFiles(copy.Path());
        const std::string a = ReadWholeFile(copy.File("a.dat")), b = ReadWholeFile(copy.File("b.dat"));
        EXPECT_EQ(a.substr(0, 3), b.substr(0, 3)) << "operation " << at;
        (a == "old a" ? olds : news) += 1;
        EXPECT_EQ(std::distance(fs::directory_iterator(copy.Path()), fs::directory_iterator()), 2) << at;
    }
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
}

// A rename the folder refuses (a folder full of files comes to stand at one
// file's name after its save): the commit reports the failure and keeps its
// journal, the opening refuses to call the step finished while the name is
// taken, and once it is free the opening puts every file of the step in place.
TEST(FileStep, ARenameThatFailsFailsTheCommitAndKeepsTheJournalUntilTheStepIsFinished) {
    StepFolder folder;
    FileErrorLog errors;
    {
        plat::FileStep step(folder.dir.Path(), kJournal);
        ASSERT_TRUE(plat::SaveFileAtomically(folder.dir.File("a.dat"), "new a"));
        ASSERT_TRUE(plat::SaveFileAtomically(folder.dir.File("c.dat"), "new c"));
        ASSERT_TRUE(plat::SaveFileAtomically(folder.dir.File("b.dat"), "new b"));
        fs::create_directory(folder.dir.File("c.dat"));
        WriteWholeFile(folder.dir.File("c.dat/inside"), "x");
        EXPECT_FALSE(step.Commit());
    }
    EXPECT_TRUE(errors.Mentions("c.dat"));
    EXPECT_TRUE(fs::exists(folder.dir.File(kJournal)));
    EXPECT_EQ(plat::FinishFileStep(folder.dir.Path(), kJournal), plat::StepRecovery::Unfinished);
    EXPECT_TRUE(fs::exists(folder.dir.File(kJournal)));

    fs::remove_all(folder.dir.File("c.dat"));
    EXPECT_EQ(plat::FinishFileStep(folder.dir.Path(), kJournal), plat::StepRecovery::Finished);
    EXPECT_EQ(folder.A(), "new a");
    EXPECT_EQ(folder.B(), "new b");
    EXPECT_EQ(ReadWholeFile(folder.dir.File("c.dat")), "new c");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.dir.Path()), fs::directory_iterator()), 3);
}

// A folder already at a file's name fails that file's save in the step: the
// commit fails before its journal, and nothing of the folder changes.
TEST(FileStep, AFolderAtAFilesNameFailsTheStepBeforeAnythingMoves) {
    StepFolder folder;
    FileErrorLog errors;
    fs::create_directory(folder.dir.File("c.dat"));
    WriteWholeFile(folder.dir.File("c.dat/inside"), "x");
    {
        plat::FileStep step(folder.dir.Path(), kJournal);
        ASSERT_TRUE(plat::SaveFileAtomically(folder.dir.File("a.dat"), "new a"));
        EXPECT_FALSE(plat::SaveFileAtomically(folder.dir.File("c.dat"), "new c"));
        EXPECT_FALSE(step.Commit());
    }
    EXPECT_TRUE(errors.Mentions("c.dat"));
    EXPECT_EQ(folder.A(), "old a");
    EXPECT_EQ(ReadWholeFile(folder.dir.File("c.dat/inside")), "x");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.dir.Path()), fs::directory_iterator()), 3);
}

// Saves in a folder of the step's folder join the step, and an append to a
// file the step saved extends the saved copy; nothing shows before the
// commit, a kill after the journal is finished at the next opening.
TEST(FileStep, SavesAndAppendsInAFolderOfTheStepsFolderJoinTheStep) {
    for (const bool kill : {false, true}) {
        StepFolder folder;
        fs::create_directory(folder.dir.File("news"));
        WriteWholeFile(folder.dir.File("news/log.txt"), "old log\n");
        TempFolder copy;
        plat::SetFileOperationHook([&](long long) {
            // The first rename, the journal whole: a kill's folder.
            if (!kill || !fs::exists(folder.dir.File(kJournal)) || fs::exists(copy.File(kJournal))) return;
            fs::copy(folder.dir.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        });
        {
            plat::FileStep step(folder.dir.Path(), kJournal);
            ASSERT_TRUE(plat::SaveFileAtomically(folder.dir.File("news/log.txt"), ""));
            ASSERT_TRUE(plat::AppendToTextFile(folder.dir.File("news/log.txt"), "new line\n"));
            ASSERT_TRUE(plat::SaveFileAtomically(folder.dir.File("a.dat"), "new a"));
            EXPECT_EQ(ReadWholeFile(folder.dir.File("news/log.txt")), "old log\n");
            ASSERT_TRUE(step.Commit());
        }
        plat::SetFileOperationHook({});
        const std::string finished = kill ? copy.Path() : folder.dir.Path();
        if (kill) {
            ASSERT_TRUE(fs::exists(copy.File(kJournal)));
            EXPECT_EQ(plat::FinishFileStep(copy.Path(), kJournal), plat::StepRecovery::Finished);
        }
        EXPECT_EQ(ReadWholeFile(finished + "/news/log.txt"), "new line\n") << kill;
        EXPECT_EQ(ReadWholeFile(finished + "/a.dat"), "new a") << kill;
        EXPECT_EQ(std::distance(fs::directory_iterator(finished + "/news"), fs::directory_iterator()), 1) << kill;
        EXPECT_FALSE(fs::exists(finished + "/" + kJournal)) << kill;
    }
}

TEST(FileStep, ADamagedJournalIsToldAndNothingIsRenamed) {
    for (const std::string journal : {"step\nb.dat.tmp-abcdef\tb.dat\n", "step\n../x.tmp-abcdef\t../x\nend\n",
                                      "step\nno/b.dat.tmp-abcdef\tno/b.dat\nend\n",
                                      "step\nx/y/b.tmp-abcdef\tx/y/b\nend\n",
                                      "step\nb.dat.tmp-abc\tb.dat\nend\n", "", "step\nend\n"}) {
        StepFolder folder;
        WriteWholeFile(folder.dir.File("b.dat.tmp-abcdef"), "new b");
        WriteWholeFile(folder.dir.File(kJournal), journal);
        EXPECT_EQ(plat::FinishFileStep(folder.dir.Path(), kJournal), plat::StepRecovery::Damaged) << journal;
        EXPECT_EQ(folder.B(), "old b");
        EXPECT_TRUE(fs::exists(folder.dir.File(kJournal)));
    }
}

TEST(FileStep, LeftoverTemporaryFilesAreRemovedAndNothingElse) {
    TempFolder dir;
    for (const char* name : {"players.dat.tmp-Ab12Cd", "league.dat.tmp-000000"}) WriteWholeFile(dir.File(name), "x");
    for (const char* name : {"players.dat", "notes.tmp-abc", "x.tmp-abcdefg", "y.tmp-ab-def"})
        WriteWholeFile(dir.File(name), "kept");
    fs::create_directory(dir.File("box.tmp-abcdef"));
    plat::RemoveLeftoverTempFiles(dir.Path());
    EXPECT_FALSE(fs::exists(dir.File("players.dat.tmp-Ab12Cd")));
    EXPECT_FALSE(fs::exists(dir.File("league.dat.tmp-000000")));
    for (const char* name : {"players.dat", "notes.tmp-abc", "x.tmp-abcdefg", "y.tmp-ab-def", "box.tmp-abcdef"})
        EXPECT_TRUE(fs::exists(dir.File(name))) << name;
}

} // namespace
