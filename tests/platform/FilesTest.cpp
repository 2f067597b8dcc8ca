#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/FolderListings.h"
#include "platform/Paths.h"
#include "support/TempFolder.h"

TEST(RecordFile, UpdateCreatesWithoutTruncatingAndWritesInPlace) {
    TempFolder dir;
    const std::string path = dir.File("data.bin");
    {
        auto f = plat::RecordFile::OpenForUpdate(path);
        ASSERT_TRUE(f);
        ASSERT_TRUE(f.Write("abcdef", 6));
    }
    {
        auto f = plat::RecordFile::OpenForUpdate(path);
        ASSERT_TRUE(f.Seek(2));
        ASSERT_TRUE(f.Write("XY", 2));
    }
    EXPECT_EQ(ReadWholeFile(path), "abXYef");
}

TEST(RecordFile, ShortReadLeavesTheRestOfTheObject) {
    TempFolder dir;
    WriteWholeFile(dir.File("short.bin"), "abc");
    char buffer[6] = {'1', '2', '3', '4', '5', '6'};
    auto f = plat::RecordFile::OpenForRead(dir.File("short.bin"));
    EXPECT_EQ(f.Read(buffer, sizeof buffer), 3u);
    EXPECT_EQ(std::string(buffer, 6), "abc456");
    EXPECT_FALSE(plat::RecordFile::OpenForRead(dir.File("missing.bin")));
}

TEST(Paths, TwoSpellingsOfOneNameOpenTheSameFile) {
    TempFolder dir;
    WriteWholeFile(dir.File("story.dat"), "one");
    {
        auto f = plat::RecordFile::OpenForUpdate(dir.File("Story.dat"));
        ASSERT_TRUE(f.Write("two", 3));
    }
    EXPECT_EQ(ReadWholeFile(dir.File("story.dat")), "two");
    EXPECT_TRUE(plat::FileExists(dir.File("STORY.DAT")));
    ASSERT_TRUE(plat::CreateFolder(dir.File("LOGOS")));
    EXPECT_TRUE(plat::FolderExists(dir.File("logos")));
    EXPECT_FALSE(plat::CreateFolder(dir.File("logos")));  // exists under another spelling
    EXPECT_EQ(plat::ListFiles(dir.Path(), "*.DAT"), std::vector<std::string>{"story.dat"});
}

TEST(Paths, JoinUsesForwardSlashes) {
    EXPECT_EQ(plat::Join("/prog/", "car2000.lg", "news\\today.txt"), "/prog/car2000.lg/news/today.txt");
    EXPECT_EQ(plat::Join("a", "", "b"), "a/b");
    EXPECT_TRUE(plat::IsPlainFileName("Test.lg"));
    for (const char* bad : {"", ".", "..", "a/b", "a\\b"}) EXPECT_FALSE(plat::IsPlainFileName(bad)) << bad;
}

TEST(Files, CopyOverwritesAndListingsMatchPatterns) {
    TempFolder dir;
    WriteWholeFile(dir.File("a.txt"), "new");
    WriteWholeFile(dir.File("b.txt"), "old");
    EXPECT_TRUE(plat::CopyFile(dir.File("a.txt"), dir.File("b.txt")));
    EXPECT_EQ(ReadWholeFile(dir.File("b.txt")), "new");
    EXPECT_FALSE(plat::CopyFile(dir.File("none.txt"), dir.File("c.txt")));
    ASSERT_TRUE(plat::CreateFolder(dir.File("one.lg")));
    ASSERT_TRUE(plat::CreateFolder(dir.File("two.LG")));
    EXPECT_EQ(plat::ListFolders(dir.Path(), "*.lg"), (std::vector<std::string>{"one.lg", "two.LG"}));
    EXPECT_TRUE(plat::MatchesPattern("car2000.lg", "car????.lg"));
    EXPECT_FALSE(plat::MatchesPattern("car2000.lgx", "*.lg"));
}

// A log kept open between appends writes to the file its path names at the
// time of each append, as opening it anew would.
TEST(AppendToTextFile, EachAppendReachesTheFileThePathNamesNow) {
    struct SCase {
        const char* Name;
        void (*Between)(const TempFolder& dir);
        bool SecondOpens;
        const char* Log;     // the log's contents at the end
        const char* Target;  // target.txt's contents at the end
    };
    const SCase cases[] = {
        {"untouched", [](const TempFolder&) {}, true, "a\nb\n", "T"},
        {"truncated", [](const TempFolder& d) { plat::OpenTextFile(d.File("log.txt"), "w"); }, true, "b\n", "T"},
        {"removed", [](const TempFolder& d) { std::filesystem::remove(d.File("log.txt")); }, true, "b\n", "T"},
        {"replaced", [](const TempFolder& d) { WriteWholeFile(d.File("new.txt"), "X\n");
                                               std::filesystem::rename(d.File("new.txt"), d.File("log.txt")); },
         true, "X\nb\n", "T"},
        {"renamed away", [](const TempFolder& d) { std::filesystem::rename(d.File("log.txt"), d.File("target.txt")); },
         true, "b\n", "a\n"},
        {"made a link", [](const TempFolder& d) { std::filesystem::remove(d.File("log.txt"));
                                                  std::filesystem::create_symlink(d.File("target.txt"), d.File("log.txt")); },
         false, nullptr, "T"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder dir;
        WriteWholeFile(dir.File("target.txt"), "T");
        int opens = 0;
        const auto append = [&](const char* text) {
            plat::SetFileOpenTap([&](const std::string& path, bool forWriting) {
                if (forWriting && path == dir.File("log.txt")) ++opens;
            });
            const bool opened = plat::AppendToTextFile(dir.File("log.txt"), text);
            plat::SetFileOpenTap({});
            return opened;
        };
        EXPECT_TRUE(append("a\n"));
        c.Between(dir);
        EXPECT_EQ(append("b\n"), c.SecondOpens);
        EXPECT_EQ(opens, c.SecondOpens ? 2 : 1);  // each append counts as an open
        if (c.Log) {
            EXPECT_EQ(ReadWholeFile(dir.File("log.txt")), c.Log);
        }
        EXPECT_EQ(ReadWholeFile(dir.File("target.txt")), c.Target);
        plat::CloseHeldAppends();
    }
}

// Opening for writing skips the look before the open and, in a big folder,
// the open that must fail; the file opened is still the one ResolvePath
// names, and a link is never followed.
TEST(OpenTextFile, WritesGoToTheFileResolvePathNames) {
    struct SCase {
        const char* Requested;
        const char* Mode;
        const char* Written;  // nullptr: the open fails; "": either spelling on disk
    };
    const SCase cases[] = {
        {"box1.txt", "w", "box1.txt"},      {"BOX1.TXT", "w", "box1.txt"},   {"Box2.txt", "a", "box2.txt"},
        {"two.txt", "a", "two.txt"},        {"TWO.txt", "a", "TWO.txt"},     {"tWo.txt", "w", ""},
        {"sub/new.txt", "w", "SUB/new.txt"}, {"gone/x.txt", "w", nullptr},    {"link.txt", "w", nullptr},
        {"dangling.txt", "a", nullptr},     {"SUB", "a", nullptr},          {"box500.txt", "w", "box500.txt"},
    };
    for (const bool listingKept : {false, true}) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(c.Requested) + (listingKept ? " (listing kept)" : ""));
            plat::ForgetFolderListings();
            TempFolder dir;
            for (int i = 1; i < (listingKept ? 100 : 3); ++i) WriteWholeFile(dir.File("box" + std::to_string(i) + ".txt"), "");
            WriteWholeFile(dir.File("two.txt"), "");
            WriteWholeFile(dir.File("TWO.txt"), "");
            WriteWholeFile(dir.File("target.txt"), "T");
            std::filesystem::create_directory(dir.File("SUB"));
            std::filesystem::create_symlink(dir.File("target.txt"), dir.File("link.txt"));
            std::filesystem::create_symlink(dir.File("nowhere.txt"), dir.File("dangling.txt"));
            plat::ResolvePath(dir.File("missing.txt"));  // reads (and may keep) the listing
            const std::string expected = plat::ResolvePath(dir.File(c.Requested));
            std::string opened;
            plat::SetFileOpenTap([&](const std::string& path, bool) { opened = path; });
            {
                plat::TextFile f = plat::OpenTextFile(dir.File(c.Requested), c.Mode);
                plat::SetFileOpenTap({});
                ASSERT_EQ(f != nullptr, c.Written != nullptr);
                if (f) std::fputs("written", f.get());
            }
            if (c.Written) {
                EXPECT_EQ(opened, expected);
                if (*c.Written) {
                    EXPECT_EQ(opened, dir.File(c.Written));
                }
                EXPECT_EQ(ReadWholeFile(opened), "written");
            }
            EXPECT_EQ(ReadWholeFile(dir.File("target.txt")), "T");
            EXPECT_FALSE(std::filesystem::exists(dir.File("nowhere.txt")));
            EXPECT_EQ(plat::ListFiles(dir.Path(), "two.txt").size(), 2u);
            EXPECT_EQ(plat::ListFiles(dir.Path(), "box1.txt").size(), 1u);
        }
    }
    plat::ForgetFolderListings();
}

// A box score written again is a new file, not the old one truncated (ext4
// writes a truncated file back at its close); a link is still refused and
// the kept listing of a big folder stays right.
TEST(CreateTextFileAnew, ReplacesARegularFileByANewOneAndRefusesALink) {
    for (const bool listingKept : {false, true}) {
        SCOPED_TRACE(listingKept ? "listing kept" : "small folder");
        plat::ForgetFolderListings();
        TempFolder dir;
        for (int i = 1; i < (listingKept ? 100 : 3); ++i) WriteWholeFile(dir.File("box" + std::to_string(i) + ".txt"), "");
        WriteWholeFile(dir.File("box7.txt"), "an older and longer box score");
        WriteWholeFile(dir.File("target.txt"), "T");
        std::filesystem::create_symlink(dir.File("target.txt"), dir.File("link.txt"));
        plat::ResolvePath(dir.File("missing.txt"));  // reads (and may keep) the listing
        // A viewer holding the old file open still reads it whole.
        plat::TextFile old = plat::OpenTextFile(dir.File("box7.txt"), "r");
        ASSERT_TRUE(old);
        for (const char* name : {"box7.txt", "box500.txt"}) {
            plat::TextFile f = plat::CreateTextFileAnew(dir.File(name), "w+t");
            ASSERT_TRUE(f);
            std::fputs("new", f.get());
        }
        EXPECT_EQ(ReadWholeFile(dir.File("box7.txt")), "new");
        EXPECT_EQ(ReadWholeFile(dir.File("box500.txt")), "new");
        char held[64] = {};
        EXPECT_EQ(std::string(held, std::fread(held, 1, sizeof held, old.get())), "an older and longer box score");
        EXPECT_FALSE(plat::CreateTextFileAnew(dir.File("link.txt"), "wt"));
        EXPECT_EQ(ReadWholeFile(dir.File("target.txt")), "T");
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.txt")));
        EXPECT_EQ(plat::ResolvePath(dir.File("BOX7.TXT")), dir.File("box7.txt"));
        EXPECT_EQ(plat::ResolvePath(dir.File("BOX500.TXT")), dir.File("box500.txt"));
        EXPECT_EQ(plat::ListFiles(dir.Path(), "box7.txt").size(), 1u);
    }
    plat::ForgetFolderListings();
}

// A record read is one positioned read of the file the path names in any
// spelling: the bytes past a short read stay, nothing is read at a negative
// offset, and a FIFO or a folder is refused without blocking.
TEST(RecordReadFile, ReadsRecordsAtTheirOffsetsOfARegularFileOnly) {
    TempFolder dir;
    WriteWholeFile(dir.File("coaches.dat"), "0123456789");
    const long long opensBefore = plat::FileActivityCounters().Opens;
    plat::RecordReadFile file = plat::RecordReadFile::Open(dir.File("Coaches.DAT"));
    ASSERT_TRUE(file);
    EXPECT_EQ(plat::FileActivityCounters().Opens, opensBefore + 1);
    struct SCase {
        long long Offset;
        std::size_t Size;
        std::size_t Read;
        const char* After;
    };
    for (const SCase& c : {SCase{2, 3, 3, "234xxx"}, SCase{7, 6, 3, "789xxx"}, SCase{0, 6, 6, "012345"},
                           SCase{12, 6, 0, "xxxxxx"}, SCase{-1, 6, 0, "xxxxxx"}, SCase{8, 0, 0, "xxxxxx"}}) {
        SCOPED_TRACE(c.Offset);
        char buffer[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
        EXPECT_EQ(file.ReadAt(c.Offset, buffer, c.Size), c.Read);
        EXPECT_EQ(std::string(buffer, 6), c.After);
    }
    EXPECT_FALSE(plat::RecordReadFile::Open(dir.File("missing.dat")));
    std::filesystem::create_directory(dir.File("folder.dat"));
    EXPECT_FALSE(plat::RecordReadFile::Open(dir.File("folder.dat")));
    ASSERT_EQ(::mkfifo(dir.File("fifo.dat").c_str(), 0600), 0);
    EXPECT_FALSE(plat::RecordReadFile::Open(dir.File("fifo.dat")));
}

// Every way of opening a file to write refuses a FIFO at once (opening one
// to write would wait for a reader), and one with a reader too; a regular
// file opened the same way still writes as its mode says.
TEST(FilesForWriting, AreRegularFilesOpenedWithoutWaiting) {
    struct SOpener {
        const char* Name;
        bool (*Opens)(const std::string& path);
    };
    const SOpener openers[] = {
        {"append to a log", [](const std::string& p) { return plat::AppendToTextFile(p, "item\n"); }},
        {"text \"w\"", [](const std::string& p) { return plat::OpenTextFile(p, "wt") != nullptr; }},
        {"text \"a\"", [](const std::string& p) { return plat::OpenTextFile(p, "at") != nullptr; }},
        {"text \"r+\"", [](const std::string& p) { return plat::OpenTextFile(p, "r+") != nullptr; }},
        {"text made anew", [](const std::string& p) { return plat::CreateTextFileAnew(p, "w") != nullptr; }},
        {"record update", [](const std::string& p) { return plat::RecordFile::OpenForUpdate(p).IsOpen(); }},
        {"record truncated", [](const std::string& p) { return plat::RecordFile::OpenTruncated(p).IsOpen(); }},
    };
    TempFolder dir;
    const std::string fifo = dir.File("lnews.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const SOpener& opener : openers) {
        SCOPED_TRACE(opener.Name);
        EXPECT_FALSE(opener.Opens(fifo));
        EXPECT_FALSE(opener.Opens(dir.File("LNEWS.TXT")));  // found in another spelling
        // A reader waiting at the other end: a FIFO all the same.
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        EXPECT_FALSE(opener.Opens(fifo));
        ::close(reader);
        EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    }
    plat::CloseHeldAppends();
    // Appending still appends: the end of the file, whatever the position.
    const std::string log = dir.File("linj.txt");
    WriteWholeFile(log, "first\n");
    {
        plat::TextFile file = plat::OpenTextFile(log, "a");
        ASSERT_TRUE(file);
        std::fseek(file.get(), 0, SEEK_SET);
        std::fputs("second\n", file.get());
    }
    ASSERT_TRUE(plat::AppendToTextFile(log, "third\n"));
    plat::CloseHeldAppends();
    EXPECT_EQ(ReadWholeFile(log), "first\nsecond\nthird\n");
}
