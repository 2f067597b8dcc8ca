/*
 * Edits the league's schedule one day at a time. Draw paints the league date, the displayed day's
 * games as panels with a Delete button each, and a bar of commands, and it rebuilds every button
 * on each call. Run polls the menu bar, the mouse and the keys into g_ScreenCommand. Codes of this
 * screen go to OnCommand, which carries them out, clears the code and redraws. Main-menu codes,
 * Back and quit end the loop and leave the code for the caller. DisplayedDay stays within
 * 1..kDaysPerYear and picks the day that adding, deleting and redrawing act on.
 */
#include "setup/screens/ScheduleEditorScreen.h"

#include <memory>
#include <string>

#include "display/Boxes.h"
#include "display/Choosers.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/ScreenButton.h"
#include "display/Text.h"
#include "display/TextViewer.h"
#include "records/TeamNames.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/NameTables.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "setup/ScheduleEditing.h"
#include "setup/ScheduleGenerator.h"
#include "setup/ScheduleReport.h"
#include "teams/TeamLookups.h"

namespace {

// Codes of this screen's buttons. All stay below 2000, so Run does not take them for main-menu
// commands. A Delete button carries kDeleteBase plus its game slot, and OnCommand subtracts the
// base back out.
enum : int {
    kNextDay = 1,
    kPreviousDay = 2,
    kAddGame = 3,
    kAddSeries = 4,
    kGenerate = 5,
    kClear = 6,
    kReport = 7,
    kStartingDate = 8,
    kAllStarDate = 9,
    kYearStartsOn = 10,
    kDeleteBase = 5000,  // + slot
};

// Layout of a day's game panels: panels 80 high and 90 apart in a column, with columns 320 apart.
// kPackedPanelStep of 81 leaves one pixel between panels when seven share a column.
constexpr int kPanelWidth = 300, kPanelHeight = 80, kPanelStep = 90, kColumnStep = 320;
constexpr int kPanelsPerColumn = 6, kPackedPanelStep = 81;

// Reads day n of the schedule into a fresh record and returns that record.
CScheduleDay LoadDay(int n) {
    CScheduleDay day;
    day.Load(n);
    return day;
}

// "April, 3" from the day's record.
std::string MonthDay(int dayOfYear) {
    const CScheduleDay day = LoadDay(dayOfYear);
    return GetMonthName(day.Month) + ", " + std::to_string(day.Day);
}

// True for 1..ValidTeamCount. Anything else the chooser hands back counts as no team.
bool IsLeagueTeam(int n) { return n >= 1 && n <= g_League.ValidTeamCount(); }

// A club's nickname, or its name without one.
std::string DisplayName(const CTeam& team) {
    return TeamNicknameOrName(team);
}

// A number outside 1..kMaxTeams leaves the record unloaded, so a default team's name is painted.
// Human-controlled teams take text colour 2 and others take 0.
void PaintTeam(int x, int y, int number, const std::string& prefix) {
    CTeam team;
    if (number >= 1 && number <= kMaxTeams) team.Load(number);
    SetText(14, team.IsHumanControlled ? 2 : 0, 0);
    PaintText(x, y, prefix + DisplayName(team));
}

// The two teams of a new game; 0 when either chooser was left.
bool ChooseTeams(int& away, int& home) {
    away = ChooseTeam("Visiting Team:");
    home = IsLeagueTeam(away) ? ChooseTeam("Home Team:") : 0;
    return IsLeagueTeam(away) && IsLeagueTeam(home);
}

} // namespace

CScheduleEditorScreen::CScheduleEditorScreen() {
    // January 1's weekday is read from day 1's record. A league day outside 1..kDaysPerYear, such
    // as 0, shows day 1 instead.
    YearStartWeekday = LoadDay(1).Weekday;
    DisplayedDay = g_League.CurrentDay >= 1 && g_League.CurrentDay <= kDaysPerYear ? g_League.CurrentDay : 1;
}

// Buttons owns its buttons, so they are deleted with the screen.
CScheduleEditorScreen::~CScheduleEditorScreen() { Buttons.DeleteAll(); }

void CScheduleEditorScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    // Every button, the day's Delete buttons included, is rebuilt on each draw. Clearing first
    // keeps a redraw from stacking copies.
    Buttons.DeleteAll();
    auto add = [this](int left, int top, int right, int bottom, int command, const std::string& caption) {
        Buttons.Add(new CScreenButton(left, top, right, bottom, command, caption));
    };
    SelectPanelTile(14);
    DrawPanel(210, 60, 600, 60, 150);
    SetText(9, 6, 6);
    PaintShadowText(510, 65, DateLine("League date :  ", g_League.Weekday, g_League.Month, g_League.Day, g_League.Year));
    g_DrawColour = COLOUR_WHITE;
    DrawLineSegment(220, 90, 800, 90);
    add(700, 97, 800, 117, kNextDay, "Next Day >>");
    add(220, 97, 320, 117, kPreviousDay, "<< Previous Day");

    SelectPanelTile(14);
    DrawPanel(40, 700, 940, 60, 150);
    add(50, 715, 170, 745, kGenerate, "Generate Schedule");
    add(180, 715, 260, 745, kAddGame, "Add Game");
    add(270, 715, 350, 745, kAddSeries, "Add Series");
    add(360, 715, 440, 745, kClear, "Clear");
    add(450, 715, 530, 745, kReport, "Report");
    add(560, 708, 680, 728, kStartingDate, "Starting Date:");
    SetText(1, COLOUR_WHITE, 0);
    PaintText(690, 710, MonthDay(g_League.SeasonStartDay));
    // The all-star date is offered only with more than one sub-league, since the all-star panel
    // sets sub-league 0 against sub-league 1.
    if (g_League.SubLeagueCount > 1) {
        add(560, 733, 680, 753, kAllStarDate, "Allstar Date:");
        SetText(1, COLOUR_WHITE, 0);
        PaintText(690, 735, g_League.AllStarDay == 0 ? std::string("Not Scheduled") : MonthDay(g_League.AllStarDay));
    }
    add(780, 708, 880, 728, kYearStartsOn, "Year starts on:");
    SetText(1, COLOUR_WHITE, 0);
    PaintText(890, 710, GetWeekdayName(LoadDay(1).Weekday));

    DrawDisplayedDay();
    if (g_MenuBar) g_MenuBar->Draw();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    // Focus goes back to the first button, Next Day, after each draw.
    Focus = 0;
    if (!Buttons.IsEmpty()) Buttons[0]->Focus();
    EndScreenUpdate();
}

void CScheduleEditorScreen::DrawDisplayedDay() {
    const CScheduleDay day = LoadDay(DisplayedDay);
    SetText(9, 6, 6);
    PaintShadowText(510, 97, DateLine("Displayed date :  ", day.Weekday, day.Month, day.Day, day.Year));
    // Games are counted before any panel is drawn because the count picks the layout. With 18
    // games at six to a column and step 90, the last panel starts at 580 and ends at 660, above
    // the bar at 700. With 19 games at seven to a column and step 81, the seventh starts at 616
    // and ends at 696, giving columns of 7, 7 and 5.
    int games = 0;
    for (const CGameSlot& game : day.Games) games += game.GameId > 0 ? 1 : 0;
    // Six panels to a column and three columns fit above the buttons; a day
    // of more games packs seven to a column. Counted by panels, not slots,
    // so free slots leave no column short and none below the window.
    const int perColumn = games > 3 * kPanelsPerColumn ? kPanelsPerColumn + 1 : kPanelsPerColumn;
    const int step = perColumn > kPanelsPerColumn ? kPackedPanelStep : kPanelStep;
    int x = 40, y = 130, panels = 0;
    for (int slot = 0; slot < kGameSlotsPerDay; ++slot) {
        const CGameSlot& game = day.Games[slot];
        if (game.GameId <= 0) continue;
        SelectPanelTile(100);
        DrawPanel(x, y, kPanelWidth, kPanelHeight, 225);
        int deleteTop = y + 55;
        // The all-star game has no teams. It is painted as sub-league 0 at sub-league 1, and its
        // Delete button starts 5 pixels higher.
        if (game.GameId == GAME_KEY_ALL_STAR) {
            SetText(14, 0, 0);
            PaintText(x + 10, y + 10, ReadFixedBuffer(g_League.SubLeagues[0].Name));
            PaintText(x + 5, y + 40, "at " + ReadFixedBuffer(g_League.SubLeagues[1].Name));
            deleteTop = y + 50;
        } else {
            PaintTeam(x + 15, y + 10, game.AwayTeam, "");
            PaintTeam(x + 15, y + 40, game.HomeTeam, "at ");
        }
        // The command carries the slot index, not the panel count, so with free slots between
        // games each button still names its own slot.
        Buttons.Add(new CScreenButton(x + 220, deleteTop, x + 285, y + 75, kDeleteBase + slot, "Delete"));
        ++panels;
        y += step;
        if (panels % perColumn == 0) {
            x += kColumnStep;
            y = 130;
        }
    }
    if (panels == 0) {
        SelectPanelTile(14);
        DrawPanel(310, 300, 400, 70, 150);
        SetText(2, COLOUR_WHITE, 6);
        PaintText(510, 322, "NO SCHEDULED GAMES");
    }
}

void CScheduleEditorScreen::FocusNext() { FocusNextButton(Buttons, Focus); }
void CScheduleEditorScreen::FocusPrevious() { FocusPreviousButton(Buttons, Focus); }
void CScheduleEditorScreen::ActivateFocused() { ActivateFocusedButton(Buttons, Focus); }

void CScheduleEditorScreen::HandleMouse() {
    // The menu bar gets the click first. The screen's buttons see it only when the menu chose
    // nothing.
    if (g_MenuBar) g_MenuBar->TakeChoice();
    if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
}

void CScheduleEditorScreen::Run() {
    for (;;) {
        // Cleared on each pass so that a code is acted on once.
        g_ScreenCommand = 0;
        if (g_MenuBar) g_MenuBar->Update();
        if (PollLeftClick()) HandleMouse();
        if (g_ScreenCommand == 0) {
            const int key = PumpOneMessage();
            if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
            else if (key != 0) HandleButtonKey(Buttons, Focus, key);
        }
        const int command = g_ScreenCommand;
        // Codes 2000-2999 are main-menu commands. Returning leaves them in g_ScreenCommand for the
        // caller to carry out.
        if ((command >= 2000 && command <= 2999) || command == CMD_BACK || command == CMD_QUIT) return;
        if (command != 0) OnCommand(command);
    }
}

void CScheduleEditorScreen::OnCommand(int command) {
    switch (command) {
    case kNextDay:
        if (DisplayedDay < kDaysPerYear) ++DisplayedDay;
        break;
    case kPreviousDay:
        if (DisplayedDay > 1) --DisplayedDay;
        break;
    case kAddGame: AddGame(); break;
    case kAddSeries: AddSeries(); break;
    case kGenerate: GenerateSchedule(); break;
    case kClear:
        if (AskYesNoToDestroy("Are you sure ?", "")) {
            ShowWaitBox("ERASING SCHEDULE");
            // ClearSchedule runs as one committed step, and only after a yes to the destroy
            // prompt.
            CommitAsOneStep([] { g_League.ClearSchedule(); });
        }
        break;
    case kReport: {
        const std::string path = WriteScheduleReport(g_League);
        // An empty path means no report was written, so no viewer opens.
        if (!path.empty()) ShowTextViewer(path, "Schedule Report");
        break;
    }
    case kStartingDate: AskStartingDate(); break;
    case kAllStarDate: AskAllStarDate(); break;
    case kYearStartsOn: CycleYearStartWeekday(); break;
    default:
        if (command >= kDeleteBase && command < kDeleteBase + kGameSlotsPerDay) {
            DeleteGame(command - kDeleteBase);
            break;
        }
        return;  // not a command of this screen
    }
    // Only codes this screen handled reach this point. The code is cleared and the screen redrawn,
    // so the shown day and dates follow the change. Unknown codes returned above without a redraw.
    g_ScreenCommand = 0;
    Draw();
}

void CScheduleEditorScreen::AddGame() {
    FadeScreen();
    int away = 0, home = 0;
    // AddScheduledGame takes the home team before the away team, the reverse of the chooser order.
    if (ChooseTeams(away, home)) AddScheduledGame(g_League, DisplayedDay, home, away);
    g_ScreenCommand = 0;
}

namespace {
// Input limit for a date typed as "MM/DD".
constexpr std::size_t kMonthDayLength = 5;  // "MM/DD"
} // namespace

void CScheduleEditorScreen::AddSeries() {
    int away = 0, home = 0;
    if (!ChooseTeams(away, home)) {
        g_ScreenCommand = 0;
        return;
    }
    // The second line shows the chosen pair as visitor @ home. The answer is limited to as many
    // characters as kDaysPerYear has digits.
    const auto typed = AskTextUnlessClosed("Enter number of games:", GetTeamNameById(away) + " @ " + GetTeamNameById(home),
                                           TypedNumberLength(kDaysPerYear));
    // A closed prompt adds no series; OnCommand clears the command code afterwards.
    if (!typed) return;
    const int games = ReadTypedNumber(*typed);
    // Only a series running past the year's last day gets a notice. Other results pass silently.
    if (AddScheduledSeries(g_League, DisplayedDay, games, home, away) == SeriesResult::PastYearEnd)
        ShowNotice("The series would run past", "the last day of the year.");
}

void CScheduleEditorScreen::DeleteGame(int slot) { DeleteScheduledGame(DisplayedDay, slot); }

void CScheduleEditorScreen::CycleYearStartWeekday() {
    ShowWaitBox("UPDATING");
    // The qualified name calls the namespace-level CycleYearStartWeekday with the weekday held so
    // far, since an unqualified call here would name this member. Its result becomes
    // YearStartWeekday inside the same committed step.
    CommitAsOneStep([this] { YearStartWeekday = ::CycleYearStartWeekday(g_League, YearStartWeekday); });
}

void CScheduleEditorScreen::AskStartingDate() {
    // A closed prompt and an empty answer are both taken as no change. The all-star date differs:
    // there an empty answer clears the day.
    const std::string typed = AskTextUnlessClosed("Enter date (MM/DD):", "Example: 04/03", kMonthDayLength).value_or("");
    if (typed.empty()) return;
    // ParseMonthDay gives 0 for a date it cannot read. That gets a notice and leaves the starting
    // day as it was.
    const int day = ParseMonthDay(typed);
    if (day == 0) ShowNotice("Invalid date !", "");
    else SetSeasonStartDay(g_League, day);
}

void CScheduleEditorScreen::AskAllStarDate() {
    const auto answer = AskTextUnlessClosed("Enter date (MM/DD):", "Hit Enter for no date.", kMonthDayLength);
    if (!answer) return;  // a close keeps the day
    const std::string& typed = *answer;
    // The schedule's all-star slot and the league's all-star day go together.
    if (typed.empty()) {
        // Day 0 means no all-star game, and Draw then shows "Not Scheduled".
        CommitAsOneStep([] { SetAllStarDay(g_League, 0); });
        return;
    }
    const int day = ParseMonthDay(typed);
    if (day == 0) ShowNotice("Invalid date !", "");
    else CommitAsOneStep([day] { SetAllStarDay(g_League, day); });
}

void CScheduleEditorScreen::GenerateSchedule() {
    // The generator lives only as long as this call. The dialog draws over the faded editor, and
    // OnCommand redraws the editor once the dialog returns.
    auto generator = std::make_unique<CScheduleGenerator>();
    FadeScreen();
    DrawScheduleGeneratorDialog(*generator);
    RunScheduleGeneratorDialog(*generator);
}

void RunScheduleEditorScreen(void (*buildMainMenu)()) {
    // The menu bar is rebuilt before the editor is drawn, since Draw paints it.
    if (buildMainMenu) buildMainMenu();
    auto editor = std::make_unique<CScheduleEditorScreen>();
    // The editor is deleted on return. The command that ended Run stays in g_ScreenCommand.
    editor->Draw();
    editor->Run();
}
