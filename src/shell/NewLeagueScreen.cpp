/*
 * Lets the user create a new league of one of three kinds: career, custom or historic. Draw
 * rebuilds every button on each call: the three kind buttons, then the page for LeagueType, with
 * the current kind outlined and focus back on the first button. Run polls for clicks and keys,
 * which leave a command in g_ScreenCommand. ActOn either changes one setting and redraws, or calls
 * Generate to create the league. The historic import settings live in g_League itself, while the
 * other choices are fields of the screen. Run returns on a command from 2000 to 2999, on CMD_QUIT,
 * or on CMD_BACK, which Escape gives.
 */
#include "shell/NewLeagueScreen.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/FittedText.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "records/League.h"
#include "records/TextHelpers.h"

namespace {

// Every button command lies between 1 and kCmdWholeCareer (107), which is the range Run passes to
// ActOn; codes in that range that no button uses fall to ActOn's default.
constexpr int kCmdCareer = 1;
constexpr int kCmdCustom = 2;
constexpr int kCmdHistoric = 3;
constexpr int kCmdName = 4;
constexpr int kCmdGenerate = 5;
constexpr int kCmdChallenge = 6;
constexpr int kCmdLeagueCount = 10;
constexpr int kCmdDivisions = 11;
constexpr int kCmdPlayers = 12;
constexpr int kCmdRecordBook = 13;
constexpr int kCmdStartingYear = 14;
// A division button's command is the base plus its division, so division 2 of league 1 is 22 and
// division 3 of league 2 is 33.
constexpr int kCmdLeague1Teams = 20;  // + division 1..3
constexpr int kCmdLeague2Teams = 30;  // + division 1..3
constexpr int kCmdDatabase = 100;
constexpr int kCmdImportYear = 101;
constexpr int kCmdHitterAdjust = 102;
constexpr int kCmdPitcherAdjust = 103;
constexpr int kCmdBadHitter = 104;
constexpr int kCmdBadPitcher = 105;
constexpr int kCmdGenericSplits = 106;
constexpr int kCmdWholeCareer = 107;

// The year set each time the historic kind is chosen.
constexpr int kHistoricDefaultYear = 1955;
// The import years accepted, both ends included.
constexpr int kFirstImportYear = 1900;
constexpr int kLastImportYear = 2000;
constexpr std::size_t kYearLength = 4;

// Indexed by PlayersMode; DrawCustomPage shows index 0 for any value outside 0 to 2.
const char* const kPlayersModeNames[] = {"Default Players", "Fictional Players", "NONE"};

// Descriptions: font 5, white, centred with shadow.
void DrawDescription(int y, const std::string& text) {
    SetFontNumber(5);
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(6);
    PaintShadowText(510, y, text);
}

// The value beside a button: font 5, white, left-aligned.
void DrawValue(int x, int y, const std::string& text, bool shadow = true, int anchor = 0) {
    SetFontNumber(5);
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(anchor);
    if (shadow)
        PaintShadowText(x, y, text);
    else
        PaintText(x, y, text);
}

// A value that may be long (the league name, the database path) on a panel
// ending at panelRight: in font 5 when it fits, else in the smaller font 1,
// else shortened in its middle ("...") so that its end shows too.
void DrawLongValue(int x, int y, const std::string& text, int panelRight) {
    // For example, x 520 on a panel ending at 710 leaves 710 - 10 - 2 - 520 = 178 pixels. Font 1
    // is chosen only when the text is too wide in font 5, and the text is then shortened to that
    // width in whichever font is set.
    const int width = panelRight - 10 - 2 - x;  // a margin and the shadow
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(0);
    SetFontNumber(5);
    if (TextWidth(text) > width) SetFontNumber(1);
    PaintShadowText(x, y, TextShortenedInMiddle(text, width));
}

void DrawPanelAt(int tile, int x, int y, int width, int height) {
    SelectPanelTile(tile);
    DrawPanel(x, y, width, height, 200);
}

// Asks for a number of at most `length` characters; Escape gives 0, as an
// empty answer does. A window close gives nothing: the prompt is cancelled
// and the close goes on up.
std::optional<int> AskNumber(const std::string& line1, const std::string& line2, std::size_t length) {
    // A close yields nullopt, which callers take as no change. An empty answer parses to 0.
    const auto typed = AskTextUnlessClosed(line1, line2, length);
    if (!typed) return std::nullopt;
    return ParseTypedNumber(*typed);
}

// The length defaults to the one suited to Field's type. The parsed int is converted to Field, and
// the field is left as it was when the prompt is closed.
template <class Field>
void AskNumberInto(Field& field, const std::string& line1, const std::string& line2,
                   std::size_t length = TypedNumberLengthOf<Field>()) {
    if (const auto n = AskNumber(line1, line2, length)) field = static_cast<Field>(*n);
}

} // namespace

// Skips leading spaces and tabs, reads one optional sign, then reads digits up to the first
// non-digit; anything after the digits is ignored. For example, " -42x" gives -42, text with no
// digits gives 0, and "99999999999" gives 2147483647.
int ParseTypedNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    // A long run of digits stops at the largest int instead of overflowing.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), std::numeric_limits<int>::max());
    // The sign is applied after clamping, so a long negative run gives minus the largest int.
    return static_cast<int>(negative ? -value : value);
}

CNewLeagueScreen::~CNewLeagueScreen() { Buttons.DeleteAll(); }

// Buttons takes ownership; each button is freed by the next Draw's DeleteAll or by the destructor.
CScreenButton* CNewLeagueScreen::AddButton(int left, int top, int right, int bottom, int command,
                                           const std::string& caption) {
    auto* button = new CScreenButton(left, top, right, bottom, command, caption);
    Buttons.Add(button);
    return button;
}

void CNewLeagueScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, 1024, 768, 1000);
    SelectPanelTile(1);
    DrawFramedPanel(50, 100, 920, 600, 200);
    DrawPanelAt(14, 60, 110, 900, 45);
    SetFontNumber(2);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintShadowText(510, 118, "CREATE NEW LEAGUE");

    // The old buttons go before any are added, so the list holds exactly the current page's
    // buttons, with the three kind buttons first.
    Buttons.DeleteAll();
    DrawPanelAt(17, 60, 165, 900, 90);
    static constexpr struct {
        int x;
        int command;
        const char* caption;
    } kKinds[] = {{80, kCmdCareer, "2001 Career League"}, {370, kCmdCustom, "Custom League"},
                  {660, kCmdHistoric, "Historic League"}};
    // Career is added first, so it is the button that Draw focuses at index 0.
    for (const auto& kind : kKinds) AddButton(kind.x, 175, kind.x + 250, 205, kind.command, kind.caption);
    g_DrawColour = COLOUR_WHITE;
    DrawLineSegment(65, 215, 955, 215);

    switch (LeagueType) {
    case kLeagueTypeCustom: DrawCustomPage(); break;
    case kLeagueTypeHistoric: DrawHistoricPage(); break;
    default: DrawCareerPage(); break;
    }

    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons.GetAt(i)->Draw();
    // The current kind is outlined twice over its button.
    for (const auto& kind : kKinds) {
        if (kind.command != LeagueType) continue;
        // Two outlines one pixel apart, the outer one pixel wider on each side.
        g_DrawColour = 2;
        DrawBoxOutline(kind.x - 1, 174, kind.x + 250, 206);
        DrawBoxOutline(kind.x - 2, 173, kind.x + 251, 207);
    }
    if (g_MenuBar) g_MenuBar->Draw();
    EndScreenUpdate();
    // The button list has just been rebuilt, so any earlier focus index no longer refers to the
    // same button.
    FocusIndex = 0;
    if (!Buttons.IsEmpty()) Buttons.GetAt(0)->Focus();
}

void CNewLeagueScreen::DrawCareerPage() {
    DrawDescription(225, "Generates a standard 2001 career league with default rosters and players.");
    DrawPanelAt(14, 310, 405, 400, 70);
    AddButton(320, 415, 510, 435, kCmdName, "League Name:");
    DrawLongValue(520, 417, LeagueName, 710);
    AddButton(320, 445, 510, 465, kCmdChallenge, "Challenge Mode:");
    DrawValue(520, 447, ChallengeMode ? "YES" : "NO");
    DrawPanelAt(14, 310, 485, 400, 50);
    AddButton(420, 495, 600, 525, kCmdGenerate, "GENERATE LEAGUE");
}

void CNewLeagueScreen::DrawCustomPage() {
    DrawDescription(220, "Generates a league with a custom structure, with default or fictional players.");
    DrawDescription(235, "A schedule needs to be generated. Use the schedule editor (league setup).");
    DrawPanelAt(14, 360, 270, 300, 60);
    AddButton(370, 280, 620, 300, kCmdLeagueCount, "Number of Leagues:");
    // Anchor 6 is the one DrawDescription uses for centred text, so the count is centred on x 630.
    DrawValue(630, 282, std::to_string(LeagueCount), false, 6);
    AddButton(370, 305, 620, 325, kCmdDivisions, "Number of Divisions in a League:");
    DrawValue(630, 307, std::to_string(DivisionsPerLeague), false, 6);

    DrawPanelAt(14, 240, 345, 540, 110);
    // At most two leagues and three divisions get rows, whatever the counts hold. League 2's
    // column starts at x 530, and division rows are 25 pixels apart, so division 3's row starts at
    // 425.
    for (int league = 0; league < LeagueCount && league < 2; ++league) {
        const int x = league == 0 ? 250 : 530;
        SetFontNumber(5);
        SetTextColourIndex(6);
        SetTextAnchor(0);
        PaintShadowText(x, 355, league == 0 ? "League 1:" : "League 2:");
        for (int d = 1; d <= DivisionsPerLeague && d <= 3; ++d) {
            const int top = 375 + 25 * (d - 1);
            AddButton(x, top, x + 200, top + 20, (league == 0 ? kCmdLeague1Teams : kCmdLeague2Teams) + d,
                      "Number of Teams in Division " + std::to_string(d) + ":");
            DrawValue(x + 220, top + 2, std::to_string(TeamsPerDivision[league][d - 1]), false);
        }
    }

    DrawPanelAt(14, 360, 470, 300, 90);
    AddButton(370, 480, 530, 500, kCmdPlayers, "Players:");
    // Any out-of-range PlayersMode is shown as the first name.
    DrawValue(540, 482, kPlayersModeNames[PlayersMode >= 0 && PlayersMode <= 2 ? PlayersMode : 0], false);
    AddButton(370, 505, 530, 525, kCmdRecordBook, "Record Book:");
    DrawValue(540, 507, BlankRecordBook ? "Blank" : "Default Records", false);
    AddButton(370, 530, 530, 550, kCmdStartingYear, "League Starting Year:");
    DrawValue(540, 532, std::to_string(StartingYear), false);

    DrawPanelAt(14, 310, 575, 400, 40);
    AddButton(320, 585, 510, 605, kCmdName, "League Name:");
    DrawLongValue(520, 587, LeagueName, 710);
    DrawPanelAt(14, 310, 630, 400, 50);
    AddButton(420, 640, 600, 670, kCmdGenerate, "GENERATE LEAGUE");
}

void CNewLeagueScreen::DrawHistoricPage() {
    DrawDescription(225, "Imports a historical league with real rosters and players, using the free Baseball "
                         "Archive Database (www.baseball1.com)");
    DrawPanelAt(14, 310, 265, 400, 70);
    AddButton(320, 275, 510, 295, kCmdDatabase, "Path to Database:");
    DrawLongValue(520, 277, g_League.DatabaseFolder, 710);
    AddButton(320, 300, 510, 320, kCmdName, "League Name:");
    DrawLongValue(520, 302, LeagueName, 710);

    DrawPanelAt(14, 310, 350, 400, 210);
    // Built on each draw, so every value shown is the current one.
    const struct {
        int top;
        int command;
        const char* caption;
        std::string value;
    } rows[] = {
        {360, kCmdImportYear, "Import Year:", std::to_string(StartingYear)},
        {395, kCmdHitterAdjust, "Adjust hitters with less than...",
         std::to_string(g_League.ImportAdjustHitterAtBats) + " AB"},
        {420, kCmdPitcherAdjust, "Adjust pitchers with less than...",
         std::to_string(g_League.ImportAdjustPitcherInnings) + " IP"},
        {450, kCmdBadHitter, "Make bad hitters with less than...",
         std::to_string(g_League.ImportBadHitterAtBats) + " AB"},
        {475, kCmdBadPitcher, "Make bad pitchers with less than...",
         std::to_string(g_League.ImportBadPitcherInnings) + " IP"},
        {505, kCmdWholeCareer, "Talent ratings based on:",
         g_League.ImportWholeCareer ? "Whole career" : "Remaining career"},
        {530, kCmdGenericSplits, "Make generic L/R splits:", g_League.ImportGenericSplits ? "YES" : "NO"},
    };
    for (const auto& row : rows) {
        AddButton(320, row.top, 560, row.top + 20, row.command, row.caption);
        DrawValue(570, row.top + 2, row.value);
    }
    DrawPanelAt(14, 310, 595, 400, 50);
    AddButton(420, 605, 600, 635, kCmdGenerate, "IMPORT LEAGUE");
}

// Each of these three moves or uses FocusIndex over the current Buttons.
void CNewLeagueScreen::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CNewLeagueScreen::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CNewLeagueScreen::ActivateFocused() { ActivateFocusedButton(Buttons, FocusIndex); }

// Buttons are asked only when the menu bar set no command, so a single click acts at most once.
void CNewLeagueScreen::HandleMouse() {
    if (g_MenuBar) g_MenuBar->TakeChoice();
    if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
}

void CNewLeagueScreen::Run() {
    for (;;) {
        // Cleared on each pass, so a command is acted on only in the pass that set it.
        g_ScreenCommand = 0;
        if (g_MenuBar) g_MenuBar->Update();
        const bool clicked = PollLeftClick();
        if (clicked) HandleMouse();
        // Keys are read when there was no click, or when the click set no command.
        if (!clicked || g_ScreenCommand == 0) {
            const int key = PumpOneMessage();
            if (key == KEY_ESCAPE)
                g_ScreenCommand = CMD_BACK;
            else if (key != 0)
                HandleButtonKey(Buttons, FocusIndex, key);
        }
        // The command is copied because ActOn may change g_ScreenCommand, so the exit test below
        // reads it again after ActOn.
        const int command = g_ScreenCommand;
        if (command >= 1 && command <= kCmdWholeCareer) ActOn(command);
        if ((g_ScreenCommand >= 2000 && g_ScreenCommand <= 2999) || g_ScreenCommand == CMD_QUIT ||
            g_ScreenCommand == CMD_BACK)
            return;
    }
}

void CNewLeagueScreen::ActOn(int command) {
    switch (command) {
    case kCmdCareer: LeagueType = kLeagueTypeCareer; break;
    case kCmdCustom: LeagueType = kLeagueTypeCustom; break;
    // Choosing historic again resets the year to 1955, dropping any year typed before.
    case kCmdHistoric:
        LeagueType = kLeagueTypeHistoric;
        StartingYear = kHistoricDefaultYear;
        break;
    case kCmdName:
        // The answer is capped at the size of the league's name buffer. An empty answer keeps the
        // old name.
        if (std::string name = AskName("Enter new name:", "", sizeof g_League.Name); !name.empty()) LeagueName = std::move(name);
        break;
    // Returns before the reset and redraw below; Generate handles both itself.
    case kCmdGenerate: Generate(); return;
    case kCmdChallenge: ChallengeMode = !ChallengeMode; break;
    // Toggles between 1 and 2.
    case kCmdLeagueCount: LeagueCount = LeagueCount == 1 ? 2 : 1; break;
    // Cycles 1, 2, 3, then back to 1.
    case kCmdDivisions: DivisionsPerLeague = DivisionsPerLeague >= 3 ? 1 : DivisionsPerLeague + 1; break;
    // Steps up to kPlayersNone, then starts over at kPlayersDefault.
    case kCmdPlayers: PlayersMode = PlayersMode >= kPlayersNone ? kPlayersDefault : PlayersMode + 1; break;
    case kCmdRecordBook: BlankRecordBook = !BlankRecordBook; break;
    case kCmdStartingYear: AskNumberInto(StartingYear, "Enter starting year:", "", kYearLength); break;
    case kCmdLeague1Teams + 1:
    case kCmdLeague1Teams + 2:
    case kCmdLeague1Teams + 3:
    case kCmdLeague2Teams + 1:
    case kCmdLeague2Teams + 2:
    case kCmdLeague2Teams + 3: {
        // For 32, the league is 1 and the division index is 32 - 30 - 1 = 1, the second division.
        const int league = command > kCmdLeague2Teams ? 1 : 0;
        const int division = command - (league == 0 ? kCmdLeague1Teams : kCmdLeague2Teams) - 1;
        const auto typed = AskNumber("Enter number of teams:", "", TypedNumberLength(kMaxTeamsPerDivision));
        if (!typed) break;  // a close changes nothing
        const int teams = *typed;
        // A number above the maximum is stored as the maximum, and the user is told.
        TeamsPerDivision[league][division] = teams > kMaxTeamsPerDivision ? kMaxTeamsPerDivision : teams;
        if (teams > kMaxTeamsPerDivision)
            ShowNotice("A division holds at most " + std::to_string(kMaxTeamsPerDivision) + " teams.",
                       "The number was limited to " + std::to_string(kMaxTeamsPerDivision) + ".");
        break;
    }
    case kCmdDatabase:
        // Any answer that is not a close replaces the path, an empty answer included.
        if (auto path = AskTextUnlessClosed("Please enter path:", "Example: C:\\DATABASE")) g_League.DatabaseFolder = std::move(*path);
        break;
    case kCmdImportYear: {
        // Escape gives 0, which is out of range, so the notice is shown and the year is kept.
        const auto typed = AskNumber("Please enter year (1900-2000):", "Example: 1972", kYearLength);
        if (!typed) break;
        const int year = *typed;
        if (year >= kFirstImportYear && year <= kLastImportYear)
            StartingYear = year;
        else
            ShowNotice("INVALID YEAR!", "Must be between 1900 and 2000!");
        break;
    }
    case kCmdHitterAdjust: AskNumberInto(g_League.ImportAdjustHitterAtBats, "Please enter at bats:", "Example: 100"); break;
    case kCmdPitcherAdjust:
        AskNumberInto(g_League.ImportAdjustPitcherInnings, "Please enter innings pitched:", "Example: 20");
        break;
    case kCmdBadHitter: AskNumberInto(g_League.ImportBadHitterAtBats, "Please enter at bats:", "Example: 100"); break;
    case kCmdBadPitcher:
        AskNumberInto(g_League.ImportBadPitcherInnings, "Please enter innings pitched:", "Example: 20");
        break;
    case kCmdGenericSplits: g_League.ImportGenericSplits = !g_League.ImportGenericSplits; break;
    case kCmdWholeCareer: g_League.ImportWholeCareer = !g_League.ImportWholeCareer; break;
    // Returns without resetting, so the command stays in g_ScreenCommand for Run's exit test.
    default: return;  // a code of no button here: nothing to redraw
    }
    // Cleared so that Run's exit test does not see the command just handled; the redraw shows the
    // new value.
    g_ScreenCommand = 0;
    Draw();
}

// On success, CMD_REDRAW is left in g_ScreenCommand and no redraw is done here. A custom structure
// that fails its check is redrawn without any creation being tried.
void CNewLeagueScreen::Generate() {
    switch (LeagueType) {
    case kLeagueTypeCareer:
        if (!CreateCareerLeague()) break;
        g_ScreenCommand = CMD_REDRAW;
        return;
    case kLeagueTypeHistoric:
        if (!CreateHistoricLeague()) break;
        g_ScreenCommand = CMD_REDRAW;
        return;
    default:
        if (!CheckCustomStructure()) {
            g_ScreenCommand = 0;
            Draw();
            return;
        }
        if (!CreateCustomLeague()) break;
        g_ScreenCommand = CMD_REDRAW;
        return;
    }
    // Refused or failed (and told): the screen stays, with everything typed.
    g_ScreenCommand = 0;
    Draw();
}

// Drawn once before Run, because Run redraws only after a command; the screen is deleted once Run
// returns.
void CreateNewLeague() {
    auto* screen = new CNewLeagueScreen();
    screen->Draw();
    screen->Run();
    delete screen;
}
