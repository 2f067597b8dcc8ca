/*
 * Maps the team-menu commands to their page classes and runs the chosen page's loop, leaving its
 * ending command in g_ScreenCommand for the main loop.
 */
#include "teams/screens/TeamPages.h"

#include <memory>

#include "records/League.h"
#include "teams/screens/CoachesScreen.h"
#include "teams/screens/DepthChartScreen.h"
#include "teams/screens/FrontOfficeScreen.h"
#include "teams/screens/LineupsScreen.h"
#include "teams/screens/PitchingStaffScreen.h"
#include "teams/screens/RosterScreen.h"
#include "teams/screens/TeamOverviewScreen.h"
#include "teams/screens/TeamScheduleScreen.h"
#include "teams/screens/TeamSetupScreen.h"

namespace {

// 2128 (News) has no case because CTeamPage::Run handles it in every page, and 2120 (the overview)
// is built by RunTeamOverviewPage, so both fall to nullptr.
std::unique_ptr<CTeamPage> MakePage(int command, CTeam& team) {
    switch (command) {
    case 2121: return std::make_unique<CPitchingStaffScreen>(team);
    case 2122: return std::make_unique<CTeamLineupsScreen>(team);
    case 2123: return std::make_unique<CDepthChartScreen>(team);
    case 2124: return std::make_unique<CRosterScreen>(team);
    case 2125: return std::make_unique<CFrontOfficeScreen>(team);
    // The schedule opens on the league's current month; its constructor clamps the month to 1..12.
    case 2126: return std::make_unique<CTeamScheduleScreen>(team, g_League.Month);
    case 2127: return std::make_unique<CTeamSetupScreen>(team);
    case 2129: return std::make_unique<CCoachesScreen>(team);
    default: return nullptr;
    }
}

} // namespace

// This covers exactly the eight commands that MakePage builds.
bool IsTeamPageBuilt(int command) { return command >= 2121 && command <= 2129 && command != 2128; }

void RunTeamPageScreen(int command, CTeam& team) {
    // An unknown command builds nothing, so no page runs and g_ScreenCommand stays as it was.
    if (auto page = MakePage(command, team)) page->Run();
}

void RunTeamOverviewPage(CTeam& team) {
    CTeamOverviewScreen page(team);
    page.Run();
}
