#pragma once
// The fixed sub-records of a player: statistic lines, history slots, game-log
// entries and the contract record. Each is a byte layout of "players.dat"
// (and of the game result files), so every field sits at its file offset with
// natural alignment and no hidden padding; the static_asserts keep it so.
// Unused bytes are named Unused<offset> and kept as read.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "records are copied byte for byte");

// Season batting line (current and last season).
struct BattingLine {
    double Average;              // AVG
    double OnBasePct;            // OBP
    double SluggingPct;          // SLG
    double RunsCreated;          // RC
    double RunsCreatedPer27;     // RC/27
    double IsolatedPower;        // ISO
    double TotalAverage;         // TAVG
    double Ops;                  // OPS
    double StolenBasePct;        // SB%, 0..100
    std::uint16_t PlateAppearances;
    std::uint16_t AtBats;
    std::uint16_t Hits;
    std::uint16_t Strikeouts;
    std::uint16_t TotalBases;
    std::uint8_t Singles;
    std::uint8_t Doubles;
    std::uint8_t Triples;
    std::uint8_t HomeRuns;
    std::uint8_t StolenBases;
    std::uint8_t CaughtStealing;
    std::uint8_t RunsBattedIn;
    std::uint8_t Runs;
    std::uint8_t Walks;
    std::uint8_t IntentionalWalks;
    std::uint8_t HitByPitch;
    std::uint8_t SacrificeHits;
    std::uint8_t SacrificeFlies;
    std::uint8_t CatcherInterference;  // reached on catcher's interference
    std::uint8_t GroundedIntoDoublePlays;
    std::uint8_t Games;
    std::uint8_t GamesStarted;
    std::uint8_t GameWinningHits;
    std::uint8_t ExtraBaseHits;  // 2B + 3B + HR
    std::uint8_t Unused101[3];
};

// Split batting line: splits, rate lines (AB 550), periods and the run-time
// game and scratch lines.
struct SplitBattingLine {
    double Average;
    double OnBasePct;
    double SluggingPct;
    std::uint16_t AtBats;
    std::uint16_t Hits;
    std::uint16_t Strikeouts;
    std::uint16_t PlateAppearances;
    std::uint8_t Unused32[2];
    std::uint16_t TotalBases;
    std::uint8_t Games;
    std::uint8_t Doubles;
    std::uint8_t Triples;
    std::uint8_t HomeRuns;
    std::uint8_t Runs;
    std::uint8_t RunsBattedIn;
    std::uint8_t StolenBases;
    std::uint8_t CaughtStealing;
    std::uint8_t Walks;
    std::uint8_t SacrificeHits;
    std::uint8_t SacrificeFlies;
    std::uint8_t HitByPitch;
};

// Season pitching line. Innings are whole innings with the outs (thirds,
// 0..2) kept apart.
struct PitchingLine {
    std::uint16_t Innings;
    std::uint16_t StarterInnings;  // whole innings as the starting pitcher
    std::uint16_t Thirds;
    std::uint16_t AtBats;          // opponents' at-bats
    std::uint16_t TotalBases;      // allowed
    std::uint16_t Hits;            // allowed
    std::uint16_t Strikeouts;
    std::uint16_t BattersFaced;
    std::uint16_t RunSupport;      // runs scored by his team while he was in as the starter
    std::uint16_t Walks;
    std::uint8_t Games;
    std::uint8_t GamesStarted;
    std::uint8_t RunsBattedIn;     // against
    std::uint8_t Wins;
    std::uint8_t Losses;
    std::uint8_t Saves;
    std::uint8_t Singles;
    std::uint8_t Doubles;
    std::uint8_t SacrificeHits;
    std::uint8_t SacrificeFlies;
    std::uint8_t Triples;
    std::uint8_t HomeRuns;
    std::uint8_t Runs;
    std::uint8_t EarnedRuns;
    std::uint8_t Balks;
    std::uint8_t CatcherInterference;
    std::uint8_t IntentionalWalks;
    std::uint8_t WildPitches;
    std::uint8_t HitBatsmen;
    std::uint8_t GamesFinished;
    std::uint8_t DoublePlays;            // grounded into by opponents
    std::uint8_t QualityStarts;
    std::uint8_t RunnersLeft;            // RL: on base when he was relieved
    std::uint8_t RunnersLeftScored;      // RLS
    std::uint8_t SaveOpportunities;
    std::uint8_t BlownSaves;
    std::uint8_t InheritedRunners;
    std::uint8_t InheritedRunnersScored;
    std::uint8_t ReliefAppearances;
    std::uint8_t CompleteGames;
    std::uint8_t Shutouts;
    std::uint8_t StolenBases;            // allowed
    std::uint8_t CaughtStealing;         // runners caught
    std::uint8_t Holds;
    std::uint8_t Unused54[2];
    double RunnersPer9;
    double OpponentAverage;
    std::uint8_t Unused72[16];
    double OpponentOnBasePct;
    double OpponentSluggingPct;
    double HitsPer9;
    double StrikeoutsPer9;
    double HomeRunsPer9;
    double WalksPer9;
    double CompleteGamePct;
    double ComponentEra;
    double QualityStartPct;
    double RunSupportPer9;
    double RunnersLeftScoredPct;
    double SavePct;
    std::uint8_t Unused184[8];
    double InheritedRunnersScoredPct;
    std::uint8_t Unused200[8];
    double Era;
    std::uint8_t Unused216[8];
};

// Split pitching line. OSLG comes before OOBP here, the other way round from
// the season line.
struct SplitPitchingLine {
    double Era;
    double OpponentAverage;
    double OpponentSluggingPct;
    double OpponentOnBasePct;
    std::uint16_t Innings;
    std::uint16_t Hits;
    std::uint16_t Strikeouts;
    std::uint16_t AtBats;  // opponents' at-bats (550 in a rate line)
    std::uint16_t BattersFaced;
    std::uint8_t Unused42[2];
    std::uint8_t Thirds;
    std::uint8_t Runs;
    std::uint8_t EarnedRuns;
    std::uint8_t Walks;
    std::uint8_t Wins;
    std::uint8_t Losses;
    std::uint8_t Saves;
    std::uint8_t Balks;
    std::uint8_t WildPitches;
    std::uint8_t HitBatsmen;
    std::uint8_t Doubles;
    std::uint8_t Triples;
    std::uint8_t HomeRuns;
    std::uint8_t CompleteGames;
    std::uint8_t Shutouts;
    std::uint8_t RunsBattedIn;
    std::uint8_t SacrificeHits;   // allowed
    std::uint8_t SacrificeFlies;  // allowed
    std::uint8_t Games;
    std::uint8_t GamesStarted;
};

// Fielding at one position.
struct FieldingLine {
    double FieldingPct;
    double ThrowOutPct;  // catchers: runners thrown out per stolen-base attempt, a fraction
    std::uint16_t TotalChances;
    std::uint16_t Putouts;
    std::uint16_t Assists;
    std::uint16_t Innings;
    std::uint16_t Thirds;
    std::uint16_t StolenBaseAttempts;  // catchers
    std::uint16_t RunnersThrownOut;    // catchers
    std::uint8_t Games;
    std::uint8_t GamesStarted;
    std::uint8_t Errors;
    std::uint8_t DoublePlays;
    std::uint8_t PassedBalls;  // catchers
    std::uint8_t Unused35[5];
};

// One season of batting history; Year 0 marks a free slot.
struct BattingHistorySlot {
    double Average;
    double OnBasePct;
    double SluggingPct;
    std::uint16_t AtBats;
    std::uint16_t Hits;
    std::uint16_t Strikeouts;
    std::uint8_t Unused30[2];
    std::uint16_t Year;
    std::uint16_t TotalBases;
    std::uint8_t Games;  // games pitched for a pitcher
    std::uint8_t Doubles;
    std::uint8_t Triples;
    std::uint8_t HomeRuns;
    std::uint8_t Runs;
    std::uint8_t RunsBattedIn;
    std::uint8_t StolenBases;
    std::uint8_t CaughtStealing;
    std::uint8_t Walks;
    std::uint8_t Unused45;
    char Teams[15];  // " ABC DEF": a blank and the abbreviation per team joined, cut to 15
    std::uint8_t BatterOfTheYear;
    std::uint8_t Unused62[2];
};

// One season of pitching history (pitchers only); Year 0 marks a free slot.
struct PitchingHistorySlot {
    double Era;
    std::uint16_t Innings;
    std::uint16_t Hits;
    std::uint16_t Strikeouts;
    std::uint16_t Year;
    std::uint8_t Thirds;
    std::uint8_t Unused17;
    std::uint8_t EarnedRuns;
    std::uint8_t Walks;
    std::uint8_t Wins;
    std::uint8_t Losses;
    std::uint8_t Saves;
    std::uint8_t CompleteGames;
    std::uint8_t Shutouts;
    std::uint8_t Games;
    std::uint8_t HomeRuns;
    std::uint8_t PitcherOfTheYear;
    std::uint8_t Unused28;
    char Teams[15];
    std::uint8_t Unused44[4];
};

struct BattingGameLogEntry {
    std::uint8_t LineupSpot;  // 1..9
    std::uint8_t AtBats;
    std::uint8_t Runs;
    std::uint8_t Hits;
    std::uint8_t RunsBattedIn;
    std::uint8_t HomeRuns;
    std::uint8_t Strikeouts;
    std::uint8_t Walks;
    std::uint8_t Opponent;  // team number
    std::uint8_t Doubles;
    std::uint8_t Triples;
    std::uint8_t Day;
    std::uint8_t Month;
    std::uint8_t PlayerOfTheGame;
};

enum PitchingDecision : std::uint8_t { DECISION_NONE = 0, DECISION_WIN = 1, DECISION_LOSS = 2, DECISION_SAVE = 3 };

struct PitchingGameLogEntry {
    std::uint8_t Innings;
    std::uint8_t Thirds;
    std::uint8_t Hits;
    std::uint8_t Runs;
    std::uint8_t EarnedRuns;
    std::uint8_t Walks;
    std::uint8_t Strikeouts;
    std::uint8_t Decision;  // PitchingDecision
    std::uint8_t Day;
    std::uint8_t Month;
    std::uint8_t Opponent;
    std::uint8_t PlayerOfTheGame;
    std::uint8_t Started;
};

// A contract, an agreed extension, a best offer or a demand: one 16-byte
// record, copied whole.
struct CContractDemand {
    std::uint8_t IsMinorLeagueDeal;  // in an extension: agreed (without a salary: a minor-league deal)
    std::uint8_t IsMajorContract;    // 1 salaried major-league contract, 0 "Minor League Contract"
    std::uint8_t Unused2[2];
    std::int32_t Years;
    std::int32_t Salary;  // dollars per year
    std::int32_t Team;    // offering team in an offer; 0 otherwise
};

#define VELK_CHECK_RECORD(T, size)                                                        \
    static_assert(sizeof(T) == (size), #T " size");                                      \
    static_assert(std::is_standard_layout_v<T> && std::is_trivially_copyable_v<T>, #T)

VELK_CHECK_RECORD(BattingLine, 104);
VELK_CHECK_RECORD(SplitBattingLine, 48);
VELK_CHECK_RECORD(PitchingLine, 224);
VELK_CHECK_RECORD(SplitPitchingLine, 64);
VELK_CHECK_RECORD(FieldingLine, 40);
VELK_CHECK_RECORD(BattingHistorySlot, 64);
VELK_CHECK_RECORD(PitchingHistorySlot, 48);
VELK_CHECK_RECORD(BattingGameLogEntry, 14);
VELK_CHECK_RECORD(PitchingGameLogEntry, 13);
VELK_CHECK_RECORD(CContractDemand, 16);

static_assert(offsetof(BattingLine, PlateAppearances) == 72 && offsetof(BattingLine, Singles) == 82 &&
              offsetof(BattingLine, ExtraBaseHits) == 100);
static_assert(offsetof(SplitBattingLine, AtBats) == 24 && offsetof(SplitBattingLine, TotalBases) == 34 &&
              offsetof(SplitBattingLine, Games) == 36 && offsetof(SplitBattingLine, HitByPitch) == 47);
static_assert(offsetof(PitchingLine, Games) == 20 && offsetof(PitchingLine, Holds) == 53 &&
              offsetof(PitchingLine, RunnersPer9) == 56 && offsetof(PitchingLine, OpponentOnBasePct) == 88 &&
              offsetof(PitchingLine, SavePct) == 176 && offsetof(PitchingLine, InheritedRunnersScoredPct) == 192 &&
              offsetof(PitchingLine, Era) == 208);
static_assert(offsetof(SplitPitchingLine, Innings) == 32 && offsetof(SplitPitchingLine, Thirds) == 44 &&
              offsetof(SplitPitchingLine, RunsBattedIn) == 59 && offsetof(SplitPitchingLine, Games) == 62);
static_assert(offsetof(FieldingLine, TotalChances) == 16 && offsetof(FieldingLine, Games) == 30 &&
              offsetof(FieldingLine, PassedBalls) == 34);
static_assert(offsetof(BattingHistorySlot, Year) == 32 && offsetof(BattingHistorySlot, Walks) == 44 &&
              offsetof(BattingHistorySlot, Teams) == 46 && offsetof(BattingHistorySlot, BatterOfTheYear) == 61);
static_assert(offsetof(PitchingHistorySlot, Year) == 14 && offsetof(PitchingHistorySlot, EarnedRuns) == 18 &&
              offsetof(PitchingHistorySlot, PitcherOfTheYear) == 27 && offsetof(PitchingHistorySlot, Teams) == 29);
static_assert(offsetof(BattingGameLogEntry, PlayerOfTheGame) == 13 && offsetof(PitchingGameLogEntry, Started) == 12);
static_assert(offsetof(CContractDemand, Years) == 4 && offsetof(CContractDemand, Salary) == 8 &&
              offsetof(CContractDemand, Team) == 12);
