// The pitch step, the end of a plate appearance, the end of the game and
// the pitchers of record as the lead changes.
#include <algorithm>

#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"

// A quit returns before FinishGame, so a quit game gets no player of the game and no end record.
void CGame::Play() {
    while (true) {
        RunPitchStep(true);
        if (QuitRequested) return;
        if (IsOver) break;
    }
    FinishGame();
}

// Plays a single step, as each out-of-town game does from EndPlateAppearance. The IsOver check at
// the top keeps a finished game from stepping again, so FinishGame runs once.
void CGame::PlayStep() {
    if (IsOver) return;
    RunPitchStep(false);
    if (IsOver) FinishGame();
}

void CGame::FinishGame() {
    ChoosePlayerOfGame();
    RecordGameEnd();
}

// One step runs in order: redraw, computer substitutions, the end of a simulate-until run, prompts
// and computer tactics, a pre-pitch play or a plate appearance, the lead check, and the pause.
// inPlay is true only from Play.
void CGame::RunPitchStep(bool inPlay) {
    RedrawNeeded = false;
    // Manager tendencies are copied once, on the first step of the game.
    if (!Started) {
        Started = true;
        CopyManagerTendencies();
    }
    ScoredRunners.clear();
    View->DrawGameScreen(*this);
    RedrawNeeded = false;
    CommentaryRow = 1;

    // Computer substitutions, not in the step right after a pre-pitch play.
    if (!HumanSubstitutions[FieldingSide] && !PlayEndedStep && ShouldChangePitcher(FieldingSide)) {
        ChangePitcher(FieldingSide);
        HasPresetSubstitute = false;
        PresetSubstitute = nullptr;
        RedrawNeeded = true;
    }
    AnnounceChanges();
    if (!HumanSubstitutions[BattingSide] && !PlayEndedStep && ShouldPinchHit(BattingSide)) {
        MakePinchHitter(BattingSide);
        HasPresetSubstitute = false;
        PresetSubstitute = nullptr;
        RedrawNeeded = true;
    }
    if (!HumanSubstitutions[BattingSide] && !PlayEndedStep && ShouldPinchRun(BattingSide)) {
        MakePinchRunner(BattingSide);
        RedrawNeeded = true;
    }

    // The end of a simulate-until run shows the game again.
    if (Inning == SimulateUntilInning && SimulatingUntil) {
        View = OwnView;
        SimulatingUntil = false;
        for (int side : {SIDE_AWAY, SIDE_HOME}) {
            HumanOffense[side] = SavedHumanFlags[side][0];
            HumanDefense[side] = SavedHumanFlags[side][1];
            HumanSubstitutions[side] = SavedHumanFlags[side][2];
            HumanBaserunning[side] = SavedHumanFlags[side][3];
        }
        std::fill(std::begin(DefensiveChanges), std::end(DefensiveChanges), 0);
        PitchingChangePending = false;
        View->ResumeDisplay(*this);
        for (int side : {SIDE_AWAY, SIDE_HOME})
            if (CPlayer* p = TeamOfSide(side)->GameFielders[POS_PITCHER]) p->IntroducedInGame = 1;
    }

    std::fill(std::begin(DefensiveChanges), std::end(DefensiveChanges), 0);
    // PlayEndedStep is cleared only after the substitution checks above have read it.
    PlayEndedStep = false;
    if (RedrawNeeded) View->DrawGameScreen(*this);

    // Prompts to human managers, then the computer's choices.
    const bool anyHuman = HumanOffense[0] || HumanOffense[1] || HumanDefense[0] || HumanDefense[1];
    // With no human on offense or defense, a shown game asks whether to continue, and that prompt
    // may quit.
    if (!anyHuman && !SimulatingUntil && IsDisplayed()) {
        View->PromptContinuePlay(*this);
        if (QuitRequested) return;
    }
    // When a prompt starts a simulate-until run, the rest of the step runs on the null view with
    // every human flag off. The null view's prompts then leave each tactic at TACTIC_NONE for the
    // computer to choose.
    auto simulateUntilSwitch = [this] {
        if (!SimulatingUntil || !IsDisplayed()) return;
        View = &NullGameView();
        for (int side : {SIDE_AWAY, SIDE_HOME})
            HumanOffense[side] = HumanDefense[side] = HumanSubstitutions[side] = HumanBaserunning[side] = false;
    };
    // BackToPitchMenu from the defensive or offensive prompt restarts from the pitching prompt,
    // and the computer's earlier choices are made again. Choice 3 comes only after all three
    // prompts pass.
    while (true) {
        View->PromptPitchingStrategy(*this);
        if (QuitRequested) return;
        simulateUntilSwitch();
        MakeComputerTacticChoice(1);
        View->PromptDefensiveAlignment(*this);
        if (QuitRequested) return;
        simulateUntilSwitch();
        if (BackToPitchMenu) {
            BackToPitchMenu = false;
            continue;
        }
        MakeComputerTacticChoice(2);
        View->PromptOffensiveStrategy(*this);
        if (QuitRequested) return;
        simulateUntilSwitch();
        if (BackToPitchMenu) {
            BackToPitchMenu = false;
            continue;
        }
        break;
    }
    MakeComputerTacticChoice(3);
    MenuMode = 4;
    if (IsDisplayed()) {
        CommentaryRow = 1;
        View->DrawGameScreen(*this);
    }

    // A play before the pitch by the offensive tactic.
    if (PitchingTactic != TACTIC_INTENTIONAL_WALK) {
        bool played = false;
        switch (OffensiveTactic) {
            case TACTIC_HIT_AND_RUN: played = HitAndRun(); break;
            case TACTIC_STEAL_SECOND: played = StealSecond(); break;
            case TACTIC_STEAL_THIRD: played = StealThird(false); break;
            case TACTIC_DOUBLE_STEAL: played = StealThird(true); break;
            default: break;
        }
        if (played) PlayEndedStep = true;
    }
    StealDecided = false;
    // A pitch-out blocks the computer's pre-pitch plays only in Play, not in PlayStep.
    const bool pitchOutBlocks = inPlay && PitchingTactic == TACTIC_PITCH_OUT;
    if (OffensiveTactic == TACTIC_SWING_AWAY && PitchingTactic != TACTIC_INTENTIONAL_WALK && !pitchOutBlocks) {
        // The three kinds are tried in order, and the first that plays ends the step.
        for (int kind = 0; kind < 3; ++kind)
            if (TryComputerPrePitchPlay(kind)) {
                PlayEndedStep = true;
                break;
            }
    }

    // The lead is checked before and after the outcome, so the pitchers of record follow each
    // change. It is checked again after EndPlateAppearance.
    TrackLeadChanges();
    if (PlayEndedStep) {
        CommentaryWindowOpen = false;
    } else {
        Outcome = DrawPlateAppearanceOutcome();
        ApplyOutcome(Outcome);
        TrackLeadChanges();
        // If applying the outcome set PlayEndedStep, the plate appearance is not closed here.
        if (!PlayEndedStep) EndPlateAppearance();
    }

    // A walk-off on a play before the pitch.
    if (Inning >= 9 && BattingSide == SIDE_HOME && HomeRuns > AwayRuns && PlayEndedStep)
        EndWithoutPlateAppearance = true;
    if (EndWithoutPlateAppearance) EndPlateAppearance();

    TrackLeadChanges();
    // SkipPause, set after a human lineup screen, drops this step's pause.
    if (IsDisplayed() && !SkipPause) {
        CommentaryWindowOpen = true;
        ReportEvent(EVT_PAUSE);
        CommentaryWindowOpen = false;
        SkipPause = false;
        CommentaryRow = 1;
        View->WaitForKeyOrClick(*this);
    }
    ScoredRunners.clear();
}

void CGame::EndPlateAppearance() {
    // While the scoreboard is shown, each out-of-town game advances one step per plate appearance
    // here.
    if (ShowScoreboard)
        for (auto& game : OutOfTownGames)
            if (game) game->PlayStep();

    ErrorOnPlay = ConvertedOutcome = HitAndRunMissed = NoRbi = false;
    RunnersInScoringPosition = FirstBasemanTagsBatter = SkipPause = LateAndClose = false;
    PitchBalls = PitchStrikes = 0;
    StealDecided = false;

    if (!EndWithoutPlateAppearance) ++BattingOrderIndex[BattingSide];
    EndWithoutPlateAppearance = false;
    // The order wraps, so index 8 goes to 9 and then back to 0.
    if (BattingOrderIndex[BattingSide] >= 9) BattingOrderIndex[BattingSide] = 0;

    bool endReported = false;
    // endReported keeps the game-end event from being reported twice when the half-inning code
    // below also ends the game.
    if (IsWalkOff()) IsOver = true;
    if (IsOver) {
        ReportEvent(MakeEventCode(EVT_GAME_END));
        endReported = true;
    }
    RunsThisPlateAppearance = 0;

    // Inning grows only after the home half. A top of the 9th ending with the home side ahead ends
    // the game after the swap. A bottom of the 9th or later ending with the home side behind ends
    // it before the swap. A tie goes on to inning 10.
    if (Outs >= 3) {
        PitcherStrikeoutsThisInning = 0;
        CommentaryWindowOpen = true;
        PlayEndedStep = false;
        // The home side lost in its last half-inning.
        if (Inning >= 9 && BattingSide == SIDE_HOME && HomeRuns < AwayRuns) IsOver = true;
        if (!IsOver) ReportEvent(MakeEventCode(EVT_HALF_INNING_END));
        if (BattingSide == SIDE_HOME) ++Inning;
        std::swap(BattingSide, FieldingSide);
        // The home side ahead needs no bottom half.
        if (Inning >= 9 && BattingSide == SIDE_HOME && HomeRuns > AwayRuns) IsOver = true;
        if (IsOver && !endReported) ReportEvent(MakeEventCode(EVT_GAME_END));
        CommentaryWindowOpen = true;
        TwoOutErrorThisInning = false;
        LastOutcome = PreviousOutcome = PA_BALL_IN_PLAY;
        Outs = 0;
        RunnerOnFirst = RunnerOnSecond = RunnerOnThird = nullptr;
        // An ended game returns before the next half-inning's pitcher, lineup and batter are set.
        if (IsOver) return;

        Pitcher = FieldingTeam()->GameFielders[POS_PITCHER];
        // Once per full inning, as the away side comes up.
        if (BattingSide == SIDE_AWAY) ++InningsPlayed;
        WorkTeam = FieldingTeam();
        // Pinch hitters' and pinch runners' positions fall to POS_NONE. A human side then gets the
        // lineup screen; the computer repairs the lineup and makes defensive replacements.
        if (!IsLineupComplete(WorkTeam, true)) {
            for (CLineupSpot& spot : WorkTeam->GameLineup)
                if (spot.Position == POS_PINCH_HITTER || spot.Position == POS_PINCH_RUNNER) spot.Position = POS_NONE;
            if (HumanSubstitutions[FieldingSide]) {
                View->RunLineupScreen(*this, FieldingSide);
                SkipPause = true;
            } else {
                if (!IsLineupComplete(WorkTeam, true)) RepairLineup();
                MakeDefensiveReplacements(FieldingSide);
            }
        }
        if (g_League.GenerateGameLogs) LogInningHeader(0);
    }

    WorkTeam = BattingTeam();
    Strikes = Balls = 0;
    Batter = SpotPlayer(BattingTeam(), BattingOrderIndex[BattingSide]);
    if (Batter) {
        Batter->ReachedOnError = 0;
        Batter->PlateAppearanceLogged = 0;
    }
    PlayDifficulty = 0;
    CommentaryWindowOpen = false;
    AdvanceWarmups();
    CheckJumpIn();
}

// This runs only under the warmup rule, for sides with human substitutions now or in the flags
// saved for a simulate-until run.
void CGame::AdvanceWarmups() {
    if (!WarmupRule) return;
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        if (!HumanSubstitutions[side] && !SavedHumanFlags[side][2]) continue;
        CTeam* team = TeamOfSide(side);
        WorkTeam = team;
        for (CPlayer* p : PlayersIn(team->Players)) {
            if (!p) continue;
            if (p->GameStatus != GAME_STATUS_AVAILABLE && p->GameStatus != GAME_STATUS_TIRED &&
                p->GameStatus != GAME_STATUS_DAY_TO_DAY)
                continue;
            // Each plate appearance adds a pitch while warming and takes one off while resting. A
            // count of 3 to 9 is warmed up, and 10 or more caps the pitch limit at 15. For
            // example, the third warming appearance reaches 3 and is warmed.
            if (p->WarmingUp)
                ++p->WarmupPitches;
            else if (p->WarmupPitches > 0)
                --p->WarmupPitches;
            p->WarmedUp = p->WarmupPitches >= 3 && p->WarmupPitches <= 9;
            if (p->WarmupPitches >= 10)
                p->PitchLimit = 15;
            else
                SetPitchLimit(p);
        }
        // The pitcher in the game becomes warmed above 3 pitches, and counts up until then.
        if (CPlayer* pitcher = team->GameFielders[POS_PITCHER]) {
            if (pitcher->WarmupPitches > 3)
                pitcher->WarmedUp = 1;
            else
                ++pitcher->WarmupPitches;
        }
    }
    WorkTeam = BattingTeam();
}

void CGame::TrackLeadChanges() {
    // The states are 0 for away ahead, 1 for home ahead and 2 for tied. Nothing happens unless the
    // state changes.
    const int state = AwayRuns > HomeRuns ? 0 : (AwayRuns == HomeRuns ? 2 : 1);
    if (state == LeadState) return;
    LeadState = state;

    CPlayer* losing = nullptr;
    if (state != 2) {
        const int lead = GetLead(BattingSide);
        // ScoredRunners holds this step's scorers in order, so the run that made the lead is lead
        // places from the end. For example, with 3 scored and a lead of 1, index 2 is used, and
        // that runner's responsible pitcher becomes the loser.
        const int index = static_cast<int>(ScoredRunners.size()) - lead;
        if (lead > 0 && index >= 0 && index < static_cast<int>(ScoredRunners.size()))
            losing = ScoredRunners[static_cast<std::size_t>(index)]->ResponsiblePitcher;
    }
    if (Pitcher) {
        // Any change of lead state, a tie included, costs the current pitcher a pending save
        // (counted as blown only in the regular season) and a pending hold.
        if (Pitcher->InSaveSituation) {
            if (!IsPostseason()) {
                ++Pitcher->SeasonPitching.BlownSaves;
                Pitcher->ConsecutiveSavesConverted = 0;
            }
            Pitcher->InSaveSituation = 0;
        }
        Pitcher->InHoldSituation = 0;
    }
    if (state == 2) {
        WinningPitcher = LosingPitcher = nullptr;
    } else {
        // The winner is the leading side's pitcher at the moment the lead is taken.
        WinningPitcher = TeamOfSide(state == 0 ? SIDE_AWAY : SIDE_HOME)->GameFielders[POS_PITCHER];
        LosingPitcher = losing;
    }
}

int CGame::EstimateGameTime() {
    // Each hit is one minute, and each pitcher used adds one minute plus his pitches over 1.7. For
    // example, 16 hits and pitchers of 100 and 34 pitches give 16 + 59.8 + 21 = 96.8, rounded to
    // 97.
    double minutes = AwayHits + HomeHits;
    for (const auto& pitchers : PitchersUsed)
        for (const CPlayer* p : pitchers) minutes += p->PitchesThrown / 1.7 + 1;
    GameMinutes = RoundToInt(minutes);
    return GameMinutes;
}
