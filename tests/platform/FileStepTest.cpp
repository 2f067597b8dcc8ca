#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <utility>
#include <string>
#include <sys/stat.h>
#include <vector>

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

// A journal line whose folder is a link out of the step's folder, or a file
// named like a folder, is damaged: no file of the step is moved, in the
// folder or where the link leads, not even one a line before names rightly.
TEST(FileStep, AJournalThroughALinkOrAFileIsDamagedAndMovesNothing) {
    for (const bool link : {true, false}) {
        StepFolder folder;
        TempFolder outside;
        WriteWholeFile(outside.File("x.dat"), "old x");
        WriteWholeFile(outside.File("x.dat.tmp-abcdef"), "new x");
        if (link) fs::create_directory_symlink(outside.Path(), folder.dir.File("out"));
        else WriteWholeFile(folder.dir.File("out"), "a file");
        WriteWholeFile(folder.dir.File("a.dat.tmp-abcdef"), "new a");
        WriteWholeFile(folder.dir.File(kJournal),
                       "step\na.dat.tmp-abcdef\ta.dat\nout/x.dat.tmp-abcdef\tout/x.dat\nend\n");
        EXPECT_EQ(plat::FinishFileStep(folder.dir.Path(), kJournal), plat::StepRecovery::Damaged) << link;
        EXPECT_EQ(folder.A(), "old a") << link;
        EXPECT_EQ(ReadWholeFile(outside.File("x.dat")), "old x") << link;
        EXPECT_EQ(ReadWholeFile(outside.File("x.dat.tmp-abcdef")), "new x") << link;
        EXPECT_TRUE(fs::exists(folder.dir.File(kJournal))) << link;
    }
}

// "<number>." and letters up to the length.
std::string NumberedName(std::size_t number, std::size_t length) {
    const std::string start = std::to_string(number) + ".";
    return start + std::string(length - start.size(), 'n');
}

std::vector<std::string> NumberedNames(std::size_t count, std::size_t length) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) names.push_back(NumberedName(i, length));
    return names;
}

// Names whose step's journal is exactly `bytes` long: "step\n", per file its
// temporary name ("<name>.tmp-XXXXXX"), a tab, its name and a line end, then
// "end\n". Each name keeps within 244 letters, so that its temporary name
// is a file name (255 at most).
std::vector<std::string> NamesForAJournalOf(std::size_t bytes) {
    constexpr std::size_t kLongest = 244, kFrame = 9, kPerLine = 13;
    std::size_t count = (bytes - kFrame) / (2 * kLongest + kPerLine) + 1;
    if ((bytes - kFrame - kPerLine * count) % 2 != 0) ++count;
    std::size_t letters = (bytes - kFrame - kPerLine * count) / 2;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t length = letters / (count - i);
        letters -= length;
        names.push_back(NumberedName(i, length));
    }
    return names;
}

// A step whose journal would be longer than the opening reads back (64 KiB)
// fails with a word before anything is moved; one of just that length is
// put in place, and finished from its journal after a kill.
TEST(FileStep, AStepWhoseJournalWouldExceedItsLimitFailsWithAWord) {
    struct Case {
        const char* Name;
        std::vector<std::string> Names;
        bool Fits;
    };
    const Case cases[] = {
        {"a journal of 64 KiB", NamesForAJournalOf(64 * 1024), true},
        {"a journal of 64 KiB and a byte", NamesForAJournalOf(64 * 1024 + 1), false},
        {"300 long names", NumberedNames(300, 200), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<std::string>& names = c.Names;
        StepFolder folder;
        FileErrorLog errors;
        TempFolder killed;
        plat::SetFileOperationHook([&](long long) {
            // The journal whole, before the first rename: a kill's folder.
            if (!fs::exists(folder.dir.File(kJournal)) || fs::exists(killed.File(kJournal))) return;
            fs::copy(folder.dir.Path(), killed.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        });
        bool committed = false;
        {
            plat::FileStep step(folder.dir.Path(), kJournal);
            // Not flushed one by one: hundreds of flushes would only cost time.
            for (const std::string& name : names)
                EXPECT_TRUE(plat::SaveFileAtomically(folder.dir.File(name), "new", plat::Durability::Renamed));
            committed = step.Commit();
        }
        plat::SetFileOperationHook({});
        EXPECT_EQ(committed, c.Fits);
        EXPECT_EQ(errors.Mentions(kJournal), !c.Fits);
        EXPECT_FALSE(fs::exists(folder.dir.File(kJournal)));
        if (c.Fits) {
            ASSERT_EQ(fs::file_size(killed.File(kJournal)), 64u * 1024);
            EXPECT_EQ(plat::FinishFileStep(killed.Path(), kJournal), plat::StepRecovery::Finished);
            for (const std::string& name : {names.front(), names.back()}) {
                EXPECT_EQ(ReadWholeFile(folder.dir.File(name)), "new");
                EXPECT_EQ(ReadWholeFile(killed.File(name)), "new");
            }
        } else {
            EXPECT_EQ(std::distance(fs::directory_iterator(folder.dir.Path()), fs::directory_iterator()), 2);
        }
    }
}

// An append to a file the step saved whose write fails (a full disk, the
// saved copy no longer a file it can write) fails the step, reported, and
// leaves every file as it was.
TEST(FileStep, AnAppendToASavedFileThatFailsFailsTheStep) {
    for (const bool fullDisk : {true, false}) {
        StepFolder folder;
        FileErrorLog errors;
        fs::create_directory(folder.dir.File("news"));
        WriteWholeFile(folder.dir.File("news/log.txt"), "old log\n");
        {
            plat::FileStep step(folder.dir.Path(), kJournal);
            ASSERT_TRUE(plat::SaveFileAtomically(folder.dir.File("news/log.txt"), ""));
            ASSERT_TRUE(plat::SaveFileAtomically(folder.dir.File("a.dat"), "new a"));
            if (fullDisk) {
                plat::FailNthFileWrite(1);
            } else {
                for (const fs::directory_entry& entry : fs::directory_iterator(folder.dir.File("news"))) {
                    if (!entry.path().filename().string().starts_with("log.txt.tmp-")) continue;
                    fs::remove(entry.path());
                    ASSERT_EQ(::mkfifo(entry.path().c_str(), 0600), 0);
                }
            }
            plat::AppendToTextFile(folder.dir.File("news/log.txt"), "new line\n");
            EXPECT_FALSE(step.Commit()) << fullDisk;
        }
        EXPECT_TRUE(errors.Mentions("log.txt")) << fullDisk;
        // Looked at before it is read: a step that put the FIFO in place
        // would have a read wait for ever.
        ASSERT_TRUE(fs::is_regular_file(folder.dir.File("news/log.txt"))) << fullDisk;
        EXPECT_EQ(ReadWholeFile(folder.dir.File("news/log.txt")), "old log\n") << fullDisk;
        EXPECT_EQ(folder.A(), "old a") << fullDisk;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.dir.File("news")), fs::directory_iterator()), 1);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.dir.Path()), fs::directory_iterator()), 3);
    }
}

// A full disk refuses every save of a step after the first: the step's
// failure is told once, naming its first file, whatever else of it failed
// (a save, an append, a record write, its commit), and a step opened
// within it (a nested one) adds nothing. A failure after the step is told
// again, and so is the next step's.
TEST(FileStep, AFailedStepIsToldOnceNamingItsFirstFile) {
    StepFolder folder;
    fs::create_directory(folder.dir.File("news"));
    FileErrorLog errors;
    plat::FailFileWritesFromNth(1);
    {
        plat::FileStep step(folder.dir.Path(), kJournal);
        EXPECT_FALSE(plat::SaveFileAtomically(folder.dir.File("a.dat"), "new a"));
        EXPECT_FALSE(plat::SaveFileAtomically(folder.dir.File("b.dat"), "new b"));
        for (int line = 0; line < 3; ++line) plat::AppendToTextFile(folder.dir.File("news/today.txt"), "line\n");
        EXPECT_EQ(plat::FileStep::WriteInStep(folder.dir.File("b.dat"), 0, "x", 1), plat::FileStep::InStep::Failed);
        {
            plat::FileStep inner(folder.dir.Path(), kJournal);
            EXPECT_FALSE(plat::SaveFileAtomically(folder.dir.File("b.dat"), "inner b"));
            EXPECT_FALSE(inner.Commit());
        }
        EXPECT_FALSE(plat::SaveFileAtomically(folder.dir.File("b.dat"), "after inner"));
        EXPECT_FALSE(step.Commit());
    }
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_TRUE(errors.Mentions("a.dat"));
    EXPECT_FALSE(plat::SaveFileAtomically(folder.dir.File("b.dat"), "outside"));
    EXPECT_EQ(errors.Errors().size(), 2u);
    {
        plat::FileStep step(folder.dir.Path(), kJournal);
        EXPECT_FALSE(plat::SaveFileAtomically(folder.dir.File("b.dat"), "next b"));
        EXPECT_FALSE(plat::SaveFileAtomically(folder.dir.File("a.dat"), "next a"));
    }
    ASSERT_EQ(errors.Errors().size(), 3u);
    EXPECT_NE(errors.Errors()[2].Message().find("b.dat"), std::string::npos);
    // A commit whose own journal cannot be saved tells that, once.
    plat::FailFileWritesFromNth(0);
    {
        plat::FileStep step(folder.dir.Path(), kJournal);
        ASSERT_TRUE(plat::SaveFileAtomically(folder.dir.File("a.dat"), "new a"));
        plat::FailFileWritesFromNth(1);
        EXPECT_FALSE(step.Commit());
    }
    ASSERT_EQ(errors.Errors().size(), 4u);
    EXPECT_NE(errors.Errors()[3].Message().find(kJournal), std::string::npos);
    // After a commit, saves are no longer the step's: each is told.
    {
        plat::FileStep step(folder.dir.Path(), kJournal);
        EXPECT_TRUE(step.Commit());
        EXPECT_FALSE(plat::SaveFileAtomically(folder.dir.File("a.dat"), "after the commit"));
        EXPECT_FALSE(plat::SaveFileAtomically(folder.dir.File("b.dat"), "after the commit"));
    }
    EXPECT_EQ(errors.Errors().size(), 6u);
    EXPECT_EQ(folder.A(), "old a");
    EXPECT_EQ(folder.B(), "old b");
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

// A step of moves: a.dat and logos/b.dat trade their bytes, logos/c.dat is
// removed. A kill before any operation of it, finished as the next opening
// finishes it, leaves all three as before or all as after, and nothing else.
TEST(FileStep, AKillAtAnyOperationOfAStepOfMovesIsFinishedOrUndone) {
    int olds = 0, news = 0;
    for (long long at = 1;; ++at) {
        TempFolder dir, copy;
        fs::create_directory(dir.File("logos"));
        WriteWholeFile(dir.File("a.dat"), "A");
        WriteWholeFile(dir.File("logos/b.dat"), "B");
        WriteWholeFile(dir.File("logos/c.dat"), "C");
        long long start = 0;
        bool copied = false;
        plat::SetFileOperationHook([&](long long operation) {
            if (operation - start != at) return;
            fs::copy(dir.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            copied = true;
        });
        start = plat::FileOperationCount();
        {
            plat::FileStep step(dir.Path(), kJournal);
            ASSERT_TRUE(plat::FileStep::CopyInStep(dir.File("a.dat"), dir.File("logos/b.dat")));
            ASSERT_TRUE(plat::FileStep::CopyInStep(dir.File("logos/b.dat"), dir.File("a.dat")));
            ASSERT_TRUE(plat::FileStep::RemoveInStep(dir.File("logos/c.dat")));
            EXPECT_EQ(ReadWholeFile(dir.File("a.dat")), "A");
            EXPECT_TRUE(fs::exists(dir.File("logos/c.dat")));
            ASSERT_TRUE(step.Commit());
        }
        plat::SetFileOperationHook({});
        if (!copied) {
            EXPECT_EQ(ReadWholeFile(dir.File("a.dat")) + ReadWholeFile(dir.File("logos/b.dat")), "BA");
            EXPECT_FALSE(fs::exists(dir.File("logos/c.dat")));
            break;
        }
        ASSERT_EQ(plat::FinishFileStep(copy.Path(), kJournal) == plat::StepRecovery::Damaged, false) << at;
        plat::RemoveLeftoverTempFiles(copy.Path());
        plat::RemoveLeftoverTempFiles(copy.File("logos"));
        const std::string state = ReadWholeFile(copy.File("a.dat")) + ReadWholeFile(copy.File("logos/b.dat")) +
                                  (fs::exists(copy.File("logos/c.dat")) ? ReadWholeFile(copy.File("logos/c.dat")) : "");
        EXPECT_TRUE(state == "ABC" || state == "BA") << "operation " << at << ": " << state;
        (state == "ABC" ? olds : news) += 1;
        const auto count = [](const std::string& folder) {
            return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
        };
        EXPECT_EQ(count(copy.Path()) + count(copy.File("logos")), state == "ABC" ? 4 : 3) << at;  // no journal, no temporary file
    }
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
}

// Within a step a later save of a file replaces its removal and a later
// removal its save; a copy whose source cannot be read fails the step,
// naming the source, and outside a step nothing is copied or removed.
TEST(FileStep, CopiesAndRemovalsTakeTheLastWordAndAnUnreadableSourceFailsTheStep) {
    StepFolder folder;
    {
        plat::FileStep step(folder.dir.Path(), kJournal);
        ASSERT_TRUE(plat::FileStep::RemoveInStep(folder.dir.File("a.dat")));
        ASSERT_TRUE(plat::SaveFileAtomically(folder.dir.File("a.dat"), "new a"));
        ASSERT_TRUE(plat::SaveFileAtomically(folder.dir.File("b.dat"), "new b"));
        ASSERT_TRUE(plat::FileStep::RemoveInStep(folder.dir.File("b.dat")));
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(folder.A(), "new a");
    EXPECT_FALSE(fs::exists(folder.dir.File("b.dat")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.dir.Path()), fs::directory_iterator()), 1);

    WriteWholeFile(folder.dir.File("b.dat"), "old b");
    fs::create_directory(folder.dir.File("c.dat"));
    FileErrorLog errors;
    {
        plat::FileStep step(folder.dir.Path(), kJournal);
        ASSERT_TRUE(plat::FileStep::CopyInStep(folder.dir.File("b.dat"), folder.dir.File("a.dat")));
        ASSERT_TRUE(plat::FileStep::CopyInStep(folder.dir.File("c.dat"), folder.dir.File("b.dat")));
        EXPECT_FALSE(step.Commit());
    }
    EXPECT_TRUE(errors.Mentions("c.dat"));
    EXPECT_EQ(folder.A(), "new a");
    EXPECT_EQ(folder.B(), "old b");
    EXPECT_FALSE(plat::FileStep::CopyInStep(folder.dir.File("b.dat"), folder.dir.File("a.dat")));
    EXPECT_FALSE(plat::FileStep::RemoveInStep(folder.dir.File("b.dat")));
    EXPECT_EQ(folder.A(), "new a");
    EXPECT_EQ(folder.B(), "old b");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.dir.Path()), fs::directory_iterator()), 3);
}

// A journal's removals: one left by a crash is finished (a file already
// gone is no fault); one that names a file outside the folder, or a folder
// that is not there, is refused and nothing is renamed or removed.
TEST(FileStep, AJournalsRemovalsAreFinishedAndBadOnesRefused) {
    for (const auto& [journal, finished] :
         std::initializer_list<std::pair<std::string, bool>>{{"step\nb.dat.tmp-abcdef\tb.dat\nremove\ta.dat\nremove\tgone.dat\nend\n", true},
                                                            {"step\nremove\ta.dat\nend\n", true},
                                                            {"step\nb.dat.tmp-abcdef\tb.dat\nremove\t../a.dat\nend\n", false},
                                                            {"step\nremove\tno/a.dat\nend\n", false},
                                                            {"step\nremove\t\nend\n", false},
                                                            {"step\nremove a.dat\nend\n", false}}) {
        StepFolder folder;
        WriteWholeFile(folder.dir.File("b.dat.tmp-abcdef"), "new b");
        WriteWholeFile(folder.dir.File(kJournal), journal);
        EXPECT_EQ(plat::FinishFileStep(folder.dir.Path(), kJournal),
                  finished ? plat::StepRecovery::Finished : plat::StepRecovery::Damaged)
            << journal;
        EXPECT_EQ(fs::exists(folder.dir.File("a.dat")), !finished) << journal;
        EXPECT_EQ(fs::exists(folder.dir.File(kJournal)), !finished) << journal;
        if (!finished) {
            EXPECT_EQ(folder.B(), "old b") << journal;
        }
    }
}

// An append within a step to a file of its folders that the step has not
// saved (a news log, one not there yet) joins the step: nothing shows before
// the commit, a step closed without it leaves the files as they were, and a
// kill after its journal is finished at the next opening.
TEST(FileStep, AnAppendToAFileTheStepHasNotSavedJoinsTheStep) {
    for (const int end : {0, 1, 2}) {  // no commit, a commit, a kill after the journal
        StepFolder folder;
        fs::create_directory(folder.dir.File("news"));
        WriteWholeFile(folder.dir.File("news/old.txt"), "old line\n");
        TempFolder copy;
        plat::SetFileOperationHook([&](long long) {
            if (end != 2 || !fs::exists(folder.dir.File(kJournal)) || fs::exists(copy.File(kJournal))) return;
            fs::copy(folder.dir.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        });
        {
            plat::FileStep step(folder.dir.Path(), kJournal);
            ASSERT_TRUE(plat::AppendToTextFile(folder.dir.File("news/old.txt"), "new line\n"));
            ASSERT_TRUE(plat::AppendToTextFile(folder.dir.File("news/new.txt"), "first\n"));
            ASSERT_TRUE(plat::AppendToTextFile(folder.dir.File("news/new.txt"), "second\n"));
            EXPECT_EQ(ReadWholeFile(folder.dir.File("news/old.txt")), "old line\n");
            EXPECT_FALSE(fs::exists(folder.dir.File("news/new.txt")));
            if (end > 0) {
                ASSERT_TRUE(step.Commit());
            }
        }
        plat::SetFileOperationHook({});
        const std::string finished = end == 2 ? copy.Path() : folder.dir.Path();
        if (end == 2) {
            EXPECT_EQ(plat::FinishFileStep(copy.Path(), kJournal), plat::StepRecovery::Finished);
        }
        EXPECT_EQ(ReadWholeFile(finished + "/news/old.txt"), end > 0 ? "old line\nnew line\n" : "old line\n") << end;
        EXPECT_EQ(fs::exists(finished + "/news/new.txt"), end > 0) << end;
        if (end > 0) {
            EXPECT_EQ(ReadWholeFile(finished + "/news/new.txt"), "first\nsecond\n") << end;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(finished + "/news"), fs::directory_iterator()), end > 0 ? 2 : 1)
            << end;
    }
    // What is not a regular file is refused by the append as outside a step,
    // and the step goes on.
    StepFolder folder;
    fs::create_directory(folder.dir.File("log.txt"));
    FileErrorLog errors;
    plat::FileStep step(folder.dir.Path(), kJournal);
    EXPECT_FALSE(plat::AppendToTextFile(folder.dir.File("log.txt"), "line\n"));
    ASSERT_TRUE(plat::SaveFileAtomically(folder.dir.File("a.dat"), "new a"));
    EXPECT_TRUE(step.Commit());
    EXPECT_EQ(folder.A(), "new a");
    EXPECT_TRUE(fs::is_directory(folder.dir.File("log.txt")));
}

} // namespace
