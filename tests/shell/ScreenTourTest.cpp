// The whole program on the shipped league, driven through its menus to every
// screen a user reaches: the main screen, the calendar and its SIMULATING
// screen, the team pages, the player screen's pages, an exhibition game with
// its set-up and lineup screens, the league leaders, league setup and its
// editors, the draft, the free-agent pool, coach hiring, spring training, the
// record book, the league history, the Hall of Fame and the retired players,
// the newspaper with a section and its advertising pages, a trade offer that
// stops a run (shown over the standings the run left) and the season-over
// popup over the postseason bracket. Each stop saves the back buffer
// (tests/screens/tour-*.bmp) and checks what is to be seen on it: no text
// drawn over another text (a popup's line over the screen it dims
// included), none outside the window, none cut by a box, none too faint.
// The random draws start from one seed and the engine's notices are off: the
// games the tour simulates, the record holders they make and the stops of
// its runs do not depend on the tests run before in the same process.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MainLoopFixture.h"
#include "game/screens/ScreenGameView.h"
#include "news/StoryStore.h"
#include "news/StoryText.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "shell/MainMenu.h"
#include "shell/EngineViews.h"
#include "shell/MainScreen.h"
#include "support/ShownGames.h"
#include "teams/RosterLevels.h"
#include "teams/TradeProposal.h"

namespace {

using Placed = HeadlessDisplay::PlacedText;

// The least contrast between a text and what lies around it (the usual
// floor for large text): navy on a dark blue panel stays below it.
constexpr double kMinContrast = 3.0;
constexpr std::uint32_t kTourSeed = 20011;

class ScreenTour : public PlayingMainLoopFixture {
protected:
    // One stop: a screen waiting for input, the text that shows it is the
    // screen meant, and the input that leads on to the next stop.
    struct SStop {
        std::string Name;
        std::string Shows;
        std::function<void(HeadlessDisplay&)> Then;
        // Reached after work that polls for input on the way (a simulation
        // run): until it shows, the idle looks are not this stop's.
        bool Later = false;
    };

    // Checks the screen now shown as the next stop and scripts its input;
    // false once the tour is over.
    bool Visit(HeadlessDisplay& screen) {
        if (next_ >= stops_.size()) return false;
        const SStop& stop = stops_[next_];
        // Asked at every look: a stop reached in a run is checked while the
        // run polls, whatever the pace of its polls; any other stop once the
        // loop waits for input.
        if (!stop.Later && !screen.LoopWaits()) return false;
        bool shown = false;
        for (const Placed& t : screen.VisibleTexts()) shown = shown || t.Drawn.Text.find(stop.Shows) != std::string::npos;
        if (!shown && stop.Later) return false;
        if (!shown) {
            ADD_FAILURE() << "stop " << stop.Name << ": \"" << stop.Shows << "\" is not on the screen";
            screen.SaveScreen("tour-lost-" + stop.Name);
            next_ = stops_.size();
            return false;
        }
        ++next_;
        visited_.push_back(stop.Name);
        screen.SaveScreen("tour-" + stop.Name);
        // No screen means a text over another (none needs an allowance).
        for (const std::string& overlap : screen.TextOverlaps()) overlaps_[stop.Name].push_back(overlap);
        for (const std::string& off : screen.TextsOffScreen()) offScreen_[stop.Name].push_back(off);
        for (const std::string& cut : screen.TextsCut()) cut_[stop.Name].push_back(cut);
        for (const std::string& faint : screen.TextsHardToRead(kMinContrast)) faint_[stop.Name].push_back(faint);
        stop.Then(screen);  // queued: drawn only once the loop reads it
        screen.ClearTexts();
        return true;
    }

    std::vector<SStop> stops_;
    std::size_t next_ = 0;
    std::vector<std::string> visited_;
    std::map<std::string, std::vector<std::string>> overlaps_, offScreen_, cut_, faint_;
};

// Clicks the middle of the text last drawn as it stands (a button's caption).
void ClickText(HeadlessDisplay& screen, const std::string& text) {
    for (auto it = screen.VisibleTexts().rbegin(); it != screen.VisibleTexts().rend(); ++it)
        if (it->Drawn.Text == text) {
            screen.Click(it->Left + it->Width / 2, it->Top + it->Height / 2);
            screen.MoveMouse(it->Left + it->Width / 2, it->Top + it->Height / 2);
            return;
        }
    ADD_FAILURE() << "no text " << text << " to click";
}

// The human-managed team of the last stops: it gets a trade offer in a run
// and loses the final of the postseason.
constexpr int kHumanTeam = 1;

void ManageTeam(int number) {
    CTeam team;
    team.Load(number);
    team.IsHumanControlled = 1;
    team.Save(number);
}

// An offer from the next team, as the computer's trade search makes one
// while a run goes on: the run stops after the day and hands the offer on.
void OfferTrade(int receivingNumber) {
    auto receiving = std::make_unique<CTeam>();
    auto proposing = std::make_unique<CTeam>();
    receiving->Load(receivingNumber);
    proposing->Load(receivingNumber + 1);
    receiving->TeamNumber = static_cast<std::uint8_t>(receivingNumber);
    proposing->TeamNumber = static_cast<std::uint8_t>(receivingNumber + 1);
    auto p = std::make_unique<CTradeProposal>();
    p->ProposingTeam = receivingNumber + 1;
    p->ReceivingTeam = receivingNumber;
    for (int i = 0; i < 2; ++i) {
        p->Offered[i] = proposing->PlayerSlots[kOrganisationSlots.First + i];
        p->Requested[i] = receiving->PlayerSlots[kOrganisationSlots.First + i];
    }
    SubmitTradeProposal(std::move(p), *receiving, *proposing);
}

// The postseason down to its final, every series decided (teams 1 to 8,
// the human team losing the final to team 5), on a day without games: the
// next simulated day ends the postseason and rates the human manager.
void DecideThePostseason() {
    const int rounds = 3;
    g_League.PlayoffRoundCount = rounds;
    g_League.PlayoffRound = rounds;
    g_League.InPostseason = 1;
    g_League.SeasonOver = 0;
    g_League.ChampionTeam = 0;
    const int field[rounds][kPlayoffSeries][2] = {
        {{kHumanTeam, 2}, {3, 4}, {5, 6}, {7, 8}}, {{kHumanTeam, 3}, {5, 7}, {}, {}}, {{5, kHumanTeam}, {}, {}, {}}};
    for (int r = 0; r < rounds; ++r) {
        const int needed = g_League.PlayoffBestOf[r] / 2 + 1;
        for (int s = 0; s < kPlayoffSeries; ++s) {
            g_League.PlayoffTeams[s][0][r] = static_cast<std::uint8_t>(field[r][s][0]);
            g_League.PlayoffTeams[s][1][r] = static_cast<std::uint8_t>(field[r][s][1]);
            g_League.PlayoffWins[s][0][r] = static_cast<std::uint8_t>(field[r][s][0] ? needed : 0);
            g_League.PlayoffWins[s][1][r] = static_cast<std::uint8_t>(field[r][s][0] ? needed - 1 : 0);
        }
    }
    for (int d = kDaysPerYear; d > g_League.CurrentDay; --d) {
        CScheduleDay day;
        day.Load(d);
        bool games = false;
        for (const CGameSlot& slot : day.Games) games = games || slot.GameId != 0;
        if (games) continue;
        g_League.CurrentDay = static_cast<std::int16_t>(d);
        g_League.Month = day.Month;
        g_League.Day = day.Day;
        g_League.Weekday = day.Weekday;
        break;
    }
    g_League.Save();
}

// Where things are.
constexpr int kTeamX = 100, kTeamY = 340;        // a team in the standings
constexpr int kOverviewRowX = 100, kOverviewRowY = 274;  // the roster list's second row
int PlayerTabX(int page) { return 420 + 103 * (page - 1); }
constexpr int kPlayerTabY = 49, kSubPageY = 85, kGameByGameX = 571, kCareerX = 812;

TEST_F(ScreenTour, EveryScreenKeepsItsTextsApartAndInsideTheWindow) {
    // Whatever ran before in this process: the same draws, and none of the
    // engine's notices that a program run installs (a trade's notice would
    // stop the run the tour plays through).
    plat::SeedRandom(kTourSeed);
    RemoveEngineViews();
    HeadlessDisplay& screen = OpenWithDisplay();
    LoadInjuryTable();
    TurnOffJumpIns();
    g_League.NoticeInjuries = 0;
    const auto menu = [&screen](int bar, const char* item) {
        return [&screen, bar, item](HeadlessDisplay&) { ChooseMenuItem(screen, bar, ItemIndex(bar, item)); };
    };
    const auto click = [](int x, int y) { return [x, y](HeadlessDisplay& s) { ClickAndSettle(s, x, y); }; };
    const auto key = [](int k) { return [k](HeadlessDisplay& s) { s.Key(k); }; };
    const auto clickText = [](const char* text) { return [text](HeadlessDisplay& s) { ClickText(s, text); }; };
    // The newspaper's "Select Section" menu: 150 wide from x 833, items 17
    // high below its bar at y 146.
    const auto newsSection = [](int item) {
        return [item](HeadlessDisplay& s) {
            s.MoveMouse(900, 154);
            ClickAndSettle(s, 900, 146 + 17 * (item + 1) + 8);
        };
    };
    stops_ = {
        {"main", "STANDINGS", menu(1, "Schedule")},
        {"calendar", "Displayed date", [&](HeadlessDisplay& s) { ChooseMenuItem(s, 3, 0); }},  // Simulate DAY
        {"simulating", "SIMULATING", [](HeadlessDisplay&) {}, true},
        {"calendar-next-day", "Displayed date", key(KEY_ESCAPE), true},
        {"main-again", "STANDINGS", click(kTeamX, kTeamY)},
        {"team-overview", "Possible Free Agents:", click(kOverviewRowX, kOverviewRowY)},
        {"player-general", "General", click(PlayerTabX(2), kPlayerTabY)},
        {"player-batting", "Batting Stats", click(kCareerX, kSubPageY)},
        {"player-batting-career", "Career Batting Stats:", click(kGameByGameX, kSubPageY)},
        {"player-batting-game-log", "Game-by-Game", click(PlayerTabX(3), kPlayerTabY)},
        {"player-pitching", "Pitching Stats", click(PlayerTabX(4), kPlayerTabY)},
        {"player-fielding", "Fielding Stats", click(PlayerTabX(5), kPlayerTabY)},
        {"player-batting-ratings", "Batting Ratings", click(PlayerTabX(6), kPlayerTabY)},
        {"player-pitching-ratings", "Pitching Ratings", key(KEY_ESCAPE)},
        {"team-overview-again", "Possible Free Agents:", menu(3, "Pitching staff")},
        {"pitching-staff", "Starting Rotation:", menu(3, "Lineups")},
        {"lineups", "Lineup vs. RHP", menu(3, "Depth charts")},
        {"depth-charts", "Depth", menu(3, "Transactions")},
        {"transactions", "Complete Roster", menu(3, "Front Office")},
        {"front-office", "Front Office", menu(3, "Coaches & Scout")},
        {"coaches", "Coaches and Scouts", menu(3, "Schedule")},
        {"team-schedule", "Schedule", menu(3, "News and Reports")},
        {"team-news", "Team News and Reports", key(KEY_ESCAPE)},
        {"team-schedule-again", "Schedule", menu(3, "Setup")},
        {"team-setup", "Setup", key(KEY_ESCAPE)},
        {"main-after-teams", "STANDINGS", menu(0, "Exhibition Game")},
        {"choose-away", "CHOOSE AWAY TEAM", click(330, 240)},
        {"choose-home", "CHOOSE HOME TEAM", click(630, 240)},
        {"game-options", "GAME OPTIONS", key(KEY_ESCAPE)},
        {"pregame", "", key(KEY_ESCAPE)},
        {"game-screen", "Quit Game", clickText("Offensive Roster")},
        {"lineup-screen", "Lineup", key(KEY_ESCAPE)},
        {"game-screen-again", "Quit Game", [&](HeadlessDisplay& s) {
             ClickText(s, "Quit Game");
             s.Key(KEY_ESCAPE);  // "Are you sure ?" Yes
         }},
        {"main-after-game", "STANDINGS", menu(1, "League Leaders")},
        {"league-leaders", "LEAGUE LEADERS", key(KEY_ESCAPE)},
        {"main-after-leaders", "STANDINGS", menu(1, "League Setup")},
        {"league-setup", "League Totals / Era:", clickText("Edit Era")},
        {"era-editor", "EDIT ERA", key(KEY_ESCAPE)},
        {"league-setup-again", "League Totals / Era:", clickText("Find Player by Ratings")},
        {"player-search", "Search", key(KEY_ESCAPE)},
        {"league-setup-before-ballparks", "League Totals / Era:", menu(3, "Edit Ballpark")},
        // The editors of the League Setup menu go back to the main screen.
        {"ballpark-editor", "Ballpark", key(KEY_ESCAPE)},
        {"main-after-ballparks", "STANDINGS", menu(1, "League Setup")},
        {"league-setup-before-schedule", "League Totals / Era:", menu(3, "Edit Schedule")},
        {"schedule-editor", "Displayed date", key(KEY_ESCAPE)},
        {"main-after-schedule", "STANDINGS", menu(1, "League Setup")},
        {"league-setup-before-structure", "League Totals / Era:", menu(3, "Edit League Structure")},
        {"league-structure", "League", key(KEY_ESCAPE)},
        {"main-before-draft", "STANDINGS", [&](HeadlessDisplay& s) {
             g_League.InitialDraft = 1;
             BuildMainMenu();
             ChooseMenuItem(s, 1, ItemIndex(1, "Initial Draft"));
         }},
        {"draft-order", "DRAFT ORDER", clickText("CONTINUE DRAFT")},
        {"draft", "Right-click on player to pick.", key(KEY_ESCAPE)},
        {"draft-order-again", "DRAFT ORDER", key(KEY_ESCAPE)},
        {"main-before-free-agents", "STANDINGS", [&](HeadlessDisplay& s) {
             g_League.InitialDraft = 0;
             g_League.CoachSystemOn = 1;
             g_League.SpringTrainingOpen = 1;
             BuildMainMenu();
             ChooseMenuItem(s, 1, ItemIndex(1, "Free Agents"));
         }},
        {"free-agent-pool", "SIGN FREE AGENTS", key(KEY_ESCAPE)},
        {"main-before-coaches", "STANDINGS", menu(1, "Coaches/Scouts")},
        {"coach-hiring", "", key(KEY_ESCAPE)},
        {"main-before-spring-training", "STANDINGS", menu(1, "Spring Training")},
        {"spring-training", "", key(KEY_ESCAPE)},
        {"main-before-record-book", "STANDINGS", menu(1, "Record Books")},
        {"record-book", "Clear Recordbook", clickText("Single Game Records")},
        {"record-book-single-game", "AT BATS 9 INNINGS", key(KEY_ESCAPE)},
        {"main-before-history", "STANDINGS", menu(1, "History")},
        {"league-history", "LEAGUE HISTORY", key(KEY_ESCAPE)},
        {"main-before-hall-of-fame", "STANDINGS", menu(1, "VELK Hall of Fame")},
        {"hall-of-fame", "VELK HALL OF FAME", clickText("View all retired Players")},
        {"retired-players", "Return to HoF", key(KEY_ESCAPE)},
        {"hall-of-fame-again", "VELK HALL OF FAME", key(KEY_ESCAPE)},
        {"main-before-news", "STANDINGS", menu(1, "News Section")},
        {"newspaper", "*** Velkaran News ***", newsSection(7)},
        {"newspaper-standings", "Standings :", newsSection(12)},
        {"newspaper-advertising", "Welcome to our advertising pardners!", clickText("Turn Page")},
        {"newspaper-advertising-2", "Turn Page", key(KEY_ESCAPE)},
        {"main-before-trade-offer", "STANDINGS", [&](HeadlessDisplay& s) {
             ManageTeam(kHumanTeam);
             g_League.SpringTrainingOpen = 0;  // the season goes on
             g_League.NoticeTradeOffers = 1;
             g_League.ComputerTradesOn() = 0;
             ChooseMenuItem(s, 1, ItemIndex(1, "Schedule"));
         }},
        {"calendar-before-week", "Displayed date", [](HeadlessDisplay& s) { ChooseMenuItem(s, 3, 1); }},  // WEEK
        {"simulating-week", "SIMULATING", [](HeadlessDisplay&) { OfferTrade(kHumanTeam); }, true},
        // Over the standings the run left, its "SAVING LEAGUE" box gone.
        {"trade-offer", "TRADE OFFER", clickText("Decline Offer"), true},
        {"team-overview-after-offer", "Possible Free Agents:", key(KEY_ESCAPE)},
        {"main-before-postseason", "STANDINGS", [&](HeadlessDisplay& s) {
             DecideThePostseason();
             ChooseMenuItem(s, 1, ItemIndex(1, "Schedule"));
         }},
        {"calendar-postseason", "Displayed date", [](HeadlessDisplay& s) { ChooseMenuItem(s, 3, 3); }},
        {"season-over", "THE SEASON IS OVER!", clickText("Close"), true},
        {"calendar-after-postseason", "Displayed date", key(KEY_ESCAPE), true},
        {"main-last", "STANDINGS", [](HeadlessDisplay& s) { QuitWithEscapes(s); }},
    };
    screen.SetIdleInput([&] { return Visit(screen); });
    screen.AskIdleInputAtEveryLook(true);
    CMainScreen main;
    RunMainScreen(main);
    screen.SetIdleInput({});
    screen.AskIdleInputAtEveryLook(false);

    EXPECT_EQ(visited_.size(), stops_.size());
    for (const auto& [stop, found] : overlaps_)
        for (const std::string& overlap : found) ADD_FAILURE() << stop << ": text over text: " << overlap;
    for (const auto& [stop, found] : offScreen_)
        for (const std::string& off : found) ADD_FAILURE() << stop << ": outside the window: " << off;
    for (const auto& [stop, found] : cut_)
        for (const std::string& cut : found) ADD_FAILURE() << stop << ": text under a box drawn later: " << cut;
    for (const auto& [stop, found] : faint_)
        for (const std::string& faint : found) ADD_FAILURE() << stop << ": hard to read: " << faint;
}

// The text entries and the long texts they and the league's files bring:
// the file name of a page's HTML export and its closing notice, the site
// options after a folder entry longer than the folder field holds, a story
// headline longer than its column, a history line wider than the report
// page and a record holder's name typed to the length of its field. At each
// stop the same checks as the tour's above.
TEST_F(ScreenTour, TextEntriesAndLongTextsStayInTheirBoxes) {
    plat::SeedRandom(kTourSeed);
    RemoveEngineViews();
    HeadlessDisplay& screen = OpenWithDisplay();
    const auto menu = [&screen](int bar, const char* item) {
        return [&screen, bar, item](HeadlessDisplay&) { ChooseMenuItem(screen, bar, ItemIndex(bar, item)); };
    };
    const auto key = [](int k) { return [k](HeadlessDisplay& s) { s.Key(k); }; };
    const auto clickText = [](const char* text) { return [text](HeadlessDisplay& s) { ClickText(s, text); }; };
    const auto typeAndEnter = [](std::string text) {
        return [text = std::move(text)](HeadlessDisplay& s) {
            s.Type(text);
            s.Key(KEY_ENTER);
        };
    };
    const auto type = [](std::string text) { return [text = std::move(text)](HeadlessDisplay& s) { s.Type(text); }; };
    const std::string fileName(60, 'n');
    // 150 characters, more than the options' folder field holds (40).
    const std::string folder = "/home/player/" + std::string(137, 'f');
    // 45 characters typed into a record holder's name of 40.
    const std::string holder = "Bartholomew Alexander Montgomery-Fitzwilliam " + std::string(5, 'X');
    const std::string headline =
        "Slugger signs record contract with the Velkaran champions after extraordinarily long negotiations";
    const std::string historyLine = std::string(150, 'W');
    stops_ = {
        {"entries-main", "STANDINGS", menu(1, "League Leaders")},
        {"entries-league-leaders", "LEAGUE LEADERS", clickText("HTML Export")},
        {"entries-export-file-name", "Please enter", typeAndEnter(fileName)},
        {"entries-html-export-complete", "HTML export complete !", key(KEY_ENTER)},
        {"entries-league-leaders-after-export", "LEAGUE LEADERS", key(KEY_ESCAPE)},
        {"entries-main-before-site", "STANDINGS", menu(1, "Master HTML Export")},
        {"entries-site-options", "MASTER HTML EXPORT OPTIONS", clickText("Destination Folder : ")},
        {"entries-folder-entry", "Please enter", type(folder)},
        {"entries-folder-entry-full", "No more than 40 characters", key(KEY_ENTER)},
        {"entries-site-options-after-folder", "MASTER HTML EXPORT OPTIONS", clickText("Cancel")},
        {"entries-main-before-news", "STANDINGS", [&](HeadlessDisplay& s) {
             CStoryEntry entry = NewStoryEntry();
             entry.WriteHeadline(headline);
             AppendStoryText("VELKARAN - A short story.");
             ASSERT_TRUE(FinishStory(entry));
             ChooseMenuItem(s, 1, ItemIndex(1, "News Section"));
         }},
        {"entries-newspaper-long-headline", "*** Velkaran News ***", key(KEY_ESCAPE)},
        {"entries-main-before-history", "STANDINGS", [&](HeadlessDisplay& s) {
             ASSERT_TRUE(plat::AppendToTextFile(LeagueSubPath(fname::kNewsFolder, "lhistory.txt"),
                                                "1" + historyLine + "\n"));
             ChooseMenuItem(s, 1, ItemIndex(1, "History"));
         }},
        {"entries-league-history-long-line", "LEAGUE HISTORY", key(KEY_ESCAPE)},
        {"entries-main-before-record-book", "STANDINGS", menu(1, "Record Books")},
        {"entries-record-book", "Clear Recordbook", clickText("Player :")},
        {"entries-holder-entry", "Please enter", type(holder)},
        {"entries-holder-entry-full", "No more than 40 characters", key(KEY_ENTER)},
        {"entries-record-book-after-entry", "Clear Recordbook", key(KEY_ESCAPE)},
        {"entries-main-last", "STANDINGS", [](HeadlessDisplay& s) { QuitWithEscapes(s); }},
    };
    screen.SetIdleInput([&] { return Visit(screen); });
    screen.AskIdleInputAtEveryLook(true);
    CMainScreen main;
    RunMainScreen(main);
    screen.SetIdleInput({});
    screen.AskIdleInputAtEveryLook(false);

    EXPECT_EQ(visited_.size(), stops_.size());
    // What was typed is what was kept, or the entry said where it stopped.
    EXPECT_EQ(ReadFixedBuffer(g_League.HtmlFolder), folder.substr(0, 40));
    for (const auto& [stop, found] : overlaps_)
        for (const std::string& overlap : found) ADD_FAILURE() << stop << ": text over text: " << overlap;
    for (const auto& [stop, found] : offScreen_)
        for (const std::string& off : found) ADD_FAILURE() << stop << ": outside the window: " << off;
    for (const auto& [stop, found] : cut_)
        for (const std::string& cut : found) ADD_FAILURE() << stop << ": text under a box drawn later: " << cut;
    for (const auto& [stop, found] : faint_)
        for (const std::string& faint : found) ADD_FAILURE() << stop << ": hard to read: " << faint;
}

} // namespace
