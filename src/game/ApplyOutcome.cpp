// Carrying out a drawn plate-appearance outcome: the count before the
// deciding pitch, the handlers of hits, strikeouts and balls in play, free
// bases, runs with the earned-run rule, the at-bat log, and the injuries and
// brawl that can follow.
#include <algorithm>

#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "game/stories/MilestoneStory.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Random.h"
#include "records/Team.h"

// Adds to the count, capped at 2 strikes and 3 balls, and charges the pitcher only the pitches
// that changed it. From 2-1, adding 3 balls and 2 strikes gives 3-2, 2 more pitches and 1 more
// strike; with no pitcher only the count moves.
void CGame::AddToCount(int balls, int strikes) {
    const int newStrikes = std::min(Strikes + strikes, 2);
    const int newBalls = std::min(Balls + balls, 3);
    const int addedStrikes = std::max(newStrikes - Strikes, 0);
    const int addedBalls = std::max(newBalls - Balls, 0);
    Strikes = newStrikes;
    Balls = newBalls;
    if (Pitcher) {
        Pitcher->PitchesThrown = static_cast<std::uint16_t>(Pitcher->PitchesThrown + addedBalls + addedStrikes);
        Pitcher->StrikesThrown = static_cast<std::uint16_t>(Pitcher->StrikesThrown + addedStrikes);
    }
}

// Draws the pitches before the deciding one from r = RandomInt(100). A walk always brings 3 balls,
// with 0 strikes for r below 10, 1 below 60, else 2. A strikeout brings 2 strikes, with 0, 1, 2 or
// 3 balls split at 25, 60 and 85.
void CGame::SimulateCount(int outcome) {
    const int r = RandomInt(100);
    int balls = 0;
    int strikes = 0;
    if (outcome == PA_WALK) {
        balls = 3;
        strikes = r < 10 ? 0 : (r < 60 ? 1 : 2);
    } else if (outcome == PA_STRIKEOUT) {
        strikes = 2;
        balls = r < 25 ? 0 : (r < 60 ? 1 : (r < 85 ? 2 : 3));
    } else {
        balls = r > 64 ? RandomInt(3) - 1 : RandomInt(4) - 1;
        strikes = r > 64 ? RandomInt(2) - 1 : RandomInt(3) - 1;
        // A 3-0 pitch is put in play only by a slugger in a close game.
        if (balls == 3 && strikes == 0 && !(Batter->BattingRatings[3] >= 9 && IsCloseScore())) balls = 2;
    }
    balls = std::min(balls, 3);
    strikes = std::min(strikes, 2);
    // Under the hit and run the deciding pitch is the first, so the count is left as it was.
    if (OffensiveTactic == TACTIC_HIT_AND_RUN) balls = strikes = 0;
    PitchBalls = balls;
    PitchStrikes = strikes;
    AddToCount(balls, strikes);
}

// A pitch out adds one ball to the count and the pitcher's pitches and ends this step with runners
// held.
void CGame::PitchOutNoPlay() {
    ReportEvent(MakeEventCode(EVT_RUNNERS_HELD));
    AddToCount(1, 0);
    EndWithoutPlateAppearance = false;
    PlayEndedStep = true;
}

// Only hits and balls in play have handlers here; walks, hit batters, interference and strikeouts
// are carried out by ApplyOutcome itself.
void CGame::PlayOutcomeHandler(int outcome) {
    switch (outcome) {
        case PA_SINGLE: PlaySingle(); break;
        case PA_DOUBLE: PlayDouble(); break;
        case PA_TRIPLE: PlayTriple(); break;
        case PA_HOME_RUN: PlayHomeRun(); break;
        case PA_BALL_IN_PLAY: PlayBallInPlay(); break;
        default: break;
    }
}

// The situation code's tens and units go into the injury event, so 35 gives 3 and 5.
// replaceBeforePause decides whether the substitute comes in before or after the wait for a key or
// click.
void CGame::HandleFieldInjury(int situation, void (CGame::*replace)(), bool replaceBeforePause) {
    ReportEvent(MakeEventCode(EVT_INJURY, 0, 0, situation / 10, situation % 10));
    if (replaceBeforePause) (this->*replace)();
    ReportEvent(EVT_PAUSE);
    View->WaitForKeyOrClick(*this);
    if (!replaceBeforePause) (this->*replace)();
    InjuryOnPlay = false;
    View->DrawGameScreen(*this);
    CommentaryRow = 1;
    CommentaryWindowOpen = false;
}

// For each scored runner: a run for the team and the line score, a run for the runner, an RBI when
// battedIn, and a run charged to his responsible pitcher if set, else to the current one.
void CGame::CreditRuns(bool battedIn) {
    const int runs = static_cast<int>(ScoredRunners.size());
    RunsOf(BattingSide) += runs;
    RunsByInning[LineScoreRow()][BattingSide] += runs;
    for (CPlayer* runner : ScoredRunners) {
        ++RunsThisPlateAppearance;
        RecordRunOrSteal(1, 0, 0, runner);
        const bool takenBack = battedIn && ((ErrorOnPlay && !runner->EarnedRunner && !TwoOutErrorThisInning) || NoRbi);
        // The record book sees only a run batted in that stays: a record is
        // never above its holder's line.
        if (battedIn) RecordBatting(SBattingEvent{.rbi = 1}, !takenBack);
        // Unearned after a two-out error this inning, after an error on the play for a runner not
        // marked earned, or for a runner who reached on error.
        const bool unearned =
            TwoOutErrorThisInning || (ErrorOnPlay && !runner->EarnedRunner) || runner->ReachedOnError;
        CPlayer* charged = runner->ResponsiblePitcher ? runner->ResponsiblePitcher : Pitcher;
        RecordPitching(SPitchingEvent{.r = 1, .er = unearned ? 0 : 1}, charged);
        // A taken-back RBI is recorded and then undone, both outside the record book, so the
        // batter's line nets zero. This happens when an error brought in a runner not marked
        // earned with no two-out error this inning, or when NoRbi is set.
        if (takenBack) RecordBatting(SBattingEvent{.rbi = -1}, false);
    }
}

void CGame::LogAtBat(int hitKind, int runnersScored, int homeRunZone, int homeRunDistance) {
    const int atBat = Batter->GameBattingLine.AtBats;
    // Entries are indexed by the batter's at-bat count; a count of 0, or of kAtBatLogEntries or
    // more, writes nothing.
    if (atBat < 1 || atBat >= kAtBatLogEntries) return;
    SAtBatLogEntry& e = AtBatLogs[Batter->PlayerId][static_cast<std::size_t>(atBat)];
    e.Inning = Inning;
    e.Outs = Outs;
    e.HitKind = hitKind;
    e.PitcherId = Pitcher ? Pitcher->PlayerId : 0;
    e.HomeRunZone = homeRunZone;
    e.HomeRunDistance = homeRunDistance;
    e.RunnersScored = runnersScored;
    e.TiedScore = runnersScored > 0 && IsScoreTied();
    e.TyingRuns = e.TiedScore ? RunsOf(BattingSide) : 0;
    e.WalkOff = IsWalkOff();
}

void CGame::ApplyOutcome(int outcome) {
    Outcome = outcome;

    // Bunts and the pitch out take the place of the plate appearance.
    if (PitchingTactic != TACTIC_PITCH_OUT && PitchingTactic != TACTIC_INTENTIONAL_WALK) {
        if (OffensiveTactic == TACTIC_BUNT) {
            // A sacrifice needs fewer than two outs and either runners on first or second with
            // third empty, or runners on first and third only. Empty bases or two outs bunt for a
            // hit; any other state drops the bunt and draws a fresh outcome.
            const bool sacrifice = Outs < 2 && ((!RunnerOnThird && (RunnerOnFirst || RunnerOnSecond)) ||
                                                (RunnerOnFirst && RunnerOnThird && !RunnerOnSecond));
            if (sacrifice) {
                // A true return from Bunt ends ApplyOutcome here; false falls through to the
                // normal play.
                if (Bunt(0)) return;
            } else if (AreBasesEmpty() || Outs == 2) {
                if (Bunt(1)) return;
            } else {
                Outcome = DrawPlateAppearanceOutcome();
            }
        } else if (OffensiveTactic == TACTIC_BUNT_FOR_HIT) {
            if (Bunt(1)) return;
        }
    }
    // Checked before the pitch out, so a squeeze that returns true takes precedence over it.
    if (OffensiveTactic == TACTIC_SQUEEZE && Bunt(2)) return;
    if (PitchingTactic == TACTIC_PITCH_OUT) {
        PitchOutNoPlay();
        return;
    }
    // An intentional walk skips the drawn count; its pitches are added in the walk branch.
    if (PitchingTactic != TACTIC_INTENTIONAL_WALK) SimulateCount(Outcome);
    View->DrawLineScore(*this);

    PlayOutcomeHandler(Outcome);
    // A handler may turn the play into another: code 1 replays it as a single, 2 as a double and
    // anything else as a ball in play, with ReplayingConversion set during the replay.
    if (ConvertedOutcome) {
        ReplayingConversion = true;
        Outcome = ConvertedOutcomeCode == 1 ? PA_SINGLE : (ConvertedOutcomeCode == 2 ? PA_DOUBLE : PA_BALL_IN_PLAY);
        PlayOutcomeHandler(Outcome);
        ReplayingConversion = false;
    }
    PreviousOutcome = LastOutcome;
    LastOutcome = Outcome;

    // The deciding pitch.
    ++Pitcher->PitchesThrown;
    // The deciding pitch counts as a strike except on a walk or a hit batter.
    if (Outcome != PA_WALK && Outcome != PA_HIT_BY_PITCH) ++Pitcher->StrikesThrown;

    const bool postseason = IsPostseason();
    if (Outcome == PA_WALK) {
        const bool intentional = PitchingTactic == TACTIC_INTENTIONAL_WALK;
        ReportEvent(MakeEventCode(EVT_FREE_BASE, 0, 0, 0, intentional ? 1 : 0));
        MoveRunnerFromFirst(1);
        RunnerOnFirst = Batter;
        RecordBatting(SBattingEvent{.pa = 1, .bb = 1});
        RecordPitching(SPitchingEvent{.bf = 1, .bb = 1});
        if (intentional) {
            // Brings the walk to four pitches in all: from 0 balls, 3 here plus the deciding
            // pitch.
            Pitcher->PitchesThrown = static_cast<std::uint16_t>(Pitcher->PitchesThrown + std::max(3 - Balls, 0));
            if (!postseason) {
                ++Batter->SeasonBatting.IntentionalWalks;
                ++Pitcher->SeasonPitching.IntentionalWalks;
            }
        }
    } else if (Outcome == PA_HIT_BY_PITCH) {
        ReportEvent(MakeEventCode(EVT_FREE_BASE, 0, 0, 0, 2));
        MoveRunnerFromFirst(1);
        RunnerOnFirst = Batter;
        RecordBatting(SBattingEvent{.pa = 1, .hbp = 1});
        RecordPitching(SPitchingEvent{.bf = 1, .hbp = 1});
        if (RollInjury(Batter, INJURY_SITUATION_HIT_BY_PITCH, INJURY_PART_HIT_BATTER))
            HandleFieldInjury(INJURY_SITUATION_HIT_BY_PITCH, &CGame::ReplaceInjuredRunner);
        // A hit batsman right after a home run can empty the benches.
        if (PreviousOutcome == PA_HOME_RUN && RandomInt(3) == 1 && !Batter->IsPitcher) {
            // Needs a home run on the previous plate appearance, a RandomInt(3) draw of 1 and a
            // batter who is not a pitcher. Both players are ejected and replaced after the pause.
            ReportEvent(MakeEventCode(EVT_BRAWL));
            EjectFromGame(*Pitcher);
            EjectFromGame(*Batter);
            ReportEvent(EVT_PAUSE);
            View->WaitForKeyOrClick(*this);
            ReplaceInjuredPitcher();
            ReplaceRunnerOnFirst();
            View->DrawGameScreen(*this);
            CommentaryWindowOpen = false;
            CommentaryRow = 1;
        }
    } else if (Outcome == PA_CATCHER_INTERFERENCE) {
        ReportEvent(MakeEventCode(EVT_FREE_BASE, 0, 0, 0, 3));
        MoveRunnerFromFirst(1);
        RunnerOnFirst = Batter;
        // CreditRuns treats a run by a runner with ReachedOnError as unearned; the error is
        // charged to the catcher and the fielding team.
        Batter->ReachedOnError = 1;
        ErrorOnPlay = true;
        RecordBatting(SBattingEvent{.pa = 1});
        RecordPitching(SPitchingEvent{.bf = 1});
        RecordFielding(POS_CATCHER, 0, 0, 1, 0);
        ++ErrorsOf(FieldingSide);
        if (!postseason) {
            ++Pitcher->SeasonPitching.CatcherInterference;
            ++Batter->SeasonBatting.CatcherInterference;
        }
    }

    // Runs forced in by the free bases are credited before the hit lines and the strikeout.
    CreditRuns(true);

    if (Outcome == PA_STRIKEOUT) PlayStrikeout();

    // A single already counted (HitAlreadyCounted, cleared at the end) is not counted again.
    if ((Outcome == PA_SINGLE && !HitAlreadyCounted) || Outcome == PA_DOUBLE || Outcome == PA_TRIPLE) {
        const int kind = Outcome;
        ++HitsOf(BattingSide);
        RecordBatting(SBattingEvent{.pa = 1, .ab = 1, .h = 1, .single = kind == PA_SINGLE ? 1 : 0,
                                    .dbl = kind == PA_DOUBLE ? 1 : 0, .triple = kind == PA_TRIPLE ? 1 : 0});
        RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .h = 1, .single = kind == PA_SINGLE ? 1 : 0,
                                      .dbl = kind == PA_DOUBLE ? 1 : 0, .triple = kind == PA_TRIPLE ? 1 : 0});
        ReportEvent(MakeEventCode(EVT_SCORING, 0, 0, 0, kind));
        LogAtBat(kind, static_cast<int>(ScoredRunners.size()), 0, 0);
        // The batter-runner is found on second after a double or on third after a triple; a single
        // rolls no injury here.
        CPlayer* batterRunner = kind == PA_DOUBLE ? RunnerOnSecond : (kind == PA_TRIPLE ? RunnerOnThird : nullptr);
        if (batterRunner && RollInjury(batterRunner, INJURY_SITUATION_RUNNER_TO_THIRD, INJURY_PART_RUNNER)) {
            InjuryOnPlay = true;
            ReportEvent(MakeEventCode(EVT_INJURY, 0, 0, 1, 5));
            // A triple always pauses, a double only when displayed; the wait for a key or click
            // follows either way.
            if (kind == PA_TRIPLE || IsDisplayed()) ReportEvent(EVT_PAUSE);
            View->WaitForKeyOrClick(*this);
            ReplaceInjuredRunner();
            InjuryOnPlay = false;
            View->DrawGameScreen(*this);
            CommentaryRow = 1;
            CommentaryWindowOpen = false;
        }
    } else if (Outcome == PA_HOME_RUN) {
        ++HitsOf(BattingSide);
        RecordBatting(SBattingEvent{.pa = 1, .ab = 1, .h = 1, .homer = 1});
        RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .h = 1, .homer = 1});
        ReportEvent(MakeEventCode(EVT_SCORING, 0, 0, 0, 4));
        LogAtBat(PA_HOME_RUN, static_cast<int>(ScoredRunners.size()), FlyBallDirection, HomeRunDistance);
        // Career totals of 500, 600, 700 and so on write a story when milestones count; 550 does
        // not.
        const int careerHomers = GetCareerHomeRuns(*Batter);
        // Only a home run with its at-bat log entry (the first 14 at-bats).
        if (careerHomers > 499 && careerHomers % 100 == 0 && Batter->GameBattingLine.AtBats < kAtBatLogEntries &&
            MilestonesCount(*this))
            WriteMilestoneStory(MILESTONE_STORY_HOME_RUNS, *this, *Batter, Pitcher);
    }

    // A pitcher hurt on the play is replaced after the batter and the hit are
    // charged to him, so the one who threw the pitch has faced the batter.
    if (PitcherHurtOnInfieldHit) {
        PitcherHurtOnInfieldHit = false;
        HandleFieldInjury(INJURY_SITUATION_PITCHER_ON_INFIELD_HIT, &CGame::ReplaceInjuredPitcher);
    }
    // Every plate appearance that reaches this point rolls for a pitcher injury.
    if (RollInjury(Pitcher, INJURY_SITUATION_PITCHER_AFTER_PA, INJURY_PART_PITCHER))
        HandleFieldInjury(INJURY_SITUATION_PITCHER_AFTER_PA, &CGame::ReplaceInjuredPitcher);
    HitAlreadyCounted = false;
}
