#pragma once
// One major-league game in progress, from its set-up through the pitch steps
// to the post-game work of its destructor. There is no in-game team or player
// type: the two CTeam objects carry the game lineup and fielders, the shared
// CPlayer objects of g_Players carry the per-game lines and flags, and
// everything else of the game is a member here. Every engine, manager and
// recording routine is an operation of CGame, split over the files of this
// folder by job.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/GameConstants.h"
#include "game/OutcomeModel.h"
#include "platform/Files.h"
#include "game/GameTraces.h"
#include "game/InGameInjuries.h"
#include "game/PlayerSnapshot.h"
#include "records/MatchupRatesMemo.h"
#include "records/Park.h"
#include "records/ItemArray.h"

class CGameView;
class CPlayer;
class CTeam;
class CCoach;
class CRecordBook;

// One line of the game notes (or of the box score's note sections): the
// style digit 1 and seven blanks, then words.
class CGameNoteLine : public CObject {
public:
    std::string Text;
};
using CGameNoteLineArray = TItemArray<CGameNoteLine>;

// One entry of a batter's at-bat log: a hit of this game (entries 1..14 by
// the at-bat it came in).
struct SAtBatLogEntry {
    int Inning = 0;
    int Outs = 0;
    int HitKind = 0;  // 1 single .. 4 home run
    int PitcherId = 0;
    int HomeRunZone = 0;
    int HomeRunDistance = 0;
    int RunnersScored = 0;
    int TyingRuns = 0;  // the batting side's runs when the play tied the score
    bool TiedScore = false;
    bool WalkOff = false;
};
constexpr int kAtBatLogEntries = 15;  // entry 0 unused
using SAtBatLog = std::array<SAtBatLogEntry, kAtBatLogEntries>;

// The counts of one call of CGame::RecordBattingEvent (-1 takes one back).
struct SBattingEvent {
    int pa = 0, ab = 0, h = 0, single = 0, dbl = 0, triple = 0, homer = 0, rbi = 0;
    int bb = 0, k = 0, hbp = 0, ibb = 0, ci = 0, gdp = 0, sh = 0, sf = 0;
};

// The counts of one call of CGame::RecordPitchingEvent.
struct SPitchingEvent {
    int bf = 0, ab = 0, outs = 0, h = 0, single = 0, dbl = 0, triple = 0, homer = 0;
    int r = 0, er = 0, bb = 0, k = 0, hbp = 0, wp = 0, bk = 0;
};

// The first batter of a side to reach base by a hit, a walk or a hit by pitch.
struct SFirstReached {
    int PlayerId = 0;
    int Inning = 0;
    int Way = 0;  // 1 single .. 4 home run, 5 walk, 6 hit by pitch
    int Outs = 0;
};

class CGame : public CObject {
public:
    // Loads both teams (team numbers from 1), checks the rosters and sets
    // the game up on the view (NullGameView() for a hidden game; the view
    // must outlive the game); CanBePlayed tells whether Play may run it.
    CGame(int homeTeamNumber, int awayTeamNumber, CGameView& view, bool exhibition, int gameKey);
    // The post-game work.
    ~CGame() override;
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    // ---- Life of the game (GameLoop.cpp) ----
    // Plays until the game is over (then chooses the player of the game and
    // records its end) or a quit is requested.
    void Play();
    // One pitch step; nothing once the game is over.
    void PlayStep();
    // Closes a plate appearance: batting order, half-inning, game end, next batter.
    void EndPlateAppearance();
    void AdvanceWarmups();
    // Lead changes and the pitchers of record.
    void TrackLeadChanges();
    int EstimateGameTime();

    // ---- Situation predicates (Game.cpp) ----
    bool AreBasesLoaded() const;
    bool AreBasesEmpty() const;
    bool IsScoreTied() const;
    bool IsLeading(int side) const;
    bool IsLeadingByOneToThree(int side) const;
    bool IsTrailingByOneToThree(int side) const;
    bool IsLopsidedScore() const;
    bool IsCloseScore() const;
    bool IsFirstBaseOpen() const;
    int CountRunners() const;
    int GetLead(int side) const;
    int GetDeficit(int side) const;
    bool IsNextBatterWeaker() const;
    bool IsWalkOff() const;

    // ---- Teams, sides and score (Game.cpp) ----
    CTeam* AwayTeam() const { return Teams[SIDE_AWAY].get(); }
    CTeam* HomeTeam() const { return Teams[SIDE_HOME].get(); }
    CTeam* TeamOfSide(int side) const { return Teams[side == SIDE_HOME ? 1 : 0].get(); }
    CTeam* BattingTeam() const { return TeamOfSide(BattingSide); }
    CTeam* FieldingTeam() const { return TeamOfSide(FieldingSide); }
    int RunsOf(int side) const { return side == SIDE_HOME ? HomeRuns : AwayRuns; }
    int& RunsOf(int side) { return side == SIDE_HOME ? HomeRuns : AwayRuns; }
    int& HitsOf(int side) { return side == SIDE_HOME ? HomeHits : AwayHits; }
    int& ErrorsOf(int side) { return side == SIDE_HOME ? HomeErrors : AwayErrors; }
    // Row of the per-inning tables for the current inning: innings past the
    // last row are booked on it.
    int LineScoreRow() const;
    // The fielding side's player at position 1..9, null otherwise.
    CPlayer* GetFielder(int position) const;
    // The player of a lineup spot (0..8) of a team, null when empty or not found.
    static CPlayer* SpotPlayer(const CTeam* team, int spot);
    bool IsPostseason() const;
    // Whether the game's counts stay: not an exhibition (the all-star game
    // among them) nor any game of the all-star day. A game whose counts are
    // dropped writes no story, no news line and no feat list entry either.
    bool KeepsItsCounts() const;
    // The fielding side's player at a position, or a blank player with no
    // ratings when the position is empty, so that a rating read never fails.
    const CPlayer& FielderOrBlank(int position) const;
    // "First Last" of a player.
    static std::string FullName(const CPlayer& player);

    // ---- Notes and the game log (Game.cpp) ----
    void AddGameNote(const std::string& text);
    void WriteLogLine(const std::string& text);

    // ---- The view (GameView.h) ----
    // The view the game is played on now: its own view, or the null view
    // while a displayed game simulates until an inning.
    CGameView* View = nullptr;
    // The view the game was made with (or moved to by ShowOn).
    CGameView* OwnView = nullptr;
    // A person watches the play now.
    bool IsDisplayed() const;
    // Plays the rest of the game on another view (tests: a hidden set-up
    // shown from its first pitch).
    void ShowOn(CGameView& view) { View = OwnView = &view; }

    // ---- Events (Game.cpp; receivers in GameHooks.cpp) ----
    // The only way out for event codes: the game log first, then the
    // commentary of a displayed game.
    void ReportEvent(int code);
    // Test and diagnostics tap: sees every code reported, in order.
    std::function<void(int)> EventTap;

    // ---- Set-up (GameSetup.cpp) ----
    void CopyManagerTendencies();
    bool SetPitchLimit(CPlayer* pitcher);
    void CheckStartingPitcher(int side);
    void FillLineupHoles();
    int ChooseSetupPlayer(int position);
    void ComputeAttendance();  // Attendance.cpp

    // ---- Lineup slots (LineupSlots.cpp) ----
    void PutPlayerInLineup(int slot, int playerId, int position, CTeam* team, int side);
    void SetSlotPosition(int slot, int position, CTeam* team, int side);
    bool IsLineupComplete(const CTeam* team, bool strict) const;
    void MarkLineupStatuses(CTeam* team);
    bool IsSubstituteAvailable(int position) const;

    // ---- The plate appearance (OutcomeModel.cpp, ApplyOutcome.cpp) ----
    int DrawPlateAppearanceOutcome();
    void ApplyOutcome(int outcome);
    void AddToCount(int balls, int strikes);
    void SimulateCount(int outcome);
    void PitchOutNoPlay();
    // Adds the runs of ScoredRunners to the score and charges them; with
    // battedIn the batter gets the runs batted in (taken back as the rules say).
    void CreditRuns(bool battedIn);

    // ---- Base runners (BaseRunners.cpp) ----
    bool IsWalkOffStop() const;
    void ScoreRunnerFromThird();
    void MoveRunnerFromSecond(int bases);
    void MoveRunnerFromFirst(int bases);
    void AdvanceAllRunners(int bases);  // third, second, then first
    bool AskRunnerDecision(int base, bool isTagUp);
    // True when the runner scored on a tag-up: the catch is a sacrifice fly,
    // which the tag-up books and the catch's booking counts as no at bat.
    bool RunnerFromThirdTriesToScore(bool isTagUp);
    void RunnerFromSecondTriesForThird(bool isTagUp);
    bool TryThrowOutTrailingRunner(int result);

    // ---- Hits (HitsAndHomeRuns.cpp) ----
    void PlaySingle();
    void PlayDouble();
    void PlayTriple();
    void PlayHomeRun();
    bool TryMisplay();
    void ThrowOutBatter(int kind);
    int GetHomeRunZoneDistance(int zone) const;
    int GetWallHeight(int zone) const;

    // ---- Strikeouts (Strikeouts.cpp) ----
    void PlayStrikeout();

    // ---- Balls in play (BallsInPlay.cpp, GroundBalls.cpp, FieldingErrors.cpp) ----
    void PlayBallInPlay();
    void GroundOut();
    void ForceAtSecond(bool doublePlayTry);
    void ForceAtThird(bool doublePlayTry);
    void ForceAtHome(bool doublePlayTry);
    void GroundTriplePlay();
    void GroundDoublePlay();
    void LineDoublePlay(int base);
    void LineTriplePlay();
    bool TryFieldingError(int position, bool onBattedBall, int kind);

    // ---- Fielding credits (FieldingCredits.cpp) ----
    void RecordFielding(int position, int assists, int putouts, int errors, int doublePlays);

    // ---- Statistics (BattingRecording.cpp, PitchingRecording.cpp, RunsRecording.cpp) ----
    void RecordBattingEvent(int pa, int ab, int h, int single, int dbl, int triple, int homer, int rbi, int bb,
                            int k, int hbp, int ibb, int ci, int gdp, int sh, int sf);
    // checkRecords false: the record book is not checked (a run batted in
    // that the play takes back again).
    void RecordBatting(const SBattingEvent& e, bool checkRecords = true);
    void RecordPitchingEvent(int bf, int ab, int outs, int h, int single, int dbl, int triple, int homer, int r,
                             int er, int bb, int k, int hbp, int spare, int wp, int bk, CPlayer* pitcher);
    void RecordPitching(const SPitchingEvent& e, CPlayer* pitcher);
    // The current pitcher's share of a play: an out, batters faced and so on.
    void RecordPitching(const SPitchingEvent& e) { RecordPitching(e, Pitcher); }
    void RecordRunOrSteal(int runs, int stolenBases, int caughtStealing, CPlayer* player);

    // ---- Hook points: the plain course until the later parts arrive (GameHooks.cpp) ----
    // Commentary and game log.
    void WriteEventLog(int code);
    void ShowEventCommentary(int code);
    void LogInningHeader(int mode);
    // Set-up work of a game (everything shown goes through View).
    void ShowSetupNotice(const std::string& first, const std::string& second);
    void ComputeHotColdForm();
    void ComputeLeaderRanks();
    void CreateOutOfTownGames();
    void CheckJumpIn();
    // Computer manager.
    void MakeComputerTacticChoice(int kind);
    bool ShouldChangePitcher(int side);
    void ChangePitcher(int side);
    void AnnounceChanges();
    bool ShouldPinchHit(int side);
    void MakePinchHitter(int side);
    bool ShouldPinchRun(int side);
    void MakePinchRunner(int side);
    void RepairLineup();
    void MakeDefensiveReplacements(int side);
    // Plays before the pitch and bunts; false: nothing happened.
    bool StealSecond();
    bool StealThird(bool doubleSteal);
    bool HitAndRun();
    bool TryComputerPrePitchPlay(int kind);
    bool Bunt(int kind);
    // Injuries and replacements.
    // The roll of the play type for the player in the part of the play
    // (game/InGameInjuries.h: InjuryPartStruck).
    bool RollInjury(CPlayer* player, int situation, EInjuryPart part);
    void ReplaceInjuredRunner();
    void ReplaceRunnerOnFirst();
    void ReplaceEjectedBatter(int slot);
    void ReplaceInjuredFielder();
    void ReplaceInjuredPitcher();
    // End of the game and records.
    void ChoosePlayerOfGame();
    void RecordGameEnd();
    void CheckBattingRecords(const SBattingEvent& e);
    void CheckPitchingRecords(const SPitchingEvent& e, CPlayer* pitcher);
    // After every run and stolen base the runner's season line takes (the
    // postseason's are not checked); an exhibition leaves the book alone.
    void CheckRunAndStealRecords(int runs, int stolenBases, CPlayer* runner);
    void PostLongHomeRunNews(const std::string& line, bool leagueNews);
    // Game statistics after the game (src/game/stats, src/game/boxscore).
    void RecordDecisionRecords();
    void CheckCareerMilestones();
    // The box score file under the game key (save) or as "box0.txt".
    void WriteBoxScore(bool save);
    void AddBoxScoreNote(const std::string& text);
    void RunPostGameWork();
    // A hidden game that may be shown when a feat is under way: its view
    // names a screen to jump to and one of the league's jump-in options is on.
    bool MayJumpIn() const;
    // A game whose counts can be dropped: an exhibition, a game of the
    // all-star day, and one that can be quit (a shown one, or a hidden one
    // the user may jump into).
    bool CanBeDropped() const;
    // Keeps the team's players and logs as they are before the game.
    void KeepBeforePlay(const CTeam& team);

    // The park of this game (the set-up's choice or the game options'): its
    // record, the factors the matchups use and the view's pictures.
    void UsePark(int parkNumber);

    // ---- Identity, phase and options ----
    int GameKey = 0;
    bool IsExhibition = false;
    bool IsOutOfTownGame = false;
    bool IsRestarted = false;
    bool CanBePlayed = false;
    bool SettingUp = false;
    bool Started = false;
    bool IsOver = false;
    bool QuitRequested = false;
    bool JumpedIn = false;
    bool SimulatingUntil = false;
    int SimulateUntilInning = 0;
    bool IsPostseasonGame = false;
    bool UseDH = false;
    bool WarmupRule = false;
    bool ShowScoreboard = false;
    bool HumanOffense[2] = {};
    bool HumanDefense[2] = {};
    bool HumanSubstitutions[2] = {};
    bool HumanBaserunning[2] = {};
    bool SavedHumanFlags[2][4] = {};
    int MonthIndex = 0;  // month split line of this game: 0 April .. 5 September

    // ---- Teams, park and people ----
    std::unique_ptr<CTeam> Teams[2];  // owned; by side
    CTeam* WorkTeam = nullptr;
    std::unique_ptr<CPark> Park;      // owned
    CRecordBook* RecordBook = nullptr;
    CCoach* Scout = nullptr;
    CPlayer* Batter = nullptr;
    CPlayer* Pitcher = nullptr;
    CPlayer* StartingPitcher[2] = {};  // the side's current pitcher once play has begun
    CPlayer* RunnerOnFirst = nullptr;
    CPlayer* RunnerOnSecond = nullptr;
    CPlayer* RunnerOnThird = nullptr;
    CPlayer* WinningPitcher = nullptr;
    CPlayer* LosingPitcher = nullptr;
    CPlayer* SavePitcher = nullptr;
    CPlayer* PlayerOfGame = nullptr;
    CPlayer* PresetSubstitute = nullptr;
    CPlayer* InjuredPlayer = nullptr;
    CPlayer* LastMovedRunner = nullptr;

    // ---- Score, count and order ----
    int Inning = 1;
    int InningsPlayed = 1;
    int BattingSide = SIDE_AWAY;
    int FieldingSide = SIDE_HOME;
    int BattingOrderIndex[2] = {};
    int Balls = 0;
    int Strikes = 0;
    int Outs = 0;
    int AwayRuns = 0, AwayHits = 0, AwayErrors = 0;
    int HomeRuns = 0, HomeHits = 0, HomeErrors = 0;
    int RunsByInning[MAX_LINE_SCORE_INNINGS][2] = {};
    int HitsByInning[MAX_LINE_SCORE_INNINGS][2] = {};
    int ErrorsByInning[MAX_LINE_SCORE_INNINGS][2] = {};
    int LeadState = 2;  // 0 away leads, 1 home leads, 2 tied
    int PitcherSpot[2] = {};  // batting spot of the pitcher; 100 with the DH
    int RunsThisPlateAppearance = 0;
    int PitcherStrikeoutsThisInning = 0;

    // ---- Manager and decisions ----
    int PitchingTactic = 0;
    int OffensiveTactic = 0;
    int DefensiveAlignment = 0;
    int MenuMode = 0;
    bool BackToPitchMenu = false;
    int StealTendency[2] = {};
    int HitAndRunTendency[2] = {};
    int SacBuntTendency[2] = {};
    int HookTendency[2] = {};
    int PitchAroundTendency[2] = {};
    int IntentionalWalkTendency[2] = {};
    bool CloserMode[2] = {};
    bool MustChangePitcher[2] = {};
    bool InjuryInGame[2] = {};
    bool HasPresetSubstitute = false;
    // Under the warm-up rule, the two bullpen slots of each side a manager
    // fills from the lineup screen (player ids, 0 empty).
    int Bullpen[2][2] = {};
    bool PitchingChangePending = false;
    int DefensiveChanges[9] = {};

    // ---- The current play ----
    int Outcome = 0;
    int LastOutcome = 0;
    int PreviousOutcome = 0;
    bool ConvertedOutcome = false;
    int ConvertedOutcomeCode = 0;
    bool ReplayingConversion = false;  // a converted ball is being played again
    int ConvertedFielderPosition = 0;
    int ConvertedZone = 0;
    int ConvertedOutfieldBall = 0;
    int ConvertedGapDouble = 0;
    int EventDigits[5] = {};
    int PlayFielder = 0;
    int CoveringFielder = 0;
    int ThrowTarget = 0;
    int FlyBallDepth = 0;
    int FlyBallDirection = 0;
    int PlayDirection = 0;
    int BattedBallKind = 0;
    int PlayDifficulty = 0;
    bool BatterHitsRight = false;
    bool RunnersInScoringPosition = false;
    bool LateAndClose = false;
    bool HitAlreadyCounted = false;
    bool StealDecided = false;
    bool HitAndRunMissed = false;
    bool EndWithoutPlateAppearance = false;
    bool PlayEndedStep = false;
    bool NoRbi = false;
    bool PitcherCoversFirst = false;
    bool FirstBasemanTagsBatter = false;
    bool ThrowInProgress = false;
    bool InjuryOnPlay = false;
    // The pitcher was hurt fielding an infield single: he leaves once the hit
    // is charged to him.
    bool PitcherHurtOnInfieldHit = false;
    bool ErrorOnPlay = false;
    bool TwoOutErrorThisInning = false;
    bool EjectedForArguing = false;
    bool CalledThirdStrike = false;
    int PitchBalls = 0;
    int PitchStrikes = 0;
    int HomeRunDistance = 0;
    bool RecordBroken = false;
    std::vector<CPlayer*> ScoredRunners;  // in the order they scored; not owned

    // ---- Lists of the game (players not owned) ----
    std::vector<CPlayer*> SpotPlayers[2][10];
    std::vector<CPlayer*> PitchersUsed[2];
    std::unique_ptr<CGame> OutOfTownGames[20];
    CGameNoteLineArray GameNotes;  // owned
    CGameNoteLine* CurrentNoteLine = nullptr;
    CGameNoteLineArray BoxNoteLines;  // owned
    CGameNoteLine* CurrentBoxNoteLine = nullptr;
    // Hits of this game per batter (by player id), entries 1..14 by at-bat.
    std::unordered_map<int, SAtBatLog> AtBatLogs;
    SFirstReached FirstReached[2];

    // ---- Display, crowd, postseason, log ----
    bool CommentaryWindowOpen = false;
    bool CommentaryBoxFaded = false;
    int CommentaryRow = 1;
    int DoubtfulStrikeCalls = 0;
    bool RedrawNeeded = false;
    bool SkipPause = false;
    int FocusedButton = 0;
    long long ScoreboardTime = 0;
    int ScoreboardIndex = 0;
    int Attendance = 0;
    bool IsSellout = false;
    int GameMinutes = 0;
    int PlayoffRound = 0;
    int SeriesWinsNeeded = 0;
    int SeriesGameNumber = 0;
    int AwaySeriesWins = 0;
    int HomeSeriesWins = 0;
    bool IsDecidingGame = false;
    plat::TextFile LogFile;

    // League norms of this game, made safe to divide by at set-up.
    SLeagueNorms Norms;
    // The park as the matchup rates see it: a factor missing from the
    // record (0) plays as neutral (100).
    CPark MatchupPark;
    // Skips recomputing a matchup whose player and arguments are unchanged.
    CMatchupRatesMemo MatchupMemo;
    // The players this game may change, as they were before it, for a game
    // whose counts can be dropped (an exhibition, a game of the all-star
    // day, a shown game, a hidden game that may be jumped into and then
    // quit); null for a hidden league game that can only play to its end.
    std::unique_ptr<CPlayerSnapshot> PlayersBefore;
    // With it, from before the set-up: the files and record-book entries
    // the game writes as it plays (stories, news, feat lists), so a dropped
    // game leaves no trace of them either.
    std::unique_ptr<CGameTraces> TracesBefore;
    // The notice of a set-up that failed its roster checks (two lines).
    std::string SetupNotice[2];

private:
    // One pitch step; inPlay is true for Play, false for PlayStep.
    void RunPitchStep(bool inPlay);
    void FinishGame();
    // Set-up helpers (GameSetup.cpp).
    void LoadSide(int side, int teamNumber);
    bool CheckRosters();
    // A game starts only with nine batters and every position filled on both sides.
    bool CheckLineupsFilled();
    void SetUpPostseasonSeries();
    void ChooseStartingPitcher(int side);
    void SetUpLineup(int side);
    void RestRegulars(int side, int opposingThrows);
    void PlaceStartingPitcherInLineup(int side, bool computer);
    void PrepareSideForPlay(int side);
    // Replays a converted ball in play as its new outcome.
    void PlayOutcomeHandler(int outcome);
    // Shared tail of the plays that report an injury on the field.
    void HandleFieldInjury(int situation, void (CGame::*replace)(), bool replaceBeforePause = false);
    // Extra-base zone table of doubles and triples: fielder, kind, depth.
    void SetExtraBaseZone(int zone);
    // The chance (of 500) that the fielder at a position turns a hit into an
    // out, from his rating at ratingPosition.
    int RangeChance(int position, int ratingPosition) const;
    // Keeps the values of a hit turned into an out (or an out into a hit)
    // for its replay as the new outcome.
    void ConvertOutcome(int code, int fielder, int zone, int outfieldBall, int gapDouble = 0);
    // The batter's extra-base hit of this kind, for the game stories.
    void LogExtraBaseHit(int kind);
    // Ball in the air or on the ground (BallsInPlay.cpp, GroundBalls.cpp).
    void PlayAirBall();
    void PlayGroundBall();
    bool TryRunOffPlays(bool infielder, bool outfielder);
    void CatchAirBall(bool outfielder);
    // The bookkeeping every error play shares: errors, the run from third, the flags.
    void BookError();
    // Writes the at-bat log entry of the batter's current at-bat.
    void LogAtBat(int hitKind, int runnersScored, int homeRunZone, int homeRunDistance);
};

// The players of a player list, for range loops (null entries included).
// A plain iterator pair rather than a ranges view: clang 14 cannot use
// libstdc++ 12's views, and the fuzz build uses clang.
class PlayerListRange {
public:
    class Iterator {
    public:
        explicit Iterator(std::vector<CObject*>::const_iterator at) : at_(at) {}
        CPlayer* operator*() const { return static_cast<CPlayer*>(*at_); }
        Iterator& operator++() { ++at_; return *this; }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }
    private:
        std::vector<CObject*>::const_iterator at_;
    };
    explicit PlayerListRange(const CPlayerArray& list) : list_(list) {}
    Iterator begin() const { return Iterator(list_.Items().begin()); }
    Iterator end() const { return Iterator(list_.Items().end()); }
private:
    const CPlayerArray& list_;
};
inline PlayerListRange PlayersIn(const CPlayerArray& list) { return PlayerListRange(list); }

// Set-up helpers shared with the computer manager and the screens.
bool IsInGameLineup(int playerId, const CTeam& team);
// Available, tired or day-to-day: the player may come into the game, pitch
// or warm up.
bool CanEnterGame(const CPlayer& player);
// Hurt in this game and out (not playing through it).
bool IsOutHurtInThisGame(const CPlayer& player);
// Thrown out of the game. One out hurt in it stays injured: the end of the
// game frees an ejected player, and his injury must keep him out its days.
void EjectFromGame(CPlayer& player);
bool IsTeamHumanControlled(int teamNumber);
void ClearTeamGameStatuses(CTeam& team);
void MoveSubstituteDown(int spotNumber, CTeam& team);
int FindRecentHeavyOuting(const CPlayer& pitcher);

// Index of the month split lines for the league's date: 0 April (and
// before) .. 5 September (and after).
int LeagueMonthIndex();
// Derived values of a player's batting and pitching lines; isHome picks the
// home or the road line of the game in progress.
CPlayer& RefreshBattingAverages(CPlayer& player, bool isHome);
CPlayer& RefreshPitchingAverages(CPlayer& player, bool isHome);

// The word after the first n blank-separated words of the text; empty when
// there is none (the last word counts only when a blank follows it).
std::string GetNthWord(const std::string& text, int n);
