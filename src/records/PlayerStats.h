#pragma once
// Statistics derived from a player's counts: the averages of the batting
// lines and of last season's pitching, sums over the game logs into the
// scratch lines, and career totals (the 25 history slots plus this season).
// Nothing here divides by zero: a figure whose divisor is 0 keeps its value,
// and the career averages are 0 without at-bats or innings.
#include <cstdint>

class CPlayer;
struct BattingLine;
struct SplitBattingLine;
struct PitchingLine;
struct SplitPitchingLine;
struct BattingGameLogEntry;
struct PitchingGameLogEntry;

// Innings pitched as the divisor of an ERA or a rate per nine innings: the
// whole innings plus each third as exactly a third (2 earned runs in 2 1/3
// innings are a 7.71 ERA).
double ExactInnings(int whole, int thirds);

// Season and last-year batting lines and their four handed splits.
void ComputeBattingAverages(CPlayer& player);
// Last season's pitching line and its two handed splits.
void ComputeLastYearPitchingAverages(CPlayer& player);

// The per-line steps of the two routines above, for callers that keep lines
// of their own (team totals, imports).
void ComputeBattingLineAverages(BattingLine& line);
void ComputeSplitBattingAverages(SplitBattingLine& line);
void ComputePitchingLineAverages(PitchingLine& line);
void ComputeSplitPitchingAverages(SplitPitchingLine& line);

// Running totals of game-log entries. The recent sums below are built from
// them, and a scan that widens a window one game at a time adds one entry per
// step instead of summing the window again.
struct SRecentBattingTotals {
    int atBats = 0, hits = 0, homeRuns = 0, runsBattedIn = 0;
    void Add(const BattingGameLogEntry& entry);
    double Average() const;  // 0 without at-bats
};
struct SRecentPitchingTotals {
    int earnedRuns = 0, innings = 0, thirds = 0, wins = 0, losses = 0, walks = 0, strikeouts = 0;
    void Add(const PitchingGameLogEntry& entry);
    double Era() const;  // 0 without a whole inning
};

// CPlayer::SplitBatting / SplitPitching = the newest n entries of the game log.
void SumRecentBatting(CPlayer& player, int n);
void SumRecentPitching(CPlayer& player, int n);
// CPlayer::SplitBatting = his games against one team, within the league's
// games per team (at most the 200 entries of the log).
void SumBattingVsTeam(CPlayer& player, int team);
// CPlayer::SplitBatting = his newest game when it was played yesterday.
void SumYesterdayBatting(CPlayer& player);

std::int32_t GetCareerAtBats(const CPlayer& player);
std::int32_t GetCareerHits(const CPlayer& player);
std::int32_t GetCareerDoubles(const CPlayer& player);
std::int32_t GetCareerTriples(const CPlayer& player);
std::int32_t GetCareerHomeRuns(const CPlayer& player);
std::int32_t GetCareerRuns(const CPlayer& player);
std::int32_t GetCareerRunsBattedIn(const CPlayer& player);
std::int32_t GetCareerWalks(const CPlayer& player);
std::int32_t GetCareerStrikeouts(const CPlayer& player);
std::int32_t GetCareerStolenBases(const CPlayer& player);
double GetCareerBattingAverage(const CPlayer& player);  // 0 without at-bats

// Whole innings: the slots' innings with every three thirds carried, plus
// this season's whole innings.
std::int32_t GetCareerInningsPitched(const CPlayer& player);
std::int32_t GetCareerHitsAllowed(const CPlayer& player);
std::int32_t GetCareerHomeRunsAllowed(const CPlayer& player);
std::int32_t GetCareerPitcherStrikeouts(const CPlayer& player);
std::int32_t GetCareerWalksAllowed(const CPlayer& player);
std::int32_t GetCareerWins(const CPlayer& player);
std::int32_t GetCareerLosses(const CPlayer& player);
std::int32_t GetCareerSaves(const CPlayer& player);
std::int32_t GetCareerCompleteGames(const CPlayer& player);
std::int32_t GetCareerShutouts(const CPlayer& player);
std::int32_t GetCareerEarnedRuns(const CPlayer& player);
// The history keeps games pitched, not games started: the slots' games plus
// this season's games started.
std::int32_t GetCareerGamesStarted(const CPlayer& player);
std::int32_t GetCareerOpponentAtBats(const CPlayer& player);  // 3 x innings + hits allowed
double GetCareerEarnedRunAverage(const CPlayer& player);      // 0 without innings
