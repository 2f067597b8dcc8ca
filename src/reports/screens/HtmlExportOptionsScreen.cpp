/*
 * Shows the master HTML export options and edits them in g_League before a site export. Draw
 * paints the panels and rebuilds one button per kRows entry, with the value RowValue reads from
 * g_League printed beside it. Run waits for commands, hands each option command to Act and
 * redraws, until Continue, Cancel, quit or a window close ends it. Act either flips a flag member
 * through the row's pointer-to-member or asks for text or a day count and stores the answer. Every
 * change lands in g_League at once, so Cancel keeps the edits already made, and RunHtmlExport
 * exports only when Run returns HTML_EXPORT_CONTINUE.
 */
#include "reports/screens/HtmlExportOptionsScreen.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/FittedText.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "records/League.h"
#include "records/TextHelpers.h"
#include "reports/screens/SiteExport.h"

namespace {

// Commands of the non-flag rows. Flag rows use the literals 2 to 7 and 9 to 14, so CMD_FOLDER to
// CMD_LINK_COLOUR spans every row command that Run passes to Act.
constexpr int CMD_FOLDER = 1, CMD_BOX_DAYS = 8, CMD_BACKGROUND = 15, CMD_TEXT_COLOUR = 16, CMD_LINK_COLOUR = 17;
// The options panel's right edge, which every value keeps inside.
constexpr int kPanelRight = 820;

// A row of the screen: its button and the value shown beside it.
struct SOptionRow {
    // Top-left corner of the row's 200 by 20 button; its value is painted 210 pixels to the right
    // of Left.
    int Left, Top;
    const char* Label;
    int Command;
    std::uint8_t CLeague::*Flag;  // null: the value is not a flag
};

// Rows with the same Top share a line, which RowValueRight uses to stop a left-hand value before
// the next button.
constexpr SOptionRow kRows[] = {
    {410, 230, "Destination Folder : ", CMD_FOLDER, nullptr},
    {410, 255, "Generate Player Pages : ", 2, &CLeague::GeneratePlayerPages},
    {210, 305, "Include League News :", 3, &CLeague::IncludeLeagueNews},
    {210, 330, "Include History :", 4, &CLeague::IncludeHistory},
    {210, 355, "Include League Reports :", 5, &CLeague::IncludeLeagueReports},
    {210, 380, "Include League Leaders :", 6, &CLeague::IncludeLeagueLeaders},
    {210, 405, "Include Record Book :", 7, &CLeague::IncludeRecordBook},
    {210, 430, "Show Box Scores of :", CMD_BOX_DAYS, nullptr},
    {540, 305, "Include Team News :", 9, &CLeague::IncludeTeamNews},
    {540, 330, "Include Team History :", 10, &CLeague::IncludeTeamHistory},
    {540, 355, "Include Team Reports :", 11, &CLeague::IncludeTeamReports},
    {540, 380, "Include Batting Report :", 12, &CLeague::IncludeBattingReport},
    {540, 405, "Include Pitching Report :", 13, &CLeague::IncludePitchingReport},
    {540, 430, "Include Fielding Report :", 14, &CLeague::IncludeFieldingReport},
    {410, 480, "Text Color Tag :", CMD_TEXT_COLOUR, nullptr},
    {410, 505, "Background Color Tag :", CMD_BACKGROUND, nullptr},
    {410, 530, "Links Color Tag :", CMD_LINK_COLOUR, nullptr},
};

// Where the value of a row must end: at the button to its right on the
// same line, else inside the panel's edge.
int RowValueRight(const SOptionRow& row) {
    // For Include League News at (210, 305), the row at 540 on the same line gives 540; Include
    // Team News has no row further right and keeps 820.
    int right = kPanelRight;
    for (const SOptionRow& other : kRows)
        if (other.Top == row.Top && other.Left > row.Left) right = std::min(right, other.Left);
    return right;
}

std::string RowValue(const SOptionRow& row) {
    if (row.Flag) return g_League.*row.Flag ? "YES" : "NO";
    switch (row.Command) {
    case CMD_FOLDER: return ReadFixedBuffer(g_League.HtmlFolder);
    case CMD_BOX_DAYS: return BoxScoreDaysText(g_League.HtmlBoxScoreDays);
    case CMD_TEXT_COLOUR: return ReadFixedBuffer(g_League.HtmlTextColour);
    case CMD_BACKGROUND: return ReadFixedBuffer(g_League.HtmlBackgroundColour);
    // The default serves CMD_LINK_COLOUR, the only non-flag command the cases above leave.
    default: return ReadFixedBuffer(g_League.HtmlLinkColour);
    }
}

// A prompt's answer stored into a text field: the prompt takes no more than
// the field holds and says so; a window close stores nothing.
template <std::size_t N>
void AskInto(char (&field)[N], const char* line1, const char* line2) {
    // N, the whole field size, is the length limit passed to the prompt.
    const std::optional<std::string> answer = AskTextUnlessClosed(line1, line2, N);
    if (answer) CopyToFixedBuffer(*answer, field);
}

} // namespace

// Zero reads NONE; 7 reads Last 7 Days.
std::string BoxScoreDaysText(int days) { return days != 0 ? "Last " + std::to_string(days) + " Days" : "NONE"; }

void CHtmlExportOptionsScreen::Draw() {
    BeginScreenUpdate();
    backdrop_.Lay();
    SelectPanelTile(1);
    DrawFramedPanel(180, 150, 660, 500, 200);
    SelectPanelTile(14);
    DrawPanel(200, 160, 620, 50, 200);
    SetText(2, 6, 6);
    PaintText(510, 172, "MASTER HTML EXPORT OPTIONS");
    // Buttons are deleted and added again on every Draw, so the redraws from Run never stack
    // duplicates.
    Buttons.DeleteAll();
    SelectPanelTile(17);
    DrawPanel(200, 220, 620, 65, 200);
    DrawPanel(200, 295, 620, 165, 200);
    DrawPanel(200, 470, 620, 90, 200);
    DrawPanel(400, 575, 220, 70, 200);
    SetText(5, COLOUR_WHITE, 0);
    for (const SOptionRow& row : kRows) {
        Buttons.Add(new CScreenButton(row.Left, row.Top, row.Left + 200, row.Top + 20, row.Command, row.Label));
        // A long folder keeps its start and its end (the shadow's 2 pixels
        // and a margin inside the edge or before the next button).
        const int x = row.Left + 210;
        // The available width is the right limit minus 6, minus 2, minus x: Include League News
        // gets 540 - 8 - 420 = 112 pixels and Include Team News gets 820 - 8 - 750 = 62.
        PaintShadowText(x, row.Top + 2, TextShortenedInMiddle(RowValue(row), RowValueRight(row) - 6 - 2 - x));
    }
    Buttons.Add(new CScreenButton(410, 585, 610, 610, HTML_EXPORT_CONTINUE, "CONTINUE"));
    Buttons.Add(new CScreenButton(410, 615, 610, 635, CMD_BACK, "Cancel"));
    // Buttons[0] is the Destination Folder button, the first row added.
    Buttons[0]->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    FocusIndex = 0;
    EndScreenUpdate();
}

int CHtmlExportOptionsScreen::Run() {
    for (;;) {
        const int command = WaitCommand();
        if (command == HTML_EXPORT_CONTINUE) return HTML_EXPORT_CONTINUE;
        if (command == CMD_BACK) return 0;
        // Quit ends the screen the way Cancel does, returning 0 so no export runs.
        if (command == CMD_QUIT) {
            ClearScreenCommand();
            return 0;
        }
        // Any other command outside the row commands is ignored without a redraw.
        if (command < CMD_FOLDER || command > CMD_LINK_COLOUR) continue;
        Act(command);
        // A close during a prompt ends the screen without a redraw.
        if (CloseRequested()) {
            ClearScreenCommand();
            return 0;
        }
        Draw();
    }
}

void CHtmlExportOptionsScreen::Act(int command) {
    for (const SOptionRow& row : kRows)
        if (row.Command == command && row.Flag) {
            std::uint8_t& flag = g_League.*row.Flag;
            // Any nonzero value becomes 0, and 0 becomes 1.
            flag = flag ? 0 : 1;
            return;
        }
    switch (command) {
    case CMD_FOLDER:
        AskInto(g_League.HtmlFolder, "Enter Destination Folder :", "Example : /home/me/site");
        break;
    case CMD_BOX_DAYS:
        // Text such as "abc" parses as 0 and so sets NONE; "-3" or a value above kMaxBoxScoreDays
        // leaves the stored days unchanged and shows a notice.
        if (const std::optional<std::string> answer =
                AskTextUnlessClosed("Enter Number of Days :", "0 = NONE", TypedNumberLength(kMaxBoxScoreDays))) {
            const int days = LeadingNumber(*answer);
            if (days >= 0 && days <= kMaxBoxScoreDays) g_League.HtmlBoxScoreDays = days;
            else ShowNotice("Box scores go back " + std::to_string(kMaxBoxScoreDays) + " days at most.",
                            "The number of days was not changed.");
        }
        break;
    case CMD_BACKGROUND:
        AskInto(g_League.HtmlBackgroundColour, "Enter Background Color Tag :", "Example : #000000 = Black");
        break;
    case CMD_TEXT_COLOUR: AskInto(g_League.HtmlTextColour, "Enter Text Color Tag :", "Example : #FFFFFF = White"); break;
    case CMD_LINK_COLOUR: AskInto(g_League.HtmlLinkColour, "Enter Links Color Tag :", "Example : #0000FF = Blue"); break;
    default: break;
    }
}

// Returns true whether the user continued or cancelled.
bool RunHtmlExport() {
    CHtmlExportOptionsScreen options;
    options.Draw();
    if (options.Run() == HTML_EXPORT_CONTINUE) ExportLeagueSite();
    return true;
}

// Skips leading space, reads an optional sign and digits, and stops at the first other character:
// "12 days" gives 12, "abc" gives 0, and a huge value clamps to INT_MAX.
int LeadingNumber(const std::string& text) {
    // strtoll saturates where atoi would overflow.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
