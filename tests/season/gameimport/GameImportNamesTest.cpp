// A refused game result names whom and what: each damaged section of a real
// export is refused naming the player or team and the field, with every
// league file as it was.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "season/gameimport/GameImportFixture.h"
#include "season/gameimport/GameImportLines.h"

namespace {

using namespace gameimport;

// One damage case: Name becomes the test's name at the instantiation below, and Damage edits the
// parsed export in place before it is written back.
struct SDamage {
    const char* Name;
    // Damages the file; gives the text the refusal must hold.
    std::function<std::string(SGameResultFile&)> Damage;
};

std::string Id(int id) { return std::to_string(id); }

// A player of the side whose Player of the Game count the game leaves.
PlayerRecord& NotOfTheGame(SExportedTeam& side) {
    // Walks the side's players in order and returns the first whose exported count equals the
    // league's own record, looked up at PlayerId - 1; such a player can be moved without the award
    // check giving another reason to refuse.
    for (PlayerRecord& body : side.Players)
        if (body.Awards[AWARD_PLAYER_OF_THE_GAME] == g_Players[body.PlayerId - 1]->Body().Awards[AWARD_PLAYER_OF_THE_GAME])
            return body;
    // Thrown only when no player of the side qualifies; the case then fails instead of damaging
    // the file twice.
    throw std::runtime_error("every player of the side is the player of the game");
}

// The side whose pitchers the result gives the win (a tie goes to the home
// side), and the other.
SExportedTeam& Winners(SGameResultFile& f) { return f.Trailer.AwayRuns > f.Trailer.HomeRuns ? f.Away : f.Home; }
// The inverse of Winners, found by comparing addresses: at 3-5 Winners is Home and Losers is Away,
// and a 4-4 tie gives the same.
SExportedTeam& Losers(SGameResultFile& f) { return &Winners(f) == &f.Away ? f.Home : f.Away; }
std::string TeamOf(const SExportedTeam& side) { return "team " + Id(side.Team.TeamNumber); }

// The sums of one side's game lines.
int SideSum(const SExportedTeam& side, const std::function<int(const CExportedGameLine&)>& count) {
    int sum = 0;
    for (const CExportedGameLine& line : side.Lines) sum += count(line);
    return sum;
}
// Thirds are outs past the whole innings, so 6 innings and 2 thirds make 20 outs.
int Outs(const CExportedGameLine& l) { return 3 * l.Pitching.Innings + l.Pitching.Thirds; }

// Prefixes shared by the refusal texts of the score checks and the decision checks.
const std::string kScore = "its game lines do not add up to the score: ";
const std::string kDecisions = "its decisions do not fit the result: ";

const SDamage kDamages[] = {
    {"TeamNumber",
     [](SGameResultFile& f) {
         // Saved before the overwrite, because the expected text names the team's own number,
         // while the file now gives both sides the home number.
         const int away = f.Away.Team.TeamNumber;
         f.Away.Team.TeamNumber = f.Home.Team.TeamNumber;
         return "it gives team " + Id(away) + " the team number " + Id(f.Home.Team.TeamNumber);
     }},
    {"PlayerOfAnotherTeam",
     [](SGameResultFile& f) {
         // The away player's body replaces the home side's last player and his game line takes the
         // id, so the home team names a player it does not hold.
         const PlayerRecord& away = NotOfTheGame(f.Away);
         const int id = away.PlayerId;
         f.Home.Players.back() = away;
         f.Home.Lines.back().PlayerId = id;
         // Traded, signed or released by a copy's own days: out of step.
         return OutOfStepWords(f.Home.Team.TeamNumber, EOutOfStep::PlayerNotOnTeam, id);
     }},
    {"PlayerTwice",
     [](SGameResultFile& f) {
         // The added line is all zeros, so naming the player twice is the only fault.
         const PlayerRecord& twice = NotOfTheGame(f.Away);
         const int id = twice.PlayerId;
         f.Away.Players.push_back(twice);
         CExportedGameLine line{};
         line.PlayerId = id;
         f.Away.Lines.push_back(line);
         return "it names player " + Id(id) + " twice";
     }},
    {"LineOfAnotherPlayer",
     [](SGameResultFile& f) {
         f.Away.Lines[0].PlayerId = f.Away.Lines[1].PlayerId;
         return "player " + Id(f.Away.Players[0].PlayerId) + "'s game line is player " + Id(f.Away.Lines[1].PlayerId) +
                "'s";
     }},
    {"LineInjuryFlag",
     [](SGameResultFile& f) {
         f.Away.Lines[0].InjuredInGame = 2;
         return "player " + Id(f.Away.Players[0].PlayerId) + "'s game line has a damaged injury";
     }},
    {"PlayerOfTheGameTwice",
     [](SGameResultFile& f) {
         // The count is the league's plus two, so a league count of 5 exports as 7; the cast keeps
         // the field's 16-bit type.
         PlayerRecord& body = Batter(f).Body;
         const PlayerRecord& own = g_Players[body.PlayerId - 1]->Body();
         body.Awards[AWARD_PLAYER_OF_THE_GAME] = static_cast<std::uint16_t>(own.Awards[AWARD_PLAYER_OF_THE_GAME] + 2);
         return "it gives player " + Id(body.PlayerId) + " other player of the game awards than the game";
     }},
    // The game lines against the game they claim to be.
    {"BatterWithMoreHitsThanAtBats",
     [](SGameResultFile& f) {
         CExportedGameLine& line = Batter(f).Line;
         // AddTo is given AtBats + 1 - Hits, so that Hits ends one above AtBats: 4 at bats and 1
         // hit give 4, to reach 5.
         AddTo(line.Batting.Hits, line.Batting.AtBats + 1 - line.Batting.Hits);
         return "player " + Id(line.PlayerId) + "'s game line is impossible: more hits than at bats";
     }},
    {"PitcherWithThreeThirds",
     [](SGameResultFile& f) {
         // Three thirds would make a whole inning, so a valid line never holds them.
         CExportedGameLine& line = Pitcher(f, f.Trailer.WinningPitcherId).Line;
         line.Pitching.Thirds = 3;
         return "player " + Id(line.PlayerId) + "'s game line is impossible: 3 thirds of an inning";
     }},
    {"SidePlateAppearancesPastTheGame",
     [](SGameResultFile& f) {
         // The amount lifts the away side's total to one past the cap: with a cap of 50 and 38 now
         // it adds 13, to reach 51.
         const int most = MostTeamPlateAppearances(f.Trailer.InningsPlayed, f.Trailer.AwayRuns);
         const int now = SideSum(f.Away, [](const CExportedGameLine& l) { return l.Batting.PlateAppearances; });
         CExportedGameLine& line = Batter(f).Line;
         AddTo(line.Batting.PlateAppearances, most + 1 - now);
         return TeamOf(f.Away) + "'s game lines have more plate appearances than the game: " + Id(most + 1) +
                ", at the most " + Id(most);
     }},
    {"RunTheScoreDoesNotHave",
     [](SGameResultFile& f) {
         AddTo(Batter(f).Line.Batting.Runs, 1);
         return kScore + TeamOf(f.Away) + "'s batters score " + Id(f.Trailer.AwayRuns + 1) + " runs, the result " +
                Id(f.Trailer.AwayRuns);
     }},
    {"RunAllowedTheScoreDoesNotHave",
     [](SGameResultFile& f) {
         // The true flag and the outs test pick a pitcher who got outs; the text counts him among
         // the home pitchers against the away runs.
         AddTo(FindPlayer(f, [](const CExportedGameLine& l) { return Outs(l) > 0; }, true).Line.Pitching.Runs, 1);
         return kScore + TeamOf(f.Home) + "'s pitchers allow " + Id(f.Trailer.AwayRuns + 1) + " runs, the result " +
                Id(f.Trailer.AwayRuns);
     }},
    {"HitAllowedTheOtherSideDidNotGet",
     [](SGameResultFile& f) {
         AddTo(FindPlayer(f, [](const CExportedGameLine& l) { return Outs(l) > 0; }, true).Line.Pitching.Hits, 1);
         const int hits = SideSum(f.Away, [](const CExportedGameLine& l) { return l.Batting.Hits; });
         return kScore + TeamOf(f.Home) + "'s pitchers allow " + Id(hits + 1) + " hits, " + TeamOf(f.Away) +
                "'s batters get " + Id(hits);
     }},
    {"InningPastTheGame",
     [](SGameResultFile& f) {
         // One more inning adds three outs: a 9-inning game then claims 30 outs, not 27.
         AddTo(FindPlayer(f, [](const CExportedGameLine& l) { return Outs(l) > 0; }, true).Line.Pitching.Innings, 1);
         return TeamOf(f.Home) + "'s innings pitched do not add up to the game's: " +
                Id(3 * f.Trailer.InningsPlayed + 3) + " outs in " + Id(f.Trailer.InningsPlayed) + " innings";
     }},
    {"WinForTheLosingSide",
     [](SGameResultFile& f) {
         // The result's losing pitcher is given a win, which sits with the side that lost.
         CExportedGameLine& line = Pitcher(f, f.Trailer.LosingPitcherId).Line;
         line.Pitching.Wins = 1;
         return kDecisions + "a win for player " + Id(line.PlayerId) + " of " + TeamOf(Losers(f)) + ", the other side";
     }},
    {"NoLossForTheLosingPitcher",
     [](SGameResultFile& f) {
         Pitcher(f, f.Trailer.LosingPitcherId).Line.Pitching.Losses = 0;
         return kDecisions + "no loss for the result's player " + Id(f.Trailer.LosingPitcherId);
     }},
    {"SaveAndWin",
     [](SGameResultFile& f) {
         Pitcher(f, f.Trailer.WinningPitcherId).Line.Pitching.Saves = 1;
         return kDecisions + "a save and the win for player " + Id(f.Trailer.WinningPitcherId);
     }},
};

// Runs one case per entry of kDamages on the game-import fixture.
class GameImportNamesTest : public GameImportTest, public testing::WithParamInterface<SDamage> {};

// Plays a real game and rewinds, damages its parsed export, and expects exactly one notice naming
// the damage.
TEST_P(GameImportNamesTest, ARefusalNamesWhomAndWhat) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    SGameResultFile file;
    ASSERT_TRUE(ParseGameResultFile(played.File, file));
    const std::string named = GetParam().Damage(file);
    WriteFile(played.Id, FileBytes(file));
    // A snapshot of every league file, compared after the refused import.
    const auto files = LeagueFiles();
    EXPECT_FALSE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_));
    ASSERT_EQ(view_.notices.size(), 1u);
    // Out-of-step texts need only appear inside the notice; every other refusal must match the
    // whole message, path included.
    if (named.starts_with(kOutOfStep))
        EXPECT_NE(view_.notices[0].find(named), std::string::npos) << view_.notices[0];
    else
        EXPECT_EQ(view_.notices[0], "Invalid file !|" + GameResultFilePath(played.Id) + ": " + named);
    // The refused import must leave every league file byte for byte as it was.
    EXPECT_TRUE(LeagueFiles() == files);
}

INSTANTIATE_TEST_SUITE_P(Damages, GameImportNamesTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<SDamage>& info) { return std::string(info.param.Name); });

} // namespace
