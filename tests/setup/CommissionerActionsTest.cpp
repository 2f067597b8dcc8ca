/*
 * Tests the commissioner's league-wide actions against a minimal four-team league written to a
 * temporary folder, and also the password rules and the entry of league totals. The fixture splits
 * the teams into two sub-leagues, 1–2 and 3–4. AddPlayer appends players to g_Players, and
 * LoadTeam rereads a team from its file, so the checks see what an action saved. Each test sets a
 * few fields, calls one action and reads the records back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "players/LeagueFolderFixture.h"
#include "records/Coach.h"
#include "records/Era.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "setup/CommissionerActions.h"
#include "setup/CommissionerPassword.h"
#include "setup/LeagueTotals.h"
#include "support/MinimalLeague.h"
#include "support/TempFolder.h"
#include "teams/LeaguePasses.h"

namespace {

class CommissionerActionsTest : public LeagueFolderFixture {
protected:
    // The base SetUp runs first so the folder exists before the league is written. g_League is
    // then set by hand to the same four teams, with inclusive sub-league bounds.
    void SetUp() override {
        LeagueFolderFixture::SetUp();
        WriteMinimalLeague(LeagueFolderPath(), "Setup", 4, 0);
        g_League.TeamCount = 4;
        g_League.SubLeagueCount = 2;
        g_League.SubLeagues[0].FirstTeam = 1;
        g_League.SubLeagues[0].LastTeam = 2;
        g_League.SubLeagues[1].FirstTeam = 3;
        g_League.SubLeagues[1].LastTeam = 4;
    }

    // The id is the pool size plus one, taken before Add, so the first player added to an empty
    // pool gets id 1 at index 0.
    static CPlayer& AddPlayer() {
        auto* p = new CPlayer();
        p->PlayerId = static_cast<std::int16_t>(g_Players.GetSize() + 1);
        g_Players.Add(p);
        return *p;
    }

    // Reads from the file rather than memory, so a check fails if an action changed a team without
    // saving it.
    static CTeamRecord LoadTeam(int n) {
        CTeam team;
        team.Load(n);
        return team.Record();
    }
};

TEST_F(CommissionerActionsTest, RegularPlayersAreAllOfACareerLeagueAndThoseWithPlayingTimeOfAReplayLeague) {
    struct Case {
        const char* what;
        int plateAppearances, role, starts, innings;
        bool regularInReplay;
    };
    // Each pair of cases sits just on either side of a threshold: more than 300 plate appearances,
    // a starter (role 1) with 10 starts (9 starts fails even with 80 innings), a reliever (role 2)
    // with 25 innings.
    const Case cases[] = {
        {"301 plate appearances", 301, 0, 0, 0, true},
        {"300 plate appearances", 300, 0, 0, 0, false},
        {"starter with 10 starts", 0, 1, 10, 0, true},
        {"starter with 9 starts", 0, 1, 9, 80, false},
        {"reliever with 25 innings", 0, 2, 0, 25, true},
        {"reliever with 24 innings", 0, 2, 0, 24, false},
        {"closer with 40 innings", 0, 3, 0, 40, true},
    };
    for (const Case& c : cases) {
        CPlayer& p = AddPlayer();
        p.LastYearBatting.PlateAppearances = static_cast<std::uint16_t>(c.plateAppearances);
        p.PitcherRole = static_cast<std::uint8_t>(c.role);
        p.LastYearPitching.GamesStarted = static_cast<std::uint8_t>(c.starts);
        p.LastYearPitching.Innings = static_cast<std::uint16_t>(c.innings);
    }
    g_League.ReplayMode = 1;
    MarkRegularPlayers(g_League);
    // g_Players is read from index 0, so cases line up with players only if the loop added the
    // pool's first players.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(g_Players[static_cast<int>(i)]->IsRegular, cases[i].regularInReplay ? 1 : 0) << cases[i].what;
    g_League.ReplayMode = 0;
    MarkRegularPlayers(g_League);
    // In a career league (ReplayMode 0) every player is regular, whatever his playing time.
    for (int i = 0; i < g_Players.GetSize(); ++i) EXPECT_EQ(g_Players[i]->IsRegular, 1);
}

TEST_F(CommissionerActionsTest, ResetInjuriesHealsEveryoneAndEmptiesThePitchCountWindow) {
    CPlayer& p = AddPlayer();
    p.GameStatus = 5;
    p.InjuryRating = 2;
    p.InjuryDays = 30;
    p.DlDaysLeft = 12;
    // Each window byte is set to 90 so that any byte left uncleared shows. The check below reads
    // the first 10 bytes of the window.
    std::memset(p.PitchesLast5Days, 90, sizeof p.PitchesLast5Days);
    p.PitchesToday = 100;
    p.Unused11711[3] = 7;
    p.UniformNumber = 44;
    ResetInjuriesAndFatigue();
    EXPECT_EQ(p.GameStatus, 0);
    EXPECT_EQ(p.InjuryRating, 0);
    EXPECT_EQ(p.InjuryDays, 0);
    EXPECT_EQ(p.DlDaysLeft, 0);
    const auto* window = reinterpret_cast<const unsigned char*>(&p.PitchesLast5Days);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(window[i], 0) << i;
    // The uniform number is kept, showing that fields outside injury and fatigue are left alone.
    EXPECT_EQ(p.UniformNumber, 44);
}

TEST_F(CommissionerActionsTest, EraseCareerStatsKeepsThisAndLastSeason) {
    CPlayer& p = AddPlayer();
    // Filling every byte with 1 makes any byte left unerased show. The ASSERT stops at the first
    // such byte instead of reporting each one.
    std::memset(&p.BattingHistory, 1, sizeof p.BattingHistory);
    std::memset(&p.PitchingHistory, 1, sizeof p.PitchingHistory);
    p.LastYearBatting.AtBats = 500;
    p.SeasonBatting.AtBats = 100;
    EraseCareerStats();
    const auto* bytes = reinterpret_cast<const unsigned char*>(&p.BattingHistory);
    for (std::size_t i = 0; i < sizeof p.BattingHistory; ++i) ASSERT_EQ(bytes[i], 0);
    bytes = reinterpret_cast<const unsigned char*>(&p.PitchingHistory);
    for (std::size_t i = 0; i < sizeof p.PitchingHistory; ++i) ASSERT_EQ(bytes[i], 0);
    EXPECT_EQ(p.LastYearBatting.AtBats, 500);
    EXPECT_EQ(p.SeasonBatting.AtBats, 100);
}

TEST_F(CommissionerActionsTest, DesignatedHitterIsWrittenIntoTheTeamsOfItsSubLeagueOnly) {
    g_League.SubLeagues[1].UsesDh = 0;
    // Sub-league index 1 holds teams 3 and 4. Its flag flips from 0 to 1 and is written to those
    // two teams only; the second toggle flips it back to 0.
    ToggleDesignatedHitter(g_League, 1);
    EXPECT_EQ(g_League.SubLeagues[1].UsesDh, 1);
    EXPECT_EQ(LoadTeam(1).UsesDh, 0);
    EXPECT_EQ(LoadTeam(2).UsesDh, 0);
    EXPECT_EQ(LoadTeam(3).UsesDh, 1);
    EXPECT_EQ(LoadTeam(4).UsesDh, 1);
    ToggleDesignatedHitter(g_League, 1);
    EXPECT_EQ(LoadTeam(4).UsesDh, 0);
}

TEST_F(CommissionerActionsTest, ChangeEraFromTheLastWrapsToTheFirstAndSetsEveryRotation) {
    // Record n sits at n times the record size, and record 0 stays zero. Starting from era 5,
    // ChangeEra wraps to 1. Era 1's rotation 0x0104 gives 4 teams' rotations of 4 through its low
    // byte; era 2 gives 5.
    std::string file(6 * sizeof(CEraRecord), '\0');
    for (int n = 1; n <= kEraCount; ++n) {
        CEraRecord era{};
        std::snprintf(era.EraName, sizeof era.EraName, "Era %d", n);
        era.TypicalRotation = n == 1 ? 0x0104 : 5;  // only the low byte counts
        std::memcpy(file.data() + n * sizeof(CEraRecord), &era, sizeof era);
    }
    WriteWholeFile(ProgramPath(fname::kEras), file);
    g_League.EraNumber = 5;
    g_League.CurrentEra = std::make_unique<CEra>();
    ChangeEra(g_League);
    EXPECT_EQ(g_League.EraNumber, 1);
    EXPECT_STREQ(g_League.CurrentEra->EraName, "Era 1");
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(LoadTeam(n).RotationSize, 4) << n;
    ChangeEra(g_League);
    EXPECT_EQ(g_League.EraNumber, 2);
    EXPECT_EQ(LoadTeam(3).RotationSize, 5);
}

TEST_F(CommissionerActionsTest, AllTeamsHumanThenComputer) {
    SetAllTeamsHumanControlled(g_League, true);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(LoadTeam(n).IsHumanControlled, 1);
    SetAllTeamsHumanControlled(g_League, false);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(LoadTeam(n).IsHumanControlled, 0);
}

TEST_F(CommissionerActionsTest, ScoutsBecomeAverageAndOtherCoachesKeepTheirSkills) {
    // Coaches are saved to slots 1 and 2 after the count is set to 2. The scout's 9 and 1 both
    // become 5, while the hitting coach keeps his 9.
    SaveCoachCount(2);
    CCoach scout;
    scout.Job = COACH_JOB_SCOUT;
    scout.ScoutHittersSkill = 9;
    scout.ScoutPitchersSkill = 1;
    scout.Save(1);
    CCoach hitting;
    hitting.Job = COACH_JOB_HITTING;
    hitting.ScoutHittersSkill = 9;
    hitting.Save(2);
    SetAllScoutsToAverage();
    CCoach loaded;
    loaded.Load(1);
    EXPECT_EQ(loaded.ScoutHittersSkill, 5);
    EXPECT_EQ(loaded.ScoutPitchersSkill, 5);
    loaded.Load(2);
    EXPECT_EQ(loaded.ScoutHittersSkill, 9);
}

// A confirmation that differs in case is refused. 11 characters is too long and 10 is accepted. A
// match is case-sensitive. The password is asked for only in an internet league with a password
// set, and an empty confirmed password clears it, zeroing every byte.
TEST(CommissionerPasswordTest, ChangesAreCheckedAndAnEmptyPasswordMatchesNothing) {
    CLeague league;
    league.InternetLeague = 1;
    EXPECT_FALSE(IsCommissionerPasswordAsked(league));
    EXPECT_FALSE(IsCommissionerPassword(league, ""));
    EXPECT_EQ(ChangeCommissionerPassword(league, "secret", "Secret"), PasswordChange::Mismatch);
    EXPECT_EQ(ChangeCommissionerPassword(league, "elevenchars", "elevenchars"), PasswordChange::TooLong);
    EXPECT_FALSE(HasCommissionerPassword(league));
    EXPECT_EQ(ChangeCommissionerPassword(league, "tenletters", "tenletters"), PasswordChange::Accepted);
    EXPECT_TRUE(IsCommissionerPasswordAsked(league));
    EXPECT_TRUE(IsCommissionerPassword(league, "tenletters"));
    EXPECT_FALSE(IsCommissionerPassword(league, "TENLETTERS"));
    EXPECT_FALSE(IsCommissionerPassword(league, ""));
    league.InternetLeague = 0;
    EXPECT_FALSE(IsCommissionerPasswordAsked(league));
    league.InternetLeague = 1;
    EXPECT_EQ(ChangeCommissionerPassword(league, "", ""), PasswordChange::Accepted);
    EXPECT_FALSE(HasCommissionerPassword(league));
    for (unsigned char b : league.CommissionerPassword) EXPECT_EQ(b, 0);
}

TEST(LeagueTotalsTest, EnteredTotalsBringTheAverageAndPlateAppearancesUpToDate) {
    CLeague league;
    league.NormHits = 250;
    league.NormWalks = 80;
    league.NormHitByPitch = 7;
    league.NormAverage = 0.25;
    // Finds the entry by its command code and throws if there is none, so a missing code fails the
    // test instead of reading a bad entry.
    const auto entry = [](int code) -> const SLeagueTotalEntry& {
        for (const SLeagueTotalEntry& e : kLeagueTotalEntries)
            if (e.Command == code) return e;
        throw std::logic_error("no entry");
    };
    // Plate appearances are the entered at-bats plus walks and hit-by-pitch: 1000 + 80 + 7 = 1087.
    // The average stays at hits over at-bats, 250/1000 = 0.25.
    StoreLeagueTotal(league, entry(20), 1000);
    EXPECT_DOUBLE_EQ(league.NormAverage, 0.25);
    EXPECT_EQ(league.NormPlateAppearances, 1087);
    // Entry 21 takes hits: 300/1000 gives an average of 0.3.
    StoreLeagueTotal(league, entry(21), 300);
    EXPECT_DOUBLE_EQ(league.NormAverage, 0.3);
    // At-bats of 0 keep the average but still count the plate appearances.
    StoreLeagueTotal(league, entry(20), 0);
    EXPECT_DOUBLE_EQ(league.NormAverage, 0.3);
    // 0 + 80 + 7 = 87, and the average is not divided by zero.
    EXPECT_EQ(league.NormPlateAppearances, 87);
    StoreLeagueTotal(league, entry(27), 900);
    EXPECT_EQ(league.NormStrikeouts, 900);
    // Strikeouts are stored without changing the plate appearances.
    EXPECT_EQ(league.NormPlateAppearances, 87);
}

} // namespace
