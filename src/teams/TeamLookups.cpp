#include "teams/TeamLookups.h"

#include <memory>

#include "records/NameText.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// A zero-filled team loaded from its records; a number without a record
// leaves it zero, so its texts read empty.
std::unique_ptr<CTeam> LoadTemporaryTeam(int team) {
    auto t = std::make_unique<CTeam>();
    if (team > 0) t->Load(team);
    return t;
}

} // namespace

std::string GetTeamNameById(int team) { return ReadNameField(LoadTemporaryTeam(team)->Name); }

std::string GetTeamAbbreviationById(int team) { return ReadFixedBuffer(LoadTemporaryTeam(team)->Abbreviation); }

bool FindPlayerInRoster(const CTeam& team, int playerId) {
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot)
        if (team.PlayerSlots[slot] == playerId) return false;
    return true;
}
