/*
 * Computes division standings on lists of loaded team records, computes the league's batting
 * norms, and formats the standings columns. LoadDivisionTeams fills a list from a division's
 * slots. SortDivisionByGamesBehind and ComputeDivisionStandings order that list and write games
 * behind; with finalise they also write magic numbers and places and save each team.
 * UpdateAllStandings runs this over every division. Each sort reads the shared g_SortDescending
 * flag, so every caller sets the flag just before sorting.
 */
#include "season/Standings.h"

#include <algorithm>
#include <memory>

#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TeamSortPredicates.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

void LoadDivisionTeams(CTeamList& teams, const CSubLeague& sub, int division) {
    teams.DeleteAll();
    // An invalid division index leaves the list empty rather than reading outside DivisionTeams.
    if (division < 0 || division >= kMaxDivisions) return;
    for (int slot = 0; slot < kDivisionSlots; ++slot) {
        const int n = sub.DivisionTeams[division][slot];
        // A slot value outside 1..kMaxTeams holds no team.
        if (n < 1 || n > kMaxTeams) continue;
        auto team = std::make_unique<CTeam>();
        team->Load(n);
        // ComputeDivisionStandings saves each team under this number, so it must be the slot's
        // value.
        team->TeamNumber = static_cast<std::uint8_t>(n);
        // The list owns the team from here; DeleteAll frees it on the next load.
        teams.Add(team.release());
    }
}

void LoadDivisionInStandingsOrder(CTeamList& teams, const CSubLeague& sub, int division) {
    LoadDivisionTeams(teams, sub, division);
    g_SortDescending = 0;
    ShellSortArray<CTeam>(teams, CompareTeamsByGamesBehind);
}

void SortDivisionByGamesBehind(CTeamList& teams) {
    const int count = teams.GetSize();
    if (count == 0) return;
    // The best winning percentage comes first and becomes the reference for every games-behind
    // value.
    g_SortDescending = 1;
    ShellSortArray<CTeam>(teams, CompareTeamsByWinningPct);
    const CTeam& reference = *teams[0];
    const double referenceWins = reference.Wins, referenceGames = reference.GamesPlayed;
    for (int i = 0; i < count; ++i) {
        CTeam& team = *teams[i];
        // Reference 50-30 against a 45-33 team: (50-45)+(78-80)*0.5 = 4 games behind.
        team.GamesBehind = i == 0 ? 0.0 : (referenceWins - team.Wins) + (team.GamesPlayed - referenceGames) * 0.5;
    }
    g_SortDescending = 0;
    ShellSortArray<CTeam>(teams, CompareTeamsByGamesBehind);
    // The best percentage may belong to a team with fewer games than the
    // team with the best wins-minus-losses: the leader is moved to 0.
    const double shift = teams[0]->GamesBehind;
    // Reference 10-2 against a 20-6 team gives (10-20)+(26-12)*0.5 = -3; adding 3 to every team
    // puts the 20-6 team at 0 and the reference at 3.
    if (shift < 0)
        for (int i = 0; i < count; ++i) teams[i]->GamesBehind -= shift;
}

void ComputeDivisionStandings(CTeamList& teams, bool finalise) {
    SortDivisionByGamesBehind(teams);
    const int count = teams.GetSize();
    // Without finalise only the order and games behind change, and nothing is saved.
    if (!finalise || count == 0) return;
    for (int i = 0; i < count; ++i) {
        CTeam& team = *teams[i];
        // A one-team division keeps the magic number already stored.
        if (count > 1) {
            // Remaining games less the whole games the second team trails by.
            const int magic = team.GamesBehind == 0.0
                                  ? g_League.GamesPerTeam - team.GamesPlayed - RoundToInt(teams[1]->GamesBehind - 0.5)
                                  : kNoMagicNumber;
            team.MagicNumber = static_cast<std::int16_t>(magic);
        }
        // Every team at 0 games behind shares first place, and the others take their index plus
        // one. With two co-leaders, the next team is third.
        team.DivisionPosition = static_cast<std::uint8_t>(team.GamesBehind > 0 ? i + 1 : 1);
        team.Save(team.TeamNumber);
    }
}

void UpdateAllStandings() {
    CTeamList division;
    for (int s = 0; s < g_League.ValidSubLeagueCount(); ++s) {
        const CSubLeague& sub = g_League.SubLeagues[s];
        // A damaged DivisionCount is clamped so LoadDivisionTeams is never asked past
        // kMaxDivisions.
        const int divisions = std::clamp<int>(sub.DivisionCount, 0, kMaxDivisions);
        for (int d = 0; d < divisions; ++d) {
            LoadDivisionTeams(division, sub, d);
            ComputeDivisionStandings(division, true);
        }
    }
    // Frees the last division's teams; each earlier load freed the one before.
    division.DeleteAll();
}

void ComputeBattingTotals(CLeague& league) {
    // Sums are kept in 64 bits and capped at INT32_MAX when stored, so a large league cannot wrap
    // them.
    long long atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0, hbp = 0;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        const CPlayer* p = g_Players[i];
        if (!p || p->IsEmptySlot) continue;
        const auto& line = p->LastYearBatting;
        atBats += line.AtBats;
        hits += line.Hits;
        doubles += line.Doubles;
        triples += line.Triples;
        homeRuns += line.HomeRuns;
        walks += line.Walks;
        strikeouts += line.Strikeouts;
        hbp += line.HitByPitch;
    }
    // Computed from the stored norms first, so this sum is refreshed even when the early return
    // below keeps every other norm.
    league.NormPlateAppearances = league.NormAtBats + league.NormHitByPitch + league.NormWalks;
    // With no strikeouts recorded, a tenth of the at-bats is used: 5500 at-bats give 550.
    if (strikeouts == 0) strikeouts = RoundToInt(static_cast<double>(atBats) / 10.0);
    // Returning here also avoids dividing by zero for the average.
    if (atBats <= 0) return;
    const auto norm = [](long long v) { return static_cast<std::int32_t>(std::min<long long>(v, INT32_MAX)); };
    league.NormAverage = static_cast<double>(hits) / static_cast<double>(atBats);
    league.NormAtBats = norm(atBats);
    league.NormHits = norm(hits);
    league.NormDoubles = norm(doubles);
    league.NormTriples = norm(triples);
    league.NormHomeRuns = norm(homeRuns);
    league.NormWalks = norm(walks);
    league.NormStrikeouts = norm(strikeouts);
    league.NormHitByPitch = norm(hbp);
    league.NormPlateAppearances = norm(atBats + hbp + walks);
    league.Reserved916 = 0;
}

std::string FormatGamesBehind(double gamesBehind) {
    if (gamesBehind == 0.0) return "-";
    std::string text = FormatDecimal(gamesBehind, 1);
    // A trailing '0' means a whole number of games: "3.0" loses ".0" and becomes "3".
    if (!text.empty() && text.back() == '0') text.resize(text.size() >= 2 ? text.size() - 2 : 0);
    return text;
}

std::string FormatStreak(int streak) {
    if (streak > 0) return JoinText("W", IntToString(streak));
    if (streak < 0) return JoinText("L", IntToString(-streak));
    // A space rather than an empty string keeps the column filled.
    return " ";
}

std::string FormatMagicNumber(int magic) {
    if (magic == kNoMagicNumber) return "-";
    // Zero or below means the title is clinched.
    return magic > 0 ? IntToString(magic) : "*";
}

std::string FormatLastTen(const unsigned char (&lastTen)[10]) {
    // Codes other than 1 and 2 count as neither, so {2,2,1,0,…} gives "2-1".
    const auto wins = std::count(std::begin(lastTen), std::end(lastTen), 2);
    const auto losses = std::count(std::begin(lastTen), std::end(lastTen), 1);
    return IntToString(static_cast<int>(wins)) + "-" + IntToString(static_cast<int>(losses));
}
