// No game bats in more runs than its side scores: a file whose side's runs
// batted in exceed its runs is refused by name with every league file as it
// was, however fully its forger moved every line to match (the batter's
// season, split and period lines, his game log and career high, his team's
// total and the opposing pitcher's runs batted in against); a side whose
// batters drive in exactly its runs is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "season/gameimport/GameImportFixture.h"

namespace {

using namespace gameimport;

const PlayerRecord& Own(int id) { return g_Players[id - 1]->Body(); }

// Adds `more` to a count of the file's record that the game grew from the
// league's (the lines that took the game's runs batted in).
template <typename Line>
void AddWhereGrown(Line& line, const Line& own, int more) {
    if (line.RunsBattedIn != own.RunsBattedIn) AddTo(line.RunsBattedIn, more);
}

// The batter drives in `more` runs than his game did, and every line of the
// file that took his runs batted in, or charged them to a pitcher, follows.
void DriveInMore(SGameResultFile& f, SFilePlayer batter, int more) {
    const int id = batter.Line.PlayerId;
    const PlayerRecord& own = Own(id);
    PlayerRecord& b = batter.Body;
    AddTo(batter.Line.Batting.RunsBattedIn, more);
    AddTo(b.SeasonBatting.RunsBattedIn, more);
    for (SplitBattingLine PlayerRecord::*line :
         {&PlayerRecord::BattingVsLeft, &PlayerRecord::BattingVsRight, &PlayerRecord::ThisWeekBatting,
          &PlayerRecord::HomeBatting, &PlayerRecord::AwayBatting, &PlayerRecord::CloseLateBatting,
          &PlayerRecord::ScoringPositionBatting, &PlayerRecord::PinchHittingBatting})
        AddWhereGrown(b.*line, own.*line, more);
    for (int m = 0; m < 6; ++m) AddWhereGrown(b.MonthBatting[m], own.MonthBatting[m], more);
    AddTo(b.BattingGameLog[b.BattingGameLogCount - 1].RunsBattedIn, more);
    b.MostRbiInGame = static_cast<std::uint8_t>(std::max<int>(own.MostRbiInGame, batter.Line.Batting.RunsBattedIn));
    SExportedTeam& side = SideOf(f, id);
    AddTo(side.Team.Batting.RunsBattedIn, more);
    // The pitcher of the other side who was charged with his runs batted in.
    SExportedTeam& other = &side == &f.Home ? f.Away : f.Home;
    for (PlayerRecord& p : other.Players) {
        const PlayerRecord& pitcher = Own(p.PlayerId);
        if (p.SeasonPitching.RunsBattedIn == pitcher.SeasonPitching.RunsBattedIn) continue;
        AddTo(p.SeasonPitching.RunsBattedIn, more);
        for (SplitPitchingLine PlayerRecord::*line :
             {&PlayerRecord::PitchingVsLeft, &PlayerRecord::PitchingVsRight, &PlayerRecord::ThisWeekPitching,
              &PlayerRecord::HomePitching, &PlayerRecord::AwayPitching})
            AddWhereGrown(p.*line, pitcher.*line, more);
        for (int m = 0; m < 6; ++m) AddWhereGrown(p.MonthPitching[m], pitcher.MonthPitching[m], more);
        return;
    }
    throw std::runtime_error("no pitcher was charged with his runs batted in");
}

int SideRunsBattedIn(const SExportedTeam& side) {
    int sum = 0;
    for (const CExportedGameLine& line : side.Lines) sum += line.Batting.RunsBattedIn;
    return sum;
}

TEST_F(PlayedGameImportTest, ASideDrivesInNoMoreRunsThanItScores) {
    if (!Loaded()) return;
    const auto files = LeagueFilesWithoutTheResult();
    // A batter who drove runs in, and his side's runs.
    SGameResultFile probe = honest_;
    const SFilePlayer batter = FindPlayer(probe, [](const CExportedGameLine& l) { return l.Batting.RunsBattedIn > 0; });
    const int batterId = batter.Line.PlayerId;
    const int his = batter.Line.Batting.RunsBattedIn;
    const SExportedTeam& side = SideOf(probe, batterId);
    const int team = side.Team.TeamNumber;
    const int runs = &side == &probe.Home ? probe.Trailer.HomeRuns : probe.Trailer.AwayRuns;
    const int driven = SideRunsBattedIn(side);
    ASSERT_LE(driven, runs);
    struct SCase {
        const char* Name;
        int Batter;  // his runs batted in in the file
        bool Taken;
    };
    const SCase cases[] = {
        {"the side's batters drive in one run more than it scores", his + runs + 1 - driven, false},
        {"he drives in 15", 15, false},
        {"the side's batters drive in exactly its runs", his + runs - driven, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SGameResultFile file = honest_;
        const SFilePlayer forged = Pitcher(file, batterId);  // the player of that id
        DriveInMore(file, forged, c.Batter - his);
        const int sideDriven = SideRunsBattedIn(SideOf(file, batterId));
        ASSERT_EQ(sideDriven > runs, !c.Taken) << sideDriven << " driven in, " << runs << " runs";
        WriteFile(played_.Id, FileBytes(file));
        view_.notices.clear();
        const bool taken = ImportGameResult(played_.Id, g_League.CurrentDay, true, view_);
        ASSERT_EQ(view_.notices.size(), 1u);
        const std::string& notice = view_.notices[0];
        EXPECT_EQ(taken, c.Taken) << notice;
        if (c.Taken) {
            EXPECT_EQ(notice, "Import complete !|");
            EXPECT_EQ(Own(batterId).SeasonBatting.RunsBattedIn, forged.Body.SeasonBatting.RunsBattedIn);
        }
        if (taken) {
            Rewind();
            continue;
        }
        EXPECT_EQ(notice, "Invalid file !|" + GameResultFilePath(played_.Id) +
                              ": its game lines do not add up to the score: team " + std::to_string(team) +
                              "'s batters drive in " + std::to_string(sideDriven) + " runs, the result " +
                              std::to_string(runs));
        EXPECT_TRUE(LeagueFilesWithoutTheResult() == files);
    }
}

} // namespace
