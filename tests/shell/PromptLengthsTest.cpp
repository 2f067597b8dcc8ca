// The text prompts of the screens a user types names, dates and numbers
// into (new league, league setup, team setup, the coach editor, the player
// editor, the record book): each takes no more than the field it fills. One
// character past it is refused with a word under the field, and the field
// keeps what was typed up to its length, never a cut the user was not told.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShippedLeague.h"
#include "display/Boxes.h"
#include "display/Input.h"
#include "display/MenuBar.h"
#include "personnel/screens/CoachEditor.h"
#include "platform/Input.h"
#include "players/screens/PlayerScreen.h"
#include "records/Coach.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "setup/screens/LeagueSetupScreen.h"
#include "shell/NewLeagueScreen.h"
#include "teams/RosterLevels.h"
#include "teams/screens/TeamSetupScreen.h"
#include "history/screens/RecordBookScreen.h"
#include "support/ClickCaption.h"

namespace {

using Placed = HeadlessDisplay::PlacedText;

// What each screen's run leaves for the cases to read.
struct SOpened {
    // Copied from the new-league screen after its run, because that screen goes out of scope
    // inside RunScreen.
    std::string NewLeagueName;
    // Made and loaded by the test; the team screen and the player screen both use it.
    std::unique_ptr<CTeam> Team;
    // Starts zeroed. EditCoach edits this record in place.
    CCoach Coach{};
    // A player from the loaded league; the opened struct does not own it.
    CPlayer* Player = nullptr;
};

enum class EScreen { NewLeague, LeagueSetup, TeamSetup, Coach, Player, RecordBook };

// One text prompt: where to click to reach it, how long its field is, and how to read back what it
// kept.
struct PromptCase {
    const char* Name;
    EScreen Screen;
    // The captions clicked in turn; the last opens the prompt.
    std::vector<const char*> Clicks;
    // The field's length in characters. Where it is the sizeof a record member, the typed text
    // fills the whole buffer.
    std::size_t Length;
    char Letter;  // typed Length + 1 times
    // What the field holds afterwards; null where the screen keeps it to
    // itself (the prompt's word is the check).
    std::function<std::string(const SOpened&)> Stored;
};

// Lets googletest print a case by its Name instead of dumping its bytes.
void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.Name; }

// Runs one screen until the queued Escapes close it. Afterwards it leaves in opened what the
// case's Stored reads.
void RunScreen(EScreen which, SOpened& opened) {
    switch (which) {
    case EScreen::NewLeague: {
        CNewLeagueScreen screen;
        // The new-league screen is drawn before it runs, so its captions are on the display for
        // the clicks to find.
        screen.Draw();
        screen.Run();
        opened.NewLeagueName = screen.LeagueName;
        break;
    }
    case EScreen::LeagueSetup: {
        CLeagueSetupScreen screen([] {});
        screen.Run();
        break;
    }
    case EScreen::TeamSetup: {
        // The screen takes the team by reference, so its edits land in opened.Team, where Stored
        // reads them.
        CTeamSetupScreen screen(*opened.Team);
        screen.Run();
        break;
    }
    case EScreen::Coach: EditCoach(opened.Coach); break;
    case EScreen::Player: ShowPlayerScreen(*opened.Player, opened.Team.get()); break;
    case EScreen::RecordBook: RunRecordBookScreen(); break;
    }
}

// A prompt counts as open while its "Please enter" caption is among the texts still visible.
bool PromptShown(const HeadlessDisplay& screen) {
    for (const Placed& t : screen.VisibleTexts())
        if (t.Drawn.Text == "Please enter") return true;
    return false;
}

class PromptLengths : public ShippedLeagueFixture, public ::testing::WithParamInterface<PromptCase> {
protected:
    // A screen run can leave a menu bar in g_MenuBar. It is deleted here so the next case does not
    // start with it.
    void TearDown() override {
        delete g_MenuBar;
        g_MenuBar = nullptr;
        ShippedLeagueFixture::TearDown();
    }
};

TEST_P(PromptLengths, OneCharacterPastTheFieldIsRefusedWithAWord) {
    const PromptCase& c = GetParam();
    HeadlessDisplay& screen = OpenWithDisplay();
    SOpened opened;
    // The first organisation slot of team 1's built roster gives the player for the player editor.
    // Team 1 also serves as the team for the team screen.
    opened.Team = std::make_unique<CTeam>();
    opened.Team->Load(1);
    opened.Team->TeamNumber = 1;
    opened.Team->BuildRoster();
    opened.Player = LeaguePlayer(opened.Team->PlayerSlots[kOrganisationSlots.First]);
    ASSERT_NE(opened.Player, nullptr);
    // One letter past the field, e.g. Length 4 and '9' give "99999".
    const std::string typed(c.Length + 1, c.Letter);
    std::size_t clicked = 0;
    bool answered = false, wordShown = false;
    int escapes = 0;
    // Each idle call takes one step, and the order of the checks matters. An open prompt is
    // answered before any further click. The next idle call looks for the word, saves the screen
    // and presses Enter. Clicks happen only before the answer. Then four Escapes back out of the
    // screen, and returning false stops idle input.
    screen.SetIdleInput([&] {
        if (!answered && PromptShown(screen)) {
            screen.Type(typed);
            answered = true;
            return true;
        }
        if (answered && !wordShown) {
            // Taken while the prompt's refusal is still on the display. The flag is then set, so
            // this branch runs only once.
            wordShown = screen.HasText(TooLongWord(c.Length));
            screen.SaveScreen(std::string("prompt-length-") + c.Name);
            screen.Key(KEY_ENTER);
            wordShown = true;
            return true;
        }
        if (!answered && clicked < c.Clicks.size()) {
            // A missing caption is recorded but still counted, so the steps move on and the screen
            // is left by the Escapes.
            if (!ClickCaption(screen, c.Clicks[clicked])) ADD_FAILURE() << "no caption " << c.Clicks[clicked];
            ++clicked;
            return true;
        }
        if (escapes++ < 4) {
            screen.Key(KEY_ESCAPE);
            return true;
        }
        return false;
    });
    RunScreen(c.Screen, opened);
    screen.SetIdleInput({});
    EXPECT_TRUE(answered) << "the prompt never opened";
    // Checked over every text drawn during the run, whichever idle step showed it.
    EXPECT_TRUE(screen.HasText(TooLongWord(c.Length))) << "no word under the field";
    // Cases with null Stored rely on the refusal word alone.
    if (c.Stored) {
        // The field keeps exactly its length of what was typed: "99999" into 4 characters is
        // stored as "9999".
        EXPECT_EQ(c.Stored(opened), typed.substr(0, c.Length));
    }
    // Clears whatever command the Escapes left, so the next case starts without one.
    ClearScreenCommand();
}

// The last argument names each instantiated case by its Name, which also names its saved screen.
INSTANTIATE_TEST_SUITE_P(
    Screens, PromptLengths,
    ::testing::Values(
        PromptCase{"NewLeagueName", EScreen::NewLeague, {"League Name:"}, sizeof(CLeague::Name), 'W',
                   [](const SOpened& o) { return o.NewLeagueName; }},
        PromptCase{"NewLeagueStartingYear", EScreen::NewLeague, {"Custom League", "League Starting Year:"}, 4, '9',
                   nullptr},
        PromptCase{"NewLeagueTeamsInADivision", EScreen::NewLeague,
                   {"Custom League", "Number of Teams in Division 1:"}, 2, '9', nullptr},
        PromptCase{"SubLeagueName", EScreen::LeagueSetup, {"League 1 Name:"}, 25, 'W',
                   [](const SOpened&) { return ReadFixedBuffer(g_League.SubLeagues[0].Name); }},
        PromptCase{"SubLeagueAbbreviation", EScreen::LeagueSetup, {"League 1 Abbr.:"}, 3, 'W',
                   [](const SOpened&) { return ReadFixedBuffer(g_League.SubLeagues[0].Abbreviation); }},
        // The caption drawn last: the second league's.
        PromptCase{"DivisionName", EScreen::LeagueSetup, {"Division 1 Name:"}, 25, 'W',
                   [](const SOpened&) { return ReadFixedBuffer(g_League.SubLeagues[1].DivisionNames[0]); }},
        PromptCase{"PlayoffRoundName", EScreen::LeagueSetup, {"Play-Off Round 1 Name:"}, 25, 'W',
                   [](const SOpened&) { return ReadFixedBuffer(g_League.PlayoffRoundNames[0]); }},
        PromptCase{"AwardName", EScreen::LeagueSetup, {"Batter Award Name:"}, 50, 'W',
                   [](const SOpened&) { return ReadFixedBuffer(g_League.BatterAwardName); }},
        PromptCase{"TeamName", EScreen::TeamSetup, {"Team Name:"}, sizeof(CTeamRecord::Name), 'W',
                   [](const SOpened& o) { return ReadFixedBuffer(o.Team->Name); }},
        PromptCase{"TeamNickname", EScreen::TeamSetup, {"Nickname :"}, sizeof(CTeamRecord::Nickname), 'W',
                   [](const SOpened& o) { return ReadFixedBuffer(o.Team->Nickname); }},
        PromptCase{"TeamAbbreviation", EScreen::TeamSetup, {"Abbreviation :"}, sizeof(CTeamRecord::Abbreviation),
                   'W', [](const SOpened& o) { return ReadFixedBuffer(o.Team->Abbreviation); }},
        PromptCase{"TeamManager", EScreen::TeamSetup, {"Manager :"}, sizeof(CTeamRecord::ManagerName), 'W',
                   [](const SOpened& o) { return ReadFixedBuffer(o.Team->ManagerName); }},
        PromptCase{"CoachLastName", EScreen::Coach, {"Last Name:"}, 15, 'W',
                   [](const SOpened& o) { return ReadFixedBuffer(o.Coach.LastName); }},
        PromptCase{"CoachFirstName", EScreen::Coach, {"First Name:"}, 15, 'W',
                   [](const SOpened& o) { return ReadFixedBuffer(o.Coach.FirstName); }},
        PromptCase{"CoachBirthday", EScreen::Coach, {"Birthday:"}, kTypedDateLength, '1', nullptr},
        PromptCase{"PlayerFirstName", EScreen::Player, {"Editor :", "First Name"}, sizeof(PlayerRecord::FirstName),
                   'W', [](const SOpened& o) { return ReadFixedBuffer(o.Player->FirstName); }},
        PromptCase{"PlayerLastName", EScreen::Player, {"Editor :", "Last Name"}, sizeof(PlayerRecord::LastName), 'W',
                   [](const SOpened& o) { return ReadFixedBuffer(o.Player->LastName); }},
        PromptCase{"PlayerNickname", EScreen::Player, {"Editor :", "Nickname"}, sizeof(PlayerRecord::Nickname), 'W',
                   [](const SOpened& o) { return ReadFixedBuffer(o.Player->Nickname); }},
        PromptCase{"PlayerNumber", EScreen::Player, {"Editor :", "Number"}, 2, '9',
                   [](const SOpened& o) { return std::to_string(o.Player->UniformNumber); }},
        PromptCase{"PlayerBirthday", EScreen::Player, {"Editor :", "Birthday"}, kTypedDateLength, '1', nullptr},
        PromptCase{"RecordHolder", EScreen::RecordBook, {"Player :"}, 40, 'W', nullptr},
        PromptCase{"RecordHolderTeam", EScreen::RecordBook, {"Team :"}, 20, 'W', nullptr},
        PromptCase{"RecordValue", EScreen::RecordBook, {"Record :"}, kTypedDecimalLength, '9', nullptr},
        PromptCase{"RecordYear", EScreen::RecordBook, {"Year :"}, 4, '9', nullptr}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
