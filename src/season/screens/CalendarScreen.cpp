/*
 * Shows one day of the schedule as a grid of game cards and turns clicks, keys and menu choices
 * into play, sim, import, box-score and log actions. Run polls the menu bar, mouse and keyboard
 * into g_ScreenCommand, and ActOn carries out each command and usually redraws. DrawFrame deletes
 * and rebuilds the whole button list on every redraw, with DrawDay adding each card's buttons, so
 * a command exists only for what the displayed day shows. RunSimulateMenu is the entry point: it
 * refuses during the preseason, then appends a Simulate menu, draws and runs the screen.
 */
#include "season/screens/CalendarScreen.h"

#include <memory>
#include <string>
#include <utility>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/ScreenButton.h"
#include "display/Text.h"
#include "game/ResultExport.h"
#include "game/screens/BoxScoreViewer.h"
#include "platform/Files.h"
#include "records/TeamNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "season/gameimport/GameImport.h"
#include "season/screens/SimOptionsScreen.h"
#include "season/screens/SimulatingScreen.h"

namespace {

// Cards are 300 by 90 and stacked 98 apart, leaving an 8-pixel gap; columns are 320 apart, leaving
// 20 between cards side by side.
constexpr int kCardWidth = 300, kCardHeight = 90, kCardStep = 98, kColumnStep = 320;

// Any of the draft, free-agency or spring-training flags counts as preseason, and RunSimulateMenu
// then refuses to open the calendar.
bool IsPreseason() {
    return g_League.InitialDraft || g_League.InFreeAgency || g_League.InDraft || g_League.SpringTrainingOpen;
}

// Both ends are inclusive: InRange(5, 5, 5) is true.
bool InRange(int code, int first, int last) { return code >= first && code <= last; }

// A number outside 1..kMaxTeams gives a default-constructed team that is never loaded, so the card
// still has a team to read from.
std::unique_ptr<CTeam> LoadTeam(int n) {
    auto team = std::make_unique<CTeam>();
    if (n >= 1 && n <= kMaxTeams) team->Load(n);
    return team;
}

// A club's nickname, or its name without one.
std::string DisplayName(const CTeam& team) {
    return TeamNicknameOrName(team);
}

// Ids are 1-based into g_Players, so id 1 is element 0; 0 or anything past the pool gives null.
const CPlayer* PlayerById(int id) {
    if (id < 1 || id > g_Players.GetSize()) return nullptr;
    return g_Players[id - 1];
}

// An unknown id gives an empty name, so a card then shows just "W : " or "L : ".
std::string PitcherName(int id) {
    const CPlayer* p = PlayerById(id);
    return p ? ReadFixedBuffer(p->FirstName) + " " + ReadFixedBuffer(p->LastName) : "";
}

// "R J.Smith (5-3, 3.41)": the club's next starter from its active roster.
std::string NextStarterLine(CTeam& team) {
    // A NextStarter outside 1..5 falls back to the first rotation spot rather than indexing past
    // the rotation.
    const int spot = team.NextStarter >= 1 && team.NextStarter <= 5 ? team.NextStarter : 1;
    team.BuildActiveList();
    const CPlayer* p = team.FindPlayer(team.Rotation[spot - 1]);
    if (!p) return "";
    // Only the first character of the first name is kept; an empty first name leaves just the dot
    // before the last name.
    const std::string first = ReadFixedBuffer(p->FirstName);
    return std::string(1, static_cast<char>(p->Throws)) + " " + first.substr(0, 1) + "." +
           ReadFixedBuffer(p->LastName) + " (" + std::to_string(p->SeasonPitching.Wins) + "-" +
           std::to_string(p->SeasonPitching.Losses) + ", " + FormatDecimal(p->SeasonPitching.Era, 2) + ")";
}

// What "Import All" made of the day's unplayed games.
struct SImportTally {
    int Imported = 0;
    int Refused = 0;  // the file is there and was not taken
    int Missing = 0;  // no file
};

// The notice after "Import All": the same words as ever when every game
// came in, else how many did and why the others did not.
std::pair<std::string, std::string> ImportAllNotice(const SImportTally& tally) {
    // With nothing refused and nothing missing, including a day with no unplayed games, the fixed
    // wording is kept.
    if (tally.Refused == 0 && tally.Missing == 0) return {"All found games have", "been imported !"};
    // For example, 4 imported, 1 refused and 2 missing give "4 of 7 games have been imported !"
    // and "1 refused, 2 missing.".
    const int games = tally.Imported + tally.Refused + tally.Missing;
    return {std::to_string(tally.Imported) + " of " + std::to_string(games) + " games have been imported !",
            std::to_string(tally.Refused) + " refused, " + std::to_string(tally.Missing) + " missing."};
}

} // namespace

CCalendarScreen::CCalendarScreen() : Simulation(view_) {}

// The buttons were allocated with new in AddButton and belong to Buttons, which deletes them here
// and on every redraw.
CCalendarScreen::~CCalendarScreen() { Buttons.DeleteAll(); }

void CCalendarScreen::AddButton(int left, int top, int right, int bottom, int command, const std::string& caption) {
    Buttons.Add(new CScreenButton(left, top, right, bottom, command, caption));
}

void CCalendarScreen::DrawFrame() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, 1024, 768, 1000);
    // The old buttons go before any are added, so index 0 is always "Next Day >>", the button that
    // takes focus below.
    Buttons.DeleteAll();
    SelectPanelTile(14);
    DrawPanel(210, 60, 600, 60, 150);
    SetText(9, 6, 6);
    PaintShadowText(510, 65, DateLine("League date :  ", g_League.Weekday, g_League.Month, g_League.Day, g_League.Year));
    g_DrawColour = COLOUR_WHITE;
    DrawLineSegment(220, 90, 800, 90);
    AddButton(700, 97, 800, 117, kCalendarNextDay, "Next Day >>");
    AddButton(220, 97, 320, 117, kCalendarPreviousDay, "<< Previous Day");
    DrawDay();
    if (g_MenuBar) g_MenuBar->Draw();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    if (!Buttons.IsEmpty()) Buttons[0]->Focus();
    EndScreenUpdate();
    // FocusIndex is reset to match the focus given to Buttons[0], so keyboard handling starts from
    // that button.
    FocusIndex = 0;
}

void CCalendarScreen::DrawDay() {
    const int shown = Simulation.DisplayedDay;
    CScheduleDay day;
    day.Load(shown);
    SetText(9, 6, 6);
    PaintShadowText(510, 97, DateLine("Displayed date :  ", day.Weekday, day.Month, day.Day, day.Year));
    g_DrawColour = 1;
    const bool today = shown == g_League.CurrentDay;
    // Play and Import are offered only when the displayed day is the league's current day and the
    // loaded day agrees with it.
    const bool playable = today && day.DayNumber == g_League.CurrentDay;
    // Cards fill columns from (40, 140); y advances only for a slot that holds a game, but columns
    // break after slots 5 and 11 whatever they held. If only slots 0 to 2 and 6 have games, the
    // first column holds three cards and slot 6 starts the second at x = 360.
    int x = 40, y = 140, cards = 0;
    for (int slot = 0; slot < kGameSlotsPerDay; ++slot) {
        const CGameSlot& game = day.Games[slot];
        if (game.GameId > 0) {
            ++cards;
            SelectPanelTile(100);
            DrawPanel(x, y, kCardWidth, kCardHeight, 100);
            if (game.AwayTeam >= 1 && game.AwayTeam <= kMaxTeams) DrawTeamLogo(game.AwayTeam, x + 5, y + 5, 80, 80);
            if (game.HomeTeam >= 1 && game.HomeTeam <= kMaxTeams) DrawTeamLogo(game.HomeTeam, x + 110, y + 5, 80, 80);
            DrawPanel(x, y, kCardWidth, kCardHeight, 225);
            if (game.Played) {
                const auto away = LoadTeam(game.AwayTeam), home = LoadTeam(game.HomeTeam);
                // A tie counts as a home win, so the home name is drawn green and the winner line
                // goes under it.
                const bool awayWon = game.AwayRuns > game.HomeRuns;
                const std::string winner = "W : " + PitcherName(game.WinningPitcher);
                const std::string loser = "L : " + PitcherName(game.LosingPitcher);
                // The winner green, the loser red, dark enough for the light card.
                SetText(14, awayWon ? COLOUR_DARK_GREEN : COLOUR_DARK_RED, 0);
                PaintText(x + 15, y + 10, DisplayName(*away));
                SetTextColourIndex(0);
                PaintText(x + 150, y + 10, std::to_string(game.AwayRuns));
                // The innings are shown, in parentheses, only for a game longer than nine.
                if (game.Innings > 9) PaintText(x + 170, y + 10, JoinText("(", std::to_string(game.Innings), ")"));
                SetText(9, 1, 0);
                PaintText(x + 30, y + 30, awayWon ? winner : loser);
                SetText(14, awayWon ? COLOUR_DARK_RED : COLOUR_DARK_GREEN, 0);
                PaintText(x + 15, y + 50, "at " + DisplayName(*home));
                SetTextColourIndex(1);
                PaintText(x + 150, y + 50, std::to_string(game.HomeRuns));
                SetText(9, 1, 0);
                PaintText(x + 30, y + 70, awayWon ? loser : winner);
                // Log and Box commands carry the game's id, while Play, Sim and Import carry the
                // slot index.
                AddButton(x + 220, y + 25, x + 285, y + 45, kCalendarLogBase + game.GameId, "Log");
                AddButton(x + 220, y + 50, x + 285, y + 70, kCalendarBoxBase + game.GameId, "Box");
            } else if (game.GameId == GAME_KEY_ALL_STAR) {
                SetText(10, 0, 0);
                PaintText(x + 10, y + 20, ReadFixedBuffer(g_League.SubLeagues[0].Name));
                PaintText(x + 5, y + 50, "at " + ReadFixedBuffer(g_League.SubLeagues[1].Name));
                if (playable) {
                    AddButton(x + 220, y + 10, x + 285, y + 30, kCalendarPlayBase + slot, "Play");
                    AddButton(x + 220, y + 60, x + 285, y + 80, kCalendarSimBase + slot, "Sim");
                }
            } else {
                const auto away = LoadTeam(game.AwayTeam), home = LoadTeam(game.HomeTeam);
                // Win-loss records appear only on the current day.
                const auto record = [&](const CTeam& t) {
                    return today ? " (" + std::to_string(t.Wins) + "-" + std::to_string(t.Losses) + ")" : "";
                };
                // A human-controlled club's name is drawn in dark red, any other in colour 0.
                SetText(14, away->IsHumanControlled ? COLOUR_DARK_RED : 0, 0);
                PaintText(x + 15, y + 10, DisplayName(*away) + record(*away));
                SetText(14, home->IsHumanControlled ? COLOUR_DARK_RED : 0, 0);
                PaintText(x + 15, y + 50, "at " + DisplayName(*home) + record(*home));
                if (today) {
                    SetText(5, 1, 0);
                    PaintText(x + 15, y + 30, NextStarterLine(*away));
                    PaintText(x + 15, y + 70, NextStarterLine(*home));
                }
                // In an internet league Play and Sim are offered on any displayed day; Import
                // needs a playable day as well.
                if (playable || g_League.InternetLeague) {
                    AddButton(x + 220, y + 10, x + 285, y + 30, kCalendarPlayBase + slot, "Play");
                    AddButton(x + 220, y + 35, x + 285, y + 55, kCalendarSimBase + slot, "Sim");
                }
                if (playable && g_League.InternetLeague)
                    AddButton(x + 220, y + 60, x + 285, y + 80, kCalendarImportBase + slot, "Import");
            }
            y += kCardStep;
        }
        if (slot == 5 || slot == 11) {
            x += kColumnStep;
            y = 140;
        }
    }
    // Import All appears whenever the playable day shows any card, played games included; the
    // import loop skips played ones.
    if (cards > 0 && playable && g_League.InternetLeague) AddButton(700, 67, 800, 87, kCalendarImportAll, "Import All");
    if (cards == 0) {
        SelectPanelTile(11);
        DrawPanel(310, 300, 400, 70, 200);
        SetText(2, 6, 6);  // yellow: the panel is dark
        // Complete Day is offered only on the current day of a season not yet over; other empty
        // days just say so.
        if (today && !g_League.SeasonOver) {
            PaintText(510, 310, "NO SCHEDULED GAMES");
            AddButton(410, 340, 610, 360, kCalendarSimulateDay, "Complete Day");
        } else {
            PaintText(510, 320, "NO SCHEDULED GAMES");
        }
    }
}

void CCalendarScreen::ShowGamePage(int gameKey, bool boxScore) {
    // Run shows the viewer until it is closed; the viewer is destroyed when the method returns.
    auto viewer = std::make_unique<CBoxScoreViewer>(gameKey, boxScore);
    viewer->Run();
}

void CCalendarScreen::AfterRun() {
    // A command handed off by the run replaces the screen command. Below 2000 the calendar
    // redraws; at 2000 or more it is left on the stopped run's screen, and Run's exit check then
    // decides whether to leave.
    if (g_League.HandOffCommand != 0) g_ScreenCommand = g_League.HandOffCommand;
    if (g_ScreenCommand < 2000) {
        g_ScreenCommand = 0;
        DrawFrame();
    } else if (g_League.HandOffCommand != 0) {
        // What follows (the trade offers) lies on the run's screen as it
        // stopped, not under a header that still names a key to interrupt.
        DrawStoppedSimulationScreen();
    }
}

void CCalendarScreen::ActOn(int command) {
    switch (command) {
    case kCalendarNextDay:
        // The displayed day stays within 1..kDaysPerYear; stepping past either end just redraws
        // the same day.
        if (Simulation.DisplayedDay < kDaysPerYear) ++Simulation.DisplayedDay;
        DrawFrame();
        return;
    case kCalendarPreviousDay:
        if (Simulation.DisplayedDay > 1) --Simulation.DisplayedDay;
        DrawFrame();
        return;
    case kCalendarSimulateDay:
        if (Simulation.DisplayedDay == g_League.CurrentDay) {
            DrawSimulatingScreen();
            // The multi-day flag is cleared so that this run is treated as a single day.
            g_MultiDaySimulation = 0;
            Simulation.SimulateDay();
        } else {
            ShowNotice("This is not the current", "day, it can't be simmed.");
        }
        AfterRun();
        return;
    case kCalendarSimulateWeek:
    case kCalendarSimulateMonth:
    case kCalendarSimulateSeason:
        // With the season over nothing is simulated, but AfterRun still redraws or passes on any
        // hand-off.
        if (!g_League.SeasonOver) {
            if (command == kCalendarSimulateWeek) {
                Simulation.SimulateWeek();
            } else if (command == kCalendarSimulateMonth) {
                Simulation.SimulateMonth();
            } else {
                // The question is asked only outside the postseason; otherwise the run goes on
                // without stopping.
                const bool stop = !g_League.InPostseason && AskYesNo("Stop before playoffs ?", "");
                Simulation.SimulateSeason(stop);
            }
        }
        AfterRun();
        return;
    case kCalendarSimOptions: {
        CSimOptionsScreen options;
        FadeScreen();
        DrawSimOptionsScreen(options);
        RunSimOptionsScreen(options);
        // A quit chosen in the options returns without redrawing, leaving CMD_QUIT for Run to exit
        // on.
        if (g_ScreenCommand == CMD_QUIT) return;
        g_ScreenCommand = 0;
        DrawFrame();
        return;
    }
    case kCalendarImportAll: {
        // Every unplayed game of the day whose file is there; each missing or
        // refused file is named on its own, and the summary counts them. A
        // window closed meanwhile imports no more and goes on up.
        CScheduleDay day;
        day.Load(Simulation.DisplayedDay);
        SImportTally tally;
        for (const CGameSlot& slot : day.Games) {
            if (slot.GameId <= 0 || slot.GameId == GAME_KEY_ALL_STAR || slot.Played) continue;
            if (CloseRequested()) break;
            // Whether the file exists is checked before the import, so a failed import is counted
            // as refused when the file was there and as missing when it was not.
            const bool present = plat::FileExists(GameResultFilePath(slot.GameId));
            if (ImportGameResult(slot.GameId, Simulation.DisplayedDay, false, view_)) ++tally.Imported;
            else if (present) ++tally.Refused;
            else ++tally.Missing;
        }
        g_ScreenCommand = 0;
        const auto [first, second] = ImportAllNotice(tally);
        ShowNotice(first, second);
        DrawFrame();
        return;
    }
    default: break;
    }
    // The ranges are tried in order and the first match wins. Each decoded value is the slot index
    // or game id that DrawDay added to the base.
    if (InRange(command, kCalendarPlayBase, kCalendarPlayBase + 2999)) {
        Simulation.PlayGame(command - kCalendarPlayBase, false);
    } else if (InRange(command, kCalendarSimBase, kCalendarSimBase + 1999)) {
        Simulation.PlayGame(command - kCalendarSimBase, true);
    } else if (InRange(command, kCalendarImportBase, kCalendarImportBase + kGameSlotsPerDay - 1)) {
        CScheduleDay day;
        day.Load(Simulation.DisplayedDay);
        // The command carries only the slot, so the day is loaded again to find that slot's game
        // id.
        ImportGameResult(day.Games[command - kCalendarImportBase].GameId, Simulation.DisplayedDay, true, view_);
    } else if (InRange(command, kCalendarBoxBase, kCalendarBoxBase + 6999)) {
        ShowGamePage(command - kCalendarBoxBase, true);
    } else if (InRange(command, kCalendarLogBase, kCalendarLogBase + 9999)) {
        if (g_League.GenerateGameLogs)
            ShowGamePage(command - kCalendarLogBase, false);
        else
            ShowNotice("Game Logs are disabled !", "Check the Sim-Options.");
    } else {
        // Any other command returns without a redraw and leaves g_ScreenCommand as it was for Run
        // to test.
        return;
    }
    DrawFrame();
    g_ScreenCommand = 0;
}

void CCalendarScreen::Run() {
    for (;;) {
        // Cleared on every pass so a command is acted on only once.
        g_ScreenCommand = 0;
        if (g_MenuBar) g_MenuBar->Update();
        if (PollLeftClick()) {
            if (g_MenuBar) g_MenuBar->TakeChoice();
            // A menu choice takes priority over the buttons for the same click.
            if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
        }
        if (g_ScreenCommand == 0) {
            // The keyboard is read only when no click produced a command; Escape means back.
            const int key = PumpOneMessage();
            if (key == KEY_ESCAPE)
                g_ScreenCommand = CMD_BACK;
            else if (key != 0)
                HandleButtonKey(Buttons, FocusIndex, key);
        }
        // Commands from 2000 to 2999, back and quit are never passed to ActOn; the check below
        // ends the loop on them.
        if (g_ScreenCommand != 0 && g_ScreenCommand < 2000) ActOn(g_ScreenCommand);
        else if (g_ScreenCommand >= 3000 && g_ScreenCommand != CMD_BACK && g_ScreenCommand != CMD_QUIT)
            ActOn(g_ScreenCommand);
        if (InRange(g_ScreenCommand, 2000, 2999) || g_ScreenCommand == CMD_BACK || g_ScreenCommand == CMD_QUIT)
            return;
    }
}

void RunSimulateMenu(void (*buildMainMenu)()) {
    // Any hand-off left from an earlier run is cleared so that AfterRun acts only on one set
    // during this screen.
    g_League.HandOffCommand = g_League.HandOffTeam = 0;
    if (IsPreseason()) {
        ShowNotice("Finish preseason first!", "");
        g_ScreenCommand = CMD_BACK;
        return;
    }
    auto calendar = std::make_unique<CCalendarScreen>();
    // The caller's main menu is built first, and the Simulate menu is appended to it.
    if (buildMainMenu) buildMainMenu();
    if (g_MenuBar) {
        CPullDownMenu* menu = g_MenuBar->AddMenu("Simulate", 150);
        menu->AddItem("Simulate DAY", kCalendarSimulateDay);
        menu->AddItem("Simulate WEEK", kCalendarSimulateWeek);
        menu->AddItem("Simulate MONTH", kCalendarSimulateMonth);
        // During the postseason the season item is labelled for the postseason, but it sends the
        // same command.
        menu->AddItem(g_League.InPostseason ? "Simulate Postseason" : "Simulate SEASON", kCalendarSimulateSeason);
        menu->AddItem("", 0);
        menu->AddItem("Sim Options", kCalendarSimOptions);
    }
    calendar->DrawFrame();
    calendar->Run();
}
