// Building a game: roster checks, starting pitchers and lineups, pitch
// limits, tendencies, the crowd, and the game notes.
#include <cstdint>
#include <limits>
#include <vector>

#include "GameFixture.h"
#include "ScriptedDraws.h"
#include "game/Attendance.h"
#include "records/Park.h"

namespace {

// Fixture that keeps the game in a unique_ptr, so a test can build a game, drop it with reset()
// and build another under changed teams or league settings.
class GameSetup : public GameFixture {
protected:
    void TearDown() override {
        // The game is deleted before the base fixture's teardown, so its destructor, which clears
        // the players' game lines, still runs while the fixture's players exist.
        game.reset();
        GameFixture::TearDown();
    }
    // Loads the team record by number, applies the change and saves it back, so a later NewGame
    // reads the changed team.
    static void ChangeTeam(int number, const std::function<void(CTeam&)>& change) {
        CTeam team;
        team.Load(number);
        change(team);
        team.Save(number);
    }
    std::unique_ptr<CGame> game;
};

TEST_F(GameSetup, TooManyPlayersOnTheRosterStopsTheGame) {
    // Index First + 25 is the 26th active slot, so filling it puts one player over the maximum of
    // 25.
    ChangeTeam(2, [](CTeam& t) { t.PlayerSlots[kActiveSlots.First + 25] = 1; });
    game = NewGame();
    EXPECT_FALSE(game->CanBePlayed);
    // Team 2 is the one named in the notice, which comes in two lines.
    EXPECT_EQ(game->SetupNotice[0], "Mediancity has too many players on the roster.");
    EXPECT_EQ(game->SetupNotice[1], "The maximum is 25! ");
}

TEST_F(GameSetup, AnEmptyRosterStopsTheGame) {
    ChangeTeam(1, [](CTeam& t) {
        for (int s = kActiveSlots.First; s < kActiveSlots.End; ++s) t.PlayerSlots[s] = 0;
    });
    game = NewGame();
    EXPECT_FALSE(game->CanBePlayed);
    // An empty roster gets the same second notice line as an overfull one.
    EXPECT_EQ(game->SetupNotice[0], "Averagetown has no players on the roster.");
    EXPECT_EQ(game->SetupNotice[1], "The maximum is 25! ");
}

TEST_F(GameSetup, ATeamThatCannotFieldNineIsNotPlayed) {
    ChangeTeam(1, [](CTeam& t) {
        // Keeps only the first six active slots, which is fewer than the nine a lineup needs.
        for (int s = kActiveSlots.First + 6; s < kActiveSlots.End; ++s) t.PlayerSlots[s] = 0;
    });
    game = NewGame();
    EXPECT_FALSE(game->CanBePlayed);
    EXPECT_EQ(game->SetupNotice[0], "Averagetown cannot field a complete lineup.");
}

// Every league norm is zero, as in a league with no history; the game must still set up and play
// to its end.
TEST_F(GameSetup, ANewLeagueWithoutNormsPlaysAGame) {
    g_League.NormAverage = 0;
    g_League.NormAtBats = g_League.NormHits = g_League.NormDoubles = g_League.NormTriples = 0;
    g_League.NormHomeRuns = g_League.NormWalks = g_League.NormStrikeouts = g_League.NormHitByPitch = 0;
    g_League.NormPlateAppearances = 0;
    game = NewGame();
    ASSERT_TRUE(game->CanBePlayed);
    game->Play();
    EXPECT_TRUE(game->IsOver);
}

TEST_F(GameSetup, ALeagueWithoutTriplesOrHitBatsmenPlaysAGame) {
    g_League.NormTriples = 0;
    g_League.NormHitByPitch = 0;
    // Zeroes triples and hit batsmen in both handedness splits of every player, for batting and
    // pitching alike, so no rate anywhere can produce either outcome.
    for (CPlayer* p : PlayersIn(g_Players)) {
        p->BattingRatesVsLeft.Triples = p->BattingRatesVsRight.Triples = 0;
        p->PitchingRatesVsLeft.Triples = p->PitchingRatesVsRight.Triples = 0;
        p->BattingRatesVsLeft.HitByPitch = p->BattingRatesVsRight.HitByPitch = 0;
        p->PitchingRatesVsLeft.HitBatsmen = p->PitchingRatesVsRight.HitBatsmen = 0;
    }
    game = NewGame();
    ASSERT_TRUE(game->CanBePlayed);
    game->Play();
    EXPECT_TRUE(game->IsOver);
}

TEST_F(GameSetup, SidesTakeTheirStartersAndDesignatedHitters) {
    game = NewGame();
    ASSERT_TRUE(game->CanBePlayed);
    EXPECT_TRUE(game->UseDH);
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        CTeam* team = game->TeamOfSide(side);
        CPlayer* starter = team->GameFielders[POS_PITCHER];
        ASSERT_NE(starter, nullptr);
        EXPECT_EQ(starter->PlayerId, team->Rotation[0]);
        EXPECT_EQ(game->StartingPitcher[side], starter);
        EXPECT_EQ(game->PitcherSpot[side], 100);
        EXPECT_EQ(starter->GameStatus, GAME_STATUS_IN_LINEUP);
        EXPECT_EQ(starter->GamePitchingLine.GamesStarted, 1);
        EXPECT_GT(starter->PitchLimit, 0);
        for (int pos = POS_CATCHER; pos <= POS_DH; ++pos) EXPECT_NE(team->GameFielders[pos], nullptr) << pos;
        EXPECT_EQ(game->SpotPlayers[side][0].size(), 1u);
    }
    // The away side bats first, so the first batter is its first lineup spot and the pitcher is
    // the home starter.
    EXPECT_EQ(game->Batter, CGame::SpotPlayer(game->AwayTeam(), 0));
    EXPECT_EQ(game->Pitcher, game->HomeTeam()->GameFielders[POS_PITCHER]);
}

TEST_F(GameSetup, AnInjuredRegularLeavesTheStoredLineup) {
    // The assert checks that this player really rates 3 at third base before the test relies on
    // him being the regular there.
    CPlayer* thirdBaseman = g_Players.GetAt(15);  // id 16, third base in team 1's lineup
    ASSERT_EQ(thirdBaseman->FieldingRange[POS_THIRD_BASE], 3);
    thirdBaseman->GameStatus = GAME_STATUS_INJURED;
    game = NewGame();
    ASSERT_TRUE(game->CanBePlayed);
    const CTeam* home = game->HomeTeam();
    EXPECT_FALSE(IsInGameLineup(16, *home));
    const CPlayer* replacement = home->GameFielders[POS_THIRD_BASE];
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement->PlayerId, 16);
    EXPECT_FALSE(replacement->IsPitcher);
}

// The spot starter takes the start when the RandomInt(100) draw is below SpotStartPct. Example:
// with a percentage of 30, a draw of 29 starts player 7, while a draw of 30 starts NextStarter,
// player 5.
TEST_F(GameSetup, TheSpotStarterTakesHisShareOfTheLastRotationSpot) {
    ChangeTeam(1, [](CTeam& t) {
        t.NextStarter = 5;
        t.SpotStarter = 7;
        t.SpotStartPct = 30;
    });
    // The home side's spot-start draw is the first draw of the set-up.
    ScriptRandomInts({{100, 29}});
    game = NewGame();
    EXPECT_EQ(game->HomeTeam()->GameFielders[POS_PITCHER]->PlayerId, 7);
    // The first game is dropped so the second set-up starts fresh and takes the new scripted draw.
    game.reset();
    ScriptRandomInts({{100, 30}});
    game = NewGame();
    EXPECT_EQ(game->HomeTeam()->GameFielders[POS_PITCHER]->PlayerId, 5);
}

// The team's last game (as every postseason game) starts the first of the
// rotation's top four who is rested, whoever's turn it was.
TEST_F(GameSetup, TheLastGameStartsTheFirstRestedOfTheTopFour) {
    struct Case {
        const char* Name;
        std::vector<int> Tired;  // rotation spots whose starters are tired
        int Starts;              // the spot (and player id) that starts
    };
    const Case cases[] = {
        {"spot 1 rested", {}, 1},
        {"spot 1 tired", {1}, 2},
        {"spots 1 to 3 tired", {1, 2, 3}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        game.reset();
        ChangeTeam(1, [](CTeam& t) {
            // With 161 games played, the next game is the team's last, which ignores NextStarter =
            // 5.
            t.GamesPlayed = 161;
            t.NextStarter = 5;
        });
        // The same players serve every case, so the top four are made available again before this
        // case's tired starters are marked.
        for (int spot = 1; spot <= 4; ++spot) g_Players.GetAt(spot - 1)->GameStatus = GAME_STATUS_AVAILABLE;
        for (int spot : c.Tired) g_Players.GetAt(spot - 1)->GameStatus = GAME_STATUS_TIRED;
        game = NewGame();
        EXPECT_EQ(game->HomeTeam()->GameFielders[POS_PITCHER]->PlayerId, c.Starts);
        // The chosen starter also becomes the team's NextStarter.
        EXPECT_EQ(game->HomeTeam()->NextStarter, c.Starts);
    }
}

// One pitch-limit case. Duration is the starter or reliever rating set on the pitcher,
// PitchesByDay fills PitchesLast5Days, and Draw1 and Draw2 are the two RandomInt(10) results
// SetPitchLimit takes.
struct SLimitCase {
    const char* Name;
    bool Starter;
    int Duration;
    int PitchesByDay[5];
    int Draw1;
    int Draw2;
    int Expected;
};

class PitchLimits : public GameSetup, public ::testing::WithParamInterface<SLimitCase> {};

TEST_P(PitchLimits, FollowDurationEnduranceAndRest) {
    const SLimitCase& c = GetParam();
    g_League.CurrentEra->PitcherEndurance = 0;  // "Normal": factor 1.07
    game = NewGame();
    CTeam* team = game->HomeTeam();
    // A case that is not a starter uses player 10 as the reliever.
    CPlayer* pitcher = team->FindPlayer(c.Starter ? team->Rotation[0] : 10);
    ASSERT_NE(pitcher, nullptr);
    (c.Starter ? pitcher->DurationAsStarter : pitcher->DurationAsReliever) = static_cast<std::uint8_t>(c.Duration);
    for (int i = 0; i < 5; ++i) pitcher->PitchesLast5Days[i] = static_cast<std::uint8_t>(c.PitchesByDay[i]);
    // SetPitchLimit works on WorkTeam, so it must point at the pitcher's team before the call.
    game->WorkTeam = team;
    // Drops any draws still scripted from set-up, so the two draws scripted next are exactly the
    // ones SetPitchLimit takes.
    plat::ClearScriptedDraws();
    ScriptRandomInts({{10, c.Draw1}, {10, c.Draw2}});
    game->SetPitchLimit(pitcher);
    EXPECT_EQ(pitcher->PitchLimit, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PitchLimits,
    ::testing::Values(SLimitCase{"RestedStarter", true, 3, {0, 0, 0, 0, 0}, 1, 10, 114},
                      SLimitCase{"StarterTwoDaysAfter95Pitches", true, 3, {0, 0, 0, 95, 0}, 10, 1, 66},
                      SLimitCase{"OnlyTheFirstHeavyDayCounts", true, 3, {0, 0, 30, 0, 30}, 10, 10, 123},
                      SLimitCase{"TiredRelieverGetsTheFloor", false, 1, {0, 0, 30, 25, 20}, 5, 5, 15},
                      SLimitCase{"StarterRatedZero", true, 0, {0, 0, 0, 0, 0}, 5, 5, 43},
                      SLimitCase{"RelieverRatedZero", false, 0, {0, 0, 0, 0, 0}, 5, 5, 75}),
    [](const auto& info) { return std::string(info.param.Name); });

// The hit-and-run tendency is mapped, not copied: -1 becomes 3 and 2 becomes 10. The steal
// tendency of 2 is copied unchanged.
TEST_F(GameSetup, HitAndRunTendencyIsMappedForTheManager) {
    game = NewGame();
    game->HomeTeam()->Tendencies[TENDENCY_HIT_AND_RUN] = -1;
    game->AwayTeam()->Tendencies[TENDENCY_HIT_AND_RUN] = 2;
    game->HomeTeam()->Tendencies[TENDENCY_STEALING] = 2;
    game->CopyManagerTendencies();
    EXPECT_EQ(game->HitAndRunTendency[SIDE_HOME], 3);
    EXPECT_EQ(game->HitAndRunTendency[SIDE_AWAY], 10);
    EXPECT_EQ(game->StealTendency[SIDE_HOME], 2);
}

// The nine spots get batting values 400, 390, down to 320. The substitute in the third spot (index
// 2) gets 100.
TEST_F(GameSetup, ASubstituteSinksBelowBetterBattersButNoLowerThanSeventh) {
    game = NewGame();
    CTeam* team = game->HomeTeam();
    for (int s = 0; s < 9; ++s) CGame::SpotPlayer(team, s)->BattingValue = static_cast<std::uint16_t>(400 - 10 * s);
    CPlayer* substitute = CGame::SpotPlayer(team, 2);
    substitute->BattingValue = 100;
    MoveSubstituteDown(3, *team);
    // Batters who were at indexes 3 to 6 move up one spot, so index 2 now holds the former 370
    // batter. The substitute stops at index 6 even though he is weaker than the two batters below
    // him.
    EXPECT_EQ(CGame::SpotPlayer(team, 6), substitute);
    EXPECT_EQ(CGame::SpotPlayer(team, 2)->BattingValue, 370);
}

// One crowd case. Draws are (n, result) pairs for RandomInt(n), the home record is HomeGames wins
// with no losses, and Expected and Sellout are what ComputeAttendance must give.
struct SCrowdCase {
    const char* Name;
    int Loyalty;
    int GamesPlayed;
    double WinPct;
    int HomeGames;
    int TicketPrice;
    std::vector<std::pair<int, int>> Draws;
    int Expected;
    bool Sellout;
};

class Crowds : public GameSetup, public ::testing::WithParamInterface<SCrowdCase> {};

TEST_P(Crowds, FollowLoyaltyRecordAndPrice) {
    const SCrowdCase& c = GetParam();
    game = NewGame();
    CTeam* home = game->HomeTeam();
    game->Park->Capacity = 40000;
    home->FanLoyalty = static_cast<std::uint8_t>(c.Loyalty);
    home->GamesPlayed = static_cast<std::uint8_t>(c.GamesPlayed);
    home->WinningPercentage = c.WinPct;
    home->HomeWins = static_cast<std::uint8_t>(c.HomeGames);
    home->HomeLosses = 0;
    home->TicketPrice = c.TicketPrice;
    plat::ClearScriptedDraws();
    std::vector<int> raw;
    // Each wanted RandomInt result is turned into the raw draw that yields it. The check that no
    // draws are left then proves ComputeAttendance took exactly this many.
    for (const auto& [n, v] : c.Draws) raw.push_back(RawDrawFor(n, v));
    plat::ScriptRandomDraws(raw);
    game->ComputeAttendance();
    EXPECT_EQ(game->Attendance, c.Expected);
    EXPECT_EQ(game->IsSellout, c.Sellout);
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);
}

// A .500 record takes two draws, while the .600 and .300 records take a third draw in the middle.
INSTANTIATE_TEST_SUITE_P(
    Cases, Crowds,
    ::testing::Values(SCrowdCase{"LoyalFansMidSeason", 4, 60, 0.5, 30, 7, {{10, 1}, {50, 26}}, 24399, false},
                      SCrowdCase{"HomeOpener", 1, 0, 0.0, 0, 7, {{10, 5}, {50, 25}}, 22000, false},
                      SCrowdCase{"CheapTicketsSellOut", 7, 10, 0.5, 5, 4, {{10, 1}, {50, 25}}, 40000, true},
                      SCrowdCase{"WinnersDrawMore", 4, 45, 0.6, 20, 7, {{10, 10}, {20, 10}, {50, 25}}, 32000, false},
                      SCrowdCase{"LosersDrawLess", 4, 60, 0.3, 30, 7, {{10, 10}, {10, 10}, {50, 25}}, 24000, false},
                      // The edges of RegularSeasonCrowds(40000): the least
                      // share with the last draw, the most with the first.
                      SCrowdCase{"NoFansLosingAtTheDearestPriceDrawTheLeast", 0, 60, 0.3, 30, 10, {{10, 10}, {50, 50}},
                                 1975, false},
                      SCrowdCase{"CheapTicketsDrawTheMost", 7, 10, 0.5, 5, 4, {{10, 1}, {50, 1}}, 40024, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// The range of a park's regular-season crowds, which an imported game's
// crowd is judged by, ends where the engine's crowds above end.
TEST(CrowdRange, EndsAtTheLeastShareWithTheLastDrawAndTheMostWithTheFirst) {
    // Each case gives a park capacity and the least and most crowd RegularSeasonCrowds must report
    // for it. Example: 40000 yields 1975 to 40024, the same edges the crowd cases above reach.
    const struct {
        int Capacity, Least, Most;
    } cases[] = {
        {40000, 1975, 40024},
        {400, 0, 424},  // 5 % of the park is fewer seats than the draw takes
        {0, 0, 24},
        {-5, 0, 24},  // a damaged capacity counts as none, as the engine's does
        {kMaxParkCapacity + 1, 49975, kMaxParkCapacity + 24},
    };
    for (const auto& c : cases) {
        const SCrowdRange range = RegularSeasonCrowds(c.Capacity);
        EXPECT_EQ(range.Least, c.Least) << c.Capacity;
        EXPECT_EQ(range.Most, c.Most) << c.Capacity;
    }
}

// A postseason RandomInt(100) draw of d leaves d - 1 seats empty. Example: a draw of 11 gives
// 50000 - 10 = 49990, which still counts as a sellout.
TEST_F(GameSetup, PostseasonCrowdsFillThePark) {
    game = NewGame();
    game->Park->Capacity = 50000;
    g_League.InPostseason = 1;
    plat::ClearScriptedDraws();
    ScriptRandomInts({{100, 11}});
    game->ComputeAttendance();
    // InPostseason is put back to 0 right after each call, so the league is back in the regular
    // season for the rest of the test.
    g_League.InPostseason = 0;
    EXPECT_EQ(game->Attendance, 49990);
    EXPECT_TRUE(game->IsSellout);
    // The last draw leaves 99 seats empty.
    g_League.InPostseason = 1;
    ScriptRandomInts({{100, 100}});
    game->ComputeAttendance();
    g_League.InPostseason = 0;
    EXPECT_EQ(game->Attendance, 50000 - 99);
}

// The capacity comes from "Park.dat" as it stands: any value gives a crowd
// between none and the most seats a game counts.
TEST_F(GameSetup, CrowdsOfADamagedCapacityStayInRange) {
    // Both extremes of a 32-bit capacity and an oversized value are tried in the regular season
    // and the postseason. Each must give a crowd from 0 to kMaxParkCapacity + 25.
    for (const std::int32_t capacity : {std::numeric_limits<std::int32_t>::max(), 30'000'000,
                                        std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(capacity);
        game = NewGame();
        game->Park->Capacity = capacity;
        game->HomeTeam()->FanLoyalty = 7;
        for (const int postseason : {0, 1}) {
            g_League.InPostseason = static_cast<std::uint8_t>(postseason);
            game->ComputeAttendance();
            EXPECT_GE(game->Attendance, 0);
            EXPECT_LE(game->Attendance, kMaxParkCapacity + 25);
        }
        g_League.InPostseason = 0;
    }
}

// Words are counted from 0 and a word ends only at a blank. So a final word with no blank after it
// reads as empty, and a double blank yields an empty word.
TEST(GameNotes, WordsAreTakenUpToABlank) {
    EXPECT_EQ(GetNthWord("a b c ", 1), "b");
    EXPECT_EQ(GetNthWord("a b c ", 3), "");
    EXPECT_EQ(GetNthWord("a b c", 2), "");
    EXPECT_EQ(GetNthWord("a  b ", 1), "");
}

// Two 49-character notes share one line, which passes eighty characters and is closed with a
// newline. The line and CurrentNoteLine both begin with the same eight-character prefix.
TEST_F(GameSetup, NotesShareALineUntilItPassesEightyCharacters) {
    game = NewGame();
    const std::string note = "abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd";  // 49 characters
    game->AddGameNote(note);
    game->AddGameNote(note);
    ASSERT_EQ(game->GameNotes.GetSize(), 1);
    const std::string& first = game->GameNotes.GetAt(0)->Text;
    EXPECT_EQ(first.substr(0, 8), "1       ");
    EXPECT_GT(first.size(), 81u);
    EXPECT_EQ(first.back(), '\n');
    ASSERT_NE(game->CurrentNoteLine, nullptr);
    EXPECT_EQ(game->CurrentNoteLine->Text.substr(0, 8), "1       ");
}

} // namespace
