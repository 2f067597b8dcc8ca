/*
 * Each password is unscrambled and compared only when it is non-empty, so the commissioner's
 * password opens any team.
 */
#include "teams/TeamPasswordRule.h"

#include "records/League.h"
#include "records/Password.h"
#include "records/Team.h"

bool IsTeamPasswordAccepted(const CTeam& team, const std::string& answer) {
    const std::string teamPassword = UnscramblePassword(team.Password);
    if (!teamPassword.empty() && answer == teamPassword) return true;
    const std::string commissioner = UnscramblePassword(g_League.CommissionerPassword);
    return !commissioner.empty() && answer == commissioner;
}
