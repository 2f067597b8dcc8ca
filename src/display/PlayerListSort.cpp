// Sorting a player list by a column, the hosts' handling of the list's
// buttons, and the pick loop.
#include <algorithm>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/PlayerList.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"

namespace {

// One header command: its predicate and, for the statistics columns that
// follow the year switch, last season's counterpart.
struct SortColumn {
    // The header command this row answers. PlayerListSortPredicate finds it by a linear search, so
    // the order of the table does not matter; if a command were listed twice, the first row would
    // win.
    int Command;
    // The predicate used while the year switch shows this season. It is also used in last-season
    // mode whenever LastYear is null.
    PlayerSortPredicate ThisYear;
    // Null for every column without a last-season figure (position, name, bats, throws, ratings,
    // talents, age and contract), so those columns sort the same way in both year modes.
    PlayerSortPredicate LastYear = nullptr;
};

// Commands 36 to 49, 61 to 69, 98, 99 and 131 to 139 have no row. They get a null predicate, and
// SortByColumn hands them back unchanged.
const SortColumn kSortColumns[] = {
    {20, ComparePlayersByPosition},
    {21, ComparePlayersByLastName},
    {22, ComparePlayersByBats},
    {23, ComparePlayersByThrows},
    {24, ComparePlayersByAtBats, ComparePlayersByLastYearAtBats},
    {25, ComparePlayersByHits, ComparePlayersByLastYearHits},
    {26, ComparePlayersByDoubles, ComparePlayersByLastYearDoubles},
    {27, ComparePlayersByTriples, ComparePlayersByLastYearTriples},
    {28, ComparePlayersByHomeRuns, ComparePlayersByLastYearHomeRuns},
    {29, ComparePlayersByRunsBattedIn, ComparePlayersByLastYearRunsBattedIn},
    {30, ComparePlayersByBattingAverage, ComparePlayersByLastYearBattingAverage},
    {31, ComparePlayersByRuns, ComparePlayersByLastYearRuns},
    {32, ComparePlayersByStolenBases, ComparePlayersByLastYearStolenBases},
    {33, ComparePlayersByCaughtStealing, ComparePlayersByLastYearCaughtStealing},
    {34, ComparePlayersByWalks, ComparePlayersByLastYearWalks},
    {35, ComparePlayersByStrikeouts, ComparePlayersByLastYearStrikeouts},
    {50, ComparePlayersByPitcherGames, ComparePlayersByLastYearPitcherGames},
    {51, ComparePlayersByWins, ComparePlayersByLastYearWins},
    {52, ComparePlayersByLosses, ComparePlayersByLastYearLosses},
    {53, ComparePlayersBySaves, ComparePlayersByLastYearSaves},
    {54, ComparePlayersByEarnedRunAverage, ComparePlayersByLastYearEarnedRunAverage},
    {55, ComparePlayersByInningsPitched, ComparePlayersByLastYearInningsPitched},
    {56, ComparePlayersByHitsAllowed, ComparePlayersByLastYearHitsAllowed},
    {57, ComparePlayersByWalksAllowed, ComparePlayersByLastYearWalksAllowed},
    {58, ComparePlayersByPitcherStrikeouts, ComparePlayersByLastYearPitcherStrikeouts},
    {59, ComparePlayersByOpponentsAverageVsLeft, ComparePlayersByLastYearOpponentsAverageVsLeft},
    {60, ComparePlayersByOpponentsAverageVsRight, ComparePlayersByLastYearOpponentsAverageVsRight},
    {70, ComparePlayersByAverageRating},
    {71, ComparePlayersByDoublesRating},
    {72, ComparePlayersByTriplesRating},
    {73, ComparePlayersByHomeRunRating},
    {74, ComparePlayersByWalksRating},
    {75, ComparePlayersByStrikeoutsRating},
    {76, ComparePlayersByAverageRatingVsLeft},
    {77, ComparePlayersByHomeRunRatingVsLeft},
    {78, ComparePlayersByAverageRatingVsRight},
    {79, ComparePlayersByHomeRunRatingVsRight},
    {80, ComparePlayersByEraRating},
    {81, ComparePlayersByAverageAllowedRating},
    {82, ComparePlayersByDoublesAllowedRating},
    {83, ComparePlayersByHomeRunsAllowedRating},
    {84, ComparePlayersByWalksAllowedRating},
    {85, ComparePlayersByPitcherStrikeoutsRating},
    {86, ComparePlayersByAverageAllowedRatingVsLeft},
    {87, ComparePlayersByPitcherStrikeoutsRatingVsLeft},
    {88, ComparePlayersByAverageAllowedRatingVsRight},
    {89, ComparePlayersByPitcherStrikeoutsRatingVsRight},
    {90, ComparePlayersByAge},
    {91, ComparePlayersBySpeed},
    {92, ComparePlayersByStealingAbility},
    {93, ComparePlayersByBuntSacrifice},
    {94, ComparePlayersByBuntForHit},
    {95, ComparePlayersByPitcherRole},
    {96, ComparePlayersByDurationAsReliever},
    {97, ComparePlayersByDurationAsStarter},
    {100, ComparePlayersByRangeAtPitcher},
    {101, ComparePlayersByRangeAtCatcher},
    {102, ComparePlayersByRangeAtFirstBase},
    {103, ComparePlayersByRangeAtSecondBase},
    {104, ComparePlayersByRangeAtThirdBase},
    {105, ComparePlayersByRangeAtShortstop},
    {106, ComparePlayersByRangeAtLeftField},
    {107, ComparePlayersByRangeAtCenterField},
    {108, ComparePlayersByRangeAtRightField},
    {109, ComparePlayersByHitsTalent},
    {110, ComparePlayersByDoublesTalent},
    {111, ComparePlayersByTriplesTalent},
    {112, ComparePlayersByHomersTalent},
    {113, ComparePlayersByWalksTalent},
    {114, ComparePlayersByStrikeoutsTalent},
    {115, ComparePlayersByHitsAllowedTalent},
    {116, ComparePlayersByDoublesAllowedTalent},
    {117, ComparePlayersByHomersAllowedTalent},
    {118, ComparePlayersByWalksAllowedTalent},
    {119, ComparePlayersByPitcherStrikeoutsTalent},
    {120, ComparePlayersByBattersFaced, ComparePlayersByLastYearBattersFaced},
    {121, ComparePlayersByDoublesAllowed, ComparePlayersByLastYearDoublesAllowed},
    {122, ComparePlayersByTriplesAllowed, ComparePlayersByLastYearTriplesAllowed},
    {123, ComparePlayersByHomeRunsAllowed, ComparePlayersByLastYearHomeRunsAllowed},
    {124, ComparePlayersByWildPitches, ComparePlayersByLastYearWildPitches},
    {125, ComparePlayersByPitcherGamesStarted, ComparePlayersByLastYearPitcherGamesStarted},
    {126, ComparePlayersByCompleteGames, ComparePlayersByLastYearCompleteGames},
    {127, ComparePlayersByShutouts, ComparePlayersByLastYearShutouts},
    {128, ComparePlayersByRunnersPer9, ComparePlayersByLastYearRunnersPer9},
    {129, ComparePlayersByHitsPer9, ComparePlayersByLastYearHitsPer9},
    {130, ComparePlayersByWalksPer9, ComparePlayersByLastYearWalksPer9},
    {140, ComparePlayersByOnBasePct, ComparePlayersByLastYearOnBasePct},
    {141, ComparePlayersBySluggingPct, ComparePlayersByLastYearSluggingPct},
    {142, ComparePlayersByBattingAverageVsLeft, ComparePlayersByLastYearBattingAverageVsLeft},
    {143, ComparePlayersBySluggingPctVsLeft, ComparePlayersByLastYearSluggingPctVsLeft},
    {144, ComparePlayersByBattingAverageVsRight, ComparePlayersByLastYearBattingAverageVsRight},
    {145, ComparePlayersBySluggingPctVsRight, ComparePlayersByLastYearSluggingPctVsRight},
    {146, ComparePlayersByOps, ComparePlayersByLastYearOps},
    {147, ComparePlayersBySalary},
    {148, ComparePlayersByYearsLeft},
    {149, ComparePlayersByExtensionSalary},
    {150, ComparePlayersByExtensionYears},
};

// The highlight stays among the first twelve visible rows.
constexpr int kHighlightRows = 12;

} // namespace

// Example: command 28 with lastYear true finds row 28 and returns
// ComparePlayersByLastYearHomeRuns. Command 73 with lastYear true returns
// ComparePlayersByHomeRunRating, because that row's LastYear is null.
PlayerSortPredicate PlayerListSortPredicate(int command, bool lastYear) {
    const auto* row = std::find_if(std::begin(kSortColumns), std::end(kSortColumns),
                                   [command](const SortColumn& c) { return c.Command == command; });
    if (row == std::end(kSortColumns)) return nullptr;
    return lastYear && row->LastYear ? row->LastYear : row->ThisYear;
}

// The predicate follows ShowLastYear at the moment of the call. After the year switch, the order
// stays as it was until the next sort.
int CPlayerList::SortByColumn(int command) {
    const PlayerSortPredicate predicate = PlayerListSortPredicate(command, ShowLastYear);
    // An unknown command, such as 40, leaves Players, FirstVisible and the screen untouched. It is
    // returned so the caller can treat it as one of its own.
    if (!predicate) return command;
    ShellSortArray(Players, predicate);
    // Scrolls back to the first row, because the players now at the old scroll position are
    // different ones. HighlightRow is left as it was.
    FirstVisible = 0;
    Draw();
    return 0;
}

// lastSortCommand is the host's own state. This function reads it for Reverse Order and writes it
// only when a command in 20 to 150 arrives, even one with no table row.
PlayerListCommandResult HandlePlayerListCommand(CPlayerList& list, int command, int& lastSortCommand) {
    if (command == CMD_LIST_REVERSE_ORDER) {
        // Any non-zero value becomes 0, and 0 becomes 1.
        g_SortDescending = g_SortDescending == 0 ? 1 : 0;
        // The sort's return value is dropped, so Sorted comes back even when lastSortCommand names
        // a column without a predicate.
        list.SortByColumn(lastSortCommand);
        return PlayerListCommandResult::Sorted;
    }
    if (command == CMD_LIST_YEAR_SWITCH) {
        // Only the flag flips. The list is not re-sorted, and the other season's values appear
        // when the host redraws its page.
        list.ShowLastYear = !list.ShowLastYear;
        return PlayerListCommandResult::RedrawPage;
    }
    if (command >= CMD_LIST_FIRST_VIEW && command <= CMD_LIST_LAST_VIEW) {
        // Command 10 gives view 1 and 19 gives view 10, so views 11 to 13 cannot be reached
        // through these commands.
        list.View = command - 9;
        return PlayerListCommandResult::RedrawPage;
    }
    if (command >= CMD_LIST_FIRST_SORT && command <= CMD_LIST_LAST_SORT) {
        // Position, name, bats and throws start ascending; every statistic,
        // rating and contract column starts with the largest value.
        g_SortDescending = command > 23 ? 1 : 0;
        // The direction is set before the sort, so a newly chosen column always starts in its
        // default direction, whatever Reverse Order left behind.
        list.SortByColumn(command);
        // Recorded so that a later Reverse Order sorts this column again in the other direction.
        lastSortCommand = command;
        return PlayerListCommandResult::Sorted;
    }
    return PlayerListCommandResult::NotForList;
}

// Examples: VisibleRows 20 gives min(12, 20) - 1 = 11, VisibleRows 5 gives 4, and VisibleRows 0
// gives 0 instead of -1.
int CPlayerList::LastHighlightRow() const { return std::max(0, std::min(kHighlightRows, VisibleRows) - 1); }

// Each row is 20 pixels tall, starting 5 pixels below Top, and the frame runs from Left + 1 to
// Left + 550; row 3 is boxed from Top + 65 to Top + 85. Callers pass 0 to paint over an old frame
// and 2 for the current one.
void CPlayerList::DrawHighlightFrame(int row, int colour) {
    g_DrawColour = colour;
    DrawBoxOutline(Left + 1, Top + 5 + 20 * row, Left + 550, Top + 25 + 20 * row);
}

int CPlayerList::PickPlayer() {
    // An empty list returns at once, without drawing a frame.
    if (Players.IsEmpty()) return 0;
    // Keep the highlight on a listed player of the visible rows.
    HighlightRow = std::clamp(HighlightRow, 0, std::min(LastHighlightRow(), Count() - FirstVisible - 1));
    HighlightRow = std::max(HighlightRow, 0);
    DrawHighlightFrame(HighlightRow, 2);
    // The frame is presented before the loop, so it shows before any input is read.
    PresentBackBuffer();
    for (;;) {
        // Cleared on each pass, so only a command raised during this pass can end the pick.
        g_ScreenCommand = 0;
        // A press on a player's row picks that player, and a press below or to the right of the
        // list picks nobody. Any other press is ignored, and the loop goes on to the message pump.
        if (PollLeftClick()) {
            if (const int id = HitTestPlayer(); id != 0) {
                // Waits for the release, so the press is over before the caller resumes.
                WaitLeftRelease();
                return id;
            }
            if (MouseY() > Bottom || MouseX() > Right) {
                WaitLeftRelease();
                return 0;
            }
        }
        // Enter picks the player on the highlighted row, Escape is turned into CMD_BACK for the
        // check below, and the arrow keys move the frame.
        switch (PumpOneMessage()) {
        case KEY_ENTER:
            if (const CPlayer* p = Players.GetAt(FirstVisible + HighlightRow)) return p->PlayerId;
            break;
        case KEY_ESCAPE: g_ScreenCommand = CMD_BACK; break;
        case KEY_UP: HighlightPrevious(); break;
        case KEY_DOWN: HighlightNext(); break;
        default: break;
        }
        // Both end the pick with 0. CMD_QUIT is never set by the keys handled here; it ends the
        // pick only when something called during this pass sets it.
        if (g_ScreenCommand == CMD_BACK || g_ScreenCommand == CMD_QUIT) {
            ClearScreenCommand();  // a close picks nobody and goes on up
            return 0;
        }
    }
}

// On the last highlight row the list scrolls under a fixed frame; otherwise the frame moves down
// one row if a player is listed there. Example: with LastHighlightRow 11 and HighlightRow 11,
// ScrollDown runs and the frame is redrawn on row 11.
void CPlayerList::HighlightNext() {
    const int old = HighlightRow;
    if (HighlightRow >= LastHighlightRow()) ScrollDown();
    else if (FirstVisible + HighlightRow + 1 < Count()) ++HighlightRow;
    else return;  // the last player is highlighted
    // The old frame is painted over first, so when the frame did not move it is drawn again in
    // colour 2 and stays visible.
    DrawHighlightFrame(old, 0);
    DrawHighlightFrame(HighlightRow, 2);
    // Pauses 50 ms on every move before presenting the change.
    WaitMilliseconds(50);
    PresentBackBuffer();
}

void CPlayerList::HighlightPrevious() {
    // At the very first player there is nowhere to move, and nothing is redrawn.
    if (FirstVisible == 0 && HighlightRow == 0) return;
    const int old = HighlightRow;
    if (HighlightRow > 0) --HighlightRow;
    else ScrollUp();
    DrawHighlightFrame(old, 0);
    DrawHighlightFrame(HighlightRow, 2);
    WaitMilliseconds(50);
    PresentBackBuffer();
}
