/*
 * Draws the pregame screen and reads its one command. Draw lays out the buttons, then DrawTeam
 * once per side at x 110 (away) and 560 (home), then DrawMatchups. DrawMatchups places its edge
 * marks in the gap between the two lineups, on the same rows. MatchupValue and MatchupEdge turn
 * each pair of players into an edge. Run then decides between back to lineups, cancel and start.
 * The game's CanBePlayed is cleared only on cancel, quit or a close.
 */
#include "game/screens/PregameScreen.h"

#include <algorithm>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "game/Game.h"
#include "players/HotColdForm.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// Points added for a hot form and taken away for a cold one in MatchupValue.
constexpr int kFormBonus = 20;

std::string FullName(const CPlayer& p) { return ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName); }

template <typename Line>
std::string BattingFigures(const Line& l) {
    // Average to three places, e.g. ".312, 24 HR, 88 RBI, 450 AB."; the ERA below is to two
    // places.
    return FormatDecimal(l.Average, 3) + ", " + std::to_string(l.HomeRuns) + " HR, " + std::to_string(l.RunsBattedIn) +
           " RBI, " + std::to_string(l.AtBats) + " AB.";
}

template <typename Line>
std::string PitchingFigures(const Line& l) {
    return std::to_string(l.GamesStarted) + " GS, " + std::to_string(l.Wins) + "-" + std::to_string(l.Losses) + ", " +
           FormatDecimal(l.Era, 2) + " ERA.";
}

// Hot and cold batters are drawn on their pictures; every pitcher in the
// lineup keeps the plain panel.
bool ShowsForm(const CPlayer& p) { return p.FormStatus != FORM_NORMAL; }

} // namespace

// Even when neither value is above zero, or when both are above zero and the ratio is under 1.03.
// For example, 102 against 100 is even and 110 against 100 goes to the away side (1). When the
// smaller value is zero or less and the larger is above zero, the ratio is skipped and the larger
// side wins; 50 against -10 gives 1. Equal positive values give a ratio of 1, which is even.
int MatchupEdge(int away, int home) {
    const int larger = std::max(away, home), smaller = std::min(away, home);
    if (larger <= 0) return 0;
    if (smaller > 0 && static_cast<double>(larger) / smaller < 1.03) return 0;
    return away >= home ? 1 : 2;
}

// A starter uses his own Value, and the opposing starter is ignored. A batter uses his value
// against left-handers only when the opposing starter throws 'L'. A missing starter counts as
// right-handed. For example, a hot batter worth 150 against right-handers gives 170.
int MatchupValue(const CPlayer& p, const CPlayer* opposingStarter, bool isStarter) {
    int value = isStarter ? p.Value
                          : (opposingStarter && opposingStarter->Throws == 'L' ? p.BattingValueVsLeft
                                                                               : p.BattingValueVsRight);
    if (p.FormStatus == FORM_HOT) value += kFormBonus;
    if (p.FormStatus == FORM_COLD) value -= kFormBonus;
    return value;
}

std::string PregameBatterLine(const CPlayer& p, bool postseason) {
    // The recent run replaces the figures only for a batter in form who is not a pitcher;
    // otherwise the season or postseason line is shown.
    if (ShowsForm(p) && !p.IsPitcher) return RecentBattingText(p);
    return postseason ? "Postseason: " + BattingFigures(p.PostseasonBatting) : "Season: " + BattingFigures(p.SeasonBatting);
}

std::string PregamePitcherLine(const CPlayer& p, bool postseason) {
    // Unlike the batter line, a starter in form always gets his recent pitching text.
    if (ShowsForm(p)) return RecentPitchingText(p);
    return postseason ? "Postseason: " + PitchingFigures(p.PostseasonPitching)
                      : "Season: " + PitchingFigures(p.SeasonPitching);
}

void CPregameScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    Buttons.DeleteAll();
    // The button goes in first, so when either side has human substitutions Buttons[0] is "Back to
    // Lineups"; otherwise it is "Cancel Game". Either way, that button takes the focus set below.
    if (Game.HumanSubstitutions[SIDE_AWAY] || Game.HumanSubstitutions[SIDE_HOME])
        Buttons.Add(new CScreenButton(380, 720, 500, 740, CMD_PREGAME_BACK_TO_LINEUPS, "Back to Lineups"));
    Buttons.Add(new CScreenButton(520, 720, 640, 740, CMD_PREGAME_CANCEL, "Cancel Game"));
    Buttons.Add(new CScreenButton(380, 680, 640, 710, CMD_BACK, "CONTINUE GAME"));
    SelectPanelTile(0);
    DrawFramedPanel(110, 40, 800, 710, 200);
    DrawTeam(SIDE_AWAY, 110);
    DrawTeam(SIDE_HOME, 560);
    DrawMatchups();
    // The buttons are drawn after the panels so they sit on top of them.
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    FocusIndex = 0;
    Buttons[0]->Focus();
    EndScreenUpdate();
}

void CPregameScreen::DrawTeam(int side, int x) {
    const CTeam* team = Game.TeamOfSide(side);
    DrawTeamLogo(team->TeamNumber, x + 150, 50, 50, 50);
    SetFontNumber(2);
    SetTextAnchor(6);
    SetTextColourIndex(COLOUR_WHITE);
    PaintShadowText(x + 175, 105, ReadFixedBuffer(team->Name) + " Lineup");
    const bool postseason = Game.IsPostseasonGame;
    // Nine rows, 50 pixels apart, starting at 140; the ninth row's top is 540.
    for (int spot = 0; spot < 9; ++spot) {
        const int left = x + 25, top = 140 + 50 * spot;
        const CPlayer* p = CGame::SpotPlayer(team, spot);
        // A batter in form gets the hot or cold picture behind his panel, and the panel is then
        // drawn with 120 instead of 200.
        const bool form = p && ShowsForm(*p) && !p->IsPitcher;
        SelectPanelTile(0);
        if (form) BlitSurface(p->FormStatus == FORM_HOT ? g_PreBack2Picture : g_PreBack3Picture, left, top, 300, 45, 1000);
        DrawPanel(left, top, 300, 45, form ? 120 : 200);
        // An empty spot still gets its blank panel.
        if (!p) continue;
        SetTextAnchor(0);
        SetFontNumber(1);
        SetTextColourIndex(COLOUR_WHITE);
        PaintText(left + 10, top + 5, std::to_string(spot + 1) + ") ");
        PaintText(left + 30, top + 5, std::string(1, static_cast<char>(p->Bats)) + "  " + FullName(*p));
        // The position comes from the game lineup slot, not from the player.
        PaintText(left + 220, top + 5, GetPositionAbbreviation(team->GameLineup[spot].Position));
        PaintText(left + 10, top + 25, PregameBatterLine(*p, postseason));
    }
    SetFontNumber(5);
    SetTextAnchor(6);
    PaintShadowText(x + 175, 600, "STARTING PITCHER");
    const CPlayer* starter = team->GameFielders[POS_PITCHER];
    SelectPanelTile(0);
    // The starter's form picture is tested with ShowsForm alone, so it is shown whether or not he
    // is a pitcher.
    if (starter && ShowsForm(*starter))
        BlitSurface(starter->FormStatus == FORM_HOT ? g_PreBack2Picture : g_PreBack3Picture, x + 25, 620, 300, 50, 1000);
    DrawPanel(x + 25, 620, 300, 50, starter && ShowsForm(*starter) ? 120 : 200);
    if (!starter) return;
    SetTextAnchor(0);
    SetFontNumber(1);
    PaintText(x + 35, 625, std::string(1, static_cast<char>(starter->Throws)) + "  " + FullName(*starter));
    PaintText(x + 35, 645, PregamePitcherLine(*starter, postseason));
}

void CPregameScreen::DrawMatchups() {
    SetFontNumber(2);
    SetTextAnchor(6);
    SetTextColourIndex(COLOUR_WHITE);
    PaintShadowText(510, 112, "MATCHUPS");
    const CTeam* teams[2] = {Game.TeamOfSide(SIDE_AWAY), Game.TeamOfSide(SIDE_HOME)};
    // The starters are looked up once. Each batter's value is measured against the other team's
    // starter: the away batter against starters[1] and the home batter against starters[0].
    const CPlayer* starters[2] = {teams[0]->GameFielders[POS_PITCHER], teams[1]->GameFielders[POS_PITCHER]};
    auto drawEdge = [&](int y, const CPlayer* away, const CPlayer* home, bool starter) {
        // No mark is drawn when either side of the spot is empty.
        if (!away || !home) return;
        const int edge = MatchupEdge(MatchupValue(*away, starters[1], starter), MatchupValue(*home, starters[0], starter));
        SetFontNumber(1);
        SetTextAnchor(6);
        if (edge == 0) {
            PaintText(510, y + 10, "EVEN");
            return;
        }
        // edge 1 or 2 picks the away or home team.
        const CTeam* team = teams[edge - 1];
        DrawTeamLogo(team->TeamNumber, 490, y, 40, 40);
        PaintShadowText(507, y + 10, ReadFixedBuffer(team->Abbreviation));
    };
    // Rows at 142 + 50 * spot sit 2 pixels below each lineup row's top. The pitchers' row at 624
    // lines up with the starter panels at 620.
    for (int spot = 0; spot < 9; ++spot)
        drawEdge(142 + 50 * spot, CGame::SpotPlayer(teams[0], spot), CGame::SpotPlayer(teams[1], spot), false);
    drawEdge(624, starters[0], starters[1], true);
}

bool CPregameScreen::Run() {
    const int command = WaitCommand();
    // A closed window starts nothing: the game is cancelled as by "CANCEL"
    // and the close goes on up.
    if (command == CMD_PREGAME_CANCEL || command == CMD_QUIT || CloseRequested()) {
        Game.CanBePlayed = false;
        return false;
    }
    // Any other command, such as "CONTINUE GAME", returns false with the game still playable, so
    // it starts.
    return command == CMD_PREGAME_BACK_TO_LINEUPS;
}

