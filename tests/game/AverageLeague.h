#pragma once
// A two-team league of league-average players, written into the open league
// folder (g_ProgramDir / g_LeagueFolder, which must exist) and g_Players.
// Every batter and pitcher has exactly the rates of the league norms, every
// fielder a middle rating at his position, so the plate-appearance model and
// the fielding should reproduce the norms. Shared by the game tests and the
// hidden-game benchmark (header only: the benchmark links no test support).
#include <memory>
#include <string>

#include "records/Era.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace average_league {

// League totals of the norms, per 5500 at-bats; per 550 at-bats a player has
// a tenth of each.
constexpr int kAtBats = 5500;
constexpr int kHits = 1430;
constexpr int kDoubles = 280;
constexpr int kTriples = 30;
constexpr int kHomeRuns = 160;
constexpr int kWalks = 550;
constexpr int kStrikeouts = 1100;
constexpr int kHitByPitch = 50;
constexpr double kAverage = static_cast<double>(kHits) / kAtBats;

constexpr int kPlayersPerTeam = 25;
constexpr int kPitchersPerTeam = 12;

inline void SetNorms(CLeague& league) {
    league.NormAverage = kAverage;
    league.NormAtBats = kAtBats;
    league.NormHits = kHits;
    league.NormDoubles = kDoubles;
    league.NormTriples = kTriples;
    league.NormHomeRuns = kHomeRuns;
    league.NormWalks = kWalks;
    league.NormStrikeouts = kStrikeouts;
    league.NormHitByPitch = kHitByPitch;
    league.NormPlateAppearances = kAtBats + kWalks + kHitByPitch;
}

inline void SetAverageRates(SplitBattingLine& line) {
    line.Average = kAverage;
    line.Doubles = kDoubles / 10;
    line.Triples = kTriples / 10;
    line.HomeRuns = kHomeRuns / 10;
    line.Walks = kWalks / 10;
    line.Strikeouts = kStrikeouts / 10;
    line.HitByPitch = kHitByPitch / 10;
}

inline void SetAverageRates(SplitPitchingLine& line) {
    line.OpponentAverage = kAverage;
    line.Doubles = kDoubles / 10;
    line.Triples = kTriples / 10;
    line.HomeRuns = kHomeRuns / 10;
    line.Walks = kWalks / 10;
    line.Strikeouts = kStrikeouts / 10;
    line.HitBatsmen = kHitByPitch / 10;
}

// Position of the n-th position player of a team (0..12): the nine of the
// lineup (catcher .. right field, then a designated hitter who plays first),
// then four bench players.
inline int PositionOf(int n) {
    static constexpr int kPositions[13] = {2, 3, 4, 5, 6, 7, 8, 9, 3, 2, 4, 6, 8};
    return kPositions[n];
}

inline CPlayer* MakePlayer(int id, bool pitcher, int position) {
    auto* p = new CPlayer;
    p->PlayerId = static_cast<std::int16_t>(id);
    CopyToFixedBuffer(pitcher ? "Pitcher" : "Batter", p->FirstName, sizeof p->FirstName);
    CopyToFixedBuffer("Number" + std::to_string(id), p->LastName, sizeof p->LastName);
    p->Bats = 'R';
    p->Throws = 'R';
    p->Position = static_cast<std::int16_t>(pitcher ? POS_PITCHER : position);
    p->IsPitcher = pitcher ? 1 : 0;
    p->Speed = 3;
    p->StealingAbility = 3;
    p->BuntForHit = 3;
    p->SacrificeBunt = 3;
    p->CatcherArm = 3;
    p->OutfieldArm = 3;
    p->HoldingRunners = 3;
    p->GroundballPct = 44;
    p->PitcherRole = pitcher ? 1 : 0;
    p->DurationAsStarter = pitcher ? 5 : 0;
    p->DurationAsReliever = pitcher ? 3 : 0;
    p->HasMajorContract() = 1;
    p->FieldingRange[position] = 3;
    p->FieldingPct[position] = 0.980;
    SetAverageRates(p->BattingRatesVsLeft);
    SetAverageRates(p->BattingRatesVsRight);
    SetAverageRates(p->PitchingRatesVsLeft);
    SetAverageRates(p->PitchingRatesVsRight);
    SetAverageRates(p->PitchingRates);
    ComputeDisplayRatings(*p);
    ComputePlayerValues(*p);
    return p;
}

// Writes team `number` with players firstId.. into "Teams.dat".
inline void MakeTeam(int number, int firstId) {
    CTeam team;
    team.TeamNumber = static_cast<std::uint8_t>(number);
    CopyToFixedBuffer(number == 1 ? "Averagetown" : "Mediancity", team.Name, sizeof team.Name);
    team.UsesDh = 1;
    team.FanLoyalty = 4;
    team.TicketPrice = 7;
    team.Market = 5;
    team.RotationSize = 5;
    team.NextStarter = 1;
    for (int i = 0; i < kPlayersPerTeam; ++i)
        team.PlayerSlots[kActiveSlots.First + i] = static_cast<std::uint16_t>(firstId + i);
    for (int i = 0; i < 5; ++i) team.Rotation[i] = static_cast<std::uint16_t>(firstId + i);
    const int firstBatter = firstId + kPitchersPerTeam;
    for (int lineup = 0; lineup < kDepthChartCount; ++lineup)
        for (int spot = 0; spot < 9; ++spot) {
            const bool withDh = lineup == DEPTH_VS_RHP_DH || lineup == DEPTH_VS_LHP_DH;
            CLineupSpot& s = team.Lineups[lineup].Spots[spot];
            if (spot == 8 && !withDh) continue;  // the pitcher bats ninth
            s.PlayerId = static_cast<std::uint16_t>(firstBatter + spot);
            s.Position = static_cast<std::uint8_t>(spot == 8 ? POS_DESIGNATED_HITTER : PositionOf(spot));
        }
    team.Save(number);
}

struct SOptions {
    int PitcherEndurance = 2;
};

// g_Players gets 50 players: team 1 ids 1..25, team 2 ids 26..50; in each,
// the first twelve are pitchers (the first five the rotation).
inline void Build(const SOptions& options = {}) {
    g_Players.DeleteAll();
    for (int team = 0; team < 2; ++team)
        for (int i = 0; i < kPlayersPerTeam; ++i) {
            const int id = team * kPlayersPerTeam + i + 1;
            const bool pitcher = i < kPitchersPerTeam;
            g_Players.Add(MakePlayer(id, pitcher, pitcher ? POS_PITCHER : PositionOf(i - kPitchersPerTeam)));
        }
    MakeTeam(1, 1);
    MakeTeam(2, kPlayersPerTeam + 1);

    SetNorms(g_League);
    g_League.Month = 6;
    g_League.Day = 15;
    g_League.GamesPerTeam = 162;
    g_League.TeamCount = 2;
    g_League.RosterLimit = 25;
    g_League.InPostseason = 0;
    g_League.GenerateGameLogs = 0;
    g_League.CurrentEra = std::make_unique<CEra>();
    g_League.CurrentEra->PitcherEndurance = options.PitcherEndurance;
}

// Farm levels: slots of CTeam::PlayerSlots by level 1 AAA, 2 AA, 3 A.
inline CSlotRange FarmSlots(int level) {
    return level == 1 ? kLevelAAASlots : level == 2 ? kLevelAASlots : kLevelASlots;
}

// Adds a farm squad of `count` average players (the first twelve pitchers:
// five starters, six middle relievers, a closer; then position players
// round the field) to g_Players and to the level's slots of team `number`,
// which is written back.
inline void AddFarmSquad(int number, int level, int count = kPlayersPerTeam) {
    CTeam team;
    team.Load(number);
    const CSlotRange slots = FarmSlots(level);
    for (int i = 0; i < count && slots.First + i < slots.End; ++i) {
        const int id = g_Players.GetSize() + 1;
        const bool pitcher = i < kPitchersPerTeam;
        CPlayer* p = MakePlayer(id, pitcher, pitcher ? POS_PITCHER : PositionOf((i - kPitchersPerTeam) % 13));
        if (pitcher) p->PitcherRole = static_cast<std::uint8_t>(i < 5 ? 1 : i < 11 ? 2 : 3);
        g_Players.Add(p);
        team.PlayerSlots[slots.First + i] = static_cast<std::uint16_t>(id);
    }
    team.Save(number);
}

} // namespace average_league
