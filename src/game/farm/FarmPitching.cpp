// The farm manager's lineup operations (every substitution goes through
// them), the choice of starters and of players for a position, and the
// pitching changes: when, which relief role, which man.
#include <algorithm>

#include "game/farm/MinorLeagueGame.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"

// Positions 1 to 9 need a nonzero FieldingRange entry; any other position but the DH is refused.
bool HasRangeAt(const CPlayer& p, int position) {
    // Anybody can be the designated hitter.
    if (position == POS_DH) return true;
    return position >= 1 && position <= 9 && p.FieldingRange[position] != 0;
}

namespace {

// The statuses from which a player may still enter the game.
bool CanEnter(const CPlayer& p) {
    return p.GameStatus == GAMESTATUS_AVAILABLE || p.GameStatus == GAMESTATUS_TIRED ||
           p.GameStatus == GAMESTATUS_DAY_TO_DAY;
}

// True only when every entry of PitchesLast5Days is zero.
bool NoRecentWork(const CPlayer& p) {
    for (std::uint8_t pitches : p.PitchesLast5Days)
        if (pitches != 0) return false;
    return true;
}


// Larger first; the first of equals keeps its place.
template <typename Key>
void SortLargerFirst(std::vector<CPlayer*>& list, Key key) {
    std::stable_sort(list.begin(), list.end(), [&](const CPlayer* a, const CPlayer* b) { return key(*a) > key(*b); });
}

std::vector<CPlayer*> ListOf(const CTeam& team) {
    std::vector<CPlayer*> out;
    out.reserve(static_cast<std::size_t>(team.Players.GetSize()));
    for (int i = 0; i < team.Players.GetSize(); ++i) out.push_back(team.Players[i]);
    return out;
}

// Value of a pitcher against the batter's hand, with the factor of the
// matching hands.
double PitcherRating(const CPlayer& pitcher, const CPlayer& batter) {
    // A switch hitter bats against the other hand, so the plain value is used; a same-handed
    // matchup raises the value by a fifth, rounded: a left-handed pitcher with a ValueVsLeft of 50
    // rates 60 against a left-handed batter.
    if (batter.Bats == 'S') return pitcher.Throws == 'R' ? pitcher.ValueVsLeft : pitcher.ValueVsRight;
    if (batter.Bats == 'L') return pitcher.Throws == 'L' ? RoundToInt(pitcher.ValueVsLeft * 1.2) : pitcher.ValueVsLeft;
    return pitcher.Throws == 'R' ? RoundToInt(pitcher.ValueVsRight * 1.2) : pitcher.ValueVsRight;
}

} // namespace

// Each of the nine spots needs a player and a position; strict also refuses pinch-hitter and
// pinch-runner positions, which the plain check allows.
bool IsLineupComplete(const CTeam& team, bool strict) {
    for (const CLineupSpot& s : team.GameLineup) {
        if (s.PlayerId == 0 || s.Position == POS_NONE) return false;
        if (strict && (s.Position == POS_PINCH_HITTER || s.Position == POS_PINCH_RUNNER)) return false;
    }
    return true;
}

// Pitchers count only if available or tired and not in the rotation; positions 1 to 9 need an
// available non-pitcher with range there; any other position takes any available non-pitcher.
bool CMinorLeagueGame::HasAvailablePlayer(int side, int position) const {
    const CTeam& team = *Teams[side];
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        const CPlayer& p = *team.Players[i];
        if (position == POS_PITCHER) {
            if (p.IsPitcher && (p.GameStatus == GAMESTATUS_AVAILABLE || p.GameStatus == GAMESTATUS_TIRED) &&
                IsNotInRotation(team, p.PlayerId))
                return true;
        } else if (position >= 1 && position <= 9) {
            if (!p.IsPitcher && p.GameStatus == GAMESTATUS_AVAILABLE && p.FieldingRange[position] != 0) return true;
        } else if (!p.IsPitcher && p.GameStatus == GAMESTATUS_AVAILABLE) {
            return true;
        }
    }
    return false;
}

// Puts a player into a batting slot. It does nothing for a slot outside 0 to 8, a null player, one
// already in the lineup or unable to enter, or a DH when the DH is not used. The man leaving is
// marked removed unless injured.
void CMinorLeagueGame::PutPlayerInLineup(int slot, CPlayer* player, int position, int side) {
    CTeam& team = *Teams[side];
    if (!player || slot < 0 || slot > 8 || IsInGameLineup(player->PlayerId, team) || !CanEnter(*player)) return;
    if (position == POS_DH && !UseDH) return;
    if (CPlayer* old = PlayerInSlot(side, slot); old && old->GameStatus != GAMESTATUS_INJURED)
        old->GameStatus = GAMESTATUS_REMOVED;
    CPlayer* replaced = PlayerInSlot(side, slot);
    player->GameStatus = GAMESTATUS_IN_GAME;
    team.GameLineup[slot].PlayerId = static_cast<std::uint16_t>(player->PlayerId);
    team.GameLineup[slot].Position = static_cast<std::uint8_t>(position);
    // A real position is held by one slot only, so any other slot holding it loses it; pinch
    // positions may repeat.
    if (position != POS_PINCH_HITTER && position != POS_PINCH_RUNNER)
        for (int s = 0; s < 9; ++s)
            if (s != slot && team.GameLineup[s].Position == position) team.GameLineup[s].Position = POS_NONE;
    player->GamePosition = static_cast<std::uint8_t>(position);
    CountMinorGame(*player);
    if (position >= POS_PITCHER && position <= POS_DH) team.GameFielders[position] = player;
    // A pinch runner takes the replaced man's base and carries over his responsible pitcher and
    // error flag.
    if (position == POS_PINCH_RUNNER && replaced) {
        for (CPlayer** base : {&RunnerOnFirst, &RunnerOnSecond, &RunnerOnThird})
            if (*base == replaced) *base = player;
        player->ResponsiblePitcher = replaced->ResponsiblePitcher;
        player->ReachedOnError = replaced->ReachedOnError;
    }
    // A pitcher entering for the fielding side becomes the current pitcher and is added to
    // PitchersUsed, whose size WantsPitchingChange and ChooseReliefRole use to tell a starter from
    // a reliever.
    if (side == FieldingSide && position == POS_PITCHER) {
        CurrentPitcher = player;
        PitcherOfSide[side] = player;
        PitchersUsed[side].push_back(player);
    }
    SpotHistory[side][slot].push_back(player);
    // A pinch hitter bats at once.
    if (position == POS_PINCH_HITTER) Batter = player;
    ++ChangedSlots[slot];
}

// Moves the player already in a slot to another position, with the same one-slot rule as
// PutPlayerInLineup; nothing changes if the slot already holds it. Unlike PutPlayerInLineup, it
// adds nothing to PitchersUsed or SpotHistory.
void CMinorLeagueGame::SetSlotPosition(int slot, int position, int side) {
    CTeam& team = *Teams[side];
    if (slot < 0 || slot > 8 || team.GameLineup[slot].Position == position) return;
    if (position == POS_DH && !UseDH) return;
    team.GameLineup[slot].Position = static_cast<std::uint8_t>(position);
    for (int s = 0; s < 9; ++s)
        if (s != slot && team.GameLineup[s].Position == position) team.GameLineup[s].Position = POS_NONE;
    CPlayer* p = PlayerInSlot(side, slot);
    if (!p) return;
    if (position >= POS_PITCHER && position <= POS_DH) team.GameFielders[position] = p;
    if (side == FieldingSide && position == POS_PITCHER) CurrentPitcher = p;
    p->GamePosition = static_cast<std::uint8_t>(position);
}

// Takes the first pitcher in roster order with PitcherRole 1 and no pitches in the last five days,
// preferring one with a nonzero Value; if both passes fail, ChooseForPosition picks one.
void CMinorLeagueGame::ChooseStartingPitcher(int side) {
    CTeam& team = *Teams[side];
    CPlayer* starter = nullptr;
    for (int i = 0; i < team.Players.GetSize() && !starter; ++i) {
        CPlayer* p = team.Players[i];
        if (NoRecentWork(*p) && p->Value != 0 && p->PitcherRole == 1 && p->IsPitcher) starter = p;
    }
    for (int i = 0; i < team.Players.GetSize() && !starter; ++i) {
        CPlayer* p = team.Players[i];
        if (NoRecentWork(*p) && p->PitcherRole == 1 && p->IsPitcher) starter = p;
    }
    if (!starter) starter = ChooseForPosition(side, POS_PITCHER);
    team.GameFielders[POS_PITCHER] = starter;
}

CPlayer* CMinorLeagueGame::ChooseForPosition(int side, int position) {
    const CTeam& team = *Teams[side];
    // A position outside 1 to 10 is replaced by a random draw.
    if (position < 1 || position > 10) position = RandomInt(9);
    if (position == POS_PITCHER) {
        // The tests loosen in turn, and the first roster player passing the strictest test that
        // anyone passes is taken.
        const auto tests = {
            +[](const CPlayer& p, const CTeam& t) {
                return p.GameStatus == GAMESTATUS_AVAILABLE && p.DurationAsStarter != 0 && p.IsPitcher &&
                       IsNotInRotation(t, p.PlayerId);
            },
            +[](const CPlayer& p, const CTeam& t) {
                return p.IsPitcher && p.GameStatus == GAMESTATUS_AVAILABLE && (p.PitcherRole == 1 || p.PitcherRole == 2) &&
                       IsNotInRotation(t, p.PlayerId);
            },
            +[](const CPlayer& p, const CTeam& t) {
                return p.IsPitcher && p.GameStatus != GAMESTATUS_INJURED && IsNotInRotation(t, p.PlayerId);
            },
        };
        for (auto test : tests)
            for (int i = 0; i < team.Players.GetSize(); ++i)
                if (test(*team.Players[i], team)) return team.Players[i];
        return nullptr;
    }
    // With an opposing pitcher set, the depth chart for his hand is read from its third entry on,
    // and its first available player not yet in the lineup is taken.
    if (Teams[1 - side] && Teams[1 - side]->GameFielders[POS_PITCHER]) {
        const CPlayer& opposing = *Teams[1 - side]->GameFielders[POS_PITCHER];
        const CDepthChart& chart = team.DepthCharts[opposing.Throws == 'L' ? DEPTH_VS_LHP_DH : DEPTH_VS_RHP_DH];
        for (int e = 2; e < kDepthChartEntries; ++e) {
            CPlayer* p = FindInSquad(side, chart.Positions[position][e].PlayerId);
            if (p && p->GameStatus == GAMESTATUS_AVAILABLE && !IsInGameLineup(p->PlayerId, team)) return p;
        }
    }
    auto usable = [&](const CPlayer& p) {
        return !IsInGameLineup(p.PlayerId, team) &&
               (p.GameStatus == GAMESTATUS_AVAILABLE || p.GameStatus == GAMESTATUS_DAY_TO_DAY);
    };
    // Three tiers by Value, each keeping the earlier player on ties: a non-pitcher with range at
    // the position, any non-pitcher, then anyone; the first filled tier wins.
    CPlayer* best[3] = {};
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        CPlayer* p = team.Players[i];
        if (!usable(*p)) continue;
        auto better = [p](CPlayer* b) { return !b || p->Value > b->Value; };
        if (!p->IsPitcher && HasRangeAt(*p, position) && better(best[0])) best[0] = p;
        if (!p->IsPitcher && better(best[1])) best[1] = p;
        if (better(best[2])) best[2] = p;
    }
    for (CPlayer* p : best)
        if (p) return p;
    return nullptr;
}

// Works like the non-pitcher path of ChooseForPosition, but a depth-chart player is not checked
// against the lineup, and the fallback is only the best available non-pitcher with range, so it
// can return null.
CPlayer* CMinorLeagueGame::DepthChartChoice(int side, int position) {
    const CTeam& team = *Teams[side];
    const CPlayer* opposing = Teams[1 - side] ? Teams[1 - side]->GameFielders[POS_PITCHER] : nullptr;
    if (position >= 0 && position < kDepthChartPositions) {
        const CDepthChart& chart = team.DepthCharts[opposing && opposing->Throws == 'L' ? DEPTH_VS_LHP_DH : DEPTH_VS_RHP_DH];
        for (int e = 2; e < kDepthChartEntries; ++e) {
            CPlayer* p = FindInSquad(side, chart.Positions[position][e].PlayerId);
            if (p && p->GameStatus == GAMESTATUS_AVAILABLE) return p;
        }
    }
    CPlayer* best = nullptr;
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        CPlayer* p = team.Players[i];
        if (!p->IsPitcher && p->GameStatus == GAMESTATUS_AVAILABLE && HasRangeAt(*p, position) &&
            (!best || p->Value > best->Value))
            best = p;
    }
    return best;
}

// ---- Pitching changes ----

bool CMinorLeagueGame::WantsPitchingChange(int side) {
    // A pending pick from an earlier call is dropped first; FindMatchupReliever may set a new one
    // for ChangePitcher.
    PendingChoice = false;
    PendingPlayer = nullptr;
    CPlayer* p = CurrentPitcher;
    if (!p) return false;
    const int pitches = p->PitchesThrown;
    const int limit = p->PitchLimit;
    const SplitPitchingLine& g = p->GamePitchingLine;
    const int hook = HookTendency[side];
    const bool reached = LastOutcome < 7;
    const bool aheadOneToThree = IsLeadingByOneToThree(side);

    // With one pitcher used, the starter is still in, and he is never pulled before allowing a
    // hit. HookTendency lowers his thresholds: with a hook of 2, four runs allowed before the
    // ninth can pull him.
    if (PitchersUsed[side].size() <= 1) {
        if (g.Hits == 0) return false;
        if (Inning < 9 && g.Runs >= 6 - hook && reached && (!IsLeading(side) || AreBasesLoaded()) &&
            !(AreBasesEmpty() && Outs == 2) && (p->EraRating < 7 || CoinFlip()))
            return true;
        if (Inning >= 10) return true;
        // A starter under his adjusted limit, with a lead over three runs and no runs allowed,
        // stays: at a limit of 100 and hook 1, that means under 100 pitches.
        if (pitches < limit - 10 * hook + 10 && GetRunsAhead(side) > 3 && g.Runs == 0) return false;
        // Both closer branches set CloserIn, which later calls read to keep or pull the closer.
        if (Inning >= 9 && aheadOneToThree && (limit <= pitches - 5 * hook || g.Runs > 1)) {
            CloserIn[side] = true;
            return true;
        }
        if (Inning == 9 && g.Runs > 0 && reached && aheadOneToThree) {
            CloserIn[side] = true;
            return true;
        }
        // In the eighth or later with a one-to-three-run lead and runners on, the starter goes
        // once he is within 15 - 5 * hook pitches of his limit: 90 pitches for a limit of 100 and
        // hook 1.
        if (Inning >= 8 && aheadOneToThree && !AreBasesEmpty() && limit <= pitches + 15 - 5 * hook) return true;
        return pitches > limit;
    }

    // From here a reliever is pitching; pulling him for the pitch limit or for runs allowed clears
    // CloserIn.
    if (pitches > limit) {
        CloserIn[side] = false;
        return true;
    }
    if (g.Runs > 2 && !(IsBlowout() && !CoinFlip())) {
        CloserIn[side] = false;
        return true;
    }
    if ((!CloserIn[side] && g.Runs > 1 && IsCloseGame() && reached) ||
        (CloserIn[side] && g.Runs > 2 && !AreBasesEmpty())) {
        CloserIn[side] = false;
        return true;
    }
    if (CloserIn[side] && g.Innings > 1) {
        CloserIn[side] = false;
        return true;
    }
    // A closer still in is kept unless one of the checks above pulled him.
    if (CloserIn[side]) return false;
    if (Inning >= 8 && aheadOneToThree && !AreBasesEmpty() && Outs >= 1 && RandomInt(5) == 1) {
        CloserIn[side] = true;
        return true;
    }
    if (Inning >= 9 && (aheadOneToThree || IsScoreTied()) && !(AreBasesEmpty() && Outs == 2)) {
        CloserIn[side] = true;
        return true;
    }
    if (g.Runs > 1 && IsCloseGame() && Inning >= 6) return true;
    // FindMatchupReliever leaves its pick in PendingPlayer for ChangePitcher.
    if ((aheadOneToThree || IsScoreTied()) && Inning >= 8 && !AreBasesEmpty() && FindMatchupReliever(side)) return true;
    return g.Innings > 1 && reached && CoinFlip();
}

// Gathers eligible relievers from the setup list, else the middle list, else the whole roster. It
// sorts them by value against the batter's side and picks the first whose PitcherRating beats the
// current pitcher's by more than a fifth: a current rating of 50 needs more than 60.
bool CMinorLeagueGame::FindMatchupReliever(int side) {
    const CTeam& team = *Teams[side];
    const CPlayer* batter = PlayerInSlot(BattingSide, BatterIndex[BattingSide]);
    if (!batter || !CurrentPitcher) return false;
    auto eligible = [&team](const CPlayer* p) {
        return p && p->GameStatus == GAMESTATUS_AVAILABLE && p->IsPitcher && p->PitchLimit > 15 &&
               IsNotInRotation(team, p->PlayerId);
    };
    std::vector<CPlayer*> list;
    for (std::uint16_t id : team.SetupRelievers)
        if (CPlayer* p = FindInSquad(side, id); eligible(p)) list.push_back(p);
    if (list.empty())
        for (std::uint16_t id : team.MiddleRelievers)
            if (CPlayer* p = FindInSquad(side, id); eligible(p)) list.push_back(p);
    if (list.empty())
        for (CPlayer* p : ListOf(team))
            if (eligible(p)) list.push_back(p);
    if (list.empty()) return false;
    // A switch hitter is sorted for by ValueVsRight when his own ValueVsRight is below his
    // ValueVsLeft.
    const bool vsRight = batter->Bats == 'R' || (batter->Bats == 'S' && batter->ValueVsRight < batter->ValueVsLeft);
    if (vsRight)
        SortLargerFirst(list, [](const CPlayer& p) { return p.ValueVsRight; });
    else
        SortLargerFirst(list, [](const CPlayer& p) { return p.ValueVsLeft; });
    const double toBeat = PitcherRating(*CurrentPitcher, *batter) * 1.2;
    for (CPlayer* p : list)
        if (PitcherRating(*p, *batter) > toBeat) {
            PendingPlayer = p;
            PendingChoice = true;
            return true;
        }
    return false;
}

// The starter's first replacement depends on the score, inning and outs alone; later changes
// honour a matchup pick, keep the closer role once taken, and otherwise choose by inning and
// margin.
int CMinorLeagueGame::ChooseReliefRole(int side) {
    if (PitchersUsed[side].size() <= 1) {
        if (IsBlowout()) return RELIEF_MOPUP;
        if (Inning < 8) return RELIEF_MIDDLE;
        if (Inning == 8 && IsCloseGame()) return RELIEF_SETUP;
        if ((IsLeadingByOneToThree(side) && Inning >= 9) ||
            (Inning == 8 && Outs >= 1 && !AreBasesEmpty() && RandomInt(5) == 1)) {
            CloserIn[side] = true;
            return RELIEF_CLOSER;
        }
        return RELIEF_MIDDLE;
    }
    // A matchup pick from FindMatchupReliever counts as setup work and ends any closer spell.
    if (PendingChoice) {
        CloserIn[side] = false;
        return RELIEF_SETUP;
    }
    if (CloserIn[side]) return RELIEF_CLOSER;
    if (Inning >= 9 && ((IsTrailingByOneToThree(side) && CoinFlip()) || IsScoreTied() || IsLeadingByOneToThree(side))) {
        CloserIn[side] = true;
        return RELIEF_CLOSER;
    }
    if (IsBlowout()) return RELIEF_MOPUP;
    return Inning >= 7 && !IsCloseGame() ? RELIEF_SETUP : RELIEF_MIDDLE;
}

std::vector<CPlayer*> CMinorLeagueGame::BuildReliefCandidates(int side, int role) const {
    const CTeam& team = *Teams[side];
    std::vector<CPlayer*> list;
    // One step down when the requested role has nobody available.
    for (int r = role; r >= std::max(role - 1, 0); --r) {
        list.clear();
        auto addAll = [&](const auto& ids) {
            for (std::uint16_t id : ids)
                if (CPlayer* p = id ? FindInSquad(side, id) : nullptr) list.push_back(p);
        };
        if (r == RELIEF_MOPUP) addAll(team.MopupRelievers);
        // The middle role falls back on the setup list when no middle reliever is listed.
        if (r == RELIEF_MIDDLE) {
            addAll(team.MiddleRelievers);
            if (list.empty()) addAll(team.SetupRelievers);
        }
        if (r == RELIEF_SETUP) addAll(team.SetupRelievers);
        if (r == RELIEF_CLOSER) addAll(team.Closers);
        // Zero ids were skipped above; here anyone not available is dropped, and an empty list
        // moves the loop on to the role below.
        std::erase_if(list, [](const CPlayer* p) { return p->GameStatus != GAMESTATUS_AVAILABLE; });
        if (!list.empty()) break;
    }
    return list;
}

// The last resort is any enterable pitcher not in the rotation, ranked by Value. In a blowout,
// closers are left out and the pick is random among the rest.
CPlayer* CMinorLeagueGame::AnyAvailablePitcher(int side) const {
    const CTeam& team = *Teams[side];
    std::vector<CPlayer*> list;
    for (CPlayer* p : ListOf(team))
        if (p->IsPitcher && CanEnter(*p) && IsNotInRotation(team, p->PlayerId) && !(IsBlowout() && !IsNotCloser(team, p->PlayerId)))
            list.push_back(p);
    if (list.empty()) return nullptr;
    SortLargerFirst(list, [](const CPlayer& p) { return p.Value; });
    return IsBlowout() ? list[static_cast<std::size_t>(RandomInt(static_cast<int>(list.size())) - 1)] : list.front();
}

CPlayer* CMinorLeagueGame::ChooseReliever(int side, int role, int batterHand) {
    std::vector<CPlayer*> list = BuildReliefCandidates(side, role);
    if (list.empty()) return AnyAvailablePitcher(side);
    // A batterHand of 2 is a right-handed batter, as ChangePitcher passes it.
    if (batterHand == 2)
        SortLargerFirst(list, [](const CPlayer& p) { return p.ValueVsRight; });
    else
        SortLargerFirst(list, [](const CPlayer& p) { return p.ValueVsLeft; });
    // Mop-up work, and middle relief outside a close game, goes to a random candidate; otherwise
    // the best by the sorted value is taken.
    if (role == RELIEF_MOPUP || (role == RELIEF_MIDDLE && !IsCloseGame()))
        return list[static_cast<std::size_t>(RandomInt(static_cast<int>(list.size())) - 1)];
    return list.front();
}

bool CMinorLeagueGame::BatterBatsRight() const {
    const CPlayer* b = PlayerInSlot(BattingSide, BatterIndex[BattingSide]);
    // A switch hitter counts as right-handed when his ValueVsLeft is below his ValueVsRight.
    return b && (b->Bats == 'R' || (b->Bats == 'S' && b->ValueVsLeft < b->ValueVsRight));
}

// Does nothing when the side has no available pitcher. A pending matchup pick wins over the
// role-based choice; if there is no pitcher, or only the one already in, the call ends with the
// pick cleared.
void CMinorLeagueGame::ChangePitcher(int side) {
    if (!HasAvailablePlayer(side, POS_PITCHER)) return;
    CTeam& team = *Teams[side];
    CPlayer* next = PendingChoice ? PendingPlayer : ChooseReliever(side, ChooseReliefRole(side), BatterBatsRight() ? 2 : 1);
    CPlayer* old = team.GameFielders[POS_PITCHER];
    if (!next || next == old) {
        PendingChoice = false;
        return;
    }
    if (old && old->GameStatus != GAMESTATUS_INJURED) old->GameStatus = GAMESTATUS_REMOVED;
    next->GamePosition = POS_PITCHER;
    if (next->GameStatus != GAMESTATUS_INJURED) next->GameStatus = GAMESTATUS_IN_GAME;
    team.GameFielders[POS_PITCHER] = next;
    if (side == FieldingSide) CurrentPitcher = next;
    PitcherOfSide[side] = next;
    PitchersUsed[side].push_back(next);
    // The new pitcher is credited a game in his game line and in his minor-league line for this
    // Level.
    ++next->GamePitchingLine.Games;
    ++next->MinorLeaguePitching[Level - 1].Games;
    const int ahead = GetRunsAhead(side);
    // He becomes a save candidate when leading by one to three, or when the lead is at most the
    // runners on base plus two: up 4 with 2 on, 4 <= 4 qualifies.
    if (IsLeadingByOneToThree(side) || (ahead > 0 && ahead <= CountRunners() + 2)) next->SaveCandidate = 1;
    PendingChoice = false;
}
