/*
 * Shows a team's five roster levels as side-by-side player lists and carries out the moves the
 * manager drags between them. DragAndDrop finds the player under the mouse and lets DragNameTag
 * carry a name tag. GetDropZone maps both the press point and the drop point to a list index or to
 * the release box. MovePlayer then asks CheckRosterMove, and a release goes through
 * ReleaseWithCost and ReleaseCost. Each change runs inside CommitTeamChange, after which the lists
 * are rebuilt from Team and the page is redrawn.
 */
#include "teams/screens/RosterScreen.h"

#include <algorithm>
#include <climits>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/FittedText.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "players/PlayerGeneration.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/RosterLevels.h"
#include "teams/RosterMoves.h"
#include "teams/TeamReadiness.h"
#include "teams/TeamSteps.h"
#include "teams/screens/DragTag.h"
#include "teams/screens/ShortRosterNotice.h"
#include "teams/screens/TeamReports.h"

namespace {

// Command ids of the three buttons Draw adds; OnCommand switches on them.
constexpr int CMD_AUTO_MANAGE_MINORS = 1;
constexpr int CMD_MINOR_LEAGUE_REPORT = 2;
constexpr int CMD_FILL_MINORS = 8;
// Capacities that BlockRoom subtracts the filled slots from: each farm level holds 50 and the
// disabled list 20.
constexpr int kFarmBlockSize = 50;
constexpr int kDisabledListSize = 20;

// Indexed by RosterListIndex 0..4, so the release box (6) has no entry; the code here checks the
// range before indexing.
constexpr CSlotRange kListSlots[kRosterListCount] = {kActiveSlots, kLevelAAASlots, kLevelAASlots, kLevelASlots,
                                                     kDisabledSlots};

std::string FullName(const CPlayer& p) { return ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName); }

// Whether the current postseason round has a win recorded in any series.
bool PostseasonRoundUnderway() {
    // Sums both sides' wins of every series in slot round-1 of PlayoffWins. A round outside
    // 1..kMaxPlayoffRounds, such as 0, is never underway; round 2 with one series at 1-0 gives 1,
    // so true.
    const int round = g_League.PlayoffRound;
    if (round < 1 || round > kMaxPlayoffRounds) return false;
    int wins = 0;
    for (int series = 0; series < kPlayoffSeries; ++series)
        for (int side = 0; side < 2; ++side) wins += g_League.PlayoffWins[series][side][round - 1];
    return wins > 0;
}

// The players a level takes before a move to it is refused.
int BlockRoom(const CTeam& team, int list) {
    // Room is capacity minus filled slots, so an AA block with 48 of 50 filled gives 2, and zero
    // or less means full; the active roster's room comes from ActiveRosterRoom.
    if (list == ROSTER_LIST_ACTIVE) return ActiveRosterRoom(team);
    return (list == ROSTER_LIST_DL ? kDisabledListSize : kFarmBlockSize) - CountFilledSlots(team, kListSlots[list]);
}

// GetRosterLevelName counts levels one above the list index.
std::string LevelName(int list, const CTeam& team) { return GetRosterLevelName(list + 1, team); }

} // namespace

// The first check that applies wins. A lower target index is a promotion, so DL (4) to active (0)
// counts and the release box (6) never does; it is refused during a postseason round even before
// the same-list test. Leaving the DL waits for DlDaysLeft to reach 0, and only injured players go
// onto the DL. The room test covers lists 0..4 only, so a release is never refused here.
RosterRefusal CheckRosterMove(const CTeam& team, const CPlayer& player, int from, int to) {
    const std::string last = ReadFixedBuffer(player.LastName);
    if (to < from && PostseasonRoundUnderway()) return {true, "No promotions are allowed", "in postseason!"};
    if (to == from) return {};
    if (from == ROSTER_LIST_DL && player.DlDaysLeft != 0) return {true, last + " cannot be ", "activated yet."};
    if (to == ROSTER_LIST_DL && player.InjuryDays == 0) return {true, last + " is not injured ! ", ""};
    if (to >= ROSTER_LIST_ACTIVE && to <= ROSTER_LIST_DL && BlockRoom(team, to) <= 0)
        return {true, to == ROSTER_LIST_DL ? "DL is full !" : "Selected Roster is full !", ""};
    return {};
}

// Example: 162 games, 81 played, salary 1,000,000, 3 years left gives 81*1,000,000/162 = 500,000
// plus 2 further years, so 2,500,000. Games played past the season leave no rest, and the double
// sum is capped at INT_MAX before the cast.
int ReleaseCost(int gamesPerTeam, int gamesPlayed, int salary, int yearsLeft) {
    if (salary <= 0) return 0;
    double rest = 0;
    if (gamesPerTeam > 0) rest = static_cast<double>(std::max(gamesPerTeam - gamesPlayed, 0)) * salary / gamesPerTeam;
    const double total = RoundToInt(rest) + static_cast<double>(std::max(yearsLeft - 1, 0)) * salary;
    return total >= INT_MAX ? INT_MAX : static_cast<int>(total);
}

// The lists must exist before Draw draws them.
CRosterScreen::CRosterScreen(CTeam& team) : CTeamPage(team) {
    RebuildLists();
    Draw();
}

CRosterScreen::~CRosterScreen() = default;

void CRosterScreen::RebuildLists() {
    // Column i spans x 20+200i to 190+200i, the bands GetDropZone tests, and its mode is the list
    // index. The lists are made anew from Team so they show its current slots.
    for (int i = 0; i < kRosterListCount; ++i)
        Lists[i] = std::make_unique<CPlayerList>(20 + 200 * i, 150, 190 + 200 * i, 25, i, &Team, true, 0);
}

void CRosterScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    // Buttons are recreated on every draw.
    Buttons.DeleteAll();
    SelectPanelTile(14);
    DrawPanel(250, 45, 510, 55, 200);
    SetTextAnchor(6);
    SetTextColourIndex(6);
    SetFontNumber(2);
    PaintShadowText(505, 50, ReadFixedBuffer(Team.Name) + " Complete Roster");
    SetFontNumber(1);
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(505, 82, "(Use drag&drop to move players)");
    Buttons.Add(new CScreenButton(10, 690, 200, 710, CMD_MINOR_LEAGUE_REPORT, "Minor League Report"));
    Buttons.Add(new CScreenButton(10, 715, 200, 735, CMD_AUTO_MANAGE_MINORS, "Auto-Manage Minor Leagues"));
    Buttons.Add(new CScreenButton(10, 740, 200, 760, CMD_FILL_MINORS, "Fill Minors with fictional Players"));
    const std::string affiliates[] = {ReadFixedBuffer(Team.LevelAAAName), ReadFixedBuffer(Team.LevelAAName),
                                      ReadFixedBuffer(Team.LevelAName)};
    static constexpr const char* kLevels[] = {"AAA ", "AA ", "A "};
    for (int i = 0; i < kRosterListCount; ++i) {
        SelectPanelTile(0);
        DrawPanel(10 + 200 * i, 110, 190, 50, 200);
        std::string title;
        int colour;
        if (i == ROSTER_LIST_ACTIVE) {
            title = "Active Roster (" + std::to_string(Team.CountActive()) + "/" + std::to_string(g_League.RosterLimit) +
                    ")";
            colour = 6;
        } else if (i == ROSTER_LIST_DL) {
            title = "Disabled List";
            colour = 12;
        } else {
            // Lists 1..3 are AAA, AA and A, so i-1 indexes the affiliate names. An empty name
            // falls back to a title such as "Minors AA ".
            const std::string& name = affiliates[i - 1];
            title = name.empty() ? std::string("Minors ") + kLevels[i - 1] : kLevels[i - 1] + name;
            colour = 7;
        }
        SetTextColourIndex(colour);
        // A long affiliate name takes a smaller font rather than run into
        // the heads beside it.
        PaintFittedText(100 + 200 * i, 118, title, 180, {3, 8, 1});
    }
    SelectPanelTile(0);
    // This panel covers x 350..650 and y 700..740, the box GetDropZone reports as
    // ROSTER_DROP_RELEASE.
    DrawPanel(350, 700, 300, 40, 200);
    SetFontNumber(3);
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(505, 713, "Drop player here to RELEASE him.");
    if (g_MenuBar) g_MenuBar->Draw();
    FocusIndex = 0;
    if (!Buttons.IsEmpty()) Buttons[0]->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    for (auto& list : Lists) list->Draw();
    EndScreenUpdate();
}

int CRosterScreen::GetDropZone(int x, int y) {
    // The release box is tested before the list area. The columns are 170 wide with 30-pixel gaps:
    // x 430 lies in 420..590 and gives list 2, while x 195 lies in a gap and gives -1.
    if (x >= 350 && x <= 650 && y >= 700 && y <= 740) return ROSTER_DROP_RELEASE;
    if (y < 150 || y > 649) return -1;
    for (int i = 0; i < kRosterListCount; ++i)
        if (x >= 20 + 200 * i && x <= 190 + 200 * i) return i;
    return -1;
}

void CRosterScreen::HandleClick() {
    // A scrollbar that sets a command ends the pass.
    for (auto& list : Lists) {
        if (g_ScreenCommand != 0) return;
        list->HandleScrollbar();
    }
    if (g_ScreenCommand == 0) ClickButtons();
    // A press that was not dragged falls through to the hit test below and opens that player's
    // viewer.
    if (g_ScreenCommand != 0 || DragAndDrop()) return;
    for (auto& list : Lists) {
        if (const int id = list->HitTestPlayer()) {
            OpenPlayerViewer(id);
            return;
        }
    }
}

bool CRosterScreen::DragAndDrop() {
    // Teams that cannot be edited get no drag, so a press on them opens the viewer instead.
    if (!CanEditTeam(Team)) return false;
    int id = 0;
    for (auto& list : Lists)
        if ((id = list->HitTestPlayer()) > 0) break;
    if (id <= 0) return false;
    // The source is read from the press point before the drag moves the mouse.
    const int source = GetDropZone(MouseX(), MouseY());
    const CPlayer* player = Team.FindPlayer(id);
    const DragResult drop = DragNameTag(player ? ShortPlayerName(*player) : std::string(), 915, 738);
    const int target = GetDropZone(drop.X, drop.Y);
    // Any command the drag left behind is dropped.
    g_ScreenCommand = 0;
    // A drop outside every zone, or a press outside every column, moves nobody.
    if (drop.Moved && source >= 0 && target >= 0) MovePlayer(id, source, target);
    // Any completed drag repaints the page, even one that moved nobody.
    if (drop.Moved) Draw();
    return drop.Moved;
}

void CRosterScreen::OpenPlayerViewer(int playerId) {
    if (!OpenPlayerFromTeamPage(Team, playerId)) RebuildLists();  // the team was read back
    Draw();
}

bool CRosterScreen::AddToList(int playerId, int list) {
    // False for an index outside 0..4, or when PutInFirstEmptySlot finds no empty slot.
    if (list < 0 || list >= kRosterListCount || !PutInFirstEmptySlot(Team, kListSlots[list], playerId)) return false;
    if (list != ROSTER_LIST_ACTIVE) return true;
    CPlayer* player = Team.FindPlayer(playerId);
    // A player reaching the active roster without a major-league contract is given one for 100,000
    // and 1 year, saved at once; farm and DL moves leave contracts alone.
    if (player && !player->HasMajorContract()) {
        player->Salary() = 100000;
        player->YearsLeft() = 1;
        player->HasMajorContract() = 1;
        player->Save(playerId);
    }
    return true;
}

void CRosterScreen::RemoveFromList(int playerId, int list) {
    // Indexes outside 0..4, such as the release box, remove nothing.
    if (list >= 0 && list < kRosterListCount) RemoveFromSlots(Team, kListSlots[list], playerId);
}

void CRosterScreen::MovePlayer(int playerId, int from, int to) {
    CPlayer* player = Team.FindPlayer(playerId);
    // Nothing happens for a player not on the team or a press outside the lists.
    if (!player || from < 0 || from >= kRosterListCount) return;
    const RosterRefusal refusal = CheckRosterMove(Team, *player, from, to);
    if (refusal.Refused) {
        ShowNotice(refusal.Line1, refusal.Line2);
        return;
    }
    if (to == from) return;
    // Taken before any change, so the later notice names only the rotation spots this move
    // empties.
    const std::vector<int> emptyBefore = EmptyRotationSpotNumbers(Team);
    if (to == ROSTER_DROP_RELEASE) {
        // Only a release that committed from the active roster can leave the team short.
        if (ReleaseWithCost(playerId) && from == ROSTER_LIST_ACTIVE) TellIfShort(emptyBefore);
        return;
    }
    if (to < 0 || to >= kRosterListCount) return;
    // The move, the moved player's record and the team's: one step.
    CommitTeamChange(&Team, [&] {
        // The DL cases come first; otherwise a higher index is a lower level, so a move from 1 to
        // 3 reads "was sent down".
        std::string text = "1    " + FullName(*player);
        if (from == ROSTER_LIST_DL) text += " was activated from the DL.";
        else if (to == ROSTER_LIST_DL) text += " was put on the DL.";
        else if (to > from) text += " was sent down from " + LevelName(from, Team) + " to " + LevelName(to, Team) + ".";
        else text += " was promoted from " + LevelName(from, Team) + " to " + LevelName(to, Team) + ".";
        Team.AppendTransaction(text);
        RemoveFromList(playerId, from);
        // A player leaving the active roster also leaves the lineups and the staff.
        if (from == ROSTER_LIST_ACTIVE) Team.RemoveFromLineupsAndStaff(playerId);
        // CheckRosterMove refuses to activate him until these 15 days have run down to 0.
        if (to == ROSTER_LIST_DL) player->DlDaysLeft = 15;
        AddToList(playerId, to);
        player->Save(playerId);
    });
    RebuildLists();
    if (from == ROSTER_LIST_ACTIVE) TellIfShort(emptyBefore);
}

void CRosterScreen::TellIfShort(const std::vector<int>& emptyBefore) {
    // The notice lies on the lists as the move left them.
    Draw();
    TellIfTeamCannotPlay(Team, emptyBefore);
}

bool CRosterScreen::ReleaseWithCost(int playerId) {
    CPlayer* player = Team.FindPlayer(playerId);
    if (!player) return false;
    if (!AskYesNoToDestroy("Do you want to", "release " + FullName(*player) + " ?")) return false;
    const int cost = ReleaseCost(g_League.GamesPerTeam, Team.GamesPlayed, player->Salary(), player->YearsLeft());
    if (g_League.FinancesOn && !AskYesNoToDestroy("An amount of $" + FormatThousands(cost) + " will be added",
                                                  "to you player expenses ! Proceed ?"))
        return false;
    // Asked first: the release, his record, the team's and the logs are one step.
    const bool committed = CommitTeamChange(&Team, [&] {
        if (g_League.FinancesOn) {
            // The sum is taken in 64 bits and capped at INT_MAX, so a large cost cannot wrap the
            // 32-bit expenses.
            const long long expenses = static_cast<long long>(Team.PlayerExpenses) + cost;
            Team.PlayerExpenses = static_cast<std::int32_t>(std::min<long long>(expenses, INT_MAX));
        }
        const std::string name = FullName(*player);
        Team.ReleasePlayer(playerId, true);
        Team.AppendTransaction("1    " + name + " has been released.");
        Team.AppendNews("1    " + name + " has been released.");
    });
    // The roster and the lists are rebuilt whether or not the step committed.
    Team.BuildRoster();
    RebuildLists();
    // MovePlayer uses this to decide whether to show the short-roster notice.
    return committed;
}

void CRosterScreen::OnCommand(int command) {
    switch (command) {
    case CMD_AUTO_MANAGE_MINORS:
        // Both auto-manage and fill need an editable team; the page redraws either way.
        if (CanEditTeam(Team)) {
            CommitTeamChange(&Team, [this] { Team.AutoManageMinorLeagues(); });
            Team.BuildRoster();
            RebuildLists();
        }
        Draw();
        break;
    case CMD_MINOR_LEAGUE_REPORT:
        ShowTeamReport(TeamReport::MinorLeague, Team, ReadFixedBuffer(Team.Name) + " Minors");
        Draw();
        break;
    case CMD_FILL_MINORS:
        if (CanEditTeam(Team) && AskYesNoToDestroy("Are you sure ?", "")) {
            // FillFarmSystem reports its progress through the wait-box callback.
            CommitTeamChange(&Team, [this] { FillFarmSystem(Team, [](const char* text) { ShowWaitBox(text); }); });
            Team.BuildRoster();
            RebuildLists();
        }
        Draw();
        break;
    default: break;
    }
}

// The team is saved as one step before news shows and before the page is left.
void CRosterScreen::BeforeNews() { SaveTeamAsOneStep(Team); }
void CRosterScreen::OnLeave() { SaveTeamAsOneStep(Team); }
