// The highlights of an imported game: each feat of a player's game line
// gives its lines in the team, league and injury news and the feat lists;
// a game short of a feat gives none.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "season/gameimport/ImportedMilestones.h"
#include "season/SmallLeague.h"

namespace {

struct SHighlightCase {
    const char* Name;
    std::function<void(CPlayer&, CExportedGameLine&)> Play;
    int Innings;
    std::vector<std::pair<std::string, std::string>> Lines;  // news file, line it holds
    std::vector<std::pair<std::string, std::string>> Absent;  // news file, text it must not hold
};

class ImportedMilestonesTest : public SmallLeague, public testing::WithParamInterface<SHighlightCase> {
protected:
    void SetUp() override {
        SmallLeague::SetUp();
        MakeLeague(1, 1, 2);
        NewPlayer(1, false, POS_SHORTSTOP);
    }
    void TearDown() override {
        g_Players.DeleteAll();
        SmallLeague::TearDown();
    }
};

TEST_P(ImportedMilestonesTest, WritesTheFeatsLines) {
    const SHighlightCase& c = GetParam();
    SGameResultFile file;
    CExportedGameLine line{};
    line.PlayerId = 1;
    c.Play(*g_Players[0], line);
    file.Away.Lines.push_back(line);
    CheckImportedMilestones(SImportedGame{&file, c.Innings, 1, 2});
    for (const auto& [name, text] : c.Lines) EXPECT_NE(NewsFile(name).find(text + "\n"), std::string::npos) << name << ":\n" << NewsFile(name);
    for (const auto& [name, text] : c.Absent) EXPECT_EQ(NewsFile(name).find(text), std::string::npos) << name << ":\n" << NewsFile(name);
}

// Career home runs before this season, over two past seasons.
void HistoryHomeRuns(CPlayer& p, int homeRuns) {
    p.BattingHistory[0].Year = 1999;
    p.BattingHistory[0].HomeRuns = 250;
    p.BattingHistory[1].Year = 2000;
    p.BattingHistory[1].HomeRuns = static_cast<std::uint8_t>(homeRuns - 250);
}

void SixHits(CPlayer& p, CExportedGameLine& l) {
    l.Batting.AtBats = 6;
    l.Batting.Hits = 6;
    l.Batting.RunsBattedIn = 2;
    p.SeasonBatting.Hits = 6;
}

const SHighlightCase kCases[] = {
    {"SixHitGame", SixHits, 9,
     {{"tnews1.txt", "1    First1 Last1 has 6 hits against Team 2."},
      {"lnews.txt", "1    T1: First1 Last1 has 6 hits againts Team 2."},
      {"l6h.txt", "1 4/1/2001, 6 H in 6 AB, First1 Last1 (T1), 0 HR, 2 RBI"}},
     {}},
    {"FiveHitsAreNoLeagueNews",
     [](CPlayer&, CExportedGameLine& l) { l.Batting.AtBats = 5; l.Batting.Hits = 5; }, 9,
     {{"tnews1.txt", "1    First1 Last1 has 5 hits against Team 2."}},
     {{"lnews.txt", "hits againts"}, {"l6h.txt", "First1"}}},
    {"Cycle",
     [](CPlayer&, CExportedGameLine& l) {
         l.Batting.AtBats = 4;
         l.Batting.Hits = 4;
         l.Batting.Doubles = l.Batting.Triples = l.Batting.HomeRuns = 1;
     },
     9,
     {{"tnews1.txt", "1    First1 Last1 hits for the cycle againts Team 2 !"},
      {"lnews.txt", "1    T1: First1 Last1 hits for the cycle againts Team 2 !"}},
     {}},
    {"FiveHundredthHomer",
     [](CPlayer& p, CExportedGameLine& l) {
         l.Batting.Hits = l.Batting.HomeRuns = 1;
         p.SeasonBatting.Hits = p.SeasonBatting.HomeRuns = 1;
         HistoryHomeRuns(p, 499);
     },
     9, {{"lnews.txt", "1    T1: First1 Last1 hits his 500th career homer !!"}}, {}},
    {"PastTheMilestoneFromFurtherBelowIsNotTold",
     [](CPlayer& p, CExportedGameLine& l) {
         l.Batting.Hits = l.Batting.HomeRuns = 2;
         p.SeasonBatting.Hits = p.SeasonBatting.HomeRuns = 2;
         HistoryHomeRuns(p, 498);
     },
     9, {}, {{"lnews.txt", "career homer"}}},
    {"NoHitterWithAWalk",
     [](CPlayer&, CExportedGameLine& l) {
         l.Pitching.Innings = 9;
         l.Pitching.Walks = 1;
         l.Pitching.Strikeouts = 7;
         l.Pitching.BattersFaced = 28;
         l.Pitching.Runs = 1;
     },
     9,
     {{"tnews1.txt", "1    First1 Last1 pitches a NO-HITTER against Team 2 !!"},
      {"lnews.txt", "1    T1: First1 Last1 pitches a NO-HITTER against Team 2 !!"},
      {"lnohit.txt", "1 4/1/2001, First1 Last1 (T1), 7 K, 1 BB"}},
     {}},
    {"PerfectGame",
     [](CPlayer&, CExportedGameLine& l) {
         l.Pitching.Innings = 9;
         l.Pitching.BattersFaced = 27;
     },
     9, {{"lnews.txt", "1    T1: First1 Last1 pitches a PERFECT GAME against Team 2 !!"}}, {}},
    {"NoHitterOfTenInningsIsNotTold",
     [](CPlayer&, CExportedGameLine& l) {
         l.Pitching.Innings = 9;
         l.Pitching.Walks = 1;
         l.Pitching.BattersFaced = 28;
     },
     10, {}, {{"lnews.txt", "NO-HITTER"}, {"lnohit.txt", "First1"}}},
    {"TwoHitShutoutIsLeagueNews",
     [](CPlayer&, CExportedGameLine& l) {
         l.Pitching.Innings = 9;
         l.Pitching.Hits = 2;
         l.Pitching.BattersFaced = 30;
     },
     9, {{"lnews.txt", "1    T1: First1 Last1 pitches a 2-hit shutout against Team 2 !!"}}, {}},
    // A streak is a career high against the career's best, whatever the
    // season's best says.
    {"StreakThatIsTheCareerBestIsACareerHigh",
     [](CPlayer& p, CExportedGameLine& l) {
         l.Batting.AtBats = 4;
         l.Batting.Hits = 1;
         p.CurrentHittingStreak = p.LongestCareerHittingStreak = 21;
     },
     9, {{"tnews1.txt", "1    First1 Last1 extends his hitting streak to a career high 21 games !"}}, {}},
    {"StreakShortOfTheCareerBestIsNoCareerHigh",
     [](CPlayer& p, CExportedGameLine& l) {
         l.Batting.AtBats = 4;
         l.Batting.Hits = 1;
         p.CurrentHittingStreak = p.LongestHittingStreak = 21;
         p.LongestCareerHittingStreak = 35;
     },
     9, {{"tnews1.txt", "1    First1 Last1 extends his hitting streak to 21 games !"}}, {{"tnews1.txt", "career high"}}},
    {"InjuryOfNoTypeGivesTheCauseAndTheBlankLine",
     [](CPlayer&, CExportedGameLine& l) {
         l.InjuredInGame = 1;
         l.InjuryCause = 5;
     },
     9,
     {{"tinj1.txt", "1   First1 Last1 was injured while running the bases.\n "},
      {"linj.txt", "1   T1: First1 Last1 was injured while running the bases.\n "}},
     {{"tinj1.txt", "Diagnosis"}}},
};

INSTANTIATE_TEST_SUITE_P(Feats, ImportedMilestonesTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
