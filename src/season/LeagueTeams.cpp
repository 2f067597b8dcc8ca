/*
 * Turns a league's sub-league and division records into lists of team numbers checked against the
 * league's team count, and loads team records under the number asked for;
 * COwnedTeamList::AddNumbers feeds such lists into an owning team list.
 */
#include "season/LeagueTeams.h"

#include <algorithm>

#include "records/League.h"
#include "records/Team.h"

namespace {

bool IsLeagueTeam(const CLeague& league, int n) { return n >= 1 && n <= league.ValidTeamCount(); }

} // namespace

int DivisionCountOf(const CLeague& league, int s) {
    const CSubLeague* sub = league.GetSubLeague(s);
    // A missing sub-league gives 0, and a stored count outside 0..kMaxDivisions is clamped into
    // it.
    return sub ? std::clamp<int>(sub->DivisionCount, 0, kMaxDivisions) : 0;
}

std::vector<int> DivisionTeamNumbers(const CLeague& league, int s, int division) {
    std::vector<int> numbers;
    const CSubLeague* sub = league.GetSubLeague(s);
    if (!sub || division < 0 || division >= kMaxDivisions) return numbers;
    for (int n : sub->DivisionTeams[division])
        if (IsLeagueTeam(league, n)) numbers.push_back(n);
    return numbers;
}

std::vector<int> SubLeagueTeamNumbers(const CLeague& league, int s) {
    std::vector<int> numbers;
    const CSubLeague* sub = league.GetSubLeague(s);
    if (!sub) return numbers;
    // Stops at the first number past the team count, so a LastTeam beyond it is cut short; a
    // FirstTeam below 1 starts at 1.
    for (int n = std::max<int>(sub->FirstTeam, 1); n <= sub->LastTeam && IsLeagueTeam(league, n); ++n)
        numbers.push_back(n);
    return numbers;
}

std::unique_ptr<CTeam> LoadLeagueTeam(int n) {
    auto team = std::make_unique<CTeam>();
    team->Load(n);
    team->TeamNumber = static_cast<std::uint8_t>(n);
    return team;
}
