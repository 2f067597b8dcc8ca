#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/AtomicFile.h"
#include "platform/FileErrors.h"
#include "platform/FileStep.h"
#include "platform/Files.h"
#include "support/FileErrorLog.h"
#include "support/TempFolder.h"

// In-place writes held by a step (records' record writes): seen within the
// step, put in place by its commit, finished after a crash, nothing without it.
namespace {

namespace fs = std::filesystem;

constexpr const char* kJournal = "commit.jnl";
constexpr const char* kData = "commit.jnl.data";

using InStep = plat::FileStep::InStep;

InStep Write(const std::string& path, std::int64_t offset, std::string_view bytes) {
    return plat::FileStep::WriteInStep(path, offset, bytes.data(), bytes.size());
}

// The file as the open step leaves it, read whole through the step.
std::string ReadInStep(const std::string& path) {
    const std::optional<std::int64_t> size = plat::FileStep::SizeInStep(path);
    if (!size || *size < 0) return "(not in the step)";
    std::string bytes(static_cast<std::size_t>(*size), '?');
    plat::FileStep::ReadInStep(path, 0, bytes.data(), bytes.size());
    return bytes;
}

std::size_t Entries(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// "records.dat" of ten bytes and "other.dat", a step writing records of both
// (one past the end of the first, one making a new file) and saving one whole.
struct PatchFolder {
    TempFolder dir;
    PatchFolder() {
        WriteWholeFile(dir.File("records.dat"), "0123456789");
        WriteWholeFile(dir.File("other.dat"), "old other");
    }
    std::string Records() const { return ReadWholeFile(dir.File("records.dat")); }
    void Writes() const {
        ASSERT_EQ(Write(dir.File("records.dat"), 2, "ab"), InStep::Written);
        ASSERT_EQ(Write(dir.File("records.dat"), 3, "XY"), InStep::Written);  // over the last: the later wins
        ASSERT_EQ(Write(dir.File("records.dat"), 12, "zz"), InStep::Written);  // past the end: a gap of zeros
        ASSERT_EQ(Write(dir.File("new.dat"), 0, "new"), InStep::Written);
        ASSERT_TRUE(plat::SaveFileAtomically(dir.File("other.dat"), "new other"));
    }
};

const std::string kAfter = std::string("01aXY56789") + '\0' + '\0' + "zz";

TEST(FileStepPatch, WritesAreSeenInTheStepAndPutInPlaceByItsCommit) {
    PatchFolder folder;
    {
        plat::FileStep step(folder.dir.Path(), kJournal);
        folder.Writes();
        EXPECT_EQ(ReadInStep(folder.dir.File("records.dat")), kAfter);
        EXPECT_EQ(ReadInStep(folder.dir.File("new.dat")), "new");
        // A read past the step's end leaves the bytes as they were.
        char tail[4] = {'.', '.', '.', '.'};
        ASSERT_EQ(plat::FileStep::ReadInStep(folder.dir.File("records.dat"), 12, tail, 4), true);
        EXPECT_EQ(std::string(tail, 4), "zz..");
        EXPECT_EQ(folder.Records(), "0123456789");  // nothing on disk yet
        EXPECT_FALSE(fs::exists(folder.dir.File("new.dat")));
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(folder.Records(), kAfter);
    EXPECT_EQ(ReadWholeFile(folder.dir.File("new.dat")), "new");
    EXPECT_EQ(ReadWholeFile(folder.dir.File("other.dat")), "new other");
    EXPECT_EQ(Entries(folder.dir.Path()), 3u);  // no journal, no data left
    // Outside a step nothing is taken.
    EXPECT_EQ(Write(folder.dir.File("records.dat"), 0, "q"), InStep::NotTaken);
}

TEST(FileStepPatch, ASaveWholeTakesTheWritesAfterItAndReplacesThoseBefore) {
    PatchFolder folder;
    {
        plat::FileStep step(folder.dir.Path(), kJournal);
        ASSERT_EQ(Write(folder.dir.File("records.dat"), 0, "AA"), InStep::Written);
        ASSERT_TRUE(plat::SaveFileAtomically(folder.dir.File("records.dat"), "saved whole"));
        ASSERT_EQ(Write(folder.dir.File("records.dat"), 6, "WHOLE"), InStep::Written);
        EXPECT_EQ(ReadInStep(folder.dir.File("records.dat")), "saved WHOLE");
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(folder.Records(), "saved WHOLE");
}

// A file removed in the step and then written is made anew: after the
// commit, or after a kill at any operation of it and the next opening's
// finish, it holds what the step wrote and nothing of its old bytes.
TEST(FileStepPatch, AFileRemovedThenWrittenHoldsOnlyTheStepsBytes) {
    for (long long at = 0;; ++at) {  // 0: no kill
        PatchFolder folder;
        TempFolder copy;
        long long start = 0;
        bool copied = false;
        plat::SetFileOperationHook([&](long long operation) {
            if (at == 0 || operation - start != at) return;
            fs::copy(folder.dir.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            copied = true;
        });
        start = plat::FileOperationCount();
        {
            plat::FileStep step(folder.dir.Path(), kJournal);
            ASSERT_TRUE(plat::FileStep::RemoveInStep(folder.dir.File("records.dat")));
            ASSERT_EQ(Write(folder.dir.File("records.dat"), 0, "AB"), InStep::Written);
            EXPECT_EQ(ReadInStep(folder.dir.File("records.dat")), "AB");
            ASSERT_TRUE(step.Commit());
        }
        plat::SetFileOperationHook({});
        if (at == 0) {
            EXPECT_EQ(folder.Records(), "AB");
            EXPECT_EQ(Entries(folder.dir.Path()), 2u);
            continue;
        }
        if (!copied) break;
        ASSERT_NE(plat::FinishFileStep(copy.Path(), kJournal), plat::StepRecovery::Damaged) << at;
        plat::RemoveLeftoverTempFiles(copy.Path());
        const std::string records = ReadWholeFile(copy.File("records.dat"));
        EXPECT_TRUE(records == "AB" || records == "0123456789") << at << ": " << records;
        EXPECT_EQ(Entries(copy.Path()), 2u) << at;
    }
}

TEST(FileStepPatch, AStepNotCommittedOrFailedWritesNothing) {
    for (const bool failed : {false, true}) {
        PatchFolder folder;
        FileErrorLog errors;
        {
            plat::FileStep step(folder.dir.Path(), kJournal);
            folder.Writes();
            if (failed) {
                // A write the disk refuses fails the step, naming the file.
                plat::FailNthFileWrite(1);
                EXPECT_EQ(Write(folder.dir.File("other.dat"), 0, "x"), InStep::Failed);
                EXPECT_TRUE(errors.Mentions("other.dat"));
                EXPECT_FALSE(step.Commit());
            }
        }
        EXPECT_EQ(folder.Records(), "0123456789") << failed;
        EXPECT_EQ(ReadWholeFile(folder.dir.File("other.dat")), "old other") << failed;
        EXPECT_EQ(Entries(folder.dir.Path()), 2u) << failed;
    }
}

// A folder at the name (there at the write, or put there before the commit),
// a position out of reason, or a data file that cannot be saved: the step
// fails naming the file, and the folder is as before.
TEST(FileStepPatch, AWriteThatCannotBeTakenFailsTheStepNamingTheFile) {
    enum class Fault { FolderAtWrite, FolderBeforeCommit, OutOfReason, DataNotSaved };
    for (const Fault fault : {Fault::FolderAtWrite, Fault::FolderBeforeCommit, Fault::OutOfReason, Fault::DataNotSaved}) {
        PatchFolder folder;
        FileErrorLog errors;
        const std::string target = folder.dir.File("blocked.dat");
        if (fault == Fault::FolderAtWrite) fs::create_directory(target);
        {
            plat::FileStep step(folder.dir.Path(), kJournal);
            folder.Writes();
            const std::int64_t at = fault == Fault::OutOfReason ? plat::FileStep::kLargestPatchedFile : 0;
            const InStep written = Write(target, at, "x");
            EXPECT_EQ(written, fault == Fault::FolderAtWrite || fault == Fault::OutOfReason ? InStep::Failed
                                                                                            : InStep::Written);
            if (fault == Fault::FolderBeforeCommit) fs::create_directory(target);
            if (fault == Fault::DataNotSaved) plat::FailNthFileWrite(1);  // the data file's first write
            EXPECT_FALSE(step.Commit());
        }
        EXPECT_TRUE(errors.Mentions(fault == Fault::DataNotSaved ? kData : "blocked.dat")) << int(fault);
        EXPECT_EQ(folder.Records(), "0123456789") << int(fault);
        EXPECT_EQ(ReadWholeFile(folder.dir.File("other.dat")), "old other") << int(fault);
        EXPECT_FALSE(fs::exists(folder.dir.File(kJournal))) << int(fault);
        EXPECT_FALSE(fs::exists(folder.dir.File(kData))) << int(fault);
        EXPECT_FALSE(fs::exists(folder.dir.File("new.dat"))) << int(fault);
    }
}

// A kill before every operation of the commit: after the next opening's
// finish the folder holds every old byte or every new one, and nothing else.
TEST(FileStepPatch, AKillAtAnyOperationIsFinishedOrUndoneAtTheNextOpening) {
    int olds = 0, news = 0;
    for (long long at = 1;; ++at) {
        PatchFolder folder;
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
            folder.Writes();
            ASSERT_TRUE(step.Commit());
        }
        plat::SetFileOperationHook({});
        if (!copied) break;
        ASSERT_NE(plat::FinishFileStep(copy.Path(), kJournal), plat::StepRecovery::Damaged) << at;
        plat::RemoveLeftoverTempFiles(copy.Path());
        const std::string records = ReadWholeFile(copy.File("records.dat"));
        const std::string other = ReadWholeFile(copy.File("other.dat"));
        const bool after = records == kAfter;
        EXPECT_TRUE(after || records == "0123456789") << at;
        EXPECT_EQ(other, after ? "new other" : "old other") << at;
        EXPECT_EQ(fs::exists(copy.File("new.dat")), after) << at;
        if (after) {
            EXPECT_EQ(ReadWholeFile(copy.File("new.dat")), "new") << at;
        }
        EXPECT_EQ(Entries(copy.Path()), after ? 3u : 2u) << at;
        (after ? news : olds) += 1;
    }
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
}

// A journal whose writes are out of reason, or whose data is not the data it
// names, refuses the step as damaged, and nothing is written or renamed.
TEST(FileStepPatch, ADamagedWriteJournalIsRefusedAndNothingChanges) {
    const std::string sum = "0000000000000000";
    struct Case {
        const char* name;
        std::string journal;
        std::string data;
    };
    const std::string good = "step\npatch\trecords.dat\t2\t2\ndata\t2\t";
    // The checksum of a step's data, as its commit writes it.
    const auto checksumOf = [](std::string_view bytes) {
        std::string sum;
        PatchFolder probe;
        plat::FileStep step(probe.dir.Path(), kJournal);
        EXPECT_EQ(Write(probe.dir.File("records.dat"), 2, bytes), InStep::Written);
        plat::SetFileOperationHook([&](long long) {
            if (sum.empty() && fs::exists(probe.dir.File(kJournal))) {
                const std::string text = ReadWholeFile(probe.dir.File(kJournal));
                sum = text.substr(text.rfind('\t') + 1, 16);
            }
        });
        EXPECT_TRUE(step.Commit());
        plat::SetFileOperationHook({});
        return sum;
    };
    const std::string goodSum = checksumOf("ab");
    ASSERT_EQ(goodSum.size(), 16u);
    const std::string longerSum = checksumOf("abc");
    ASSERT_EQ(longerSum.size(), 16u);
    const Case cases[] = {
        {"whole and right", good + goodSum + "\nend\n", "ab"},
        {"data changed", good + goodSum + "\nend\n", "aX"},
        {"data short", good + goodSum + "\nend\n", "a"},
        {"data missing", good + goodSum + "\nend\n", ""},
        {"sizes not the data's", "step\npatch\trecords.dat\t2\t3\ndata\t2\t" + goodSum + "\nend\n", "ab"},
        // The data whole and its checksum right, but longer than the writes.
        {"data more than the writes", "step\npatch\trecords.dat\t2\t2\ndata\t3\t" + longerSum + "\nend\n", "abc"},
        {"no data line", "step\npatch\trecords.dat\t2\t2\nend\n", "ab"},
        {"two data lines", good + goodSum + "\ndata\t2\t" + goodSum + "\nend\n", "ab"},
        {"offset out of reason", "step\npatch\trecords.dat\t1073741823\t2\ndata\t2\t" + goodSum + "\nend\n", "ab"},
        {"negative offset", "step\npatch\trecords.dat\t-2\t2\ndata\t2\t" + goodSum + "\nend\n", "ab"},
        {"empty write", "step\npatch\trecords.dat\t2\t0\ndata\t0\t" + sum + "\nend\n", ""},
        {"name out of the folder", "step\npatch\t../records.dat\t2\t2\ndata\t2\t" + goodSum + "\nend\n", "ab"},
        {"not whole", good + goodSum + "\n", "ab"},
    };
    for (const Case& c : cases) {
        PatchFolder folder;
        WriteWholeFile(folder.dir.File("other.dat.tmp-abcdef"), "new other");
        WriteWholeFile(folder.dir.File(kJournal), "step\nother.dat.tmp-abcdef\tother.dat\n" + c.journal.substr(5));
        if (c.data != "" || std::string(c.name) != "data missing") WriteWholeFile(folder.dir.File(kData), c.data);
        const bool whole = std::string(c.name) == "whole and right";
        EXPECT_EQ(plat::FinishFileStep(folder.dir.Path(), kJournal),
                  whole ? plat::StepRecovery::Finished : plat::StepRecovery::Damaged)
            << c.name;
        EXPECT_EQ(folder.Records(), whole ? "01ab456789" : "0123456789") << c.name;
        EXPECT_EQ(ReadWholeFile(folder.dir.File("other.dat")), whole ? "new other" : "old other") << c.name;
        EXPECT_EQ(fs::exists(folder.dir.File(kJournal)), !whole) << c.name;
    }
}

// The data of a step cut short before its journal was whole (or after it
// was removed) goes at the next opening, with nothing else changed.
TEST(FileStepPatch, DataWithoutAJournalIsRemoved) {
    PatchFolder folder;
    WriteWholeFile(folder.dir.File(kData), "ab");
    EXPECT_EQ(plat::FinishFileStep(folder.dir.Path(), kJournal), plat::StepRecovery::NoJournal);
    EXPECT_FALSE(fs::exists(folder.dir.File(kData)));
    EXPECT_EQ(folder.Records(), "0123456789");
}

} // namespace
