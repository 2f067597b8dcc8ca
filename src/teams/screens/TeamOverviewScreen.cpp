/*
 * Shows a team's overview page. It has a record header, one roster level at a time chosen by five
 * tabs, the expiring contracts, today's and the last game, the hot and cold players and the week's
 * best line. Draw clears the buttons and the drawing steps add them again, so button commands come
 * from the latest drawing. The six player lists are built from Team and rebuilt after a step that
 * changes it. Clicks open a player's viewer, a right click on an expiring contract opens extension
 * talks, and commands switch tabs, open box scores, toggle control or sort the list.
 */
#include "teams/screens/TeamOverviewScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/FittedText.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "game/screens/BoxScoreViewer.h"
#include "players/HotColdForm.h"
#include "players/screens/ContractOfferScreen.h"
#include "records/TeamNames.h"
#include "records/ScheduleDay.h"
#include "records/TextJoin.h"
#include "teams/LineOfTheWeek.h"
#include "teams/RosterLevels.h"
#include "teams/TeamLookups.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/TeamSteps.h"
#include "teams/screens/TeamTablePage.h"

namespace {

// CMD_TAB_BASE+0..4 select the tabs "Active" to "All"; CMD_OVERVIEW is handled by
// ClearsCommandAtPassStart.
constexpr int CMD_CONTROL = 220;
constexpr int CMD_TAB_BASE = 415;  // + tab 0..4
constexpr int CMD_OVERVIEW = 2120;

struct ListSpec {
    int Top, Rows, Mode;
};
// The five tab lists share one place (top 240, 15 rows); the sixth, expiring contracts, sits below
// at 620 with 6 rows.
constexpr ListSpec kLists[6] = {{240, 15, LIST_ACTIVE_ROSTER}, {240, 15, LIST_AAA}, {240, 15, LIST_AA},
                                {240, 15, LIST_A},             {240, 15, LIST_ORGANISATION},
                                {620, 6, LIST_EXPIRING_CONTRACTS}};

void PaintShadowLeft(int x, int y, const std::string& text) {
    SetTextAnchor(0);
    PaintShadowText(x, y, text);
}

} // namespace

// For example, 3.0 formats as "3.0" and loses ".0" to give "3", 2.5 stays "2.5", and exactly 0
// shows "-".
std::string GamesBehindText(double gamesBehind) {
    if (gamesBehind == 0) return "-";
    std::string text = FormatDecimal(gamesBehind, 1);
    if (text.size() >= 2 && text.back() == '0') text.resize(text.size() - 2);
    return text;
}

// A streak of 4 gives "W4" and -3 gives "L3"; no streak gives a single space.
std::string StreakText(int streak) {
    if (streak > 0) return JoinText("W", std::to_string(streak));
    if (streak < 0) return JoinText("L", std::to_string(-streak));
    return " ";
}

// An id of 0 or less, or one LeaguePlayer cannot find, gives an empty line.
std::string DecisionText(int pitcherId, bool won) {
    const CPlayer* p = pitcherId > 0 ? LeaguePlayer(pitcherId) : nullptr;
    if (!p) return {};
    return std::string(won ? "W : " : "L : ") + ReadFixedBuffer(p->FirstName) + " " + ReadFixedBuffer(p->LastName);
}

namespace {

// How many days back DrawLastGames looks for a played game.
constexpr int kLastGameSearchDays = 31;

std::string ShownName(const CTeam& team) {
    return TeamNicknameOrName(team);
}

// A slot with GameId 0 holds no game.
bool IsTeamGame(const CGameSlot& g, int team) {
    return g.GameId != 0 && (g.HomeTeam == team || g.AwayTeam == team);
}

// "R John Smith (7-3, 3.45)": the probable starter of a team, or empty.
std::string ProbableStarter(CTeam& team) {
    team.BuildActiveList();
    // NextStarter counts from 1, so a value outside 1..5 names no starter.
    const int slot = team.NextStarter - 1;
    if (slot < 0 || slot >= 5) return {};
    const CPlayer* p = team.FindPlayer(team.Rotation[slot]);
    if (!p) return {};
    return std::string(1, static_cast<char>(p->Throws)) + " " + ReadFixedBuffer(p->FirstName) + " " +
           ReadFixedBuffer(p->LastName) + " (" + std::to_string(p->SeasonPitching.Wins) + "-" +
           std::to_string(p->SeasonPitching.Losses) + ", " + FormatDecimal(p->SeasonPitching.Era, 2) + ")";
}

} // namespace

CTeamOverviewScreen::CTeamOverviewScreen(CTeam& team) : CTeamPage(team) {
    // The roster is built before the lists that read the team's players.
    Team.BuildRoster();
    RebuildLists();
    Draw();
}

void CTeamOverviewScreen::RebuildLists() {
    // All six lists span x 25..600 over the same team.
    for (int i = 0; i < 6; ++i)
        Lists[i] = std::make_unique<CPlayerList>(25, kLists[i].Top, 600, kLists[i].Rows, kLists[i].Mode, &Team, false, 0);
}

void CTeamOverviewScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    // The draw steps add their buttons again after this clear. The header's control button is
    // added first, so it takes the focus.
    Buttons.DeleteAll();
    DrawHeader();
    DrawRosterArea();
    DrawGamePanels();
    DrawFreeAgentArea();
    FocusIndex = 0;
    if (!Buttons.IsEmpty()) Buttons[0]->Focus();
    // Of the tab lists, only the selected one is drawn, along with the expiring-contracts list.
    CurrentList().Draw();
    Lists[kFreeAgentList]->Draw();
    if (g_MenuBar) g_MenuBar->Draw();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    EndScreenUpdate();
}

void CTeamOverviewScreen::DrawHeader() {
    SelectPanelTile(14);
    DrawPanel(15, 45, 990, 60, 200);
    DrawTeamLogo(Team.TeamNumber, 20, 50, 50, 50);
    DrawTeamLogo(Team.TeamNumber, 530, 50, 50, 50);
    SetFontNumber(2);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintShadowText(300, 50, ReadFixedBuffer(Team.Name) + " " + ReadFixedBuffer(Team.Nickname));
    // Its label shows who manages the team; pressing it sends CMD_CONTROL.
    Buttons.Add(new CScreenButton(200, 82, 400, 100, CMD_CONTROL,
                                  Team.IsHumanControlled ? "Controlled by: Human Manager"
                                                         : "Controlled by: Computer Manager"));
    g_DrawColour = 8;
    DrawLineSegment(588, 45, 588, 105);
    SetFontNumber(1);
    SetTextColourIndex(COLOUR_WHITE);
    PaintShadowLeft(600, 55, "Record: " + std::to_string(Team.Wins) + "-" + std::to_string(Team.Losses) + ", " +
                                 FormatDecimal(Team.WinningPercentage, 3) + " PCT");
    PaintShadowLeft(780, 55, "Position in Division : " + std::to_string(Team.DivisionPosition));
    PaintShadowLeft(600, 70, "Games behind Leader : " + GamesBehindText(Team.GamesBehind) + " GB");
    PaintShadowLeft(780, 70, "Streak: " + StreakText(Team.Streak));
    PaintShadowLeft(600, 85, "Team Batting AVG: " + FormatDecimal(Team.TeamAverage, 3));
    PaintShadowLeft(780, 85, "Team Pitching ERA: " + FormatDecimal(Team.TeamEra, 2));
}

void CTeamOverviewScreen::DrawRosterArea() {
    SelectPanelTile(0);
    DrawPanel(15, 110, 570, 120, 200);
    static constexpr const char* kTabs[] = {"Active", "AAA", "AA", "A", "All"};
    // The tabs fill x 325..575, 50 pixels each, right of the title box filled next (25..325).
    for (int i = 0; i < 5; ++i)
        Buttons.Add(new CScreenButton(325 + 50 * i, 120, 375 + 50 * i, 140, CMD_TAB_BASE + i, kTabs[i]));
    g_DrawColour = 14;
    FillBox(25, 119, 325, 140);
    const std::string count = std::to_string(CurrentList().Count());
    std::string title;
    switch (Tab) {
    case 0:
        // The active tab shows its count against the league limit; the other tabs show the shown
        // list's count.
        title = "Active Roster (" + std::to_string(Team.CountActive()) + "/" + std::to_string(g_League.RosterLimit) + ")";
        break;
    case 1: title = "AAA " + ReadFixedBuffer(Team.LevelAAAName) + " Roster (" + count + ")"; break;
    case 2: title = "AA " + ReadFixedBuffer(Team.LevelAAName) + " Roster (" + count + ")"; break;
    case 3: title = "A " + ReadFixedBuffer(Team.LevelAName) + " Roster (" + count + ")"; break;
    default: title = "Full Roster (" + count + ")"; break;
    }
    // A farm team's long name takes a smaller font rather than run under
    // the tabs; the title starts further left when it needs the room.
    constexpr int kTitleLeft = 125, kTitleRight = 325 - 5;
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(0);
    int left = kTitleLeft;
    // Example: a 250-pixel title gets left = max(30, min(125, 318-250)) = 68 and ends at 320, so
    // it fits. A 300-pixel title would start at 30 and end at 332, so the next font is tried. If
    // no font fits, font 1 stays and the clip below cuts the text.
    for (const int font : {3, 8, 1}) {
        SetFontNumber(font);
        left = std::max(30, std::min(kTitleLeft, kTitleRight - 2 - TextWidth(title)));
        if (left + TextWidth(title) + 2 <= kTitleRight) break;
    }
    PaintClippedShadowText(left, 122, title, kTitleRight - 2 - left);
    AddPlayerListButtons(CurrentList(), Buttons);
}

void CTeamOverviewScreen::DrawFreeAgentArea() {
    SelectPanelTile(0);
    DrawPanel(15, 560, 570, 56, 220);
    SetTextAnchor(0);
    SetTextColourIndex(COLOUR_WHITE);
    SetFontNumber(5);
    PaintText(25, 565, "Possible Free Agents:");
    SetFontNumber(1);
    PaintText(200, 565, "(Right-click on player to make contract extention offer.)");
    struct Head {
        const char* Text;
        int X;
    };
    static constexpr Head kHeads[] = {{"Pos", 22},  {"Name", 92}, {"Age", 189}, {"Salary", 229}, {"AVG", 297},
                                      {"AVG", 342}, {"SLG", 387}, {"SLG", 432}, {"ERA", 473},    {"ERA", 518}};
    for (const Head& h : kHeads) PaintText(h.X, 595, h.Text);
    // Each stat has two columns, the current year over the first and the year before over the
    // second.
    for (int x : {294, 384, 470}) PaintText(x, 580, std::to_string(g_League.Year));
    for (int x : {339, 429, 515}) PaintText(x, 580, std::to_string(g_League.Year - 1));
}

void CTeamOverviewScreen::DrawGamePanels() {
    DrawTodaysGames();
    DrawLastGames();
    SelectPanelTile(0);
    DrawPanel(590, 235, 415, 200, 180);
    BlitSurface(g_HotPicture, kFormPictureX, kHotPictureY, kFormPictureWidth, kFormPictureHeight, 0);
    DrawPanel(590, 440, 415, 200, 180);
    BlitSurface(g_NotPicture, kFormPictureX, kColdPictureY, kFormPictureWidth, kFormPictureHeight, 0);
    // The marks are set before DrawHotAndCold reads them.
    MarkHotAndCold();
    DrawHotAndCold();
    DrawLineOfTheWeek();
}

// Scratch marks of this drawing: every player of the organisation is
// judged afresh, his split lines holding the run that is listed.
void CTeamOverviewScreen::MarkHotAndCold() {
    // Each player is reset and judged again. A non-pitcher with at least battingMinGames logged
    // games is judged by his rated average; everyone else, pitchers and hitters with fewer logs
    // alike, is judged by his rated ERA.
    for (int i = 0; i < Team.Players.GetSize(); ++i) {
        CPlayer& p = *Team.Players[i];
        p.SplitBatting = {};
        p.SplitPitching = {};
        if (!p.IsPitcher && p.BattingGameLogSize() >= kOverviewFormRules.battingMinGames)
            MarkBattingForm(p, RatedBattingAverage(p), kOverviewFormRules);
        else
            MarkPitchingForm(p, RatedEra(p), kOverviewFormRules);
    }
}

void CTeamOverviewScreen::DrawHotAndCold() {
    // Below its picture a panel holds three entries of two lines each; a
    // fourth would reach the next picture or the panel's edge.
    constexpr int kShown = 3, kGap = 3;
    struct Panel {
        int Status, Top, Colour;
    };
    // Hot players go in colour 6 under the hot picture, cold ones in colour 10 under the cold
    // picture.
    for (const Panel& panel : {Panel{FORM_HOT, kHotPictureY + kFormPictureHeight + kGap, 6},
                               Panel{FORM_COLD, kColdPictureY + kFormPictureHeight + kGap, 10}}) {
        int shown = 0;
        for (int i = 0; i < Team.Players.GetSize() && shown < kShown; ++i) {
            const CPlayer& p = *Team.Players[i];
            if (p.FormStatus != panel.Status) continue;
            const int y = panel.Top + 33 * shown++;
            SetTextAnchor(0);
            SetFontNumber(5);
            SetTextColourIndex(panel.Colour);
            PaintText(675, y, ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName));
            SetFontNumber(1);
            SetTextColourIndex(COLOUR_WHITE);
            PaintText(675, y + 17, p.IsPitcher ? RecentPitchingText(p) : RecentBattingText(p));
        }
    }
}

void CTeamOverviewScreen::DrawLineOfTheWeek() {
    DrawTeamLogo(Team.TeamNumber, 743, 647, 100, 100);
    SelectPanelTile(0);
    DrawPanel(591, 645, 415, 107, 210);
    SetTextColourIndex(COLOUR_WHITE);
    SetFontNumber(5);
    SetTextAnchor(6);
    PaintText(798, 655, "LINE OF THE WEEK:");
    std::vector<const CPlayer*> players;
    for (int i = 0; i < Team.Players.GetSize(); ++i) players.push_back(Team.Players[i]);
    const SLineOfTheWeek best = FindLineOfTheWeek(players, g_League.CurrentDay);
    SetFontNumber(9);
    if (!best.Player) {
        PaintText(798, 685, "NONE");
        return;
    }
    const CPlayer& p = *best.Player;
    // The date and the opponent come from whichever log entry the best line holds.
    const int day = best.Batting ? best.Batting->Day : best.Pitching->Day;
    const int month = best.Batting ? best.Batting->Month : best.Pitching->Month;
    const int opponent = best.Batting ? best.Batting->Opponent : best.Pitching->Opponent;
    PaintText(798, 685, ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName) + " against " +
                            GetTeamNameById(opponent) + ", " + std::to_string(month) + "/" + std::to_string(day) +
                            "/" + std::to_string(g_League.Year));
    struct Column {
        const char* Head;
        int X;
        std::string Value;
    };
    std::vector<Column> columns;
    if (const PitchingGameLogEntry* e = best.Pitching) {
        // For example, 6 innings and 2 thirds show "6.2", and no thirds show "6".
        const std::string innings = e->Thirds > 0
                                        ? JoinText(std::to_string(e->Innings), ".", std::to_string(e->Thirds))
                                        : std::to_string(e->Innings);
        // Only a win fills DEC, and empty values are not painted.
        columns = {{"IP", 713, innings},
                   {"HA", 743, std::to_string(e->Hits)},
                   {"R", 773, std::to_string(e->Runs)},
                   {"ER", 803, std::to_string(e->EarnedRuns)},
                   {"BB", 833, std::to_string(e->Walks)},
                   {"K", 863, std::to_string(e->Strikeouts)},
                   {"DEC", 903, e->Decision == DECISION_WIN ? "WIN" : ""}};
    } else {
        const BattingGameLogEntry* b = best.Batting;
        columns = {{"AB", 733, std::to_string(b->AtBats)},
                   {"R", 773, std::to_string(b->Runs)},
                   {"H", 813, std::to_string(b->Hits)},
                   {"RBI", 853, std::to_string(b->RunsBattedIn)},
                   {"HR", 893, std::to_string(b->HomeRuns)}};
    }
    SetTextAnchor(2);
    for (const Column& c : columns) {
        SetFontNumber(6);
        PaintText(c.X, 710, c.Head);
        SetFontNumber(3);
        if (!c.Value.empty()) PaintText(c.X, 725, c.Value);
    }
}

void CTeamOverviewScreen::DrawTodaysGames() {
    CScheduleDay day;
    // Outside 1..kDaysPerYear the day stays empty, so the NONE panel shows.
    if (g_League.CurrentDay >= 1 && g_League.CurrentDay <= kDaysPerYear) day.Load(g_League.CurrentDay);
    int shown = 0;
    for (const CGameSlot& g : day.Games) {
        if (!IsTeamGame(g, Team.TeamNumber) || g.Played) continue;
        // Each further unplayed game that day is drawn 5 pixels right and 30 below the one before.
        const int dx = 5 * shown, dy = 30 * shown;
        const int opponent = g.HomeTeam == Team.TeamNumber ? g.AwayTeam : g.HomeTeam;
        DrawTeamLogo(opponent, 640 + dx, 120 + dy, 100, 100);
        SelectPanelTile(0);
        DrawPanel(590 + dx, 110 + dy, 196, 120, 215);
        SetFontNumber(5);
        SetTextAnchor(0);
        SetTextColourIndex(6);
        PaintText(597 + dx, 120 + dy, "TODAYS GAME:");
        const int sides[2] = {g.AwayTeam, g.HomeTeam};
        for (int side = 0; side < 2; ++side) {
            CTeam team;
            // Each side is loaded from its saved record for its name, record and starter.
            team.Load(sides[side]);
            const int y = (side == 0 ? 150 : 185) + dy;
            // The black (or red) club line on a light strip: the panel is dark.
            SelectPanelTile(100);
            ShadePanel(600 + dx, y - 1, 182, 18, 200);
            SetFontNumber(9);
            // Human-managed clubs are named in dark red.
            SetTextColourIndex(team.IsHumanControlled ? COLOUR_DARK_RED : 0);
            PaintText(605 + dx, y, std::string(side == 1 ? "at " : "") + ShownName(team) + " (" +
                                      std::to_string(team.Wins) + "-" + std::to_string(team.Losses) + ")");
            // The roster is built before ProbableStarter looks up the starter among this team's
            // players.
            team.BuildRoster();
            const std::string starter = ProbableStarter(team);
            SetFontNumber(1);
            SetTextColourIndex(COLOUR_WHITE);
            if (!starter.empty()) PaintText(600 + dx, y + 15, starter);
        }
        ++shown;
    }
    if (shown > 0) return;
    SelectPanelTile(0);
    DrawPanel(590, 110, 196, 120, 215);
    SetFontNumber(5);
    SetTextAnchor(0);
    SetTextColourIndex(6);
    PaintText(597, 120, "TODAYS GAME:");
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(597, 140, "NONE");
}

void CTeamOverviewScreen::DrawLastGames() {
    // Back from today to the first day with a played game of the team, at
    // most a month back (no games: the off-season).
    CScheduleDay day;
    bool found = false;
    const int today = g_League.CurrentDay;
    // Searches from today, capped at the year's last day, back to today-31 but not below day 1,
    // stopping on the first day with a played game of this team; day keeps that day. Example:
    // today 100 with the last game on 98 loads days 100, 99 and 98.
    for (int d = std::min<int>(today, kDaysPerYear); d >= 1 && d >= today - kLastGameSearchDays && !found; --d) {
        day = CScheduleDay();  // a day that cannot be read holds no games
        day.Load(d);
        for (const CGameSlot& g : day.Games) found |= IsTeamGame(g, Team.TeamNumber) && g.Played;
    }
    int shown = 0;
    for (const CGameSlot& g : day.Games) {
        // Without a found day, day may hold an unplayed date, so nothing is drawn from it.
        if (!found || !IsTeamGame(g, Team.TeamNumber) || !g.Played) continue;
        const int dx = 5 * shown, dy = 30 * shown;
        const int opponent = g.HomeTeam == Team.TeamNumber ? g.AwayTeam : g.HomeTeam;
        DrawTeamLogo(opponent, 850 + dx, 120 + dy, 100, 100);
        SelectPanelTile(0);
        DrawPanel(798 + dx, 110 + dy, 207, 120, 215);
        SetFontNumber(5);
        SetTextAnchor(0);
        SetTextColourIndex(6);
        PaintText(805 + dx, 120 + dy, "LAST GAME:");
        PaintText(900 + dx, 120 + dy,
                  std::to_string(day.Month) + "/" + std::to_string(day.Day) + "/" + std::to_string(day.Year) + ":");
        const bool awayWon = g.AwayRuns > g.HomeRuns;
        struct Side {
            int Team, Runs, Y;
            bool Won;
            const char* Prefix;
        };
        const Side sides[2] = {{g.AwayTeam, g.AwayRuns, 150, awayWon, ""}, {g.HomeTeam, g.HomeRuns, 185, !awayWon, "at "}};
        for (const Side& side : sides) {
            CTeam team;
            team.Load(side.Team);
            SetFontNumber(9);
            // The winner is in colour 3 and the loser in 2; each side's line names the winning or
            // the losing pitcher.
            SetTextColourIndex(side.Won ? 3 : 2);
            PaintText(815 + dx, side.Y + dy, side.Prefix + ShownName(team));
            PaintText(950 + dx, side.Y + dy, std::to_string(side.Runs));
            // The innings count is shown only for extra innings.
            if (g.Innings > 9) PaintText(970 + dx, side.Y + dy, JoinText("(", std::to_string(g.Innings), ")"));
            SetFontNumber(1);
            SetTextColourIndex(COLOUR_WHITE);
            PaintText(830 + dx, side.Y + 18 + dy,
                      DecisionText(side.Won ? g.WinningPitcher : g.LosingPitcher, side.Won));
        }
        // The command carries the game id, and OnCommand subtracts the base to get it back.
        Buttons.Add(new CScreenButton(965 + dx, 208 + dy, 1002 + dx, 226 + dy,
                                      CMD_OVERVIEW_BOX_SCORE_BASE + g.GameId, "BOX"));
        ++shown;
    }
    if (shown > 0) return;
    SelectPanelTile(0);
    DrawPanel(798, 110, 207, 120, 215);
    SetFontNumber(5);
    SetTextAnchor(0);
    SetTextColourIndex(6);
    PaintText(805, 120, "LAST GAME:");
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(805, 140, "NONE");
}

// CMD_OVERVIEW redraws and is cleared, and any command outside 2000..2199 is cleared. Other
// commands in that range stay set, and EndsLoop counts them among those that end the loop.
bool CTeamOverviewScreen::ClearsCommandAtPassStart() {
    if (g_ScreenCommand == CMD_OVERVIEW) {
        Draw();
        g_ScreenCommand = 0;
    } else if (g_ScreenCommand < 2000 || g_ScreenCommand >= 2200) {
        g_ScreenCommand = 0;
    }
    return false;
}

bool CTeamOverviewScreen::EndsLoop(int command) const {
    return (command >= 2000 && command <= 2299) || command == CMD_QUIT || command == CMD_BACK;
}

void CTeamOverviewScreen::OpenPlayerViewer(int playerId) {
    // Only the team's own players open a viewer; any other id just redraws.
    if (Team.FindPlayer(playerId) && !OpenPlayerFromTeamPage(Team, playerId)) RebuildLists();  // read back
    Draw();
}

void CTeamOverviewScreen::HandleClick() {
    // Buttons come first, then each scrollbar while no command is set. A press that set no command
    // opens the player under it, looking in the shown list before the expiring contracts.
    ClickButtons();
    if (g_ScreenCommand == 0) CurrentList().HandleScrollbar();
    if (g_ScreenCommand == 0) Lists[kFreeAgentList]->HandleScrollbar();
    if (g_ScreenCommand != 0) return;
    int id = CurrentList().HitTestPlayer();
    if (id == 0) id = Lists[kFreeAgentList]->HitTestPlayer();
    if (id != 0) OpenPlayerViewer(id);
}

void CTeamOverviewScreen::BeforeLeftClick() {
    // Only a right click acts here, and only on the expiring-contracts list.
    if (!PollRightClick()) return;
    const int id = g_ScreenCommand == 0 ? Lists[kFreeAgentList]->HitTestPlayer() : 0;
    if (id != 0) {
        if (!CanEditTeam(Team)) {
            ShowNotice("You cannot make offers for", "a computer controlled team!");
        } else if (CPlayer* player = Team.FindPlayer(id)) {
            // The talks, his record (the agreed extension, the rounds of
            // talks), the team's and the transaction lines: one step, none
            // of it written when the window was closed in them.
            CommitTeamChangeUnlessDropped(&Team, [this, player] {
                CContractOfferScreen offer(Team, *player, true);
                offer.Draw();
                offer.Run();
                // Returning false drops the step.
                if (g_ScreenCommand == CMD_QUIT) return false;
                player->Save(player->PlayerId);
                return true;
            });
            // Leaving without a redraw keeps CMD_QUIT set, which EndsLoop treats as the end of the
            // loop.
            if (g_ScreenCommand == CMD_QUIT) return;  // the window was closed
            RebuildLists();  // a signed player leaves "Possible Free Agents"
        }
    }
    Draw();
    g_ScreenCommand = 0;
}

void CTeamOverviewScreen::OnKey(int key) {
    if (key == KEY_UP) CurrentList().ScrollUp();
    else if (key == KEY_DOWN) CurrentList().ScrollDown();
    else CTeamPage::OnKey(key);
}

void CTeamOverviewScreen::OnCommand(int command) {
    if (command >= CMD_TAB_BASE && command < CMD_TAB_BASE + 5) {
        Tab = command - CMD_TAB_BASE;
        Draw();
        return;
    }
    if (command >= CMD_OVERVIEW_BOX_SCORE_BASE && command < CMD_OVERVIEW_BOX_SCORE_BASE + 10000) {
        {
            CBoxScoreViewer viewer(command - CMD_OVERVIEW_BOX_SCORE_BASE, true);
            viewer.Run();
        }
        Draw();
        return;
    }
    if (command == CMD_CONTROL) {
        // Only the user's own team changes hands in a challenge league.
        if (!g_League.ChallengeLeague) Team.IsHumanControlled = Team.IsHumanControlled ? 0 : 1;
        SaveTeamAsOneStep(Team);
        Draw();
        return;
    }
    // The sort column is held in a global, so it outlasts this screen object; only a RedrawPage
    // result repaints.
    if (HandlePlayerListCommand(CurrentList(), command, g_TeamListSortColumn) ==
        PlayerListCommandResult::RedrawPage)
        Draw();
}
