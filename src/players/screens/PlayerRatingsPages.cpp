// The "Batting Ratings" and "Pitching Ratings" pages of the player screen:
// six rating rows, each with the talent on the five-step scale and the
// ratings as bars on a scale of ten, overall and against left- and
// right-handed opponents. With the editor on, buttons over the talents and
// the split ratings lead to the player editor's rate prompts.
#include <cstdint>

#include "display/Drawing.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "players/PlayerEditor.h"
#include "players/screens/PlayerScreen.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

using SixRatings = std::uint8_t[6];

// One row: its label, the entry of the six-byte arrays it shows (-1: the
// pitcher's ERA rating, overall only) and its first editor field (vs left;
// vs right and the talent follow), or -1 without edit buttons.
struct RatingRow {
    const char* Label;
    int LabelY;
    int Entry;
    int FirstField;
};

struct RatingsPage {
    SixRatings PlayerRecord::*Talent;
    SixRatings PlayerRecord::*TrueTalent;
    SixRatings PlayerRecord::*Overall;
    SixRatings PlayerRecord::*VsLeft;
    SixRatings PlayerRecord::*VsRight;
    RatingRow Rows[6];
};

constexpr RatingsPage kBattingPage = {
    &PlayerRecord::BattingTalent,
    &PlayerRecord::TrueBattingTalent,
    &PlayerRecord::BattingRatings,
    &PlayerRecord::BattingRatingsVsLeft,
    &PlayerRecord::BattingRatingsVsRight,
    {{"BATTING AVG:", 170, 0, EDIT_BATTING_RATES_BASE},
     {"DOUBLES:", 240, 1, EDIT_BATTING_RATES_BASE + 3},
     {"TRIPLES:", 310, 2, EDIT_BATTING_RATES_BASE + 6},
     {"HOMERUNS:", 380, 3, EDIT_BATTING_RATES_BASE + 9},
     {"DRAWING BB's:", 450, 5, EDIT_BATTING_RATES_BASE + 12},
     {"AVOIDING K's:", 520, 4, EDIT_BATTING_RATES_BASE + 15}},
};

constexpr RatingsPage kPitchingPage = {
    &PlayerRecord::PitchingTalent,
    &PlayerRecord::TruePitchingTalent,
    &PlayerRecord::PitchingRatings,
    &PlayerRecord::PitchingRatingsVsLeft,
    &PlayerRecord::PitchingRatingsVsRight,
    {{"AVOIDING RUNS:", 185, -1, -1},
     {"AVOIDING HITS:", 240, 0, EDIT_PITCHING_RATES_BASE},
     {"AVOIDING 2B's:", 310, 1, EDIT_PITCHING_RATES_BASE + 3},
     {"AVOIDING HR's:", 380, 3, EDIT_PITCHING_RATES_BASE + 6},
     {"AVOIDING BB's:", 450, 5, EDIT_PITCHING_RATES_BASE + 9},
     {"GETTING K's:", 520, 4, EDIT_PITCHING_RATES_BASE + 12}},
};

std::string TalentText(int talent) { return GetFiveStepWord(talent) + " Talent"; }

void ShadowValue(int x, int y, const std::string& text) {
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(0);
    PaintShadowText(x, y, text);
}

} // namespace

void CPlayerScreen::DrawRatingsPage(bool pitching) {
    const RatingsPage& page = pitching ? kPitchingPage : kBattingPage;
    const CPlayer& p = *Player;
    SetTextColourIndex(0);
    SetTextAnchor(0);
    g_DrawColour = 1;
    SelectPanelTile(14);
    for (int x : {200, 460, 720}) DrawPanel(x, 120, 250, 450, 200);
    SelectPanelTile(1);
    for (int k = 0; k < 6; ++k) DrawPanel(20, 160 + 70 * k, 980, 60, 220);

    SetFontNumber(2);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintShadowText(325, 128, "OVERALL");
    PaintShadowText(585, 128, "Versus LHP");
    PaintShadowText(845, 128, "Versus RHP");

    SetFontNumber(4);
    for (const RatingRow& row : page.Rows) ShadowValue(30, row.LabelY, row.Label);

    SetFontNumber(1);
    for (const RatingRow& row : page.Rows) {
        if (row.Entry < 0) continue;
        const int talent = (p.*page.Talent)[row.Entry];
        DrawRatingBar(30, row.LabelY + 23, 130, 10, talent, 5);
        ShadowValue(30, row.LabelY + 34, TalentText(talent));
        if (EditorOn)
            AddButton(30, row.LabelY + 33, 160, row.LabelY + 50, CMD_PLAYER_EDIT_BASE + row.FirstField + 2,
                      TalentText((p.*page.TrueTalent)[row.Entry]));
    }

    SetFontNumber(4);
    for (int k = 0; k < 6; ++k) {
        const RatingRow& row = page.Rows[k];
        const int b = 175 + 70 * k;
        const int overall = row.Entry < 0 ? p.EraRating : (p.*page.Overall)[row.Entry];
        DrawRatingBar(210, b, 200, 35, overall, 10);
        ShadowValue(420, b + 8, IntToString(overall));
        if (row.Entry < 0) continue;
        const int vsLeft = (p.*page.VsLeft)[row.Entry];
        const int vsRight = (p.*page.VsRight)[row.Entry];
        DrawRatingBar(470, b, 200, 35, vsLeft, 10);
        ShadowValue(680, b + 8, IntToString(vsLeft));
        DrawRatingBar(730, b, 200, 35, vsRight, 10);
        ShadowValue(940, b + 8, IntToString(vsRight));
        if (EditorOn && row.FirstField >= 0) {
            AddButton(675, b, 710, b + 35, CMD_PLAYER_EDIT_BASE + row.FirstField, IntToString(vsLeft));
            AddButton(935, b, 970, b + 35, CMD_PLAYER_EDIT_BASE + row.FirstField + 1, IntToString(vsRight));
        }
    }
}
