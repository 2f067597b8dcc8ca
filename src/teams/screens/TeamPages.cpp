#include "teams/screens/TeamPages.h"

#include <memory>

#include "teams/screens/DepthChartScreen.h"
#include "teams/screens/LineupsScreen.h"
#include "teams/screens/PitchingStaffScreen.h"
#include "teams/screens/RosterScreen.h"
#include "teams/screens/TeamOverviewScreen.h"

namespace {

std::unique_ptr<CTeamPage> MakePage(int command, CTeam& team) {
    switch (command) {
    case 2121: return std::make_unique<CPitchingStaffScreen>(team);
    case 2122: return std::make_unique<CTeamLineupsScreen>(team);
    case 2123: return std::make_unique<CDepthChartScreen>(team);
    case 2124: return std::make_unique<CRosterScreen>(team);
    default: return nullptr;
    }
}

} // namespace

bool IsTeamPageBuilt(int command) { return command >= 2121 && command <= 2124; }

void RunTeamPageScreen(int command, CTeam& team) {
    if (auto page = MakePage(command, team)) page->Run();
}

void RunTeamOverviewPage(CTeam& team) {
    CTeamOverviewScreen page(team);
    page.Run();
}
