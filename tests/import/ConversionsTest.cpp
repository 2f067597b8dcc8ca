// The conversions of database statistics into a player: innings texts,
// position texts, last year's platoon splits, roles, durations, stealing,
// fielding percentages, the outfielders' spread and the rate rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/BattingImport.h"
#include "import/DatabaseRows.h"
#include "import/FieldingImport.h"
#include "import/OtherRatings.h"
#include "import/PitchingImport.h"
#include "import/DatabaseFixture.h"
#include "platform/Random.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

// SetUp gives each test a fresh league for 1962 with generic splits off. It also seeds the random
// source with 62, so rates that draw random numbers repeat from run to run. TearDown resets the
// league so later tests start from a default one.
class ConversionTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_League = CLeague();
        g_League.Year = 1962;
        g_League.ImportGenericSplits = 0;
        plat::SeedRandom(62);
    }
    void TearDown() override { g_League = CLeague(); }

    // The fixture written and loaded for the import year.
    SDatabaseRows Load(const SDatabaseFixture& db, int year) {
        // All four CSV files are written into the temporary folder and loaded for the year. A
        // failed load is only recorded by EXPECT_FALSE, so the rows are still returned and may be
        // empty.
        db.WriteTo(folder_.Path());
        SDatabaseRows rows;
        EXPECT_FALSE(LoadDatabaseRows(folder_.Path(), year, rows).Failed());
        return rows;
    }

    TempFolder folder_;
};

// The digits after the point count thirds (".66" is 2, ".33" is 1), and thirds carry into innings
// at three. For example, 100.66 plus 100.66 is 200 innings and 4 thirds, which becomes 201 and 1.
// Three "0.33" make one whole inning, while "", "5." and ".6" give 0/0, 5/0 and 0/2.
TEST(InningsText, WholeInningsAndThirdsWithTheCarry) {
    struct Case {
        std::vector<std::string> texts;
        int innings;
        int thirds;
    };
    const Case cases[] = {{{"100.66"}, 100, 2},      {{"100.66", "100.66"}, 201, 1}, {{"7.33"}, 7, 1},
                          {{"12"}, 12, 0},           {{""}, 0, 0},                   {{"5."}, 5, 0},
                          {{".6"}, 0, 2},            {{"0.33", "0.33", "0.33"}, 1, 0}};
    for (const Case& c : cases) {
        int innings = 0;
        int thirds = 0;
        for (const std::string& text : c.texts) AddInnings(text, innings, thirds);
        EXPECT_EQ(innings, c.innings) << c.texts[0];
        EXPECT_EQ(thirds, c.thirds) << c.texts[0];
    }
}

TEST(PositionText, SlashAndAsteriskAreTakenOffTheLetter) {
    const std::pair<const char*, int> cases[] = {{"/*O", 8}, {"*", -1}, {"/", -1}, {"", 10}, {"C...", 2},
                                                 {"O", 8},   {"S", 6},  {"1", 3},  {"x", 0},  {"*D", 10}};
    for (const auto& [text, position] : cases) EXPECT_EQ(PositionOfText(text), position) << text;
    const std::pair<const char*, int> codes[] = {{"P", 1}, {"SS", 6}, {"OF", 8}, {"CF", 8}, {"RF", 9}, {"DH", 0}, {"ss", 0}};
    for (const auto& [text, position] : codes) EXPECT_EQ(ParsePositionCode(text), position) << text;
}

// The right-handed share rounds two thirds of the total: 100 gives 67, 1 gives 1 and 550 gives
// 367. The left-handed share is what remains of the total in each case (33, 1, 0 and 183).
TEST(LastYearSplits, TwoThirdsAgainstRightHandersRoundedHalfUp) {
    const int cases[][3] = {{100, 67, 33}, {2, 1, 1}, {1, 1, 0}, {550, 367, 183}};
    for (const auto& c : cases) {
        EXPECT_EQ(RightHandedShare(c[0]), c[1]) << c[0];
        EXPECT_EQ(LeftHandedShare(c[0]), c[2]) << c[0];
    }
}

// The cases are neighbours: (30,16,14) gives role 1. Raising the third value to 15 gives 3,
// lowering the second to 15 gives 2, and all zeros gives 2.
TEST(PitcherRole, BySavesStartsAndReliefGames) {
    const int cases[][4] = {{30, 16, 14, 1}, {30, 16, 15, 3}, {30, 15, 14, 2}, {0, 0, 0, 2}};
    for (const auto& c : cases) EXPECT_EQ(PitcherRoleOfLine(c[0], c[1], c[2]), c[3]) << c[0] << " " << c[1] << " " << c[2];
}

// The era moves the starter bands: 200/32 = 6.25 innings per start gives 3 in 1985 but 2 in 1975.
// A reliever at 60/65, about 0.92 innings a game, gives 2, while 0.5 gives 1 and 1.8 gives 5.
TEST(Durations, ByInningsPerStartOrGameAndTheEra) {
    EXPECT_EQ(StarterDuration(200.0 / 32, 1985), 3);
    EXPECT_EQ(StarterDuration(200.0 / 32, 1975), 2);
    EXPECT_EQ(StarterDuration(4.9, 1990), 1);
    EXPECT_EQ(StarterDuration(8.0, 1950), 5);
    EXPECT_EQ(RelieverDuration(60.0 / 65), 2);
    EXPECT_EQ(RelieverDuration(0.5), 1);
    EXPECT_EQ(RelieverDuration(1.8), 5);
}

// Arguments are steals and times caught. Two steals with none caught still rates 1, while 40/10
// rates 4 and 30/2 rates 5. Near-even records separate: 7/4 gives 3, but 6/4 and 5/5 give 2, and
// 4/6 gives 1.
TEST(Stealing, BySuccessRateOnceAboveTwoSteals) {
    const int cases[][3] = {{40, 10, 4}, {2, 0, 1}, {30, 2, 5}, {7, 4, 3}, {6, 4, 2}, {5, 5, 2}, {4, 6, 1}};
    for (const auto& c : cases) EXPECT_EQ(StealingRating(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

// Successive Next calls hand out 7, 8 and 9 and then start again at 7.
TEST(OutfieldRotation, LeftCentreRightAndAgain) {
    COutfieldRotation rotation;
    std::vector<int> handed;
    for (int i = 0; i < 4; ++i) handed.push_back(rotation.Next());
    EXPECT_EQ(handed, (std::vector<int>{7, 8, 9, 7}));
}

TEST_F(ConversionTest, TwoRowsOfOneSeasonFillOneHistorySlot) {
    SDatabaseFixture db;
    db.Pitching.push_back(PitchingRow("ace01", 1960, "NY", "A", {5, 4, 20, 10}, "100.66", {90, 40, 8, 30, 60}));
    db.Pitching.push_back(PitchingRow("ACE01", 1960, "bos", "A", {3, 2, 12, 6}, "100.66", {80, 30, 6, 20, 50}));
    db.Pitching.push_back(PitchingRow("ace01", 1961, "BOS", "A", {10, 5, 30, 30}, "200.00", {}));
    db.Batting.push_back(BattingRow("ace01", 1960, "NY", "A", {20, 40, 2, 8, 10, 2, 0, 0}, "P"));
    db.Batting.push_back(BattingRow("ace01", 1960, "BOS", "A", {12, 20, 1, 4, 4}, "P"));
    const SDatabaseRows rows = Load(db, 1962);
    CPlayer p;
    ImportBatting(1962, "ace01", p, rows);
    ImportPitching(1962, "ace01", p, rows);
    const PitchingHistorySlot& slot = p.PitchingHistory[0];
    EXPECT_EQ(slot.Year, 1960);
    EXPECT_EQ(slot.Innings, 201);
    EXPECT_EQ(slot.Thirds, 1);
    EXPECT_EQ(slot.Wins, 8);
    EXPECT_EQ(ReadFixedBuffer(slot.Teams), " NY BOS");
    EXPECT_EQ(p.PitchingHistory[1].Year, 1961);
    EXPECT_EQ(p.BattingHistory[0].AtBats, 60);
    EXPECT_EQ(p.BattingHistory[0].Hits, 12);
    EXPECT_DOUBLE_EQ(p.BattingHistory[0].Average, 0.2);
    EXPECT_EQ(ReadFixedBuffer(p.BattingHistory[0].Teams), " NY BOS");
    EXPECT_EQ(p.PitchingHistory[2].Year, 0);  // no row of the import year
}

// The two 1962 rows are summed: at bats 60+40 = 100, and plate appearances are 100 + 10 walks + 1
// hit by pitch = 111. Splitting the 100 at bats gives 67 and 33, and splitting the 30 hits gives
// 20 and 10.
TEST_F(ConversionTest, ImportYearLineSplitsAndPositionOfTheLastRow) {
    SDatabaseFixture db;
    // G, AB, R, H, TB, 2B, 3B, HR, RBI, SH, SF, SB, CS, BB, IBB, HBP, K
    db.Batting.push_back(BattingRow("bat01", 1962, "NY", "A", {80, 60, 10, 18, 24, 3, 0, 1, 8, 0, 0, 2, 1, 6, 0, 1, 9}, "C..."));
    db.Batting.push_back(BattingRow("bat01", 1962, "BOS", "A", {40, 40, 5, 12, 15, 3, 0, 0, 4, 0, 0, 0, 0, 4, 0, 0, 6}, "*"));
    db.Batting.push_back(BattingRow("bat01", 1963, "BOS", "A", {150, 500}, "O"));
    db.Batting.push_back(BattingRow("bat01", 1961, "BOS", "A", {1, 1}, "O"));
    const SDatabaseRows rows = Load(db, 1962);
    CPlayer p;
    // The ID is passed in upper case while the rows hold "bat01", and they still match.
    ImportBatting(1962, "BAT01", p, rows);
    EXPECT_EQ(p.LastYearBatting.AtBats, 100);
    EXPECT_EQ(p.LastYearBatting.PlateAppearances, 111);
    EXPECT_EQ(p.Position, 2);  // "*" leaves the catcher of the first row
    EXPECT_EQ(p.LastYearBattingVsRight.AtBats, 67);
    EXPECT_EQ(p.LastYearBattingVsLeft.AtBats, 33);
    EXPECT_EQ(p.LastYearBattingVsRight.Hits, 20);  // 30 x 67 / 100
    EXPECT_EQ(p.LastYearBattingVsLeft.Hits, 10);
    EXPECT_EQ(p.BattingHistory[0].Year, 0);  // the later row ended the scan before 1961
    EXPECT_EQ(p.YearsOfService, 0);
}

// In both runs the pitching line gives 35 opponent at bats. Batting 450 at bats (more than 35)
// leaves the player a batter, while batting 20 makes him a pitcher.
TEST_F(ConversionTest, ThePitcherIsTheOneWithMoreOpponentsThanAtBats) {
    for (const auto& [atBats, pitcher] : {std::pair{450, false}, std::pair{20, true}}) {
        SDatabaseFixture db;
        db.Batting.push_back(BattingRow("two01", 1962, "NY", "A", {10, atBats}, "P"));
        db.Pitching.push_back(PitchingRow("two01", 1962, "NY", "A", {1, 1, 5, 0}, "10.00", {5}));
        const SDatabaseRows rows = Load(db, 1962);
        CPlayer p;
        ImportBatting(1962, "two01", p, rows);
        ImportPitching(1962, "two01", p, rows);
        EXPECT_EQ(p.LastYearPitching.AtBats, 35);
        EXPECT_EQ(p.IsPitcher != 0, pitcher) << atBats;
    }
}

TEST_F(ConversionTest, FieldingPercentagesTheirFloorAndTheDefaults) {
    SDatabaseFixture db;
    db.Fielding.push_back(FieldingRow("glove01", "SS", 1962, 50, 90, 5, 12));
    db.Fielding.push_back(FieldingRow("glove01", "2B", 1962, 30, 75, 20, 5));
    db.Fielding.push_back(FieldingRow("GLOVE01", "2B", 1962, 30, 75, 20, 5));
    db.Fielding.push_back(FieldingRow("glove01", "DH", 1962, 5, 0, 0, 0));
    const SDatabaseRows rows = Load(db, 1962);

    CPlayer season;
    ImportFielding(1962, "glove01", season, rows);
    EXPECT_NEAR(season.FieldingByPosition[16].FieldingPct, 95.0 / 107, 1e-9);
    EXPECT_DOUBLE_EQ(season.FieldingPct[6], 0.95);
    EXPECT_EQ(season.FieldingByPosition[14].TotalChances, 200);
    EXPECT_DOUBLE_EQ(season.FieldingPct[4], 0.95);
    EXPECT_DOUBLE_EQ(season.FieldingPct[3], 0.975);
    EXPECT_EQ(season.FieldingByPosition[10].Games, 5);  // "DH" gathers on position 0

    CPlayer rookie;
    ImportRookieFielding("glove01", rookie, rows);
    EXPECT_NEAR(rookie.FieldingPct[6], 95.0 / 107, 1e-9);
    EXPECT_DOUBLE_EQ(rookie.FieldingPct[3], 0.93);
}

// With 99 at bats, a .350 average against left-handers becomes .250 and .240 against right-handers
// becomes .220. The overall average weights the right-handed side twice: (2 × .22 + .25) / 3.
TEST_F(ConversionTest, FewAtBatsTakeTheBandsOfCaseA) {
    CPlayer batter;
    batter.LastYearBatting.AtBats = 99;
    batter.LastYearBattingVsLeft.Average = 0.35;
    batter.LastYearBattingVsRight.Average = 0.24;
    RateImportedBatting(batter);
    EXPECT_DOUBLE_EQ(batter.BattingRatesVsLeft.Average, 0.25);
    EXPECT_DOUBLE_EQ(batter.BattingRatesVsRight.Average, 0.22);
    EXPECT_DOUBLE_EQ(batter.BattingRates.Average, (2 * 0.22 + 0.25) / 3);

    // The loop repeats 20 times because the pitcher's value is drawn at random. Each draw against
    // right-handers must land between .081 and .130, and the strikeouts are 220 every time.
    for (int i = 0; i < 20; ++i) {
        CPlayer pitcher;
        pitcher.IsPitcher = 1;
        pitcher.LastYearBatting.AtBats = 30;
        pitcher.LastYearBattingVsRight.Average = 0.15;
        RateImportedBatting(pitcher);
        EXPECT_GE(pitcher.BattingRatesVsRight.Average, 0.081 - 1e-9);
        EXPECT_LE(pitcher.BattingRatesVsRight.Average, 0.130 + 1e-9);
        EXPECT_EQ(pitcher.BattingRates.Strikeouts, 220);
    }
}

// The 20 at bats against left-handers are too few, so that side takes fixed defaults: 10 doubles,
// 1 triple, 1 home run and 30 walks. Its strikeouts are 100 in 1962 but fall between 21 and 40 in
// 1925. On the right-handed side, 100 intentional walks against 20 walks drive the walk rate below
// zero, so it also takes 30.
TEST_F(ConversionTest, CaseBDefaultsForShortSidesAndWalksBelowZero) {
    for (const auto& [year, low, high] : {std::tuple{1962, 100, 100}, std::tuple{1925, 21, 40}}) {
        g_League.Year = static_cast<std::int16_t>(year);
        CPlayer p;
        p.LastYearBatting.AtBats = 500;
        p.LastYearBatting.IntentionalWalks = 100;  // more than a side's walks
        p.LastYearBattingVsRight.AtBats = 480;
        p.LastYearBattingVsRight.Walks = 20;
        p.LastYearBattingVsRight.Average = 0.3;
        p.LastYearBattingVsLeft.AtBats = 20;
        p.LastYearBattingVsLeft.Average = 0.3;
        RateImportedBatting(p);
        const SplitBattingLine& left = p.BattingRatesVsLeft;
        EXPECT_EQ(left.Doubles, 10);
        EXPECT_EQ(left.Triples, 1);
        EXPECT_EQ(left.HomeRuns, 1);
        EXPECT_EQ(left.Walks, 30);
        EXPECT_GE(left.Strikeouts, low);
        EXPECT_LE(left.Strikeouts, high);
        EXPECT_EQ(p.BattingRatesVsRight.Walks, 30);  // the walk rate below 0 takes the default
        EXPECT_DOUBLE_EQ(p.BattingRatesVsRight.Average, 0.3);
    }
}

// With 19 innings the opponents' average is replaced by a band value: .300 gives .31, .280 gives
// .29 and .200 gives .27. The overall line and the line against left-handers are both set.
TEST_F(ConversionTest, ShortSeasonPitchersByBandsOfTheirAverage) {
    for (const auto& [average, band] : {std::pair{0.300, 0.31}, std::pair{0.280, 0.29}, std::pair{0.2, 0.27}}) {
        CPlayer p;
        p.IsPitcher = 1;
        p.LastYearPitching.Innings = 19;
        p.LastYearPitching.OpponentAverage = average;
        RateImportedPitching(p);
        EXPECT_DOUBLE_EQ(p.PitchingRates.OpponentAverage, band);
        EXPECT_DOUBLE_EQ(p.PitchingRatesVsLeft.OpponentAverage, band);
    }
}

// The swingman's 16 starts in 33 games give role 2 and starter duration 1. The starter's 200/32
// innings in 1985 give duration 3, the same as StarterDuration, and a starter gets reliever
// duration 0.
TEST_F(ConversionTest, RolesDurationsAndTheOutfieldersOfABulkImport) {
    COutfieldRotation rotation;
    CPlayer swingman;
    swingman.IsPitcher = 1;
    swingman.Position = 1;
    swingman.LastYearPitching.Games = 33;
    swingman.LastYearPitching.GamesStarted = 16;
    swingman.LastYearPitching.Innings = 120;
    RateImportedPlayer(swingman, true, rotation);
    EXPECT_EQ(swingman.PitcherRole, 2);
    EXPECT_EQ(swingman.DurationAsStarter, 1);
    EXPECT_EQ(swingman.DurationAsReliever, 5);  // 120 / 33 innings a game
    EXPECT_EQ(swingman.IsRegular, 1);

    g_League.Year = 1985;
    CPlayer starter;
    starter.IsPitcher = 1;
    starter.Position = 1;
    starter.LastYearPitching.Games = 32;
    starter.LastYearPitching.GamesStarted = 32;
    starter.LastYearPitching.Innings = 200;
    RateImportedPlayer(starter, true, rotation);
    EXPECT_EQ(starter.PitcherRole, 1);
    EXPECT_EQ(starter.DurationAsStarter, 3);
    EXPECT_EQ(starter.DurationAsReliever, 0);

    // The pitchers shared the rotation but did not advance it, so the four outfielders still
    // receive 7, 8, 9 and 7. Each copies the .98 stored at index 18 to left and right field, and
    // each rates 4 at stealing from 40 steals and 10 times caught.
    std::vector<int> positions;
    for (int i = 0; i < 4; ++i) {
        CPlayer outfielder;
        outfielder.Position = 8;
        outfielder.FieldingByPosition[18].FieldingPct = 0.98;
        outfielder.LastYearBatting.StolenBases = 40;
        outfielder.LastYearBatting.CaughtStealing = 10;
        RateImportedPlayer(outfielder, true, rotation);
        positions.push_back(outfielder.Position);
        EXPECT_DOUBLE_EQ(outfielder.FieldingPct[7], 0.98);
        EXPECT_DOUBLE_EQ(outfielder.FieldingPct[9], 0.98);
        EXPECT_GE(outfielder.FieldingRange[9], 1);
        EXPECT_EQ(outfielder.StealingAbility, 4);
    }
    EXPECT_EQ(positions, (std::vector<int>{7, 8, 9, 7}));

    CPlayer alone;  // the one-player import keeps a centre fielder where he is
    alone.Position = 8;
    COutfieldRotation unused;
    RateImportedPlayer(alone, false, unused);
    EXPECT_EQ(alone.Position, 8);
    EXPECT_EQ(alone.FieldingRange[8], 0);

    CPlayer nobody;  // no rows at all: a pitcher
    RateImportedPlayer(nobody, true, rotation);
    EXPECT_EQ(nobody.IsPitcher, 1);
    EXPECT_EQ(nobody.Position, 1);
}

} // namespace
