/*
 * Keeps one owned list of loaded teams per division of each sub-league and applies the structure
 * editor's changes to them and to g_League. LoadFromLeague builds the lists from the league's
 * division slots. Each team change runs inside CommitTeamChange, and that change ends in
 * RenumberTeamFiles. RenumberTeamFiles sorts every division by name, maps old numbers to new,
 * moves files and record-book sections, then saves each team under its new number and rewrites the
 * division slots and sub-league ranges. When a commit fails, the lists are rebuilt from the
 * league, so they never keep a change the folder lacks.
 */
#include "setup/LeagueStructure.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "personnel/DraftState.h"
#include "records/Park.h"
#include "records/Player.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TeamSortPredicates.h"
#include "records/TextHelpers.h"
#include "records/LeagueCommit.h"
#include "setup/TeamRenumbering.h"

namespace {

// Default home park for a new team, clamped in AddTeam to the parks the league has.
constexpr int kNewTeamPark = 31;
constexpr int kNewTeamRotation = 5;
// Staff roles are numbered 1 to this value, and ReleaseEveryone dismisses each one.
constexpr int kStaffRoles = 6;

// Checks only the editor's limits, not how many divisions the sub-league has now; DeleteDivision
// adds that check itself.
bool IsDivision(int s, int d) { return s >= 0 && s < kMaxSubLeagues && d >= 0 && d < kStructureDivisions; }

// The team's players go to the free-agent pool with their contracts
// cleared; its staff is dismissed.
void ReleaseEveryone(CTeam& team) {
    // The ids are taken from the built roster before the list is emptied, so the releases work
    // from player numbers rather than from the list's entries.
    team.BuildRoster();
    std::vector<int> ids;
    for (int i = 0; i < team.Players.GetSize(); ++i)
        if (const CPlayer* p = team.Players[i]) ids.push_back(p->PlayerId);
    team.Players.SetSize(0);
    for (int id : ids) team.ReleasePlayer(id, true);
    team.LoadStaff();
    for (int role = 1; role <= kStaffRoles; ++role) team.FireStaff(role);
}

// A draft that is under way begins again, in a new random order of the
// teams as they are now numbered, with its rounds and kind kept.
void RestartDraft() {
    // Without a saved draft state, an amateur draft of a career league with the standard number of
    // rounds is assumed.
    CDraftState state;
    if (!state.Load()) {
        state = CDraftState{};
        state.Rounds = kAmateurDraftRounds;
        state.IsCareerLeague = 1;
        state.IsAmateur = 1;
    }
    // Every position and flag of the draft is reset, so it begins from its first pick whatever
    // state was saved.
    state.Round = 1;
    state.PickIndex = 1;
    state.IsStarted = 0;
    state.IsReversed = 0;
    state.IsOver = 0;
    state.RandomizeOrder();
    state.Save();
    CDraftState::StartLog();
}

// The division's teams released and dropped, the later divisions moved up.
void DropDivision(CLeagueStructure& structure, int s, int d) {
    // Each team is released and deleted in turn from the front until the list is empty; the list
    // owns its teams, so delete follows RemoveAt.
    CTeamList& list = structure.Lists[s][d];
    while (!list.IsEmpty()) {
        CTeam* team = list[0];
        ReleaseEveryone(*team);
        list.RemoveAt(0);
        delete team;
    }
    CSubLeague& sub = g_League.SubLeagues[s];
    // Shifts names, slots and lists up by one. Deleting division 0 of three moves 1 to 0 and 2 to
    // 1, and the emptied list ends up last through the swaps.
    for (int k = d; k + 1 < kStructureDivisions; ++k) {
        std::memcpy(sub.DivisionNames[k], sub.DivisionNames[k + 1], sizeof sub.DivisionNames[k]);
        std::memcpy(sub.DivisionTeams[k], sub.DivisionTeams[k + 1], sizeof sub.DivisionTeams[k]);
        std::swap(structure.Lists[s][k], structure.Lists[s][k + 1]);
    }
    std::memset(sub.DivisionNames[kStructureDivisions - 1], 0, sizeof sub.DivisionNames[0]);
    std::memset(sub.DivisionTeams[kStructureDivisions - 1], 0, sizeof sub.DivisionTeams[0]);
    // The division count drops before the renumbering, so the playoff rounds are worked out from
    // the smaller structure.
    --sub.DivisionCount;
    RenumberTeamFiles(structure);
    SetPlayoffRoundNames(g_League);
    g_League.Save();
}

// A change of teams as one league step; after a failed commit (reported)
// the structure is read again from the league as its folder holds it.
bool CommitTeamChange(CLeagueStructure& structure, const std::function<void()>& change) {
    // On a failed commit the lists may hold teams that were added, moved or deleted in memory, so
    // they are rebuilt from the league.
    if (CommitAsOneStep(change)) return true;
    structure.LoadFromLeague();
    return false;
}

} // namespace

void CLeagueStructure::Clear() {
    for (auto& sub : Lists)
        for (CTeamList& list : sub) list.DeleteAll();
}

void CLeagueStructure::LoadFromLeague() {
    // Clear deletes every loaded team, so no pointer taken from the lists earlier stays valid.
    Clear();
    for (int s = 0; s < g_League.ValidSubLeagueCount(); ++s) {
        const CSubLeague& sub = g_League.SubLeagues[s];
        // A sub-league claiming more divisions than the editor shows is read only up to
        // kStructureDivisions.
        const int divisions = std::min<int>(sub.DivisionCount, kStructureDivisions);
        for (int d = 0; d < divisions; ++d)
            for (int slot = 0; slot < kDivisionSlots; ++slot) {
                const int n = sub.DivisionTeams[d][slot];
                // Empty slots (numbers outside 1..kMaxTeams) are skipped, and so is a number
                // already loaded; when two slots name one team, the first one wins.
                if (n < 1 || n > kMaxTeams || Find(n)) continue;
                auto team = std::make_unique<CTeam>();
                team->Load(n);
                // The number is set after Load so that Find, used for the duplicate test, matches
                // this team.
                team->TeamNumber = static_cast<std::uint8_t>(n);
                Lists[s][d].Add(team.release());
            }
    }
}

int CLeagueStructure::CountTeams() const {
    int count = 0;
    for (const auto& sub : Lists)
        for (const CTeamList& list : sub) count += list.GetSize();
    return count;
}

// Searches every editor division, not only those in use. The out parameters are written only when
// the team is found; numbers below 1 match nothing.
CTeam* CLeagueStructure::Find(int teamNumber, int* subLeague, int* division, int* index) const {
    if (teamNumber < 1) return nullptr;
    for (int s = 0; s < kMaxSubLeagues; ++s)
        for (int d = 0; d < kStructureDivisions; ++d)
            for (int i = 0; i < Lists[s][d].GetSize(); ++i) {
                CTeam* team = Lists[s][d][i];
                if (team->TeamNumber != teamNumber) continue;
                if (subLeague) *subLeague = s;
                if (division) *division = d;
                if (index) *index = i;
                return team;
            }
    return nullptr;
}

AddTeamResult AddTeam(CLeagueStructure& structure, int s, int d) {
    // A division outside the editor's limits is reported as full.
    if (!IsDivision(s, d)) return AddTeamResult::DivisionFull;
    if (structure.Lists[s][d].GetSize() >= kDivisionSlots) return AddTeamResult::DivisionFull;
    if (structure.CountTeams() >= kMaxTeams) return AddTeamResult::LeagueFull;
    auto team = std::make_unique<CTeam>();
    CopyToFixedBuffer("New Team", team->Name, sizeof team->Name);
    team->UsesDh = g_League.SubLeagues[s].UsesDh;
    // Park 31 where the league has it; a smaller set of parks gives its last.
    const int parks = LoadParkCount();
    // With 40 parks this gives 31, with 12 parks it gives 12, and with no parks it gives 0.
    team->HomePark = static_cast<std::uint8_t>(std::clamp(kNewTeamPark, std::min(1, parks), std::max(parks, 0)));
    team->RotationSize = kNewTeamRotation;
    CTeamList& division = structure.Lists[s][d];
    // The list takes the team only when the change runs. After a failed commit, the reload clears
    // the lists and deletes it with the others.
    return CommitTeamChange(structure, [&] {
               division.Add(team.release());
               RenumberTeamFiles(structure);
           })
               ? AddTeamResult::Added
               : AddTeamResult::NotSaved;
}

bool DeleteTeam(CLeagueStructure& structure, int teamNumber) {
    int s = 0, d = 0, index = 0;
    // The place found here is the one the change removes from, so nothing may alter the lists
    // between Find and the commit.
    CTeam* team = structure.Find(teamNumber, &s, &d, &index);
    if (!team) return false;
    return CommitTeamChange(structure, [&] {
        ReleaseEveryone(*team);
        structure.Lists[s][d].RemoveAt(index);
        delete team;
        RenumberTeamFiles(structure);
    });
}

bool ExchangeTeams(CLeagueStructure& structure, int a, int b) {
    if (a == b) return false;
    CTeam* first = structure.Find(a);
    CTeam* second = structure.Find(b);
    if (!first || !second) return false;
    return CommitTeamChange(structure, [&] {
        // Only the stored records change over; each pointer stays in its list, and the renumbering
        // then orders both divisions by the names they now hold.
        std::swap(first->Record(), second->Record());
        RenumberTeamFiles(structure);
    });
}

bool DeleteDivision(CLeagueStructure& structure, int s, int d) {
    // Checked against both the editor's limits and the league's own sub-league and division
    // counts.
    if (!IsDivision(s, d) || s >= g_League.ValidSubLeagueCount() || d >= g_League.SubLeagues[s].DivisionCount)
        return false;
    return CommitTeamChange(structure, [&] { DropDivision(structure, s, d); });
}

bool AddDivision(CLeague& league, int s) {
    if (s < 0 || s >= league.ValidSubLeagueCount()) return false;
    CSubLeague& sub = league.SubLeagues[s];
    if (sub.DivisionCount >= kStructureDivisions) return false;
    // The name goes into the first unused slot before the count grows. Nothing is saved here, and
    // no team moves.
    CopyToFixedBuffer("New Division", sub.DivisionNames[sub.DivisionCount], sizeof sub.DivisionNames[0]);
    ++sub.DivisionCount;
    SetPlayoffRoundNames(league);
    return true;
}

void SetPlayoffRoundNames(CLeague& league) {
    struct Round {
        int BestOf;
        const char* Name;
    };
    static constexpr Round kDivisional{5, "Divisional Series"}, kLeague{7, "League Series"},
        kWorld{7, "World Championship"};
    // A league of one sub-league counts its own divisions only (the unused
    // second block would otherwise read as 0 divisions).
    const int divisions = league.SubLeagueCount == 1
                              ? league.SubLeagues[0].DivisionCount
                              : std::min(league.SubLeagues[0].DivisionCount, league.SubLeagues[1].DivisionCount);
    std::vector<Round> rounds;
    if (league.SubLeagueCount == 1) {
        // One sub-league: 1 division gives no rounds, 2 give the World Championship only, and any
        // other count gives League Series and World Championship.
        if (divisions == 2) rounds = {kWorld};
        else if (divisions != 1) rounds = {kLeague, kWorld};
    } else {
        if (divisions == 1) rounds = {kWorld};
        else if (divisions == 2) rounds = {kLeague, kWorld};
        else rounds = {kDivisional, kLeague, kWorld};
    }
    // Zeroes the bytes of the league record from PlayoffBestOf up to the start of
    // PlayoffRoundNames, then fills the rounds that are used.
    auto* record = reinterpret_cast<unsigned char*>(&league.Record());
    std::memset(record + offsetof(CLeagueRecord, PlayoffBestOf), 0,
                offsetof(CLeagueRecord, PlayoffRoundNames) - offsetof(CLeagueRecord, PlayoffBestOf));
    league.PlayoffRoundCount = static_cast<std::uint8_t>(rounds.size());
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        league.PlayoffBestOf[r] = static_cast<std::uint8_t>(rounds[r].BestOf);
        CopyToFixedBuffer(rounds[r].Name, league.PlayoffRoundNames[r], 25);
    }
}

void RenumberTeamFiles(CLeagueStructure& structure) {
    TeamNumberMap map;
    map.OldCount = kMaxTeams;
    // The shared sort direction is forced to ascending for each division and restored afterwards,
    // so other screens keep their order.
    const std::int32_t savedOrder = g_SortDescending;
    int n = 1;
    for (int s = 0; s < kMaxSubLeagues; ++s)
        for (int d = 0; d < kStructureDivisions; ++d) {
            g_SortDescending = 0;
            ShellSortArray<CTeam>(structure.Lists[s][d], CompareTeamsByName);
            const CTeamList& list = structure.Lists[s][d];
            // New numbers follow sub-league, then division, then name. If division 0 holds old 5
            // "Bears" and old 2 "Cubs", then 5 becomes 1 and 2 stays 2. A team whose old number is
            // outside 1..kMaxTeams gets no NewNumber entry.
            for (int k = 0; k < list.GetSize() && n <= kMaxTeams; ++k, ++n) {
                const int old = list[k]->TeamNumber;
                map.OldNumber[static_cast<std::size_t>(n)] = old;
                if (old >= 1 && old <= kMaxTeams) map.NewNumber[static_cast<std::size_t>(old)] = n;
            }
        }
    g_SortDescending = savedOrder;
    map.NewCount = n - 1;

    // The whole map is built before any file moves, so each move sees both the old and the new
    // number of every team.
    MoveTeamFiles(map);
    MoveRecordBookSections(map);

    // The second pass walks the lists in the same order as the first, so each n here matches the
    // map.
    n = 1;
    int counts[kMaxSubLeagues] = {};
    for (int s = 0; s < kMaxSubLeagues; ++s) {
        CSubLeague& sub = g_League.SubLeagues[s];
        std::memset(sub.DivisionTeams, 0, sizeof sub.DivisionTeams);
        for (int d = 0; d < kStructureDivisions; ++d) {
            const CTeamList& list = structure.Lists[s][d];
            for (int k = 0; k < list.GetSize() && n <= kMaxTeams; ++k, ++n) {
                CTeam& team = *list[k];
                RemapHeadToHead(team, map);
                team.TeamNumber = static_cast<std::uint8_t>(n);
                team.SubLeague = static_cast<std::uint8_t>(s);
                team.UsesDh = sub.UsesDh;
                team.Save(n);
                sub.DivisionTeams[d][k] = static_cast<std::uint8_t>(n);
                ++counts[s];
            }
        }
    }
    // Sub-league ranges come from the counts: with 8 and 6 teams, sub-league 0 holds 1..8 and
    // sub-league 1 holds 9..14.
    g_League.SubLeagues[0].FirstTeam = 1;
    g_League.SubLeagues[0].LastTeam = static_cast<std::uint8_t>(counts[0]);
    g_League.SubLeagues[1].FirstTeam = static_cast<std::uint8_t>(counts[0] + 1);
    g_League.SubLeagues[1].LastTeam = static_cast<std::uint8_t>(counts[0] + counts[1]);
    g_League.TeamCount = static_cast<std::int16_t>(map.NewCount);

    RemapStoredTeamNumbers(g_League, map);
    // Draft picks follow team numbers, so a draft that is under way begins again in a new order.
    if (g_League.InDraft || g_League.InitialDraft) RestartDraft();
    g_League.Save();
}
