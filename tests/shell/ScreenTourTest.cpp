// The whole program on the shipped league, driven through its menus to every
// screen a user reaches: the main screen, the calendar and its SIMULATING
// screen, the team pages, the player screen's pages, an exhibition game with
// its set-up and lineup screens, the league leaders, league setup and its
// editors, the draft, the free-agent pool, coach hiring, spring training, the
// record book, the league history, the Hall of Fame and the retired players,
// the newspaper with a section and its advertising pages, two trade offers
// that stop a run (each shown over the standings the run left, the second
// never over the first), the quit question asked with a menu open, a coach
// offer with its job popup and the notice after it, the free-agent page once
// its period is over, and the season-over popup over the postseason
// bracket. Each stop saves the back buffer (tests/screens/tour-*.bmp) and
// checks what is to be seen on it (and what its own check asks): no text
// drawn over another text (a popup's line over the screen it dims
// included), none outside the window, none cut by a box, none too faint.
// The random draws start from one seed and the engine's notices are off: the
// games the tour simulates, the record holders they make and the stops of
// its runs do not depend on the tests run before in the same process.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MainLoopFixture.h"
#include "display/Pictures.h"
#include "game/screens/GameScreen.h"
#include "game/screens/ScreenGameView.h"
#include "news/StoryStore.h"
#include "news/StoryText.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "shell/MainMenu.h"
#include "shell/EngineViews.h"
#include "shell/MainScreen.h"
#include "shell/Program.h"
#include "teams/screens/TeamOverviewScreen.h"
#include "support/BmpFile.h"
#include "support/ClickCaption.h"
#include "support/ShownGames.h"
#include "support/TextBounds.h"
#include "teams/RosterLevels.h"
#include "teams/TeamLookups.h"
#include "teams/TeamReadiness.h"
#include "teams/TradeProposal.h"

namespace {

using Placed = HeadlessDisplay::PlacedText;

// The least contrast between a text and what lies around it (the usual
// floor for large text): navy on a dark blue panel stays below it.
constexpr double kMinContrast = 3.0;
constexpr std::uint32_t kTourSeed = 20011;

// Clicks the middle of the text last drawn as it stands (a button's caption).
void ClickText(HeadlessDisplay& screen, const std::string& text) {
    if (!ClickCaption(screen, text)) ADD_FAILURE() << "no text " << text << " to click";
}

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
        // What else this stop's screen must show or have put away; each
        // finding a line.
        std::function<std::vector<std::string>(HeadlessDisplay&)> Check = {};
    };

    // A stop's input: a key, a click at a point or on a text, an item of a
    // menu of the bar, a text typed (and entered).
    using Input = std::function<void(HeadlessDisplay&)>;
    static Input PressKey(int key) {
        return [key](HeadlessDisplay& s) { s.Key(key); };
    }
    static Input ClickAtPoint(int x, int y) {
        return [x, y](HeadlessDisplay& s) { ClickAndSettle(s, x, y); };
    }
    static Input ClickOn(const char* text) {
        return [text](HeadlessDisplay& s) { ClickText(s, text); };
    }
    static Input ChooseFromMenu(int bar, const char* item) {
        return [bar, item](HeadlessDisplay& s) { ChooseMenuItem(s, bar, ItemIndex(bar, item)); };
    }
    static Input TypeText(std::string text) {
        return [text = std::move(text)](HeadlessDisplay& s) { s.Type(text); };
    }
    static Input TypeAndEnter(std::string text) {
        return [text = std::move(text)](HeadlessDisplay& s) {
            s.Type(text);
            s.Key(KEY_ENTER);
        };
    }

    // The display of a tour, the same draws whatever ran before in this
    // process and none of the engine's notices that a program run installs
    // (a trade's notice would stop the run the tour plays through).
    HeadlessDisplay& StartTour() {
        plat::SeedRandom(kTourSeed);
        RemoveEngineViews();
        return OpenWithDisplay();
    }

    // Plays the stops from the main screen, then tells what each stop
    // found, but a text under a box that `allowedCut` (stop, finding)
    // allows.
    void TourAndReport(HeadlessDisplay& screen,
                       const std::function<bool(const std::string&, const std::string&)>& allowedCut = {}) {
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
            for (const std::string& cut : found)
                if (!allowedCut || !allowedCut(stop, cut))
                    ADD_FAILURE() << stop << ": text under a box drawn later: " << cut;
        for (const auto& [stop, found] : faint_)
            for (const std::string& faint : found) ADD_FAILURE() << stop << ": hard to read: " << faint;
        for (const auto& [stop, found] : wrong_)
            for (const std::string& wrong : found) ADD_FAILURE() << stop << ": " << wrong;
    }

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
        if (stop.Check)
            for (const std::string& wrong : stop.Check(screen)) wrong_[stop.Name].push_back(wrong);
        stop.Then(screen);  // queued: drawn only once the loop reads it
        screen.ClearTexts();
        return true;
    }

    std::vector<SStop> stops_;
    std::size_t next_ = 0;
    std::vector<std::string> visited_;
    std::map<std::string, std::vector<std::string>> overlaps_, offScreen_, cut_, faint_, wrong_;
};

// The human-managed team of the last stops: it gets a trade offer in a run
// and loses the final of the postseason.
constexpr int kHumanTeam = 1;

void ManageTeam(int number) {
    CTeam team;
    team.Load(number);
    team.IsHumanControlled = 1;
    team.Save(number);
}

// An offer between two teams as the computer's trade search makes one while
// a run goes on (the run stops after the day and hands the offer on): the
// players offered and asked for as `choose` sets them.
void SubmitOffer(int receivingNumber, int proposingNumber,
                 const std::function<void(CTradeProposal&, const CTeam& receiving, const CTeam& proposing)>& choose) {
    auto receiving = std::make_unique<CTeam>();
    auto proposing = std::make_unique<CTeam>();
    receiving->Load(receivingNumber);
    proposing->Load(proposingNumber);
    receiving->TeamNumber = static_cast<std::uint8_t>(receivingNumber);
    proposing->TeamNumber = static_cast<std::uint8_t>(proposingNumber);
    auto p = std::make_unique<CTradeProposal>();
    p->ProposingTeam = proposingNumber;
    p->ReceivingTeam = receivingNumber;
    choose(*p, *receiving, *proposing);
    SubmitTradeProposal(std::move(p), *receiving, *proposing);
}

// An offer of `players` for as many. Each offer asks for other players of
// the receiving team.
void OfferTrade(int receivingNumber, int proposingNumber, int players) {
    SubmitOffer(receivingNumber, proposingNumber, [=](CTradeProposal& p, const CTeam& receiving, const CTeam& proposing) {
        const int asked = kOrganisationSlots.First + 2 * (proposingNumber - receivingNumber - 1);
        for (int i = 0; i < players; ++i) {
            p.Offered[i] = proposing.PlayerSlots[kOrganisationSlots.First + i];
            p.Requested[i] = receiving.PlayerSlots[asked + i];
        }
    });
}

// Eight recent games of the team's first two position players, one hot
// (3 for 4) and one cold (0 for 4): both lists of the team page hold a name.
void GiveHotAndColdBatters(int number) {
    CTeam team;
    team.Load(number);
    int given = 0;
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End && given < 2; ++slot) {
        CPlayer* p = team.PlayerSlots[slot] > 0 ? LeaguePlayer(team.PlayerSlots[slot]) : nullptr;
        if (!p || p->IsPitcher) continue;
        const bool hot = given++ == 0;
        p->BattingGameLogCount = 0;
        for (int g = 0; g < 8; ++g) {
            BattingGameLogEntry& e = p->BattingGameLog[p->BattingGameLogCount++];
            e = BattingGameLogEntry{};
            e.AtBats = 4;
            e.Hits = hot ? 3 : 0;
            e.RunsBattedIn = hot ? 2 : 0;
            e.Opponent = static_cast<std::uint8_t>(number + 1);
            e.Month = 4;
            e.Day = static_cast<std::uint8_t>(1 + g);
        }
    }
}

// A stop's check: no text lies on the team page's "HOT" and "NOT" pictures
// (a cell reaching a few pixels over the edge puts no letter on them).
std::vector<std::string> NoTextOnFormPictures(HeadlessDisplay& screen) {
    constexpr int kCellSlack = 4;
    std::vector<std::string> found;
    for (const int top : {kHotPictureY, kColdPictureY})
        for (const Placed& t : screen.VisibleTexts()) {
            const int w = std::min(t.Left + t.Width, kFormPictureX + kFormPictureWidth) - std::max(t.Left, kFormPictureX);
            const int h = std::min(t.Top + t.Height, top + kFormPictureHeight) - std::max(t.Top, top);
            if (w > 0 && h > kCellSlack)
                found.push_back("\"" + t.Drawn.Text + "\" lies on the picture at y " + std::to_string(top));
        }
    return found;
}

// A stop's check: no caption of a popup reads through from a popup below it
// (what is dimmed under the popup shown is the screen it was opened over).
std::function<std::vector<std::string>(HeadlessDisplay&)> NoGhostsOf(std::vector<std::string> captions) {
    return [captions = std::move(captions)](HeadlessDisplay& screen) {
        std::vector<std::string> found;
        for (const Placed& t : screen.VisibleTexts())
            for (const std::string& caption : captions)
                if (t.Showing < 1.0 && t.Drawn.Text == caption)
                    found.push_back("\"" + caption + "\" of the popup below reads through");
        return found;
    };
}

// A stop's check: none of the texts is still to be seen (what its screen
// must have put away, as an open menu before a question).
std::function<std::vector<std::string>(HeadlessDisplay&)> NoneShown(std::vector<std::string> texts) {
    return [texts = std::move(texts)](HeadlessDisplay& screen) {
        std::vector<std::string> found;
        for (const Placed& t : screen.VisibleTexts())
            for (const std::string& text : texts)
                if (t.Drawn.Text == text) found.push_back("\"" + text + "\" is still on the screen");
        return found;
    };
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
    HeadlessDisplay& screen = StartTour();
    LoadInjuryTable();
    TurnOffJumpIns();
    g_League.NoticeInjuries = 0;
    // The newspaper's "Select Section" menu: 150 wide from x 833, items 17
    // high below its bar at y 146.
    const auto newsSection = [](int item) {
        return [item](HeadlessDisplay& s) {
            s.MoveMouse(900, 154);
            ClickAndSettle(s, 900, 146 + 17 * (item + 1) + 8);
        };
    };
    // The coach offer popup: a salary and a length the coach takes in a
    // round past the first, then "SUBMIT OFFER" (shown once both are set).
    const auto offerCoachAJob = [](HeadlessDisplay& s) {
        ClickText(s, "Yearly Salary:");
        s.Type("100000");
        s.Key(KEY_ENTER);
        ClickText(s, "Contract Length:");
        s.Type("1");
        s.Key(KEY_ENTER);
        s.Click(510, 535);
    };
    stops_ = {
        {"main", "STANDINGS", ChooseFromMenu(1, "Schedule")},
        {"calendar", "Displayed date", [&](HeadlessDisplay& s) { ChooseMenuItem(s, 3, 0); }},  // Simulate DAY
        {"simulating", "SIMULATING", [](HeadlessDisplay&) {}, true},
        {"calendar-next-day", "Displayed date", PressKey(KEY_ESCAPE), true},
        {"main-again", "STANDINGS", ClickAtPoint(kTeamX, kTeamY)},
        {"team-overview", "Possible Free Agents:", ClickAtPoint(kOverviewRowX, kOverviewRowY)},
        {"player-general", "General", ClickAtPoint(PlayerTabX(2), kPlayerTabY)},
        {"player-batting", "Batting Stats", ClickAtPoint(kCareerX, kSubPageY)},
        {"player-batting-career", "Career Batting Stats:", ClickAtPoint(kGameByGameX, kSubPageY)},
        {"player-batting-game-log", "Game-by-Game", ClickAtPoint(PlayerTabX(3), kPlayerTabY)},
        {"player-pitching", "Pitching Stats", ClickAtPoint(PlayerTabX(4), kPlayerTabY)},
        {"player-fielding", "Fielding Stats", ClickAtPoint(PlayerTabX(5), kPlayerTabY)},
        {"player-batting-ratings", "Batting Ratings", ClickAtPoint(PlayerTabX(6), kPlayerTabY)},
        {"player-pitching-ratings", "Pitching Ratings", PressKey(KEY_ESCAPE)},
        {"team-overview-again", "Possible Free Agents:", ChooseFromMenu(3, "Pitching staff")},
        {"pitching-staff", "Starting Rotation:", ChooseFromMenu(3, "Lineups")},
        {"lineups", "Lineup vs. RHP", ChooseFromMenu(3, "Depth charts")},
        {"depth-charts", "Depth", ChooseFromMenu(3, "Transactions")},
        {"transactions", "Complete Roster", ChooseFromMenu(3, "Front Office")},
        {"front-office", "Front Office", ChooseFromMenu(3, "Coaches & Scout")},
        {"coaches", "Coaches and Scouts", ChooseFromMenu(3, "Schedule")},
        {"team-schedule", "Schedule", ChooseFromMenu(3, "News and Reports")},
        {"team-news", "Team News and Reports", PressKey(KEY_ESCAPE)},
        {"team-schedule-again", "Schedule", ChooseFromMenu(3, "Setup")},
        {"team-setup", "Setup", PressKey(KEY_ESCAPE)},
        {"main-after-teams", "STANDINGS", ChooseFromMenu(0, "Exhibition Game")},
        {"choose-away", "CHOOSE AWAY TEAM", ClickAtPoint(330, 240)},
        {"choose-home", "CHOOSE HOME TEAM", ClickAtPoint(630, 240)},
        {"game-options", "GAME OPTIONS", PressKey(KEY_ESCAPE)},
        {"pregame", "", PressKey(KEY_ESCAPE)},
        {"game-screen", "Quit Game", ClickOn("Offensive Roster")},
        {"lineup-screen", "Lineup", PressKey(KEY_ESCAPE)},
        {"game-screen-again", "Quit Game", [&](HeadlessDisplay& s) {
             ClickText(s, "Quit Game");
             s.Key(KEY_ESCAPE);  // "Are you sure ?" Yes
         }},
        {"main-after-game", "STANDINGS", ChooseFromMenu(1, "League Leaders")},
        {"league-leaders", "LEAGUE LEADERS", PressKey(KEY_ESCAPE)},
        // Escape with the first menu open: the question comes alone.
        {"main-after-leaders", "STANDINGS", [](HeadlessDisplay& s) {
             s.MoveMouse(MenuTitleX(0), kMenuTitleY);
             s.Key(KEY_ESCAPE);
         }},
        {"quit-question-from-menu", "QUIT VELK 3?", ClickOn("No"), false, NoneShown({"Exhibition Game", "Quit VELK 3"})},
        {"main-after-quit-question", "STANDINGS", ChooseFromMenu(1, "League Setup")},
        {"league-setup", "League Totals / Era:", ClickOn("Edit Era")},
        {"era-editor", "EDIT ERA", PressKey(KEY_ESCAPE)},
        {"league-setup-again", "League Totals / Era:", ClickOn("Find Player by Ratings")},
        {"player-search", "Search", PressKey(KEY_ESCAPE)},
        {"league-setup-before-ballparks", "League Totals / Era:", ChooseFromMenu(3, "Edit Ballpark")},
        // The editors of the League Setup menu go back to the main screen.
        {"ballpark-editor", "Ballpark", PressKey(KEY_ESCAPE)},
        {"main-after-ballparks", "STANDINGS", ChooseFromMenu(1, "League Setup")},
        {"league-setup-before-schedule", "League Totals / Era:", ChooseFromMenu(3, "Edit Schedule")},
        {"schedule-editor", "Displayed date", PressKey(KEY_ESCAPE)},
        {"main-after-schedule", "STANDINGS", ChooseFromMenu(1, "League Setup")},
        {"league-setup-before-structure", "League Totals / Era:", ChooseFromMenu(3, "Edit League Structure")},
        {"league-structure", "League", PressKey(KEY_ESCAPE)},
        {"main-before-draft", "STANDINGS", [&](HeadlessDisplay& s) {
             g_League.InitialDraft = 1;
             BuildMainMenu();
             ChooseMenuItem(s, 1, ItemIndex(1, "Initial Draft"));
         }},
        {"draft-order", "DRAFT ORDER", ClickOn("CONTINUE DRAFT")},
        {"draft", "Right-click on player to pick.", PressKey(KEY_ESCAPE)},
        {"draft-order-again", "DRAFT ORDER", PressKey(KEY_ESCAPE)},
        {"main-before-free-agents", "STANDINGS", [&](HeadlessDisplay& s) {
             g_League.InitialDraft = 0;
             g_League.CoachSystemOn = 1;
             g_League.SpringTrainingOpen = 1;
             BuildMainMenu();
             ChooseMenuItem(s, 1, ItemIndex(1, "Free Agents"));
         }},
        {"free-agent-pool", "SIGN FREE AGENTS", PressKey(KEY_ESCAPE)},
        // The period's page open as its last round ends the period (the
        // round's own work is the engine's to test): the round buttons go.
        {"main-before-free-agent-period", "STANDINGS", [&](HeadlessDisplay& s) {
             g_League.InFreeAgency = 1;
             g_League.FreeAgentRound = 5;
             BuildMainMenu();
             ChooseMenuItem(s, 1, ItemIndex(1, "Free Agents"));
         }},
        {"free-agent-period", "Round : 5/5", [](HeadlessDisplay& s) {
             g_League.InFreeAgency = 0;  // as the last round leaves it
             ClickText(s, "All");        // the page drawn again
         }},
        {"free-agent-period-over", "Finished !", PressKey(KEY_ESCAPE), false,
         NoneShown({"Computer Offers", "Finish Round", "Finish All Rounds"})},
        {"main-before-coaches", "STANDINGS", ChooseFromMenu(1, "Coaches/Scouts")},
        {"coach-hiring", "", PressKey(KEY_ESCAPE)},
        // A hiring round past the first (the coaches weigh only the money),
        // a job open on the signing team: an offer to the first coach listed.
        {"main-before-coach-offer", "STANDINGS", [&](HeadlessDisplay& s) {
             g_League.InCoachHiring = 1;
             g_League.CoachHiringRound = 2;
             CTeam signing;
             signing.Load(1);
             signing.StaffIds[kStaffRoleCount - 1] = 0;
             signing.Save(1);
             BuildMainMenu();
             ChooseMenuItem(s, 1, ItemIndex(1, "Coaches/Scouts"));
         }},
        {"coach-hiring-period", "Round: 2/5", [](HeadlessDisplay& s) { s.RightClick(100, 215); }},
        {"coach-offer", "Coach commentary:", offerCoachAJob},
        // A job the team has filled: the notice lies on the offer screen,
        // the job popup gone; the offer is made again for an open job.
        {"coach-job", "SELECT POSITION FOR", ClickOn("Hitting Coach")},
        {"coach-job-taken", "This spot is already occupied!", PressKey(KEY_ESCAPE), false,
         [](HeadlessDisplay& s) {
             // The popup's title was drawn before this stop: its yellow letters
             // (the offer screen has none on that row) tell that it stayed.
             int yellow = 0;
             for (int y = 268; y < 292; ++y)
                 for (int x = 300; x < 720; ++x) {
                     const plat::Rgb p = s.Pixel(x, y);
                     yellow += p.r == 255 && p.g == 255 && p.b == 0;
                 }
             return yellow > 0 ? std::vector<std::string>{"the job popup's title is still on the screen"}
                               : std::vector<std::string>{};
         }},
        {"coach-hiring-job-taken", "Round: 2/5", [](HeadlessDisplay& s) { s.RightClick(100, 215); }},
        {"coach-offer-again", "Coach commentary:", offerCoachAJob},
        {"coach-job-again", "SELECT POSITION FOR", ClickOn("A Manager")},
        {"coach-hiring-offer-made", "OFFERED: ", [](HeadlessDisplay& s) {
             g_League.InCoachHiring = 0;
             s.Key(KEY_ESCAPE);
         }},
        {"main-before-spring-training", "STANDINGS", ChooseFromMenu(1, "Spring Training")},
        {"spring-training", "", PressKey(KEY_ESCAPE)},
        {"main-before-record-book", "STANDINGS", ChooseFromMenu(1, "Record Books")},
        {"record-book", "Clear Recordbook", ClickOn("Single Game Records")},
        {"record-book-single-game", "AT BATS 9 INNINGS", PressKey(KEY_ESCAPE)},
        {"main-before-history", "STANDINGS", ChooseFromMenu(1, "History")},
        {"league-history", "LEAGUE HISTORY", PressKey(KEY_ESCAPE)},
        {"main-before-hall-of-fame", "STANDINGS", ChooseFromMenu(1, "VELK Hall of Fame")},
        {"hall-of-fame", "VELK HALL OF FAME", ClickOn("View all retired Players")},
        {"retired-players", "Return to HoF", PressKey(KEY_ESCAPE)},
        {"hall-of-fame-again", "VELK HALL OF FAME", PressKey(KEY_ESCAPE)},
        {"main-before-news", "STANDINGS", ChooseFromMenu(1, "News Section")},
        {"newspaper", "*** Velkaran News ***", newsSection(7)},
        {"newspaper-standings", "Standings :", newsSection(12)},
        {"newspaper-advertising", "Welcome to our advertising pardners!", ClickOn("Turn Page")},
        {"newspaper-advertising-2", "Turn Page", PressKey(KEY_ESCAPE)},
        {"main-before-trade-offer", "STANDINGS", [&](HeadlessDisplay& s) {
             ManageTeam(kHumanTeam);
             g_League.SpringTrainingOpen = 0;  // the season goes on
             g_League.NoticeTradeOffers = 1;
             g_League.ComputerTradesOn() = 0;
             ChooseMenuItem(s, 1, ItemIndex(1, "Schedule"));
         }},
        {"calendar-before-week", "Displayed date", [](HeadlessDisplay& s) { ChooseMenuItem(s, 3, 1); }},  // WEEK
        // Two offers on one day, the second for fewer players: it must not
        // lie on the first (its player lines and buttons lower down).
        {"simulating-week", "SIMULATING", [](HeadlessDisplay&) {
             OfferTrade(kHumanTeam, kHumanTeam + 1, 2);
             OfferTrade(kHumanTeam, kHumanTeam + 2, 1);
         }, true},
        // Over the standings the run left, its "SAVING LEAGUE" box gone.
        {"trade-offer", "TRADE OFFER", ClickOn("Decline Offer"), true},
        {"trade-offer-second", GetTeamNameById(kHumanTeam + 2) + " offers ...",
         [](HeadlessDisplay& s) {
             GiveHotAndColdBatters(kHumanTeam);
             ClickText(s, "Decline Offer");
         },
         false, NoGhostsOf({"TRADE OFFER", "For ...", "Check Later Again", "Accept Offer", "Decline Offer"})},
        // A hot and a cold batter: a name below each picture, none on it.
        {"team-overview-after-offer", "Possible Free Agents:", PressKey(KEY_ESCAPE), false,
         [](HeadlessDisplay& s) {
             std::vector<std::string> found = NoTextOnFormPictures(s);
             const bool listed = s.HasTextOverRows("Last 8 games: 24-32") && s.HasTextOverRows("Last 8 games: 0-32");
             if (!listed) found.push_back("no hot and cold batter listed");
             return found;
         }},
        {"main-before-postseason", "STANDINGS", [&](HeadlessDisplay& s) {
             DecideThePostseason();
             ChooseMenuItem(s, 1, ItemIndex(1, "Schedule"));
         }},
        {"calendar-postseason", "Displayed date", [](HeadlessDisplay& s) { ChooseMenuItem(s, 3, 3); }},
        {"season-over", "THE SEASON IS OVER!", ClickOn("Close"), true},
        {"calendar-after-postseason", "Displayed date", PressKey(KEY_ESCAPE), true},
        {"main-last", "STANDINGS", [](HeadlessDisplay& s) { QuitWithEscapes(s); }},
    };
    TourAndReport(screen);
}

// A stop's check for a popup over the screen it was opened from: its own
// texts (those drawn at full strength) lie inside its frame, and nothing of
// what lies beneath (the screen it faded, or a page opened from it and
// closed) reads through it.
std::function<std::vector<std::string>(HeadlessDisplay&)> PopupWhole(TextArea frame) {
    return [frame](HeadlessDisplay& screen) {
        std::vector<std::string> found =
            TextsOutside(screen, frame, [](const Placed& t) { return t.Showing >= 1.0; });
        for (std::string& outside : found) outside = "outside the popup: " + outside;
        for (const Placed& t : screen.VisibleTexts()) {
            const bool under = t.Left < frame.Right && t.Left + t.Width > frame.Left && t.Top < frame.Bottom &&
                               t.Top + t.Height > frame.Top;
            if (under && t.Showing < 1.0) found.push_back("\"" + t.Drawn.Text + "\" reads through the popup");
        }
        return found;
    };
}

// Both checks of a stop at once.
std::function<std::vector<std::string>(HeadlessDisplay&)> Both(
    std::function<std::vector<std::string>(HeadlessDisplay&)> first,
    std::function<std::vector<std::string>(HeadlessDisplay&)> second) {
    return [first = std::move(first), second = std::move(second)](HeadlessDisplay& screen) {
        std::vector<std::string> found = first(screen);
        for (std::string& more : second(screen)) found.push_back(std::move(more));
        return found;
    };
}

// A stop's check: nothing of a box answered before this stop is left where
// it lay: its title's yellow letters (what is drawn there has none).
std::function<std::vector<std::string>(HeadlessDisplay&)> NoYellowLeftIn(TextArea area, std::string what) {
    return [area, what = std::move(what)](HeadlessDisplay& screen) {
        int yellow = 0;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x) {
                const plat::Rgb p = screen.Pixel(x, y);
                yellow += p.r == 255 && p.g == 255 && p.b == 0;
            }
        return yellow > 0 ? std::vector<std::string>{what + " is still on the screen"} : std::vector<std::string>{};
    };
}

// The trade page's "Add Player" picker and the coach list's "View / Edit"
// or "Delete" popup, with what each must have put away: the picker lies
// inside its frame on the faded trade page, none of whose lines reads
// through it, and is laid there again after a player's page opened from it
// is closed; the coach editor opened from the popup shows no ghost of it.
// On the way the offering team's logo, larger than the program reads, is
// named in a notice once, and the trade page drawn whole after it. At each
// stop the same checks as the tour's above.
TEST_F(ScreenTour, TradePickerAndCoachPopupLeaveNothingBehind) {
    HeadlessDisplay& screen = StartTour();
    ShowPictureRefusals();
    // The picker's frame, and its first row of players.
    constexpr TextArea kPicker{200, 130, 824, 680};
    constexpr int kPickerRowX = 400, kPickerRowY = 335;
    // The trade page's "Add Player" of each team.
    static constexpr int kOfferingAddX = 110, kReceivingAddX = 610, kAddY = 565;
    // The offering team (the first human-managed one; none is) gets a logo
    // of more pixels than the program reads.
    const int offering = 1;
    const std::string logo = LeagueSubPath(fname::kLogosFolder, "logo" + std::to_string(offering) + ".bmp");
    stops_ = {
        {"picker-main", "STANDINGS", [&](HeadlessDisplay& s) {
             std::ofstream(plat::ResolvePath(logo), std::ios::binary) << BmpFileWithEveryRow(4097, 4096, 1);
             ChooseMenuItem(s, 1, ItemIndex(1, "Player Trade"));
         }},
        // The notice comes as the page draws the logo; the page is drawn
        // on after it, the notice gone.
        {"logo-refused", "This picture is not shown:", PressKey(KEY_ENTER), false,
         [&](HeadlessDisplay& s) {
             std::vector<std::string> found;
             if (!s.HasTextOverRows("logo" + std::to_string(offering) + ".bmp"))
                 found.push_back("the notice does not name the logo");
             return found;
         }},
        // The page drawn again before the picker opens (after the notice
        // that a receiving team comes first), so that its texts are known
        // to the picker's stop: none may read through the picker.
        {"trade", "Find Player by Name", [](HeadlessDisplay& s) {
             ClickAndSettle(s, kReceivingAddX, kAddY);
             s.Key(KEY_ENTER);
             ClickAndSettle(s, kOfferingAddX, kAddY);
         }, false, NoYellowLeftIn({400, 310, 620, 340}, "the notice's title")},
        {"trade-picker", "RIGHT-CLICK ON PLAYER TO MAKE CHOICE!", ClickAtPoint(kPickerRowX, kPickerRowY), false,
         PopupWhole(kPicker)},
        {"trade-picker-player", "Fielding Stats", PressKey(KEY_ESCAPE)},
        // Laid again on the trade page, never on the player's page; the
        // logo is not named again.
        {"trade-picker-after-player", "RIGHT-CLICK ON PLAYER TO MAKE CHOICE!", ClickOn("Cancel"), false,
         Both(PopupWhole(kPicker), NoneShown({"General", "Fielding Stats", "INFORMATION"}))},
        {"trade-after-picker", "PLAYER TRADE", PressKey(KEY_ESCAPE), false,
         NoneShown({"RIGHT-CLICK ON PLAYER TO MAKE CHOICE!", "INFORMATION"})},
        {"coach-list-main", "STANDINGS", [&](HeadlessDisplay& s) {
             g_League.CoachSystemOn = 1;
             BuildMainMenu();
             ChooseMenuItem(s, 1, ItemIndex(1, "Coaches/Scouts"));
         }},
        {"coach-list", "Right-click on coach/scout to make offer.", ClickAtPoint(100, 215)},
        {"coach-view-or-delete", "View / Edit", ClickOn("View / Edit")},
        {"coach-editor", "EDIT COACH/SCOUT", PressKey(KEY_ESCAPE), false, NoneShown({"View / Edit", "Delete"})},
        {"coach-list-after-editor", "Right-click on coach/scout to make offer.", PressKey(KEY_ESCAPE)},
        {"picker-main-last", "STANDINGS", [](HeadlessDisplay& s) { QuitWithEscapes(s); }},
    };
    TourAndReport(screen);
    SetPictureRefusalReporter({});
}

// A whole active roster for the team (the extras down to AAA, the starters
// of the rotation kept): an offer of one player for two leaves it short.
void GiveAWholeActiveRoster(int number) {
    CTeam team;
    team.Load(number);
    const auto starter = [&](int id) {
        return std::find(std::begin(team.Rotation), std::end(team.Rotation), id) != std::end(team.Rotation);
    };
    for (int slot = kActiveSlots.End - 1; slot >= kActiveSlots.First; --slot)
        if (const int id = team.PlayerSlots[slot]; id != 0 && !starter(id) && team.CountActive() > kPlayingRosterSize) {
            RemoveFromSlots(team, kActiveSlots, id);
            PutInFirstEmptySlot(team, kLevelAAASlots, id);
        }
    team.Save(number);
}

// An offer of one player for two starters of the receiving team's rotation
// (not its next one), made as a run goes on.
void OfferOneForTwoStarters(int receivingNumber, int proposingNumber) {
    SubmitOffer(receivingNumber, proposingNumber, [](CTradeProposal& p, const CTeam& receiving, const CTeam& proposing) {
        p.Offered[0] = proposing.PlayerSlots[kActiveSlots.First];
        int asked = 0;
        for (int spot = 1; spot <= 5 && asked < 2; ++spot)
            if (spot != receiving.NextStarter) p.Requested[asked++] = receiving.Rotation[spot - 1];
    });
}

// A stop's check: the text is drawn, whole or over rows.
std::function<std::vector<std::string>(HeadlessDisplay&)> Says(std::string text) {
    return [text = std::move(text)](HeadlessDisplay& screen) {
        return screen.HasTextOverRows(text) ? std::vector<std::string>{}
                                            : std::vector<std::string>{"\"" + text + "\" is not on the screen"};
    };
}

// A stop's check: no text among `texts` lies in the area (a pane drawn
// below them on the screen).
std::function<std::vector<std::string>(HeadlessDisplay&)> NoneIn(TextArea area, std::vector<std::string> texts) {
    return [area, texts = std::move(texts)](HeadlessDisplay& screen) {
        std::vector<std::string> found;
        for (const Placed& t : screen.VisibleTexts())
            for (const std::string& text : texts)
                if (t.Drawn.Text == text && t.Left < area.Right && t.Left + t.Width > area.Left &&
                    t.Top < area.Bottom && t.Top + t.Height > area.Top)
                    found.push_back("\"" + text + "\" lies on the pane");
        return found;
    };
}

// The pixels of a strip beside the boxes in the middle of the screen (the
// boxes are 360 to 663 wide; a popup of 335 to 685 before them): kept at
// one stop, the same at later stops, nothing of the popup left there.
class CStripBesideTheBoxes {
public:
    std::vector<std::string> Keep(HeadlessDisplay& screen) {
        kept_ = Read(screen);
        return {};
    }
    std::vector<std::string> Same(HeadlessDisplay& screen) const {
        return Read(screen) == kept_ ? std::vector<std::string>{}
                                     : std::vector<std::string>{"the strips beside the box are not the screen's"};
    }

private:
    static std::vector<std::uint32_t> Read(HeadlessDisplay& screen) {
        std::vector<std::uint32_t> pixels;
        for (int y = 300; y < 490; y += 3)
            for (const int x : {337, 345, 355, 668, 675, 683}) {
                const plat::Rgb p = screen.Pixel(x, y);
                pixels.push_back(std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b);
            }
        return pixels;
    }
    std::vector<std::uint32_t> kept_;
};

// A stop's check: the text is drawn whole and ends before x `right`.
std::function<std::vector<std::string>(HeadlessDisplay&)> WholeBefore(std::string text, int right) {
    return [text = std::move(text), right](HeadlessDisplay& screen) {
        for (const Placed& t : screen.VisibleTexts())
            if (t.Drawn.Text == text)
                return t.Left + t.Width <= right ? std::vector<std::string>{}
                                                 : std::vector<std::string>{"\"" + text + "\" runs past x " +
                                                                            std::to_string(right)};
        return std::vector<std::string>{"\"" + text + "\" is not drawn whole"};
    };
}

// A stop's check: the scoreboard under a finished game's box score is the
// game's end, not its start (no game ends 0 to 0).
std::vector<std::string> ScoreboardOfTheEnd(HeadlessDisplay& screen) {
    const int top = LineScoreTop();
    std::vector<std::string> runs;
    for (const Placed& t : screen.VisibleTexts())
        if (t.Drawn.X == 550 && (t.Drawn.Y == top + 21 || t.Drawn.Y == top + 42)) runs.push_back(t.Drawn.Text);
    if (runs == std::vector<std::string>{"0", "0"} || runs.empty())
        return {"the scoreboard under the box score is not the game's end"};
    return {};
}

// The faults met on the road from one season to the next: a league name
// typed past its field and shown on its panel, the days of box scores past
// a year, a farm team's long name beside the roster tabs, an accepted offer
// for two starters that leaves the roster short and the rotation with
// empty spots (over the run's screen, which no longer names the key that
// interrupts it), a coach's salary past the money, Create Player's position
// popup before the questions after it, the player viewer with its editor
// on, a game simulated to its end under its box score, and the season-over
// popup over the stopped run. At each stop the checks of the tour above.
TEST_F(ScreenTour, TheRoadsFaultsStayMended) {
    HeadlessDisplay& screen = StartTour();
    LoadInjuryTable();
    TurnOffJumpIns();
    g_League.NoticeInjuries = 0;
    const std::string leagueName = "Roadtest League With A Rather Long Name";  // 39, the field holds 25
    const std::string farmName = "Greater Bellmont Fields Reapers";
    const std::string managed = GetTeamNameById(kHumanTeam);
    const auto runHeaderGone = NoneShown({"SIMULATING", "(Press SPACE to interrupt)"});
    CStripBesideTheBoxes strip;
    // The player screen's scouting report, under the defensive ratings.
    constexpr TextArea kScoutingPane{360, 605, 998, 768};
    stops_ = {
        {"road-main", "STANDINGS", ChooseFromMenu(0, "Create New League")},
        {"road-new-league", "CREATE NEW LEAGUE", ClickOn("League Name:")},
        {"road-league-name-entry", "Please enter", TypeText(leagueName)},
        {"road-league-name-full", "No more than 25 characters", PressKey(KEY_ENTER)},
        {"road-new-league-named", "CREATE NEW LEAGUE", PressKey(KEY_ESCAPE), false,
         WholeBefore(leagueName.substr(0, 25), 710)},
        {"road-main-before-site", "STANDINGS", ChooseFromMenu(1, "Master HTML Export")},
        {"road-site-options", "MASTER HTML EXPORT OPTIONS", ClickOn("Show Box Scores of :")},
        {"road-days-entry", "Please enter", TypeText(std::string(20, '9'))},
        {"road-days-entry-full", "No more than 3 characters", PressKey(KEY_ENTER)},
        {"road-days-refused", "Box scores go back 365 days at most.", PressKey(KEY_ENTER)},
        {"road-site-options-unchanged", "Last 7 Days", ClickOn("Show Box Scores of :")},
        {"road-days-entry-year", "Please enter", TypeAndEnter("365")},
        {"road-site-options-year", "MASTER HTML EXPORT OPTIONS", ClickOn("Cancel"), false,
         WholeBefore("Last 365 Days", 540)},
        {"road-main-before-team", "STANDINGS", [&](HeadlessDisplay& s) {
             for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {  // whichever team the standings open
                 CTeam team;
                 team.Load(n);
                 CopyToFixedBuffer(farmName, team.LevelAAAName);
                 team.Save(n);
             }
             ClickAndSettle(s, kTeamX, kTeamY);
         }},
        {"road-team-overview", "Possible Free Agents:", ClickOn("AAA")},
        {"road-team-overview-farm", "AAA " + farmName, PressKey(KEY_ESCAPE), false,
         [&](HeadlessDisplay& s) {
             for (const Placed& t : s.VisibleTexts())
                 if (t.Drawn.Text.starts_with("AAA " + farmName)) return WholeBefore(t.Drawn.Text, 325)(s);
             return std::vector<std::string>{"no farm roster title"};
         }},
        {"road-main-before-trade", "STANDINGS", [&](HeadlessDisplay& s) {
             ManageTeam(kHumanTeam);
             GiveAWholeActiveRoster(kHumanTeam);
             g_League.NoticeTradeOffers = 1;
             g_League.ComputerTradesOn() = 0;
             ChooseMenuItem(s, 1, ItemIndex(1, "Schedule"));
         }},
        {"road-calendar", "Displayed date", [](HeadlessDisplay& s) { ChooseMenuItem(s, 3, 1); }},  // WEEK
        {"road-simulating", "SIMULATING", [](HeadlessDisplay&) { OfferOneForTwoStarters(kHumanTeam, kHumanTeam + 1); },
         true},
        {"road-trade-offer", "TRADE OFFER", ClickOn("Accept Offer"), true, runHeaderGone},
        {"road-short-roster", managed + " cannot play:", PressKey(KEY_ENTER), false,
         Says("Move a player up on the team menu's \"Transactions\" page.")},
        // The two starters' spots: the day they come round would stop.
        // Its way: starters moved up first where Auto-Staff alone falls short.
        {"road-rotation-short", managed + "'s rotation lacks starters:", PressKey(KEY_ENTER), false,
         Both(
             [](HeadlessDisplay& s) {
                 CTeam team;
                 team.Load(kHumanTeam);
                 return Says(RotationFillingWay(team))(s);
             },
             NoneShown({managed + " cannot play:"}))},
        {"road-team-overview-after-trade", "Possible Free Agents:", PressKey(KEY_ESCAPE)},
        // A salary past what a salary holds is refused with a word naming the
        // most and the money; the offer shows no sum it was cut to.
        {"road-main-before-coach-offer", "STANDINGS", [&](HeadlessDisplay& s) {
             g_League.CoachSystemOn = 1;
             g_League.InCoachHiring = 1;
             g_League.CoachHiringRound = 2;
             BuildMainMenu();
             ChooseMenuItem(s, 1, ItemIndex(1, "Coaches/Scouts"));
         }},
        {"road-coach-hiring", "Round: 2/5", [](HeadlessDisplay& s) { s.RightClick(100, 215); }},
        {"road-coach-offer", "Coach commentary:", ClickOn("Yearly Salary:")},
        {"road-coach-salary-entry", "Please enter", TypeAndEnter("99999999999")},
        {"road-coach-salary-refused", "The most is $ 2147.483.647 !", PressKey(KEY_ENTER), false,
         Says("Available money: $ ")},
        {"road-coach-offer-unchanged", "Coach commentary:", PressKey(KEY_ESCAPE), false, NoneShown({"$2147.483.647"})},
        {"road-coach-hiring-after-offer", "Round: 2/5", [](HeadlessDisplay& s) {
             g_League.InCoachHiring = 0;
             s.Key(KEY_ESCAPE);
         }},
        // Create Player: the questions and the notice after the position
        // popup lie on the pool's screen, nothing of the popup beside them.
        {"road-main-before-create-player", "STANDINGS", [](HeadlessDisplay& s) {
             BuildMainMenu();
             ChooseMenuItem(s, 1, ItemIndex(1, "Free Agents"));
         }},
        {"road-free-agent-pool", "SIGN FREE AGENTS", ClickOn("Create Player")},
        {"road-youngster-question", "Generate a youngster ?", PressKey(KEY_ESCAPE), false,
         [&](HeadlessDisplay& s) { return strip.Keep(s); }},
        {"road-select-position", "SELECT POSITION", ClickOn("SS")},
        {"road-draft-question", "Make him available for rookie draft ?", PressKey(KEY_ESCAPE), false,
         [&](HeadlessDisplay& s) { return strip.Same(s); }},
        {"road-player-created", "Created: ", PressKey(KEY_ENTER), false,
         [&](HeadlessDisplay& s) { return strip.Same(s); }},
        {"road-free-agent-pool-after", "SIGN FREE AGENTS", PressKey(KEY_ESCAPE)},
        // The player viewer's editor: its buttons beside its values, none
        // on the scouting report's pane.
        {"road-main-before-player", "STANDINGS", ClickAtPoint(kTeamX, kTeamY)},
        {"road-team-overview-before-player", "Possible Free Agents:", ClickAtPoint(kOverviewRowX, kOverviewRowY)},
        {"road-player-general", "General", ClickOn("Editor :")},
        {"road-player-editor", "DL time left", PressKey(KEY_ESCAPE), false,
         NoneIn(kScoutingPane, {"DL time left", "Days on DL left", "Recovery Time", "Status", "Diagnosis",
                                "Effectiveness"})},
        {"road-team-overview-after-player", "Possible Free Agents:", PressKey(KEY_ESCAPE)},
        {"road-main-before-game", "STANDINGS", ChooseFromMenu(0, "Exhibition Game")},
        {"road-choose-away", "CHOOSE AWAY TEAM", ClickAtPoint(330, 240)},
        {"road-choose-home", "CHOOSE HOME TEAM", ClickAtPoint(630, 240)},
        {"road-game-options", "GAME OPTIONS", PressKey(KEY_ESCAPE)},
        {"road-pregame", "", PressKey(KEY_ESCAPE)},
        {"road-game-screen", "Quit Game", ClickOn("Simulate")},
        {"road-simulate-until", "SIMULATE UNTIL:", ClickOn("End")},
        {"road-box-score-after-simulate", "Box Scores", PressKey(KEY_ESCAPE), false, ScoreboardOfTheEnd},
        {"road-main-before-postseason", "STANDINGS", [&](HeadlessDisplay& s) {
             DecideThePostseason();
             ChooseMenuItem(s, 1, ItemIndex(1, "Schedule"));
         }},
        {"road-calendar-postseason", "Displayed date", [](HeadlessDisplay& s) { ChooseMenuItem(s, 3, 3); }},
        {"road-season-over", "THE SEASON IS OVER!", ClickOn("Close"), true, runHeaderGone},
        {"road-calendar-after-postseason", "Displayed date", PressKey(KEY_ESCAPE), true},
        {"road-main-last", "STANDINGS", [](HeadlessDisplay& s) { QuitWithEscapes(s); }},
    };
    // The text prompt is a box laid over the screen that asks: the caption
    // clicked to open it, drawn again as it was pressed, lies partly under
    // the box as the screen below it, not as a text of the prompt cut.
    TourAndReport(screen, [](const std::string& stop, const std::string& cut) {
        return stop.starts_with("road-days-entry") && cut.ends_with(" under (360,305) 300x165");
    });
}

// The text entries and the long texts they and the league's files bring:
// the file name of a page's HTML export and its closing notice, the site
// options after a folder entry longer than the folder field holds, a story
// headline longer than its column, a history line wider than the report
// page and a record holder's name typed to the length of its field. At each
// stop the same checks as the tour's above.
TEST_F(ScreenTour, TextEntriesAndLongTextsStayInTheirBoxes) {
    HeadlessDisplay& screen = StartTour();
    const std::string fileName(60, 'n');
    // 150 characters, more than the options' folder field holds (40).
    const std::string folder = "/home/player/" + std::string(137, 'f');
    // 45 characters typed into a record holder's name of 40.
    const std::string holder = "Bartholomew Alexander Montgomery-Fitzwilliam " + std::string(5, 'X');
    const std::string headline =
        "Slugger signs record contract with the Velkaran champions after extraordinarily long negotiations";
    const std::string historyLine = std::string(150, 'W');
    stops_ = {
        {"entries-main", "STANDINGS", ChooseFromMenu(1, "League Leaders")},
        {"entries-league-leaders", "LEAGUE LEADERS", ClickOn("HTML Export")},
        {"entries-export-file-name", "Please enter", TypeAndEnter(fileName)},
        {"entries-html-export-complete", "HTML export complete !", PressKey(KEY_ENTER)},
        {"entries-league-leaders-after-export", "LEAGUE LEADERS", PressKey(KEY_ESCAPE)},
        {"entries-main-before-site", "STANDINGS", ChooseFromMenu(1, "Master HTML Export")},
        {"entries-site-options", "MASTER HTML EXPORT OPTIONS", ClickOn("Destination Folder : ")},
        {"entries-folder-entry", "Please enter", TypeText(folder)},
        {"entries-folder-entry-full", "No more than 40 characters", PressKey(KEY_ENTER)},
        {"entries-site-options-after-folder", "MASTER HTML EXPORT OPTIONS", ClickOn("Cancel")},
        {"entries-main-before-news", "STANDINGS", [&](HeadlessDisplay& s) {
             CStoryEntry entry = NewStoryEntry();
             entry.WriteHeadline(headline);
             AppendStoryText("VELKARAN - A short story.");
             ASSERT_TRUE(FinishStory(entry));
             ChooseMenuItem(s, 1, ItemIndex(1, "News Section"));
         }},
        {"entries-newspaper-long-headline", "*** Velkaran News ***", PressKey(KEY_ESCAPE)},
        {"entries-main-before-history", "STANDINGS", [&](HeadlessDisplay& s) {
             ASSERT_TRUE(plat::AppendToTextFile(LeagueSubPath(fname::kNewsFolder, "lhistory.txt"),
                                                "1" + historyLine + "\n"));
             ChooseMenuItem(s, 1, ItemIndex(1, "History"));
         }},
        {"entries-league-history-long-line", "LEAGUE HISTORY", PressKey(KEY_ESCAPE)},
        {"entries-main-before-record-book", "STANDINGS", ChooseFromMenu(1, "Record Books")},
        {"entries-record-book", "Clear Recordbook", ClickOn("Player :")},
        {"entries-holder-entry", "Please enter", TypeText(holder)},
        {"entries-holder-entry-full", "No more than 40 characters", PressKey(KEY_ENTER)},
        {"entries-record-book-after-entry", "Clear Recordbook", PressKey(KEY_ESCAPE)},
        {"entries-main-last", "STANDINGS", [](HeadlessDisplay& s) { QuitWithEscapes(s); }},
    };
    TourAndReport(screen);
    // What was typed is what was kept, or the entry said where it stopped.
    EXPECT_EQ(ReadFixedBuffer(g_League.HtmlFolder), folder.substr(0, 40));
}

} // namespace
