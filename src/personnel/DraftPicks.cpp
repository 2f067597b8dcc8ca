/*
 * Makes the draft picks for the team on the clock, whose turn and round CDraftState keeps. The
 * draft pool holds pointers into g_Players and is rebuilt after every pick, with ratings as the
 * next team's scout sees them. MakePick loads that team, sorts the pool, chooses by the draft's
 * strategy and falls back to the best available. Record then logs the pick and advances the state.
 * DraftToEnd and DraftUntilHumanTeam repeat MakePick, and the AsOneStep functions wrap the picks
 * in one league commit.
 */
#include "personnel/DraftPicks.h"

#include <algorithm>
#include <array>
#include <string>

#include "personnel/DraftState.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/RosterLevels.h"
#include "records/ScoutingView.h"
#include "teams/ComputerContracts.h"


namespace {

using Predicate = int (*)(const CPlayer*, const CPlayer*);

constexpr int kMaxAmateurTries = 100;
constexpr int kMaxEarlyTries = 200;
constexpr int kMaxCodeTries = 500;

// Outside replay mode every player counts; in replay mode only regulars do.
bool HasPlayingTime(const CPlayer& p) { return !g_League.ReplayMode || p.IsRegular; }

std::string PickText(const CPlayer& p) {
    return GetPositionAbbreviation(p.Position) + " " + ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName);
}

// The team's players by draft code 2..13; pitchers without a role are not counted.
std::array<int, 14> CountByCode(const CTeam& team, bool youngOnly) {
    // The array is indexed by code, so slots 0 and 1 stay 0; youngOnly leaves out players aged 36
    // and older.
    std::array<int, 14> count{};
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        const CPlayer* p = team.Players[i];
        if (!p || (youngOnly && p->Age >= 36)) continue;
        const int code = DraftPositionCode(*p);
        if (code >= 2 && code <= 13) ++count[code];
    }
    return count;
}

} // namespace

int DraftPositionCode(const CPlayer& p) {
    // Pitcher role 1, 2 or 3 gives POS_SP, POS_SP + 1 or POS_SP + 2; any other player keeps his
    // Position.
    if (p.Position == POS_PITCHER && p.PitcherRole >= 1 && p.PitcherRole <= 3) return POS_SP + p.PitcherRole - 1;
    return p.Position;
}

bool TeamLacksPosition(int position, const CTeam& team) {
    // A team without the DH never lacks one; the test compares Position, not the draft code.
    if (position == POS_DESIGNATED_HITTER && !team.UsesDh) return false;
    for (int i = 0; i < team.Players.GetSize(); ++i)
        if (const CPlayer* p = team.Players[i]; p && p->Position == position) return false;
    return true;
}

int FindDraftNeed(const CTeam& team) {
    // Only players under 36 count. Needs are checked in this order: a fielding position with
    // nobody, fewer than 6 starters, fewer than 5 middle relievers, no closer, then a fielding
    // position with fewer than 2.
    const std::array<int, 14> count = CountByCode(team, true);
    for (int code = POS_CATCHER; code <= POS_RIGHT_FIELD; ++code)
        if (count[code] == 0) return code;
    if (count[POS_SP] < 6) return POS_SP;
    if (count[POS_MR] < 5) return POS_MR;
    if (count[POS_CL] == 0) return POS_CL;
    for (int code = POS_CATCHER; code <= POS_RIGHT_FIELD; ++code)
        if (count[code] < 2) return code;
    return DRAFT_NEED_ANY;
}

CDraftPicks::CDraftPicks(CDraftState& state) : state_(state), team_(std::make_unique<CTeam>()) {}

CDraftPicks::~CDraftPicks() {
    team_->Players.SetSize(0);
    g_DraftPool.SetSize(0);
}

void CDraftPicks::LoadTeamOnTheClock() {
    team_->Players.SetSize(0);
    const int n = state_.TeamOnTheClock();
    *team_->StaffRecord().StaffIds = 0;
    // With no team on the clock (n of 0 or less) nothing is loaded, and the first staff id zeroed
    // above keeps the previous team's id from reaching LoadStaff.
    if (n > 0) team_->Load(n);
    team_->TeamNumber = static_cast<std::uint8_t>(n);
    team_->LoadStaff();
}

void CDraftPicks::BuildPool() {
    poolBuilt_ = true;
    LoadTeamOnTheClock();
    // In a challenge league a computer team sees the true ratings.
    const bool ownScout = team_->IsHumanControlled || !g_League.ChallengeLeague;
    scout_ = ownScout ? team_->FindStaff(STAFF_SCOUTING_DIRECTOR) : nullptr;
    // The pool is rebuilt from scratch each time, so ratings always come through the scout of the
    // team now on the clock.
    g_DraftPool.SetSize(0);
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        CPlayer* p = g_Players[i];
        if (!p || !IsDraftable(*p)) continue;  // a retired player's empty record is never drafted
        ApplyScoutingView(*p, scout_);
        g_DraftPool.Add(p);
    }
}

void CDraftPicks::SortPool(Predicate predicate) {
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(g_DraftPool, predicate);
}

void CDraftPicks::SortByBaseRanking() {
    // Amateur drafts rank by potential, career leagues by value plus potential, and other drafts
    // by value.
    if (state_.IsAmateur) SortPool(ComparePlayersByPotentialValue);
    else SortPool(state_.IsCareerLeague ? ComparePlayersByValuePlusPotential : ComparePlayersByValue);
}

bool CDraftPicks::PoolHasPosition(int need) const {
    if (need == DRAFT_NEED_ANY) return true;
    for (int i = 0; i < g_DraftPool.GetSize(); ++i) {
        // The same code as DraftPositionCode is used here, but, unlike ChooseComputerPick, a
        // closer does not count as a middle reliever.
        const CPlayer* p = g_DraftPool[i];
        const int code = p->Position == POS_PITCHER && p->PitcherRole >= 1 && p->PitcherRole <= 3
                             ? POS_SP + p->PitcherRole - 1
                             : p->Position;
        if (code == need) return true;
    }
    return false;
}

CPlayer* CDraftPicks::ChooseComputerPick(int need) {
    if (g_DraftPool.GetSize() == 0 || !PoolHasPosition(need)) return nullptr;
    SortByBaseRanking();
    const int size = g_DraftPool.GetSize();
    for (int i = 0; i < size; ++i) {
        // A need above POS_CL takes the top entry, or, with at least 10 in the pool, one of the
        // top four: RandomInt(4) drawing 3 takes index 2.
        CPlayer* candidate = need > POS_CL && size >= 10 ? g_DraftPool[RandomInt(4) - 1] : g_DraftPool[i];
        if (need > POS_CL) return candidate;
        int code = DraftPositionCode(*candidate);
        if (need == POS_MR && code == POS_CL) code = POS_MR;
        // A closer fills a middle-reliever need, and through round 17 the player must also have
        // playing time. No match in the pool gives nullptr.
        if (code == need && (state_.Round > 17 || HasPlayingTime(*candidate))) return candidate;
    }
    return nullptr;
}

CPlayer* CDraftPicks::ChooseAmateur() {
    CPlayer* chosen = nullptr;
    // The tries change nothing in the organisation: it is counted once.
    COrganisationDepth depth(*team_);
    for (int tries = 0; !chosen && tries < kMaxAmateurTries;) {
        // Tries 1 to 26 take the top of the pool. Later tries take a random place among the first
        // 15, moved to a random place in the pool when it falls past the end.
        int index = tries > 25 ? RandomInt(15) - 1 : 0;
        ++tries;
        const int size = g_DraftPool.GetSize();
        if (size == 0) return nullptr;
        if (index >= size) index = RandomInt(size) - 1;
        // Round 1 takes the player at that place; later rounds pick for the team's need through
        // ChooseComputerPick.
        const int need = state_.Round == 1 ? DRAFT_NEED_ANY : FindDraftNeed(*team_);
        CPlayer* candidate = need == DRAFT_NEED_ANY ? g_DraftPool[index] : ChooseComputerPick(need);
        if (candidate) {
            const bool full = depth.At(GetRosterPosition(*candidate));
            // The depth test leaves the list empty; the need reads it. The
            // staff loaded with the team stands, so no reload.
            team_->BuildPlayerList();
            if (full) candidate = nullptr;
        }
        // A candidate refused because his depth slot is full is drawn again, up to 100 tries;
        // after that the result is nullptr.
        chosen = candidate;
    }
    return chosen;
}

CPlayer* CDraftPicks::ChooseFantasyEarly() {
    CPlayer* candidate = nullptr;
    for (int tries = 0; tries < kMaxEarlyTries;) {
        // The first 26 draws come from the top 3 and later ones from the top 10; a place past the
        // pool's end turns into 0.
        int index = tries > 25 ? RandomInt(10) - 1 : RandomInt(3) - 1;
        ++tries;
        if (index >= g_DraftPool.GetSize()) index = 0;
        candidate = g_DraftPool[index];
        if (!candidate) return nullptr;
        if (TeamLacksPosition(candidate->Position, *team_)) return candidate;
    }
    return candidate;  // the last one drawn after every try failed
}

CPlayer* CDraftPicks::ChooseFantasyLate(bool battingOnly) {
    const bool noDh = !team_->UsesDh;
    const int round = state_.Round;
    // Without the DH each phase ends a round earlier: the early phase runs through round 18 and
    // best available starts at round 34, against 19 and 35 with the DH.
    const int earlyLast = noDh ? 18 : 19;
    const int lateEnd = noDh ? 34 : 35;
    if (round >= lateEnd) return ChooseComputerPick(DRAFT_NEED_ANY);

    const std::array<int, 14> have = CountByCode(*team_, false);
    std::array<int, 14> wanted{};
    for (int code = 2; code <= 13; ++code) {
        // The targets of the phase less the players held, of all ages: in round 20 with the DH, a
        // team with 2 catchers wants 3 - 2 = 1 more.
        if (round <= earlyLast) wanted[code] = code == POS_SP ? 4 : code == POS_MR ? 5 : 1;
        else wanted[code] = code == POS_CATCHER ? 3 : code == POS_DESIGNATED_HITTER ? 1 : code == POS_SP ? 7
                                                                                      : code == POS_MR ? 8 : 2;
        wanted[code] -= have[code];
    }
    const int starters = have[POS_SP];
    int code = 0;
    for (int tries = 0;;) {
        // RandomInt(12) + 1 draws a code from 2 to 13. Early rounds lean to starters while few are
        // held and hold back the closer until 3 starters are in. Late rounds skip pitchers when
        // only batters are wanted.
        code = RandomInt(12) + 1;
        ++tries;
        if (round <= earlyLast) {
            if (round < 10 && RandomInt(2) == 1 && starters < 3) code = POS_SP;
            if (RandomInt(6) == 1 && starters < 5) code = POS_SP;
            if (noDh && code == POS_DESIGNATED_HITTER) continue;
            if (code == POS_MR && have[POS_MR] >= starters + 1) code = POS_SP;
            if (code == POS_CL && starters < 3) continue;
            if (code == POS_MR && have[POS_CL] == 0) code = POS_CL;
        } else {
            if (battingOnly && code > POS_DESIGNATED_HITTER) continue;
            if (noDh && code == POS_DESIGNATED_HITTER) continue;
            if (code == POS_MR && starters < 5) code = POS_SP;
        }
        // A code that is still wanted ends the draw. Once more than 500 draws have been made, the
        // next draw that reaches this test is taken.
        if (wanted[code] > 0 || tries > kMaxCodeTries) break;
    }
    return ChooseComputerPick(code);
}

CPlayer* CDraftPicks::MakePick() {
    if (state_.IsOver) return nullptr;
    if (!poolBuilt_) BuildPool();
    LoadTeamOnTheClock();
    team_->BuildPlayerList();  // its staff came with it
    bool battingOnly = false;
    if (state_.IsAmateur) {
        SortPool(ComparePlayersByPotentialValue);
    } else if (state_.Round >= 21 && state_.Round <= 30) {
        // In rounds 21 to 25 a coin flip sorts by batting value against left- or right-handed
        // pitching and keeps ChooseFantasyLate to batters. Otherwise rounds 21 to 30 sort by
        // potential or by the base ranking, half and half.
        const bool battingDraw = state_.Round <= 25 && CoinFlip();
        if (battingDraw) {
            SortPool(CoinFlip() ? ComparePlayersByBattingValueVsLeft : ComparePlayersByBattingValueVsRight);
            battingOnly = true;
        } else if (CoinFlip()) {
            SortPool(ComparePlayersByPotentialValue);
        } else {
            SortByBaseRanking();
        }
    } else {
        SortByBaseRanking();
    }
    CPlayer* chosen = nullptr;
    if (state_.IsAmateur) chosen = ChooseAmateur();
    else if (state_.Round <= 3) chosen = ChooseFantasyEarly();
    else chosen = ChooseFantasyLate(battingOnly);
    if (!chosen) chosen = ChooseComputerPick(DRAFT_NEED_ANY);
    const bool taken = chosen && state_.TeamOnTheClock() > 0 && TakeIntoTeam(*chosen);
    // Record runs even when no player is taken, so the pick passes and is logged as none.
    Record(taken ? chosen : nullptr);
    return taken ? chosen : nullptr;
}

bool CDraftPicks::TakeIntoTeam(CPlayer& player) {
    player.IsFreeAgent = 0;  // before AddPlayer, which saves his record
    if (team_->AddPlayer(player.PlayerId)) return true;
    player.IsFreeAgent = 1;  // a full organisation: he stays in the pool
    return false;
}

void CDraftPicks::Record(const CPlayer* player) {
    const int n = state_.TeamOnTheClock();
    if (player && n > 0) {
        const std::string text = PickText(*player);
        CDraftState::AppendLog("1    " + ReadFixedBuffer(team_->Name) + " pick:  " + text);
        if (state_.Round == 1) team_->AppendHistory("6 Draft Picks :");
        team_->AppendHistory("1    Round " + std::to_string(state_.Round) + " pick:  " + text);
        team_->Save(n);
    } else {
        CDraftState::AppendLog("1    NO PICK !!!");
    }
    state_.AdvancePick();
    // Advancing before the rebuild makes the pool show ratings through the next team's scout.
    BuildPool();
}

bool CDraftPicks::RecordHumanPick(CPlayer& player) {
    if (state_.IsOver) return true;
    LoadTeamOnTheClock();
    // A full organisation returns false and leaves the pick on the clock; with no team on the
    // clock the pick is recorded as none.
    if (state_.TeamOnTheClock() > 0 && !TakeIntoTeam(player)) return false;
    Record(&player);
    return true;
}

void CDraftPicks::DraftToEnd(const std::function<void(int percent)>& progress) {
    const int teams = std::max(1, g_League.ValidTeamCount());
    // The picks left are the teams times the rounds left, less the picks made in this round. With
    // 10 teams, 20 rounds, round 18 and PickIndex 4 that is 10 × 3 - 4 = 26, so count 13 reports
    // 50 percent.
    const int remaining = std::max(1, teams * (state_.Rounds - state_.Round + 1) - state_.PickIndex);
    for (int count = 0; !state_.IsOver; ++count) {
        if (progress) progress(remaining == 1 ? 0 : count * 100 / remaining);
        MakePick();
    }
}

void CDraftPicks::DraftUntilHumanTeam() {
    while (!state_.IsOver) {
        LoadTeamOnTheClock();
        if (team_->IsHumanControlled) return;
        MakePick();
    }
}

namespace {

// The picks and the draft's state within the open step, then its commit.
bool CommitPicks(CLeagueStep& step, CDraftState& state, const std::function<void()>& picks) {
    picks();
    state.Save();
    if (step.Commit()) return true;
    // A failed commit reads the state back with Load and returns false.
    state.Load();
    return false;
}

} // namespace

bool DraftAsOneStep(CDraftState& state, const std::function<void()>& picks) {
    CLeagueStep step;
    return CommitPicks(step, state, picks);
}

bool PickAsOneStep(CDraftState& state, const std::function<void()>& pick) {
    CLeagueStep step(StepPlayers::AsRecords);
    return CommitPicks(step, state, pick);
}
