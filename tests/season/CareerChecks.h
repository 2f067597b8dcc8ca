#pragma once
// What must hold for the open league at the end of every season of a
// career: no retired player or empty record in an organisation, a lineup,
// a depth chart, a staff or a season line; the players' batting and
// pitching lines and the teams' totals agree. One line per fault (empty
// when all hold).
#include <array>
#include <string>
#include <vector>

#include "OrganisationChecks.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"

inline bool IsNoPlayer(int id) {
    const CPlayer* p = id > 0 ? g_Players.GetAt(id - 1) : nullptr;
    return !p || p->HoldsNoPlayer() || p->IsRetired;
}

inline std::vector<std::string> CareerFaults() {
    std::vector<std::string> faults = OrganisationFaults();
    auto fault = [&faults](int team, const std::string& what, int id) {
        faults.push_back("team " + std::to_string(team) + ": " + what + " names no player " + std::to_string(id));
    };
    // hits, strikeouts, walks, runs: by the batters, the pitchers, the
    // teams' batting and the teams' pitching
    std::array<long, 4> batters{}, pitchers{}, teamBatting{}, teamPitching{};
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot)
            if (const int id = team.PlayerSlots[slot]; id != 0 && IsNoPlayer(id)) fault(n, "organisation", id);
        for (const CLineup& lineup : team.Lineups)
            for (const CLineupSpot& spot : lineup.Spots)
                if (spot.PlayerId != 0 && IsNoPlayer(spot.PlayerId)) fault(n, "lineup", spot.PlayerId);
        for (const CDepthChart& chart : team.DepthCharts)
            for (const auto& position : chart.Positions)
                for (const CDepthChartEntry& entry : position)
                    if (entry.PlayerId != 0 && IsNoPlayer(entry.PlayerId)) fault(n, "depth chart", entry.PlayerId);
        for (const std::uint16_t id : team.Rotation)
            if (id != 0 && IsNoPlayer(id)) fault(n, "rotation", id);
        const CTeamBatting& b = team.Batting;
        const CTeamPitching& p = team.Pitching;
        teamBatting = {teamBatting[0] + b.Hits, teamBatting[1] + b.Strikeouts, teamBatting[2] + b.Walks,
                       teamBatting[3] + b.Runs};
        teamPitching = {teamPitching[0] + p.HitsAllowed, teamPitching[1] + p.Strikeouts, teamPitching[2] + p.Walks,
                        teamPitching[3] + p.RunsAllowed};
    }
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        const CPlayer& p = *g_Players[i];
        const BattingLine& b = p.SeasonBatting;
        const PitchingLine& s = p.SeasonPitching;
        if ((p.HoldsNoPlayer() || p.IsRetired) && (b.PlateAppearances != 0 || s.BattersFaced != 0))
            faults.push_back("record " + std::to_string(i + 1) + " holds no player but a season line");
        batters = {batters[0] + b.Hits, batters[1] + b.Strikeouts, batters[2] + b.Walks, batters[3] + b.Runs};
        pitchers = {pitchers[0] + s.Hits, pitchers[1] + s.Strikeouts, pitchers[2] + s.Walks, pitchers[3] + s.Runs};
    }
    const char* names[] = {"hits", "strikeouts", "walks", "runs"};
    for (int k = 0; k < 4; ++k) {
        const std::string totals = std::string(names[k]) + ": batters " + std::to_string(batters[k]) + ", pitchers " +
                                   std::to_string(pitchers[k]) + ", team batting " + std::to_string(teamBatting[k]) +
                                   ", team pitching " + std::to_string(teamPitching[k]);
        if (batters[k] != pitchers[k] || batters[k] != teamBatting[k] || batters[k] != teamPitching[k])
            faults.push_back("totals disagree, " + totals);
    }
    return faults;
}
