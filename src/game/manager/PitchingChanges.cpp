// The computer's pitching changes: whether the pitcher stays (by the era's
// "Use Relievers:" setting and the team's hook), which reliever the
// situation calls for, and the change itself, which a human side's lineup
// screen also goes through.
#include <algorithm>
#include <functional>

#include "game/Game.h"
#include "game/manager/ComputerManager.h"
#include "game/manager/EraSettings.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"

namespace {

constexpr int kNone = -1;  // a rule the setting does not have

// The side's current pitcher: the one on the mound for the side in the
// field, the team's position 1 for the other side.
CPlayer* CurrentPitcherOf(const CGame& g, int side) {
    return side == g.FieldingSide ? g.Pitcher : g.TeamOfSide(side)->GameFielders[POS_PITCHER];
}

bool LastBatterReached(const CGame& g) { return g.LastOutcome < PA_STRIKEOUT; }

// Faced a batter or recorded an out (a runner caught or picked off).
bool HasPitched(const CPlayer& p) {
    return p.GamePitchingLine.BattersFaced > 0 || p.GamePitchingLine.Innings > 0 || p.GamePitchingLine.Thirds > 0;
}

bool IsAvailable(const CPlayer* p) { return p && p->GameStatus == GAME_STATUS_AVAILABLE; }

bool CanComeIn(const CPlayer& p) {
    return p.GameStatus == GAME_STATUS_AVAILABLE || p.GameStatus == GAME_STATUS_TIRED ||
           p.GameStatus == GAME_STATUS_DAY_TO_DAY;
}

// A pitcher hurt in this game, thrown out or taken out for a pinch hitter or
// runner cannot go on pitching, whatever the bullpen holds.
bool PitcherMustLeave(const CPlayer* p) {
    return p && (p->GameStatus == GAME_STATUS_REMOVED || p->GameStatus == GAME_STATUS_EJECTED ||
                 IsOutHurtInThisGame(*p));
}

// A new pitcher must be free to enter: not already playing somewhere in the
// lineup, nor removed, ejected or hurt.
bool CanTakeTheMound(const CTeam& team, const CPlayer* p) {
    return p && CanEnterGame(*p) && !IsInGameLineup(p->PlayerId, team);
}

// With the bullpen used up a pitcher who must leave is replaced by a starter
// of the rotation who is free, else by the best position player left on the
// bench; 0 when nobody is left at all (then he stays).
int FindEmergencyPitcher(const CTeam& team) {
    const std::function<bool(const CPlayer&)> tiers[] = {
        [](const CPlayer& p) { return p.IsPitcher; },
        [](const CPlayer& p) { return !p.IsPitcher; },
    };
    for (const auto& tier : tiers) {
        const CPlayer* best = nullptr;
        for (const CPlayer* p : PlayersIn(team.Players))
            if (p && p->GameStatus == GAME_STATUS_AVAILABLE && tier(*p) && !IsInGameLineup(p->PlayerId, team) &&
                (!best || p->Value > best->Value))
                best = p;
        if (best) return best->PlayerId;
    }
    return 0;
}

// The per-setting numbers of the rules, one column per era setting.
struct SStarterRules {
    int KnockoutRuns[kEraSettingCount];     // S4: A
    int KnockoutDraw[kEraSettingCount];     // S4: n
    int KnockoutAlways[kEraSettingCount];   // S4: B
    int ExtraInning[kEraSettingCount];      // S5: kNone, or the inning the rule compares with
    int LateLeadInning[kEraSettingCount];   // S9: kNone, or the inning it must exceed
};
constexpr SStarterRules kStarter{
    {9, 7, 6, 5, 5},
    {4, 4, 4, 5, 4},
    {10, 9, 8, 7, 7},
    {kNone, kNone, 10, 9, 10},
    {kNone, kNone, 7, 6, 7},
};

struct SRelieverRules {
    int CloseRuns[kEraSettingCount];        // R4: C
    int AnyRuns[kEraSettingCount];          // R5: D
    int ReachedRuns[kEraSettingCount];      // R6: E
    int CloserRuns[kEraSettingCount];       // R6: F
    int CloserDraw[kEraSettingCount];       // R9: G
    int LateRuns[kEraSettingCount];         // R11: H
    int LateInning[kEraSettingCount];       // R11: I
    int LongInnings[kEraSettingCount];      // R13: K
};
constexpr SRelieverRules kReliever{
    {4, 3, 4, 3, 3},
    {7, 5, 7, 6, 5},
    {kNone, kNone, 3, 3, 2},
    {kNone, kNone, 4, 4, 3},
    {kNone, kNone, 8, 7, 5},
    {kNone, kNone, 2, 3, 2},
    {kNone, kNone, 6, 6, 5},
    {kNone, kNone, 4, 3, 3},
};

bool StarterShouldLeave(CGame& g, int side, int setting, const CPlayer& p) {
    const int hook = g.HookTendency[side];
    const int runs = p.GamePitchingLine.Runs;
    const int hits = p.GamePitchingLine.Hits;
    const int pitches = p.PitchesThrown;
    const int limit = p.PitchLimit;
    const bool modern = setting >= ERA_NORMAL;

    if (g.MustChangePitcher[side]) return true;                                          // S1
    if (g.GameKey == GAME_KEY_ALL_STAR && p.GamePitchingLine.Innings == 3) return true;  // S2
    if (hits == 0) return false;                                                          // S3
    // S4: knocked out.
    if (g.Inning < 9 &&
        ((runs >= kStarter.KnockoutRuns[setting] - hook && RandomInt(kStarter.KnockoutDraw[setting]) == 1) ||
         runs >= kStarter.KnockoutAlways[setting] - hook) &&
        LastBatterReached(g) &&
        (!modern || ((!g.IsLeading(side) || g.AreBasesLoaded()) && (!g.AreBasesEmpty() || g.Outs < 2) &&
                     (p.EraRating < 7 || CoinFlip()))))
        return true;
    // S5: extra innings.
    const int extra = kStarter.ExtraInning[setting];
    if (extra != kNone && (setting == ERA_VERY_OFTEN ? g.Inning == extra : g.Inning > extra)) return true;
    // S6: a shutout with a big lead.
    if (pitches < limit + 10 - 10 * hook && g.GetLead(side) >= 4 && runs == 0 && !g.MustChangePitcher[side])
        return false;
    if (modern) {
        // S7, S8: a save situation for the closer.
        if (g.Inning > 8 && g.IsLeadingByOneToThree(side) && (pitches >= limit + 5 * hook || runs >= 2)) {
            g.CloserMode[side] = true;
            return true;
        }
        if (g.Inning == 9 && runs >= 1 && LastBatterReached(g) && g.IsLeadingByOneToThree(side)) {
            g.CloserMode[side] = true;
            return true;
        }
        // S9
        if (g.IsLeadingByOneToThree(side) && g.CountRunners() > 0 && pitches >= limit + 5 * hook - 5 &&
            g.Inning > kStarter.LateLeadInning[setting])
            return true;
    }
    return pitches > limit && hits >= 1;  // S10
}

bool RelieverShouldLeave(CGame& g, int side, int setting, const CPlayer& p) {
    const int runs = p.GamePitchingLine.Runs;
    const int innings = p.GamePitchingLine.Innings;
    const bool modern = setting >= ERA_NORMAL;
    bool& closer = g.CloserMode[side];
    auto leaveOutOfCloserMode = [&closer] {
        closer = false;
        return true;
    };

    if (g.GameKey == GAME_KEY_ALL_STAR && innings >= 2) return true;                       // R1
    if (g.MustChangePitcher[side]) return true;                                             // R2
    if (p.PitchesThrown > p.PitchLimit) return leaveOutOfCloserMode();                      // R3
    if (runs >= kReliever.CloseRuns[setting] && g.IsCloseScore()) return leaveOutOfCloserMode();  // R4
    if (runs >= kReliever.AnyRuns[setting]) return leaveOutOfCloserMode();                  // R5
    if (modern) {
        // R6
        if ((runs >= kReliever.ReachedRuns[setting] && g.IsCloseScore() && LastBatterReached(g) && !closer) ||
            (closer && runs >= kReliever.CloserRuns[setting] && g.CountRunners() > 0))
            return leaveOutOfCloserMode();
        if (closer && innings >= 2) return leaveOutOfCloserMode();  // R7
        if (closer) return false;                                   // R8
        // R9
        if (g.Inning > 7 && g.IsLeadingByOneToThree(side) && g.CountRunners() > 0 && g.Outs >= 1 &&
            RandomInt(kReliever.CloserDraw[setting]) == 1) {
            closer = true;
            return true;
        }
    }
    // R10: the closer for the ninth.
    bool extraCondition = true;
    if (setting == ERA_SELDOM) extraCondition = runs >= 4;
    if (setting == ERA_NOT_OFTEN) extraCondition = runs >= 3 || g.AreBasesLoaded();
    if (g.Inning >= 9 && (g.IsLeadingByOneToThree(side) || g.IsScoreTied()) && (g.CountRunners() > 0 || g.Outs < 2) &&
        !closer && !(g.IsScoreTied() && g.AreBasesEmpty()) && extraCondition) {
        closer = true;
        return true;
    }
    if (!modern) return false;
    // R11
    if (runs >= kReliever.LateRuns[setting] && g.IsCloseScore() && g.Inning > kReliever.LateInning[setting] && !closer)
        return true;
    // R12
    if ((g.IsLeadingByOneToThree(side) || g.IsScoreTied()) && g.Inning > 7 && !closer && g.CountRunners() > 0 &&
        FindMatchupReliever(g))
        return true;
    // R13
    return innings >= kReliever.LongInnings[setting] && LastBatterReached(g) && CoinFlip();
}

// Value of a pitcher against the batter at the plate, for the matchup choice.
int MatchupValue(const CPlayer& pitcher, const CPlayer& batter) {
    const bool rightHander = pitcher.Throws == 'R';
    if (batter.Bats == 'S') return rightHander ? pitcher.ValueVsLeft : pitcher.ValueVsRight;
    if (batter.Bats == 'R') return RoundToInt(pitcher.ValueVsRight * (rightHander ? 1.1 : 0.9));
    return RoundToInt(pitcher.ValueVsLeft * (rightHander ? 0.9 : 1.2));
}

// Appends the team's available pitchers of a staff group to the work list.
template <std::size_t N>
void CollectGroup(CTeam& team, const std::uint16_t (&ids)[N]) {
    for (std::uint16_t id : ids) {
        if (id == 0) continue;
        CPlayer* p = team.FindPlayer(id);
        if (IsAvailable(p)) team.WorkList.Add(p);
    }
}

// Matchup candidates of a staff group (or of the whole list).
template <typename Ids>
void CollectMatchupCandidates(CTeam& team, const Ids& ids) {
    for (auto id : ids) {
        CPlayer* p = id ? team.FindPlayer(id) : nullptr;
        if (p && p->IsPitcher && IsAvailable(p) && p->PitchLimit > 15 && IsNotInRotation(team, p->PlayerId))
            team.WorkList.Add(p);
    }
}

int TakeFirstAndEmpty(CTeam& team) {
    const CPlayer* p = team.WorkList.GetAt(0);
    team.WorkList.SetSize(0);
    return p ? p->PlayerId : 0;
}

} // namespace

bool CGame::ShouldChangePitcher(int side) {
    HasPresetSubstitute = false;
    PresetSubstitute = nullptr;
    WorkTeam = TeamOfSide(side);
    return ShouldChangePitcherByEra(*this, side);
}

bool ShouldChangePitcherByEra(CGame& g, int side) {
    const CPlayer* p = CurrentPitcherOf(g, side);
    if (!p) return g.MustChangePitcher[side];
    const int setting = EraSetting(&CEraRecord::UseRelievers);
    if (g.PitchersUsed[side].size() <= 1) return StarterShouldLeave(g, side, setting, *p);
    // A reliever pitches to his first batter, unless he must leave (hurt, or
    // out of the lineup): one brought in between innings and replaced before
    // a pitch would stand in the box score without having pitched.
    if (!g.MustChangePitcher[side] && !HasPitched(*p)) return false;
    return RelieverShouldLeave(g, side, setting, *p);
}

int GetNeededReliefRole(CGame& g, int side) {
    if (g.PitchersUsed[side].size() <= 1) {
        if (g.IsLopsidedScore()) return RELIEF_MOPUP;
        if (g.Inning < 8) return RELIEF_MIDDLE;
        if (g.Inning == 8 && g.IsCloseScore()) return RELIEF_SETUP;
        if ((g.Inning > 8 || g.CloserMode[side]) && g.IsLeadingByOneToThree(side)) return RELIEF_CLOSER;
        return RELIEF_MIDDLE;
    }
    if (g.CloserMode[side]) return RELIEF_CLOSER;
    if (g.Inning > 8 &&
        ((g.IsTrailingByOneToThree(side) && CoinFlip()) || g.IsScoreTied() || g.IsLeadingByOneToThree(side)))
        return RELIEF_CLOSER;
    if (g.IsLopsidedScore()) return RELIEF_MOPUP;
    if (g.Inning > 6 && !g.IsCloseScore()) return RELIEF_SETUP;
    return RELIEF_MIDDLE;
}

void CollectRelievers(CGame& g, int role) {
    CTeam& team = *g.WorkTeam;
    team.WorkList.SetSize(0);
    for (int r = std::clamp(role, RELIEF_MOPUP, RELIEF_CLOSER);; --r) {
        switch (r) {
            case RELIEF_MOPUP: CollectGroup(team, team.MopupRelievers); break;
            case RELIEF_MIDDLE:
                CollectGroup(team, team.MiddleRelievers);
                if (team.WorkList.IsEmpty()) CollectGroup(team, team.SetupRelievers);
                break;
            case RELIEF_SETUP: CollectGroup(team, team.SetupRelievers); break;
            default: CollectGroup(team, team.Closers); break;
        }
        if (!team.WorkList.IsEmpty() || r == RELIEF_MOPUP) return;
    }
}

int PickReliever(CGame& g, int role, int mode) {
    CTeam& team = *g.WorkTeam;
    g_SortDescending = 1;
    CollectRelievers(g, role);
    if (team.WorkList.IsEmpty()) return FindFallbackReliever(g);
    ShellSortArray<CPlayer>(team.WorkList, mode == 2 ? ComparePlayersByValueVsRight : ComparePlayersByValueVsLeft);
    int pick = 0;
    if (role == RELIEF_MOPUP || (role == RELIEF_MIDDLE && !g.IsCloseScore())) pick = RandomInt(team.WorkList.GetSize()) - 1;
    const CPlayer* p = team.WorkList.GetAt(pick);
    team.WorkList.SetSize(0);
    return p ? p->PlayerId : 0;
}

int FindFallbackReliever(CGame& g) {
    CTeam& team = *g.WorkTeam;
    const bool lopsided = g.IsLopsidedScore();
    auto bullpen = [&team](const CPlayer& p) { return CanComeIn(p) && IsNotInRotation(team, p.PlayerId); };
    const std::function<bool(const CPlayer&)> tiers[] = {
        [&](const CPlayer& p) { return p.IsPitcher && bullpen(p) && !(p.PitcherRole == 3 && lopsided); },
        [&](const CPlayer& p) { return p.IsPitcher && bullpen(p); },
        [&](const CPlayer& p) { return bullpen(p); },
    };
    for (const auto& tier : tiers) {
        team.WorkList.SetSize(0);
        for (CPlayer* p : PlayersIn(team.Players))
            if (p && tier(*p)) team.WorkList.Add(p);
        if (team.WorkList.IsEmpty()) continue;
        g_SortDescending = 0;
        ShellSortArray<CPlayer>(team.WorkList, ComparePlayersByPitcherGames);
        g_SortDescending = 1;
        return TakeFirstAndEmpty(team);
    }
    return 0;
}

bool IsBatterDueUpRightHanded(const CGame& g) {
    const CPlayer* b = CGame::SpotPlayer(g.BattingTeam(), g.BattingOrderIndex[g.BattingSide]);
    if (!b) return true;
    return b->Bats == 'R' || (b->Bats == 'S' && b->ValueVsLeft < b->ValueVsRight);
}

bool FindMatchupReliever(CGame& g) {
    g.PresetSubstitute = nullptr;
    g.WorkTeam = g.FieldingTeam();
    CTeam& team = *g.WorkTeam;
    if (IsBullpenShort(g, g.FieldingSide) || !g.Batter || !g.Pitcher) return false;

    team.WorkList.SetSize(0);
    CollectMatchupCandidates(team, team.SetupRelievers);
    if (team.WorkList.IsEmpty()) CollectMatchupCandidates(team, team.MiddleRelievers);
    if (team.WorkList.IsEmpty()) {
        for (CPlayer* p : PlayersIn(team.Players))
            if (p && p->IsPitcher && IsAvailable(p) && p->PitchLimit > 15 && IsNotInRotation(team, p->PlayerId))
                team.WorkList.Add(p);
    }

    const CPlayer& batter = *g.Batter;
    const bool byRight = batter.Bats == 'R' || (batter.Bats == 'S' && batter.ValueVsRight < batter.ValueVsLeft);
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(team.WorkList, byRight ? ComparePlayersByValueVsRight : ComparePlayersByValueVsLeft);

    return PresetFirstBetter(g, MatchupValue(*g.Pitcher, batter) * 1.1,
                             [&batter](const CPlayer& p) { return MatchupValue(p, batter); });
}

bool IsBullpenShort(const CGame& g, int side) {
    const CTeam& team = *g.TeamOfSide(side);
    int count = 0;
    for (const CPlayer* p : PlayersIn(team.Players))
        if (p && p->IsPitcher && IsAvailable(p) && IsNotInRotation(team, p->PlayerId)) ++count;
    const CEra* era = g_League.CurrentEra.get();
    return count < 1 || (era && era->UseRelievers < 0 && count < 2);
}

void CGame::ChangePitcher(int side) {
    CTeam* team = TeamOfSide(side);
    WorkTeam = team;
    CPlayer* old = team->GameFielders[POS_PITCHER];
    const bool computer = !HumanSubstitutions[side];
    const bool mustLeave = computer && PitcherMustLeave(old);
    if (!IsSubstituteAvailable(POS_PITCHER) && computer && !mustLeave) return;

    int id = 0;
    if (HasPresetSubstitute && PresetSubstitute)
        id = PresetSubstitute->PlayerId;
    else
        id = PickReliever(*this, GetNeededReliefRole(*this, side), IsBatterDueUpRightHanded(*this) ? 2 : 1);
    if (MustChangePitcher[side] && id == 0) {
        int spot = team->NextStarter - 2;
        if (spot == 0) spot = 2;
        if (spot == -1) spot = 1;
        if (spot >= 1 && spot <= 5) id = team->Rotation[spot - 1];
    }
    if (mustLeave && !CanTakeTheMound(*team, id ? team->FindPlayer(id) : nullptr)) id = FindEmergencyPitcher(*team);
    CPlayer* incoming = id ? team->FindPlayer(id) : nullptr;
    if (!incoming || incoming == old || !CanTakeTheMound(*team, incoming)) {
        HasPresetSubstitute = false;
        return;
    }

    const bool postseason = IsPostseason();
    if (!postseason) {
        const int runners = CountRunners();
        if (old) old->SeasonPitching.RunnersLeft = static_cast<std::uint8_t>(old->SeasonPitching.RunnersLeft + runners);
        incoming->SeasonPitching.InheritedRunners =
            static_cast<std::uint8_t>(incoming->SeasonPitching.InheritedRunners + runners);
        ++incoming->SeasonPitching.ReliefAppearances;
    }
    incoming->WarmingUp = 0;

    if (!UseDH && PitcherSpot[side] >= 0 && PitcherSpot[side] <= 8) {
        PutPlayerInLineup(PitcherSpot[side], id, POS_PITCHER, team, side);
        // The slot operation refuses a player who cannot come in; then nothing changed.
        if (team->GameFielders[POS_PITCHER] != incoming) {
            HasPresetSubstitute = false;
            return;
        }
    } else {
        if (old && old->GameStatus != GAME_STATUS_INJURED) old->GameStatus = GAME_STATUS_REMOVED;
        incoming->GamePosition = POS_PITCHER;
        incoming->PositionsPlayed[0] = POS_PITCHER;
        if (incoming->GameStatus != GAME_STATUS_INJURED) incoming->GameStatus = GAME_STATUS_IN_LINEUP;
        team->GameFielders[POS_PITCHER] = incoming;
        if (side == FieldingSide) Pitcher = incoming;
        StartingPitcher[side] = incoming;
        PitchersUsed[side].push_back(incoming);
        // The slot operation counts the games at position 1 when the pitcher
        // bats; with the designated hitter they are counted here.
        if (!postseason) ++incoming->FieldingByPosition[POS_PITCHER].Games;
    }

    ++incoming->GamePitchingLine.Games;
    ++incoming->ThisWeekPitching.Games;
    if (postseason) {
        ++incoming->PostseasonPitching.Games;
    } else {
        ++incoming->SeasonPitching.Games;
        ++incoming->MonthPitching[MonthIndex].Games;
        ++(side == SIDE_HOME ? incoming->HomePitching : incoming->AwayPitching).Games;
    }

    if (IsLeadingByOneToThree(side) || (IsLeading(side) && GetLead(side) - CountRunners() - 2 <= 0)) {
        if (!postseason) ++incoming->SeasonPitching.SaveOpportunities;
        incoming->InSaveSituation = 1;
        incoming->InHoldSituation = 1;
    }

    PitcherStrikeoutsThisInning = 0;
    if (side == FieldingSide && !HumanSubstitutions[side] && Outs < 3) PitchingChangePending = true;
    MustChangePitcher[side] = false;
    HasPresetSubstitute = false;
}
