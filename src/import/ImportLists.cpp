/*
 * Turns the batting, pitching and master rows into the ID lists that season and rookie imports
 * bring in, and into the refusals those imports give. LoadImportTeams reads the league's teams
 * once, and MatchImportTeam compares a chosen row's columns 3 and 4 against that list. Season
 * lists scan the year's rows directly. Rookie lists start from master rows and reach each player's
 * rows of the year through the per-ID indexes. The checks reuse these builders and return a
 * default SDatabaseError when nothing failed.
 */
#include "import/ImportLists.h"

#include <algorithm>
#include <unordered_set>

#include "import/DatabaseRows.h"
#include "records/League.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// The first row of a later year than this (the rows stand in order of year).
std::size_t FirstRowAfter(const std::vector<SCsvRow>& rows, int year) {
    // Relies on the rows being sorted by the year in column 2, and returns rows.size() when no row
    // is later. Example: years 1961, 1962, 1962, 1963 with year 1962 give 3.
    const auto later =
        std::find_if(rows.begin(), rows.end(), [year](const SCsvRow& row) { return row.Number(2) > year; });
    return static_cast<std::size_t>(later - rows.begin());
}

// "The database holds" / "no players of 1962.", "no season of KINGBO01 in 1962.".
SDatabaseError NoneOf(const std::string& what, const char* of, int year) {
    return {"The database holds", "no " + what + " " + of + " " + std::to_string(year) + "."};
}

} // namespace

std::vector<SImportTeam> LoadImportTeams(const CLeague& league) {
    std::vector<SImportTeam> teams;
    for (int s = 0; s < league.ValidSubLeagueCount(); ++s) {
        const CSubLeague* sub = league.GetSubLeague(s);
        const std::string subAbbreviation = ReadFixedBuffer(sub->Abbreviation);
        // A sub-league whose FirstTeam is below 1 adds no team, and numbers past ValidTeamCount
        // are cut off even when LastTeam is higher.
        for (int n = sub->FirstTeam; n >= 1 && n <= sub->LastTeam && n <= league.ValidTeamCount(); ++n) {
            CTeam team;
            team.Load(n);
            teams.push_back({n, ReadFixedBuffer(team.Abbreviation), subAbbreviation});
        }
    }
    return teams;
}

int MatchImportTeam(const std::vector<SImportTeam>& teams, const SCsvRow& row, int current) {
    for (const SImportTeam& team : teams)
        if (team.Abbreviation == row.Field(3) && team.SubLeagueAbbreviation == row.Field(4)) current = team.TeamNumber;
    return current;
}

std::vector<SImportId> BuildSeasonImportIds(int year, const SDatabaseRows& rows,
                                            const std::vector<SImportTeam>& teams) {
    std::vector<SImportId> ids;
    std::unordered_set<std::string> listed;
    // Batting rows are read before pitching rows, so a player with both keeps the team of his
    // first batting row; the break depends on the year order.
    for (const std::vector<SCsvRow>* list : {&rows.Batting, &rows.Pitching}) {
        for (const SCsvRow& row : *list) {
            const int rowYear = row.Number(2);
            if (rowYear > year) break;
            // The set only receives IDs of the year. The first row of an ID fixes its team, even
            // when that row matched no team and a later row would have.
            if (rowYear != year || !listed.insert(ImportIdKey(row.Field(1))).second) continue;
            ids.push_back({row.Field(1), MatchImportTeam(teams, row, 0)});
        }
    }
    return ids;
}

std::vector<SImportId> BuildRookieImportIds(int year, const SDatabaseRows& rows,
                                            const std::vector<SImportTeam>& teams) {
    std::vector<SImportId> ids;
    std::unordered_set<std::string> listed;
    for (const SCsvRow& row : rows.Master)
        if (row.Number(8) == year && listed.insert(ImportIdKey(row.Field(0))).second) ids.push_back({row.Field(0), 0});
    const std::size_t battingEnd = FirstRowAfter(rows.Batting, year);
    const std::size_t pitchingEnd = FirstRowAfter(rows.Pitching, year);
    // Each rookie reads only his own rows, bounded by the ends found once above. Every matching
    // row of the year overwrites the team, so the last match is kept.
    for (SImportId& entry : ids) {
        const auto matchRows = [&](const std::vector<SCsvRow>& list,
                                   const std::unordered_map<std::string, std::vector<int>>& index, std::size_t end) {
            for (const int i : rows.RowsOf(index, entry.Id)) {
                if (static_cast<std::size_t>(i) >= end) break;
                const SCsvRow& row = list[static_cast<std::size_t>(i)];
                if (row.Number(2) == year) entry.TeamNumber = MatchImportTeam(teams, row, entry.TeamNumber);
            }
        };
        matchRows(rows.Batting, rows.BattingById, battingEnd);
        // Pitching rows are searched only when no batting row matched.
        if (entry.TeamNumber == 0) matchRows(rows.Pitching, rows.PitchingById, pitchingEnd);
    }
    return ids;
}

SDatabaseError CheckSeasonPlayers(int year, const SDatabaseRows& rows) {
    // An empty team list leaves every team number 0, because only the IDs matter here.
    const std::vector<SImportId> ids = BuildSeasonImportIds(year, rows, {});
    const bool any = std::any_of(ids.begin(), ids.end(),
                                 [&rows](const SImportId& entry) { return rows.FindMaster(entry.Id, false) != nullptr; });
    return any ? SDatabaseError{} : NoneOf("players", "of", year);
}

SDatabaseError CheckRookiePlayers(int year, const std::vector<SImportId>& rookies) {
    return rookies.empty() ? NoneOf("rookies", "of", year) : SDatabaseError{};
}

SDatabaseError CheckPlayerSeason(int year, const std::string& id, const SDatabaseRows& rows) {
    const auto playedIn = [&](const std::vector<SCsvRow>& list,
                              const std::unordered_map<std::string, std::vector<int>>& index) {
        // Unlike the list builders, this looks at all of his rows with no year bound.
        const std::vector<int>& his = rows.RowsOf(index, id);
        return std::any_of(his.begin(), his.end(),
                           [&](int i) { return list[static_cast<std::size_t>(i)].Number(2) == year; });
    };
    if (playedIn(rows.Batting, rows.BattingById) || playedIn(rows.Pitching, rows.PitchingById)) return {};
    return NoneOf("season of " + id, "in", year);
}
