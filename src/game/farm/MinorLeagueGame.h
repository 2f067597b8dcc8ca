#pragma once
// One farm-level game between the organisations of a finished league game:
// two scratch teams built from the players of the level (AAA, AA or A),
// filled up with temporary players, managed by the computer on both sides
// and played to the end without display, commentary, log or box score. What
// it leaves behind are the players' minor-league lines, their pitches of the
// day and their availability. Nothing here draws, asks or writes a file.
//
// The parts: set-up and clean-up (FarmSetup.cpp), the step loop and the
// plate-appearance model (FarmLoop.cpp), the outcome dispatch, base running
// and hits (FarmHits.cpp), balls in play, outs and errors
// (FarmBallsInPlay.cpp), pre-pitch plays and bunts (FarmPrePitch.cpp),
// statistics and the pitchers of record (FarmStats.cpp), pitch limits and
// tactics (FarmTactics.cpp), and the manager (FarmPitching.cpp,
// FarmSubstitutions.cpp).
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/GameConstants.h"
#include "game/OutcomeModel.h"
#include "game/farm/FarmMatchups.h"
#include "records/ItemArray.h"

class CPlayer;
class CTeam;

inline constexpr int MINOR_LEVEL_AAA = 1;
inline constexpr int MINOR_LEVEL_AA = 2;
inline constexpr int MINOR_LEVEL_A = 3;

// Temporary players are numbered from here within one game.
inline constexpr int kFirstFillInId = 10000;
// The line-score tables; innings past the last row are booked on it.
inline constexpr int kFarmLineScoreRows = 80;

// Plays the farm game of one level (1 AAA, 2 AA, 3 A) between two
// organisations: build, play, delete. savePlayers writes the real players of
// both squads to "players.dat" at the end (a run of several days writes the
// whole table once instead). The players of leftOut join no squad: they had
// their game of the day elsewhere (an imported game's players, whom the
// league may still hold on a farm roster).
void PlayMinorLeagueGame(int homeTeam, int awayTeam, int level, bool savePlayers = false,
                         std::span<const int> leftOut = {});
// The farm games of a finished league game: one at each level, AAA first.
void PlayFarmGames(int homeTeam, int awayTeam, bool savePlayers = false, std::span<const int> leftOut = {});

// 2 when he threw more than 20 pitches three days ago, else 3 for two days
// ago, else 4 for yesterday, else 0.
int RecentHeavyDay(const CPlayer& pitcher);
// Batting average, on-base and slugging of the three minor-league batting
// lines; a rate whose divisor is 0 keeps its value.
void RecomputeMinorBattingRates(CPlayer& player);
// ERA, opponents' average, slugging and on-base of one level's pitching line.
void RecomputeMinorPitchingRates(CPlayer& player, int level);
// Nine slots with players and positions; strict also refuses the pinch
// hitter's and pinch runner's codes.
bool IsLineupComplete(const CTeam& team, bool strict);
// True when the id stands in one of the nine slots of the team's game lineup
// (shared with the league game, GameSetup.cpp).
bool IsInGameLineup(int playerId, const CTeam& team);
// A fielding range at position 1..9; anybody may be the designated hitter.
bool HasRangeAt(const CPlayer& player, int position);

class CMinorLeagueGame : public CObject {
public:
    CMinorLeagueGame(int homeTeam, int awayTeam, int level, std::span<const int> leftOut = {});
    ~CMinorLeagueGame() override;
    CMinorLeagueGame(const CMinorLeagueGame&) = delete;
    CMinorLeagueGame& operator=(const CMinorLeagueGame&) = delete;

    void Play();

    // ---- Read by tests and the benchmark ----
    bool IsPlayable = false;
    bool GameOver = false;
    int Level = 0;
    int Runs[2] = {};
    int Hits[2] = {};
    int Errors[2] = {};
    int Inning = 1;
    int Outs = 0;
    // Line score, [inning row][side]; innings from 79 on share the last row.
    std::int32_t RunsByInning[kFarmLineScoreRows][2] = {};
    std::int32_t HitsByInning[kFarmLineScoreRows][2] = {};
    std::int32_t ErrorsByInning[kFarmLineScoreRows][2] = {};
    std::unique_ptr<CTeam> Teams[2];
    std::vector<std::unique_ptr<CPlayer>> FillInPlayers;
    int RealPlayers[2] = {};
    std::vector<CPlayer*> PitchersUsed[2];
    std::vector<CPlayer*> SpotHistory[2][9];
    CPlayer* WinningPitcher = nullptr;
    CPlayer* LosingPitcher = nullptr;
    // The destructor writes the real players of a finished game to the file;
    // the temporary ones are never written.
    bool SavePlayersAtEnd = false;
    // Observer of every finished step (tests check the invariants with it).
    void (*StepObserver)(const CMinorLeagueGame&, void*) = nullptr;
    void* StepObserverData = nullptr;

    // ---- State of the play in progress ----
    int BattingSide = 0;
    int FieldingSide = 1;
    int BatterIndex[2] = {};
    CPlayer* Batter = nullptr;
    CPlayer* CurrentPitcher = nullptr;
    CPlayer* RunnerOnFirst = nullptr;
    CPlayer* RunnerOnSecond = nullptr;
    CPlayer* RunnerOnThird = nullptr;
    int Balls = 0;
    int Strikes = 0;
    int PrePitchBalls = 0;
    int PrePitchStrikes = 0;
    int Outcome = 0;
    int LastOutcome = PA_BALL_IN_PLAY;
    int PitchingTactic = TACTIC_PITCH;
    int DefensiveAlignment = TACTIC_NORMAL_DEFENSE;
    int OffensiveTactic = TACTIC_SWING_AWAY;
    bool BatsFromRight = false;
    bool HitAlreadyCounted = false;
    bool KeepBatter = false;
    bool StealTried = false;
    bool NoRbiOnPlay = false;
    bool PrePitchPlayDone = false;
    bool RunScoredOnPlay = false;
    bool ErrorOnPlay = false;
    bool TwoOutError = false;
    int LeadState = 2;  // 0 away ahead, 1 home ahead, 2 tied
    CPlayer* PitcherOfSide[2] = {};
    int PitcherBattingSpot[2] = {100, 100};
    bool UseDH = true;
    int GameKey = 0;

    // Runners who scored on the play, in order; the first Credited of them
    // are already in the score.
    std::array<CPlayer*, 8> ScoredRuns{};
    int ScoredCount = 0;
    int CreditedCount = 0;

    // Ball in play.
    int BallFielder = 0;
    int FlyDepth = 0;
    int GroundSpot = 0;
    int AirSpot = 0;
    int BallCode = 0;
    int BallType = 0;
    // A play turned into another outcome.
    bool ConversionPending = false;
    int PendingOutcome = 0;
    int PendingFielder = 0;
    int PendingSpot = 0;
    int PendingAirBall = 0;
    int PendingFromDouble = 0;

    // Manager.
    int StealTendency[2] = {};
    int HitAndRunTendency[2] = {};
    int BuntTendency[2] = {};
    int HookTendency[2] = {};
    int PitchAroundTendency[2] = {};
    int IntentionalWalkTendency[2] = {};
    bool CloserIn[2] = {};
    bool PendingChoice = false;
    CPlayer* PendingPlayer = nullptr;
    int ChangedSlots[9] = {};

    // ---- Situation tests ----
    bool AreBasesLoaded() const { return RunnerOnFirst && RunnerOnSecond && RunnerOnThird; }
    bool AreBasesEmpty() const { return !RunnerOnFirst && !RunnerOnSecond && !RunnerOnThird; }
    int CountRunners() const { return (RunnerOnFirst != nullptr) + (RunnerOnSecond != nullptr) + (RunnerOnThird != nullptr); }
    bool IsFirstOpenWithRunnerInScoringPosition() const { return (RunnerOnSecond || RunnerOnThird) && !RunnerOnFirst; }
    bool IsScoreTied() const { return Runs[0] == Runs[1]; }
    int Diff(int side) const { return side == 1 ? Runs[1] - Runs[0] : Runs[0] - Runs[1]; }
    bool IsLeading(int side) const { return Diff(side) > 0; }
    bool IsLeadingByOneToThree(int side) const { return Diff(side) >= 1 && Diff(side) <= 3; }
    bool IsTrailingByOneToThree(int side) const { return Diff(side) <= -1 && Diff(side) >= -3; }
    bool IsBlowout() const { return Diff(1) >= 8 || Diff(1) <= -8; }
    bool IsCloseGame() const { return Diff(1) >= -3 && Diff(1) <= 3; }
    int GetRunsAhead(int side) const { return Diff(side) > 0 ? Diff(side) : 0; }
    int GetRunsBehind(int side) const { return Diff(side) < 0 ? -Diff(side) : 0; }
    bool IsOnDeckBatterWeaker() const;
    // The fielding side's player at position 1..9 (the pitcher when a slot
    // is somehow empty); null for any other number.
    CPlayer* GetFielder(int position) const;
    CPlayer* PlayerInSlot(int side, int slot) const;
    // The side's squad player with the id, or null: what the team's
    // FindPlayer answers, from a table of the squad's ids.
    CPlayer* FindInSquad(int side, int playerId) const;
    static int LineScoreRow(int inning) { return inning < kFarmLineScoreRows ? inning : kFarmLineScoreRows - 1; }

    // ---- Step loop and plate appearance (FarmLoop.cpp) ----
    int DrawPlateAppearanceOutcome();
    void EndPlateAppearance();
    void DrawFinalCount(int outcome);
    void ReportEvent(int /*eventCode*/) {}

    // ---- Dispatch, base running, hits (FarmHits.cpp) ----
    void ApplyOutcome(int outcome);
    void ScoreFromThird();
    void AdvanceFromSecond(int bases);
    void AdvanceFromFirst(int bases);
    void CreditRuns(bool withRbi);
    void PlaySingle();
    void PlayDouble();
    void PlayTriple();
    void PlayHomeRun();
    void PlayStrikeout();
    void SendRunnerFromThird(bool onFly);
    void SendRunnerFromSecond(bool onFly);
    void PlayTrailingRunnerOnThrow(int result);
    void PlayBatterThrownOut(int kind);
    void Convert(int outcome, int fielder, int spot, int air, int fromDouble = 0);

    // ---- Balls in play (FarmBallsInPlay.cpp) ----
    void PlayBallInPlay();
    void PlayGroundOut();
    void PlayForceAtSecond(bool twoOuts);
    void PlayForceAtThird(bool twoOuts);
    void PlayForceAtHome();
    void PlayGroundTriplePlay();
    void PlayDoublePlay();
    void PlayLineDoublePlay(int base);
    void PlayLineTriplePlay();
    bool TryFieldingError(int position, bool catching, int playCode);
    // Batter PA + AB, pitcher BF + AB + outs, Outs + outs.
    void RecordOut(int outs = 1);
    // The pitcher gets the out of a runner retired on the bases.
    void RecordRunnerOut();

    // ---- Pre-pitch plays and bunts (FarmPrePitch.cpp) ----
    bool PlayStealSecond();
    bool PlayStealThird(bool doubleSteal);
    bool PlayHitAndRun();
    bool PlayLooseBall(int kind);
    bool PlayBunt(int kind);

    // ---- Statistics (FarmStats.cpp) ----
    void RecordBattingEvent(int pa, int ab, int h, int singles, int doubles, int triples, int hr, int rbi, int bb,
                            int k, int hbp, int sh, int sf);
    void RecordPitchingEvent(CPlayer* pitcher, int bf, int ab, int outs, int h, int doubles, int triples, int hr,
                             int r, int er, int bb, int k, int hbp, int wp, int bk);
    void RecordRunOrSteal(CPlayer* runner, int runs, int sb, int cs);
    void RecordFielding(int position, int errors);
    void UpdatePitchersOfRecord();
    void RecordGameEnd();
    // The rates of the season lines that took an event, recomputed as the
    // last event left them: what recomputing after every event gives (the
    // counts of a line only grow, but for the at-bat a sacrifice fly takes
    // back right after giving it, on a line without hits).
    void RecomputeChangedRates();

    // ---- Pitch limits and tactics (FarmTactics.cpp) ----
    void SetPitchLimit(CPlayer& pitcher);
    void ChooseComputerTactics(int kind);
    void ChoosePitchingTactic();
    void ChooseDefensiveAlignment();
    void ChooseOffensiveTactic();
    bool RollInjury(CPlayer* /*player*/, int /*playType*/) { return false; }

    // ---- Manager (FarmPitching.cpp, FarmSubstitutions.cpp) ----
    bool HasAvailablePlayer(int side, int position) const;
    void PutPlayerInLineup(int slot, CPlayer* player, int position, int side);
    void SetSlotPosition(int slot, int position, int side);
    void ChooseStartingPitcher(int side);
    CPlayer* ChooseForPosition(int side, int position);
    CPlayer* DepthChartChoice(int side, int position);
    bool WantsPitchingChange(int side);
    void ChangePitcher(int side);
    int ChooseReliefRole(int side);
    std::vector<CPlayer*> BuildReliefCandidates(int side, int role) const;
    CPlayer* AnyAvailablePitcher(int side) const;
    CPlayer* ChooseReliever(int side, int role, int batterHand);
    bool BatterBatsRight() const;
    bool FindMatchupReliever(int side);
    int FindOpenPosition(int side) const;
    void FillLineup(int side);
    void InitLineupStatuses(int side);
    bool WantsPinchHitter(int side);
    void PinchHit(int side);
    bool MatchupPinchHitter(int side);
    CPlayer* ChoosePinchHitter(int side) const;
    bool WantsPinchRunner(int side);
    void PinchRun(int side);
    void RepairDefense(int side);
    void LateDefensiveChanges(int side);
    CPlayer* DefensiveReplacement(int side, int position) const;
    int BetterFielderMove(int side, const CPlayer& player) const;
    // The game of the farm level is counted in his minor-league line.
    void CountMinorGame(CPlayer& player);

private:
    void SetUpTeams(int homeTeam, int awayTeam, std::span<const int> leftOut);
    void SetUpSide(int side);
    void AddFillIn(CTeam& team, int code);
    void IndexSquad(int side);
    static void NoteChangedLine(std::vector<CPlayer*>& players, CPlayer* player);
    // Players whose season batting or pitching line of the level changed.
    std::vector<CPlayer*> battingLinesChanged_;
    std::vector<CPlayer*> pitchingLinesChanged_;
    int nextFillInId_ = kFirstFillInId;
    // The squads' ids beside their players, made once the squads are
    // complete (no player joins or leaves a squad, nor changes his id, during
    // the game). A squad holding an id twice is not indexed: the team's
    // FindPlayer answers with the first in its list.
    struct SSquadIndex {
        bool usable = false;
        std::vector<int> ids;
        std::vector<CPlayer*> players;
    };
    SSquadIndex squad_[2];
    // Matchup lines and norms of this game.
    SLeagueNorms norms_{};
    // Each player's matchup lines, computed once per side and game (the
    // lineups' computations included).
    CFarmMatchups matchups_;
};
