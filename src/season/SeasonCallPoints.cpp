// The call points of SeasonCallPoints.h. Until its subsystem lands each does
// the least a season needs: players age, heal and rest; the roster pass only
// arranges each computer team; no weekly or monthly awards or trades. The
// tie-breaks, the postseason and the all-star squads are wired.
#include "season/SeasonCallPoints.h"

#include <algorithm>
#include <iterator>

#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "season/AllStarGame.h"
#include "season/Postseason.h"
#include "season/SeasonView.h"

void CallManageInjuredPlayers(CTeam& /*team*/) {}

void CallAdvancePlayerAgeOnBirthday(CPlayer& player) {
    if (player.BirthMonth == g_League.Month && player.BirthDay == g_League.Day) ++player.Age;
}

void CallUpdatePlayerInjuryDay(CPlayer& player) {
    if (player.InjuryDays >= 1 && player.InjuryDays <= 253) {
        --player.InjuryDays;
        if (player.InjuryDays == 0) {
            player.PlayingHurt = 0;
            player.EffectivenessLoss = 0;
        }
    }
    if (player.DlDaysLeft > 0) --player.DlDaysLeft;
}

void CallUpdatePitcherRest(CPlayer& player) {
    if (!player.IsPitcher) return;
    auto& window = player.PitchesLast5Days;  // oldest first
    std::shift_left(std::begin(window), std::end(window), 1);
    window[std::size(window) - 1] = player.PitchesToday;
    player.PitchesToday = 0;
}

void CallRunWeeklyUpkeep() {}
void CallAwardPlayerOfWeek() {}
void CallAwardPlayersOfMonth(int /*endedMonth*/) {}

void CallOfferSeptemberExtensions() {}
// Until the computer's roster passes land, each computer team at least
// arranges its levels, staff, depth charts and lineups, so that a season can
// be played after retirements and releases (quietly while the league says so).
void CallUpdateComputerRosters() {
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        if (team.IsHumanControlled) continue;
        team.TeamNumber = static_cast<std::uint8_t>(n);
        team.BuildRoster();
        team.AutoManage();
        team.Save(n);
    }
}

void CallSetUpPlayoffs() { SetUpPlayoffs(g_League); }
bool CallIsPlayoffRoundOver() { return IsPlayoffRoundOver(g_League); }
void CallAdvancePlayoffRound() { AdvancePlayoffRound(g_League); }
void CallPrepareAllStarGame() { PrepareAllStarGame(g_League); }

void CallExpireTradeProposals() {}
void CallComputeRoleValueAverages() {}
bool CallProposeFillEmptyPositionTrade(CLeagueTeamSet& /*set*/) { return false; }
bool CallProposeSellOffTrade(CLeagueTeamSet& /*set*/) { return false; }
bool CallProposeStarSwapTrade(CLeagueTeamSet& /*set*/) { return false; }
bool CallProposePitcherTrade(CLeagueTeamSet& /*set*/) { return false; }
bool CallProposeSurplusSwapTrade(CLeagueTeamSet& /*set*/) { return false; }

void CallReleaseExpiringContracts() {}

bool CallImportHistoricalRookies() {
    CurrentSeasonView().ShowNotice("The historical database import is not available.", "Rookies will be generated.");
    return false;
}
