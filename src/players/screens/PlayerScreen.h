#pragma once
// The player screen: one player on the whole screen, with six page tabs,
// the page itself, the contract summary with the team logo and the
// scouting report at the bottom. For the commissioner it is also the player
// editor, and for the manager of the player's team it leads to the contract
// extension offer. Closing it (right click or Escape) stores the player's
// record with his team's, as one step (teams/TeamSteps.h; one that fails is
// told and keeps his changes in memory); closing the window leaves at once
// and writes nothing. An extension's talks, his record and his team's are one
// step; a window closed in them writes none of it, and one that fails reads
// the league back.
//
//   ShowPlayerScreen(player, &team);   // then the caller redraws itself
#include <cstdint>
#include <memory>
#include <string>

#include "display/ReportPage.h"
#include "display/ScreenButton.h"
#include "records/ItemArray.h"

class CPlayer;
struct FieldingLine;
class CTeam;

// Command codes of the screen (1-6 are the page tabs).
constexpr int CMD_PLAYER_EDITOR = 8;
constexpr int CMD_PLAYER_SUBPAGE_BASE = 20;   // + sub-page 1..8
constexpr int CMD_PLAYER_EDIT_BASE = 100;     // + editor field 0..99
constexpr int CMD_PLAYER_OFFER_EXTENSION = 300;

enum PlayerScreenPage : int {
    PLAYER_PAGE_GENERAL = 1,
    PLAYER_PAGE_BATTING_STATS,
    PLAYER_PAGE_PITCHING_STATS,
    PLAYER_PAGE_FIELDING_STATS,
    PLAYER_PAGE_BATTING_RATINGS,
    PLAYER_PAGE_PITCHING_RATINGS,
};
enum PlayerScreenSubPage : int {
    PLAYER_SUBPAGE_OVERALL = 1,
    PLAYER_SUBPAGE_SITUATIONAL,
    PLAYER_SUBPAGE_GAME_BY_GAME,
    PLAYER_SUBPAGE_POSTSEASON,
    PLAYER_SUBPAGE_CAREER,
    PLAYER_SUBPAGE_STREAKS,
    PLAYER_SUBPAGE_RECORDS,
    PLAYER_SUBPAGE_MINORS,
};

class CPlayerScreen : public CObject {
public:
    // team: the organisation the player is viewed for, or null.
    CPlayerScreen(CPlayer& player, CTeam* team);
    ~CPlayerScreen() override;
    CPlayerScreen(const CPlayerScreen&) = delete;
    CPlayerScreen& operator=(const CPlayerScreen&) = delete;

    // The modal loop. Leaves g_ScreenCommand at 0 when closed, at 9999998
    // when the program is quit.
    void Run();
    // A step of the screen failed and the league was read back (Player may
    // then be null: the folder does not hold him).
    bool ReadBack() const { return readBack_; }
    // The whole screen for Page and SubPage; rebuilds Buttons.
    void Draw();
    void DrawLogViewer();

    void FocusNext();
    void FocusPrevious();
    void PressFocused();
    void HandleMouse();

    CScreenButtonArray Buttons;  // owned; rebuilt by every Draw
    CPlayer* Player;             // not owned
    int FocusIndex = 0;
    int Page = PLAYER_PAGE_GENERAL;
    int SubPage = PLAYER_SUBPAGE_OVERALL;
    std::uint8_t EditorOn = 0;
    std::unique_ptr<CReportPage> ScoutingViewer;  // created by Run
    std::unique_ptr<CReportPage> LogViewer;       // created by Run
    CTeam* Team;                                  // not owned; may be null

private:
    void CreateViewers();
    void OnKey(int key);
    // Acts on a command other than closing.
    void OnCommand(int command);
    void ToggleEditor();
    void ChooseSubPage(int subPage);
    // Writes the player's scouting report and loads it into its viewer.
    void ShowScoutingReport();
    void OfferExtension();
    void Close();

    // Page drawers and the frame's parts.
    void AddButton(int left, int top, int right, int bottom, int command, const std::string& caption);
    void DrawTabs();
    void DrawPage();
    void DrawGeneralPage();
    void DrawStatsPage();
    void DrawRatingsPage(bool pitching);
    void DrawContractPanel();
    bool ShowsExtensionOffer() const;

    bool escapePressed_ = false;
    bool readBack_ = false;  // a step failed: the league was read back from its folder
};

// Opens the player screen on a page and sub-page and runs it; the caller
// redraws afterwards (g_ScreenCommand is 9999998 when the program is quit).
// False when a step of it failed: the league, and the team given, were read
// back from the folder, and every pointer to a player of before is stale.
bool ShowPlayerScreen(CPlayer& player, CTeam* team, int page = PLAYER_PAGE_GENERAL,
                      int subPage = PLAYER_SUBPAGE_OVERALL);

// The career sub-pages of the two statistics pages.
void DrawCareerBattingTable(const CPlayer& player);
void DrawCareerPitchingTable(const CPlayer& player);
// The other sub-pages of the two statistics pages (overall, situational,
// postseason, streaks, records, minors), and the fielding page.
void DrawBattingStatsSubPage(const CPlayer& player, int subPage);
void DrawPitchingStatsSubPage(const CPlayer& player, int subPage);
void DrawFieldingStatsPage(const CPlayer& player);
// "12 of 40, 30.0 pct.": a catcher's runners thrown out of this season.
std::string CatcherThrowOutText(const FieldingLine& line);
