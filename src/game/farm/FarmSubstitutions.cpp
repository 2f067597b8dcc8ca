// The farm manager's lineup at set-up, pinch hitters and pinch runners for
// the side at bat, and the repair of the defence when a side takes the field
// with players who hold no position. Every loop here has a bound and ends
// with nine slots holding nine different positions.
#include <algorithm>

#include "game/farm/MinorLeagueGame.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"

namespace {

// Matches by id, not by pointer. Returns -1 for a null player or for a player whose id stands in
// none of the nine slots.
int SlotOf(const CTeam& team, const CPlayer* player) {
    if (!player) return -1;
    for (int s = 0; s < 9; ++s)
        if (team.GameLineup[s].PlayerId == player->PlayerId) return s;
    return -1;
}

// The batter's rating against the pitcher's hand, with the factor of the
// opposite hands.
double BatterRating(const CPlayer& batter, const CPlayer& pitcher) {
    // Opposite hands multiply the rating by 1.1 and round it, e.g. a left-handed batter rated 50
    // against right-handers rates 55 against a right-handed pitcher. Same hands, or any other Bats
    // code, keep the raw value. Any Throws code other than 'R' is read as left-handed.
    if (pitcher.Throws == 'R')
        return batter.Bats == 'L' ? RoundToInt(batter.BattingValueVsRight * 1.1) : batter.BattingValueVsRight;
    return batter.Bats == 'R' ? RoundToInt(batter.BattingValueVsLeft * 1.1) : batter.BattingValueVsLeft;
}

// Non-pitchers with status 0 or 6, larger first by batting value against the
// pitcher's hand.
std::vector<CPlayer*> PinchHitCandidates(const CTeam& team, const CPlayer& pitcher) {
    std::vector<CPlayer*> list;
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        CPlayer* p = team.Players[i];
        if (!p->IsPitcher && (p->GameStatus == GAMESTATUS_AVAILABLE || p->GameStatus == GAMESTATUS_DAY_TO_DAY))
            list.push_back(p);
    }
    const bool right = pitcher.Throws == 'R';
    // The order uses the raw value against the pitcher's hand, without the opposite-hands factor
    // of BatterRating. stable_sort keeps squad order among equal values.
    std::stable_sort(list.begin(), list.end(), [right](const CPlayer* a, const CPlayer* b) {
        return right ? a->BattingValueVsRight > b->BattingValueVsRight : a->BattingValueVsLeft > b->BattingValueVsLeft;
    });
    return list;
}

// Steps of the last round of the repair after which a player is given the
// open position whether he can field it or not; the whole round stops
// after this many passes over the nine slots.
constexpr int kRepairPatience = 30;
// 90 steps, that is ten passes, with each step visiting slot step % 9.
constexpr int kRepairRounds = 9 * 10;

} // namespace

// Returns the lowest position code from POS_CATCHER upward that no slot holds. The top of the
// range is POS_DH with the designated hitter, else POS_RIGHT_FIELD. 0 means every code in the
// range is held, and callers use it as their stop signal.
int CMinorLeagueGame::FindOpenPosition(int side) const {
    const CTeam& team = *Teams[side];
    const int last = UseDH ? POS_DH : POS_RIGHT_FIELD;
    for (int pos = POS_CATCHER; pos <= last; ++pos) {
        bool held = false;
        for (const CLineupSpot& s : team.GameLineup) held = held || s.Position == pos;
        if (!held) return pos;
    }
    return 0;
}

void CMinorLeagueGame::FillLineup(int side) {
    CTeam& team = *Teams[side];
    // A slot whose id is not found in the squad, or whose player is injured, is cleared of both
    // player and position.
    for (CLineupSpot& s : team.GameLineup) {
        const CPlayer* p = s.PlayerId ? FindInSquad(side, s.PlayerId) : nullptr;
        if (!p || p->GameStatus == GAMESTATUS_INJURED) s = CLineupSpot{};
    }
    // A slot holding a position code that is no field position, or one that
    // another slot holds already, has none.
    bool seen[POS_DH + 1] = {};
    // The range test comes first in the condition, so an out-of-range code never indexes seen.
    for (CLineupSpot& s : team.GameLineup) {
        if (s.Position < POS_CATCHER || s.Position > POS_DH || seen[s.Position])
            s.Position = POS_NONE;
        else
            seen[s.Position] = true;
    }
    // At most nine fills, each putting ChooseForPosition's player into the first empty slot at the
    // lowest open position. The loop stops when no position is open, no slot is empty or nobody is
    // chosen, so a side short of players keeps empty slots.
    for (int guard = 0; guard < 9; ++guard) {
        const int pos = FindOpenPosition(side);
        if (pos == 0) break;
        CLineupSpot* empty = nullptr;
        for (CLineupSpot& s : team.GameLineup)
            if (s.PlayerId == 0) {
                empty = &s;
                break;
            }
        if (!empty) break;
        CPlayer* p = ChooseForPosition(side, pos);
        if (!p) break;
        empty->PlayerId = static_cast<std::uint16_t>(p->PlayerId);
        empty->Position = static_cast<std::uint8_t>(pos);
    }
    // Players without a position (a stored lineup that was not whole) take
    // the positions still open.
    for (CLineupSpot& s : team.GameLineup)
        if (s.PlayerId != 0 && s.Position == POS_NONE)
            if (const int pos = FindOpenPosition(side)) s.Position = static_cast<std::uint8_t>(pos);
}

void CMinorLeagueGame::InitLineupStatuses(int side) {
    // Each player in the nine slots is in the game when InjuryDays is below 1, otherwise injured;
    // empty slots are skipped.
    for (int slot = 0; slot < 9; ++slot)
        if (CPlayer* p = PlayerInSlot(side, slot))
            p->GameStatus = p->InjuryDays < 1 ? GAMESTATUS_IN_GAME : GAMESTATUS_INJURED;
}

// ---- Pinch hitters ----

bool CMinorLeagueGame::WantsPinchHitter(int side) {
    // Any earlier matchup choice is cleared, so PinchHit falls back to ChoosePinchHitter unless
    // MatchupPinchHitter sets a new one below.
    PendingChoice = false;
    PendingPlayer = nullptr;
    const int slotPosition = Teams[side]->GameLineup[BatterIndex[side]].Position;
    if (slotPosition == POS_PINCH_HITTER || slotPosition == POS_PINCH_RUNNER) return false;
    // This path needs both flips to come up and sets no PendingPlayer, so PinchHit takes the top
    // of the candidate list.
    if (IsBlowout() && AreBasesEmpty()) {
        const bool a = CoinFlip();
        const bool b = CoinFlip();
        if (a && b) return true;
    }
    // Because of && order, MatchupPinchHitter, which records its choice, runs only once the inning
    // and score tests hold.
    if (Inning >= 7 && IsCloseGame() && !AreBasesEmpty() && MatchupPinchHitter(side)) return true;
    if (Inning >= 9 && (IsTrailingByOneToThree(side) || IsScoreTied()) && MatchupPinchHitter(side)) return true;
    return false;
}

bool CMinorLeagueGame::MatchupPinchHitter(int side) {
    if (!Batter || !CurrentPitcher) return false;
    // A candidate must beat the batter's own rating by more than a tenth: a batter rated 50 sets
    // the bar at 55, so 55 fails and 56 passes. The first candidate in list order who clears the
    // bar is taken, not the highest-rated.
    const double toBeat = BatterRating(*Batter, *CurrentPitcher) * 1.1;
    for (CPlayer* p : PinchHitCandidates(*Teams[side], *CurrentPitcher))
        if (BatterRating(*p, *CurrentPitcher) > toBeat) {
            PendingPlayer = p;
            PendingChoice = true;
            return true;
        }
    return false;
}

CPlayer* CMinorLeagueGame::ChoosePinchHitter(int side) const {
    if (!CurrentPitcher) return nullptr;
    const std::vector<CPlayer*> list = PinchHitCandidates(*Teams[side], *CurrentPitcher);
    return list.empty() ? nullptr : list.front();
}

void CMinorLeagueGame::PinchHit(int side) {
    // The batter is replaced only when HasAvailablePlayer reports someone for his game position.
    // PendingChoice is cleared in every case, so a stale choice never reaches the next batter.
    if (Batter && HasAvailablePlayer(side, Batter->GamePosition)) {
        CPlayer* man = PendingChoice ? PendingPlayer : ChoosePinchHitter(side);
        if (man) PutPlayerInLineup(BatterIndex[side], man, POS_PINCH_HITTER, side);
    }
    PendingChoice = false;
}

// ---- Pinch runners ----

bool CMinorLeagueGame::WantsPinchRunner(int side) {
    if (!RunnerOnFirst && !RunnerOnSecond) return false;
    if (Inning < 8) return false;
    if (Inning == 8 && CoinFlip()) return false;
    // Close means tied or behind by exactly one run.
    const bool close = IsScoreTied() || GetRunsBehind(side) == 1;
    if (RunnerOnFirst && !RunnerOnSecond) {
        const CPlayer& r = *RunnerOnFirst;
        if (!close) return false;
        // With first occupied and second empty, the runner must be slow: speed under 3, or exactly
        // 3 with a RandomInt(5) draw of 1.
        if (!(r.Speed < 3 || (r.Speed == 3 && RandomInt(5) == 1))) return false;
        if (r.GamePosition == POS_PINCH_RUNNER || r.IsPitcher) return false;
        return HasAvailablePlayer(side, r.GamePosition);
    }
    // Otherwise the runner on second is judged, whatever stands on first.
    const CPlayer& r = *RunnerOnSecond;
    if (!HasAvailablePlayer(side, r.GamePosition)) return false;
    if (r.GamePosition == POS_PINCH_RUNNER || r.IsPitcher) return false;
    return close && ((r.Speed < 4 && RandomInt(5) == 1) || r.Speed < 3);
}

void CMinorLeagueGame::PinchRun(int side) {
    CTeam& team = *Teams[side];
    // Takes the runner on second when there is one, else the one on first, which is the same
    // runner WantsPinchRunner judged. With both bases empty it is null and nothing happens.
    CPlayer* runner = (RunnerOnSecond || !RunnerOnFirst) ? RunnerOnSecond : RunnerOnFirst;
    const int slot = SlotOf(team, runner);
    if (!runner || slot < 0) return;
    std::vector<CPlayer*> list;
    // Any player with available status, pitchers included, is a candidate, ordered by baserunning
    // value, best first.
    for (int i = 0; i < team.Players.GetSize(); ++i)
        if (team.Players[i]->GameStatus == GAMESTATUS_AVAILABLE) list.push_back(team.Players[i]);
    std::stable_sort(list.begin(), list.end(),
                     [](const CPlayer* a, const CPlayer* b) { return a->BaserunningValue > b->BaserunningValue; });
    // The first candidate faster than the runner takes his slot; when none is faster the lineup
    // stays as it is.
    for (CPlayer* p : list)
        if (p->Speed > runner->Speed) {
            PutPlayerInLineup(slot, p, POS_PINCH_RUNNER, side);
            return;
        }
}

// ---- The defence ----

CPlayer* CMinorLeagueGame::DefensiveReplacement(int side, int position) const {
    if (position < POS_CATCHER || position > POS_RIGHT_FIELD) return nullptr;
    const CTeam& team = *Teams[side];
    const int chart = UseDH ? DEPTH_VS_RHP_DH : DEPTH_VS_RHP;
    // Entry [1] of the position's list in the chart against right-handed pitching, the DH chart
    // when UseDH; he is returned only when available.
    CPlayer* p = FindInSquad(side, team.DepthCharts[chart].Positions[position][1].PlayerId);
    return p && p->GameStatus == GAMESTATUS_AVAILABLE ? p : nullptr;
}

int CMinorLeagueGame::BetterFielderMove(int side, const CPlayer& player) const {
    const CTeam& team = *Teams[side];
    for (int s = 0; s < 9; ++s) {
        const int pos = team.GameLineup[s].Position;
        if (pos < POS_PITCHER || pos > POS_RIGHT_FIELD) continue;
        const CPlayer* other = PlayerInSlot(side, s);
        // Returns the first field position whose holder bats worse than player while player has
        // range of at least 2 there, or 0 when there is none.
        if (other && other != &player && player.FieldingRange[pos] >= 2 && other->BattingValue < player.BattingValue)
            return pos;
    }
    return 0;
}

void CMinorLeagueGame::RepairDefense(int side) {
    CTeam& team = *Teams[side];
    auto noPosition = [&team](int s) { return team.GameLineup[s].Position == POS_NONE; };

    if (UseDH) {
        bool dhHeld = false;
        for (const CLineupSpot& s : team.GameLineup) dhHeld = dhHeld || s.Position == POS_DH;
        // The first unpositioned slot whose earliest history entry played DH gets the DH back.
        if (!dhHeld)
            for (int s = 0; s < 9; ++s)
                if (noPosition(s) && !SpotHistory[side][s].empty() && SpotHistory[side][s].front()->GamePosition == POS_DH) {
                    SetSlotPosition(s, POS_DH, side);
                    break;
                }
    }
    if (FindOpenPosition(side))
        for (int s = 0; s < 9; ++s) {
            if (!noPosition(s)) continue;
            const int open = FindOpenPosition(side);
            if (open == 0 || open > POS_RIGHT_FIELD) break;
            // Only in the ninth or later with a lead of one to three runs, when an unpositioned
            // slot takes the bench's defensive replacement at the lowest open field position.
            if (Inning >= 9 && IsLeadingByOneToThree(side))
                if (CPlayer* man = DefensiveReplacement(side, open)) PutPlayerInLineup(s, man, open, side);
        }
    for (int s = 0; s < 9; ++s) {
        const int open = FindOpenPosition(side);
        if (open == 0) break;
        const CPlayer* p = PlayerInSlot(side, s);
        // Unpositioned players who have range at the lowest open position take it.
        if (noPosition(s) && p && HasRangeAt(*p, open)) SetSlotPosition(s, open, side);
    }
    if (Inning >= 7)
        for (int s = 0; s < 9; ++s) {
            const CPlayer* p = PlayerInSlot(side, s);
            if (!noPosition(s) || !p) continue;
            // From the seventh inning, a remaining unpositioned player may take the position of a
            // weaker bat through BetterFielderMove.
            if (const int pos = BetterFielderMove(side, *p)) SetSlotPosition(s, pos, side);
        }
    for (int step = 0; step < kRepairRounds; ++step) {
        const int open = FindOpenPosition(side);
        if (open == 0) break;
        const int s = step % 9;
        CPlayer* p = PlayerInSlot(side, s);
        if (noPosition(s)) {
            if (p && !HasRangeAt(*p, open) && HasAvailablePlayer(side, open)) {
                if (CPlayer* man = DepthChartChoice(side, open)) PutPlayerInLineup(s, man, open, side);
            }
            // The slot takes the open position if its player has range there, or on any step past
            // kRepairPatience (step 31 lands on slot 31 % 9 = 4) even without range.
            if (noPosition(s) && ((p && HasRangeAt(*p, open)) || step > kRepairPatience)) SetSlotPosition(s, open, side);
        }
        // An open DH is handled on one step at most before the round ends.
        if (open < POS_CATCHER || open > POS_RIGHT_FIELD) break;
    }
    // Whatever the squad holds, no slot is left without a position.
    for (int s = 0; s < 9; ++s)
        if (noPosition(s))
            if (const int open = FindOpenPosition(side)) SetSlotPosition(s, open, side);
}

void CMinorLeagueGame::LateDefensiveChanges(int side) {
    if (Inning < 9 || !IsLeadingByOneToThree(side)) return;
    for (int s = 0; s < 9; ++s) {
        const int open = FindOpenPosition(side);
        if (open == 0) return;
        // Looks up the replacement by the slot's own position, but he enters at the lowest open
        // position, and the loop ends as soon as none is open.
        if (CPlayer* man = DefensiveReplacement(side, Teams[side]->GameLineup[s].Position))
            PutPlayerInLineup(s, man, open, side);
    }
}
