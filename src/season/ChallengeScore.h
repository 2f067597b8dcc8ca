#pragma once
// The challenge score: when the postseason ends, the season of a human
// manager's team is rated 0..100 and shown on the season-over screen with a
// mock job suggestion. In a challenge league only the chosen team is rated,
// and a score of 80 or more is kept in "score.dat" of the program folder,
// its values hidden among random filler.
#include <cstddef>
#include <cstdint>
#include <string>

class CLeague;
struct CLeagueRecord;

constexpr int kChallengeScoreSlots = 1024;
constexpr int kChallengeScoreFileSize = 4200;
constexpr int kChallengeScoreToSave = 80;

// "score.dat": 4200 bytes, little-endian. Each value is stored, plus its
// offset, in the slot whose number is given beside it.
struct CChallengeScoreRecord {
    std::int32_t Reserved0;
    char Title[40];  // team name, " (", year, ")"; no terminator when full
    std::int32_t PostseasonWinsSlot, PostseasonWinsOffset;
    std::int32_t PostseasonLossesSlot, PostseasonLossesOffset;
    std::int32_t WinsSlot, WinsOffset;
    std::int32_t LossesSlot, LossesOffset;
    std::int32_t PointsSlot, PointsOffset;
    std::int32_t ChampionSlot;
    std::int32_t MarketSlot, MarketOffset;
    std::int32_t ScoreSlot, ScoreOffset;
    std::int32_t Slots[kChallengeScoreSlots];
};
static_assert(sizeof(CChallengeScoreRecord) == kChallengeScoreFileSize);
static_assert(offsetof(CChallengeScoreRecord, Title) == 4);
static_assert(offsetof(CChallengeScoreRecord, PostseasonWinsSlot) == 44);
static_assert(offsetof(CChallengeScoreRecord, ChampionSlot) == 84);
static_assert(offsetof(CChallengeScoreRecord, ScoreOffset) == 100);
static_assert(offsetof(CChallengeScoreRecord, Slots) == 104);

class CChallengeScore : public CChallengeScoreRecord {
public:
    CChallengeScore() : CChallengeScoreRecord{} {}
    // Writes "score.dat" whole and atomically. False (and reported) when it
    // could not be written; the old file then stays.
    bool Save() const;
    // Reads "score.dat". False, with the record untouched, when the file is
    // missing or not 4200 bytes long.
    bool Load();
};

// The full path of "score.dat".
std::string ChallengeScorePath();

// A team's postseason games, from the series table of every round.
struct SPostseasonRecord {
    int Wins = 0;
    int Losses = 0;
};
SPostseasonRecord PostseasonRecordOf(const CLeagueRecord& league, int team);

// The points of the winning percentage (half the percentage in thousandths).
int WinningPctPoints(double winningPct);
// The score 0..100. A market of 0 or less counts as 1.
int ScoreTeamSeason(double winningPct, SPostseasonRecord postseason, int market, bool champion);
// The verdict line under the score; the 50s draw one of two coaching jobs.
std::string ChallengeScoreVerdict(int score);

// Rates the challenge team in a challenge league, else every human-managed
// team; writes each score to the league history and shows it.
void ComputeChallengeScore(CLeague& league);
void ComputeSeasonScore(CLeague& league);
