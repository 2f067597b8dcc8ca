// The call points of SeasonCallPoints.h. Until its subsystem lands each does
// the least a season needs: players age, heal and rest; no weekly or
// monthly awards, trades or roster passes. The tie-breaks, the postseason and
// the all-star squads are wired.
#include "season/SeasonCallPoints.h"

#include <algorithm>
#include <iterator>

#include "records/League.h"
#include "records/Player.h"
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
void CallUpdateComputerRosters() {}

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
