// The opening of a league removes the temporary files a crash left of the
// league's own files, in its folder, "news" and "logos" (in any case of
// their names), and keeps every file of the user's that only looks like one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/LeagueCommit.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(LeagueFolderSweep, RemovesTheLeaguesOwnTemporaryFilesAndKeepsLookAlikes) {
    struct Case {
        const char* path;
        bool removed;
    };
    const Case cases[] = {
        {"players.dat.tmp-x9Y8z7", true},
        {"PLAYERS.DAT.tmp-x9Y8z7", true},
        {"story.dat.tmp-000000", true},
        {"commit.jnl.tmp-Ab12Cd", true},
        {"commit.jnl.data.tmp-Ab12Cd", true},
        {"scouting.txt.tmp-Ab12Cd", true},
        {"notes.txt.tmp-Qw3rty", false},
        {"players.dat.bak.tmp-Qw3rty", false},
        {"players.dat.tmp-x9Y8z", false},
        {"players.dat.tmp-x9Y8z7x", false},
        {"players.dat.tmp-x9Y-z7", false},
        {"today.txt.tmp-Ab12Cd", false},  // a news log's name, out of "news"
        {"logo1.bmp.tmp-Ab12Cd", false},
        {"news/today.txt.tmp-Ab12Cd", true},
        {"news/Story12.TXT.tmp-Ab12Cd", true},
        {"news/tnews3.txt.tmp-Ab12Cd", true},
        {"news/ll.txt.tmp-Ab12Cd", true},
        {"news/story123456789.txt.tmp-Ab12Cd", true},  // the longest number
        {"news/agentlog.txt.tmp-Ab12Cd", true},
        {"news/notes.txt.tmp-Qw3rty", false},
        {"news/story.txt.tmp-Ab12Cd", false},
        {"news/story1x.txt.tmp-Ab12Cd", false},
        {"news/story-1.txt.tmp-Ab12Cd", false},
        {"news/tnews3.doc.tmp-Ab12Cd", false},
        {"news/today.txt.old.tmp-Ab12Cd", false},
        {"news/players.dat.tmp-Ab12Cd", false},
        {"logos/logo7.bmp.tmp-Ab12Cd", true},
        {"logos/logo.bmp.tmp-Ab12Cd", false},
        {"logos/mylogo7.bmp.tmp-Ab12Cd", false},
        {"logos/logo7.png.tmp-Ab12Cd", false},
        {"logos/logo1234567890.bmp.tmp-Ab12Cd", false},
    };
    TempFolder league;
    fs::create_directory(league.File("news"));
    fs::create_directory(league.File("logos"));
    for (const Case& c : cases) WriteWholeFile(league.File(c.path), "bytes");

    EXPECT_EQ(FinishLeagueCommit(league.Path()), std::nullopt);

    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(league.File(c.path)), !c.removed) << c.path;
        if (!c.removed) {
            EXPECT_EQ(ReadWholeFile(league.File(c.path)), "bytes") << c.path;
        }
    }
}

} // namespace
