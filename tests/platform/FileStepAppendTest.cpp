// Appends within a step: a log of the step's folder, or of a folder in it,
// takes the lines only with the step's commit, all of them or none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "platform/FileStep.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kJournal = "commit.jnl";

struct SAppendCase {
    const char* name;
    const char* log;  // in the step's folder
    bool exists;      // the log is there before the step
    bool commit;
};

class FileStepAppend : public ::testing::TestWithParam<SAppendCase> {};

TEST_P(FileStepAppend, LinesReachTheLogOnlyWithTheCommit) {
    const SAppendCase& c = GetParam();
    TempFolder dir;
    fs::create_directory(dir.File("news"));
    const std::string log = dir.File(c.log);
    const std::string old = c.exists ? "old line\n" : "";
    if (c.exists) WriteWholeFile(log, old);
    {
        plat::FileStep step(dir.Path(), kJournal);
        EXPECT_TRUE(plat::AppendToTextFile(log, "first\n"));
        EXPECT_TRUE(plat::AppendToTextFile(log, "second\n"));
        EXPECT_EQ(fs::exists(log), c.exists);
        if (c.exists) {
            EXPECT_EQ(ReadWholeFile(log), old);
        }
        if (c.commit) {
            EXPECT_TRUE(step.Commit());
        }
    }
    const std::string expected = c.commit ? old + "first\nsecond\n" : old;
    EXPECT_EQ(fs::exists(log), c.exists || c.commit);
    if (fs::exists(log)) {
        EXPECT_EQ(ReadWholeFile(log), expected);
    }
    // Nothing of the step is left beside the log.
    for (const fs::path& folder : {fs::path(dir.Path()), fs::path(dir.File("news"))})
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_TRUE(entry.is_directory() || entry.path() == fs::path(log)) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Logs, FileStepAppend,
    ::testing::Values(SAppendCase{"CommittedToALogOfTheFolder", "log.txt", true, true},
                      SAppendCase{"CommittedToALogOfItsNewsFolder", "news/log.txt", true, true},
                      SAppendCase{"CommittedToANewLog", "news/new.txt", false, true},
                      SAppendCase{"DroppedWithoutTheCommit", "news/log.txt", true, false},
                      SAppendCase{"DroppedWithoutTheCommitOfANewLog", "news/new.txt", false, false}),
    [](const ::testing::TestParamInfo<SAppendCase>& info) { return std::string(info.param.name); });

// A FIFO where a log goes is refused within a step as without one (opening
// it to write would wait for a reader), and stays as it is.
TEST(FileStepAppendRefused, AFifoAtTheLogIsRefusedAndStays) {
    TempFolder dir;
    const std::string log = dir.File("log.txt");
    ASSERT_EQ(mkfifo(log.c_str(), 0644), 0);
    plat::FileStep step(dir.Path(), kJournal);
    EXPECT_FALSE(plat::AppendToTextFile(log, "line\n"));
    EXPECT_TRUE(step.Commit());
    EXPECT_TRUE(fs::is_fifo(log));
}

} // namespace
