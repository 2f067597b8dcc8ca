/*
 * Draws the team's six staff roles as panels and turns their buttons into release, edit and move
 * actions. Draw clears the buttons and repaints the page, DrawRole fills one panel from the member
 * Team.FindStaff gives for the role and adds that panel's buttons, and OnCommand splits a command
 * back into an action and a role. Each action reloads the staff (a move only when it happened)
 * before the redraw, so the panels show the records as changed.
 */
#include "teams/screens/CoachesScreen.h"

#include <string>
#include <utility>

#include "display/Drawing.h"
#include "display/FittedText.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "display/Boxes.h"
#include "personnel/screens/CoachEditor.h"
#include "personnel/screens/CoachList.h"
#include "personnel/screens/CoachPopups.h"
#include "records/Coach.h"
#include "records/League.h"
#include "records/MoneyText.h"
#include "records/NameTables.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/TeamSteps.h"

namespace {

// A button's command is its base plus its role, 1 to 6, so the hundreds tell the action apart.
constexpr int CMD_RELEASE_BASE = 100;  // + role
constexpr int CMD_EDIT_BASE = 200;     // + role
constexpr int CMD_MOVE_BASE = 300;     // + role

struct RolePanel {
    const char* Title;
    int X, Y;
    const char* Skill1;
    const char* Skill2;
};
// Indexed by role minus 1; X and Y are the panel's top left, and Skill1 and Skill2 label the two
// numbers RoleSkills gives, in that order.
constexpr RolePanel kRoles[kStaffRoleCount] = {
    {"HITTING COACH", 80, 152, "Batting Coach", "Pitching Coach"},
    {"PITCHING COACH", 360, 152, "Batting Coach", "Pitching Coach"},
    {"SCOUTING DIRECTOR", 640, 152, "Scout Hitters", "Scout Pitchers"},
    {"AAA MANAGER", 80, 452, "Develop Hitters", "Develop Pitchers"},
    {"AA MANAGER", 360, 452, "Develop Hitters", "Develop Pitchers"},
    {"A MANAGER", 640, 452, "Develop Hitters", "Develop Pitchers"},
};

// Roles up to STAFF_PITCHING_COACH show the coaching pair, the scouting director the scouting
// pair, and every later role the development pair.
std::pair<int, int> RoleSkills(const CCoach& c, int role) {
    if (role <= STAFF_PITCHING_COACH) return {c.HittingCoachSkill, c.PitchingCoachSkill};
    if (role == STAFF_SCOUTING_DIRECTOR) return {c.ScoutHittersSkill, c.ScoutPitchersSkill};
    return {c.DevelopHittersSkill, c.DevelopPitchersSkill};
}

} // namespace

// The signing season counts as the first: 3 seasons from year 10 run through year 12.
int ContractThroughYear(int year, int contractYears) { return year + contractYears - 1; }

bool MoveStaffRole(CTeam& team, int from, int to) {
    if (from < 1 || from > kStaffRoleCount || to < 1 || to > kStaffRoleCount || from == to) return false;
    // A swap, so a move into an occupied role exchanges the two members; a rejected move leaves
    // both ids as they were.
    std::swap(team.StaffIds[from - 1], team.StaffIds[to - 1]);
    return true;
}

CCoachesScreen::CCoachesScreen(CTeam& team) : CTeamPage(team) {
    // DrawRole finds each member through the loaded staff, so it is loaded before the first draw.
    Team.LoadStaff();
    Draw();
}

void CCoachesScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    // Every draw adds each panel's buttons again, so the old ones go first.
    Buttons.DeleteAll();
    SelectPanelTile(1);
    DrawFramedPanel(60, 45, 900, 710, 220);
    SelectPanelTile(0);
    DrawPanel(210, 60, 600, 80, 210);
    DrawTeamLogo(Team.TeamNumber, 220, 67, 70, 70);
    SetFontNumber(2);
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(0);
    PaintText(310, 85, ReadFixedBuffer(Team.Name) + " Coaches and Scouts");
    for (int role = 1; role <= kStaffRoleCount; ++role) DrawRole(role);
    if (g_MenuBar) g_MenuBar->Draw();
    DrawButtons();
    EndScreenUpdate();
}

void CCoachesScreen::DrawRole(int role) {
    const RolePanel& panel = kRoles[role - 1];
    SelectPanelTile(14);
    DrawPanel(panel.X, panel.Y, 280, 290, 200);
    SetFontNumber(15);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintText(panel.X + 140, panel.Y + 10, panel.Title);
    const CCoach* coach = Team.FindStaff(role);
    if (!coach) return;  // vacant
    SetFontNumber(5);
    SetTextAnchor(0);
    int y = panel.Y + 35;
    // Each line puts its label at +10, the colon in its own column at +120 and the value at +130,
    // then moves 18 pixels down.
    auto line = [&](const std::string& label, const std::string& value) {
        SetTextColourIndex(7);
        PaintText(panel.X + 10, y, label);
        if (!value.empty() || label != "Employment Preference:") PaintText(panel.X + 120, y, label.empty() ? "" : ":");
        SetTextColourIndex(COLOUR_WHITE);
        PaintText(panel.X + 130, y, value);
        y += 18;
    };
    line("Name", ReadFixedBuffer(coach->FirstName) + " " + ReadFixedBuffer(coach->LastName));
    line("Birthdate", std::to_string(coach->BirthMonth) + "/" + std::to_string(coach->BirthDay) + "/" +
                          std::to_string(coach->BirthYear));
    line("Age", std::to_string(coach->Age));
    line("Experience", std::to_string(coach->Experience));
    line("Preferred Job", GetCoachJobName(coach->Job));
    line("Salary", DollarText(coach->Salary));
    line("Through", std::to_string(ContractThroughYear(g_League.Year, coach->ContractYears)));
    SetTextColourIndex(7);
    // The preference takes a line for its label and puts its text on the next line, from the
    // panel's left margin.
    PaintText(panel.X + 10, y, "Employment Preference:");
    y += 18;
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(panel.X + 10, y, GetCoachMotivation(coach->Motivation));
    // The second skill line ends above the row of buttons.
    y += 26;
    SetTextColourIndex(6);
    PaintText(panel.X + 10, y, "SKILLS:");
    y += 18;
    const auto [first, second] = RoleSkills(*coach, role);
    for (const auto& [label, value] : {std::pair{panel.Skill1, first}, std::pair{panel.Skill2, second}}) {
        SetTextColourIndex(7);
        // A long label takes a smaller font and ends before the colon.
        PaintFittedText(panel.X + 10, y, label, 108, {5, 1});
        // The fitted label may have changed the font, so the colon and the word are set in font 5
        // again.
        SetFontNumber(5);
        PaintText(panel.X + 120, y, ":");
        SetSkillTextColour(value);
        PaintText(panel.X + 130, y, GetTenStepWord(value));
        y += 18;
    }
    // Left to right: Release, Edit, Move; no Edit in a challenge league.
    const int top = panel.Y + 290 - 25;
    auto add = [&](int x, int command, const char* caption) {
        Buttons.Add(new CScreenButton(x, top, x + 80, top + 18, command + role, caption));
    };
    // A computer-run team's staff can be released or moved only outside a challenge league; Edit
    // is offered outside one for every team.
    const bool mayManage = Team.IsHumanControlled || !g_League.ChallengeLeague;
    if (mayManage) add(panel.X + 10, CMD_RELEASE_BASE, "Release");
    if (!g_League.ChallengeLeague) add(panel.X + 100, CMD_EDIT_BASE, "Edit");
    if (mayManage) add(panel.X + 190, CMD_MOVE_BASE, "Move");
}

void CCoachesScreen::OnCommand(int command) {
    // Integer division keeps the hundreds: 305 gives base 300 and role 5. A role outside 1..6, or
    // a base that is none of the three, does nothing and skips the redraw.
    const int base = command / 100 * 100;
    const int role = command - base;
    if (role < 1 || role > kStaffRoleCount) return;
    if (base == CMD_RELEASE_BASE) {
        // Asked first: his record and the team's are one step.
        if (AskYesNoToDestroy("Are you sure?", "")) CommitTeamChange(&Team, [this, role] { ReleaseStaff(Team, role); });
        // Reloaded whether or not the release was confirmed.
        Team.LoadStaff();
    } else if (base == CMD_EDIT_BASE) {
        if (CCoach* coach = Team.FindStaff(role)) {
            // The editor gets the id the team holds for this role.
            coach->CoachId = Team.StaffIds[role - 1];
            EditCoach(*coach);
            g_ScreenCommand = 0;
        }
        Team.LoadStaff();
    } else if (base == CMD_MOVE_BASE) {
        // A window closed on the job popup gives no job and moves nobody;
        // a move, his record and the team's, is one step.
        const int job = ChooseCoachJob(nullptr);
        bool moved = false;
        // The change reports through moved whether the roles were exchanged, and only then is the
        // staff reloaded.
        CommitTeamChangeUnlessDropped(&Team, [this, role, job, &moved] { return moved = MoveStaffRole(Team, role, job); });
        if (moved) Team.LoadStaff();
    } else {
        return;
    }
    // Every handled command, cancelled or not, redraws the page.
    Draw();
}

void ReleaseStaff(CTeam& team, int role) { team.FireStaff(role); }
