// The "General" page of the player screen: identity, birth, positions, the
// pitching workload of the last days, injury, and the defensive, offensive,
// pitching and personality ratings, with an edit button beside every
// editable value while the editor is on.
#include <string>
#include <utility>
#include <vector>

#include "display/Drawing.h"
#include "display/FittedText.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "game/InjuryTable.h"
#include "players/CareerTables.h"
#include "players/PlayerEditor.h"
#include "players/screens/PlayerScreen.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

std::string GameStatusWord(int status) {
    if (status == GAMESTATUS_INJURED) return "Injured";
    if (status == GAMESTATUS_DAY_TO_DAY) return "Day-to-Day";
    return "OK";
}
std::string InjuryRatingWord(int rating) { return rating == 2 ? "Prone" : rating == 1 ? "Normal" : "Durable"; }
std::string DesireWord(int desire) { return desire == 0 ? "Minimal" : desire == 1 ? "Average" : "Strong"; }
std::string LoyaltyWord(int loyalty) { return loyalty == 0 ? "Minimal" : loyalty == 1 ? "Average" : "Loyal"; }

bool IsHurt(int status) { return status == GAMESTATUS_INJURED || status == GAMESTATUS_DAY_TO_DAY; }

// The injury panel under the positions, its labels as wide as its longest
// ("Days on DL left") before the ":".
constexpr int kInjuryPanelTop = 455, kInjuryColonX = 165;
// The diagnosis, in the small font, from after the ":" to 10 pixels inside
// the panel's right edge (the defensive ratings' panel lies 10 further on).
constexpr int kDiagnosisX = kInjuryColonX + 10, kDiagnosisWidth = 350 - 10 - kDiagnosisX;
// Its rows when it wraps: a row of the small font with its shadow clear of
// the next, the first raised to centre the two on the label's row.
constexpr int kDiagnosisRowPitch = 16, kRowPitch = 25;

// The diagnosis's rows in the value column (current font): one when it
// fits, else broken at blanks, a remark in brackets ("(out for the
// season)") starting a row of its own.
std::vector<std::string> DiagnosisRows(const std::string& name) {
    if (TextWidth(name) <= kDiagnosisWidth) return {name};
    const std::size_t remark = name.find(" (");
    if (remark == std::string::npos) return WrapTextToWidth(name, kDiagnosisWidth);
    std::vector<std::string> rows = WrapTextToWidth(name.substr(0, remark), kDiagnosisWidth);
    for (std::string& row : WrapTextToWidth(name.substr(remark + 1), kDiagnosisWidth)) rows.push_back(std::move(row));
    return rows;
}

void Label(int x, int y, const std::string& text) {
    SetTextColourIndex(6);
    PaintShadowText(x, y, text);
}
void Value(int x, int y, const std::string& text) {
    SetTextColourIndex(COLOUR_WHITE);
    PaintShadowText(x, y, text);
}
// A label row: label, ":" and the value (left column x 30 / 130 / 150,
// right column 390 / 520 / 530).
void LabelRow(int x, int y, const std::string& label, const std::string& value) {
    const bool left = x < 380;
    Label(x, y, label);
    Label(left ? 130 : 520, y, ":");
    Value(left ? 150 : 530, y, value);
}

// The workload panel's place: under the positions, or in the gap between
// the defensive ratings (bottom 510) and the scouting report (top 605) when
// the injury panel holds the place under the positions.
struct PanelPlace {
    int Left, Top, Width;
};
constexpr PanelPlace kWorkloadUnderPositions{20, kInjuryPanelTop, 330};
constexpr PanelPlace kWorkloadUnderDefence{360, 517, 300};
constexpr int kWorkloadHeight = 80;

// The pitches of the last five days, the oldest first, with today's count
// in the heading; the "1" (yesterday) column right-aligned 20 pixels inside
// the panel's right edge, each older day 60 pixels further left.
void DrawWorkloadPanel(const CPlayer& p, PanelPlace at) {
    DrawPanel(at.Left, at.Top, at.Width, kWorkloadHeight, 200);
    SetFontNumber(5);
    std::string today;
    if (p.PitchesThrown > 0) today = "  (" + IntToString(p.PitchesThrown) + " today)";
    if (p.PitchesToday > 0) today = "  (" + IntToString(p.PitchesToday) + " today)";
    Label(at.Left + 10, at.Top + 10, "Pitches thrown last 5 days : " + today);
    SetTextAnchor(2);
    for (int daysAgo = 5; daysAgo >= 1; --daysAgo) {
        const int x = at.Left + at.Width - 20 - 60 * (daysAgo - 1);
        Label(x, at.Top + 35, IntToString(daysAgo));
        Value(x, at.Top + 55, IntToString(p.PitchesLast5Days[5 - daysAgo]));
    }
    SetTextAnchor(0);
}

void RatingBar(int x, int y, int rating) { DrawRatingBar(x, y - 1, 80, 20, rating, 5); }

// A rated row of the offensive and pitcher panels.
struct RatedRow {
    const char* Label;
    std::uint8_t PlayerRecord::*Rating;
    int Field;
    const char* Caption;
};
constexpr RatedRow kOffensiveRows[] = {
    {"Running Speed", &PlayerRecord::Speed, EDIT_SPEED, "Speed"},
    {"Stealing Ability", &PlayerRecord::StealingAbility, EDIT_STEALING, "Stealing"},
    {"Sacrifice Bunt", &PlayerRecord::SacrificeBunt, EDIT_SACRIFICE_BUNT, "Sac Bunt"},
    {"Bunt for Hit", &PlayerRecord::BuntForHit, EDIT_BUNT_FOR_HIT, "Bunt for Hit"},
};
constexpr RatedRow kPitcherRows[] = {
    {"Duration as Starter", &PlayerRecord::DurationAsStarter, EDIT_DURATION_STARTER, "Duration SP"},
    {"Duration as Reliever", &PlayerRecord::DurationAsReliever, EDIT_DURATION_RELIEVER, "Duration RP"},
    {"Holding Runners", &PlayerRecord::HoldingRunners, EDIT_HOLDING_RUNNERS, "Holding BR"},
};

} // namespace

void CPlayerScreen::DrawGeneralPage() {
    const CPlayer& p = *Player;
    const bool edit = EditorOn != 0;
    auto editButton = [&](int left, int top, int right, int bottom, int field, const std::string& caption) {
        if (edit) AddButton(left, top, right, bottom, CMD_PLAYER_EDIT_BASE + field, caption);
    };
    SetTextColourIndex(0);
    SetTextAnchor(0);
    SelectPanelTile(14);

    // Identity.
    DrawPanel(20, 130, 330, 110, 200);
    SetFontNumber(5);
    const struct {
        const char* Label;
        std::string Value;
        int Field;
    } identity[] = {
        {"First Name", ReadFixedBuffer(p.FirstName), EDIT_FIRST_NAME},
        {"Last Name", ReadFixedBuffer(p.LastName), EDIT_LAST_NAME},
        {"Nickname", ReadFixedBuffer(p.Nickname), EDIT_NICKNAME},
        {"Number", IntToString(p.UniformNumber), EDIT_UNIFORM_NUMBER},
    };
    int y = 140;
    for (const auto& row : identity) {
        LabelRow(30, y, row.Label, row.Value);
        editButton(30, y, 130, y + 20, row.Field, row.Label);
        y += 25;
    }

    // Birth.
    DrawPanel(20, 255, 330, 60, 200);
    SetFontNumber(5);
    LabelRow(30, 265, "Birthday",
             IntToString(p.BirthMonth) + "/" + IntToString(p.BirthDay) + "/" + IntToString(p.BirthYear));
    editButton(30, 265, 130, 285, EDIT_BIRTHDAY, "Birthday");
    LabelRow(30, 290, "Age", IntToString(p.Age));

    // Positions.
    DrawPanel(20, 330, 330, p.IsPitcher ? 110 : 85, 200);
    SetFontNumber(5);
    LabelRow(30, 340, "Bats", GetHandName(static_cast<char>(p.Bats)));
    editButton(30, 340, 130, 360, EDIT_BATS, "Bats");
    LabelRow(30, 365, "Throws", GetHandName(static_cast<char>(p.Throws)));
    editButton(30, 365, 130, 385, EDIT_THROWS, "Throws");
    LabelRow(30, 390, "Position", GetPositionName(p.Position));
    editButton(30, 390, 130, 410, EDIT_POSITION, "Position");
    if (p.IsPitcher) {
        LabelRow(30, 415, "Role", GetPitcherRoleName(p.PitcherRole));
        editButton(30, 415, 130, 435, EDIT_PITCHER_ROLE, "Role");
    }

    // Below the positions: the injury (also the editor's fields for it)
    // and the workload of a pitcher fit to pitch. When both show (a healthy
    // pitcher with days on the DL left), the workload moves to the gap
    // under the defensive ratings; neither reaches the scouting report.
    const bool injuryShown = IsHurt(p.GameStatus) || edit || p.DlDaysLeft > 0;
    if (p.IsPitcher && !IsHurt(p.GameStatus) && !edit)
        DrawWorkloadPanel(p, injuryShown ? kWorkloadUnderDefence : kWorkloadUnderPositions);
    if (injuryShown) {
        const bool dayToDay = p.GameStatus == GAMESTATUS_DAY_TO_DAY;
        std::vector<std::string> diagnosis;
        if (p.GameStatus > 4 && p.InjuryType > 0) {
            if (const CInjuryType* injury = FindInjuryType(p.InjuryType)) {
                SetFontNumber(1);
                diagnosis = DiagnosisRows(injury->GetName());
            }
        }
        // A wrapped diagnosis moves the rows under it (and the panel's end)
        // down by what it takes past its own row.
        const int rows = static_cast<int>(diagnosis.size());
        const int diagnosisTop = rows > 1 ? -4 : 3;
        const int diagnosisExtra = rows > 1 ? diagnosisTop + kDiagnosisRowPitch * rows + 2 - kRowPitch : 0;
        DrawPanel(20, kInjuryPanelTop, 330, (dayToDay ? 140 : 115) + diagnosisExtra, 200);
        SetFontNumber(5);
        SetTextAnchor(0);
        int rowY = kInjuryPanelTop + 10;
        auto row = [&](const std::string& label, const std::string& value, int field, const std::string& caption) {
            Label(30, rowY, label);
            Label(kInjuryColonX, rowY, ":");
            Value(kDiagnosisX, rowY, value);
            if (field != 0) editButton(30, rowY, kInjuryColonX - 5, rowY + 20, field, caption);
            rowY += kRowPitch;
        };
        row("Status", GameStatusWord(p.GameStatus), EDIT_GAME_STATUS, "Status");
        const int diagnosisY = rowY;
        row("Diagnosis", "", 0, "");
        SetFontNumber(1);
        for (int i = 0; i < rows; ++i)
            Value(kDiagnosisX, diagnosisY + diagnosisTop + kDiagnosisRowPitch * i, diagnosis[static_cast<std::size_t>(i)]);
        SetFontNumber(5);
        rowY += diagnosisExtra;
        row("Recovery Time", FormatRecoveryTime(p.InjuryDays), EDIT_INJURY_DAYS, "Recovery Time");
        if (dayToDay)
            row("Effectiveness", IntToString(100 - p.EffectivenessLoss) + " %", EDIT_EFFECTIVENESS, "Effectiveness");
        row("Days on DL left", IntToString(p.DlDaysLeft) + " days", EDIT_DL_DAYS, "DL time left");
    }

    // Defence by position and the throwing arms.
    SetTextAnchor(0);
    DrawPanel(360, 130, 300, 380, 200);
    SetFontNumber(2);
    SetTextColourIndex(6);
    PaintShadowText(370, 140, "DEFENSIVE RATINGS");
    SetFontNumber(5);
    Label(410, 180, "Range:");
    Label(520, 180, "Fielding Pct.:");
    for (int pos = 1; pos <= 9; ++pos) {
        y = 205 + 25 * (pos - 1);
        const std::string abbreviation = GetPositionAbbreviation(pos);
        SetTextColourIndex(pos == p.Position ? 10 : 6);
        PaintShadowText(370, y, abbreviation);
        editButton(370, y, 398, y + 20, EDIT_FIELDING_BASE + pos, abbreviation);
        const int range = p.FieldingRange[pos];
        RatingBar(400, y, range);
        Value(490, y, GetLetterGrade(range));
        if (range > 0) Value(535, y, FormatDecimal(p.FieldingPct[pos], 3));
        if (pos == POS_CATCHER && range > 0) {
            Label(580, y, "PB's:");
            Value(630, y, IntToString(p.PassedBalls));
            editButton(580, y, 625, y + 20, EDIT_PASSED_BALLS, "PB:");
        }
    }
    Label(370, 435, "Throwing-Arm Ratings:");
    Label(370, 460, "Catcher");
    editButton(370, 460, 445, 480, EDIT_CATCHER_ARM, "Catcher");
    RatingBar(450, 460, p.CatcherArm);
    Value(540, 460, GetLetterGrade(p.CatcherArm));
    Label(370, 485, "Outfield");
    editButton(370, 485, 445, 505, EDIT_OUTFIELD_ARM, "Outfield");
    RatingBar(450, 485, p.OutfieldArm);
    Value(540, 485, GetLetterGrade(p.OutfieldArm));

    auto ratedRows = [&](std::span<const RatedRow> rows, int firstY) {
        int rowY = firstY;
        for (const RatedRow& row : rows) {
            const int rating = p.*row.Rating;
            Label(680, rowY, row.Label);
            RatingBar(880, rowY, rating);
            Value(970, rowY, GetLetterGrade(rating));
            editButton(680, rowY, 870, rowY + 20, row.Field, row.Caption);
            rowY += 25;
        }
    };

    // Offence.
    DrawPanel(670, 130, 327, 150, 200);
    SetFontNumber(2);
    Label(680, 140, "OFFENSIVE RATINGS");
    SetFontNumber(5);
    ratedRows(kOffensiveRows, 180);

    // Pitching.
    if (p.IsPitcher) {
        DrawPanel(670, 295, 327, 150, 200);
        SetFontNumber(2);
        Label(680, 305, "PITCHER RATINGS");
        SetFontNumber(5);
        ratedRows(kPitcherRows, 345);
        Label(680, 420, "Groundball Percentage :");
        Value(885, 420, IntToString(p.GroundballPct) + " %");
        editButton(680, 420, 870, 440, EDIT_GROUNDBALL_PCT, "Groundball %");
    }

    // Injury proneness and personality.
    DrawPanel(670, 460, 327, 50, 200);
    SetFontNumber(5);
    Label(680, 478, "Injury Rating:");
    Value(800, 478, InjuryRatingWord(p.InjuryRating));
    editButton(680, 478, 790, 498, EDIT_INJURY_RATING, "Injury Rating");
    DrawPanel(670, 518, 327, 70, 200);
    Label(680, 533, "Desire to play for winner:");
    Value(860, 533, DesireWord(p.DesireToWin));
    // As wide as the label with its ":" under it: nothing of the label shows beside the button.
    editButton(680, 533, 856, 553, EDIT_DESIRE_TO_WIN, "Desire to play for winner");
    Label(680, 558, "Loyalty:");
    Value(860, 558, LoyaltyWord(p.Loyalty));
    editButton(680, 558, 850, 578, EDIT_LOYALTY, "Loyalty");
}
