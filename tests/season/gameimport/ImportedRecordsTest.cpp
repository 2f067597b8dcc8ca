// The record checks of an imported game: a batter's or pitcher's season and
// game numbers take the team and sub-league records they reach, dated as
// single-game or season records, and a new holder at a value worth telling
// is named in the league and team news, in the words of each record.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "records/RecordBook.h"
#include "season/gameimport/ImportedRecords.h"
#include "season/SmallLeague.h"

namespace {

// One row of the parameterized test. Play fills the imported game line and the player's season
// totals before the checks run, so the totals already include this game: a double in the game with
// 5 season doubles expects an entry of 5. Innings is the game's length, and 10 selects the
// extra-inning record. Kind is the record entry the row examines.
struct SRecordCase {
    const char* Name;
    std::function<void(CPlayer&, CExportedGameLine&)> Play;
    int Innings;
    int Kind;
    bool TeamEntry;       // the team section's entry is taken too
    int Value;            // the value of the entries taken
    // True when the sub-league entry is expected to carry month 4, as the single-game rows do;
    // false when it is expected to carry month 0, as the season rows do.
    bool Dated;
    std::string TeamNews;    // the team news line, "" when none is told
    std::string LeagueNews;  // one league news line told, "" when none
};

class ImportedRecordsTest : public SmallLeague, public testing::WithParamInterface<SRecordCase> {
protected:
    // The record book is made fresh after the league and its one player, so every test starts from
    // an empty book. That player is g_Players[0] with id 1, the holder every check expects.
    void SetUp() override {
        SmallLeague::SetUp();
        MakeLeague(1, 1, 2);
        NewPlayer(1, false, POS_SHORTSTOP);
        g_RecordBook = std::make_unique<CRecordBook>();
    }
    // Teardown runs in the reverse order of setup: the book goes first, then the players, then the
    // base league.
    void TearDown() override {
        g_RecordBook.reset();
        g_Players.DeleteAll();
        SmallLeague::TearDown();
    }
};

// The batting and pitching checks both run on the same one-line away side, so a row can test
// either kind of record without knowing which check takes it.
TEST_P(ImportedRecordsTest, TakesTheRecordAndTellsTheNews) {
    const SRecordCase& c = GetParam();
    CPlayer& p = *g_Players[0];
    SGameResultFile file;
    CExportedGameLine line{};
    line.PlayerId = 1;
    c.Play(p, line);
    file.Away.Lines.push_back(line);
    // The game holds a pointer to file, so file must outlive both checks.
    const SImportedGame game{&file, c.Innings, 1, 2};
    CheckImportedBattingRecords(game);
    CheckImportedPitchingRecords(game);

    const RecordEntry& sub = *g_RecordBook->SubLeagueEntry(0, c.Kind);
    EXPECT_EQ(sub.CountValue, c.Value);
    EXPECT_EQ(sub.HolderId, 1);
    // "First1 Last1" is exactly 12 characters, so this comparison covers the whole name without
    // depending on how HolderName is terminated.
    EXPECT_EQ(std::string(sub.HolderName, 12), "First1 Last1");
    EXPECT_EQ(sub.RecordYear, 2001);
    EXPECT_EQ(sub.RecordMonth, c.Dated ? 4 : 0);
    // When a row expects no team entry, the team entry must stay 0. This is checked only for kinds
    // below kTeamRecordKinds; higher kinds leave the team side unchecked.
    if (c.TeamEntry) {
        EXPECT_EQ(g_RecordBook->TeamEntry(1, c.Kind)->CountValue, c.Value);
    } else if (c.Kind < kTeamRecordKinds) {
        EXPECT_EQ(g_RecordBook->TeamEntry(1, c.Kind)->CountValue, 0);
    }
    const std::string teamNews = NewsFile("tnews1.txt"), leagueNews = NewsFile("lnews.txt");
    // An empty TeamNews means no "sets a new" line may appear. Appending "\n" makes the expected
    // text end a line, so the number and "!!!" must close it exactly. An empty LeagueNews means
    // the league file is not checked at all.
    if (c.TeamNews.empty()) {
        EXPECT_EQ(teamNews.find("sets a new"), std::string::npos) << teamNews;
    } else {
        EXPECT_NE(teamNews.find(c.TeamNews + "\n"), std::string::npos) << teamNews;
    }
    if (!c.LeagueNews.empty()) {
        EXPECT_NE(leagueNews.find(c.LeagueNews + "\n"), std::string::npos) << leagueNews;
    }
}

// The two doubles rows differ only in the season total. Both totals take the record, but 5 is told
// in both news files while 4 is told in neither.
const SRecordCase kCases[] = {
    {"SeasonDoublesAtTheThreshold",
     [](CPlayer& p, CExportedGameLine& l) { l.Batting.Doubles = 1; p.SeasonBatting.Doubles = 5; }, 9, REC_DOUBLES, true,
     5, false, "1     First1 Last1 sets a new season Team-Record for Doubles with 5 !!!",
     "1     T1: First1 Last1 sets a new season AL-Record for Doubles with 5 !!!"},
    {"SeasonDoublesBelowTheThresholdTakeTheRecordUntold",
     [](CPlayer& p, CExportedGameLine& l) { l.Batting.Doubles = 1; p.SeasonBatting.Doubles = 4; }, 9, REC_DOUBLES, true,
     4, false, "", ""},
    {"SixHitGame",
     [](CPlayer& p, CExportedGameLine& l) { l.Batting.Hits = 6; l.Batting.AtBats = 6; p.SeasonBatting.Hits = 6; }, 9,
     REC_HITS_IN_GAME, false, 6, true, "1     First1 Last1 sets a new single game AL-Record for Hits with 6 !!!",
     "1     T1: First1 Last1 sets a new single game AL-Record for Hits with 6 !!!"},
    {"HitsOfAnExtraInningGame",
     [](CPlayer& p, CExportedGameLine& l) { l.Batting.Hits = 4; p.SeasonBatting.Hits = 4; }, 10,
     REC_HITS_IN_EXTRA_INNING_GAME, false, 4, true,
     "1     First1 Last1 sets a new single Extra-Inning Game AL-Record for Hits with 4 !!!", ""},
    {"HittingStreakInGames",
     [](CPlayer& p, CExportedGameLine& l) { l.Batting.Hits = 1; p.SeasonBatting.Hits = 1; p.CurrentHittingStreak = 6; },
     9, REC_HITTING_STREAK, true, 6, false,
     "1     First1 Last1 sets a new season Team-Record for Hitting Streak with 6 games !!!", ""},
    {"RookieWithFourHomersTakesOnlyTheTeamRookieRecord",
     [](CPlayer& p, CExportedGameLine& l) {
         l.Batting.HomeRuns = 1;
         p.SeasonBatting.HomeRuns = 4;
     },
     9, REC_HOME_RUNS, true, 4, false, "", ""},
    {"FifteenStrikeoutGame",
     [](CPlayer& p, CExportedGameLine& l) {
         l.Pitching.Strikeouts = 15;
         l.Pitching.Games = 1;
         p.SeasonPitching.Strikeouts = 15;
     },
     9, REC_STRIKEOUTS_IN_GAME, true, 15, true,
     "1     First1 Last1 sets a new single game Team-Record for Strikeouts with 15 !!!",
     "1     T1: First1 Last1 sets a new single game Team 1-Record for Strikeouts with 15 !!!"},
    {"SixthWinIsTold",
     [](CPlayer& p, CExportedGameLine& l) { l.Pitching.Wins = 1; p.SeasonPitching.Wins = 6; }, 9, REC_WINS, true, 6,
     false, "1     First1 Last1 sets a new season Team-Record for Wins with 6 !!!", ""},
};

// Each row is reported under its Name, so names must be unique and valid test identifiers.
INSTANTIATE_TEST_SUITE_P(Rows, ImportedRecordsTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A single-game value equal to the sub-league record ties it and takes it;
// one below leaves it with its holder.
TEST_F(ImportedRecordsTest, AGameEqualToTheSubLeagueRecordTakesItAndOneBelowDoesNot) {
    struct SEdge {
        int Hits;
        int Holder;
    };
    // The sub-league record is reset to 6, held by 77, on every pass, so the second pass does not
    // see the first pass's holder. A 6-hit game ties the record and takes it for id 1; a 5-hit
    // game leaves it with 77.
    for (const SEdge edge : {SEdge{6, 1}, SEdge{5, 77}}) {
        RecordEntry& sub = *g_RecordBook->SubLeagueEntry(0, REC_HITS_IN_GAME);
        sub.CountValue = 6;
        sub.HolderId = 77;
        SGameResultFile file;
        CExportedGameLine line{};
        line.PlayerId = 1;
        line.Batting.Hits = static_cast<std::uint16_t>(edge.Hits);
        line.Batting.AtBats = static_cast<std::uint16_t>(edge.Hits);
        file.Away.Lines.push_back(line);
        CheckImportedBattingRecords(SImportedGame{&file, 9, 1, 2});
        EXPECT_EQ(g_RecordBook->SubLeagueEntry(0, REC_HITS_IN_GAME)->HolderId, edge.Holder) << edge.Hits << " hits";
    }
}

// A postseason game takes no record, batting or pitching, and tells none,
// as a game played here; the same game in the regular season takes them.
TEST_F(ImportedRecordsTest, APostseasonGameLeavesTheBookAsItWas) {
    // The book is rebuilt on each pass, so records written in the regular-season pass cannot make
    // the postseason pass look changed.
    for (const bool postseason : {false, true}) {
        SCOPED_TRACE(postseason ? "postseason" : "regular season");
        g_RecordBook = std::make_unique<CRecordBook>();
        g_League.InPostseason = postseason ? 1 : 0;
        CPlayer& p = *g_Players[0];
        p.SeasonBatting.Hits = 1;
        p.SeasonPitching.Strikeouts = 12;
        SGameResultFile file;
        CExportedGameLine line{};
        line.PlayerId = 1;
        line.Batting.Hits = 1;
        line.Batting.AtBats = 1;
        line.Pitching.Strikeouts = 12;
        file.Away.Lines.push_back(line);
        // A freshly constructed book is the reference. The byte comparison below treats any
        // written field as a change.
        const CRecordBook blank;
        // The league news is read before the checks, so the test detects whether anything was
        // appended rather than looking for a specific line.
        const std::string newsBefore = NewsFile("lnews.txt");

        CheckImportedBattingRecords(SImportedGame{&file, 9, 1, 2});
        CheckImportedPitchingRecords(SImportedGame{&file, 9, 1, 2});

        // The book equals the blank one only in the postseason; in the regular season, both the
        // hitting and the 12-strikeout game records are taken.
        EXPECT_EQ(std::memcmp(&g_RecordBook->Record(), &blank.Record(), sizeof(CRecordBookRecord)) == 0, postseason);
        EXPECT_EQ(g_RecordBook->SubLeagueEntry(0, REC_HITS_IN_GAME)->HolderId, postseason ? 0 : 1);
        EXPECT_EQ(g_RecordBook->SubLeagueEntry(0, REC_STRIKEOUTS_IN_GAME)->HolderId, postseason ? 0 : 1);
        EXPECT_EQ(NewsFile("lnews.txt") == newsBefore, postseason);
    }
}

// With 4 season homers, the team rookie entry takes the record at 4, but the sub-league rookie
// entry stays at its starting value of 0.
TEST_F(ImportedRecordsTest, RookieWithFourHomersLeavesTheSubLeagueRookieRecord) {
    CPlayer& p = *g_Players[0];
    p.SeasonBatting.HomeRuns = 4;
    SGameResultFile file;
    CExportedGameLine line{};
    line.PlayerId = 1;
    line.Batting.HomeRuns = 1;
    file.Away.Lines.push_back(line);
    CheckImportedBattingRecords(SImportedGame{&file, 9, 1, 2});
    EXPECT_EQ(g_RecordBook->TeamEntry(1, REC_ROOKIE_HOME_RUNS)->CountValue, 4);
    EXPECT_EQ(g_RecordBook->SubLeagueEntry(0, REC_ROOKIE_HOME_RUNS)->CountValue, 0);
}

} // namespace
