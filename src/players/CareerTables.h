#pragma once
// The career tables of the player screen as figures: one row per season of
// the player's history, a row for the season in progress (unless he has
// retired) and a total row with career averages. Also the recovery-time
// words of an injury.
#include <string>
#include <vector>

class CPlayer;

struct CareerBattingRow {
    int Year = 0;
    int Games = 0, AtBats = 0, Hits = 0, Doubles = 0, Triples = 0, HomeRuns = 0;
    int RunsBattedIn = 0, Runs = 0, Strikeouts = 0, Walks = 0, StolenBases = 0, CaughtStealing = 0;
    int TotalBases = 0;
    bool HasAverages = true;  // the total row has them only with at-bats
    double Average = 0, OnBasePct = 0, SluggingPct = 0;
    std::string Teams;  // "ABC,XYZ"
};

struct CareerPitchingRow {
    int Year = 0;
    int Games = 0, Wins = 0, Losses = 0, Saves = 0, CompleteGames = 0, Shutouts = 0;
    int Innings = 0, Thirds = 0;  // whole innings and the outs beyond them
    int Hits = 0, EarnedRuns = 0, Walks = 0, Strikeouts = 0;
    bool HasEra = true;  // the total row has it only with whole innings
    double Era = 0;
    std::string Teams;
};

struct CareerBattingTable {
    std::vector<CareerBattingRow> Seasons;  // history, then the season in progress
    CareerBattingRow Total;
};
struct CareerPitchingTable {
    std::vector<CareerPitchingRow> Seasons;
    CareerPitchingRow Total;
};

// The season in progress is `year`'s; its teams are those of the first free
// history slot (none when all 25 are in use).
CareerBattingTable BuildCareerBattingTable(const CPlayer& player, int year);
CareerPitchingTable BuildCareerPitchingTable(const CPlayer& player, int year);

// " ABC XYZ" as "ABC,XYZ".
std::string FormatHistoryTeams(const char* field, int width);
// Innings as whole innings, "." and thirds: "6.2", "7.0".
std::string FormatInningsWithThirds(int innings, int thirds);

// "Out for season", "Career over !", "5 days", "1-2 weeks", "one week", "2 weeks".
std::string FormatRecoveryTime(int days);
