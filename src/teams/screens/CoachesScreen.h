#pragma once
// "Coaches & Scout": the six staff members of the team in six panels;
// releasing, editing or moving one of them to another role.
#include "teams/screens/TeamPage.h"

// The last season of a contract signed for `years` seasons from `year` on.
int ContractThroughYear(int year, int contractYears);
// Exchanges the staff of two roles (1..6); a vacant role takes the member
// and leaves the other vacant. False for a role outside 1..6 or the same role.
bool MoveStaffRole(CTeam& team, int from, int to);

class CCoachesScreen : public CTeamPage {
public:
    explicit CCoachesScreen(CTeam& team);
    void Draw() override;

protected:
    void OnKey(int /*key*/) override {}  // only Escape works on this page
    void OnCommand(int command) override;

private:
    void DrawRole(int role);
};

// "Release": the staff member of the role leaves the team (he becomes
// available, his contract cleared); coach and team are saved.
void ReleaseStaff(CTeam& team, int role);
