#pragma once
// What an imported game gives the league, derived the way a game played here
// books it: from the league's own records from before the game and the
// game lines of the file (checked on their own by season/gameimport/GameImportLines.h).
// The derived record is then compared with the file's, field by field, and
// the first field that differs names the refusal. The few fields no game
// line decides are taken from the file within the rules of docs/FILES.md
// ("What an imported game may change"); the counts of single plays that the
// game lines do not carry are bounded by season/gameimport/ImportedCounts.h, and the
// split, period and fielding lines tied to the game lines by
// season/gameimport/ImportedSplits.h.
#include <span>
#include <string>

#include "game/PostGame.h"
#include "game/ResultExport.h"
#include "records/Player.h"
#include "records/Team.h"
#include "season/gameimport/ImportedOutcomes.h"
#include "season/gameimport/ImportedSplits.h"

// The game as one side's players saw it.
struct SImportSide {
    bool Postseason = false;
    bool Home = false;
    bool Won = false;           // a tie goes to the home side
    int Opponent = 0;           // team number
    int PlayerOfGame = 0;       // the id whose award the file counts, 0 none
    int OutsInField = 0;        // outs the side recorded in the field
    int OpponentPlateAppearances = 0;
    int OpponentStealAttempts = 0;  // the other side's stolen bases and caught stealing
    int LongestHomeRun = 0;     // the farthest a home run can go in the park, in feet
    int Day = 0, Month = 0;     // the league's date
    // For the splits (season/gameimport/ImportedSplits.h): the hands of the other
    // side's pitchers who pitched, the sides of its batters who batted, the
    // game's innings and the side's plate appearances.
    SHands OpponentPitchers{false, false};
    SBatterSides OpponentBatters;
    SOpponentLines OpponentLines;  // the other side's game lines (AddOpponentLine)
    int Innings = 0;
    int PlateAppearances = 0;
    int Runs = 0;               // the side's
    SRatingsView View;          // how the export shows the side's players
};

// True when the file shows the player in the game: a game line that is not
// empty, or a game counted for him (a defensive replacement may have none).
bool PlayedInGame(const PlayerRecord& league, const PlayerRecord& exported, const CExportedGameLine& line);

// "" when the exported player is exactly what the game gives the league's
// player, then given holds that record; else what the file does wrong,
// naming him and the field.
std::string DerivedPlayerProblem(const PlayerRecord& league, const PlayerRecord& exported,
                                 const CExportedGameLine& line, const SImportSide& side, PlayerRecord& given);

// One team of the game for the team derivation.
struct SImportTeam {
    const CTeamRecord* League = nullptr;
    const CTeamRecord* Exported = nullptr;
    std::span<const CExportedGameLine> Lines;
    bool StarterThrowsRight = false;
    int StarterId = 0;  // the game's starting pitcher
    // The sums over its players of what the file adds to their fielding.
    CTeamFielding FieldingAdded{};
    int Salaries = 0;      // what its contracts and staff cost a game
    int ParkCapacity = 0;  // the home park's, for a postseason crowd
    // The same by position, for the side's game in the field (season/gameimport/ImportedSplits.h).
    SSideFielding SideFielding{};
};

// "" when both exported team records are what the game gives the league's:
// the standings with their splits and streak, the season totals from the
// game lines, the fielding from the players' fielding, and the money
// (season/gameimport/ImportedMoney.h). In the regular season the caller has
// held the home crowd to what the league's park draws (RegularSeasonCrowds
// of game/Attendance.h).
// The league's rotation moves on from its own next starter, whatever the
// exporter's copy holds. Then given holds the records the game gives the
// league (away, home), which its game fields are taken from.
std::string DerivedTeamsProblem(const SImportTeam& away, const SImportTeam& home, const CExportedTrailer& trailer,
                                bool postseason, int gamesPerTeam,
                                CTeamRecord (&given)[2]);

// What the file adds to a player's fielding this season, as the team's
// fielding counts it.
void AddFieldingGrowth(const PlayerRecord& league, const PlayerRecord& exported, CTeamFielding& sum);
