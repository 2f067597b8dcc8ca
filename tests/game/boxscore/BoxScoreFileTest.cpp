// The box score file of a game, checked byte for byte against a stored file
// for a game state built by hand, and by its edge cases.
#include <gtest/gtest.h>

#include <filesystem>

#include "../stats/StatsFixture.h"
#include "display/Input.h"
#include "game/GameView.h"
#include "game/boxscore/BoxScoreText.h"
#include "support/ShownGames.h"
#include "support/Headless.h"

namespace {

// Each test stages a hand-built game into the fixture's players and game, calls WriteBoxScore, and
// reads the written file back from the league's box folder.
class BoxScoreFile : public StatsFixture {
protected:
    // Reads box<key>.txt from the box folder; the tests read key 7 after a saved write and key 0
    // after an unsaved one.
    static std::string Box(int key) { return ReadWholeFile(LeagueSubPath("box", "box" + std::to_string(key) + ".txt")); }

    // Aggregate order is Id, Positions, AB, R, H, RBI, BB, K, then the defaulted extras; the row
    // for player 38, for example, is 5 at-bats, 1 run, 2 hits, 0 RBI, 0 walks, 1 strikeout, 1
    // double, 1 steal, average .281.
    struct SBatting {
        int Id;
        std::vector<std::uint16_t> Positions;
        int AB, R, H, RBI, BB, K;
        int Doubles = 0, Triples = 0, HomeRuns = 0, SB = 0, CS = 0, SH = 0, SF = 0;
        double Average = 0.0;
    };
    static void Bat(const SBatting& b) {
        CPlayer& p = Player(b.Id);
        // Copies at most five positions; any beyond the fifth are dropped.
        for (std::size_t i = 0; i < b.Positions.size() && i < 5; ++i) p.PositionsPlayed[i] = b.Positions[i];
        SplitBattingLine& g = p.GameBattingLine;
        // Each count is narrowed to its field's width; the staged values are small enough to fit.
        g.AtBats = static_cast<std::uint16_t>(b.AB);
        g.Runs = static_cast<std::uint8_t>(b.R);
        g.Hits = static_cast<std::uint16_t>(b.H);
        g.RunsBattedIn = static_cast<std::uint8_t>(b.RBI);
        g.Walks = static_cast<std::uint8_t>(b.BB);
        g.Strikeouts = static_cast<std::uint16_t>(b.K);
        g.Doubles = static_cast<std::uint8_t>(b.Doubles);
        g.Triples = static_cast<std::uint8_t>(b.Triples);
        g.HomeRuns = static_cast<std::uint8_t>(b.HomeRuns);
        g.StolenBases = static_cast<std::uint8_t>(b.SB);
        g.CaughtStealing = static_cast<std::uint8_t>(b.CS);
        g.SacrificeHits = static_cast<std::uint8_t>(b.SH);
        g.SacrificeFlies = static_cast<std::uint8_t>(b.SF);
        BattingLine& s = p.SeasonBatting;
        s.Average = b.Average;
        // Season totals are a fixed base plus today's count, so they already include the game: a
        // batter with 1 double today gets 11 for the season.
        s.Doubles = static_cast<std::uint8_t>(10 + b.Doubles);
        s.Triples = static_cast<std::uint8_t>(2 + b.Triples);
        s.HomeRuns = static_cast<std::uint8_t>(7 + b.HomeRuns);
        // Season RBI is taken from the staged RBI at this point, so later changes to the game line
        // leave it alone; the wrapping test relies on that.
        s.RunsBattedIn = static_cast<std::uint8_t>(30 + b.RBI);
        s.StolenBases = static_cast<std::uint8_t>(4 + b.SB);
        s.CaughtStealing = static_cast<std::uint8_t>(1 + b.CS);
        s.SacrificeHits = static_cast<std::uint8_t>(b.SH);
        s.SacrificeFlies = static_cast<std::uint8_t>(1 + b.SF);
    }
    // Aggregate order is Id, Innings, Thirds, H, R, ER, BB, K, Pitches, Strikes, Era, W, L, S;
    // Innings 7 with Thirds 2 reads as seven and two-thirds innings.
    struct SPitching {
        int Id, Innings, Thirds, H, R, ER, BB, K, Pitches, Strikes;
        double Era;
        int W, L, S;
    };
    // Copies the game pitching line, the pitch and strike counts and the season record into the
    // player; nothing is derived.
    static void Pitch(const SPitching& x) {
        CPlayer& p = Player(x.Id);
        SplitPitchingLine& g = p.GamePitchingLine;
        g.Innings = static_cast<std::uint16_t>(x.Innings);
        g.Thirds = static_cast<std::uint8_t>(x.Thirds);
        g.Hits = static_cast<std::uint16_t>(x.H);
        g.Runs = static_cast<std::uint8_t>(x.R);
        g.EarnedRuns = static_cast<std::uint8_t>(x.ER);
        g.Walks = static_cast<std::uint8_t>(x.BB);
        g.Strikeouts = static_cast<std::uint16_t>(x.K);
        p.PitchesThrown = static_cast<std::uint16_t>(x.Pitches);
        p.StrikesThrown = static_cast<std::uint16_t>(x.Strikes);
        p.SeasonPitching.Era = x.Era;
        p.SeasonPitching.Wins = static_cast<std::uint8_t>(x.W);
        p.SeasonPitching.Losses = static_cast<std::uint8_t>(x.L);
        p.SeasonPitching.Saves = static_cast<std::uint8_t>(x.S);
    }
    // Fills one four-int hit detail in the order pitcher, outs, runners, inning, exactly as
    // passed.
    static void Detail(std::int32_t (&entry)[4], int pitcher, int outs, int runners, int inning) {
        entry[0] = pitcher;
        entry[1] = outs;
        entry[2] = runners;
        entry[3] = inning;
    }

    // Mediancity at Averagetown, 3 to 4 in ten innings.
    void StageTenInningGame() {
        CGame& g = Game();
        g.InningsPlayed = 10;
        // Indexed by inning, so slot 0 is unused; away sums to 2 + 1 = 3 and home to 1 + 2 + 1 =
        // 4, matching the totals set below, with the home run in the tenth ending it.
        const int awayRuns[11] = {0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0};
        const int homeRuns[11] = {0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 1};
        for (int i = 1; i <= 10; ++i) {
            g.RunsByInning[i][SIDE_AWAY] = awayRuns[i];
            g.RunsByInning[i][SIDE_HOME] = homeRuns[i];
        }
        g.AwayRuns = 3, g.AwayHits = 8, g.AwayErrors = 1;
        g.HomeRuns = 4, g.HomeHits = 10, g.HomeErrors = 0;

        // Empties every spot first so players placed by the fixture cannot stay in the lineups.
        for (auto& side : g.SpotPlayers)
            for (auto& spot : side) spot.clear();
        const SBatting away[] = {
            {38, {8}, 5, 1, 2, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, .281},
            {39, {6}, 4, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, .256},
            {40, {3}, 5, 1, 2, 2, 0, 1, 0, 0, 1, 0, 0, 0, 0, .302},
            {41, {7}, 4, 1, 1, 1, 0, 2, 0, 1, 0, 0, 0, 0, 1, .247},
            {42, {10}, 4, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0},
            {43, {5}, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, .000},
            {44, {9}, 4, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, .199},
            {45, {2}, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, .222},
            {46, {4}, 4, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, .250},
        };
        // Every away spot holds a single player, in batting order.
        for (int spot = 0; spot < 9; ++spot) {
            Bat(away[spot]);
            g.SpotPlayers[SIDE_AWAY][spot] = {&Player(away[spot].Id)};
        }
        const SBatting home[] = {
            {13, {2, 3}, 5, 1, 3, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, .333},
            {14, {3, 2}, 4, 0, 1, 0, 1, 1, 0, 0, 0, 2, 0, 0, 0, .290},
            {15, {6}, 5, 2, 3, 3, 0, 0, 0, 0, 2, 0, 0, 0, 0, .315},
            {16, {8}, 4, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 1, .265},
            {17, {5}, 4, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, .241},
            {18, {7}, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, .230},
            {22, {11, 7}, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, .212},
            {19, {9}, 4, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, .275},
            {20, {4}, 4, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, .260},
            {21, {10}, 4, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, .288},
        };
        for (const SBatting& b : home) Bat(b);
        // Ten home batters go into nine spots: zero-based spot 5 gets player 18 and then player
        // 22, who is listed with two positions.
        const int homeSpots[10] = {0, 1, 2, 3, 4, 5, 5, 6, 7, 8};
        for (int i = 0; i < 10; ++i) g.SpotPlayers[SIDE_HOME][homeSpots[i]].push_back(&Player(home[i].Id));

        // Away hits are charged to home pitchers 1 and 11, and home hits to away pitchers 26 and
        // 27, so each detail names a pitcher staged below.
        Detail(Player(38).GameDoubleDetails[0], 1, 0, 0, 1);
        Detail(Player(44).GameDoubleDetails[0], 11, 2, 1, 8);
        Detail(Player(41).GameTripleDetails[0], 1, 1, 2, 3);
        Detail(Player(40).GameHomeRunDetails[0], 1, 1, 1, 7);
        Detail(Player(13).GameDoubleDetails[0], 26, 0, 0, 2);
        Detail(Player(13).GameDoubleDetails[1], 27, 1, 2, 9);
        Detail(Player(15).GameHomeRunDetails[0], 26, 2, 1, 6);
        Detail(Player(15).GameHomeRunDetails[1], 27, 1, 0, 10);
        Detail(Player(17).GameTripleDetails[0], 26, 0, 1, 4);

        // Player 43 made one error today; his season errors sit in two position slots, 6 and 1.
        Player(43).GameErrors = 1;
        Player(43).FieldingByPosition[5].Errors = 6;
        Player(43).FieldingByPosition[3].Errors = 1;

        // Away pitchers total 7 2/3 + 2 = 9 2/3 innings, since the game ended in the home tenth,
        // and home pitchers total 8 + 1/3 + 1 2/3 = 10.
        g.PitchersUsed[SIDE_AWAY] = {&Player(26), &Player(27)};
        g.PitchersUsed[SIDE_HOME] = {&Player(1), &Player(11), &Player(12)};
        Pitch({26, 7, 2, 8, 3, 3, 2, 5, 112, 70, 3.86, 6, 5, 0});
        Pitch({27, 2, 0, 2, 1, 1, 0, 2, 31, 20, 10.5, 1, 3, 2});
        Pitch({1, 8, 0, 6, 3, 2, 2, 8, 121, 77, 2.9, 9, 4, 0});
        Pitch({11, 0, 1, 1, 0, 0, 0, 1, 9, 6, 0.75, 1, 1, 0});
        Pitch({12, 1, 2, 1, 0, 0, 0, 2, 18, 12, 0.0, 3, 0, 14});
        // Player 11 pitched a third in a hold situation; the win goes to player 12, the loss to
        // player 27, and nobody is credited with a save.
        Player(11).InHoldSituation = 1;
        g.WinningPitcher = &Player(12);
        g.LosingPitcher = &Player(27);
        g.SavePitcher = nullptr;

        // Attendance of 31234 against a capacity of 45000.
        g.Attendance = 31234;
        g.Park->Capacity = 45000;
        g.PlayerOfGame = &Player(15);
        // Three notes are queued; once the box score is written, the first test expects the note
        // list empty and the current note line null.
        g.AddGameNote("Batter Number15 set a career high for RBI in a game!");
        g.AddGameNote("Pitcher Number1 sets a career high for K's in a game!");
        g.AddGameNote("Batter Number13 extends his hitting streak to a career high 12 games!");
    }
};

// The saved write is compared with the stored file byte for byte, and the note state is checked
// afterwards.
TEST_F(BoxScoreFile, ATenInningGameMatchesItsStoredBoxScore) {
    StageTenInningGame();
    Game().WriteBoxScore(true);
    const std::string expected =
        ReadWholeFile(std::string(VELK_SOURCE_DIR) + "/tests/game/boxscore/box_ten_innings.txt");
    // Guards the comparison: if the stored file could not be read, an empty box would otherwise
    // pass against an empty expectation.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Box(7), expected);
    EXPECT_EQ(Game().BoxNoteLines.GetSize(), 0);
    EXPECT_EQ(Game().CurrentBoxNoteLine, nullptr);
}

TEST_F(BoxScoreFile, AnUnsavedBoxScoreIsBoxZeroHeadedWithTheGameKey) {
    StageTenInningGame();
    // An unsaved write always lands in box0.txt, whatever the key, while its first line carries
    // the key; the loop checks key 0 and the all-star key.
    for (int key : {0, GAME_KEY_ALL_STAR}) {
        Game().GameKey = key;
        Game().WriteBoxScore(false);
        const std::string box = Box(0);
        EXPECT_EQ(box.substr(0, box.find('\n')), "1   Game No.: " + std::to_string(key) + ".");
    }
    // The loop leaves the all-star key in place, so only the saved write below creates the file
    // named after it.
    EXPECT_FALSE(std::filesystem::exists(LeagueSubPath("box", "box5000.txt")));
    Game().WriteBoxScore(true);
    EXPECT_TRUE(std::filesystem::exists(LeagueSubPath("box", "box5000.txt")));
}

TEST_F(BoxScoreFile, WithoutABoxFolderNothingIsWritten) {
    StageTenInningGame();
    // Removes the whole box folder; the saved write must not create it again.
    std::filesystem::remove_all(LeagueSubPath("box", ""));
    Game().WriteBoxScore(true);
    EXPECT_FALSE(std::filesystem::exists(LeagueSubPath("box", "box7.txt")));
}

TEST_F(BoxScoreFile, AHomeSideThatNeededNoLastHalfShowsAnX) {
    StageTenInningGame();
    // Turns the game into nine innings: the tenth is cleared and away's seventh-inning run
    // removed, so the totals fall to 2 and 3.
    Game().InningsPlayed = 9;
    Game().RunsByInning[10][SIDE_HOME] = 0;
    Game().RunsByInning[10][SIDE_AWAY] = 0;
    Game().AwayRuns = 2;
    Game().RunsByInning[7][SIDE_AWAY] = 0;
    Game().HomeRuns = 3;
    Game().WriteBoxScore(true);
    const std::string box = Box(7);
    // The home ninth holds 0 in RunsByInning, yet the line score is expected to show X there; home
    // keeps 3 runs, 10 hits and no errors.
    EXPECT_NE(box.find("\n3  Averagetown     1 0 0 0 0 2 0 0 X    3 10  0 \n"), std::string::npos)
        << box.substr(0, 400);
    EXPECT_NE(box.find("\n3  Mediancity      0 0 2 0 0 0 0 0 0    2  8  1 \n"), std::string::npos);
}

TEST_F(BoxScoreFile, CountingListsBreakAfterSeventyCharacters) {
    StageTenInningGame();
    // Odd ids get 2 RBI and even ids 1, e.g. 13 % 2 + 1 = 2, so the home RBI list grows long
    // enough to wrap.
    for (int id = 13; id <= 22; ++id) Player(id).GameBattingLine.RunsBattedIn = static_cast<std::uint8_t>(id % 2 + 1);
    Game().WriteBoxScore(true);
    const std::string box = Box(7);
    // Looks for the RBI heading only after the home team's section, so the away list is skipped.
    const std::size_t head = box.find("6 Runs Batted In: \n", box.find("6  Averagetown"));
    ASSERT_NE(head, std::string::npos);
    std::vector<std::string> lines;
    // Collects the lines after the heading until the first empty line.
    for (std::size_t at = box.find('\n', head) + 1; box.compare(at, 1, "\n") != 0; at = box.find('\n', at) + 1)
        lines.push_back(box.substr(at, box.find('\n', at) - at));
    ASSERT_GE(lines.size(), 2u);
    for (const std::string& line : lines) {
        // Every wrapped line starts with "1" and seven blanks, ends in a blank, and has no doubled
        // comma where it broke.
        EXPECT_EQ(line.substr(0, 8), "1       ");
        EXPECT_EQ(line.back(), ' ');
        EXPECT_EQ(line.find(",,"), std::string::npos);
    }
    // The first line runs past 70 characters, so the break comes once the line has passed 70, not
    // before.
    EXPECT_GT(lines[0].size(), 70u);
    // Player 13 now has 2 game RBI, while his season stayed 30 + the staged 1 = 31.
    EXPECT_NE(lines[0].find(" B. Number13 2  (31),"), std::string::npos);
}

TEST_F(BoxScoreFile, ParagraphLinesCloseAtTheFirstWordAfterEightyCharacters) {
    const std::string word = "abcdefghi";  // nine letters and a blank per word
    std::string text;
    // Nine ten-character words make 90 characters, with "tail" after them.
    for (int i = 0; i < 9; ++i) text += word + " ";
    Game().AddBoxScoreNote(text + "tail");
    ASSERT_EQ(Game().BoxNoteLines.GetSize(), 1);
    const std::string first = Game().BoxNoteLines.GetAt(0)->Text;
    // The line closes after eight words, exactly 80 characters, and the ninth word opens the next
    // line along with "tail" and a trailing blank.
    EXPECT_EQ(first, "1       " + text.substr(0, 80) + "\n");
    EXPECT_EQ(Game().CurrentBoxNoteLine->Text, "1       " + word + " tail ");
    // The next note continues the open line instead of starting a new one; after it the current
    // line ends with "cut" and a blank.
    Game().AddBoxScoreNote("cut  short");
    EXPECT_EQ(Game().CurrentBoxNoteLine->Text, "1       " + word + " tail cut ");
}

// A game on screen shows its box score in the viewer at once.
class ShownBoxScore : public BoxScoreFile {
protected:
    HeadlessDisplay screen_;  // made before the league folder of the fixture
    // The game is shown on this view for the test, and the display records what the viewer draws.
    CUnattendedGameView screenView_;
};

TEST_F(ShownBoxScore, OpensTheViewerOnTheFileJustWritten) {
    StageTenInningGame();
    // Escape is fed before the unsaved write, which is expected to open the viewer with the box
    // just written.
    Game().ShowOn(screenView_);
    screen_.Key(KEY_ESCAPE);
    Game().WriteBoxScore(false);
    EXPECT_TRUE(screen_.HasText("Box Scores"));
    EXPECT_TRUE(screen_.HasText("   Mediancity at Averagetown "));
    // Hands the game a null view at the end so it is no longer shown on screenView_.
    Game().ShowOn(NullGameView());
}

// Ordinals use st, nd and rd only for 1, 2 and 3, giving "11th" and even "21th", and an empty
// string for 0 and negatives; the link pads "7.htm" with blanks to the nine characters that
// "12345.htm" fills, then ends in '$'.
TEST(BoxScoreText, InningOrdinals) {
    const std::pair<int, const char*> cases[] = {{0, ""},           {1, "1st inning"},  {2, "2nd inning"},
                                                 {3, "3rd inning"}, {4, "4th inning"},  {11, "11th inning"},
                                                 {21, "21th inning"}, {-2, ""}};
    for (const auto& [n, text] : cases) EXPECT_EQ(GetInningOrdinal(n), text) << n;
    EXPECT_EQ(PlayerLink(7), "\xA7" "7.htm    $");
    EXPECT_EQ(PlayerLink(12345), "\xA7" "12345.htm$");
}

} // namespace
