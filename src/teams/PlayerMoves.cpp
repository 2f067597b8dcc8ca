// How a team gains and loses players: additions to the organisation and a
// level, releases to the free-agent pool, the disabled list, and the removal
// of an id from the levels and from the lineups, depth charts and staff.
#include <algorithm>
#include <cstring>
#include <string>

#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/Contracts.h"
#include "teams/RosterLevels.h"

namespace {

// A player who joins or leaves a team is written at once, except during a
// multi-day run, which writes the whole player table at its end.
void SaveMovedPlayer(const CPlayer& player, int playerId) {
    if (!g_MultiDaySimulation) player.Save(playerId);
}

constexpr int kDisabledListDays = 15;

template <std::size_t N>
void ClearId(std::uint16_t (&group)[N], int playerId) {
    for (std::uint16_t& id : group)
        if (id == playerId) id = 0;
}

// Appends the abbreviation to the team field of a season, cut to the field.
void AddTeamToField(char (&teams)[15], const std::string& separator, const std::string& abbreviation) {
    CopyToFixedBuffer(ReadFixedBuffer(teams) + separator + abbreviation, teams);
}

// A draft pick starts at the bottom of the farm; anybody else joins the
// active roster while it has room, else the highest farm level with room.
// With every block full he stays in the organisation without a level.
void PlaceOnLevel(CTeam& team, int playerId) {
    if (g_League.InDraft) {
        for (CSlotRange level : {kLevelASlots, kLevelAASlots, kLevelAAASlots})
            if (PutInFirstEmptySlot(team, level, playerId)) return;
        return;
    }
    const int limit = std::clamp<int>(g_League.RosterLimit, 0, kActiveSlots.End - kActiveSlots.First);
    if (team.CountActive() < limit &&
        PutInFirstEmptySlot(team, CSlotRange{kActiveSlots.First, kActiveSlots.First + limit}, playerId))
        return;
    for (CSlotRange level : {kLevelAAASlots, kLevelAASlots, kLevelASlots})
        if (PutInFirstEmptySlot(team, level, playerId)) return;
}

bool AddToTeam(CTeam& team, int playerId, const char* separator) {
    if (playerId == 0) return false;
    CPlayer* player = LeaguePlayer(playerId);
    // A full organisation refuses him before anything changes, so he stays
    // a free agent rather than belonging to nobody.
    if (!player || !SlotsHold(team, kOrganisationSlots, 0)) return false;

    const std::string abbreviation = ReadFixedBuffer(team.Abbreviation);
    // The season in progress is the first history slot without a year.
    if (const int season = player->FirstFreeBattingHistorySlot(); season >= 0)
        AddTeamToField(player->BattingHistory[season].Teams, separator, abbreviation);
    if (const int season = player->FirstFreePitchingHistorySlot(); player->IsPitcher && season >= 0)
        AddTeamToField(player->PitchingHistory[season].Teams, separator, abbreviation);
    player->FreeAgentYears = 0;
    player->IsFreeAgent = 0;
    SaveMovedPlayer(*player, playerId);

    PutInFirstEmptySlot(team, kOrganisationSlots, playerId);
    PlaceOnLevel(team, playerId);
    return true;
}

} // namespace

void CTeam::RemoveFromLineupsAndStaff(int playerId) {
    if (playerId == 0) return;
    ClearId(Rotation, playerId);
    ClearId(MopupRelievers, playerId);
    ClearId(MiddleRelievers, playerId);
    ClearId(SetupRelievers, playerId);
    ClearId(Closers, playerId);
    if (SpotStarter == playerId) SpotStarter = 0;
    for (CLineup& lineup : Lineups) {
        for (CLineupSpot& spot : lineup.Spots) {
            if (spot.PlayerId != playerId) continue;
            spot.PlayerId = 0;
            spot.Position = 0;
        }
    }
    for (CDepthChart& chart : DepthCharts) {
        for (auto& row : chart.Positions) {
            for (CDepthChartEntry& entry : row) {
                if (entry.PlayerId != playerId) continue;
                entry.PlayerId = 0;
                entry.StartPct = 0;
            }
        }
    }
}

void CTeam::RemoveFromRosterLevels(int playerId, bool includeDisabledList) {
    if (playerId == 0) return;
    for (CSlotRange level : {kActiveSlots, kLevelAAASlots, kLevelAASlots, kLevelASlots})
        RemoveFromSlots(*this, level, playerId);
    if (includeDisabledList) RemoveFromSlots(*this, kDisabledSlots, playerId);
}

bool CTeam::AddPlayer(int playerId) { return AddToTeam(*this, playerId, " "); }

bool CTeam::AddAllStarPlayer(int playerId) { return AddToTeam(*this, playerId, ","); }

void CTeam::ReleasePlayer(int playerId, bool clearContract) {
    if (playerId == 0) return;
    RemoveFromRosterLevels(playerId, true);
    RemoveFromLineupsAndStaff(playerId);
    RemoveFromSlots(*this, kOrganisationSlots, playerId);
    CPlayer* player = LeaguePlayer(playerId);
    if (!player) return;
    if (clearContract) player->Contract = CContractDemand{};
    player->IsFreeAgent = 1;
    NegotiationRounds(*player) = 0;
    SaveMovedPlayer(*player, playerId);
}

void CTeam::PutOnDisabledList(int playerId) {
    if (playerId == 0 || !PutInFirstEmptySlot(*this, kDisabledSlots, playerId)) return;
    RemoveFromRosterLevels(playerId, false);
    RemoveFromLineupsAndStaff(playerId);
    // Callers list the team first; a player missing from the list is still
    // the league's player of that id.
    CPlayer* player = FindPlayer(playerId);
    if (!player) player = LeaguePlayer(playerId);
    if (!player) return;
    player->DlDaysLeft = kDisabledListDays;
    AppendTransaction("1    " + ReadFixedBuffer(player->FirstName) + " " + ReadFixedBuffer(player->LastName) +
                      " was put on the DL.");
}
