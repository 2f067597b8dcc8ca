// The all-star squads: selection scores, the quotas by role and position,
// the squad team records and the news of the eve.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <set>
#include <memory>
#include <vector>
#include <string>

#include "game/Game.h"
#include "game/GameView.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/LeaguePaths.h"
#include "records/ScheduleDay.h"
#include "season/AllStarGame.h"
#include "season/DaySimulation.h"
#include "season/SeasonView.h"
#include "SmallLeague.h"

namespace {

// A four-team league with an even 40-40 record for every team. Its helpers create pitchers and
// hitters carrying only the stats the all-star selection reads.
class AllStarGame : public SmallLeague {
protected:
    // Each team's 40 wins and 40 losses add up to 80 games played.
    static constexpr int kGames = 80;

    void SetUp() override {
        SmallLeague::SetUp();
        MakeLeague(2, 1, 2);  // teams 1, 2 (AL) and 3, 4 (BL)
        for (int n = 1; n <= 4; ++n) SetRecord(n, kGames / 2, kGames / 2);
    }

    // The relief innings are taken off the total to give StarterInnings. For example, 40 innings
    // with 30 in relief leave 10 as a starter.
    CPlayer& Pitcher(int team, int role, int innings, int reliefInnings, double era) {
        CPlayer& p = NewPlayer(team, true, 0);
        p.PitcherRole = static_cast<std::uint8_t>(role);
        p.SeasonPitching.Innings = static_cast<std::uint16_t>(innings);
        p.SeasonPitching.StarterInnings = static_cast<std::uint16_t>(innings - reliefInnings);
        p.SeasonPitching.Era = era;
        return p;
    }
    // Every hitter gets the same average and slugging, so hits alone rank hitters of the same
    // position.
    CPlayer& Hitter(int team, int position, int hits) {
        CPlayer& p = NewPlayer(team, false, position);
        p.SeasonBatting.Hits = static_cast<std::uint16_t>(hits);
        p.SeasonBatting.Average = .280;
        p.SeasonBatting.SluggingPct = .450;
        return p;
    }
    // Every team with enough qualified players for both squads to fill up.
    void FillTeams() {
        for (int team = 1; team <= 4; ++team) {
            // Per team: five starters with ERAs 3.0 to 3.4, five role-2 pitchers and two closers,
            // one hitter for each position from catcher to right field, and a second catcher with
            // fewer hits.
            for (int i = 0; i < 5; ++i) Pitcher(team, 1, 100, 0, 3.0 + i / 10.0);
            for (int i = 0; i < 5; ++i) Pitcher(team, 2, 40, 30, 3.0 + i / 10.0);
            for (int i = 0; i < 2; ++i) Pitcher(team, 3, 35, 35, 2.0);
            for (int position = POS_CATCHER; position <= POS_RIGHT_FIELD; ++position) Hitter(team, position, 90);
            Hitter(team, POS_CATCHER, 80);
        }
    }
    // The all-star slot is cleared and holds only the all-star key, with no away or home team.
    static void ScheduleAllStarGame(int d) {
        CScheduleDay day = Day(d);
        day.Games[0] = CGameSlot{};
        day.Games[0].GameId = GAME_KEY_ALL_STAR;
        day.Save(d);
    }
    static void ScheduleGame(int d, int away, int home) {
        CScheduleDay day = Day(d);
        day.Games[0] = CGameSlot{};
        day.Games[0].GameId = 1;
        day.Games[0].AwayTeam = static_cast<std::uint8_t>(away);
        day.Games[0].HomeTeam = static_cast<std::uint8_t>(home);
        day.Save(d);
    }
    // The squads are stored as the teams right after the league's own. Squad 0 in the four-team
    // league is team 5.
    static std::unique_ptr<CTeam> Squad(int s) { return Team(g_League.TeamCount + s + 1); }
    // Looks through the 25 roster slots for the player's id.
    static bool OnSquad(const CTeam& squad, const CPlayer& p) {
        for (int slot = 0; slot < 25; ++slot)
            if (squad.PlayerSlots[slot] == p.PlayerId) return true;
        return false;
    }
};

TEST(AllStarScore, RolesQualifyByInningsAndAZeroEraCountsAsATenth) {
    CPlayer starter;
    starter.IsPitcher = 1;
    starter.PitcherRole = 1;
    starter.SeasonPitching.Innings = 80;
    starter.SeasonPitching.StarterInnings = 80;
    starter.SeasonPitching.Wins = 10;
    starter.SeasonPitching.Losses = 2;
    starter.SeasonPitching.Shutouts = 1;
    starter.SeasonPitching.Era = 0;
    // A zero ERA is scored as 0.1, so 4 / 0.1 * 40 + 200 - 10 + 5 = 1795. Scoring leaves the
    // stored ERA at 0.
    EXPECT_DOUBLE_EQ(AllStarScore(starter, 80), 4 / 0.1 * 40 + 200 - 10 + 5);
    EXPECT_EQ(starter.SeasonPitching.Era, 0);
    // Over 81 games the same 80 innings no longer qualify, and the score drops below zero.
    EXPECT_LT(AllStarScore(starter, 81), 0);

    CPlayer closer;
    closer.IsPitcher = 1;
    closer.PitcherRole = 3;
    closer.SeasonPitching.Innings = 40;
    // 27 relief innings are above 0.33 × 80 = 26.4, and the expected score is 80 + 400 = 480.
    closer.SeasonPitching.StarterInnings = 13;  // 27 in relief: 0.33 x 80 = 26.4
    closer.SeasonPitching.Saves = 20;
    closer.SeasonPitching.Era = 2;
    EXPECT_DOUBLE_EQ(AllStarScore(closer, 80), 80 + 400);
    closer.SeasonPitching.StarterInnings = 14;
    // 14 starter innings leave only 26 in relief, under 26.4, so the closer no longer qualifies.
    EXPECT_LT(AllStarScore(closer, 80), 0);

    CPlayer batter;
    batter.SeasonBatting.Hits = 100;
    batter.SeasonBatting.HomeRuns = 20;
    batter.SeasonBatting.RunsBattedIn = 80;
    batter.SeasonBatting.Average = .300;
    batter.SeasonBatting.SluggingPct = .500;
    // The batter's expected score is 200 × .8 × 1.3 = 208.
    EXPECT_DOUBLE_EQ(AllStarScore(batter, 80), 200 * .8 * 1.3);
}

// Teams 1 and 2 form the AL pool: seven starters, six role-2 pitchers, three closers and seventeen
// hitters, plus an injured star. The expected picks fill 25 slots: 5 starters, 5 role-2 pitchers,
// 2 closers, 2 catchers, 2 at first, 2 at second, 1 at third, 1 at short and 5 outfielders.
TEST_F(AllStarGame, SquadsFillTheQuotasFromHealthyQualifiedPlayers) {
    for (int i = 0; i < 6; ++i) Pitcher(1 + i % 2, 1, 100, 0, 3.0 + i / 10.0);
    // 60 innings over 80 games does not qualify. The stale score of 99999 must not carry him onto
    // the squad.
    CPlayer& shortStarter = Pitcher(1, 1, 60, 0, 1.0);
    shortStarter.SelectionScore = 99999;  // left from an earlier pass
    for (int i = 0; i < 6; ++i) Pitcher(2, 2, 40, 30, 3.0 + i / 10.0);
    for (int i = 0; i < 3; ++i) Pitcher(1, 3, 35, 35, 2.0 + i / 10.0);
    const std::map<int, int> hitters{{POS_CATCHER, 3},     {POS_FIRST_BASE, 3}, {POS_SECOND_BASE, 2},
                                     {POS_THIRD_BASE, 2},  {POS_SHORTSTOP, 2},  {POS_LEFT_FIELD, 2},
                                     {POS_CENTER_FIELD, 2}, {POS_RIGHT_FIELD, 2}};
    int hits = 100;
    for (auto [position, count] : hitters)
        for (int i = 0; i < count; ++i) Hitter(1 + i % 2, position, hits--);
    CPlayer& hurtStar = Hitter(2, POS_CENTER_FIELD, 200);
    // Even with the most hits, an injured player is left off.
    hurtStar.InjuryDays = 10;

    PrepareAllStarGame(g_League);

    const auto squad = Squad(0);
    EXPECT_EQ(std::string(squad->Name), "AL Allstars");
    EXPECT_EQ(std::string(squad->Abbreviation, 2), "AL");
    EXPECT_EQ(squad->TeamNumber, 5);
    EXPECT_EQ(squad->NextStarter, 1);
    EXPECT_EQ(squad->UsesDh, 1);
    EXPECT_EQ(squad->HomePark, 1);  // never the sub-league's last team's park
    EXPECT_EQ(squad->SubLeague, 0);

    std::map<std::string, int> picked;
    int count = 0;
    for (int slot = 0; slot < 25; ++slot) {
        const int id = squad->PlayerSlots[slot];
        ASSERT_GT(id, 0) << slot;
        const CPlayer& p = *g_Players[id - 1];
        ++count;
        if (p.IsPitcher) ++picked["role" + std::to_string(p.PitcherRole)];
        else if (p.Position >= POS_LEFT_FIELD) ++picked["OF"];
        else ++picked["pos" + std::to_string(p.Position)];
    }
    EXPECT_EQ(count, 25);
    EXPECT_EQ(picked, (std::map<std::string, int>{{"role1", 5}, {"role2", 5}, {"role3", 2}, {"pos2", 2}, {"pos3", 2},
                                                   {"pos4", 2}, {"pos5", 1}, {"pos6", 1}, {"OF", 5}}));
    EXPECT_FALSE(OnSquad(*squad, hurtStar));
    EXPECT_FALSE(OnSquad(*squad, shortStarter));

    // The second sub-league has nobody: an empty squad, a heading and an empty line.
    const auto second = Squad(1);
    EXPECT_EQ(std::string(second->Name), "BL Allstars");
    EXPECT_EQ(second->TeamNumber, 6);
    EXPECT_EQ(second->SubLeague, 1);
    // The empty BL squad's heading is followed directly by a blank line. The AL heading is
    // followed by its first row, a pitcher.
    const std::string news = NewsFile("lnews.txt");
    EXPECT_NE(news.find("6  These players were selected for the BL VELK-Allstar Team :\n\n"), std::string::npos);
    const std::size_t heading = news.find("6  These players were selected for the AL VELK-Allstar Team :\n"
                                          "1     P  First");
    EXPECT_NE(heading, std::string::npos);
    EXPECT_NE(news.find(" from Team 1\n"), std::string::npos);
    EXPECT_NE(NewsFile("tnews1.txt").find(" will play in the VELK-Allstar game !\n"), std::string::npos);
    // The first squad player's ScratchTeam ends at 0 after selection.
    EXPECT_EQ(g_Players[squad->PlayerSlots[0] - 1]->ScratchTeam, 0);
}

// The eve of the all-star day inside a run of several days: the players are
// not saved for the game, the day's play takes the game from the schedule,
// and what the rest of the eve changes after the squads are picked outlives
// the game, whose own counts are dropped.
TEST_F(AllStarGame, TheGameInsideARunKeepsTheEvesChangesAndDropsItsOwn) {
    FillTeams();
    // Returns "file:" plus the players file's bytes, or "none" when the file is missing, so the
    // comparison catches the file being created as well as changed.
    const auto playersFile = [] {
        std::ifstream in(LeaguePath(fname::kPlayers), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return std::filesystem::exists(LeaguePath(fname::kPlayers)) ? "file:" + bytes.str() : std::string("none");
    };
    const std::string before = playersFile();
    // The multi-day flag is cleared again at the end, so the tests that follow run with it off.
    g_MultiDaySimulation = 1;
    g_League.CurrentDay = g_League.AllStarDay = 190;
    ScheduleAllStarGame(190);
    // A game on a later day keeps the schedule going past the all-star day.
    ScheduleGame(200, 1, 2);  // the season goes on after the all-star day
    PrepareAllStarGame(g_League);
    EXPECT_EQ(playersFile(), before) << "nothing saved for the game";
    // The prepared all-star slot must leave day 190 unplayed.
    ASSERT_FALSE(AllGamesPlayed(Day(190).Record()));

    const auto squad = Squad(0);
    CPlayer& star = *g_Players[squad->PlayerSlots[0] - 1];
    // This change, made after the squads are picked, stands for the rest of the eve and must
    // survive the game.
    star.SeasonBatting.HomeRuns = 33;  // the rest of the eve
    std::vector<int> appearances;
    // Records every player's plate appearances to confirm that the game's own batting counts are
    // not kept.
    for (CPlayer* p : PlayersIn(g_Players)) appearances.push_back(p->SeasonBatting.PlateAppearances);

    std::filesystem::create_directories(LeagueSubPath("box", ""));
    CDaySimulation simulation(NullSeasonView());
    simulation.SimulateDay();

    const CGameSlot played = Day(190).Games[0];
    EXPECT_EQ(played.Played, 1);
    EXPECT_EQ(std::set<int>({played.HomeTeam, played.AwayTeam}), std::set<int>({5, 6}));
    EXPECT_NE(played.HomeRuns, played.AwayRuns);
    EXPECT_TRUE(std::filesystem::exists(LeagueSubPath("box", "box5000.txt")));
    // Playing the all-star game moves the league on to day 191.
    EXPECT_EQ(g_League.CurrentDay, 191) << "the all-star day is over";

    EXPECT_EQ(star.SeasonBatting.HomeRuns, 33);
    for (int i = 0; i < g_Players.GetSize(); ++i)
        EXPECT_EQ(g_Players[i]->SeasonBatting.PlateAppearances, appearances[i]) << "player " << i + 1;
    g_MultiDaySimulation = 0;
    g_League.AllStarDay = 0;
}

// The game's card plays it as any other: "Sim" here, "Play" when shown.
TEST_F(AllStarGame, TheCardPlaysTheGame) {
    // The same setup without the multi-day flag, with slot 0 played directly through PlayGame.
    FillTeams();
    g_League.CurrentDay = g_League.AllStarDay = 190;
    ScheduleAllStarGame(190);
    ScheduleGame(200, 1, 2);
    PrepareAllStarGame(g_League);
    std::filesystem::create_directories(LeagueSubPath("box", ""));
    CDaySimulation simulation(NullSeasonView());
    simulation.PlayGame(0, true);
    EXPECT_EQ(Day(190).Games[0].Played, 1);
    EXPECT_TRUE(std::filesystem::exists(LeagueSubPath("box", "box5000.txt")));
    EXPECT_EQ(g_League.CurrentDay, 191);
    g_League.AllStarDay = 0;
}

// The all-star slot names no teams: it holds its day while both squads exist
// and never otherwise, so a league that cannot play it is not stopped by it.
TEST_F(AllStarGame, TheSlotHoldsItsDayOnlyWhenBothSquadsExist) {
    // Name labels a failing case; Holds says whether the all-star slot should leave its day
    // unplayed.
    struct SCase {
        const char* Name;
        int SubLeagues;
        bool Prepared;
        bool Holds;
    };
    // An unprepared slot counts as played. A single sub-league yields no second squad, so the slot
    // is not held either.
    for (const SCase& c : {SCase{"two squads", 2, true, true}, SCase{"not prepared", 2, false, false},
                           SCase{"one sub-league", 1, true, false}}) {
        // Clears teams 1 to 6 (four league teams and two squads) and every player, so each case
        // starts from nothing.
        for (int n = 1; n <= 6; ++n) CTeam{}.Save(n);
        g_Players.DeleteAll();
        MakeLeague(c.SubLeagues, 1, 2);
        // One catcher per team gives every squad someone to pick.
        for (int team = 1; team <= g_League.TeamCount; ++team) Hitter(team, POS_CATCHER, 90);
        ScheduleAllStarGame(190);
        if (c.Prepared) PrepareAllStarGame(g_League);
        // A held day is one where not all games are played.
        EXPECT_EQ(!AllGamesPlayed(Day(190).Record()), c.Holds) << c.Name;
    }
}
} // namespace

namespace {

class FullLeagueAllStars : public SmallLeague {};

TEST_F(FullLeagueAllStars, ALeagueOfFortyTeamsKeepsItsSquadsAsTeams41And42) {
    // Two sub-leagues filling 40 teams, so the squads must take team numbers 41 and 42.
    MakeLeague(2, 4, 5);
    ASSERT_EQ(g_League.TeamCount, 40);
    PrepareAllStarGame(g_League);
    EXPECT_EQ(std::string(Team(41)->Name), "AL Allstars");
    EXPECT_EQ(Team(41)->TeamNumber, 41);
    EXPECT_EQ(std::string(Team(42)->Name), "BL Allstars");
    EXPECT_EQ(Team(42)->TeamNumber, 42);
}

} // namespace
