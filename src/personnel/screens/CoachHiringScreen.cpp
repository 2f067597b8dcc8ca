/*
 * Runs the coach signing screen: a sortable list of coaches on the left, the signing team's staff
 * on the right, and a lower panel whose buttons depend on whether coach hiring, free agency or the
 * draft is under way. Run polls the main menu bar, the team menu, the list's scrollbar, the
 * buttons, the list and the keyboard in that order, each only while nothing earlier gave a
 * command, and passes the command to OnCommand. Most commands end with RebuildList, which makes a
 * new CCoachList with the same skill view and redraws everything. The signing team lives in Team
 * and TeamNumber and is reloaded after offers and rounds.
 */
#include "personnel/screens/CoachHiringScreen.h"

#include <memory>
#include <string>

#include "display/TeamMenuItems.h"
#include "display/Boxes.h"
#include "display/Choosers.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "display/TextViewer.h"
#include "personnel/CoachHiring.h"
#include "personnel/screens/CoachEditor.h"
#include "personnel/screens/CoachOfferScreen.h"
#include "personnel/screens/CoachPopups.h"
#include "personnel/screens/PeriodViews.h"
#include "players/CoachGeneration.h"
#include "reports/CoachReports.h"
#include "reports/ReportFile.h"
#include "records/TeamNames.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/NameTables.h"
#include "records/Sorting.h"
#include "records/TeamSortPredicates.h"
#include "records/TextHelpers.h"

// Last sort command, used again by Reverse Order. Its start value 20 matches no entry of
// kSortColumns, so Reverse Order before any sort only flips g_SortDescending and redraws nothing.
int g_LastSortColumn = 20;

namespace {

// Left, top and right edge of the coach list and the number of rows it shows.
constexpr int kListX = 25, kListY = 200, kListRight = 575, kListRows = 20;
// Team menu items send kFirstTeamCommand plus the team number; OnCommand takes the range up to
// kLastTeamCommand as team choices.
constexpr int kFirstTeamCommand = 3000, kLastTeamCommand = 3100;

struct SortColumn {
    int Command;
    TSortPredicate<CCoach> Predicate;
};
// Column-head commands 21..31 and their comparators; Draw gives the heads the same numbers.
constexpr SortColumn kSortColumns[] = {
    {21, CompareCoachesByName},
    {22, CompareCoachesByOccupation},
    {23, CompareCoachesByExperience},
    {24, CompareCoachesByHittingCoachSkill},
    {25, CompareCoachesByPitchingCoachSkill},
    {26, CompareCoachesByScoutingHittingSkill},
    {27, CompareCoachesByScoutingPitchingSkill},
    {28, CompareCoachesByDevelopmentHittingSkill},
    {29, CompareCoachesByDevelopmentPitchingSkill},
    {30, CompareCoachesByPreference},
    {31, CompareCoachesByAge},
};

struct StaffRole {
    const char* Title;
    const char* Skill1;
    const char* Skill2;  // null for one skill line
};
// Indexed by role - 1. A null Skill2 gives the hitting and pitching coach a single skill line; the
// other roles show two.
constexpr StaffRole kStaffRoles[kStaffRoleCount] = {
    {"HITTING COACH:", "Skills as Hitting Coach: ", nullptr},
    {"PITCHING COACH:", "Skills as Pitching Coach: ", nullptr},
    {"SCOUTING DIRECTOR:", "Skills in scouting Hitting   : ", "Skills in scouting Pitching: "},
    {"AAA MINOR LEAGUE MANAGER:", "Skills in developing Hitting   : ", "Skills in developing Pitching: "},
    {"AA MINOR LEAGUE MANAGER:", "Skills in developing Hitting   : ", "Skills in developing Pitching: "},
    {"A MINOR LEAGUE MANAGER:", "Skills in developing Hitting   : ", "Skills in developing Pitching: "},
};

// Single-skill roles give 0 as the second value; every role past the scouting director falls
// through to the development skills, which covers the three minor-league managers.
std::pair<int, int> RoleSkills(const CCoach& c, int role) {
    if (role == STAFF_HITTING_COACH) return {c.HittingCoachSkill, 0};
    if (role == STAFF_PITCHING_COACH) return {c.PitchingCoachSkill, 0};
    if (role == STAFF_SCOUTING_DIRECTOR) return {c.ScoutHittersSkill, c.ScoutPitchersSkill};
    return {c.DevelopHittersSkill, c.DevelopPitchersSkill};
}

std::string FullName(const CCoach& c) { return ReadFixedBuffer(c.FirstName) + " " + ReadFixedBuffer(c.LastName); }

void Paint(int x, int y, const std::string& text, int font, int colour, int anchor) {
    SetText(font, colour, anchor);
    PaintShadowText(x, y, text);
}

// Commands 2000..2039 and 2200..2299 count as main-menu choices and make Run return, leaving the
// command for the caller.
bool IsMainMenuCommand(int c) { return (c >= 2000 && c <= 2039) || (c >= 2200 && c <= 2299); }

} // namespace

// The signing team starts as the first human-controlled team, found by loading each team in turn;
// with none it is team 1.
CCoachHiringScreen::CCoachHiringScreen() : Team(std::make_unique<CTeam>()) {
    const int teams = g_League.ValidTeamCount();
    int chosen = 1;
    for (int n = 1; n <= teams; ++n) {
        CTeam team;
        team.Load(n);
        if (team.IsHumanControlled) {
            chosen = n;
            break;
        }
    }
    LoadSigningTeam(chosen);
    CoachList = std::make_unique<CCoachList>(kListX, kListY, kListRight, kListRows);
    CoachList->SkillView = COACH_VIEW_COACHING;
    TeamMenu = std::make_unique<CMenuBar>(705, 130, 905, 147);
    AddTeamItemsByName(*TeamMenu->AddMenu("Select Signing Team", 200), kFirstTeamCommand);
}

CCoachHiringScreen::~CCoachHiringScreen() { Buttons.DeleteAll(); }

// A new CTeam is loaded on every call and its staff read again, so the panel shows the files as
// they now are; the team number is set on the record as a byte.
void CCoachHiringScreen::LoadSigningTeam(int number) {
    TeamNumber = number;
    Team = std::make_unique<CTeam>();
    Team->Load(number);
    Team->TeamNumber = static_cast<std::uint8_t>(number);
    Team->LoadStaff();
}

// Only the skill view carries over to the new list; its sort order and scroll position start
// afresh.
void CCoachHiringScreen::RebuildList() {
    const int view = CoachList ? CoachList->SkillView : COACH_VIEW_COACHING;
    CoachList = std::make_unique<CCoachList>(kListX, kListY, kListRight, kListRows);
    CoachList->SkillView = view;
    Draw();
}

// The column is remembered even when no comparator matches it. On a match the list is sorted,
// scrolled to the top and only the list is redrawn, not the whole screen.
void CCoachHiringScreen::SortCoaches(int column) {
    g_LastSortColumn = column;
    for (const SortColumn& c : kSortColumns) {
        if (c.Command != column) continue;
        ShellSortArray<CCoach>(CoachList->Coaches, c.Predicate);
        CoachList->TopIndex = 0;
        CoachList->Draw();
        return;
    }
}

// Three states: during coach hiring a 2-by-3 grid of round and report buttons, at x = 30 + 185 *
// column (the third column spans 400..570); outside hiring, free agency and the draft, the create,
// delete-all and report buttons; otherwise a closed notice with a button to sign free agents.
void CCoachHiringScreen::DrawLowerPanel() {
    if (g_League.InCoachHiring) {
        SelectPanelTile(14);
        DrawPanel(15, 675, 570, 75, 200);
        const std::pair<int, const char*> rows[2][3] = {
            {{CMD_COACH_COMPUTER_OFFERS, "Computer Offers"}, {CMD_COACH_FINISH_ROUND, "Finish Round"},
             {CMD_COACH_FINISH_ALL, "Finish all Rounds"}},
            {{CMD_COACH_REPORT, "Available Coaches Report"}, {CMD_COACH_SIGNINGS_LOG, "Signings Log"},
             {CMD_COACH_OFFERS_REPORT, "Display Offers"}}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) {
                const int x = 30 + 185 * c, y = 690 + 25 * r;
                Buttons.Add(new CScreenButton(x, y, x + 170, y + 20, rows[r][c].first, rows[r][c].second));
            }
    } else if (!g_League.InFreeAgency && !g_League.InDraft) {
        SelectPanelTile(14);
        DrawPanel(15, 700, 570, 50, 200);
        const std::pair<int, const char*> row[3] = {{CMD_COACH_CREATE, "Create Coach"},
                                                    {CMD_COACH_DELETE_ALL, "Delete all Coaches"},
                                                    {CMD_COACH_REPORT, "Available Coaches Report"}};
        for (int c = 0; c < 3; ++c)
            Buttons.Add(new CScreenButton(30 + 185 * c, 710, 200 + 185 * c, 740, row[c].first, row[c].second));
    } else {
        SelectPanelTile(17);
        DrawPanel(15, 700, 570, 50, 200);
        Paint(300, 705, "Coaches Hiring Period is over!", 5, 6, 6);
        Buttons.Add(new CScreenButton(230, 725, 370, 745, CMD_SIGN_FREE_AGENTS, "Sign Free Agents"));
    }
}

// Draws the title, round counter, team logo and name, then each staff role with its coach, the
// team's pending offer or "NONE", and the role's skill words.
void CCoachHiringScreen::DrawStaffPanel() {
    SelectPanelTile(100);
    DrawFramedPanel(600, 70, 410, 680, 220);
    Paint(805, 80, "SIGN COACHES/SCOUTS", 2, 1, 6);
    if (g_League.InCoachHiring)
        Paint(805, 110, "Round: " + std::to_string(g_League.CoachHiringRound) + "/5", 15, 1, 6);
    g_DrawColour = 2;
    DrawLineSegment(610, 128, 1000, 128);
    DrawLineSegment(610, 148, 1000, 148);
    Paint(805, 163, "CURRENT SIGNING TEAM", 15, 1, 6);
    DrawTeamLogo(TeamNumber, 730, 183, 150, 150);
    Paint(805, 333, TeamNameWithNickname(*Team), 15, 1, 6);
    DrawLineSegment(610, 353, 1000, 353);
    Paint(805, 358, "TEAM COACHING STAFF", 15, COLOUR_DARK_RED, 6);

    // The white lines of the staff on a dark band (the panel is light). A
    // band starts below the cell of the title or offer above it, and the
    // bands go down first: lines stand 15 apart in a 16-pixel font, so a
    // band drawn after a line would cut the letters reaching below its cell.
    for (const bool bands : {true, false}) {
        // Each pass does only one kind of drawing: the first lays every band, the second paints
        // every line of text.
        const auto paint = [bands](int x, int y, const std::string& text, int font, int colour) {
            if (!bands) Paint(x, y, text, font, colour, 0);
        };
        const auto darkBand = [bands](int top, int lines) {
            if (!bands) return;
            SelectPanelTile(14);
            ShadePanel(614, top + 1, 388, 15 * lines + 1, 210);
        };
        int y = 381;
        for (int role = 1; role <= kStaffRoleCount; ++role) {
            const StaffRole& r = kStaffRoles[role - 1];
            paint(620, y, r.Title, 5, 1);
            // The pitching coach's title takes 18 pixels instead of 16.
            y += role == STAFF_PITCHING_COACH ? 18 : 16;
            const CCoach* coach = Team->FindStaff(role);
            const CCoach* offered = nullptr;
            // An offer is looked for only when the role is empty: the first listed coach whose
            // offer comes from this team for this role.
            for (int i = 0; !coach && !offered && i < CoachList->Count(); ++i) {
                const CCoach* c = CoachList->Coaches[i];
                if (c->OfferingTeam == TeamNumber && c->OfferedRole == role) offered = c;
            }
            const int skillLines = r.Skill2 ? 2 : 1;
            // A signed coach gets a band over his name and skill lines, e.g. 3 lines of height 46
            // for a scouting director; an offer leaves its own line on the light panel and bands
            // only the skill lines; an empty role gets one line for "NONE".
            if (coach) darkBand(y, 1 + skillLines);
            else if (offered) darkBand(y + 15, skillLines);  // the offer itself is dark red on the light panel
            else darkBand(y, 1);
            if (coach) {
                paint(620, y, FullName(*coach) + ", Age: " + std::to_string(coach->Age) + " Years (" +
                                  std::to_string(coach->Experience) + " Experience)",
                      5, COLOUR_WHITE);
            } else if (offered) {
                coach = offered;
                paint(620, y, "OFFERED: " + FullName(*coach) + ", Age: " + std::to_string(coach->Age) + " Years (" +
                                  std::to_string(coach->Experience) + " Exp)",
                      5, COLOUR_DARK_RED);
            } else {
                // An empty role skips the skill lines and moves down 20.
                paint(620, y, "NONE", 5, COLOUR_WHITE);
                y += 20;
                continue;
            }
            const auto [skill1, skill2] = RoleSkills(*coach, role);
            y += 15;
            paint(620, y, r.Skill1 + GetTenStepWord(skill1), 1, COLOUR_WHITE);
            if (r.Skill2) {
                y += 15;
                paint(620, y, r.Skill2 + GetTenStepWord(skill2), 1, COLOUR_WHITE);
            }
            y += 20;
        }
    }
}

// Full redraw. The lower panel's buttons are added before the others, so the button that takes
// focus is the first one of the lower panel.
void CCoachHiringScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    Buttons.DeleteAll();
    DrawLowerPanel();
    SelectPanelTile(14);
    DrawPanel(15, 70, 570, 120, 200);
    Buttons.Add(new CScreenButton(25, 89, 205, 119, CMD_COACH_VIEW_BASE + COACH_VIEW_COACHING, "Coaching Skills"));
    Buttons.Add(new CScreenButton(215, 89, 385, 119, CMD_COACH_VIEW_BASE + COACH_VIEW_SCOUTING, "Scouting Skills"));
    Buttons.Add(
        new CScreenButton(395, 89, 575, 119, CMD_COACH_VIEW_BASE + COACH_VIEW_DEVELOPMENT, "Development Skills"));
    Buttons.Add(new CScreenButton(215, 136, 385, 156, CMD_COACH_REVERSE, "Reverse Order"));
    const int view = CoachList->SkillView;
    const std::pair<int, const char*> skills[3][2] = {{{24, "Hitting Coach"}, {25, "Pitching Coach"}},
                                                      {{26, "Scout Hitting"}, {27, "Scout Pitching"}},
                                                      {{28, "Devel. Hitting"}, {29, "Devel. Pitching"}}};
    // A skill view outside 1..3 falls back to the coaching pair.
    const auto& pair = skills[view >= 1 && view <= 3 ? view - 1 : 0];
    // Heads sit side by side from x 25; their widths add up to 552, so the last ends at 577, just
    // past the list's right edge of 575.
    const struct {
        int command, width;
        const char* caption;
    } heads[] = {{21, 100, "Name"},         {22, 110, "Occupation"},       {31, 30, "Age"}, {23, 30, "Exp"},
                 {pair[0].first, 95, pair[0].second}, {pair[1].first, 95, pair[1].second}, {30, 92, "Preference"}};
    int x = 25;
    for (const auto& h : heads) {
        Buttons.Add(new CScreenButton(x, 169, x + h.width, 189, h.command, h.caption));
        x += h.width;
    }
    SelectPanelTile(0);
    DrawPanel(15, 620, 570, 45, 200);
    Paint(305, 625, "Right-click on coach/scout to make offer.", 5, COLOUR_WHITE, 6);
    // The left-click hint is left out in a challenge league, where Run never calls
    // OnLeftClickOnList.
    if (!g_League.ChallengeLeague)
        Paint(305, 642, "Left-click on coach/scout to choose between VIEW and DELETE.", 5, COLOUR_WHITE, 6);
    DrawStaffPanel();
    FocusIndex = 0;
    Buttons[0]->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    if (g_MenuBar) g_MenuBar->Draw();
    TeamMenu->Draw();
    CoachList->Draw();
    EndScreenUpdate();
}

// A HitTest of 0 means no coach under the pointer. Answer 1 opens the editor; answer 2 marks the
// coach deleted and unavailable and saves him.
void CCoachHiringScreen::OnLeftClickOnList() {
    const int id = CoachList->HitTest();
    if (id == 0) return;
    WaitLeftRelease();
    CCoach coach;
    coach.Load(id);
    coach.CoachId = id;
    const int answer = ChooseViewOrDelete(FullName(coach));
    if (answer == 1) {
        EditCoach(coach);
    } else if (answer == 2) {
        coach.Deleted = 1;
        coach.Available = 0;
        coach.Save(id);
    }
    // Anything else (the window closed on the popup) leaves the coach as he was.
    g_ScreenCommand = 0;
    RebuildList();
}

// A command that turns up while waiting for the release wins over the click. Offers are open to a
// human team, or to any team outside a challenge league; the coach is saved after the offer screen
// and the staff read again.
void CCoachHiringScreen::OnRightClick() {
    WaitRightRelease();
    if (g_ScreenCommand != 0) return;
    const int id = CoachList->HitTest();
    if (id == 0) return;
    if (Team->IsHumanControlled || !g_League.ChallengeLeague) {
        CCoach coach;
        coach.Load(id);
        coach.CoachId = id;
        RunCoachOfferScreen(*Team, coach);
        coach.Save(id);
        Team->LoadStaff();
    } else {
        ShowNotice("You cannot make offers for", "computer controlled teams.");
    }
    RebuildList();
    g_ScreenCommand = 0;
}

void CCoachHiringScreen::OnCommand(int command) {
    // The rounds' notices stand over the staff, list and round as they are now.
    CRedrawingPeriodView view([this] {
        LoadSigningTeam(TeamNumber);
        RebuildList();
    });
    switch (command) {
        case CMD_COACH_CREATE: {
            int job = ChooseCoachJob(nullptr);
            if (job >= 1) {
                // A chosen job above COACH_JOB_MINORS_MANAGER is generated as a minor-league
                // manager.
                if (job > COACH_JOB_MINORS_MANAGER) job = COACH_JOB_MINORS_MANAGER;
                GenerateCoachOnRequest(job, [](const char* text) { ShowWaitBox(text); },
                                       [](const std::string& a, const std::string& b) { ShowNotice(a, b); });
            }
            RebuildList();
            return;
        }
        case CMD_COACH_DELETE_ALL:
            if (AskYesNoToDestroy("Are you sure ?", "This will delete ALL free agent coaches!")) {
                const int count = LoadCoachCount();
                for (int id = 1; id <= count; ++id) {
                    CCoach coach;
                    coach.Load(id);
                    // Only coaches still available are marked; signed coaches are left as they
                    // are.
                    if (!coach.Available) continue;
                    coach.Available = 0;
                    coach.Deleted = 1;
                    coach.Save(id);
                }
            }
            RebuildList();
            return;
        case CMD_COACH_COMPUTER_OFFERS:
            // Once the computer has offered it refuses; otherwise the offers run only during
            // hiring and after a confirmation, committed as one step.
            if (g_League.ComputerOffersMade) ShowNotice("The computer has already offered!", "");
            else if (g_League.InCoachHiring && AskYesNoToDestroy("Have all human controlled teams", "made their offers?")) {
                ShowWaitBox("Computer Offers");
                CommitAsOneStep(MakeComputerCoachOffers);
            }
            RebuildList();
            return;
        case CMD_COACH_FINISH_ROUND:
            if (g_League.InCoachHiring) {
                // A round can be finished only after the computer's offers; the team is reloaded
                // to show the signings.
                if (g_League.ComputerOffersMade) {
                    ShowWaitBox("Next Round");
                    CommitAsOneStep([&view] { ResolveCoachSigningRound(view); });
                    LoadSigningTeam(TeamNumber);
                } else {
                    ShowNotice("The computer hasn't offered yet!", "");
                }
            }
            RebuildList();
            return;
        case CMD_COACH_FINISH_ALL:
            if (g_League.InCoachHiring && AskYesNoToDestroy("Are you sure?", "")) {
                ShowWaitBox("Finishing Rounds");
                CommitAsOneStep([&view] { FinishAllCoachRounds(view); });
                LoadSigningTeam(TeamNumber);
            }
            RebuildList();
            return;
        case CMD_COACH_REPORT:
            // A report that could not be written passes an empty path to the viewer.
            ShowTextViewer(WriteAvailableCoachesReport() ? ReportFilePath() : std::string(), "Coaches/Scouts");
            Draw();
            return;
        case CMD_COACH_SIGNINGS_LOG:
            ShowTextViewer(LeagueSubPath(fname::kNewsFolder, kCoachLogName), "Signings");
            Draw();
            return;
        case CMD_COACH_OFFERS_REPORT:
            ShowTextViewer(WriteCoachOffersReport() ? ReportFilePath() : std::string(), "Offers");
            Draw();
            return;
        case CMD_COACH_VIEW_BASE + COACH_VIEW_COACHING:
        case CMD_COACH_VIEW_BASE + COACH_VIEW_SCOUTING:
        case CMD_COACH_VIEW_BASE + COACH_VIEW_DEVELOPMENT:
            CoachList->SkillView = command - CMD_COACH_VIEW_BASE;
            Draw();
            return;
        case CMD_COACH_REVERSE:
            g_SortDescending = g_SortDescending ? 0 : 1;
            SortCoaches(g_LastSortColumn);
            return;
        default: break;
    }
    // In a challenge league the team cannot change. Otherwise team numbers 1..ValidTeamCount are
    // taken, e.g. 3005 picks team 5 when there are at least 5 teams; 3000 itself is ignored.
    if (command >= kFirstTeamCommand && command <= kLastTeamCommand) {
        if (g_League.ChallengeLeague) ShowNotice("This is the challenge mode!", "You cannot control other teams.");
        else if (command - kFirstTeamCommand <= g_League.ValidTeamCount() && command > kFirstTeamCommand)
            LoadSigningTeam(command - kFirstTeamCommand);
        Draw();
    } else if (command >= 20 && command <= 119) {
        // Name and occupation sort ascending and every later column descending, e.g. Age (31)
        // shows the oldest first. A command in 20..119 with no comparator only becomes the
        // remembered column.
        g_SortDescending = command > 22 ? 1 : 0;
        SortCoaches(command);
    }
}

void CCoachHiringScreen::Run() {
    for (;;) {
        g_ScreenCommand = 0;
        if (g_MenuBar) g_MenuBar->Update();
        TeamMenu->Update();
        if (PollLeftClick()) {
            if (g_MenuBar) g_MenuBar->TakeChoice();
            if (g_ScreenCommand == 0) TeamMenu->TakeChoice();
            if (g_ScreenCommand == 0) CoachList->HandleScrollbarClick();
            if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
            if (g_ScreenCommand == 0 && !g_League.ChallengeLeague) OnLeftClickOnList();
        }
        // The right button is checked only when the left gave no command.
        if (g_ScreenCommand == 0 && PollRightClick()) OnRightClick();
        if (g_ScreenCommand == 0) {
            const int key = PumpOneMessage();
            if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
            else if (key == KEY_UP) CoachList->ScrollUp();
            else if (key == KEY_DOWN) CoachList->ScrollDown();
            else if (key == KEY_LEFT) FocusPreviousButton(Buttons, FocusIndex);
            else if (key == KEY_RIGHT) FocusNextButton(Buttons, FocusIndex);
            else if (key == KEY_ENTER) ActivateFocusedButton(Buttons, FocusIndex);
        }
        const int command = g_ScreenCommand;
        if (command == 0) continue;
        if (IsMainMenuCommand(command) || command == CMD_QUIT || command == CMD_BACK) return;
        OnCommand(command);
    }
}

void RunCoachHiringScreen() {
    CCoachHiringScreen screen;
    screen.Draw();
    screen.Run();
    // Back becomes a redraw request for the caller; any other closing command passes through
    // unchanged.
    if (g_ScreenCommand == CMD_BACK) g_ScreenCommand = CMD_REDRAW;
}
