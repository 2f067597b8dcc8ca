#pragma once
// New players: the first players of a new league, rookies at a season's
// end, players for a team's farm levels and temporary fill-ins for the
// minor-league games. Every kind runs one pipeline (names, birth date,
// position and ratings, split lines, derived ratings, personality) and differs
// in age, talent switches, position mix, handicap and contract.
#include <cstdint>
#include <functional>

#include "players/RateSplits.h"
#include "records/PlayerLines.h"

class CPlayer;
class CTeam;

// Told the per cent done and the box text of a long batch ("GENERATING
// PLAYERS"); the caller shows the progress box.
using GenerationProgress = std::function<void(int percent, const char* text)>;

// The contract model asked for the demand and the asking contract of an
// initial player (isExtension 0): the league's own (LeagueContractRules) or
// one a test puts in its place. Without one an initial player keeps an empty
// contract block apart from the fixed rules (the 100,000 minimum of young
// players, the years).
struct ContractRules {
    std::function<CContractDemand(CPlayer&, int isExtension)> salaryDemand;
    std::function<CContractDemand(CPlayer&, int isExtension)> askingContract;
};
// The front office's demand and asking contract.
ContractRules LeagueContractRules();

// Roster position codes the farm and fill-in generators take: 2..9 the field
// positions, 11 starter, 12 middle reliever, 13 closer.
inline constexpr int kCodeStartingPitcher = 11;
inline constexpr int kCodeMiddleReliever = 12;
inline constexpr int kCodeCloser = 13;

inline constexpr int kInitialPlayersPerTeam = 42;
inline constexpr int kRookiesPerTeam = 5;

// The choice of position of a player made on request: 1..9 a position,
// kRandomPositionChoice a drawn one.
inline constexpr int kRandomPositionChoice = 10;
// A player made on request (the free-agent pool's "create player"): a
// youngster of 20 to 23 without professional years, or an established
// player of 2 to 6 years, at the chosen position. He takes the id after the
// last player, is a free agent and is saved. The name lists must be loaded.
CPlayer* GenerateRequestedPlayer(bool youngster, int choice);

// A new rookie (an amateur for the draft), stored in g_Players and saved.
// The name lists must be loaded.
CPlayer* GeneratePlayer();
// The desire to win (more often strong in a player of value above 370) and
// the loyalty a new player draws.
void DrawPersonality(CPlayer& p);
// 5 rookies per team, with the name lists loaded for the batch.
void GenerateRookies(const GenerationProgress& progress = {});

// Player `id` of a new league, written as record id of "players.dat"; the
// object is not kept. The name lists must be loaded.
void GenerateInitialPlayer(int id, const ContractRules& contracts = LeagueContractRules());
// The 42 x teamCount players of a new league, ids 1..42 x teamCount, and
// that count in "players.dat".
void GenerateInitialPlayers(int teamCount, const ContractRules& contracts = LeagueContractRules(),
                            const GenerationProgress& progress = {});

// A player for roster level 2 AAA, 3 AA or 4 A of the team (or none), made to
// fit the level with the team's scouting director; stored in g_Players and
// saved (within a league step or a run, by its commit). Codes outside 2..9
// and 11..13 give null. The name lists must be loaded.
CPlayer* GenerateFarmPlayer(int code, int rosterLevel, CTeam* team, const FarmLevelRules& rules = {});

// Gives the team's AAA, AA and A rosters their missing players (5 starters,
// 5 middle relievers, a closer, 2 catchers and one player at each other field
// position per level), adds them to the team and places them on the levels.
// The caller saves the team.
void FillFarmSystem(CTeam& team, const std::function<void(const char* text)>& showWaitBox = {},
                    const FarmLevelRules& rules = {});

// Fills a fresh player given by the caller with a temporary player of farm
// level 1 AAA, 2 AA or 3 A: no name, no contract, all values 0, never saved.
void GenerateFillInPlayer(int farmLevel, int code, int id, CPlayer& player);

// The id for a new player: the first empty slot of g_Players, else one past
// the players in memory and the count of "players.dat" (written to the file
// at once, but within a league step or a run, whose commit writes it).
int FindFreePlayerSlot();

// The age a birth date gives on the league's current date.
int AgeOnLeagueDate(int birthYear, int birthMonth, int birthDay);
// Days of a month of the no-leap-year calendar.
int DaysInMonth(int month);
