/*
 * Loads every valid team into a temporary list, sorts it by name and adds one item per team. Each
 * item's command is firstCommand plus the team number (500 + 3 = 503), and the list then frees the
 * teams.
 */
#include "display/TeamMenuItems.h"

#include <memory>

#include "display/MenuBar.h"
#include "records/League.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TeamSortPredicates.h"
#include "records/TextHelpers.h"

void AddTeamItemsByName(CPullDownMenu& menu, int firstCommand) {
    CTeamList teams;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        auto team = std::make_unique<CTeam>();
        team->Load(n);
        team->TeamNumber = static_cast<std::uint8_t>(n);
        teams.Add(team.release());
    }
    g_SortDescending = 0;
    ShellSortArray<CTeam>(teams, CompareTeamsByName);
    for (int i = 0; i < teams.GetSize(); ++i)
        menu.AddItem(ReadFixedBuffer(teams[i]->Name), firstCommand + teams[i]->TeamNumber);
    teams.DeleteAll();
}
