// Filling the holes that substitutions leave: the fielding positions of
// pinch hitters and runners when their side takes the field, late defensive
// backups, double switches, and the replacement of injured or ejected
// players during play. A computer side chooses from its depth charts and the
// ratings; a human side gets the lineup screen.
#include <algorithm>
#include <functional>

#include "game/Game.h"
#include "game/GameView.h"
#include "game/manager/ComputerManager.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "records/Team.h"

namespace {

bool CanPlay(const CPlayer& p, int position) {
    if (position == POS_DH) return true;
    return position >= POS_PITCHER && position <= POS_RIGHT_FIELD && p.FieldingRange[position] > 0;
}

const CDepthChart& ChartFor(const CTeam& team, bool useDH, bool facingLeftHander) {
    return team.DepthCharts[(facingLeftHander ? DEPTH_VS_LHP : DEPTH_VS_RHP) + (useDH ? 1 : 0)];
}

int SlotOf(const CTeam& team, const CPlayer* p) {
    if (!p) return -1;
    for (int s = 0; s < 9; ++s)
        if (team.GameLineup[s].PlayerId == p->PlayerId) return s;
    return -1;
}

// The best available non-pitcher of the work team, by value. With the
// bench used up a hurt or ejected player must still leave: then the best
// available pitcher outside the rotation comes in, else any available player.
CPlayer* BestBenchRunner(CGame& g) {
    const CTeam& team = *g.WorkTeam;
    const std::function<bool(const CPlayer&)> tiers[] = {
        [](const CPlayer& p) { return !p.IsPitcher; },
        [&team](const CPlayer& p) { return p.IsPitcher && IsNotInRotation(team, p.PlayerId); },
        [](const CPlayer&) { return true; },
    };
    for (const auto& tier : tiers) {
        CPlayer* best = nullptr;
        for (CPlayer* p : PlayersIn(team.Players))
            if (p && p->GameStatus == GAME_STATUS_AVAILABLE && tier(*p) && (!best || p->Value > best->Value)) best = p;
        if (best) return best;
    }
    return nullptr;
}

// A computer side sends the best bench player in for the player of a slot as
// a pinch runner (he takes that player's base, if any).
void SendInRunnerFor(CGame& g, int side, int slot) {
    CPlayer* sub = BestBenchRunner(g);
    if (!sub || slot < 0) return;
    if (slot == g.PitcherSpot[side]) g.MustChangePitcher[side] = true;
    g.PutPlayerInLineup(slot, sub->PlayerId, POS_PINCH_RUNNER, g.WorkTeam, side);
}

// A human side: the slot is emptied and the manager fills it on the lineup screen.
void OpenLineupScreenFor(CGame& g, int side, int slot) {
    if (slot >= 0) g.WorkTeam->GameLineup[slot] = CLineupSpot{};
    g.View->RunLineupScreen(g, side);
    g.SkipPause = true;
}

void MarkChanged(CGame& g, int slot) {
    if (slot >= 0 && slot < 9) g.DefensiveChanges[slot] = 1;
}

} // namespace

int FindMissingPosition(const CGame& g) {
    const CTeam* team = g.WorkTeam;
    if (!team) return 0;
    const int last = g.UseDH ? POS_DH : POS_RIGHT_FIELD;
    for (int pos = POS_CATCHER; pos <= last; ++pos) {
        bool held = false;
        for (const CLineupSpot& spot : team->GameLineup) held = held || spot.Position == pos;
        if (!held) return pos;
    }
    return 0;
}

int FindDepthReplacement(CGame& g, int position) {
    CTeam& team = *g.WorkTeam;
    const CPlayer* opposing = g.BattingTeam() ? g.BattingTeam()->GameFielders[POS_PITCHER] : nullptr;
    if (position > POS_PITCHER && position < kDepthChartPositions) {
        const CDepthChart& chart = ChartFor(team, g.UseDH, opposing && opposing->Throws == 'L');
        for (int entry = 2; entry < kDepthChartEntries; ++entry) {
            const int id = chart.Positions[position][entry].PlayerId;
            const CPlayer* p = id ? team.FindPlayer(id) : nullptr;
            if (p && p->GameStatus == GAME_STATUS_AVAILABLE) return id;
        }
    }
    team.WorkList.SetSize(0);
    for (CPlayer* p : PlayersIn(team.Players))
        if (p && !p->IsPitcher && p->GameStatus == GAME_STATUS_AVAILABLE && CanPlay(*p, position)) team.WorkList.Add(p);
    if (team.WorkList.IsEmpty()) return 0;
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(team.WorkList, ComparePlayersByValue);
    const int id = team.WorkList.GetAt(0)->PlayerId;
    team.WorkList.SetSize(0);
    return id;
}

int FindSlotOfPosition(const CGame& g, int position) {
    for (int s = 0; s < 9; ++s)
        if (g.WorkTeam->GameLineup[s].Position == position) return s;
    return -1;
}

bool IsDhUnused(const CGame& g) { return g.UseDH && FindSlotOfPosition(g, POS_DH) < 0; }

int FindWeakerFielder(const CGame& g, const CPlayer& player) {
    if (g.Inning < 7) return 0;
    const CTeam& team = *g.WorkTeam;
    for (int s = 0; s < 9; ++s) {
        if (s == g.PitcherSpot[g.FieldingSide]) continue;
        const int pos = team.GameLineup[s].Position;
        if (pos < POS_PITCHER || pos > POS_RIGHT_FIELD) continue;
        const CPlayer* there = CGame::SpotPlayer(&team, s);
        if (there && there->BattingValue < player.BattingValue && player.FieldingRange[pos] > 1) return pos;
    }
    return 0;
}

int FindDepthBackup(const CGame& g, int position) {
    if (position < POS_CATCHER || position > POS_RIGHT_FIELD) return 0;
    const CTeam& team = *g.WorkTeam;
    const int id = ChartFor(team, g.UseDH, false).Positions[position][1].PlayerId;
    const CPlayer* p = id ? team.FindPlayer(id) : nullptr;
    return p && p->GameStatus == GAME_STATUS_AVAILABLE ? id : 0;
}

void CGame::RepairLineup() {
    CTeam* team = FieldingTeam();
    WorkTeam = team;
    const int side = FieldingSide;
    CLineupSpot* spots = team->GameLineup;

    // The designated hitter back in the spot that started with him.
    if (IsDhUnused(*this)) {
        for (int s = 0; s < 9; ++s) {
            const auto& filled = SpotPlayers[side][s];
            if (spots[s].Position == POS_NONE && !filled.empty() && filled.front()->PositionsPlayed[0] == POS_DH)
                SetSlotPosition(s, POS_DH, team, side);
        }
    }

    // Late in a close lead: the depth chart's defensive backup takes the hole.
    for (int s = 0; s < 9; ++s) {
        const int missing = FindMissingPosition(*this);
        if (missing == 0 || missing == POS_DH) break;
        if (spots[s].Position != POS_NONE) continue;
        if (Inning >= 9 && IsLeadingByOneToThree(side) && s != PitcherSpot[side]) {
            if (const int id = FindDepthBackup(*this, missing)) {
                PutPlayerInLineup(s, id, missing, team, side);
                MarkChanged(*this, s);
            }
        }
    }

    // Keep the new man in the game where he can play.
    for (int s = 0; s < 9; ++s) {
        const int missing = FindMissingPosition(*this);
        if (missing == 0) break;
        if (spots[s].Position != POS_NONE || s == PitcherSpot[side]) continue;
        const CPlayer* p = SpotPlayer(team, s);
        if (p && CanPlay(*p, missing)) {
            SetSlotPosition(s, missing, team, side);
            MarkChanged(*this, s);
        }
    }

    // Double switch: the new man takes over from a weaker bat in the field.
    for (int s = 0; s < 9; ++s) {
        if (spots[s].Position != POS_NONE) continue;
        const CPlayer* p = SpotPlayer(team, s);
        const int position = p ? FindWeakerFielder(*this, *p) : 0;
        if (position != 0) {
            if (s == PitcherSpot[side]) {
                const int displaced = FindSlotOfPosition(*this, position);
                if (displaced >= 0) PitcherSpot[side] = displaced;
            }
            SetSlotPosition(s, position, team, side);
        }
        MarkChanged(*this, s);
    }

    // Whatever is still missing: a substitute from the bench, or after
    // enough rounds the spot's own player. The bound keeps a lineup that
    // has no spot left to fill from going round forever.
    constexpr int kOwnPlayerAfter = 30;
    constexpr int kMaxVisits = 9 * (kOwnPlayerAfter + 2);
    int visits = 0;
    for (int s = 0; visits < kMaxVisits; s = (s + 1) % 9) {
        const int missing = FindMissingPosition(*this);
        if (missing == 0) break;
        if (s == PitcherSpot[side]) continue;
        ++visits;
        if (spots[s].Position != POS_NONE) continue;
        const CPlayer* p = SpotPlayer(team, s);
        const bool canPlay = p && CanPlay(*p, missing);
        if (!canPlay && IsSubstituteAvailable(missing)) {
            PutPlayerInLineup(s, FindDepthReplacement(*this, missing), missing, team, side);
            MarkChanged(*this, s);
        } else if (canPlay || visits > kOwnPlayerAfter) {
            SetSlotPosition(s, missing, team, side);
            MarkChanged(*this, s);
        }
        if (missing == POS_DH) break;
    }
}

void CGame::MakeDefensiveReplacements(int side) {
    CTeam* team = TeamOfSide(side);
    WorkTeam = team;
    if (Inning < 9 || !IsLeadingByOneToThree(side)) return;
    for (int s = 0; s < 9; ++s) {
        const int position = team->GameLineup[s].Position;
        const int id = FindDepthBackup(*this, position);
        if (id && FindMissingPosition(*this) != 0) {
            PutPlayerInLineup(s, id, position, team, side);
            MarkChanged(*this, s);
        }
    }
}

// ---- Replacements during play ----

void CGame::ReplaceInjuredRunner() {
    const int side = BattingSide;
    WorkTeam = BattingTeam();
    CPlayer* injured = InjuredPlayer;
    const int slot = SlotOf(*WorkTeam, injured);
    if (slot < 0) return;
    if (!HumanSubstitutions[side]) {
        SendInRunnerFor(*this, side, slot);
        return;
    }
    OpenLineupScreenFor(*this, side, slot);
    CPlayer* sub = SpotPlayer(WorkTeam, slot);
    if (!sub) return;
    for (CPlayer** base : {&RunnerOnFirst, &RunnerOnSecond, &RunnerOnThird}) {
        if (*base != injured) continue;
        sub->ResponsiblePitcher = injured->ResponsiblePitcher;
        *base = sub;
    }
}

void CGame::ReplaceRunnerOnFirst() {
    const int side = BattingSide;
    WorkTeam = BattingTeam();
    const int slot = SlotOf(*WorkTeam, RunnerOnFirst);
    if (slot < 0) return;
    if (!HumanSubstitutions[side])
        SendInRunnerFor(*this, side, slot);
    else
        OpenLineupScreenFor(*this, side, slot);
}

void CGame::ReplaceEjectedBatter(int slot) {
    const int side = BattingSide;
    WorkTeam = BattingTeam();
    if (slot < 0 || slot > 8) return;
    if (CPlayer* ejected = SpotPlayer(WorkTeam, slot)) EjectFromGame(*ejected);
    if (!HumanSubstitutions[side])
        SendInRunnerFor(*this, side, slot);
    else
        OpenLineupScreenFor(*this, side, slot);
}

void CGame::ReplaceInjuredFielder() {
    const int side = FieldingSide;
    WorkTeam = FieldingTeam();
    const int slot = SlotOf(*WorkTeam, InjuredPlayer);
    if (slot < 0) return;
    if (HumanSubstitutions[side]) {
        OpenLineupScreenFor(*this, side, slot);
        return;
    }
    const int position = WorkTeam->GameLineup[slot].Position;
    PutPlayerInLineup(slot, ChooseSetupPlayer(position), position, WorkTeam, side);
}

void CGame::ReplaceInjuredPitcher() {
    // After the last out of the game nobody needs to come in. A home half
    // that ends tied goes on into extra innings, so the pitcher is replaced then.
    const bool gameEnding = Outs >= 3 && Inning >= 9 &&
                            ((BattingSide == SIDE_HOME && HomeRuns < AwayRuns) ||
                             (BattingSide == SIDE_AWAY && HomeRuns > AwayRuns));
    if (gameEnding) return;
    const int side = FieldingSide;
    CTeam* team = FieldingTeam();
    WorkTeam = team;
    if (!HumanSubstitutions[side]) {
        HasPresetSubstitute = false;
        PresetSubstitute = nullptr;
        MustChangePitcher[side] = true;
        ChangePitcher(side);
        return;
    }
    StartingPitcher[side] = nullptr;
    for (CLineupSpot& spot : team->GameLineup)
        if (spot.Position == POS_PITCHER) spot = CLineupSpot{};
    View->RunLineupScreen(*this, side);
    SkipPause = true;
    if (CPlayer* pitcher = team->GameFielders[POS_PITCHER]) pitcher->WarmedUp = 1;
}
