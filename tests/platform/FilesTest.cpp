#include <gtest/gtest.h>

#include "platform/Files.h"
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
