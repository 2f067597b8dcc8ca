/*
 * Draws and runs the popup in which a manager offers one player a contract or an extension, over a
 * dimmed part of the screen. Draw lays the backdrop, the frame, the profile and statistics panels,
 * then the terms panel (skipped for a minor-league offer), the player's reply and the Submit and
 * Cancel buttons. Buttons is emptied and rebuilt on every draw. Run turns clicks and keys into
 * g_ScreenCommand and hands the salary, length and submit commands to their handlers. It leaves
 * with 0 on Back or after any submit, and with CMD_QUIT left in place when the program is quit.
 * All negotiation state lives in Talk.
 */
#include "players/screens/ContractOfferScreen.h"

#include <string>
#include <vector>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "players/CareerTables.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// The popup covers (160, 150) to (860, 650) of the screen.
constexpr plat::Rect kUnderPopup{160, 150, 700, 500};

// Level 0 gives "Minimal" and 1 gives "Average"; any other value, negative or above 1, gives the
// caller's top word, so Loyalty 2 reads "Loyal".
std::string Word3(int level, const char* top) { return level == 0 ? "Minimal" : level == 1 ? "Average" : top; }

// One column of the statistics panel: the header, the x at which both header and value are painted
// with anchor 2, and the already formatted value.
struct StatColumn {
    const char* Head;
    int X;
    std::string Value;
};

// Sixteen pitching columns from x 275 to 760: innings with their thirds, ERA with two decimals and
// opponent average with three.
std::vector<StatColumn> PitchingColumns(const PitchingLine& s) {
    return {
        {"G", 275, IntToString(s.Games)},
        {"GS", 300, IntToString(s.GamesStarted)},
        {"W", 325, IntToString(s.Wins)},
        {"L", 350, IntToString(s.Losses)},
        {"S", 375, IntToString(s.Saves)},
        {"IP", 420, FormatInningsWithThirds(s.Innings, s.Thirds)},
        {"HA", 455, IntToString(s.Hits)},
        {"R", 490, IntToString(s.Runs)},
        {"ER", 525, IntToString(s.EarnedRuns)},
        {"ERA", 570, FormatDecimal(s.Era, 2)},
        {"BB", 605, IntToString(s.Walks)},
        {"K", 640, IntToString(s.Strikeouts)},
        {"2B", 665, IntToString(s.Doubles)},
        {"3B", 690, IntToString(s.Triples)},
        {"HR", 715, IntToString(s.HomeRuns)},
        {"AVG", 760, FormatDecimal(s.OpponentAverage, 3)},
    };
}

// Fifteen batting columns from x 275 to 765; the three rate columns use three decimals.
std::vector<StatColumn> BattingColumns(const BattingLine& s) {
    return {
        {"G", 275, IntToString(s.Games)},
        {"GS", 310, IntToString(s.GamesStarted)},
        {"PA", 345, IntToString(s.PlateAppearances)},
        {"AB", 380, IntToString(s.AtBats)},
        {"H", 415, IntToString(s.Hits)},
        {"2B", 440, IntToString(s.Doubles)},
        {"3B", 465, IntToString(s.Triples)},
        {"HR", 490, IntToString(s.HomeRuns)},
        {"RBI", 525, IntToString(s.RunsBattedIn)},
        {"R", 560, IntToString(s.Runs)},
        {"K", 595, IntToString(s.Strikeouts)},
        {"BB", 630, IntToString(s.Walks)},
        {"AVG", 675, FormatDecimal(s.Average, 3)},
        {"OBP", 720, FormatDecimal(s.OnBasePct, 3)},
        {"SLG", 765, FormatDecimal(s.SluggingPct, 3)},
    };
}

} // namespace

// The backdrop covers only the kUnderPopup rectangle, not the whole screen.
CContractOfferScreen::CContractOfferScreen(CTeam& team, CPlayer& player, bool isExtension)
    : Talk(team, player, isExtension), Backdrop(kUnderPopup) {}

// The buttons were created with new and are owned by Buttons, so they are freed here as well as
// before each rebuild in Draw.
CContractOfferScreen::~CContractOfferScreen() { Buttons.DeleteAll(); }

// The backdrop is laid first so that every later panel is painted over the dimmed screen rather
// than under it.
void CContractOfferScreen::Draw() {
    BeginScreenUpdate();
    Backdrop.Lay();
    DrawOfferFrame(450, 230);
    DrawProfile();
    DrawStatistics();

    // Emptied before DrawOfferTerms adds the salary and length buttons, so the redraw after each
    // change does not pile up duplicate buttons.
    Buttons.DeleteAll();
    // The commentary panel sits at 420 when no terms panel is shown; otherwise it sits at 508,
    // just under the terms panel drawn at 380 with a height of 120, which ends at 500.
    int y = 420;
    if (!Talk.IsMinorLeagueOffer) {
        SelectPanelTile(0);
        DrawOfferTerms(Buttons, 380,
                       {ReadFixedBuffer(Talk.Team.Name), Talk.Team.GetSpendingRoom(Talk.IsExtension),
                        std::string(Talk.IsExtension ? "EXTENTION" : "CONTRACT") + " OFFER", Talk.Offer.Salary,
                        Talk.Offer.Years},
                       true);
        y = 508;
    }

    g_DrawColour = COLOUR_WHITE;
    SelectPanelTile(19);
    DrawPanel(320, y, 380, 50, 200);
    SetFontNumber(5);
    SetTextColourIndex(1);
    SetTextAnchor(6);
    PaintText(510, y + 5, "Player commentary:");
    // Composed from the current Talk on every draw, so after AskSalary or AskYears redraws, the
    // reply answers the new terms.
    const std::string reply = ComposeContractReply(Talk);
    SetFontNumber(1);
    SetTextColourIndex(0);
    PaintText(510, Talk.IsMinorLeagueOffer ? 443 : 533, reply);

    // The submit button appears only when SubmitCaption gives text; Cancel is always added, so
    // Buttons is never empty when focus is set below.
    if (const std::string caption = SubmitCaption(Talk); !caption.empty())
        Buttons.Add(new CScreenButton(410, y + 65, 610, y + 90, CMD_OFFER_SUBMIT, caption));
    Buttons.Add(new CScreenButton(410, y + 95, 610, y + 115, CMD_BACK, "Cancel"));

    // Focus starts on the first button: "Yearly Salary:" in a full offer, otherwise the submit
    // button, or Cancel when there is no caption.
    FocusIndex = 0;
    Buttons[0]->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    EndScreenUpdate();
}

void CContractOfferScreen::DrawProfile() {
    const CPlayer& p = Talk.Player;
    SelectPanelTile(1);
    DrawPanel(220, 240, 580, 75, 200);
    SetFontNumber(7);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintText(510, 243, ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName));
    // A pitcher shows his role. A batter shows the letter grade of his fielding range at his own
    // position, and 0 is graded instead when the position is outside 1..9, so the array is indexed
    // only with 1..9.
    const std::string role = p.IsPitcher ? GetPitcherRoleAbbreviation(p.PitcherRole)
                                         : GetLetterGrade(p.Position >= 1 && p.Position <= 9 ? p.FieldingRange[p.Position] : 0);
    const struct {
        int X, Y;
        const char* Label;
        std::string Value;
    } rows[] = {
        {360, 264, "Age: ", IntToString(p.Age)},
        {510, 264, "Position: ", GetPositionName(p.Position)},
        {360, 280, "Experience: ", IntToString(p.YearsOfService)},
        {510, 280, p.IsPitcher ? "Role: " : "Range: ", role},
        {360, 296, "Desire f.w.: ", Word3(p.DesireToWin, "Strong")},
        {510, 296, "Loyalty: ", Word3(p.Loyalty, "Loyal")},
    };
    SetFontNumber(5);
    SetTextAnchor(0);
    for (const auto& row : rows) {
        SetTextColourIndex(11);
        PaintText(row.X, row.Y, row.Label);
        SetTextColourIndex(COLOUR_WHITE);
        // Values start 90 pixels right of the left column's labels (x 450) and 70 right of the
        // right column's (x 580).
        PaintText(row.X + (row.X == 360 ? 90 : 70), row.Y, row.Value);
    }
}

void CContractOfferScreen::DrawStatistics() {
    // For example, a new contract for a batter shows BattingColumns of LastYearBatting, and an
    // extension shows SeasonBatting.
    const CPlayer& p = Talk.Player;
    // This season's line for an extension, last season's for a new contract.
    const std::vector<StatColumn> columns =
        p.IsPitcher ? PitchingColumns(Talk.IsExtension ? p.SeasonPitching : p.LastYearPitching)
                    : BattingColumns(Talk.IsExtension ? p.SeasonBatting : p.LastYearBatting);
    SelectPanelTile(1);
    DrawPanel(220, 319, 580, 50, 200);
    SetFontNumber(1);
    SetTextAnchor(2);
    for (const StatColumn& c : columns) {
        SetTextColourIndex(6);
        PaintText(c.X, 327, c.Head);
        SetTextColourIndex(COLOUR_WHITE);
        PaintText(c.X, 345, c.Value);
    }
}

// Each pass clears the command and then reads at most one input. A click that sets a command skips
// the key read, so that command is handled in this same pass.
void CContractOfferScreen::Run() {
    for (;;) {
        g_ScreenCommand = 0;
        if (PollLeftClick()) HitTest();
        const int key = g_ScreenCommand != 0 ? 0 : PumpOneMessage();
        if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
        else if (key == KEY_ENTER) PressFocused();
        else if (key == KEY_LEFT || key == KEY_UP) FocusPrevious();
        else if (key == KEY_RIGHT || key == KEY_DOWN) FocusNext();
        switch (g_ScreenCommand) {
        case CMD_OFFER_SALARY: AskSalary(); break;
        case CMD_OFFER_YEARS: AskYears(); break;
        case CMD_OFFER_SUBMIT:
            Submit();
            // Every submit closes the popup, even one refused with a notice; only a quit from that
            // notice is kept as CMD_QUIT.
            if (g_ScreenCommand != CMD_QUIT) g_ScreenCommand = CMD_BACK;
            break;
        default: break;
        }
        if (g_ScreenCommand == CMD_QUIT) return;  // the program is quit
        if (g_ScreenCommand == CMD_BACK) break;
    }
    // A normal exit leaves the command at 0 for the caller, while the quit path returned earlier
    // with CMD_QUIT still set.
    g_ScreenCommand = 0;
}

// A refused amount shows the minimum notice and is then redrawn like an accepted one; only a quit
// from the notice skips the redraw and ends Run.
void CContractOfferScreen::AskSalary() {
    // A close cancels the prompt: the offer stays as it was.
    const auto typed = AskTextUnlessClosed("Enter amount of $ :", "", TypedNumberLengthOf<std::int32_t>());
    if (!typed) return;
    if (!Talk.SetSalary(ReadTypedNumber(*typed)) && ShowNotice("The minimum is $ 100.000 !", "") == CMD_QUIT) {
        g_ScreenCommand = CMD_QUIT;
        return;
    }
    // Cleared before the redraw so that Run's checks after the switch see neither quit nor back,
    // and the loop goes on.
    g_ScreenCommand = 0;
    Draw();
}

void CContractOfferScreen::AskYears() {
    // The same flow as AskSalary for the contract length; the typed text is limited to
    // kTypedContractYearsLength characters.
    const auto typed = AskTextUnlessClosed("Enter Number of Years :", "", kTypedContractYearsLength);
    if (!typed) return;
    if (!Talk.SetYears(ReadTypedNumber(*typed)) && ShowNotice("The minimum is 1 year !", "") == CMD_QUIT) {
        g_ScreenCommand = CMD_QUIT;
        return;
    }
    g_ScreenCommand = 0;
    Draw();
}

// Done shows nothing; each refusal shows its notice. Only a quit from a notice survives into
// g_ScreenCommand; everything else becomes 0, which Run then turns into CMD_BACK.
void CContractOfferScreen::Submit() {
    int command = 0;
    switch (SubmitContractOffer(Talk)) {
    case SubmitResult::CannotAfford: command = ShowNotice("You cannot afford this deal !", ""); break;
    case SubmitResult::OrganisationFull: command = ShowNotice("The organisation is full !", "There is no place for him."); break;
    case SubmitResult::Done: break;
    }
    g_ScreenCommand = command == CMD_QUIT ? CMD_QUIT : 0;
}

// These four forward to the shared button helpers, keeping FocusIndex in step with the keyboard
// focus in Buttons.
void CContractOfferScreen::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CContractOfferScreen::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CContractOfferScreen::PressFocused() { ActivateFocusedButton(Buttons, FocusIndex); }
void CContractOfferScreen::HitTest() { HandleButtonsMouse(Buttons); }
