// The trade page and the trade offer screen, driven as a user drives them,
// on a copy of the shipped league.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/Input.h"
#include "display/PlayerList.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "shell/Commands.h"
#include "shell/ScreenCommands.h"
#include "support/ClickCaption.h"
#include "support/Headless.h"
#include "support/ShippedLeagueCopy.h"
#include "records/ScheduleDay.h"
#include "season/DaySimulation.h"
#include "season/SeasonView.h"
#include "teams/AutoStaff.h"
#include "teams/RosterLevels.h"
#include "teams/TeamReadiness.h"
#include "teams/TradeProposal.h"
#include "teams/screens/PitchingStaffScreen.h"
#include "teams/screens/RosterScreen.h"
#include "teams/screens/TradeOfferScreen.h"
#include "teams/screens/TradePlayerPicker.h"
#include "teams/screens/TradeScreen.h"

namespace {

// Where the page puts its buttons.
constexpr int kOfferingAddX = 110, kReceivingAddX = 610, kAddY = 565;
constexpr int kReceivingTeamX = 610, kTeamButtonY = 90;
// The first team button of the team chooser.
constexpr int kFirstChoiceX = 360, kFirstChoiceY = 241;
constexpr int kCompleteX = 890, kCompleteY = 640;
// "Accept Offer" of an offer of one player for one.
constexpr int kAcceptX = 512, kAcceptY = 337;
// The picker's list rows: 20 pixels from y 325.
constexpr int kRowX = 400;
int RowY(int row) { return 325 + 20 * row + 10; }

class TradeScreenTest : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
        g_League.Month = 5;
        g_League.CurrentDay = 130;
        // The team chooser's first button: the first team of the first
        // sub-league's last division.
        const CSubLeague& sub = g_League.SubLeagues[0];
        for (std::uint8_t n : sub.DivisionTeams[std::max(1, int(sub.DivisionCount)) - 1])
            if (n != 0 && firstChoice_ == 0) firstChoice_ = n;
        // The user's team, another one: the page offers for it.
        kUser = firstChoice_ == 3 ? 4 : 3;
        CTeam team;
        team.Load(kUser);
        team.IsHumanControlled = 1;
        team.Save(kUser);
    }

    // The offering team's players in the order the picker lists them.
    int ListedPlayer(int team, int row) {
        CTeam t;
        t.Load(team);
        t.TeamNumber = static_cast<std::uint8_t>(team);
        t.BuildRoster();
        CPlayerList list(235, 295, 1020, 15, LIST_ORGANISATION, &t, false, 0);
        return row < list.Count() ? list.Players[row]->PlayerId : 0;
    }

    // The organisation's player of the lowest (or highest) value.
    int PlayerByValue(int team, bool highest) {
        CTeam t;
        t.Load(team);
        t.TeamNumber = static_cast<std::uint8_t>(team);
        t.BuildRoster();
        CPlayerList list(235, 295, 1020, 15, LIST_ORGANISATION, &t, false, 0);
        const CPlayer* pick = nullptr;
        for (int row = 0; row < list.Count(); ++row) {
            const CPlayer* p = list.Players[row];
            if (!pick || (highest ? p->Value > pick->Value : p->Value < pick->Value)) pick = p;
        }
        return pick ? pick->PlayerId : 0;
    }

    void Run(CTradeScreen& page) {
        screen_.QuitWhenIdle();
        page.Run();
    }

    // The user's team with exactly a whole active roster: the extras go
    // down to AAA, the rotation's starters stay.
    static void CutToAWholeActiveRoster(CTeam& user) {
        const auto starter = [&](int id) {
            return std::find(std::begin(user.Rotation), std::end(user.Rotation), id) != std::end(user.Rotation);
        };
        for (int slot = kActiveSlots.End - 1; slot >= kActiveSlots.First && user.CountActive() > kPlayingRosterSize;
             --slot)
            if (const int id = user.PlayerSlots[slot]; id != 0 && !starter(id)) {
                RemoveFromSlots(user, kActiveSlots, id);
                ASSERT_TRUE(PutInFirstEmptySlot(user, kLevelAAASlots, id));
            }
        ASSERT_EQ(user.CountActive(), kPlayingRosterSize);
    }

    // The user's offers shown, `answer` giving the input at each look of a
    // waiting loop until it has none; the window close that ends the
    // script is taken back afterwards.
    void ShowOffersAnswering(std::function<bool()> answer) {
        screen_.ClearTexts();
        screen_.SetIdleInput(std::move(answer));
        screen_.QuitWhenIdle();
        ShowIncomingTradeOffers(kUser);
        screen_.SetIdleInput({});
        TakeCloseRequest();
        ClearScreenCommand();
    }

    int kUser = 3;
    int firstChoice_ = 0;
    HeadlessDisplay screen_;
};

TEST_F(TradeScreenTest, TheDeadlineClosesThePageFromAugust) {
    g_League.Month = 8;
    screen_.Key(KEY_ENTER);
    FindScreenCommand(CMD_PLAYER_TRADE)->run();
    EXPECT_TRUE(screen_.HasText("Trading deadline has expired!"));
}

TEST_F(TradeScreenTest, PlayersAreAddedOnceEachAndFiveAtMost) {
    CTradeScreen page(nullptr);
    ASSERT_EQ(page.OfferingTeam->TeamNumber, kUser);
    EXPECT_EQ(page.ReceivingTeam, nullptr);  // no team is chosen yet

    // Asking for players before a team is chosen.
    screen_.Click(kReceivingAddX, kAddY);
    screen_.Key(KEY_ENTER);
    Run(page);
    EXPECT_TRUE(screen_.HasText("Choose a Team first !"));
    EXPECT_TRUE(screen_.HasText("NO TEAM SELECTED!"));
    EXPECT_FALSE(screen_.HasText("Comments :"));

    // The same player twice, then five more: the sixth finds no slot.
    for (int row : {0, 0, 1, 2, 3, 4, 5}) {
        screen_.Click(kOfferingAddX, kAddY);
        screen_.RightClick(kRowX, RowY(row));
        if (row == 0) screen_.Key(KEY_ENTER);  // the notice of a repeated player
    }
    Run(page);
    EXPECT_TRUE(screen_.HasText("Player is already in the list !"));
    for (int slot = 0; slot < kTradeSlots; ++slot)
        EXPECT_EQ(page.Proposal.Offered[slot], ListedPlayer(kUser, slot)) << slot;
    EXPECT_TRUE(screen_.HasText("Player 5 :"));
    screen_.SaveScreen("trade_screen_offered");
}

// Every part of the "Add Player" picker lies inside its frame (the list's
// scrollbar included), and no button lies on another (the position filters
// above the list's own buttons and column headings).
TEST_F(TradeScreenTest, PickerLiesInsideItsFrameButtonsApart) {
    CTeam team;
    team.Load(kUser);
    team.TeamNumber = static_cast<std::uint8_t>(kUser);
    CTradePlayerPicker picker(team, team);
    picker.Draw();
    const plat::Rect frame = CTradePlayerPicker::kArea;
    const auto inside = [&](int left, int top, int right, int bottom) {
        return left >= frame.x && top >= frame.y && right <= frame.x + frame.w && bottom <= frame.y + frame.h;
    };
    EXPECT_TRUE(inside(picker.List->Left - 10, picker.List->Top - 10, picker.List->TrackRight, picker.List->Bottom));
    ASSERT_GT(picker.Buttons.GetSize(), 0);
    for (int i = 0; i < picker.Buttons.GetSize(); ++i) {
        const CScreenButton& a = *picker.Buttons[i];
        EXPECT_TRUE(inside(a.Left, a.Top, a.Right, a.Bottom)) << a.Caption;
        for (int j = i + 1; j < picker.Buttons.GetSize(); ++j) {
            const CScreenButton& b = *picker.Buttons[j];
            const bool apart = a.Right <= b.Left || b.Right <= a.Left || a.Bottom <= b.Top || b.Bottom <= a.Top;
            EXPECT_TRUE(apart) << a.Caption << " on " << b.Caption;
        }
    }
}

// The notice of a player asked for twice lies on the trade page: the picker
// is put away before it.
TEST_F(TradeScreenTest, RepeatedPlayerNoticeLiesOnTheTradePage) {
    CTradeScreen page(nullptr);
    for (int i = 0; i < 2; ++i) {
        screen_.Click(kOfferingAddX, kAddY);
        screen_.RightClick(kRowX, RowY(0));
    }
    bool noticed = false;
    std::vector<std::string> pickerTexts;
    screen_.SetIdleInput([&] {
        if (noticed || !screen_.HasText("Player is already in the list !")) return false;
        noticed = true;
        for (const HeadlessDisplay::PlacedText& t : screen_.VisibleTexts())
            if (t.Drawn.Text == "RIGHT-CLICK ON PLAYER TO MAKE CHOICE!" || t.Drawn.Text == "Cancel")
                pickerTexts.push_back(t.Drawn.Text);
        screen_.Key(KEY_ENTER);
        return true;
    });
    Run(page);
    screen_.SetIdleInput({});
    EXPECT_TRUE(noticed);
    EXPECT_EQ(pickerTexts, std::vector<std::string>{});
}

TEST_F(TradeScreenTest, CompleteTradeIsOfferedOnlyForAGoodOffer) {
    CTradeScreen page(nullptr);
    screen_.Click(kReceivingTeamX, kTeamButtonY);
    screen_.Click(kFirstChoiceX, kFirstChoiceY);
    Run(page);
    ASSERT_NE(page.ReceivingTeam, nullptr);
    const int partner = page.ReceivingTeam->TeamNumber;
    ASSERT_EQ(partner, firstChoice_);
    EXPECT_TRUE(screen_.HasText(ReadFixedBuffer(page.ReceivingTeam->Name) + " Comments :"));

    // The weakest player of each side for the partner's best: a computer
    // team refuses.
    page.Proposal.Offered[0] = PlayerByValue(kUser, false);
    page.Proposal.Requested[0] = PlayerByValue(partner, true);
    screen_.ClearTexts();
    page.Draw();
    EXPECT_FALSE(screen_.HasText("That's a good offer !"));
    EXPECT_FALSE(screen_.HasText("Complete Trade"));

    // A human-managed partner decides for himself: the page accepts, and
    // "Complete Trade" carries the trade out.
    CTeam other;
    other.Load(partner);
    other.IsHumanControlled = 1;
    other.Save(partner);
    screen_.ClearTexts();
    page.Draw();
    EXPECT_TRUE(screen_.HasText("That's a good offer !"));
    screen_.SaveScreen("trade_screen_good_offer");
    const int given = page.Proposal.Offered[0];
    const int got = page.Proposal.Requested[0];
    screen_.Click(kCompleteX, kCompleteY);
    Run(page);
    EXPECT_EQ(g_ScreenCommand, CMD_BACK);
    CTeam user;
    user.Load(kUser);
    EXPECT_TRUE(SlotsHold(user, kOrganisationSlots, got));
    EXPECT_FALSE(SlotsHold(user, kOrganisationSlots, given));
}

TEST_F(TradeScreenTest, OffersAreAnsweredOneAfterAnother) {
    const int a = ListedPlayer(1, 0), b = ListedPlayer(kUser, 0);
    const int c = ListedPlayer(2, 0), d = ListedPlayer(kUser, 1);
    CTeam user, first, second;
    user.Load(kUser);
    first.Load(1);
    second.Load(2);
    user.TeamNumber = kUser;
    auto file = [&](int from, int give, int want) {
        auto p = std::make_unique<CTradeProposal>();
        p->ProposingTeam = from;
        p->ReceivingTeam = kUser;
        p->Offered[0] = give;
        p->Requested[0] = want;
        SubmitTradeProposal(std::move(p), user, from == 1 ? first : second);
    };
    file(1, a, b);
    file(2, c, d);
    file(2, c, b);  // shares a player with the first: closed when that is accepted
    ASSERT_EQ(ReadTradeProposalCount(), 3);

    // Accept the first, put the second off with Escape.
    screen_.Click(kAcceptX, kAcceptY);
    screen_.Key(KEY_ESCAPE);
    screen_.QuitWhenIdle();
    ShowIncomingTradeOffers(kUser);
    EXPECT_TRUE(screen_.HasText("TRADE OFFER"));

    CTradeProposal r1, r2, r3;
    ASSERT_TRUE(r1.Read(1) && r2.Read(2) && r3.Read(3));
    EXPECT_TRUE(r1.IsClosed);
    EXPECT_FALSE(r2.IsClosed);
    EXPECT_TRUE(r3.IsClosed);
    user.Load(kUser);
    EXPECT_TRUE(SlotsHold(user, kOrganisationSlots, a));
}

// Accepting an offer of one player for two of a whole active roster leaves
// it short: the manager is told at once, with the notice the next day would
// stop with and the page where a player is moved up.
TEST_F(TradeScreenTest, AnAcceptedOfferThatLeavesTheRosterShortSaysWhereToFixIt) {
    {
        CTeam user, proposing;
        user.Load(kUser);
        user.TeamNumber = kUser;
        ASSERT_NO_FATAL_FAILURE(CutToAWholeActiveRoster(user));
        user.Save(kUser);
        proposing.Load(1);
        proposing.TeamNumber = 1;
        auto offer = std::make_unique<CTradeProposal>();
        offer->ProposingTeam = 1;
        offer->ReceivingTeam = kUser;
        offer->Offered[0] = proposing.PlayerSlots[kActiveSlots.First];
        int asked = 0;
        for (int slot = kActiveSlots.First; slot < kActiveSlots.End && asked < 2; ++slot) {
            const int id = user.PlayerSlots[slot];
            if (id != 0 && id != user.Rotation[user.NextStarter - 1]) offer->Requested[asked++] = id;
        }
        SubmitTradeProposal(std::move(offer), user, proposing);
        bool clicked = false;
        ShowOffersAnswering([&] {
            if (!clicked) return clicked = ClickCaption(screen_, "Accept Offer");
            return false;
        });
        screen_.SaveScreen("trade-offer-accepted-short");
        const std::string name = ReadFixedBuffer(user.Name);
        EXPECT_TRUE(screen_.HasText(name + " cannot play:"));
        EXPECT_TRUE(screen_.HasTextOverRows("Move a player up on the team menu's \"Transactions\" page."));
        user.Load(kUser);
        EXPECT_LT(user.CountActive(), kPlayingRosterSize);
    }
}

// Accepting an offer for two starters of the rotation (not the next one)
// empties their spots: the day after next would stop with "no starting
// pitcher". The manager is told with the trade, with the button that fills
// the spots; after the short roster's notice where a whole roster loses a
// player, never instead of it. A close at the first notice passes up
// without the second.
struct TwoStartersCase {
    const char* Name;
    int Extras;         // players moved up past a whole active roster of 25
    bool CloseAtFirst;  // the window closed at the first notice
};
void PrintTo(const TwoStartersCase& c, std::ostream* os) { *os << c.Name; }

class TradeTwoStarters : public TradeScreenTest, public ::testing::WithParamInterface<TwoStartersCase> {};

TEST_P(TradeTwoStarters, AnAcceptedOfferSaysHowToFillTheRotation) {
    const TwoStartersCase& c = GetParam();
    {
        CTeam user, proposing;
        user.Load(kUser);
        user.TeamNumber = static_cast<std::uint8_t>(kUser);
        ASSERT_NO_FATAL_FAILURE(CutToAWholeActiveRoster(user));
        for (int slot = kLevelAAASlots.First;
             slot < kLevelAAASlots.End && user.CountActive() < kPlayingRosterSize + c.Extras; ++slot)
            if (const int id = user.PlayerSlots[slot]) {
                RemoveFromSlots(user, kLevelAAASlots, id);
                ASSERT_TRUE(PutInFirstEmptySlot(user, kActiveSlots, id));
            }
        user.Save(kUser);
        {
            CTeam before;
            before.Load(kUser);
            ASSERT_EQ(EmptyRotationSpots(before), "");
        }
        proposing.Load(1);
        proposing.TeamNumber = 1;
        auto offer = std::make_unique<CTradeProposal>();
        offer->ProposingTeam = 1;
        offer->ReceivingTeam = kUser;
        offer->Offered[0] = proposing.PlayerSlots[kActiveSlots.First];
        std::vector<int> spots;
        for (int spot = 1; spot <= 5 && spots.size() < 2; ++spot)
            if (spot != user.NextStarter) {
                offer->Requested[spots.size()] = user.Rotation[spot - 1];
                spots.push_back(spot);
            }
        SubmitTradeProposal(std::move(offer), user, proposing);
        const std::string name = ReadFixedBuffer(user.Name);
        // Accept, then OK each notice (or close the window at the first).
        int step = 0;
        ShowOffersAnswering([&] {
            if (step++ == 0) return ClickCaption(screen_, "Accept Offer");
            if (step > 4) return false;
            if (c.CloseAtFirst) screen_.CloseWindow();
            else screen_.Key(KEY_ENTER);
            return true;
        });
        screen_.SaveScreen(std::string("trade-two-starters-") + c.Name);
        EXPECT_EQ(screen_.HasText(name + " cannot play:"), c.Extras < 2);
        const bool toldRotation = !c.CloseAtFirst;
        EXPECT_EQ(screen_.HasText(name + "'s rotation lacks starters:"), toldRotation);
        EXPECT_EQ(screen_.HasTextOverRows("no pitcher in spots " + std::to_string(spots[0]) + " and " +
                                          std::to_string(spots[1]) + "!"),
                  toldRotation);
        // The way by the starters left (RotationNoticeTest).
        user.Load(kUser);
        EXPECT_EQ(screen_.HasTextOverRows(RotationFillingWay(user)), toldRotation);
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, TradeTwoStarters,
                         ::testing::Values(TwoStartersCase{"TwoExtrasUp", 2, false},
                                           TwoStartersCase{"AWholeRoster", 0, false},
                                           TwoStartersCase{"AWholeRosterClosedAtTheFirstNotice", 0, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

namespace {

// A spot of the rotation already empty before a trade is not named again:
// the notice names the spots the trade emptied, made on the trade page or
// accepted as an offer.
struct EmptiedSpotsCase {
    const char* Name;
    bool OnThePage;  // else an offer accepted
};
void PrintTo(const EmptiedSpotsCase& c, std::ostream* os) { *os << c.Name; }

class TradeEmptiesSpots : public TradeScreenTest, public ::testing::WithParamInterface<EmptiedSpotsCase> {};

TEST_P(TradeEmptiesSpots, TheNoticeNamesOnlyTheSpotsTheTradeEmptied) {
    CTeam user;
    user.Load(kUser);
    user.TeamNumber = static_cast<std::uint8_t>(kUser);
    user.NextStarter = 1;
    user.Rotation[4] = 0;  // empty before
    user.Save(kUser);
    const int partner = firstChoice_;
    const int first = user.Rotation[1], second = user.Rotation[2];
    int enters = 0;
    const auto okEachNotice = [&] {
        if (enters++ == 3) return false;
        screen_.Key(KEY_ENTER);
        return true;
    };
    if (GetParam().OnThePage) {
        CTeam other;
        other.Load(partner);
        other.IsHumanControlled = 1;  // he takes any offer
        other.Save(partner);
        CTradeScreen page(nullptr);
        screen_.Click(kReceivingTeamX, kTeamButtonY);
        screen_.Click(kFirstChoiceX, kFirstChoiceY);
        Run(page);
        ASSERT_NE(page.ReceivingTeam, nullptr);
        page.Proposal.Offered[0] = first;
        page.Proposal.Offered[1] = second;
        page.Proposal.Requested[0] = PlayerByValue(partner, false);
        page.Draw();
        screen_.ClearTexts();
        screen_.Click(kCompleteX, kCompleteY);
        screen_.SetIdleInput(okEachNotice);
        Run(page);
        screen_.SetIdleInput({});
        TakeCloseRequest();
        ClearScreenCommand();
    } else {
        CTeam proposing;
        proposing.Load(partner);
        auto offer = std::make_unique<CTradeProposal>();
        offer->ProposingTeam = partner;
        offer->ReceivingTeam = kUser;
        offer->Offered[0] = proposing.PlayerSlots[kActiveSlots.First];
        offer->Requested[0] = first;
        offer->Requested[1] = second;
        SubmitTradeProposal(std::move(offer), user, proposing);
        bool accepted = false;
        ShowOffersAnswering([&] { return std::exchange(accepted, true) ? okEachNotice() : ClickCaption(screen_, "Accept Offer"); });
    }
    user.Load(kUser);
    ASSERT_FALSE(SlotsHold(user, kOrganisationSlots, first));
    EXPECT_TRUE(screen_.HasText("no pitcher in spots 2 and 3!"));
    EXPECT_FALSE(screen_.HasText("no pitcher in spots 2, 3 and 5!"));
}

INSTANTIATE_TEST_SUITE_P(Trades, TradeEmptiesSpots,
                         ::testing::Values(EmptiedSpotsCase{"OnThePage", true}, EmptiedSpotsCase{"AnOffer", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

namespace {

// What the day's run tells, kept.
class NoticeLog : public ISeasonView {
public:
    void ShowNotice3(const std::string& first, const std::string& second, const std::string& third) override {
        notices.push_back(first + "|" + second + "|" + third);
    }
    std::vector<std::string> notices;
};

// A trade takes the second and third starters of a rotation of five, from
// an active roster with one more pitcher who can start: Auto-Staff fills
// four spots. Clicked at once, it leaves the fifth empty, and the starter
// moved up afterwards enters no spot: the fifth day stops. The notice says
// to move the starter up first (or to set a rotation of four), then to
// click Auto-Staff; followed so, after the click in the wrong order too,
// the fifth day is played.
class RotationNoticeOrder : public TradeScreenTest {
protected:
    static bool CanStart(int id) {
        const CPlayer* p = LeaguePlayer(id);
        return p && IsStaffCandidate(*p) && CanTakeRotationSpot(*p);
    }
    static bool InRotation(const CTeam& team, int id) {
        return std::find(std::begin(team.Rotation), std::end(team.Rotation), id) != std::end(team.Rotation);
    }
    // The user's next game: its day and slot.
    std::pair<int, int> NextGameOfUser() const {
        for (int d = g_League.CurrentDay; d <= 365; ++d) {
            CScheduleDay day;
            day.Load(d);
            for (int slot = 0; slot < kGameSlotsPerDay; ++slot) {
                const CGameSlot& s = day.Games[slot];
                if (s.GameId > 0 && !s.Played && (s.HomeTeam == kUser || s.AwayTeam == kUser) &&
                    s.HomeTeam != s.AwayTeam)
                    return {d, slot};
            }
        }
        return {0, 0};
    }
    // The user's next game played with the rotation's turn; true when it was.
    bool PlayTurn(int turn, NoticeLog& log) {
        CTeam team;
        team.Load(kUser);
        team.NextStarter = static_cast<std::uint8_t>(turn);
        team.Save(kUser);
        const auto [d, slot] = NextGameOfUser();
        EXPECT_NE(d, 0);
        CDaySimulation simulation(log);
        simulation.DisplayedDay = d;
        simulation.PlayGame(slot, true);
        CScheduleDay day;
        day.Load(d);
        return day.Games[slot].Played != 0;
    }
    // The pitching staff page: "Generate Auto-Staff", then left saving.
    void GenerateAutoStaffOnThePage(const std::string& shot) {
        CTeam team;
        team.Load(kUser);
        team.TeamNumber = static_cast<std::uint8_t>(kUser);
        team.BuildRoster();
        CPitchingStaffScreen page(team);
        screen_.Click(840, 122);
        screen_.Key(KEY_ESCAPE);
        screen_.Click(435, 460);  // "Save changes ?": Yes
        page.Run();
        page.Draw();
        screen_.SaveScreen(shot);
    }
    // The "Transactions" page: the players dragged from AAA to the active
    // roster, one after the other.
    void MoveUpOnThePage(const std::vector<int>& ids, const std::string& shot) {
        CTeam team;
        team.Load(kUser);
        team.TeamNumber = static_cast<std::uint8_t>(kUser);
        team.BuildRoster();
        CRosterScreen page(team);
        // One drag at each wait, from the lists as the last move left them;
        // then Escape.
        std::size_t next = 0;
        bool left = false;
        screen_.SetIdleInput([&] {
            if (next == ids.size()) {
                if (!left) screen_.Key(KEY_ESCAPE);
                return !std::exchange(left, true);
            }
            const CPlayerList& farm = *page.Lists[ROSTER_LIST_AAA];
            int row = 0;
            while (row < farm.Count() && farm.Players[row]->PlayerId != ids[next]) ++row;
            EXPECT_LT(row, 25) << "the player is not on the AAA list's page";
            ++next;
            const int x = 80 + 200 * ROSTER_LIST_AAA, y = 165 + 20 * row;
            screen_.MoveMouse(x, y);
            screen_.Press(x, y);
            screen_.MoveMouse(180, 300);
            screen_.MoveMouse(80, 400);
            screen_.Release(80, 400);
            return true;
        });
        page.Run();
        screen_.SetIdleInput({});
        page.Draw();
        screen_.SaveScreen(shot);
        team.Save(kUser);  // as the main loop does
    }
};

TEST_F(RotationNoticeOrder, TheWayItReadsPlaysTheFifthDayAfterAutoStaffClickedFirst) {
    CTeam user, proposing;
    user.Load(kUser);
    user.TeamNumber = static_cast<std::uint8_t>(kUser);
    ASSERT_NO_FATAL_FAILURE(CutToAWholeActiveRoster(user));
    // One pitcher beyond the rotation who can start; the others go down
    // for position players of AAA, the first starter there is the one to
    // move up.
    int spare = 0;
    for (int slot = kActiveSlots.First; slot < kActiveSlots.End; ++slot)
        if (const int id = user.PlayerSlots[slot]; id != 0 && CanStart(id) && !InRotation(user, id)) {
            if (spare == 0) {
                spare = id;
                continue;
            }
            RemoveFromSlots(user, kActiveSlots, id);
            ASSERT_TRUE(PutInFirstEmptySlot(user, kLevelAAASlots, id));
            user.RemoveFromLineupsAndStaff(id);
        }
    ASSERT_NE(spare, 0);
    int farmStarter = 0, farmBatter = 0;
    for (int slot = kLevelAAASlots.First; slot < kLevelAAASlots.End; ++slot) {
        const int id = user.PlayerSlots[slot];
        const CPlayer* p = LeaguePlayer(id);
        if (!p) continue;
        if (farmStarter == 0 && CanStart(id) && p->PitcherRole == 1) farmStarter = id;
        if (!p->IsPitcher && user.CountActive() < kPlayingRosterSize) {
            RemoveFromSlots(user, kLevelAAASlots, id);
            ASSERT_TRUE(PutInFirstEmptySlot(user, kActiveSlots, id));
        } else if (!p->IsPitcher && farmBatter == 0) {
            farmBatter = id;
        }
    }
    ASSERT_NE(farmStarter, 0);
    ASSERT_NE(farmBatter, 0);
    ASSERT_EQ(user.CountActive(), kPlayingRosterSize);
    user.RotationSize = 5;
    user.NextStarter = 1;
    user.Save(kUser);
    ASSERT_EQ(EmptyRotationSpots(user), "");
    ASSERT_EQ(RotationSpotsAutoStaffFills(user), 5);

    // Two starters for a player who joins the farm: the active roster falls
    // to 23 too.
    proposing.Load(1);
    auto offer = std::make_unique<CTradeProposal>();
    offer->ProposingTeam = 1;
    offer->ReceivingTeam = kUser;
    offer->Offered[0] = proposing.PlayerSlots[kActiveSlots.First];
    offer->Requested[0] = user.Rotation[1];
    offer->Requested[1] = user.Rotation[2];
    SubmitTradeProposal(std::move(offer), user, proposing);
    int step = 0;
    ShowOffersAnswering([&] {
        if (step++ == 0) return ClickCaption(screen_, "Accept Offer");
        if (step > 3) return false;
        screen_.SaveScreen("rotation-order-trade-notice-" + std::to_string(step - 1));
        screen_.Key(KEY_ENTER);
        return true;
    });
    const std::string name = ReadFixedBuffer(user.Name);
    EXPECT_TRUE(screen_.HasText(name + " cannot play:"));
    EXPECT_TRUE(screen_.HasText("23 of 25 active players!"));
    EXPECT_TRUE(screen_.HasText(name + "'s rotation lacks starters:"));
    EXPECT_TRUE(screen_.HasText("no pitcher in spots 2 and 3!"));
    EXPECT_TRUE(screen_.HasTextOverRows("Move a starter up on \"Transactions\" or set \"Rotation Size\" to 4 first, "
                                        "and then click \"Generate Auto-Staff\" on \"Pitching staff\"."));
    EXPECT_FALSE(screen_.HasTextOverRows(kNoStartingPitcher));
    // The button's name is read in one piece.
    const auto& texts = screen_.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const DrawnText& t) {
        return t.Text.find("\"Generate Auto-Staff\"") != std::string::npos;
    }));

    // The wrong order: Auto-Staff with four who can start, then the starter
    // up (and a player for the roster).
    GenerateAutoStaffOnThePage("rotation-order-auto-staff-with-four");
    user.Load(kUser);
    EXPECT_EQ(user.CountActive(), kPlayingRosterSize - 2);
    EXPECT_EQ(user.RotationSize, 5);
    EXPECT_EQ(EmptyRotationSpots(user), "5");
    MoveUpOnThePage({farmStarter, farmBatter}, "rotation-order-starter-moved-up");
    user.Load(kUser);
    ASSERT_TRUE(SlotsHold(user, kActiveSlots, farmStarter));
    EXPECT_EQ(user.CountActive(), kPlayingRosterSize);
    EXPECT_EQ(EmptyRotationSpots(user), "5");
    NoticeLog stopped;
    EXPECT_FALSE(PlayTurn(5, stopped));
    EXPECT_EQ(stopped.notices,
              (std::vector<std::string>{name + " cannot play:|no starting pitcher!|Click \"Generate Auto-Staff\" on "
                                               "the team menu's \"Pitching staff\" page."}));

    // The notice's "then": Auto-Staff with the starter up fills every turn.
    GenerateAutoStaffOnThePage("rotation-order-auto-staff-with-five");
    user.Load(kUser);
    EXPECT_EQ(EmptyRotationSpots(user), "");
    NoticeLog played;
    EXPECT_TRUE(PlayTurn(5, played));
    EXPECT_TRUE(played.notices.empty());
}

} // namespace
