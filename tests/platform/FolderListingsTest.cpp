// Names resolved in a big folder, whose listing is kept between lookups: the
// program's own files and removals show at once, and so does a file another
// program made once the folder's stamp has moved.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/AtomicFile.h"
#include "platform/Files.h"
#include "platform/FolderListings.h"
#include "support/TempFolder.h"

namespace {

class BigFolder : public ::testing::Test {
protected:
    void SetUp() override {
        plat::ForgetFolderListings();
        for (int i = 0; i < 100; ++i) WriteWholeFile(dir.File("box" + std::to_string(i) + ".txt"), "x");
        // The listing is read and kept by the first lookup of a missing name.
        EXPECT_EQ(plat::ResolvePath(dir.File("missing.txt")), dir.File("missing.txt"));
    }
    void TearDown() override { plat::ForgetFolderListings(); }

    // As a change by another program shows: the folder's stamp moves.
    void MoveFolderStamp() {
        const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, dir.Path().c_str(), times, 0), 0);
    }

    TempFolder dir;
};

TEST_F(BigFolder, OwnFilesAndRemovalsShowAtOnceInTheirOneSpelling) {
    {
        auto f = plat::RecordFile::OpenTruncated(dir.File("Box1000.TXT"));
        ASSERT_TRUE(f);
    }
    EXPECT_EQ(plat::ResolvePath(dir.File("box1000.txt")), dir.File("Box1000.TXT"));
    ASSERT_TRUE(plat::SaveFileAtomically(dir.File("LOG1000.txt"), "saved"));
    EXPECT_EQ(plat::ResolvePath(dir.File("log1000.TXT")), dir.File("LOG1000.txt"));
    // A save over it under another spelling keeps the one file.
    ASSERT_TRUE(plat::SaveFileAtomically(dir.File("log1000.txt"), "again"));
    EXPECT_EQ(ReadWholeFile(dir.File("LOG1000.txt")), "again");
    EXPECT_EQ(plat::ListFiles(dir.Path(), "log*").size(), 1u);

    ASSERT_TRUE(plat::RemoveFile(dir.File("box1000.txt")));
    EXPECT_EQ(plat::ResolvePath(dir.File("BOX1000.txt")), dir.File("BOX1000.txt"));
    EXPECT_TRUE(plat::CopyFile(dir.File("box1.txt"), dir.File("bOx1000.txt")));
    EXPECT_EQ(plat::ResolvePath(dir.File("box1000.txt")), dir.File("bOx1000.txt"));
}

// Saves of new files (a temporary file renamed into place) keep the listing
// without reading the folder again, however many they are; where two
// spellings of a name stand, the one that stays is found after the other goes.
TEST_F(BigFolder, SavesDoNotReadTheFolderAgain) {
    const long long reads = plat::FolderReads();
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(plat::SaveFileAtomically(dir.File("page" + std::to_string(i) + ".htm"), "x"));
    EXPECT_EQ(plat::FolderReads(), reads);
    EXPECT_EQ(plat::ResolvePath(dir.File("PAGE7.HTM")), dir.File("page7.htm"));

    WriteWholeFile(dir.File("Twin.txt"), "a");
    WriteWholeFile(dir.File("TWIN.txt"), "b");
    MoveFolderStamp();
    plat::ForgetFolderListings();
    const std::string kept = plat::ResolvePath(dir.File("twin.txt"));
    ASSERT_TRUE(plat::RemoveFile(kept));
    const std::string other = kept == dir.File("Twin.txt") ? dir.File("TWIN.txt") : dir.File("Twin.txt");
    EXPECT_EQ(plat::ResolvePath(dir.File("twin.txt")), other);
}

TEST_F(BigFolder, AnotherProgramsFileIsFoundOnceTheFolderChanged) {
    WriteWholeFile(dir.File("Other.TXT"), "theirs");
    MoveFolderStamp();
    EXPECT_EQ(plat::ResolvePath(dir.File("other.txt")), dir.File("Other.TXT"));
    ::unlink(dir.File("box5.txt").c_str());
    MoveFolderStamp();
    EXPECT_EQ(plat::ResolvePath(dir.File("BOX5.TXT")), dir.File("BOX5.TXT"));
}

// A name is resolved component by component when its folder is not named
// exactly; a new file in an exactly named folder needs only that folder.
TEST(ResolvePath, NewAndOldFilesInAFolderOfAnotherSpelling) {
    plat::ForgetFolderListings();
    TempFolder dir;
    ASSERT_TRUE(std::filesystem::create_directory(dir.File("News")));
    WriteWholeFile(dir.File("News/Tnews1.txt"), "x");
    EXPECT_EQ(plat::ResolvePath(dir.File("NEWS/tnews1.TXT")), dir.File("News/Tnews1.txt"));
    EXPECT_EQ(plat::ResolvePath(dir.File("news/tnews2.txt")), dir.File("News/tnews2.txt"));
    EXPECT_EQ(plat::ResolvePath(dir.File("News/TNEWS1.txt")), dir.File("News/Tnews1.txt"));
    EXPECT_EQ(plat::ResolvePath(dir.File("News/tnews2.txt")), dir.File("News/tnews2.txt"));
    EXPECT_EQ(plat::ResolvePath(dir.File("Gone/x.txt")), dir.File("Gone/x.txt"));
}

} // namespace
