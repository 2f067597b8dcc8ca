// The computer's pinch hitters and pinch runners, and the announcement of
// the changes it made in the field. The pinch-hitting rules follow the era's
// "Pinch Hitting:" setting; when the pitcher's spot is up they weigh the
// side's own pitcher like the pitching-change rules do.
#include <functional>

#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "game/commentary/CommentaryLines.h"
#include "game/manager/ComputerManager.h"
#include "game/manager/EraSettings.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"

namespace {

// Marks a setting that lacks the late-runs rule; the late-runs check skips any column holding it.
constexpr int kNone = -1;

// L: rest the regulars in a lopsided game (not the pitcher's spot).
bool RestsRegular(const CGame& g, int setting, bool pitcherSpot) {
    // Only a lopsided score away from the pitcher's spot qualifies. Seldom then needs one draw of
    // 12 to land on 2. Every other setting passes on empty bases with two coin flips in a row, or
    // on a draw of 10 (Not Often) or 7 (the rest) landing on 1.
    if (!g.IsLopsidedScore() || pitcherSpot) return false;
    if (setting == ERA_SELDOM) return RandomInt(12) == 2;
    const int draw = setting == ERA_NOT_OFTEN ? 10 : 7;
    return (g.AreBasesEmpty() && CoinFlip() && CoinFlip()) || RandomInt(draw) == 1;
}

// M: a late matchup with runners on.
bool LateMatchup(CGame& g, int setting, bool pitcherSpot) {
    // FindMatchupPinchHitter comes last, so it runs only after every cheap test passes. It also
    // presets the substitute that MakePinchHitter later uses.
    return setting != ERA_SELDOM && g.Inning >= 7 && g.IsCloseScore() && g.CountRunners() > 0 && !pitcherSpot &&
           FindMatchupPinchHitter(g);
}

// N: the last chance.
bool LastChance(CGame& g, int side, int setting, bool pitcherSpot) {
    // Under Seldom the rule goes on only after a draw of 5 lands on 1. Once past it, Seldom falls
    // to the default case and always succeeds.
    const bool seldomDraw = setting == ERA_SELDOM && RandomInt(5) == 1;
    if (setting == ERA_SELDOM && !seldomDraw) return false;
    if (!(g.Inning >= 9 && (g.IsTrailingByOneToThree(side) || g.IsScoreTied()) && FindMatchupPinchHitter(g) &&
          !pitcherSpot))
        return false;
    // Not Often succeeds on a draw of 3, Normal on a draw of 2, and every other setting always.
    switch (setting) {
        case ERA_NOT_OFTEN: return RandomInt(3) == 1;
        case ERA_NORMAL: return RandomInt(2) == 1;
        default: return true;
    }
}

// While a reliever of the side pitches and his spot is up.
bool HitForReliever(const CGame& g, int side, int setting, const CPlayer& reliever) {
    const bool closer = g.CloserMode[side];
    const bool leads = g.IsLeading(side);
    const bool lopsided = g.IsLopsidedScore();
    // Quiet means a lopsided score with nobody on, or with the side ahead. A reliever with fewer
    // completed innings than the setting's bound is then left to bat.
    const bool quiet = lopsided && (g.AreBasesEmpty() || leads);
    const int innings = reliever.GamePitchingLine.Innings;
    const int runners = g.CountRunners();
    switch (setting) {
        case ERA_SELDOM:
            if (quiet && innings < 2) return false;
            if (closer && leads) return false;
            return g.Inning >= 6 && !lopsided && runners >= 2;
        case ERA_NOT_OFTEN:
            // For example, under Normal, a non-closer with no outs in a one-run game is hit for in
            // any inning.
            if (!closer && g.Outs == 0 && (!lopsided || !leads)) return true;
            if (closer && !leads) return true;
            if (quiet && innings < 3) return false;
            if (closer && leads) return false;
            if (g.IsCloseScore() && reliever.GamePitchingLine.Runs >= 2) return true;
            if (g.IsCloseScore() && runners >= 1) return true;
            return g.Inning >= 7;
        case ERA_NORMAL:
            if (!closer && g.Outs == 0 && (!lopsided || !leads)) return true;
            if (closer && !leads) return true;
            if (quiet && innings < 2) return false;
            if (closer && leads) return false;
            if (g.Inning >= 7 && (!lopsided || runners >= 2)) return true;
            return g.Inning >= 6;
        case ERA_OFTEN:
            if (quiet && innings < 2) return false;
            if (closer && leads) return false;
            return g.Inning >= 6;
        default:
            if (closer && leads) return false;
            return g.Inning >= 6;
    }
}

// Run thresholds for hitting for the starter, one column per era setting. The side's hook is
// subtracted from each before comparing.
struct SStarterHitRules {
    int EarlyRuns[kEraSettingCount];  // K1: a, innings 1..4
    int MidRuns[kEraSettingCount];    // K1: b, innings 5 and 6 (Seldom: every later inning)
    int LateRuns[kEraSettingCount];   // K7: c
};
// The Seldom late-runs column holds kNone, so that rule never fires under Seldom.
constexpr SStarterHitRules kStarterHit{{10, 8, 7, 6, 5}, {10, 7, 6, 5, 5}, {kNone, 6, 5, 3, 4}};

// While the side's starter pitches and his spot is up.
bool HitForStarter(const CGame& g, int side, int setting, const CPlayer& p) {
    // A larger hook lowers every run and pitch threshold below, and a negative one raises them.
    // For example, an early-runs value of 8 with hook 2 hits for the starter at six runs.
    const int hook = g.HookTendency[side];
    const int runs = p.GamePitchingLine.Runs;
    const int hits = p.GamePitchingLine.Hits;
    const int pitches = p.PitchesThrown;
    const int limit = p.PitchLimit;
    const bool leads = g.IsLeading(side);
    const bool close = g.IsCloseScore();
    const bool runnersOn = g.CountRunners() > 0;

    // K1: knocked around.
    if ((g.Inning <= 4 && runs >= kStarterHit.EarlyRuns[setting] - hook) ||
        ((g.Inning == 5 || g.Inning == 6 || (setting == ERA_SELDOM && g.Inning > 6)) &&
         runs >= kStarterHit.MidRuns[setting] - hook))
        return true;
    if (setting != ERA_SELDOM && p.GamePitchingLine.Innings > 8) return true;                  // K2
    if (hits == 0) return false;                                                                 // K3
    // With limit 100 and hook 1, a starter under 90 pitches who leads with a shutout and empty
    // bases keeps batting.
    if (pitches < limit - 10 * hook && leads && runs == 0 && g.AreBasesEmpty()) return false;    // K4
    // K5: late and close.
    switch (setting) {
        case ERA_NOT_OFTEN:
            if (g.IsScoreTied() && runnersOn && g.Inning >= 8) return true;
            break;
        case ERA_NORMAL:
            if (close && runnersOn && g.Inning >= 8) return true;
            break;
        case ERA_OFTEN:
            if ((!leads || close) && (runnersOn || g.Outs == 0) && g.Inning >= 7) return true;
            if (!leads && close && g.Inning >= 8) return true;
            break;
        case ERA_VERY_OFTEN:
            if ((!leads || g.IsScoreTied()) && runnersOn && g.Inning >= 7) return true;
            if (close && g.Inning >= 8) return true;
            break;
        default: break;
    }
    // Near the limit. With limit 100 and hook 0, 91 pitches gives 101 > 100.
    if (pitches + 10 > limit - 10 * hook && hits >= 1) return true;  // K6
    // K7
    const int c = kStarterHit.LateRuns[setting];
    // hook / 2 is integer division, so a hook of 1 leaves the run threshold unchanged and a hook
    // of 3 lowers it by one.
    if (c != kNone && close && limit < pitches + 15 + 5 * hook && g.Inning >= 7 && runs >= c - hook / 2) return true;
    // K8
    if (g.Inning >= 8 && close) {
        // Settings not named here fall through to false even late in a close game.
        if (setting == ERA_NORMAL || setting == ERA_VERY_OFTEN) return hook < 0 || CoinFlip() || !leads;
        if (setting == ERA_OFTEN) return !leads;
    }
    return false;
}

// Bench bats of the work team: non-pitchers available or day-to-day; a
// regular resting today only when the side at bat is not leading.
void CollectPinchHitters(CGame& g) {
    CTeam& team = *g.WorkTeam;
    const bool leading = g.IsLeading(g.BattingSide);
    // WorkList is a scratch list shared with the other pickers. It is cleared before filling, and
    // each consumer empties it after use.
    team.WorkList.SetSize(0);
    for (CPlayer* p : PlayersIn(team.Players)) {
        if (!p || p->IsPitcher) continue;
        if (p->GameStatus != GAME_STATUS_AVAILABLE && p->GameStatus != GAME_STATUS_DAY_TO_DAY) continue;
        // A resting regular may bat only when the side is tied or behind.
        if (p->RestingToday && leading) continue;
        team.WorkList.Add(p);
    }
}

// With no pitcher on the mound the batter is matched as if facing a right-hander.
bool PitcherThrowsRight(const CGame& g) { return !g.Pitcher || g.Pitcher->Throws == 'R'; }

void SortBenchBats(CGame& g) {
    // The sort direction is a shared global, so it is set before every sort rather than assumed.
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(g.WorkTeam->WorkList,
                            PitcherThrowsRight(g) ? ComparePlayersByBattingValueVsRight : ComparePlayersByBattingValueVsLeft);
}

int BatterMatchupValue(const CGame& g, const CPlayer& b) {
    // An opposite-handed batter gets a 10% bonus. A left-handed batter rated 80 against
    // right-handers counts 88; switch hitters get no bonus.
    if (PitcherThrowsRight(g)) return b.Bats == 'L' ? RoundToInt(b.BattingValueVsRight * 1.1) : b.BattingValueVsRight;
    return b.Bats == 'R' ? RoundToInt(b.BattingValueVsLeft * 1.1) : b.BattingValueVsLeft;
}

// A spot already filled by a designated, pinch hitter or pinch runner is never hit for again.
bool IsPinchSpot(int position) {
    return position == POS_DH || position == POS_PINCH_HITTER || position == POS_PINCH_RUNNER;
}

// Only the nine batting slots are searched. A player not found gives -1, and MakePinchRunner then
// does nothing.
int SlotOfPlayer(const CTeam& team, const CPlayer& p) {
    for (int s = 0; s < 9; ++s)
        if (team.GameLineup[s].PlayerId == p.PlayerId) return s;
    return -1;
}

// The pinch-run test of one runner.
bool SlowRunnerNeedsHelp(const CGame& g, int side, const CPlayer& r) {
    // Tied or down by one, a runner of speed 2 or less always qualifies, speed 3 on a draw of 5,
    // and a pinch runner never.
    return (g.IsScoreTied() || g.GetDeficit(side) == 1) && (r.Speed <= 2 || (r.Speed == 3 && RandomInt(5) == 1)) &&
           r.GamePosition != POS_PINCH_RUNNER;
}

} // namespace

bool CGame::ShouldPinchHit(int side) {
    // A preset left from an earlier decision is cleared so MakePinchHitter cannot use it for this
    // batter. WorkTeam is set because every collector works on it.
    HasPresetSubstitute = false;
    PresetSubstitute = nullptr;
    WorkTeam = TeamOfSide(side);
    const int slot = BattingOrderIndex[side];
    const int position = WorkTeam->GameLineup[slot].Position;
    if (IsPinchSpot(position) || !Batter) return false;
    // In an All-Star game any batter with three plate appearances is replaced whenever a
    // substitute is available.
    if (GameKey == GAME_KEY_ALL_STAR && Batter->GameBattingLine.PlateAppearances >= 3 && IsSubstituteAvailable(position))
        return true;
    return ShouldPinchHitByEra(*this, side);
}

bool ShouldPinchHitByEra(CGame& g, int side) {
    const int setting = EraSetting(&CEraRecord::PinchHitting);
    const bool pitcherSpot = g.BattingOrderIndex[side] == g.PitcherSpot[side];
    if (RestsRegular(g, setting, pitcherSpot)) return true;
    if (LateMatchup(g, setting, pitcherSpot)) return true;
    if (LastChance(g, side, setting, pitcherSpot)) return true;
    // Away from the pitcher's spot only the three general rules apply.
    if (!pitcherSpot) return false;

    if (!g.IsSubstituteAvailable(POS_PITCHER)) return false;  // P0
    const CPlayer* own = g.TeamOfSide(side)->GameFielders[POS_PITCHER];
    if (!own) return false;
    // More than one pitcher used means the man on the mound is a reliever.
    if (g.PitchersUsed[side].size() > 1) return HitForReliever(g, side, setting, *own);
    return HitForStarter(g, side, setting, *own);
}

bool FindMatchupPinchHitter(CGame& g) {
    g.PresetSubstitute = nullptr;
    if (!g.Batter) return false;
    CollectPinchHitters(g);
    CTeam& team = *g.WorkTeam;
    if (team.WorkList.IsEmpty()) return false;
    SortBenchBats(g);
    // A bench bat must beat the batter's own matchup value by 10%: against a batter valued 60 the
    // first bench bat above 66 is preset.
    return PresetFirstBetter(g, BatterMatchupValue(g, *g.Batter) * 1.1,
                             [&g](const CPlayer& p) { return BatterMatchupValue(g, p); });
}

// Takes the first list entry whose value exceeds the bar, in sorted order. It sets the preset and
// its flag only on success, and empties the list either way.
bool PresetFirstBetter(CGame& g, double toBeat, const std::function<double(const CPlayer&)>& value) {
    CTeam& team = *g.WorkTeam;
    bool found = false;
    for (CPlayer* p : PlayersIn(team.WorkList)) {
        if (value(*p) > toBeat) {
            g.PresetSubstitute = p;
            g.HasPresetSubstitute = true;
            found = true;
            break;
        }
    }
    team.WorkList.SetSize(0);
    return found;
}

int PickPinchHitter(CGame& g) {
    CollectPinchHitters(g);
    CTeam& team = *g.WorkTeam;
    // Zero means nobody is on the bench, and MakePinchHitter then leaves the batter in.
    if (team.WorkList.IsEmpty()) return 0;
    SortBenchBats(g);
    // Not close and fewer than two on: keep the best bat for a bigger moment.
    const int pick = (!g.IsCloseScore() && g.CountRunners() < 2 && team.WorkList.GetSize() > 1) ? 1 : 0;
    const int id = team.WorkList.GetAt(pick)->PlayerId;
    team.WorkList.SetSize(0);
    return id;
}

void CGame::MakePinchHitter(int side) {
    CTeam* team = TeamOfSide(side);
    WorkTeam = team;
    if (Batter && IsSubstituteAvailable(Batter->GamePosition)) {
        // A preset from the matchup rules wins over a fresh pick.
        const int id = HasPresetSubstitute && PresetSubstitute ? PresetSubstitute->PlayerId : PickPinchHitter(*this);
        const int slot = BattingOrderIndex[side];
        if (id) {
            // Hitting for the pitcher flags his side so the next pitching check replaces him.
            if (slot == PitcherSpot[side]) MustChangePitcher[side] = true;
            PutPlayerInLineup(slot, id, POS_PINCH_HITTER, team, side);
            // The lineup operation can refuse the player, so the event and the new batter follow
            // only if the slot now holds him.
            if (team->GameLineup[slot].PlayerId == id) {
                CommentaryWindowOpen = false;
                ReportEvent(MakeEventCode(EVT_PINCH_HITTER, 0, 0, 0, slot));
                CommentaryWindowOpen = false;
                CommentaryRow = 1;
                Batter = team->FindPlayer(id);
            }
        }
    }
    // The preset is dropped on every path, whether or not a change was made.
    HasPresetSubstitute = false;
}

bool CGame::ShouldPinchRun(int side) {
    if (!RunnerOnFirst && !RunnerOnSecond) return false;
    WorkTeam = TeamOfSide(side);
    // Never before the eighth, and in the eighth only half the time.
    if (Inning < 8) return false;
    if (Inning == 8 && CoinFlip()) return false;
    // A lone runner on first is tested. Whenever second is occupied, the runner there is the one
    // tested.
    if (RunnerOnFirst && !RunnerOnSecond) {
        const CPlayer& r = *RunnerOnFirst;
        return SlowRunnerNeedsHelp(*this, side, r) && IsSubstituteAvailable(r.GamePosition) && !r.IsPitcher;
    }
    const CPlayer& r = *RunnerOnSecond;
    if (!IsSubstituteAvailable(r.GamePosition)) return false;
    return SlowRunnerNeedsHelp(*this, side, r) && !r.IsPitcher;
}

void CGame::MakePinchRunner(int side) {
    CTeam* team = TeamOfSide(side);
    WorkTeam = team;
    team->WorkList.SetSize(0);
    // Unlike pinch hitters, only fully available players qualify, and pitchers are included.
    for (CPlayer* p : PlayersIn(team->Players))
        if (p && p->GameStatus == GAME_STATUS_AVAILABLE) team->WorkList.Add(p);
    if (team->WorkList.IsEmpty()) return;
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(team->WorkList, ComparePlayersByBaserunningValue);

    // This picks the same runner ShouldPinchRun tested: second whenever it is occupied.
    const bool onSecond = !RunnerOnFirst || RunnerOnSecond;
    CPlayer* runner = onSecond ? RunnerOnSecond : RunnerOnFirst;
    CPlayer* faster = nullptr;
    for (CPlayer* p : PlayersIn(team->WorkList))
        if (runner && p->Speed > runner->Speed) {
            faster = p;
            break;
        }
    team->WorkList.SetSize(0);
    if (!faster) return;
    const int slot = SlotOfPlayer(*team, *runner);
    if (slot < 0) return;
    PutPlayerInLineup(slot, faster->PlayerId, POS_PINCH_RUNNER, team, side);
    if (team->GameLineup[slot].PlayerId != faster->PlayerId) return;
    CommentaryWindowOpen = false;
    // The last field tells the report which base: 0 for second, 1 for first.
    ReportEvent(MakeEventCode(EVT_PINCH_RUNNER, 0, 0, 0, onSecond ? 0 : 1));
    CommentaryWindowOpen = false;
    CommentaryRow = 1;
}

void CGame::AnnounceChanges() {
    // Changes made by a human manager for the fielding side are not announced here.
    if (HumanSubstitutions[FieldingSide]) return;
    CommentaryWindowOpen = false;
    // WorkTeam is switched to the fielding team for the reports and restored at the end, since
    // callers keep using it.
    CTeam* saved = WorkTeam;
    WorkTeam = FieldingTeam();
    bool reported = false;
    if (PitchingChangePending) {
        ReportEvent(MakeEventCode(EVT_PITCHING_CHANGE));
        RedrawNeeded = true;
        PitchingChangePending = false;
        reported = true;
    }
    // Each batting slot flagged in DefensiveChanges gets its own report.
    for (int slot = 0; slot < 9; ++slot) {
        if (!DefensiveChanges[slot]) continue;
        ReportEvent(MakeEventCode(EVT_DEFENSIVE_CHANGE, 0, 0, 0, slot));
        RedrawNeeded = true;
        reported = true;
    }
    // The game pauses for a key or click only when something was reported and the game is on
    // screen. The lines are then deleted.
    if (reported && IsDisplayed()) {
        ReportEvent(EVT_PAUSE);
        View->WaitForKeyOrClick(*this);
        DeleteCommentaryLines(*this);
    }
    CommentaryWindowOpen = false;
    CommentaryRow = 1;
    WorkTeam = saved;
}
