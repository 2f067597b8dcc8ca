/*
 * Edits the spring training plans of one team at a time, and runs, cancels, exports or imports
 * them. The plans are loaded in the constructor and saved in the destructor. Each Draw rebuilds
 * every button and fills RowIds with the player ids of the rows on the page. The row buttons'
 * command numbers carry the row index, which OnPlanCommand maps back through RowIds, so a command
 * is read against the page that produced it. Run polls the menus, buttons and keys and passes
 * commands to OnCommand until a loop-ending command arrives.
 */
#include "personnel/screens/SpringTrainingScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "display/TeamMenuItems.h"
#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "personnel/screens/CoachPopups.h"
#include "personnel/TeamNeeds.h"
#include "personnel/screens/PeriodViews.h"
#include "players/screens/PlayerScreen.h"
#include "records/TeamNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "records/TeamSortPredicates.h"
#include "records/TextHelpers.h"

namespace {

// Team menu items use 3000 plus the team number. Plan commands occupy 10000 to 90000, and within
// that range 50000 and 60000 start the lesson and player-name buttons.
constexpr int kFirstTeamCommand = 3000, kLastTeamCommand = 3100;
constexpr int kPlanBandFirst = 10000, kPlanBandLast = 90000;
constexpr int kLessonBase = 50000, kPlayerBase = 60000;

void Paint(int x, int y, const std::string& text, int font, int colour, int anchor) {
    SetText(font, colour, anchor);
    PaintShadowText(x, y, text);
}

// Main-menu commands (2000 to 2299), quit and back end the loop and are left in g_ScreenCommand
// for the caller.
bool IsLoopEnd(int c) { return (c >= 2000 && c <= 2299) || c == CMD_QUIT || c == CMD_BACK; }

struct AreaHead {
    const char* Line1;
    const char* Line2;
};
// Column heads for batters and pitchers. An empty Line1 leaves a one-line head, and the sixth
// column is the points left.
constexpr AreaHead kBatterHeads[6] = {{"Contact", "Hitting"},     {"Power", "Hitting"},
                                      {"Strike Zone", "Judgement"}, {"", "Defense"},
                                      {"Learn new", "Position"},    {"Points", "Left"}};
constexpr AreaHead kPitcherHeads[6] = {{"Pure", "Stuff"},      {"Pitching", "Velocity"}, {"Pitching", "Control"},
                                       {"", "Stamina"},        {"Learn new", "Role"},    {"Points", "Left"}};
// Each of the first four x values is the centre of a plan area's value, matching the 215 + 80j
// layout in Draw plus 35.
constexpr int kHeadX[6] = {250, 330, 410, 490, 570, 640};

} // namespace

CSpringTrainingScreen::CSpringTrainingScreen() {
    // Opens on the first human-controlled team, or team 1 if there is none.
    int chosen = 1;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        if (team.IsHumanControlled) {
            chosen = n;
            break;
        }
    }
    LoadTeam(chosen);
    // The wait box is shown while the plans are read, before the team menu is built.
    ShowWaitBox("Reading Spring Data");
    Plans.Load();
    TeamMenu = std::make_unique<CMenuBar>(755, 130, 955, 147);
    AddTeamItemsByName(*TeamMenu->AddMenu("Select Team", 200), kFirstTeamCommand);
}

// The plans are written back only here, so any edit survives only once the screen object is
// destroyed.
CSpringTrainingScreen::~CSpringTrainingScreen() {
    Buttons.DeleteAll();
    ShowWaitBox("Saving Spring Data");
    Plans.Save();
}

// Replaces the work team with a new object. The roster is sorted by last name in ascending order,
// with the global sort direction forced to 0 for the sort and then restored.
void CSpringTrainingScreen::LoadTeam(int number) {
    TeamNumber = number;
    Team = std::make_unique<CTeam>();
    Team->Load(number);
    Team->TeamNumber = static_cast<std::uint8_t>(number);
    Team->BuildRoster();
    const std::int32_t direction = g_SortDescending;
    g_SortDescending = 0;
    ShellSortArray<CPlayer>(Team->Players, ComparePlayersByLastName);
    g_SortDescending = direction;
}

// View 2 keeps only pitchers and any other view keeps non-pitchers, in the roster's last-name
// order.
std::vector<CPlayer*> CSpringTrainingScreen::ShownPlayers() const {
    std::vector<CPlayer*> shown;
    for (int i = 0; i < Team->Players.GetSize(); ++i) {
        CPlayer* p = Team->Players.GetAt(i);
        if (p && (p->IsPitcher != 0) == (View == 2)) shown.push_back(p);
    }
    return shown;
}

void CSpringTrainingScreen::ScrollUp() {
    // Moves back a whole page and stops at row 0.
    FirstRow = std::max(FirstRow - kSpringRowsPerPage, 0);
    Draw();
}

void CSpringTrainingScreen::ScrollDown() {
    const int count = static_cast<int>(ShownPlayers().size());
    // Moves forward a page, but pulls back so the last page is full. If there are fewer players
    // than a page, count minus the page size is negative, and the max brings it back to 0.
    FirstRow += kSpringRowsPerPage;
    if (FirstRow + kSpringRowsPerPage >= count) FirstRow = count - kSpringRowsPerPage;
    FirstRow = std::max(FirstRow, 0);
    Draw();
}

void CSpringTrainingScreen::Draw() {
    const bool pitchers = View == 2;
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    Buttons.DeleteAll();
    SelectPanelTile(1);
    DrawPanel(30, 70, 650, 660, 200);
    SelectPanelTile(14);
    DrawPanel(40, 80, 630, 45, 220);
    std::string title = ReadFixedBuffer(Team->Name);
    // Each char is cast to unsigned char before toupper, which is required for bytes above 127.
    std::transform(title.begin(), title.end(), title.begin(), [](char ch) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    });
    Paint(355, 87, title + " TRAINING PLAN", 2, 6, 6);
    g_DrawColour = COLOUR_WHITE;
    DrawLineSegment(40, 140, 670, 140);
    DrawLineSegment(40, 170, 670, 170);
    Buttons.Add(new CScreenButton(40, 145, 140, 165, CMD_SPRING_SCROLL_DOWN, "Scroll Down"));
    Buttons.Add(new CScreenButton(150, 145, 250, 165, CMD_SPRING_SCROLL_UP, "Scroll Up"));
    Buttons.Add(
        new CScreenButton(470, 145, 670, 165, CMD_SPRING_TOGGLE_VIEW, pitchers ? "Show Batters" : "Show Pitchers"));
    SetText(5, 6, 0);
    PaintText(50, 200, "NAME");
    PaintText(165, 200, "POS");
    SetTextAnchor(6);
    for (int h = 0; h < 6; ++h) {
        const AreaHead& head = (pitchers ? kPitcherHeads : kBatterHeads)[h];
        if (*head.Line1) PaintText(kHeadX[h], 184, head.Line1);
        PaintText(kHeadX[h], 200, head.Line2);
    }

    const std::vector<CPlayer*> shown = ShownPlayers();
    RowIds.clear();
    // Clamps the first row to the last player, so a FirstRow left over from a longer list still
    // shows the tail of a shorter one.
    const int start = shown.empty() ? 0 : std::min(FirstRow, static_cast<int>(shown.size()) - 1);
    for (int k = 0; k < kSpringRowsPerPage && start + k < static_cast<int>(shown.size()); ++k) {
        const CPlayer& p = *shown[static_cast<std::size_t>(start + k)];
        const int id = p.PlayerId, y = 225 + 20 * k;
        // RowIds[k] holds the id of row k, which is how OnPlanCommand turns a row-button command
        // back into a player.
        RowIds.push_back(id);
        const CTrainingPlanRecord* plan = Plans.GetPlan(id);
        ShadePanel(40, y, 630, 18, 200);
        const std::string first = ReadFixedBuffer(p.FirstName);
        Buttons.Add(new CScreenButton(40, y, 160, y + 18, kPlayerBase + k,
                                      first.substr(0, 1) + ". " + ReadFixedBuffer(p.LastName)));
        Paint(170, y + 2, pitchers ? GetPitcherRoleAbbreviation(p.PitcherRole) : GetPositionAbbreviation(p.Position),
              5, 9, 0);
        for (int j = 0; j < 4; ++j) {
            // Area j has a minus button at x, its value at x + 35 and a plus button at x + 50. For
            // example, j = 2 gives minus at 375, the value centred at 410 and plus at 425.
            // Commands are 10000 + 10000j + k for minus and 15000 + 10000j + k for plus.
            const int x = 215 + 80 * j;
            Buttons.Add(new CScreenButton(x, y, x + 20, y + 18, 10000 + 10000 * j + k, "-"));
            // A player with no plan shows 0 in every area.
            Paint(x + 35, y + 2, std::to_string(plan ? PlanAreaValue(*plan, pitchers, j) : 0), 5, COLOUR_WHITE, 6);
            Buttons.Add(new CScreenButton(x + 50, y, x + 70, y + 18, 15000 + 10000 * j + k, "+"));
        }
        const int lesson = plan ? plan->LearnNew : 0;
        // A lesson of 0 reads "NONE"; otherwise it is shown as a role for pitchers and a position
        // for batters.
        const std::string lessonText = lesson == 0 ? "NONE"
                                       : pitchers  ? GetPitcherRoleAbbreviation(lesson)
                                                   : GetPositionAbbreviation(lesson);
        Buttons.Add(new CScreenButton(535, y, 605, y + 18, kLessonBase + k, lessonText));
        const int left = Plans.GetPointsLeft(id);
        // Points left are drawn in colour 9 while any remain and colour 2 at zero or below.
        Paint(640, y, std::to_string(left), 5, left > 0 ? 9 : 2, 6);
    }

    // The light tile under the dark texts of the side panel, as on the
    // coach hiring screen's.
    SelectPanelTile(100);
    DrawFramedPanel(710, 70, 290, 550, 220);
    Paint(855, 80, "SPRING TRAINING", 2, 1, 6);
    g_DrawColour = 2;
    DrawLineSegment(715, 128, 995, 128);
    DrawLineSegment(715, 148, 995, 148);
    Paint(855, 163, "CURRENT TEAM", 15, 0, 6);
    DrawTeamLogo(TeamNumber, 780, 183, 150, 150);
    Paint(855, 333, TeamNameWithNickname(*Team), 15, 0, 6);
    g_DrawColour = 4;
    DrawLineSegment(715, 353, 995, 353);
    Paint(855, 358, "TEAM WEAKNESSES", 5, 0, 6);
    {
        // Computed on a copy of the team: the strengths sort its player list,
        // which this screen shows in its own order.
        CTeam scratch;
        // The needs are computed into the global g_TeamNeeds, and the weakness lines read it
        // straight back.
        scratch.Load(TeamNumber);
        ComputeTeamNeeds(scratch);
        int y = 378;
        for (const std::string& line : TeamWeaknessLines(g_TeamNeeds)) {
            // Dark red without a shadow: the panel is light.
            SetText(1, COLOUR_DARK_RED, 6);
            PaintText(855, y, line);
            y += 15;
        }
        g_DrawColour = 4;
        DrawLineSegment(715, y + 5, 995, y + 5);
    }
    Buttons.Add(new CScreenButton(720, 550, 990, 580, CMD_SPRING_ASK_STAFF, "Ask Coaching Staff"));
    SelectPanelTile(14);
    DrawFramedPanel(710, 630, 290, 95, 220);
    Buttons.Add(new CScreenButton(720, 645, 990, 675, CMD_SPRING_RUN, "Run Spring Training!"));
    Buttons.Add(new CScreenButton(720, 689, 990, 714, CMD_SPRING_CANCEL, "Cancel Spring Training"));
    // The export and import buttons exist only in an internet league, so those commands can come
    // only from there.
    if (g_League.InternetLeague) {
        SelectPanelTile(17);
        DrawPanel(30, 731, 650, 32, 200);
        Buttons.Add(new CScreenButton(40, 738, 220, 758, CMD_SPRING_EXPORT, "Export Team Training Plan"));
        Buttons.Add(new CScreenButton(320, 738, 490, 758, CMD_SPRING_IMPORT, "Import Team Training Plan"));
        Buttons.Add(new CScreenButton(500, 738, 670, 758, CMD_SPRING_IMPORT_ALL, "Import All Training Plans"));
    }
    FocusIndex = 0;
    // Focuses button 0, the "Scroll Down" button, which is always the first one added.
    Buttons[0]->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    if (g_MenuBar) g_MenuBar->Draw();
    TeamMenu->Draw();
    EndScreenUpdate();
}

// Charges nothing for itself. The five-point check applies only when the player has no lesson yet,
// so an existing lesson can be changed without spare points.
void CSpringTrainingScreen::ChooseLesson(CPlayer& player) {
    const bool pitcher = player.IsPitcher != 0;
    CTrainingPlanRecord* plan = Plans.GetPlan(player.PlayerId);
    if (!plan) return;
    if (plan->LearnNew == 0 && Plans.GetPointsLeft(player.PlayerId) < kLessonCost) {
        ShowNotice("You need 5 points to teach", pitcher ? "a new role!" : "a new position!");
        return;
    }
    const int answer = ChoosePositionOrRole(pitcher ? kChooseRole : kChoosePosition);
    const int present = pitcher ? player.PitcherRole : player.Position;
    // Choosing the player's current role or position is refused. An answer of 0 skips this check
    // and clears the lesson.
    if (answer != 0 && answer == present) {
        ShowNotice("This players is already a " +
                       (pitcher ? GetPitcherRoleName(answer) : GetPositionAbbreviation(answer)),
                   "");
        return;
    }
    plan->LearnNew = answer;
}

void CSpringTrainingScreen::OnPlanCommand(int command) {
    // Command 25003, for example, gives band 5 and row 3. Band 5 is odd, so it is a plus, and band
    // / 2 - 1 = 1 picks the second area. Bands 2 to 9 cover the four areas' minus and plus
    // buttons, while the lesson (50000) and player (60000) ranges are caught by their own tests
    // first.
    const int band = command / 5000;  // 2 minus, 3 plus of area 0; 4, 5 of area 1; ...
    const int row = command % 5000;
    const int id = row < static_cast<int>(RowIds.size()) ? RowIds[static_cast<std::size_t>(row)] : 0;
    CPlayer* player = Team->FindPlayer(id);
    CTrainingPlanRecord* plan = Plans.GetPlan(id);
    // A row with no player or no plan changes nothing, but still redraws.
    if (player && plan) {
        const bool pitcher = player->IsPitcher != 0;
        if (command >= kPlayerBase && command < kPlayerBase + 5000) {
            ShowPlayerScreen(*player, Team.get());
        } else if (command >= kLessonBase && command < kLessonBase + 5000) {
            ChooseLesson(*player);
        } else if (band >= 2 && band <= 9) {
            std::int32_t* area = PlanArea(*plan, pitcher, band / 2 - 1);
            const bool plus = band % 2 == 1;
            // An area never goes below 0, and a plus is accepted only while the player has points
            // left.
            if (!plus && *area > 0) --*area;
            if (plus && Plans.GetPointsLeft(id) > 0) ++*area;
        }
    }
    // Clears the command, including one left by the player screen, so Run goes on after this
    // redraw.
    g_ScreenCommand = 0;
    Draw();
}

void CSpringTrainingScreen::OnCommand(int command) {
    CScreenPeriodView view;
    // Plan commands are checked first, because their range covers the whole 10000 to 90000 band.
    if (command >= kPlanBandFirst && command <= kPlanBandLast) {
        OnPlanCommand(command);
        return;
    }
    if (command >= kFirstTeamCommand && command <= kLastTeamCommand) {
        // The challenge notice comes first for any team command. Command 3000 and numbers above
        // the team count are ignored, and the page is redrawn either way.
        if (g_League.ChallengeLeague) ShowNotice("This is the challenge mode!", "You cannot control other teams.");
        else if (command > kFirstTeamCommand && command - kFirstTeamCommand <= g_League.ValidTeamCount())
            LoadTeam(command - kFirstTeamCommand);
        Draw();
        return;
    }
    switch (command) {
        case CMD_SPRING_SCROLL_DOWN: ScrollDown(); break;
        case CMD_SPRING_SCROLL_UP: ScrollUp(); break;
        case CMD_SPRING_TOGGLE_VIEW:
            View = View == 1 ? 2 : 1;
            Draw();
            break;
        // After training runs, CMD_REDRAW is left for Run to handle instead of drawing here.
        case CMD_SPRING_RUN:
            if (AskYesNo("Run Spring Training?", "")) {
                RunSpringTraining(Plans, view);
                g_ScreenCommand = CMD_REDRAW;
            } else {
                Draw();
            }
            break;
        case CMD_SPRING_CANCEL:
            if (AskYesNoToDestroy("ARE YOU SURE?", "")) {
                // Closes spring training in the league record and saves it at once.
                g_League.SpringTrainingOpen = 0;
                g_League.Save();
                g_ScreenCommand = CMD_REDRAW;
            } else {
                Draw();
            }
            break;
        case CMD_SPRING_ASK_STAFF:
            AskCoachingStaff(Plans, *Team);
            Draw();
            break;
        case CMD_SPRING_EXPORT:
            ExportTeamPlan(Plans, TeamNumber, view);
            Draw();
            break;
        case CMD_SPRING_IMPORT:
            ImportTeamPlan(Plans, TeamNumber, view);
            Draw();
            break;
        case CMD_SPRING_IMPORT_ALL:
            // Imports a plan file for every team in number order, reporting through the same view.
            for (int t = 1; t <= g_League.ValidTeamCount(); ++t) ImportTeamPlan(Plans, t, view);
            Draw();
            break;
        default: break;
    }
}

void CSpringTrainingScreen::Run() {
    for (;;) {
        g_ScreenCommand = 0;
        if (g_MenuBar) g_MenuBar->Update();
        TeamMenu->Update();
        // The main menu gets the click first, then the team menu, then the buttons, and each step
        // runs only if nothing before it set a command.
        if (PollLeftClick()) {
            if (g_MenuBar) g_MenuBar->TakeChoice();
            if (g_ScreenCommand == 0) TeamMenu->TakeChoice();
            if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
        }
        if (g_ScreenCommand == 0) {
            const int key = PumpOneMessage();
            if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
            else if (key == KEY_UP) ScrollUp();
            else if (key == KEY_DOWN) ScrollDown();
            else if (key == KEY_LEFT) FocusPreviousButton(Buttons, FocusIndex);
            else if (key == KEY_RIGHT) FocusNextButton(Buttons, FocusIndex);
            else if (key == KEY_ENTER) ActivateFocusedButton(Buttons, FocusIndex);
        }
        if (g_ScreenCommand == 0) continue;
        // Checked both before and after OnCommand, so a loop-ending command set during a command's
        // own dialogs also ends the loop.
        if (IsLoopEnd(g_ScreenCommand)) return;
        OnCommand(g_ScreenCommand);
        if (IsLoopEnd(g_ScreenCommand)) return;
    }
}

void RunSpringTrainingScreen() {
    {
        CSpringTrainingScreen screen;
        screen.Draw();
        screen.Run();
    }
    if (g_ScreenCommand == CMD_BACK) g_ScreenCommand = CMD_REDRAW;
}
