// The notice of a game refused because the manager's copy is out of step
// with the league reads whole in its box: every wording, with long names and
// four-digit numbers, wraps into rows inside the box, none cut and none
// below the button line; the calendar's "Import" shows it so through the
// real box, naming the team and the player by the league's names.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/NoticeText.h"
#include "display/Text.h"
#include "records/GlobalPools.h"
#include "records/TextHelpers.h"
#include "season/gameimport/GameImport.h"
#include "season/gameimport/GameImportFixture.h"
#include "season/screens/CalendarScreen.h"
#include "support/Headless.h"
#include "support/TextBounds.h"

namespace {

using namespace gameimport;

// The box, 300 wide: the rule under its title at 350, its buttons from 450.
// Its rows keep 6 pixels inside its sides and 2 clear of the rule and the
// buttons, their shadow included.
constexpr int kRule = 350, kButtons = 450, kShadow = 2;
constexpr int kRowWidth = 300 - 2 * 6 - kShadow;

std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// Every row of the layout within the box's width, under the rule and above
// the buttons, no closer to the next than its font's cell; together the
// whole of the lines, nothing left out.
void ExpectWholeInTheBox(const NoticeLayout& layout, const std::vector<std::string>& lines) {
    SetFontNumber(layout.Font);
    const int cell = FontHeight(layout.Font);
    std::string shown, whole;
    for (const std::string& line : lines) whole += line;
    for (std::size_t i = 0; i < layout.Rows.size(); ++i) {
        const NoticeRow& row = layout.Rows[i];
        EXPECT_LE(TextWidth(row.Text), kRowWidth) << row.Text;
        EXPECT_GE(row.Y, kRule + 2) << row.Text;
        EXPECT_LE(row.Y + cell + kShadow, kButtons - 2) << row.Text;
        if (i > 0) EXPECT_GE(row.Y - layout.Rows[i - 1].Y, cell) << row.Text;
        shown += row.Text;
    }
    EXPECT_EQ(WithoutBlanks(shown), WithoutBlanks(whole));
}

struct SNoticeNames {
    const char* Name;
    std::string Team, Player;
};
void PrintTo(const SNoticeNames& n, std::ostream* os) { *os << n.Name; }

// Names as short as the shipped league's and as long as a league's names
// are: a club name of 31 characters, both of a player's name fields full.
const SNoticeNames kNames[] = {
    {"ShortNames", "Copper Springs", "Ann Lee"},
    {"LongNames", "Saint Petersburg-Clearwater Bay", "Maximilianovich Wolfensteinberg"},
};

// Every record a copy out of step is refused over, of the team or of
// player 2452.
struct SWording {
    EOutOfStep Record;
    int Player;
};
const SWording kWordings[] = {{EOutOfStep::TeamGames, 0},
                              {EOutOfStep::PlayerGames, 2452},
                              {EOutOfStep::PlayerNotOnTeam, 2452},
                              {EOutOfStep::PlayerHurt, 2452},
                              {EOutOfStep::TeamPark, 0}};

class OutOfStepNoticeLayout : public testing::TestWithParam<SNoticeNames> {};

// Each wording names the team and the player with their numbers, says what
// the manager should do, and lays out whole in the box.
TEST_P(OutOfStepNoticeLayout, EveryWordingReadsWholeInTheBox) {
    HeadlessDisplay screen;
    const SNoticeNames& names = GetParam();
    for (const SWording& w : kWordings) {
        SImportRefusal refusal;
        refusal.Problem = "out of step";
        refusal.OutOfStepTeam = 21;
        refusal.OutOfStepRecord = w.Record;
        refusal.OutOfStepPlayer = w.Player;
        const std::vector<std::string> lines = OutOfStepNoticeLines(2431, refusal, names.Team, names.Player);
        SCOPED_TRACE(lines[1]);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], "Game 2431 is not imported.");
        EXPECT_EQ(lines[1], "The manager's copy of the league is out of step with this league for " + names.Team +
                                " (team 21): " + OutOfStepRecordWords(w.Record, names.Player + " (player 2452)"));
        EXPECT_EQ(lines[2], "He should update his copy and replay the game.");
        ExpectWholeInTheBox(LayOutNoticeLines(lines), lines);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, OutOfStepNoticeLayout, testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.Name); });

class OutOfStepNoticeScreen : public GameImportTest {};

// A copy that booked other games for a player of the game: "Import" on the
// game's card refuses it with the notice drawn whole inside the box, naming
// the team and the player as the league names them.
TEST_F(OutOfStepNoticeScreen, TheCardsImportShowsTheNoticeWholeInItsBox) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    ASSERT_LE(played.Slot, 5) << "the first card of the first column";
    SGameResultFile file;
    ASSERT_TRUE(ParseGameResultFile(played.File, file));
    // The batter with the highest number, and long names for him and his
    // team.
    int id = 0;
    for (const SExportedTeam* side : {&file.Away, &file.Home})
        for (const CExportedGameLine& line : side->Lines)
            if (line.Batting.PlateAppearances > 0 && line.PlayerId > id) id = line.PlayerId;
    ASSERT_GE(id, 1000) << "a four-digit number";
    const int team = SideOf(file, id).Team.TeamNumber;
    {
        CTeam t;
        t.Load(team);
        CopyToFixedBuffer("Saint Petersburg-Clearwater Bay", t.Record().Name);
        ASSERT_TRUE(t.SaveInPlace());
    }
    PlayerRecord& own = g_Players[id - 1]->Body();
    CopyToFixedBuffer("Maximilianovich", own.FirstName);
    CopyToFixedBuffer("Wolfensteinberg", own.LastName);
    // The league's line holds games the copy's does not.
    AddTo(own.SeasonBatting.AtBats, 100);
    WriteFile(played.Id, played.File);

    const std::vector<std::string> lines = {
        "Game " + std::to_string(played.Id) + " is not imported.",
        "The manager's copy of the league is out of step with this league for Saint Petersburg-Clearwater Bay (team " +
            std::to_string(team) + "): the games of Maximilianovich Wolfensteinberg (player " + std::to_string(id) +
            ") differ.",
        "He should update his copy and replay the game."};
    HeadlessDisplay screen;
    g_ProgramDir = ProgramDir();
    screen.Click(40 + 252, 140 + 70);  // the first card's "Import"
    bool shown = false;
    screen.SetIdleInput([&] {
        if (shown) return false;
        shown = true;
        screen.SaveScreen("out-of-step-notice");
        std::size_t title = 0;
        for (const HeadlessDisplay::PlacedText& t : screen.VisibleTexts())
            if (t.Drawn.Text == "INFORMATION") title = t.Serial;
        EXPECT_NE(title, 0u);
        const auto inBox = [title](const HeadlessDisplay::PlacedText& t) { return t.Serial > title; };
        // Inside the box's sides, under its rule and above its buttons.
        EXPECT_EQ(TextsOutside(screen, {366, kRule + 2, 655, kButtons - 2}, [&](const auto& t) {
                      return inBox(t) && t.Drawn.Text != "OK";
                  }),
                  std::vector<std::string>{});
        ExpectTextsApartAndWhole(screen);
        for (const std::string& line : lines) EXPECT_TRUE(screen.HasTextOverRows(line)) << line;
        for (const HeadlessDisplay::PlacedText& t : screen.VisibleTexts())
            EXPECT_EQ(t.Drawn.Text.find("..."), std::string::npos) << t.Drawn.Text;
        screen.Key(KEY_ENTER);
        screen.Key(KEY_ESCAPE);  // leaves the calendar
        return true;
    });
    {
        CCalendarScreen calendar;
        calendar.DrawFrame();
        screen.ClearTexts();
        calendar.Run();
    }
    screen.SetIdleInput({});
    EXPECT_TRUE(shown);
    CScheduleDay day;
    day.Load(g_League.CurrentDay);
    EXPECT_EQ(day.Games[played.Slot].Played, 0);
}

} // namespace
