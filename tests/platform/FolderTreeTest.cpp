// A folder built under a name of its own and put in place whole: a new
// unique folder, the whole tree flushed, and one rename that never replaces
// what is at the name.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/FolderTree.h"
#include "support/FileErrorLog.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The name is the prefix plus six characters; two calls with the same prefix give two distinct
// folders, and a parent that does not exist gives an empty string.
TEST(FolderTree, AUniqueFolderIsNewEmptyAndNamedWithItsPrefix) {
    TempFolder dir;
    const std::string first = plat::CreateUniqueFolder(dir.Path(), "build.tmp-");
    const std::string second = plat::CreateUniqueFolder(dir.Path(), "build.tmp-");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    for (const std::string& made : {first, second}) {
        EXPECT_TRUE(fs::is_directory(made));
        EXPECT_TRUE(fs::is_empty(made));
        const std::string name = fs::path(made).filename().string();
        EXPECT_TRUE(name.starts_with("build.tmp-")) << name;
        // With the 10-character prefix "build.tmp-", each name is 16 characters long.
        EXPECT_EQ(name.size(), std::string("build.tmp-").size() + 6) << name;
    }
    // errno is cleared so that ENOENT can only come from this call.
    errno = 0;
    EXPECT_EQ(plat::CreateUniqueFolder(dir.File("missing"), "build.tmp-"), "");
    EXPECT_EQ(errno, ENOENT);
}

// Whatever is at the name stays, even an empty folder, and the folder to
// move stays whole where it was.
TEST(FolderTree, AFolderMovesIntoPlaceWholeAndNeverOverWhatIsThere) {
    // Each case is something placed at the target name beforehand, and whether the move is then
    // expected to succeed.
    struct Case {
        const char* what;
        std::function<void(const std::string& target)> make;
        bool moves;
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) {}, true},
        {"an empty folder", [](const std::string& target) { fs::create_directory(target); }, false},
        {"a folder with a file",
         [](const std::string& target) {
             fs::create_directory(target);
             WriteWholeFile(target + "/notes.txt", "mine");
         },
         false},
        {"a file", [](const std::string& target) { WriteWholeFile(target, "mine"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        // The source holds one file at its top and one in a subfolder, so a move that left part of
        // the tree behind would show.
        const std::string from = dir.File("build/league"), to = dir.File("New.lg");
        fs::create_directories(from + "/news");
        WriteWholeFile(from + "/league.dat", "league");
        WriteWholeFile(from + "/news/lnews.txt", "news");
        c.make(to);
        // errno is cleared so that EEXIST is known to come from the refused move.
        errno = 0;
        EXPECT_EQ(plat::MoveFolderIntoPlace(from, to), c.moves);
        // The folder that should hold the whole tree afterwards: the target if the move succeeded,
        // the source if not.
        const std::string whole = c.moves ? to : from;
        EXPECT_EQ(ReadWholeFile(whole + "/league.dat"), "league");
        EXPECT_EQ(ReadWholeFile(whole + "/news/lnews.txt"), "news");
        EXPECT_EQ(fs::exists(from), !c.moves);
        if (!c.moves) {
            EXPECT_EQ(errno, EEXIST);
            // A refused move must not have merged the source's files into a folder already at the
            // target.
            EXPECT_FALSE(fs::exists(to + "/league.dat"));
        }
    }
    // Moving a source that does not exist fails with ENOENT and leaves nothing at the target.
    TempFolder dir;
    errno = 0;
    EXPECT_FALSE(plat::MoveFolderIntoPlace(dir.File("missing"), dir.File("New.lg")));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(fs::exists(dir.File("New.lg")));
}

TEST(FolderTree, AFlushedTreeReportsNothingAndAMissingOneIsNamed) {
    TempFolder dir;
    fs::create_directories(dir.File("tree/news"));
    WriteWholeFile(dir.File("tree/league.dat"), "league");
    WriteWholeFile(dir.File("tree/news/lnews.txt"), "news");
    fs::create_directory_symlink("/", dir.File("tree/root"));  // never followed
    // The log should stay empty while the real tree is flushed, and should name the path once a
    // missing tree is flushed.
    FileErrorLog errors;
    EXPECT_TRUE(plat::SyncFolderTree(dir.File("tree")));
    EXPECT_TRUE(errors.Errors().empty());
    EXPECT_FALSE(plat::SyncFolderTree(dir.File("missing")));
    EXPECT_TRUE(errors.Mentions("missing"));
}

} // namespace
