#pragma once
// What must hold for the organisations of the open league after any end of
// day: every id on a level is in its own organisation, no player is in two
// organisations or in one while a free agent, and every active roster holds
// the roster limit of players who are not injured. Returns one line per
// fault (empty when all hold).
#include <map>
#include <string>
#include <vector>

#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"

inline std::vector<std::string> OrganisationFaults() {
    std::vector<std::string> faults;
    std::map<int, int> organisationOf;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        const std::string where = "team " + std::to_string(n) + ": ";
        std::map<int, bool> inOrganisation;
        for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) {
            const int id = team.PlayerSlots[slot];
            if (id == 0) continue;
            if (inOrganisation[id]) faults.push_back(where + "player " + std::to_string(id) + " listed twice");
            inOrganisation[id] = true;
            if (const auto [it, fresh] = organisationOf.emplace(id, n); !fresh)
                faults.push_back(where + "player " + std::to_string(id) + " also with team " +
                                 std::to_string(it->second));
            const CPlayer* p = g_Players.GetAt(id - 1);
            if (!p || p->HoldsNoPlayer()) faults.push_back(where + "slot holds no player " + std::to_string(id));
            else if (p->IsFreeAgent) faults.push_back(where + "free agent " + std::to_string(id) + " in the organisation");
        }
        int active = 0;
        for (int slot = kActiveSlots.First; slot < kDisabledSlots.End; ++slot) {
            const int id = team.PlayerSlots[slot];
            if (id == 0) continue;
            if (!inOrganisation[id])
                faults.push_back(where + "slot " + std::to_string(slot) + " holds " + std::to_string(id) +
                                 " from outside the organisation");
            if (slot >= kActiveSlots.End) continue;
            ++active;
            const CPlayer* p = g_Players.GetAt(id - 1);
            // A player out for a week or less may stay up on the bench when a
            // team mate plays his position; a longer injury goes to the list.
            if (p && p->GameStatus == GAMESTATUS_INJURED && p->InjuryDays > 7)
                faults.push_back(where + "injured player " + std::to_string(id) + " on the active roster (" +
                                 std::to_string(p->InjuryDays) + " days)");
        }
        if (active != g_League.RosterLimit)
            faults.push_back(where + std::to_string(active) + " active players, limit " +
                             std::to_string(g_League.RosterLimit));
    }
    return faults;
}
