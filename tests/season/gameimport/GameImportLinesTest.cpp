// The one-game bounds of a game import at their edges: a game line one step
// inside a bound is taken and one step past it refused, for the lines of one
// batter, the sums of a side against the score (its runs batted in too) and
// the innings, the decisions, and the counts no game line holds (plays,
// thirds, the crowd).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "game/Attendance.h"
#include "records/Park.h"
#include "season/gameimport/GameImportLines.h"
#include "season/gameimport/ImportedCounts.h"

namespace {

// A 9-inning game won 1-0: nine batters a side with three plate
// appearances each, the winners' leadoff man's single and run, one pitcher a
// side, his win and the other's loss. The home pitcher gets all 27 outs; the
// away pitcher 27 when the away side wins, 24 when the home side wins with
// its run before the first out of the ninth.
SGameResultFile OneNothingGame(bool awayWins) {
    SGameResultFile file;
    for (SExportedTeam* side : {&file.Away, &file.Home})
        for (int i = 0; i < 10; ++i) {
            CExportedGameLine line{};
            line.PlayerId = (side == &file.Away ? 100 : 200) + i;
            if (i < 9) {
                line.Batting.PlateAppearances = 3;
                line.Batting.AtBats = 3;
            } else {
                line.Pitching.Innings = 9;
                line.Pitching.Games = 1;
                line.Pitching.GamesStarted = 1;
            }
            side->Lines.push_back(line);
        }
    SExportedTeam& winners = awayWins ? file.Away : file.Home;
    SExportedTeam& losers = awayWins ? file.Home : file.Away;
    SplitBattingLine& leadoff = winners.Lines[0].Batting;
    leadoff.Hits = 1;
    leadoff.TotalBases = 1;
    leadoff.Runs = 1;
    losers.Lines[9].Pitching.Hits = 1;
    losers.Lines[9].Pitching.Runs = 1;
    losers.Lines[9].Pitching.Losses = 1;
    winners.Lines[9].Pitching.Wins = 1;
    if (!awayWins) file.Away.Lines[9].Pitching.Innings = 8;
    file.Trailer.AwayRuns = awayWins ? 1 : 0;
    file.Trailer.HomeRuns = awayWins ? 0 : 1;
    file.Trailer.InningsPlayed = 9;
    file.Trailer.WinningPitcherId = winners.Lines[9].PlayerId;
    file.Trailer.LosingPitcherId = losers.Lines[9].PlayerId;
    file.Away.Team.TeamNumber = 1;
    file.Home.Team.TeamNumber = 2;
    return file;
}

struct SLinesCase {
    const char* Name;
    std::function<void(SGameResultFile&)> Change;
    std::string Refusal;  // "" when the game is taken
};

class GameImportLinesTest : public testing::TestWithParam<SLinesCase> {};

TEST_P(GameImportLinesTest, TakesTheEdgeAndRefusesOneStepPast) {
    SGameResultFile file = OneNothingGame(true);
    GetParam().Change(file);
    EXPECT_EQ(GameLinesProblem(file), GetParam().Refusal);
}

// Each refusal names the player (away 100-109, home 200-209) or the team
// (away 1, home 2) and what is wrong.
std::string Leadoffs(const char* wrong) { return std::string("player 100's game line is impossible: ") + wrong; }
std::string Score(const std::string& wrong) { return "its game lines do not add up to the score: " + wrong; }
std::string Innings(int team, int outs) {
    return "team " + std::to_string(team) + "'s innings pitched do not add up to the game's: " + std::to_string(outs) +
           " outs in 9 innings";
}
std::string Decisions(const std::string& wrong) { return "its decisions do not fit the result: " + wrong; }

SplitBattingLine& Leadoff(SGameResultFile& f) { return f.Away.Lines[0].Batting; }
SplitPitchingLine& AwayPitcher(SGameResultFile& f) { return f.Away.Lines[9].Pitching; }
SplitPitchingLine& HomePitcher(SGameResultFile& f) { return f.Home.Lines[9].Pitching; }
// The away win goes to a reliever who faced the given batters and got no out,
// in the games he came into.
void WinToReliever(SGameResultFile& f, int battersFaced, int games = 1) {
    CExportedGameLine reliever{};
    reliever.PlayerId = 110;
    reliever.Pitching.Games = static_cast<std::uint8_t>(games);
    reliever.Pitching.BattersFaced = static_cast<std::uint16_t>(battersFaced);
    reliever.Pitching.Wins = 1;
    AwayPitcher(f).Wins = 0;
    f.Away.Lines.push_back(reliever);
    f.Trailer.WinningPitcherId = 110;
}

void WalkOff(SGameResultFile& f) { f = OneNothingGame(false); }

const SLinesCase kCases[] = {
    {"TheAwayWinIsTaken", [](SGameResultFile&) {}, ""},
    // One batter's line.
    {"HomeRunsEqualToTheHits",
     [](SGameResultFile& f) {
         Leadoff(f).HomeRuns = 1;
         Leadoff(f).TotalBases = 4;
     },
     ""},
    {"AHomeRunMoreThanTheHits",
     [](SGameResultFile& f) {
         Leadoff(f).HomeRuns = 2;
         Leadoff(f).TotalBases = 7;
     },
     Leadoffs("more extra-base hits than hits")},
    {"HitsEqualToTheAtBats",
     [](SGameResultFile& f) {
         Leadoff(f).Hits = 3;
         Leadoff(f).TotalBases = 3;
         HomePitcher(f).Hits = 3;
     },
     ""},
    {"AHitMoreThanTheAtBats",
     [](SGameResultFile& f) {
         Leadoff(f).Hits = 4;
         Leadoff(f).TotalBases = 4;
         HomePitcher(f).Hits = 4;
     },
     Leadoffs("more hits than at bats")},
    {"AnAtBatMoreThanThePlateAppearances", [](SGameResultFile& f) { Leadoff(f).AtBats = 4; },
     Leadoffs("more at bats than plate appearances")},
    {"ExtraBaseHitsPastTheHits",
     [](SGameResultFile& f) {
         Leadoff(f).Doubles = 1;
         Leadoff(f).Triples = 1;
         Leadoff(f).TotalBases = 4;
     },
     Leadoffs("more extra-base hits than hits")},
    {"TotalBasesTheHitsDoNotGive", [](SGameResultFile& f) { Leadoff(f).TotalBases = 2; },
     Leadoffs("other total bases than his hits give")},
    // 28 plate appearances of the side: a place in the order may get more
    // than a ninth of them (a turn ended on the bases counts none).
    {"PlateAppearancesOfHisPlaceInTheOrder",
     [](SGameResultFile& f) {
         Leadoff(f).PlateAppearances = 4;
         Leadoff(f).Walks = 1;
     },
     ""},
    {"APlateAppearanceMoreThanANinthOfTheSide",
     [](SGameResultFile& f) {
         Leadoff(f).PlateAppearances = 5;
         Leadoff(f).Walks = 2;
     },
     ""},
    // The side: 6 x 9 + 1 = 55 plate appearances at the most.
    {"ASideAtTheMostPlateAppearances",
     [](SGameResultFile& f) {
         for (int i = 0; i < 9; ++i) f.Away.Lines[i].Batting.PlateAppearances = i == 8 ? 7 : 6;
     },
     ""},
    {"ASideAPlateAppearancePastTheGame",
     [](SGameResultFile& f) {
         for (int i = 0; i < 9; ++i) f.Away.Lines[i].Batting.PlateAppearances = i >= 7 ? 7 : 6;
     },
     "team 1's game lines have more plate appearances than the game: 56, at the most 55"},
    // Runs and hits against the score and the other side's pitchers.
    {"ARunMoreForABatter", [](SGameResultFile& f) { f.Away.Lines[1].Batting.Runs = 1; },
     Score("team 1's batters score 2 runs, the result 1")},
    {"ARunMoreAllowed", [](SGameResultFile& f) { HomePitcher(f).Runs = 2; },
     Score("team 2's pitchers allow 2 runs, the result 1")},
    // A run batted in is one of the side's runs.
    {"AsManyRunsBattedInAsRuns", [](SGameResultFile& f) { Leadoff(f).RunsBattedIn = 1; }, ""},
    {"ARunBattedInMoreThanTheRuns",
     [](SGameResultFile& f) {
         Leadoff(f).RunsBattedIn = 1;
         f.Away.Lines[1].Batting.RunsBattedIn = 1;
     },
     Score("team 1's batters drive in 2 runs, the result 1")},
    {"AHitMoreAllowed", [](SGameResultFile& f) { HomePitcher(f).Hits = 2; },
     Score("team 2's pitchers allow 2 hits, team 1's batters get 1")},
    // Innings: the home pitchers get all 27 outs, the away pitchers of a
    // game the away side wins too.
    {"AnOutLessForTheHomePitchers", [](SGameResultFile& f) {
         HomePitcher(f).Innings = 8;
         HomePitcher(f).Thirds = 2;
     },
     Innings(2, 26)},
    {"AnOutLessForTheWinningAwayPitchers", [](SGameResultFile& f) {
         AwayPitcher(f).Innings = 8;
         AwayPitcher(f).Thirds = 2;
     },
     Innings(1, 26)},
    {"ThreeThirds", [](SGameResultFile& f) {
         HomePitcher(f).Innings = 8;
         HomePitcher(f).Thirds = 3;
     },
     "player 209's game line is impossible: 3 thirds of an inning"},
    {"ARelieverTakesTheLastThirds", [](SGameResultFile& f) {
         HomePitcher(f).Innings = 8;
         HomePitcher(f).Thirds = 1;
         f.Home.Lines[8].Pitching.Thirds = 2;
     },
     ""},
    {"AWalkOffWithoutABottomOut", WalkOff, ""},
    {"AWalkOffAfterTwoOuts", [](SGameResultFile& f) {
         WalkOff(f);
         AwayPitcher(f).Thirds = 2;
     },
     ""},
    // The winning run crosses the plate before a runner is thrown out for
    // the third out (game 1,955 of a season of seed 2).
    {"AWalkOffOnThePlayOfTheThirdOut", [](SGameResultFile& f) {
         WalkOff(f);
         AwayPitcher(f).Innings = 9;
     },
     ""},
    {"AWalkOffOnThePlayOfTheThirdOutOfTheTenth", [](SGameResultFile& f) {
         WalkOff(f);
         f.Trailer.InningsPlayed = 10;
         HomePitcher(f).Innings = 10;
         AwayPitcher(f).Innings = 10;
     },
     ""},
    {"AWalkOffAfterAFourthOut", [](SGameResultFile& f) {
         WalkOff(f);
         AwayPitcher(f).Innings = 9;
         AwayPitcher(f).Thirds = 1;
     },
     Innings(1, 28)},
    {"AWalkOffBeforeTheLastInning", [](SGameResultFile& f) {
         WalkOff(f);
         AwayPitcher(f).Innings = 7;
         AwayPitcher(f).Thirds = 2;
     },
     Innings(1, 23)},
    // One win, one loss, at most one save.
    {"ASecondWinOnTheWinningSide", [](SGameResultFile& f) { f.Away.Lines[8].Pitching.Wins = 1; },
     Decisions("a win for player 108, not the result's player 109")},
    {"AWinCountedTwice", [](SGameResultFile& f) { AwayPitcher(f).Wins = 2; },
     Decisions("a win for player 109 counted 2 times")},
    {"AWinOnTheLosingSide", [](SGameResultFile& f) { HomePitcher(f).Wins = 1; },
     Decisions("a win for player 209 of team 2, the other side")},
    {"ASecondLoss", [](SGameResultFile& f) { f.Home.Lines[8].Pitching.Losses = 1; },
     Decisions("a loss for player 208, not the result's player 209")},
    {"TheWinOfAnotherPitcherThanTheResultNames", [](SGameResultFile& f) { f.Trailer.WinningPitcherId = 108; },
     Decisions("a win for player 109, not the result's player 108")},
    {"NoLoss", [](SGameResultFile& f) { HomePitcher(f).Losses = 0; }, Decisions("no loss for the result's player 209")},
    // A decision goes to a pitcher who came in.
    {"AWinForAPitcherWhoFacedOneBatter", [](SGameResultFile& f) { WinToReliever(f, 1); }, ""},
    {"AWinForARelieverWhoCameInAndFacedNoBatter", [](SGameResultFile& f) { WinToReliever(f, 0); }, ""},
    {"AWinForAPitcherWhoDidNotComeIn", [](SGameResultFile& f) { WinToReliever(f, 0, 0); },
     Decisions("a win for player 110, who did not pitch")},
    {"ALossForAPitcherWhoCameInAndFacedNoBatter",
     [](SGameResultFile& f) {
         HomePitcher(f).Innings = 0;
         f.Home.Lines[8].Pitching.Innings = 9;
     },
     ""},
    {"ALossForAPitcherWhoDidNotComeIn",
     [](SGameResultFile& f) {
         HomePitcher(f).Innings = 0;
         HomePitcher(f).Games = 0;
         f.Home.Lines[8].Pitching.Innings = 9;
     },
     Decisions("a loss for player 209, who did not pitch")},
    {"OneSave", [](SGameResultFile& f) { f.Away.Lines[8].Pitching.Saves = 1; }, ""},
    {"TwoSaves",
     [](SGameResultFile& f) {
         f.Away.Lines[8].Pitching.Saves = 1;
         f.Away.Lines[7].Pitching.Saves = 1;
     },
     Decisions("a second save for player 108")},
    {"ASaveForTheWinner", [](SGameResultFile& f) { AwayPitcher(f).Saves = 1; },
     Decisions("a save and the win for player 109")},
    {"ASaveOnTheLosingSide", [](SGameResultFile& f) { f.Home.Lines[8].Pitching.Saves = 1; },
     Decisions("a save for player 208 of team 2, the losing side")},
};

INSTANTIATE_TEST_SUITE_P(Edges, GameImportLinesTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The counts no game line holds grow by at most the game's plays: 240 for
// nine innings and six runs.
TEST(GameImportCounts, AFieldingCountGrowsByThePlaysAndNoMore) {
    EXPECT_EQ(MostPlaysInGame(9, 4, 2), 240);
    const PlayerRecord league{};
    const CExportedGameLine game{};
    for (const int growth : {240, 241}) {
        PlayerRecord exported{};
        exported.FieldingByPosition[6].Putouts = static_cast<std::uint16_t>(growth);
        const std::string problem = PlayerCountsProblem(league, exported, game, false, MostPlaysInGame(9, 4, 2));
        EXPECT_EQ(problem.empty(), growth == 240) << growth << ": " << problem;
    }
}

// A split or period line grows by at most the game line, the innings by one
// more when the game's thirds carry; a career high of a game becomes this
// game's (or one above it: a run batted in taken back leaves its high).
TEST(GameImportCounts, SplitsAndCareerHighsFollowTheGameLine) {
    struct SCase {
        const char* Name;
        std::function<void(PlayerRecord& league, PlayerRecord& exported, CExportedGameLine& game)> Set;
        bool Taken;
    };
    const SCase cases[] = {
        {"month home runs of the game",
         [](PlayerRecord&, PlayerRecord& e, CExportedGameLine& g) {
             g.Batting.HomeRuns = 2;
             e.MostHomeRunsInGame = 2;
             e.MonthBatting[2].HomeRuns = 2;
         },
         true},
        {"a month home run past the game",
         [](PlayerRecord&, PlayerRecord& e, CExportedGameLine& g) {
             g.Batting.HomeRuns = 2;
             e.MostHomeRunsInGame = 2;
             e.MonthBatting[2].HomeRuns = 3;
         },
         false},
        {"month innings the thirds carry into",
         [](PlayerRecord&, PlayerRecord& e, CExportedGameLine& g) {
             g.Pitching.Innings = 2;
             g.Pitching.Thirds = 1;
             e.MonthPitching[2].Innings = 3;
         },
         true},
        {"a month inning past whole innings",
         [](PlayerRecord&, PlayerRecord& e, CExportedGameLine& g) {
             g.Pitching.Innings = 2;
             e.MonthPitching[2].Innings = 3;
         },
         false},
        {"the game's hits as the new high",
         [](PlayerRecord& l, PlayerRecord& e, CExportedGameLine& g) {
             l.MostHitsInGame = 2;
             g.Batting.Hits = 3;
             e.MostHitsInGame = 3;
         },
         true},
        {"one above the game's",
         [](PlayerRecord& l, PlayerRecord& e, CExportedGameLine& g) {
             l.MostRbiInGame = 2;
             g.Batting.RunsBattedIn = 3;
             e.MostRbiInGame = 4;
         },
         true},
        {"two above the game's",
         [](PlayerRecord& l, PlayerRecord& e, CExportedGameLine& g) {
             l.MostRbiInGame = 2;
             g.Batting.RunsBattedIn = 3;
             e.MostRbiInGame = 5;
         },
         false},
        // The game line counts a shutout only in the regular season; a
        // complete game without a run is one in the period lines always.
        {"a month shutout of a complete game without a run",
         [](PlayerRecord&, PlayerRecord& e, CExportedGameLine& g) {
             g.Pitching.Innings = 9;
             g.Pitching.CompleteGames = 1;
             e.SeasonPitching.CompleteGames = 1;
             e.MonthPitching[2].CompleteGames = 1;
             e.MonthPitching[2].Shutouts = 1;
         },
         true},
        {"a month shutout without a complete game",
         [](PlayerRecord&, PlayerRecord& e, CExportedGameLine& g) {
             g.Pitching.Innings = 5;
             e.MonthPitching[2].Shutouts = 1;
         },
         false},
        {"a high below the game's",
         [](PlayerRecord& l, PlayerRecord& e, CExportedGameLine& g) {
             l.MostStrikeoutsInGame = 5;
             g.Pitching.Strikeouts = 7;
             e.MostStrikeoutsInGame = 6;
         },
         false},
    };
    for (const SCase& c : cases) {
        PlayerRecord league{};
        CExportedGameLine game{};
        PlayerRecord exported{};
        c.Set(league, exported, game);
        // The season lines take the game line whole.
        exported.SeasonBatting.HomeRuns = game.Batting.HomeRuns;
        exported.SeasonBatting.Hits = game.Batting.Hits;
        exported.SeasonBatting.RunsBattedIn = game.Batting.RunsBattedIn;
        exported.SeasonPitching.Strikeouts = game.Pitching.Strikeouts;
        exported.SeasonPitching.Innings = game.Pitching.Innings;
        exported.SeasonPitching.Thirds = game.Pitching.Thirds;
        if (exported.MostHitsInGame == 0) exported.MostHitsInGame = league.MostHitsInGame;
        if (exported.MostRbiInGame == 0) exported.MostRbiInGame = league.MostRbiInGame;
        if (exported.MostStrikeoutsInGame == 0) exported.MostStrikeoutsInGame = league.MostStrikeoutsInGame;
        const std::string problem = PlayerCountsProblem(league, exported, game, false, 240);
        EXPECT_EQ(problem.empty(), c.Taken) << c.Name << ": " << problem;
    }
}

// The team's innings keep their thirds at 0..2, and only the home side's
// crowd grows, up to the most the largest park draws; a crowd refused is
// named by its attendance.
TEST(GameImportCounts, TeamThirdsAndCrowdAtTheirEdges) {
    const int most = RegularSeasonCrowds(kMaxParkCapacity).Most;
    const std::string anyPark = " is no crowd any park draws (0 to " + std::to_string(most) + ")";
    struct SCase {
        const char* Name;
        bool IsHome;
        int Crowd;
        int Innings, Thirds;  // the team's innings after the game, from 20
        int GameThirds;       // the thirds its pitcher's game line gives
        std::string Refusal;  // "" when taken
    };
    const SCase cases[] = {
        {"two thirds", false, 0, 20, 2, 2, ""},
        {"two thirds no game line gives", false, 0, 20, 2, 0, "team 3's totals do not add up to its players' game lines"},
        {"three thirds", false, 0, 20, 3, 3, "team 3's totals do not match the game"},
        {"an away crowd", false, 1, 20, 0, 0, "team 3's attendance of 1 is no crowd of an away game, which adds none"},
        {"the largest home crowd", true, most, 20, 0, 0, ""},
        {"one more at home", true, most + 1, 20, 0, 0, "team 3's attendance of " + std::to_string(most + 1) + anyPark},
        {"a home crowd below 0", true, -1, 20, 0, 0, "team 3's attendance of -1" + anyPark},
    };
    CTeamRecord league{};
    league.TeamNumber = 3;
    league.Pitching.InningsPitched = 20;
    for (const SCase& c : cases) {
        CTeamRecord exported = league;
        exported.GamesPlayed = 1;
        exported.Wins = 1;
        exported.Streak = 1;
        (c.IsHome ? exported.HomeWins : exported.AwayWins) = 1;
        exported.TotalAttendance = c.Crowd;
        exported.Pitching.InningsPitched = static_cast<std::uint16_t>(c.Innings);
        exported.Pitching.InningThirds = static_cast<std::uint16_t>(c.Thirds);
        CExportedGameLine pitcher{};
        pitcher.Pitching.Thirds = static_cast<std::uint8_t>(c.GameThirds);
        const STeamResult result{true, 0, 0, c.IsHome, true, 248, std::span(&pitcher, 1)};
        EXPECT_EQ(TeamCountsProblem(league, exported, result), c.Refusal) << c.Name;
    }
    // A postseason game adds no crowd at home either.
    CTeamRecord exported = league;
    exported.TotalAttendance = 1;
    const STeamResult postseason{true, 0, 0, true, false, 248, {}};
    EXPECT_EQ(TeamCountsProblem(league, exported, postseason),
              "team 3's attendance of 1 is no crowd of a postseason game, which adds none");
}

} // namespace
