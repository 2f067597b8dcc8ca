/*
 * Runs the player trade screen: an offering column and a receiving column, each with its
 * weaknesses, involved players and buttons, above a comments panel with the receiving team's
 * evaluation. Run polls the menu bar, mouse and keys, hands each command to OnCommand, and then
 * redraws the whole screen, which rebuilds every button. OnCommand and its helpers change
 * OfferingTeam, ReceivingTeam and Proposal; ChooseSideTeam sets a loaded team and its number in
 * Proposal together. DrawComments recomputes Evaluation on each draw, and "Complete Trade" reads
 * it. RunTradeScreen asks for the commissioner password first in internet leagues.
 */
#include "teams/screens/TradeScreen.h"

#include <string>
#include <vector>

#include "display/Boxes.h"
#include "display/Choosers.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "players/screens/PlayerScreen.h"
#include "setup/screens/PlayerSearchScreen.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Password.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/LeagueCommit.h"
#include "records/TextHelpers.h"
#include "teams/RosterLevels.h"
#include "teams/LeaguePasses.h"
#include "teams/TeamSteps.h"
#include "teams/TradeGenerators.h"
#include "teams/screens/ShortRosterNotice.h"
#include "teams/screens/TradePlayerPicker.h"

namespace {

constexpr int kOfferingLeft = 30;
constexpr int kReceivingLeft = 530;
constexpr int kColumnWidth = 460;
constexpr int kSideTop = 80;
constexpr int kRowStep = 22;
constexpr int kCommentsTop = 585;
constexpr int kCommentLineTop = 630;
constexpr int kCommentLineStep = 17;

// The weakness lines: every position slot but the DH.
constexpr int kWeaknessSlots[] = {2, 3, 4, 5, 6, 7, 8, 9, POS_SP, POS_MR, POS_CL};

// Rejects whatever ChooseTeam returns that is not a team number, such as CMD_QUIT.
bool IsLeagueTeam(int n) { return n >= 1 && n <= g_League.ValidTeamCount(); }

std::unique_ptr<CTeam> LoadListedTeam(int n) {
    auto team = std::make_unique<CTeam>();
    team->Load(n);
    // Set from n, so the logo and the same-team check in ChooseSideTeam use the listed number.
    team->TeamNumber = static_cast<std::uint8_t>(n);
    team->BuildRoster();
    return team;
}

// Falls back to team 1 when no team is human controlled.
int FirstHumanTeam() {
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        if (team.IsHumanControlled) return n;
    }
    return 1;
}

void PaintLabel(int x, int y, const std::string& text, int font = 1, int colour = COLOUR_WHITE) {
    SetFontNumber(font);
    SetTextColourIndex(colour);
    SetTextAnchor(0);
    PaintShadowText(x, y, text);
}

std::string ButtonName(const CPlayer& p) {
    return GetPositionAbbreviation(p.Position) + " " + ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName);
}

} // namespace

// The offering side always holds a team from here on. ReceivingTeam stays empty until chosen,
// which DrawSide shows as "NO TEAM SELECTED!" and AddPlayer answers with a notice.
CTradeScreen::CTradeScreen(TeamAccess mayActFor) : mayActFor_(std::move(mayActFor)) {
    const int offering = FirstHumanTeam();
    OfferingTeam = LoadListedTeam(offering);
    Proposal.ProposingTeam = offering;
    // The weakness lines compare with the league's current averages.
    ComputeRoleValueAverages(g_League);
}

CTradeScreen::~CTradeScreen() { Buttons.DeleteAll(); }

void CTradeScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 1000);
    SelectPanelTile(1);
    DrawFramedPanel(10, 30, SCREEN_WIDTH - 20, SCREEN_HEIGHT - 40, 200);
    SetFontNumber(2);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintShadowText(SCREEN_WIDTH / 2, 40, "PLAYER TRADE");
    Buttons.DeleteAll();
    // The comments go first, so an accepted offer's "Complete Trade" is Buttons[0] and takes the
    // focus.
    DrawComments();
    DrawSide(true, kOfferingLeft);
    DrawSide(false, kReceivingLeft);
    Buttons.Add(new CScreenButton(660, 40, 815, 60, TRADE_CMD_FIND_BY_NAME, "Find Player by Name"));
    Buttons.Add(new CScreenButton(825, 40, 995, 60, TRADE_CMD_FIND_BY_RATINGS, "Find Player by Ratings"));
    if (g_MenuBar) g_MenuBar->Draw();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    FocusIndex = 0;
    if (!Buttons.IsEmpty()) Buttons[0]->Focus();
    EndScreenUpdate();
}

void CTradeScreen::DrawSide(bool offering, int left) {
    int y = kSideTop;
    // A challenge league offers no chooser for the offering side, and OnCommand refuses that
    // command there too.
    if (offering ? !g_League.ChallengeLeague : true)
        Buttons.Add(new CScreenButton(left, y, left + 160, y + 20,
                                      offering ? TRADE_CMD_CHOOSE_OFFERING : TRADE_CMD_CHOOSE_RECEIVING,
                                      offering ? "Offering Team:" : "Receiving Team:"));
    // Asking for players before a team is chosen is answered with a notice.
    Buttons.Add(new CScreenButton(left, kCommentsTop - 30, left + 160, kCommentsTop - 10,
                                  offering ? TRADE_CMD_ADD_OFFERED : TRADE_CMD_ADD_REQUESTED, "Add Player"));
    CTeam* team = offering ? OfferingTeam.get() : ReceivingTeam.get();
    if (!team) {
        PaintLabel(left + 180, y, "NO TEAM SELECTED!", 2, 6);
        return;
    }
    PaintLabel(left + 180, y, ReadFixedBuffer(team->Name), 2, 6);
    DrawTeamLogo(team->TeamNumber, left + kColumnWidth - 70, y + 30, 60, 60);
    y += 34;
    PaintLabel(left, y, "WEAKNESSES", 1, 6);
    std::vector<std::string> weak;
    for (int slot : kWeaknessSlots)
        if (IsTeamWeakAt(slot, *team)) weak.push_back(GetDepthChartPositionName(slot));
    if (weak.empty()) weak.push_back("NONE!");
    for (std::size_t i = 0; i < weak.size(); ++i)
        PaintLabel(left + 10 + static_cast<int>(i % 2) * 170, y + 18 + static_cast<int>(i / 2) * 17, weak[i]);
    y += 18 + static_cast<int>((weak.size() + 1) / 2) * 17 + 12;
    PaintLabel(left, y, "INVOLVED PLAYERS", 1, 6);
    y += 22;
    const std::int32_t* ids = offering ? Proposal.Offered : Proposal.Requested;
    // Empty slots are skipped but keep their numbers, so "Player 3" can show with no "Player 2".
    for (int slot = 0; slot < kTradeSlots; ++slot) {
        const CPlayer* p = ids[slot] > 0 ? LeaguePlayer(ids[slot]) : nullptr;
        if (!p) continue;
        PaintLabel(left, y + 2, "Player " + std::to_string(slot + 1) + " :");
        Buttons.Add(new CScreenButton(left + 80, y, left + 340, y + 20, TRADE_CMD_PLAYER_BASE + p->PlayerId,
                                      ButtonName(*p)));
        // The command carries the slot index, which OnCommand zeroes in the matching side.
        Buttons.Add(new CScreenButton(left + 350, y, left + 410, y + 20,
                                      (offering ? TRADE_CMD_CLEAR_OFFERED_BASE : TRADE_CMD_CLEAR_REQUESTED_BASE) + slot,
                                      "Clear"));
        y += kRowStep;
    }
}

void CTradeScreen::DrawComments() {
    if (!ReceivingTeam) return;
    SelectPanelTile(14);
    DrawPanel(20, kCommentsTop, SCREEN_WIDTH - 40, SCREEN_HEIGHT - kCommentsTop - 20, 200);
    PaintLabel(30, kCommentsTop + 6, ReadFixedBuffer(ReceivingTeam->Name) + " Comments :", 2, 6);
    // Nothing is evaluated until each side has at least one player.
    if (Proposal.CountOffered() == 0 || Proposal.CountRequested() == 0) return;
    // Kept for TRADE_CMD_COMPLETE, which trusts the evaluation of the last drawing.
    Evaluation = Proposal.Evaluate();
    std::vector<std::string> lines;
    if (Evaluation.Accepted) {
        lines.push_back("That's a good offer !");
        Buttons.Add(new CScreenButton(800, kCommentLineTop, 980, kCommentLineTop + 20, TRADE_CMD_COMPLETE,
                                      "Complete Trade"));
    }
    if (const std::string verdict = TradeVerdictLine(Evaluation.Verdict); !verdict.empty()) lines.push_back(verdict);
    for (const std::string& reason : TradeReasonLines(Evaluation, Proposal)) lines.push_back(reason);
    int y = kCommentLineTop;
    for (const std::string& line : lines) {
        PaintLabel(40, y, line);
        y += kCommentLineStep;
    }
}

void CTradeScreen::Run() {
    Draw();
    for (;;) {
        g_ScreenCommand = 0;
        if (g_MenuBar) g_MenuBar->Update();
        const bool clicked = PollLeftClick();
        if (clicked) {
            if (g_MenuBar) g_MenuBar->TakeChoice();
            if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
        }
        // A click that already gave a command skips the message pump on this pass.
        const int key = clicked && g_ScreenCommand != 0 ? 0 : PumpOneMessage();
        if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
        else if (key != 0 && g_ScreenCommand == 0) HandleButtonKey(Buttons, FocusIndex, key);
        const int command = g_ScreenCommand;
        if (command == 0) continue;
        // Commands from 2000 to 2999 also leave the screen without reaching OnCommand.
        if ((command >= 2000 && command <= 2999) || command == CMD_QUIT || command == CMD_BACK) return;
        OnCommand(command);
        // OnCommand itself may ask to leave, after "Complete Trade" or a quit from a chooser or
        // picker.
        if (g_ScreenCommand == CMD_BACK || g_ScreenCommand == CMD_QUIT) return;
        Draw();
    }
}

void CTradeScreen::OnCommand(int command) {
    if (command == TRADE_CMD_ADD_OFFERED) AddPlayer(true);
    else if (command == TRADE_CMD_ADD_REQUESTED) AddPlayer(false);
    else if (command == TRADE_CMD_CHOOSE_RECEIVING) ChooseSideTeam(false);
    else if (command == TRADE_CMD_FIND_BY_NAME) RunPlayerNameSearch();
    else if (command == TRADE_CMD_FIND_BY_RATINGS) RunPlayerRatingsSearch();
    else if (command == TRADE_CMD_CHOOSE_OFFERING && !g_League.ChallengeLeague) ChooseSideTeam(true);
    else if (command == TRADE_CMD_COMPLETE) {
        // Only an accepted offer shows the button; the check guards a stale press.
        if (Evaluation.Accepted) {
            // The empty rotation spots are taken before the trade, so TellIfTeamCannotPlay can
            // compare against them afterwards.
            const std::vector<int> emptyBefore = RotationSpotsEmptyBefore(Proposal.ProposingTeam);
            if (CarryOutTrade(Proposal)) TellIfTeamCannotPlay(Proposal.ProposingTeam, emptyBefore);
        }
        // The screen closes after "Complete Trade" whether or not the trade was carried out.
        g_ScreenCommand = CMD_BACK;
    } else if (command >= TRADE_CMD_CLEAR_OFFERED_BASE && command < TRADE_CMD_CLEAR_OFFERED_BASE + kTradeSlots)
        Proposal.Offered[command - TRADE_CMD_CLEAR_OFFERED_BASE] = 0;
    else if (command >= TRADE_CMD_CLEAR_REQUESTED_BASE && command < TRADE_CMD_CLEAR_REQUESTED_BASE + kTradeSlots)
        Proposal.Requested[command - TRADE_CMD_CLEAR_REQUESTED_BASE] = 0;
    else if (command > TRADE_CMD_PLAYER_BASE && command <= TRADE_CMD_PLAYER_BASE + kMaxPlayerRecords) {
        // Ids from 1 to kMaxPlayerRecords open a player page, and the proposal is left as it was.
        if (CPlayer* p = LeaguePlayer(command - TRADE_CMD_PLAYER_BASE)) ShowPlayerScreen(*p, nullptr, 1, 1);
    }
}

void CTradeScreen::AddPlayer(bool offering) {
    if (!offering && !ReceivingTeam) {
        ShowNotice("Choose a Team first !", "");
        return;
    }
    // Only the receiving side can be empty here.
    CTeam& team = offering ? *OfferingTeam : *ReceivingTeam;
    int id = 0;
    // This counter moves when a player page opened from the picker reads the league back.
    const long long readBacks = LeagueReadBacks();
    {
        // The picker lives only in this block, so its buttons and backdrop are gone before any
        // notice below. Both sides are seen by the offering team's scout.
        CTradePlayerPicker picker(team, *OfferingTeam);
        id = picker.Run();
    }
    // An extension signed on a player's page there whose step failed read
    // the league back: both teams are read again.
    if (LeagueReadBacks() != readBacks) {
        ReadTeamBack(*OfferingTeam);
        if (ReceivingTeam) ReadTeamBack(*ReceivingTeam);
    }
    // Read now, before later calls can change the shared command.
    const bool closed = g_ScreenCommand == CMD_QUIT;
    team.BuildRoster();
    if (closed || id == 0) {
        // A Cancel in the picker leaves CMD_BACK behind. Resetting it to 0 keeps Run from leaving
        // the trade screen, while a quit still passes through.
        g_ScreenCommand = closed ? CMD_QUIT : 0;
        return;
    }
    const int side = offering ? TRADE_SIDE_OFFERED : TRADE_SIDE_REQUESTED;
    // A player already listed on that side gets a notice, not a second slot.
    if (!Proposal.IsFreeOf(id, side)) {
        ShowNotice("Player is already in the list !", "");
        return;
    }
    Proposal.AddToSide(id, side);  // a sixth player finds no slot and is left out
}

void CTradeScreen::ChooseSideTeam(bool offering) {
    const int chosen = ChooseTeam("Choose Team");
    const CTeam* other = offering ? ReceivingTeam.get() : OfferingTeam.get();
    // A team does not trade with itself.
    if (IsLeagueTeam(chosen) && !(other && other->TeamNumber == chosen)) {
        auto team = LoadListedTeam(chosen);
        // Offering for another team needs its password where it has one.
        if (!offering || !mayActFor_ || mayActFor_(*team)) {
            (offering ? OfferingTeam : ReceivingTeam) = std::move(team);
            (offering ? Proposal.ProposingTeam : Proposal.ReceivingTeam) = chosen;
        }
    }
    // This side's players are cleared every time the chooser runs, even when the choice is refused
    // or cancelled.
    for (std::int32_t& id : offering ? Proposal.Offered : Proposal.Requested) id = 0;
    if (chosen == CMD_QUIT) g_ScreenCommand = CMD_QUIT;
}

void RunTradeScreen(CTradeScreen::TeamAccess mayActFor) {
    // The stored password is compared in its unscrambled form; an empty one means no question is
    // asked.
    const std::string password = UnscramblePassword(g_League.CommissionerPassword);
    if (g_League.InternetLeague && !password.empty()) {
        if (AskText("Please enter Password :", "", kPasswordMaxLength) != password) {
            ShowNotice("Incorrect Password !", "");
            // A wrong password leaves with CMD_BACK before the screen is ever built.
            g_ScreenCommand = CMD_BACK;
            return;
        }
    }
    CTradeScreen screen(std::move(mayActFor));
    screen.Run();
}
