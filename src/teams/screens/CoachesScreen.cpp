#include "teams/screens/CoachesScreen.h"

#include <string>
#include <utility>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "records/Coach.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

constexpr int CMD_MOVE_BASE = 300;  // + role

struct RolePanel {
    const char* Title;
    int X, Y;
    const char* Skill1;
    const char* Skill2;
};
constexpr RolePanel kRoles[kStaffRoleCount] = {
    {"HITTING COACH", 80, 152, "Batting Coach", "Pitching Coach"},
    {"PITCHING COACH", 360, 152, "Batting Coach", "Pitching Coach"},
    {"SCOUTING DIRECTOR", 640, 152, "Scout Hitters", "Scout Pitchers"},
    {"AAA MANAGER", 80, 452, "Develop Hitters", "Develop Pitchers"},
    {"AA MANAGER", 360, 452, "Develop Hitters", "Develop Pitchers"},
    {"A MANAGER", 640, 452, "Develop Hitters", "Develop Pitchers"},
};

std::pair<int, int> RoleSkills(const CCoach& c, int role) {
    if (role <= STAFF_PITCHING_COACH) return {c.HittingCoachSkill, c.PitchingCoachSkill};
    if (role == STAFF_SCOUTING_DIRECTOR) return {c.ScoutHittersSkill, c.ScoutPitchersSkill};
    return {c.DevelopHittersSkill, c.DevelopPitchersSkill};
}

int SkillColour(int value) { return value <= 3 ? 2 : value <= 6 ? 6 : 10; }

} // namespace

int ContractThroughYear(int year, int contractYears) { return year + contractYears - 1; }

bool MoveStaffRole(CTeam& team, int from, int to) {
    if (from < 1 || from > kStaffRoleCount || to < 1 || to > kStaffRoleCount || from == to) return false;
    std::swap(team.StaffIds[from - 1], team.StaffIds[to - 1]);
    return true;
}

CCoachesScreen::CCoachesScreen(CTeam& team) : CTeamPage(team) {
    Team.LoadStaff();
    Draw();
}

void CCoachesScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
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
    line("Salary", "$" + FormatThousands(coach->Salary));
    line("Through", std::to_string(ContractThroughYear(g_League.Year, coach->ContractYears)));
    SetTextColourIndex(7);
    PaintText(panel.X + 10, y, "Employment Preference:");
    y += 18;
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(panel.X + 10, y, GetCoachMotivation(coach->Motivation));
    y += 38;
    SetTextColourIndex(6);
    PaintText(panel.X + 10, y, "SKILLS:");
    y += 18;
    const auto [first, second] = RoleSkills(*coach, role);
    for (const auto& [label, value] : {std::pair{panel.Skill1, first}, std::pair{panel.Skill2, second}}) {
        SetTextColourIndex(7);
        PaintText(panel.X + 10, y, label);
        PaintText(panel.X + 120, y, ":");
        SetTextColourIndex(SkillColour(value));
        PaintText(panel.X + 130, y, GetTenStepWord(value));
        y += 18;
    }
    if (Team.IsHumanControlled || !g_League.ChallengeLeague) {
        const int top = panel.Y + 290 - 25;
        Buttons.Add(new CScreenButton(panel.X + 100, top, panel.X + 180, top + 18, CMD_MOVE_BASE + role, "Move"));
    }
}

void CCoachesScreen::OnCommand(int command) {
    if (command <= CMD_MOVE_BASE || command > CMD_MOVE_BASE + kStaffRoleCount) return;
    const int role = command - CMD_MOVE_BASE;
    if (MoveStaffRole(Team, role, ChooseStaffRole())) {
        Team.Save(Team.TeamNumber);
        Team.LoadStaff();
    }
    Draw();
}

int ChooseStaffRole() {
    CScreenButtonArray buttons;
    SelectPanelTile(3);
    DrawPanel(362, 250, 300, 250, 230);
    SetFontNumber(3);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintShadowText(512, 260, "Choose the new job:");
    for (int role = 1; role <= kStaffRoleCount; ++role)
        buttons.Add(new CScreenButton(392, 260 + 30 * role, 632, 282 + 30 * role, role, kRoles[role - 1].Title));
    for (int i = 0; i < buttons.GetSize(); ++i) buttons[i]->Draw();
    PresentBackBuffer();
    int result = 0;
    for (;;) {
        g_ScreenCommand = 0;
        if (PollLeftClick()) HandleButtonsMouse(buttons);
        if (g_ScreenCommand == 0 && PumpOneMessage() == KEY_ESCAPE) break;
        if (g_ScreenCommand >= 1 && g_ScreenCommand <= kStaffRoleCount) {
            result = g_ScreenCommand;
            break;
        }
        if (g_ScreenCommand == CMD_QUIT || g_ScreenCommand == CMD_BACK) break;
    }
    buttons.DeleteAll();
    g_ScreenCommand = 0;
    return result;
}
