// A game whose counts are dropped leaves the league folder as it found it:
// the 500th career home run it played writes a story, news lines and a
// record-book entry, and quitting the game (jumped into from hidden play, or
// shown from its first pitch), or ending an exhibition or a game of the
// all-star day, takes them back with the players, a story file it made new
// and news logs whose names the folder spells in capitals included. A
// finished league game keeps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "PostGameFixture.h"
#include "game/GameConstants.h"
#include "news/StoryCount.h"
#include "news/StoryStore.h"
#include "platform/Files.h"
#include "records/PlayerStats.h"
#include "records/RecordBook.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using FolderBytes = std::map<std::string, std::string>;

// The hidden game of a run the user watches: a feat of the league's jump-in
// options switches it to the view it names (itself: nothing is drawn).
class CJumpableView : public CNullGameView {
public:
    CGameView* JumpInView() override { return this; }
};

// A game a person watches, played without a screen.
class CWatchedView : public CNullGameView {
public:
    bool ShowsPlay() const override { return true; }
};

class DroppedGameTraces : public PostGameFixture {
protected:
    void SetUp() override {
        PostGameFixture::SetUp();
        fs::create_directory(LeagueSubPath(fname::kNewsFolder, ""));
        // The calendar's live record book, on disk as in memory.
        g_RecordBook = std::make_unique<CRecordBook>();
        g_League.JumpHitlessInnings = g_League.JumpEighteenStrikeouts = g_League.JumpThreeHomers = 0;
        g_League.JumpFiveHits = g_League.JumpNineRbi = g_League.JumpHit3000 = g_League.JumpHomer500 = 0;
    }

    // Every file of the league folder with its bytes, after the league record
    // and the record book in memory are written out as a save would.
    static FolderBytes SavedFolder() {
        EXPECT_TRUE(g_League.Save());
        EXPECT_TRUE(g_RecordBook->Save());
        FolderBytes files;
        const fs::path root = LeagueFolderPath();
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), root).string()] = ReadWholeFile(entry.path().string());
        return files;
    }

    static int TeamHomeRunRecord(int team) {
        return g_RecordBook->TeamEntry(team, REC_HOME_RUNS) ? g_RecordBook->TeamEntry(team, REC_HOME_RUNS)->CountValue : 0;
    }
};

void WithCareerHomeRuns(CPlayer& p, int career) {
    // A slot holds one byte: 200 a season.
    int left = career - p.SeasonBatting.HomeRuns;
    for (BattingHistorySlot& slot : p.BattingHistory) {
        slot.HomeRuns = static_cast<std::uint8_t>(std::min(left, 200));
        left -= slot.HomeRuns;
    }
    ASSERT_EQ(GetCareerHomeRuns(p), career);
}

// The batter up hits his 500th career home run: a milestone story, and a
// team season record with its news lines.
void HitThe500thHomeRun(CGame& g) {
    ASSERT_NE(g.Batter, nullptr);
    CPlayer& batter = *g.Batter;
    batter.SeasonBatting.HomeRuns = 30;  // 31 after it: a team record with news
    WithCareerHomeRuns(batter, 499);
    g.PitchingTactic = g.OffensiveTactic = 0;
    const int storiesBefore = ReadStoryCount();
    g.ApplyOutcome(PA_HOME_RUN);
    EXPECT_EQ(GetCareerHomeRuns(batter), 500);
    if (g.KeepsItsCounts()) {
        EXPECT_EQ(ReadStoryCount(), storiesBefore + 1) << "the milestone story";
    }
    g.EndPlateAppearance();
}

void PlaySteps(CGame& g, int steps) {
    for (int step = 0; step < steps && !g.IsOver; ++step) g.PlayStep();
}

// The game's own plays, then the 500th homer, then more plays.
std::unique_ptr<CGame> StartWithThe500thHomer(CGameView& view, bool exhibition, int gameKey) {
    auto g = std::make_unique<CGame>(1, 2, view, exhibition, gameKey);
    EXPECT_TRUE(g->CanBePlayed);
    PlaySteps(*g, 8);
    HitThe500thHomeRun(*g);
    return g;
}

void Quit(CGame& g) {
    EXPECT_FALSE(g.IsOver);
    g.IsOver = false;
}

// Every road by which a game's counts are dropped. The files a finished
// dropped game keeps by design (the box score of an all-star-day game and
// its play-by-play log) are named.
TEST_F(DroppedGameTraces, ADroppedGameLeavesTheLeagueFolderByteForByteAsBefore) {
    struct SCase {
        const char* Name;
        std::function<void()> Arrange;  // the league's settings for the game
        std::function<std::unique_ptr<CGame>()> Play;
        bool SetsRecord;  // an exhibition sets none
        std::vector<std::string> KeptFiles;
    };
    CJumpableView jumpable;
    CWatchedView watched;
    const SCase cases[] = {
        {"hidden, the 500th homer before the jump, jumped into and quit",
         // The only jump-in option on: the game keeps what it writes from
         // its set-up on, as only such a game can be jumped into.
         [] { g_League.JumpHomer500 = 1; },
         [&] {
             auto g = StartWithThe500thHomer(jumpable, false, 4);
             EXPECT_FALSE(g->JumpedIn);
             WithCareerHomeRuns(*g->Batter, 499);
             g->CheckJumpIn();
             EXPECT_TRUE(g->JumpedIn) << "a chance for the 500th home run";
             PlaySteps(*g, 12);
             Quit(*g);
             return g;
         },
         true,
         {}},
        {"shown and quit",
         [] {},
         [&] {
             auto g = StartWithThe500thHomer(watched, false, 4);
             PlaySteps(*g, 12);
             Quit(*g);
             return g;
         },
         true,
         {}},
        {"hidden exhibition",
         [] {},
         [] {
             auto g = StartWithThe500thHomer(NullGameView(), true, 0);
             g->Play();
             EXPECT_TRUE(g->IsOver);
             return g;
         },
         false,
         {}},
        {"league game of the all-star day",
         [] { g_League.CurrentDay = g_League.AllStarDay = 190; },
         [] {
             auto g = StartWithThe500thHomer(NullGameView(), false, 3);
             g->Play();
             EXPECT_TRUE(g->IsOver);
             return g;
         },
         true,
         {"box/box3.txt", "box/log3.txt"}},
        // The story file the game writes is not there before it: the quit
        // removes the one the game made.
        {"shown and quit, its story file new",
         [] {
             ASSERT_TRUE(plat::RemoveFile(StoryFilePath(2)));
             ASSERT_FALSE(plat::FileExists(StoryFilePath(2)));
         },
         [&] {
             auto g = StartWithThe500thHomer(watched, false, 4);
             EXPECT_TRUE(plat::FileExists(StoryFilePath(2))) << "the milestone story";
             PlaySteps(*g, 12);
             Quit(*g);
             return g;
         },
         true,
         {}},
        // The logs are found whatever the case of their names: the lines the
        // game appended go from the files it appended them to.
        {"shown and quit, the logs spelt in capitals",
         [] {
             plat::CloseHeldAppends();
             for (const auto& entry : fs::directory_iterator(LeagueSubPath(fname::kNewsFolder, ""))) {
                 const std::string name = entry.path().filename().string();
                 if (name.starts_with("story")) continue;
                 std::string upper = name;
                 std::transform(upper.begin(), upper.end(), upper.begin(),
                                [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
                 fs::rename(entry.path(), entry.path().parent_path() / upper);
             }
             ASSERT_TRUE(fs::exists(LeagueSubPath(fname::kNewsFolder, "LNEWS.TXT")));
             ASSERT_TRUE(fs::exists(LeagueSubPath(fname::kNewsFolder, "TNEWS1.TXT")));
         },
         [&] {
             auto g = StartWithThe500thHomer(watched, false, 4);
             EXPECT_GT(fs::file_size(LeagueSubPath(fname::kNewsFolder, "LNEWS.TXT")),
                       std::string_view("1     Earlier news\n").size())
                 << "the record's news line";
             PlaySteps(*g, 12);
             Quit(*g);
             return g;
         },
         true,
         {}},
    };
    // What the league wrote before: news in the league's and a team's logs,
    // a story, and the next story's file left empty by a season reset.
    g_League.AppendNews("1     Earlier news");
    CTeam home;
    home.Load(1);
    home.AppendNews("1    Earlier team news");
    CStoryEntry earlier = NewStoryEntry();
    earlier.WriteHeadline("EARLIER STORY");
    ASSERT_TRUE(WriteStoryEntryAndCount(earlier));
    plat::OpenTextFile(StoryFilePath(2), "w");
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Arrange();
        FolderBytes before = SavedFolder();
        auto game = c.Play();
        if (c.SetsRecord) {
            EXPECT_GT(TeamHomeRunRecord(1) + TeamHomeRunRecord(2), 0) << "a record was set in play";
        }
        game.reset();
        FolderBytes after = SavedFolder();
        for (const std::string& kept : c.KeptFiles) {
            EXPECT_TRUE(after.contains(kept)) << kept;
            before.erase(kept);
            after.erase(kept);
        }
        for (const auto& [name, bytes] : before) {
            const auto it = after.find(name);
            ASSERT_NE(it, after.end()) << name << " is gone";
            EXPECT_TRUE(it->second == bytes) << name << " differs";
        }
        for (const auto& [name, bytes] : after) EXPECT_TRUE(before.contains(name)) << name << " is new";
        g_League.AllStarDay = g_League.JumpHomer500 = 0;
    }
}

// The same 500th homer in a league game played to its end keeps its story,
// its news lines and its record.
TEST_F(DroppedGameTraces, AFinishedLeagueGameKeepsItsStoryNewsAndRecord) {
    g_League.JumpHomer500 = 1;
    CJumpableView jumpable;
    auto game = StartWithThe500thHomer(jumpable, false, 4);
    game->Play();
    ASSERT_TRUE(game->IsOver);
    game.reset();
    EXPECT_EQ(ReadStoryCount(), 1);
    EXPECT_GE(TeamHomeRunRecord(1) + TeamHomeRunRecord(2), 31);
    EXPECT_NE(ReadWholeFile(LeagueSubPath(fname::kNewsFolder, "lnews.txt")).find("31"), std::string::npos);
    EXPECT_FALSE(ReadWholeFile(LeagueSubPath(fname::kNewsFolder, "story1.txt")).empty());
}

} // namespace
