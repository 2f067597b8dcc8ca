/*
 * A scrolling list of players: a team's levels or organisation, expiring contracts, free agents,
 * draft candidates, retired players, or search results the host adds. The constructor fills
 * Players according to Mode, filters by position, sorts by position, lays out the scrollbar track
 * and applies a scout's view. Draw paints the panel, the rows from FirstVisible, the track and the
 * thumb. The scroll methods change FirstVisible and redraw. HandleScrollbar turns a click on the
 * track into paging, dragging or a repeated step.
 */
#include "display/PlayerList.h"

#include <algorithm>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/PlayerListViews.h"
#include "display/Text.h"
#include "records/Coach.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "teams/RosterLevels.h"
#include "records/ScoutingView.h"
#include "teams/TeamLookups.h"

namespace {

// The list's rows, its track and the hit test all use this row height.
constexpr int kRowHeight = 20;

// The code the position filter compares: the three pitcher roles as 11 to
// 13, else the primary position.
int FilterCode(const CPlayer& p) {
    // A pitcher with role 1 to 3 compares as 11 to 13, so a PositionFilter of 12 picks role-2
    // pitchers; role 0 falls back to Position.
    switch (p.PitcherRole) {
    case 3: return 13;
    case 2: return 12;
    case 1: return 11;
    default: return p.Position;
    }
}

// The slot block that a mode lists, if it lists one.
bool ModeSlots(int mode, CSlotRange& range) {
    // Modes without a slot block (the organisation, free agents and others) make IsInLevel false.
    switch (mode) {
    case LIST_ACTIVE_ROSTER:
    case LIST_PITCHERS:
    case LIST_POSITION_PLAYERS: range = kActiveSlots; return true;
    case LIST_AAA: range = kLevelAAASlots; return true;
    case LIST_AA: range = kLevelAASlots; return true;
    case LIST_A: range = kLevelASlots; return true;
    case LIST_DISABLED: range = kDisabledSlots; return true;
    default: return false;
    }
}

bool IsExpiringContract(const CPlayer& p) {
    // The player has one year left, more than 3 years of service or a salary above 100000, no
    // extension salary, and no minor league deal.
    return p.YearsLeft() == 1 && (p.YearsOfService > 3 || p.Salary() > 100000) && p.ExtensionSalary() == 0 &&
           p.Extension.IsMinorLeagueDeal == 0;
}

int StatusColour(int status) {
    switch (status) {
    case GAMESTATUS_AVAILABLE: return COLOUR_WHITE;
    case GAMESTATUS_IN_GAME: return 9;
    case GAMESTATUS_REMOVED: return 13;
    case GAMESTATUS_EJECTED: return 7;
    case GAMESTATUS_TIRED: return 6;
    case GAMESTATUS_INJURED: return 2;
    case GAMESTATUS_DAY_TO_DAY: return 12;
    // An unknown status gets the same colour as a tired player.
    default: return 6;
    }
}

bool ShowsPitcherRole(const CPlayerList& list, const CPlayer& p) {
    // A compact list shows the role of pitchers only; a full list shows the role of every player
    // in views 3, 4, 6 and 9.
    if (list.Compact) return p.IsPitcher != 0;
    return list.View == 3 || list.View == 4 || list.View == 6 || list.View == 9;
}


} // namespace

CPlayerList::CPlayerList(int left, int top, int right, int rows, int mode, CTeam* team, bool compact,
                         int positionFilter)
    : Left(left),
      Top(top),
      Right(right),
      Bottom(top + kRowHeight * rows),
      Mode(mode),
      PositionFilter(positionFilter),
      VisibleRows(compact ? rows : rows - 1),
      Compact(compact),
      Team(team) {
    if (mode == LIST_EXPIRING_CONTRACTS) View = 13;
    Fill();
    g_SortDescending = 0;
    ShellSortArray(Players, ComparePlayersByPosition);
    // The track stands 2 right of the list and is 11 wide. Its inner part leaves 20 at each end,
    // and HandleScrollbar steps by single rows there. Worked example: 10 visible rows give a track
    // 200 high and an inner length of 160.
    TrackLeft = Right + 2;
    TrackTop = Top + 5;
    TrackRight = TrackLeft + 11;
    TrackBottom = TrackTop + kRowHeight * VisibleRows;
    InnerTop = TrackTop + 20;
    InnerLength = TrackBottom - 20 - InnerTop;
    UpdateThumbLength();
    // The scout is applied after Fill, so every listed player gets the view.
    if (g_League.CoachSystemOn && Team) ApplyTeamScout();
}

// Players holds pointers taken from the team or the global pools.
CPlayerList::~CPlayerList() { Players.SetSize(0); }

void CPlayerList::Fill() {
    // PositionFilter 0 means no filter; expiring contracts and search results are never filtered.
    const bool filtered = PositionFilter != 0 && Mode != LIST_EXPIRING_CONTRACTS && Mode != LIST_SEARCH_RESULTS;
    auto consider = [&](CPlayer* p, bool listed) {
        // Null and filtered-out players are dropped before the mode's own test is used.
        if (!p || (filtered && FilterCode(*p) != PositionFilter)) return;
        if (listed) Players.Add(p);
    };
    switch (Mode) {
    case LIST_ACTIVE_ROSTER:
    case LIST_AAA:
    case LIST_AA:
    case LIST_A:
    case LIST_DISABLED:
    case LIST_ORGANISATION:
    case LIST_PITCHERS:
    case LIST_POSITION_PLAYERS:
    case LIST_EXPIRING_CONTRACTS:
        if (!Team) return;
        for (int i = 0; i < Team->Players.GetSize(); ++i) {
            CPlayer* p = Team->Players.GetAt(i);
            if (!p) continue;
            bool listed;
            switch (Mode) {
            case LIST_ORGANISATION: listed = true; break;
            case LIST_PITCHERS: listed = IsInLevel(p->PlayerId) && p->IsPitcher; break;
            case LIST_POSITION_PLAYERS: listed = IsInLevel(p->PlayerId) && !p->IsPitcher; break;
            case LIST_EXPIRING_CONTRACTS: listed = IsExpiringContract(*p); break;
            default: listed = IsInLevel(p->PlayerId); break;
            }
            consider(p, listed);
        }
        return;
    case LIST_FREE_AGENTS:
    case LIST_DRAFT_CANDIDATES:
        for (int i = 0; i < g_Players.GetSize(); ++i) {
            CPlayer* p = g_Players.GetAt(i);
            if (!p) continue;
            // Free agents are open players with service, or any open player outside free agency.
            // Draft candidates are open players without service, or any open player during the
            // initial draft.
            const bool open = p->IsFreeAgent && !p->IsEmptySlot;
            const bool listed = Mode == LIST_FREE_AGENTS
                                    ? open && (p->YearsOfService > 0 || !g_League.InFreeAgency)
                                    : open && (p->YearsOfService == 0 || g_League.InitialDraft);
            consider(p, listed);
        }
        return;
    case LIST_RETIRED:
        // Every retired player is listed, subject to the position filter.
        for (int i = 0; i < g_RetiredPlayers.GetSize(); ++i) consider(g_RetiredPlayers.GetAt(i), true);
        return;
    default:
        return;  // search results are added by the host; other modes list nobody
    }
}

void CPlayerList::ApplyTeamScout() {
    // A human team, or any team outside a challenge league, uses its own scouting director.
    if (Team->IsHumanControlled || !g_League.ChallengeLeague) {
        ApplyScout(Team->FindStaff(STAFF_SCOUTING_DIRECTOR));
        return;
    }
    // In a challenge league another team's players are seen through the
    // user's own scout.
    ScoutTeam = std::make_unique<CTeam>();
    ScoutTeam->Load(g_League.ChallengeTeam);
    ScoutTeam->LoadStaff();
    ApplyScout(ScoutTeam->FindStaff(STAFF_SCOUTING_DIRECTOR));
}

void CPlayerList::ApplyScout(CCoach* scout) {
    // Scout may be null; each listed player is still given the view.
    Scout = scout;
    for (int i = 0; i < Players.GetSize(); ++i)
        if (CPlayer* p = Players.GetAt(i)) ApplyScoutingView(*p, Scout);
}

bool CPlayerList::IsInLevel(int playerId) const {
    CSlotRange range{};
    if (!Team || !ModeSlots(Mode, range)) return false;
    return SlotsHold(*Team, range, playerId);
}

void CPlayerList::UpdateThumbLength() {
    ThumbLength = InnerLength;
    // Worked example: an inner length of 160, 40 players and 10 rows give 160 / 4 = 40. With 200
    // players the result is 8, which is raised to the minimum of 15.
    if (Count() > VisibleRows && VisibleRows > 0)
        ThumbLength = RoundToInt(InnerLength / (static_cast<double>(Count()) / VisibleRows));
    ThumbLength = std::max(ThumbLength, 15);
}

int CPlayerList::ThumbTop() const {
    // The top is proportional to FirstVisible / Count.
    if (Count() == 0) return InnerTop;
    int top = InnerTop + RoundToInt(static_cast<double>(FirstVisible) * InnerLength / Count());
    // The thumb is kept inside the inner track, which matters when the minimum of 15 outgrows the
    // proportion. Worked example: 190 of 200 with an inner length of 160 gives 152; 152 + 15
    // passes 160, so the top becomes 145.
    if (top + ThumbLength > InnerTop + InnerLength) top = InnerTop + InnerLength - ThumbLength;
    return top;
}

void CPlayerList::DrawScrollThumb() {
    g_DrawColour = 1;
    const int top = ThumbTop();
    FillBox(TrackLeft, top, TrackLeft + 11, top + ThumbLength);
}

void CPlayerList::Draw() {
    // The thumb length is recomputed because Count can change between drawings.
    UpdateThumbLength();
    const int last = std::min(FirstVisible + VisibleRows, Count());
    SelectPanelTile(View == 12 ? 17 : 1);
    // The panel is 22 taller than the rows in a compact list and 42 taller in a full one, which
    // makes room for the header and footer.
    DrawPanel(Left - 10, Top - 10, Right - Left + 20, kRowHeight * VisibleRows + (Compact ? 22 : 42), 255);
    g_DrawColour = 5;
    DrawLineSegment(Left - 5, Top + 2, Right + 5, Top + 2);
    for (int i = FirstVisible; i < last; ++i)
        if (const CPlayer* p = Players.GetAt(i)) DrawRow(*p, Top + 5 + kRowHeight * (i - FirstVisible));
    BlitSurface(g_ScrollTrackPicture, TrackLeft, TrackTop, 11, TrackBottom - TrackTop, 0);
    DrawScrollThumb();
    // Views 11 to 13 have no footer.
    if (!Compact && View != 11 && View != 12 && View != 13) DrawFooter();
    // Presenting here makes each single scroll step visible during a drag or a held button.
    PresentBackBuffer();
}

void CPlayerList::DrawRow(const CPlayer& p, int y) {
    g_DrawColour = 5;
    DrawLineSegment(Left - 5, y + 19, Right + 5, y + 19);
    SetTextAnchor(0);
    SetFontNumber(10);
    SetTextColourIndex(6);
    PaintText(Left + 5, y, ShowsPitcherRole(*this, p) ? GetPitcherRoleAbbreviation(p.PitcherRole)
                                                        : GetPositionAbbreviation(p.Position));
    SetTextColourIndex(StatusColour(p.GameStatus));
    const std::string first = ReadFixedBuffer(p.FirstName);
    std::string name = first.substr(0, 1) + ". " + ReadFixedBuffer(p.LastName) + " ";
    // A disabled list adds the days left in parentheses, for example "J. Smith (12)".
    if (Mode == LIST_DISABLED) AppendText(name, "(", IntToString(p.DlDaysLeft), ")");
    PaintText(Left + 33, y, name);
    if (Compact && Mode == LIST_SEARCH_RESULTS) PaintText(Left + 130, y, GetTeamAbbreviationById(p.ScratchTeam));
    if (Compact && Team && Mode >= LIST_AAA && Mode <= LIST_A) {
        // The level is Mode + 1, so the minor modes must be consecutive from LIST_AAA to LIST_A.
        // ">>" marks a player not ready for that level, and "<<" marks one ready for the level
        // below the number when that level is above 2.
        const int level = Mode + 1;
        SetFontNumber(5);
        if (!IsPlayerReadyForLevel(level, p)) {
            SetTextColourIndex(2);
            PaintText(Left + 145, y, ">>");
        } else if (level > 2 && IsPlayerReadyForLevel(level - 1, p)) {
            SetTextColourIndex(9);
            PaintText(Left + 145, y, "<<");
        }
        SetFontNumber(10);
    }
    if (!Compact) DrawPlayerListColumns(*this, p, y);
    g_DrawColour = 0;
}

void CPlayerList::DrawFooter() {
    // The footer rule lies 4 below the last row, and the scout's text is centred at Left + 280.
    const int y = Top + kRowHeight * VisibleRows + 4;
    g_DrawColour = COLOUR_WHITE;
    DrawLineSegment(Left - 10, y, Right + 10, y);
    if (!g_League.CoachSystemOn) return;
    std::string text = "Scouting by: ";
    if (Scout) {
        text += ReadFixedBuffer(Scout->FirstName) + " " + ReadFixedBuffer(Scout->LastName) +
                ",  Skills: " + GetTenStepWord(Scout->ScoutHittersSkill) + " (Hitters), " +
                GetTenStepWord(Scout->ScoutPitchersSkill) + " (Pitchers)";
    } else {
        text += "NONE";
    }
    SetFontNumber(10);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintText(Left + 280, y + 5, text);
    // The anchor goes back to 0 for the text drawn next.
    SetTextAnchor(0);
}

int CPlayerList::HitTestPlayer() const {
    const int mx = MouseX();
    const int my = MouseY();
    for (int i = 0; i < VisibleRows; ++i) {
        const int rowTop = Top + 5 + kRowHeight * i;
        // Only x strictly between Left + 10 and Right - 40 counts, and rows past the end are
        // skipped. The result is 0 when no row is hit.
        if (Left + 10 < mx && mx < Right - 40 && rowTop < my && my < rowTop + kRowHeight &&
            FirstVisible + i < Count())
            return Players.GetAt(FirstVisible + i)->PlayerId;
    }
    return 0;
}

void CPlayerList::ScrollUp() {
    if (FirstVisible == 0) return;
    --FirstVisible;
    Draw();
}

void CPlayerList::ScrollDown() {
    // Scrolling stops once the last row stands at the bottom.
    if (Count() - FirstVisible <= VisibleRows) return;
    ++FirstVisible;
    Draw();
}

void CPlayerList::PageUp() {
    if (FirstVisible == 0) return;
    FirstVisible = std::max(0, FirstVisible - VisibleRows);
    Draw();
}

void CPlayerList::PageDown() {
    if (Count() - FirstVisible <= VisibleRows) return;
    FirstVisible += VisibleRows;
    // The last page is reached a fixed 25 rows early.
    if (FirstVisible + 25 >= Count()) FirstVisible = Count() - VisibleRows;
    Draw();
}

void CPlayerList::HandleScrollbar() {
    // Nothing happens when every player fits.
    if (Count() <= VisibleRows) return;
    const int mx = MouseX();
    int my = MouseY();
    if (mx < TrackLeft || mx > TrackRight) return;
    int thumbTop = ThumbTop();
    // A press on the thumb drags it. Above or below the thumb in the inner track, it pages. In the
    // 20-pixel bands past the ends, it steps repeatedly while the button is held.
    if (thumbTop <= my && my <= thumbTop + ThumbLength) {
        DragThumb(my);
        return;
    }
    const int innerEnd = InnerTop + InnerLength;
    if (InnerTop < my && my < thumbTop) PageUp();
    else if (thumbTop + ThumbLength < my && my < innerEnd) PageDown();
    else if (InnerTop - 20 < my && my < InnerTop) RepeatWhileHeld(&CPlayerList::ScrollUp);
    else if (innerEnd < my && my < innerEnd + 20) RepeatWhileHeld(&CPlayerList::ScrollDown);
}

void CPlayerList::DragThumb(int pressY) {
    const int innerEnd = InnerTop + InnerLength;
    const int lowestTop = std::max(InnerTop, innerEnd - ThumbLength);
    int thumbTop = ThumbTop();
    int lastY = pressY;  // the last y seen inside the inner track
    int seenY = pressY;
    for (bool released = false; !released;) {
        const int y = MouseY();
        // The thumb follows the mouse's movement, held between InnerTop and its lowest top.
        thumbTop = std::clamp(thumbTop + (y - lastY), InnerTop, lowestTop);
        if (y != seenY) {
            seenY = y;
            if (y >= InnerTop && y <= innerEnd) {
                const int offset = std::clamp(thumbTop - InnerTop, 0, InnerLength);
                // The offset maps in proportion to the rows, and the lowest top shows the last
                // page. Worked example: an offset of 80 of 160 with 200 players gives 100.
                FirstVisible = thumbTop >= lowestTop
                                   ? Count() - VisibleRows
                                   : std::max(0, RoundToInt(static_cast<double>(offset) / InnerLength * Count()));
                lastY = y;
            } else {
                // A pointer above the inner track shows the first page; one below it shows the
                // last page.
                FirstVisible = y > innerEnd ? Count() - VisibleRows : 0;
            }
            Draw();
        }
        // Messages taken while dragging are not dispatched.
        plat::Event e;
        released = WaitWindowMessage(e) && EndsHold(e);
    }
    // The release was taken without being dispatched, so the button state is cleared here.
    g_LeftButtonDown = false;
}

// The step runs once before any release is looked for, then again every 30 milliseconds.
void CPlayerList::RepeatWhileHeld(void (CPlayerList::*step)()) {
    for (;;) {
        (this->*step)();
        WaitMilliseconds(30);
        // The press itself may still wait in the queue: look at everything
        // that came meanwhile for the release.
        bool released = false;
        plat::Event e;
        while (!released && TakeWindowMessage(e)) released = EndsHold(e);
        if (released) break;
    }
    g_LeftButtonDown = false;
}

void PaintRatingNumber(int x, int y, int value) {
    // The colour rises with the value: below 2 is 2, 2 to 3 is 12, 4 to 5 is 6, 6 to 8 is 9, and 9
    // and up is 10. For example, 7 gives 9.
    SetTextColourIndex(value < 2 ? 2 : value < 4 ? 12 : value < 6 ? 6 : value < 9 ? 9 : 10);
    PaintShadowText(x, y, IntToString(value));
}
