/*
 * Makes league-wide commissioner edits to players, teams and coaches. Player edits change
 * g_Players in memory. Team edits load, change and save each team number from 1 to the league's
 * valid team count. The coach edit does the same for every coach record. Team and coach edits run
 * inside a CLeagueStep or CommitAsOneStep and return the result of that commit.
 */
#include "setup/CommissionerActions.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "players/PlayerGeneration.h"
#include "records/Coach.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/Player.h"
#include "records/Team.h"

namespace {

constexpr int kRegularPlateAppearances = 300;
constexpr int kRegularStarts = 10;
constexpr int kRegularReliefInnings = 24;
constexpr int kAverageScouting = 5;

// In a non-replay league every player is regular. Otherwise a player needs more than 300 plate
// appearances (exactly 300 is not enough), or role 1 with at least 10 starts, or a role above 1
// with more than 24 innings.
bool IsRegular(const CPlayer& p, bool replayLeague) {
    if (!replayLeague) return true;
    if (p.LastYearBatting.PlateAppearances > kRegularPlateAppearances) return true;
    if (p.PitcherRole == 1 && p.LastYearPitching.GamesStarted >= kRegularStarts) return true;
    return p.PitcherRole > 1 && p.LastYearPitching.Innings > kRegularReliefInnings;
}

template <typename Change>
void ForEveryPlayer(Change change) {
    // Null entries in g_Players are skipped.
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (CPlayer* p = g_Players[i]) change(*p);
}

// Load, change and save each team in turn.
template <typename Change>
void ForTeams(int first, int last, Change change) {
    // The range is clamped to 1..kMaxTeams, and a first past last makes no pass.
    for (int n = std::max(first, 1); n <= std::min(last, kMaxTeams); ++n) {
        // A fresh CTeam for each number, so nothing carries over from the team before.
        CTeam team;
        team.Load(n);
        change(team);
        team.Save(n);
    }
}

} // namespace

void MarkRegularPlayers(const CLeague& league) {
    const bool replay = league.ReplayMode != 0;
    ForEveryPlayer([replay](CPlayer& p) { p.IsRegular = IsRegular(p, replay) ? 1 : 0; });
}

void ResetInjuriesAndFatigue() {
    // The pitch-count window is the ten bytes from the five days' counts on.
    static_assert(offsetof(PlayerRecord, PitchesToday) == offsetof(PlayerRecord, PitchesLast5Days) + 5);
    // The asserts pin the layout: PitchesToday follows the five daily counts, and the four
    // Unused11711 bytes follow it. The three fills below therefore clear ten adjacent bytes (5 + 1
    // + 4).
    static_assert(offsetof(PlayerRecord, Unused11711) == offsetof(PlayerRecord, PitchesLast5Days) + 6 &&
                  sizeof(PlayerRecord::Unused11711) == 4);
    ForEveryPlayer([](CPlayer& p) {
        p.GameStatus = 0;
        p.InjuryRating = 0;
        p.InjuryDays = 0;
        p.DlDaysLeft = 0;
        std::fill(std::begin(p.PitchesLast5Days), std::end(p.PitchesLast5Days), std::uint8_t{0});
        p.PitchesToday = 0;
        std::fill(std::begin(p.Unused11711), std::end(p.Unused11711), std::uint8_t{0});
    });
}

void EraseCareerStats() {
    ForEveryPlayer([](CPlayer& p) {
        std::fill(std::begin(p.BattingHistory), std::end(p.BattingHistory), BattingHistorySlot{});
        std::fill(std::begin(p.PitchingHistory), std::end(p.PitchingHistory), PitchingHistorySlot{});
    });
}

bool SetAllTeamsHumanControlled(const CLeague& league, bool human) {
    // The step is opened before any team is saved, so every save belongs to it; the commit's
    // result is returned.
    CLeagueStep step;
    ForTeams(1, league.ValidTeamCount(), [human](CTeam& team) { team.IsHumanControlled = human ? 1 : 0; });
    return step.Commit();
}

bool ToggleDesignatedHitter(CLeague& league, int subLeague) {
    CSubLeague* sub = league.GetSubLeague(subLeague);
    // An unknown sub-league changes nothing and reports true.
    if (!sub) return true;
    // The league's rule and its teams' rule reach the folder together.
    CLeagueStep step;
    // The rule is flipped before the teams are written, so each team gets the new value; the team
    // range is capped at the valid team count.
    sub->UsesDh = sub->UsesDh ? 0 : 1;
    const std::uint8_t rule = sub->UsesDh;
    ForTeams(sub->FirstTeam, std::min<int>(sub->LastTeam, league.ValidTeamCount()),
             [rule](CTeam& team) { team.UsesDh = rule; });
    return step.Commit();
}

bool ApplyEraRotationToTeams(const CLeague& league) {
    // With no era loaded nothing is changed, and the call reports true.
    if (!league.CurrentEra) return true;
    // With the era of "league.dat" when the era changes.
    CLeagueStep step;
    // Only the low byte of TypicalRotation is kept.
    const auto rotation = static_cast<std::uint8_t>(league.CurrentEra->TypicalRotation & 0xFF);
    ForTeams(1, league.ValidTeamCount(), [rotation](CTeam& team) { team.RotationSize = rotation; });
    return step.Commit();
}

bool ChangeEra(CLeague& league) {
    // The era number steps up by one; past kEraCount, or from 0 or below, it restarts at 1.
    league.EraNumber = league.EraNumber + 1 > kEraCount || league.EraNumber < 1 ? 1 : league.EraNumber + 1;
    // An era object is created when absent, so Load has a target and the rotation step below is
    // not skipped.
    if (!league.CurrentEra) league.CurrentEra = std::make_unique<CEra>();
    league.CurrentEra->Load(league.EraNumber);
    return ApplyEraRotationToTeams(league);
}

bool SetAllScoutsToAverage() {
    CLeagueStep step;
    const int count = LoadCoachCount();
    for (int n = 1; n <= count; ++n) {
        CCoach coach;
        coach.Load(n);
        if (coach.Job == COACH_JOB_SCOUT) {
            coach.ScoutPitchersSkill = kAverageScouting;
            coach.ScoutHittersSkill = kAverageScouting;
        }
        // Every coach record is saved, scout or not.
        coach.Save(n);
    }
    return step.Commit();
}

bool FillAllMinorLeagueTeams(const CLeague& league, const std::function<void(const char* text)>& showWaitBox) {
    // The new players, their teams and the player count reach the folder together.
    return CommitAsOneStep([&] {
        // The wait-box callback is handed unchanged to FillFarmSystem for each team.
        ForTeams(1, league.ValidTeamCount(), [&showWaitBox](CTeam& team) { FillFarmSystem(team, showWaitBox); });
    });
}
