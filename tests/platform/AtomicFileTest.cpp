/*
 * Tests whole-file saving through plat::AtomicFile and plat::SaveFileAtomically, and how record,
 * text and small-file opens treat links, FIFOs and folders. An AtomicFile takes Write calls and
 * changes the named file only at Commit. Letting it go out of scope without a commit leaves the
 * folder as it was. plat::FailNthFileWrite arms one failing write and FileErrorLog gathers the
 * reported messages, so each failure point can be checked for an unchanged old file and a single
 * report. Folder entry counts show that no temporary file outlives a save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "platform/AtomicFile.h"
#include "platform/FileErrors.h"
#include "platform/Files.h"
#include "support/FileErrorLog.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Counts every entry directly in the folder, folders included, without descending; any count above
// what a test expects is something a save left behind.
int EntriesIn(const std::string& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
    return n;
}

TEST(AtomicFile, CommitReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    TempFolder dir;
    WriteWholeFile(dir.File("league.dat"), std::string(5000, 'o'));
    {
        // The writer lives only inside this block, so it is gone before the contents and the entry
        // count are checked.
        plat::AtomicFile out(dir.File("league.dat"));
        ASSERT_TRUE(out.Write("new "));
        ASSERT_TRUE(out.Write("bytes"));
        // Until the commit the old file is whole.
        EXPECT_EQ(ReadWholeFile(dir.File("league.dat")), std::string(5000, 'o'));
        ASSERT_TRUE(out.Commit());
    }
    EXPECT_EQ(ReadWholeFile(dir.File("league.dat")), "new bytes");
    // One entry: the bytes written before the commit left no separate file behind.
    EXPECT_EQ(EntriesIn(dir.Path()), 1);
    // A name spelt in another case replaces the file that exists.
    ASSERT_TRUE(plat::SaveFileAtomically(dir.File("LEAGUE.DAT"), "again"));
    EXPECT_EQ(ReadWholeFile(dir.File("league.dat")), "again");
    EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

// Each write and the commit fail in turn: the old file stays, the temporary
// file goes and the failure names the file.
// A replaced file keeps its permissions; a new one is readable by all.
TEST(AtomicFile, AReplacedFileKeepsItsPermissions) {
    TempFolder dir;
    // Keeps the permission bits (07777) of a file, or 0 when stat fails, so a missing file matches
    // neither expected mode.
    auto modeOf = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    WriteWholeFile(dir.File("private.dat"), "old");
    ASSERT_EQ(::chmod(dir.File("private.dat").c_str(), 0600), 0);
    ASSERT_TRUE(plat::SaveFileAtomically(dir.File("private.dat"), "new"));
    EXPECT_EQ(modeOf(dir.File("private.dat")), 0600u);
    ASSERT_TRUE(plat::SaveFileAtomically(dir.File("fresh.dat"), "new"));
    EXPECT_EQ(modeOf(dir.File("fresh.dat")), 0644u);
}

TEST(AtomicFile, EveryFailurePointKeepsTheOldFile) {
    TempFolder dir;
    const std::string path = dir.File("players.dat");
    WriteWholeFile(path, "old contents");
    for (int failing = 1; failing <= 4; ++failing) {
        // A new log each pass, so the single report checked below belongs to this pass alone.
        FileErrorLog errors;
        // The fault fires once, on the failing-th counted write, as the FileFaults test shows;
        // later writes go through.
        plat::FailNthFileWrite(failing);
        {
            plat::AtomicFile out(path);
            // Results are not checked here: after any failed write the commit must still report
            // failure.
            out.Write("one");
            out.Write("two");
            out.Write("three");
            EXPECT_FALSE(out.Commit()) << failing;
        }
        EXPECT_EQ(ReadWholeFile(path), "old contents") << failing;
        EXPECT_EQ(EntriesIn(dir.Path()), 1) << failing;
        ASSERT_EQ(errors.Errors().size(), 1u) << failing;  // reported once
        EXPECT_TRUE(errors.Mentions("players.dat")) << failing;
        // This is the system's text for ENOSPC, the error the injected failure reports.
        EXPECT_TRUE(errors.Mentions("No space left on device")) << failing;
    }
}

TEST(AtomicFile, AnUncommittedFileChangesNothing) {
    TempFolder dir;
    {
        plat::AtomicFile out(dir.File("new.dat"));
        out.Write("abandoned");
    }
    EXPECT_EQ(EntriesIn(dir.Path()), 0);
}

TEST(AtomicFile, AMissingFolderIsReportedNotCreated) {
    TempFolder dir;
    FileErrorLog errors;
    EXPECT_FALSE(plat::SaveFileAtomically(dir.File("gone/league.dat"), "x"));
    EXPECT_TRUE(errors.Mentions("gone/league.dat"));
    EXPECT_FALSE(fs::exists(dir.File("gone")));
}

// A symbolic link in a league folder cannot send a write outside it: a save
// replaces the link itself, and record writes refuse to follow it.
TEST(AtomicFile, WritesNeverFollowALinkOutOfTheFolder) {
    // Two folders, so each link points outside the league folder.
    TempFolder outside, league;
    const std::string target = outside.File("victim.txt");
    WriteWholeFile(target, "untouched");
    fs::create_symlink(target, league.File("league.dat"));
    fs::create_symlink(target, league.File("Teams.dat"));
    fs::create_symlink(target, league.File("today.txt"));

    ASSERT_TRUE(plat::SaveFileAtomically(league.File("league.dat"), "saved"));
    EXPECT_FALSE(fs::is_symlink(league.File("league.dat")));
    EXPECT_EQ(ReadWholeFile(league.File("league.dat")), "saved");

    // Record and text opens on a link give an empty (false) result rather than reaching the
    // target; "at" appends and "w+t" truncates.
    EXPECT_FALSE(plat::RecordFile::OpenForUpdate(league.File("Teams.dat")));
    EXPECT_FALSE(plat::RecordFile::OpenTruncated(league.File("Teams.dat")));
    EXPECT_FALSE(plat::OpenTextFile(league.File("today.txt"), "at"));
    EXPECT_FALSE(plat::OpenTextFile(league.File("today.txt"), "w+t"));
    EXPECT_EQ(ReadWholeFile(target), "untouched");
}

TEST(FileFaults, TheNthWriteFailsOnceAndWritesAreCounted) {
    TempFolder dir;
    FileErrorLog errors;
    auto file = plat::RecordFile::OpenForUpdate(dir.File("r.dat"));
    const long long before = plat::FileWriteCount();
    // Armed after the open, so the second of the three writes below is the one that fails.
    plat::FailNthFileWrite(2);
    EXPECT_TRUE(file.Write("a", 1));
    EXPECT_FALSE(file.Write("b", 1));
    EXPECT_TRUE(file.Write("c", 1));
    EXPECT_EQ(plat::FileWriteCount() - before, 3);
    file.Close();
    // The refused "b" left no byte, so "c" follows "a" directly.
    EXPECT_EQ(ReadWholeFile(dir.File("r.dat")), "ac");
}

// Only regular files are read, and none over the limit given.
TEST(ReadSmallFile, RefusesWhatIsNotASmallRegularFile) {
    TempFolder dir;
    WriteWholeFile(dir.File("today.txt"), "news\n");
    fs::create_directory(dir.File("folder.txt"));
    ASSERT_EQ(::mkfifo(dir.File("fifo.txt").c_str(), 0600), 0);
    std::string bytes = "kept";
    EXPECT_FALSE(plat::ReadSmallFile(dir.File("fifo.txt"), 1000, bytes));  // would block
    EXPECT_FALSE(plat::ReadSmallFile(dir.File("folder.txt"), 1000, bytes));
    EXPECT_FALSE(plat::ReadSmallFile(dir.File("missing.txt"), 1000, bytes));
    // A limit of 4 is below the file's 5 bytes, so the read is refused; every refusal leaves bytes
    // as it was.
    EXPECT_FALSE(plat::ReadSmallFile(dir.File("today.txt"), 4, bytes));
    EXPECT_EQ(bytes, "kept");
    // The name matches whatever its case, and a limit equal to the size is allowed.
    EXPECT_TRUE(plat::ReadSmallFile(dir.File("TODAY.TXT"), 5, bytes));
    EXPECT_EQ(bytes, "news\n");
    EXPECT_EQ(plat::RegularFileSize(dir.File("today.txt")), 5);
    EXPECT_EQ(plat::RegularFileSize(dir.File("fifo.txt")), -1);
    EXPECT_EQ(plat::RegularFileSize(dir.File("folder.txt")), -1);
}

} // namespace
