#pragma once
// The scrolling table of players that every screen showing players uses.
// The list fills itself from a team's organisation or the league's players
// by its mode, sorts them by position and draws one row per player (the
// position or pitcher role and the name, and in the full form the columns
// of one of thirteen views) in a panel with a scrollbar. The host routes
// presses and the commands of the list's buttons to it. The list refers to
// players; it never creates, copies or deletes one.
#include <memory>

#include "records/ItemArray.h"

class CTeam;
class CCoach;
class CPlayer;

// Modes: what the list is filled with.
enum PlayerListMode : int {
    LIST_ACTIVE_ROSTER = 0,
    LIST_AAA = 1,
    LIST_AA = 2,
    LIST_A = 3,
    LIST_DISABLED = 4,
    LIST_ORGANISATION = 5,
    LIST_PITCHERS = 7,
    LIST_POSITION_PLAYERS = 8,
    LIST_FREE_AGENTS = 9,
    LIST_DRAFT_CANDIDATES = 10,
    LIST_RETIRED = 11,
    LIST_EXPIRING_CONTRACTS = 12,
    LIST_SEARCH_RESULTS = 20,
};

// Commands of the list's buttons that hosts pass on (see HandlePlayerListCommand).
constexpr int CMD_LIST_REVERSE_ORDER = 8;
constexpr int CMD_LIST_YEAR_SWITCH = 9;
constexpr int CMD_LIST_FIRST_VIEW = 10;   // 10 to 19: views 1 to 10
constexpr int CMD_LIST_LAST_VIEW = 19;
constexpr int CMD_LIST_FIRST_SORT = 20;   // 20 to 150: column sorts
constexpr int CMD_LIST_LAST_SORT = 150;
constexpr int kFirstSortCommand = 20;     // each host's last sort command starts here

class CPlayerList : public CObject {
public:
    CPlayerList(int left, int top, int right, int rows, int mode, CTeam* team, bool compact, int positionFilter);
    ~CPlayerList() override;
    CPlayerList(const CPlayerList&) = delete;
    CPlayerList& operator=(const CPlayerList&) = delete;

    // Shows every listed player's ratings as this scout sees them.
    void ApplyScout(CCoach* scout);
    void Draw();
    void DrawScrollThumb();
    // The id of the player whose row is under the mouse, or 0.
    int HitTestPlayer() const;
    // A left press seen by the host; acts only on the scrollbar of a list
    // longer than its rows.
    void HandleScrollbar();
    void ScrollUp();
    void ScrollDown();
    void PageUp();
    void PageDown();
    // Whether the id is in the slot block of Team that the mode lists
    // (modes 0 to 4, 7 and 8); false for the other modes.
    bool IsInLevel(int playerId) const;

    // Sorts by a column's header command (20 to 150) in the direction of
    // g_SortDescending and redraws; returns 0, or the command unchanged
    // when it sorts nothing.
    int SortByColumn(int command);
    // Lets the user choose a listed player with the keyboard or the mouse;
    // the chosen id, or 0 when he backs out or presses outside the list.
    int PickPlayer();
    void HighlightNext();
    void HighlightPrevious();

    int Count() const { return Players.GetSize(); }
    int ThumbTop() const;

    int Left, Top, Right, Bottom;
    int FirstVisible = 0;
    int Mode;
    int HighlightRow = 0;
    int View = 1;
    int PositionFilter;
    int TrackLeft, TrackTop, TrackRight, TrackBottom;
    int InnerTop, InnerLength;
    int ThumbLength = 15;
    int VisibleRows;
    bool Compact;
    bool ShowLastYear = false;
    CTeam* Team;                        // not owned
    std::unique_ptr<CTeam> ScoutTeam;   // the user's team in a challenge league, to reach his scout
    CCoach* Scout = nullptr;            // belongs to Team's or ScoutTeam's staff
    CPlayerArray Players;               // refers to g_Players or g_RetiredPlayers

private:
    void Fill();
    void ApplyTeamScout();
    void UpdateThumbLength();
    void DrawRow(const CPlayer& player, int y);
    void DrawFooter();
    void DrawHighlightFrame(int row, int colour);
    int LastHighlightRow() const;
    void DragThumb(int pressY);
    void RepeatWhileHeld(void (CPlayerList::*step)());
};

// A rating number coloured by its value, with a shadow, in the caller's
// font and anchor.
void PaintRatingNumber(int x, int y, int value);

// Adds the view buttons, "Reverse Order", the year switch and the header
// buttons of the list's current view to the host's buttons (which own them).
void AddPlayerListButtons(const CPlayerList& list, CScreenButtonArray& buttons);

// The host protocol for the commands of the list's buttons.
enum class PlayerListCommandResult {
    NotForList,  // not a list command
    Sorted,      // the list sorted (or tried to) and redrew itself
    RedrawPage,  // the view or the year changed: the host redraws its page
};
// 8 reverses the direction and sorts again by the host's last sort
// command; 9 switches the year; 10 to 19 set the view; 20 to 150 set the
// direction (ascending for position, name, bats and throws, else
// descending), sort and become the host's last sort command.
PlayerListCommandResult HandlePlayerListCommand(CPlayerList& list, int command, int& lastSortCommand);

// The sort predicate of a header command, or null when it sorts nothing.
using PlayerSortPredicate = int (*)(const CPlayer*, const CPlayer*);
PlayerSortPredicate PlayerListSortPredicate(int command, bool lastYear);
