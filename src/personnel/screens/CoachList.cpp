/*
 * Loads the coaches and scouts without a team and shows them as a scrolling list with a scrollbar.
 * The constructor reads every coach record from 1 to LoadCoachCount(), keeps those that are
 * available and not deleted, and sizes the thumb from how many coaches there are per row. Draw
 * paints the rows from TopIndex on. The scroll and page methods move TopIndex and redraw, and
 * ThumbTop works out the thumb's place from TopIndex. HandleScrollbarClick sends a left press to
 * dragging, paging or repeated stepping, depending on where it lands relative to the thumb.
 */
#include "personnel/screens/CoachList.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "display/Drawing.h"
#include "display/FittedText.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "records/NameTables.h"
#include "records/Random.h"
#include "records/TextHelpers.h"

namespace {

constexpr int kRowHeight = 20;

// Any view other than scouting or development, including coaching, gives the hitting and pitching
// coach skills.
std::pair<int, int> ViewSkills(const CCoach& c, int view) {
    if (view == COACH_VIEW_SCOUTING) return {c.ScoutHittersSkill, c.ScoutPitchersSkill};
    if (view == COACH_VIEW_DEVELOPMENT) return {c.DevelopHittersSkill, c.DevelopPitchersSkill};
    return {c.HittingCoachSkill, c.PitchingCoachSkill};
}


} // namespace

// Skills come in bands of two: 1–2 gives 2, 3–4 gives 12, 5–6 gives 6, 7–8 gives 9, and 9 or more
// gives 10. Values below 1 fall into the first band, so skill 5 gives 6.
int SkillColourIndex(int skill) {
    if (skill <= 2) return 2;
    if (skill <= 4) return 12;
    if (skill <= 6) return 6;
    if (skill <= 8) return 9;
    return 10;
}

void SetSkillTextColour(int skill) { SetTextColourIndex(SkillColourIndex(skill)); }

// Only codes 1 to 4 have a text; any other Motivation leaves the preference column blank.
std::string GetCoachPreferenceShort(int preference) {
    switch (preference) {
        case 1: return "Doesn't care.";
        case 2: return "Money!";
        case 3: return "Winning.";
        case 4: return "Challenge.";
        default: return "";
    }
}

// The scrollbar is 11 pixels wide and starts 2 pixels right of the list. The track starts 20 below
// the scrollbar top and is the rows' height minus 40, so it leaves a 20-pixel end zone at each
// end. For example, 15 rows give a 260-pixel track.
CCoachList::CCoachList(int x, int y, int right, int rows)
    : X(x),
      Y(y),
      Right(right),
      ScrollBarLeft(right + 2),
      ScrollBarRight(right + 13),
      ScrollBarTop(y + 5),
      ScrollBarBottom(y + kRowHeight * rows + 5),
      TrackTop(y + 25),
      TrackLength(kRowHeight * rows - 40),
      Rows(rows) {
    const int count = LoadCoachCount();
    for (int id = 1; id <= count; ++id) {
        auto coach = std::make_unique<CCoach>();
        // CoachId is set from the loop index after Load. A coach that is not kept is freed by
        // unique_ptr at the end of the iteration; only released pointers pass to Coaches.
        coach->Load(id);
        coach->CoachId = id;
        if (coach->Available && !coach->Deleted) Coaches.Add(coach.release());
    }
    // The thumb length is the track length divided by the number of pages, with a minimum of 15.
    // With 45 coaches, 15 rows and a 260 track, q is 3 and the thumb is 87. With no more coaches
    // than rows, the thumb fills the track.
    const double q = Count() > Rows ? static_cast<double>(Count()) / Rows : 1.0;
    ThumbSize = std::max(RoundToInt(TrackLength / q), 15);
}

CCoachList::~CCoachList() { Coaches.DeleteAll(); }

void CCoachList::Draw() {
    BeginScreenUpdate();
    SetTextAnchor(0);
    SelectPanelTile(1);
    DrawPanel(X - 10, Y - 10, Right - X + 20, kRowHeight * Rows + 22, 255);
    g_DrawColour = 5;
    DrawLineSegment(X - 5, Y + 2, Right + 5, Y + 2);
    // Only the window from TopIndex is drawn, stopping at the last coach, so an empty list draws
    // only the frame.
    const int last = std::min(TopIndex + Rows, Count());
    for (int i = TopIndex, y = Y + 5; i < last; ++i, y += kRowHeight) {
        const CCoach& c = *Coaches[i];
        g_DrawColour = 5;
        DrawLineSegment(X - 5, y + 19, Right + 5, y + 19);
        // Each text keeps to its column: a long one takes a smaller font.
        const auto cell = [&](int left, int right, const std::string& text) {
            PaintFittedText(X + left, y, text, right - left - 6, {10, 11, 1});
        };
        SetTextColourIndex(COLOUR_WHITE);
        // A first name with no characters gives an initial of "", so the name reads ". Last".
        const std::string first = ReadFixedBuffer(c.FirstName);
        cell(5, 105, first.substr(0, 1) + ". " + ReadFixedBuffer(c.LastName));
        cell(105, 218, GetCoachJobName(c.Job));
        cell(218, 248, std::to_string(c.Age));
        cell(248, 278, std::to_string(c.Experience));
        const auto [skill1, skill2] = ViewSkills(c, SkillView);
        SetSkillTextColour(skill1);
        cell(278, 373, GetTenStepWord(skill1));
        SetSkillTextColour(skill2);
        cell(373, 468, GetTenStepWord(skill2));
        SetTextColourIndex(COLOUR_WHITE);
        cell(468, Right - X, GetCoachPreferenceShort(c.Motivation));
    }
    // The track picture covers the whole scrollbar before the thumb is filled, which erases the
    // thumb's previous place.
    BlitSurface(g_ScrollTrackPicture, ScrollBarLeft, ScrollBarTop, 11, ScrollBarBottom - ScrollBarTop, 0);
    DrawScrollThumb();
    EndScreenUpdate();
}

// The thumb sits at TopIndex/Count along the track. For example, TopIndex 30 of 45 on a 260 track
// gives TrackTop+173, and the clamp keeps its bottom within the track end. The Count check avoids
// dividing by zero.
int CCoachList::ThumbTop() const {
    int top = TrackTop;
    if (Count() > 0) top += RoundToInt(static_cast<double>(TopIndex) * TrackLength / Count());
    if (top + ThumbSize > TrackTop + TrackLength) top = TrackTop + TrackLength - ThumbSize;
    return top;
}

void CCoachList::DrawScrollThumb() {
    g_DrawColour = 1;
    const int top = ThumbTop();
    FillBox(ScrollBarLeft, top, ScrollBarLeft + 11, top + ThumbSize);
}

// Row i covers y from Y+20i+5 to Y+20i+25, with both ends excluded, and x from X+10 to Right-40.
// The first row that contains the point decides the result, and a row past the last coach gives 0.
int CCoachList::HitTestAt(int mx, int my) const {
    for (int i = 0; i < Rows; ++i) {
        const bool inRow = mx > X + 10 && mx < Right - 40 && my > Y + kRowHeight * i + 5 && my < Y + kRowHeight * i + 25;
        if (!inRow) continue;
        const int index = TopIndex + i;
        return index < Count() ? Coaches[index]->CoachId : 0;
    }
    return 0;
}

int CCoachList::HitTest() const { return HitTestAt(MouseX(), MouseY()); }

void CCoachList::ScrollUp() {
    if (TopIndex <= 0) return;
    --TopIndex;
    Draw();
}

void CCoachList::ScrollDown() {
    // Stops once the coaches from TopIndex on fit in the rows. With 45 coaches and 15 rows,
    // TopIndex stops at 30.
    if (Rows >= Count() - TopIndex) return;
    ++TopIndex;
    Draw();
}

void CCoachList::PageUp() {
    if (TopIndex <= 0) return;
    // A page up from near the top lands at 0.
    TopIndex = std::max(TopIndex - Rows, 0);
    Draw();
}

// With 45 coaches and 15 rows, a page from 0 goes to 15. From 15, 15+15+25 ≥ 45, so it jumps to
// the last page at 30.
void CCoachList::PageDown() {
    if (Rows >= Count() - TopIndex) return;
    // A page near the end shows the last page instead.
    TopIndex = TopIndex + Rows + 25 >= Count() ? Count() - Rows : TopIndex + Rows;
    Draw();
}

// A press on the thumb drags it, and a press on the track above or below the thumb pages. A press
// within 20 pixels before the track start or after the track end steps one row at a time while
// held.
void CCoachList::HandleScrollbarClick() {
    if (Count() <= Rows) return;
    const int mx = MouseX(), my = MouseY();
    if (mx < ScrollBarLeft || mx > ScrollBarRight) return;
    const int thumbTop = ThumbTop();
    const int trackEnd = TrackTop + TrackLength;
    if (thumbTop <= my && my <= thumbTop + ThumbSize) DragThumb(my);
    else if (TrackTop < my && my < thumbTop) PageUp();
    else if (thumbTop + ThumbSize < my && my < trackEnd) PageDown();
    else if (TrackTop - 20 <= my && my < TrackTop) RepeatWhileHeld(&CCoachList::ScrollUp);
    else if (trackEnd < my && my <= trackEnd + 20) RepeatWhileHeld(&CCoachList::ScrollDown);
}

// The thumb follows the mouse's vertical movement, clamped to the track, and TopIndex follows the
// thumb in proportion. For example, a thumb 104 down a 260 track with 45 coaches gives 18. Going
// above the track gives the top, and going past it or reaching the lowest thumb place gives the
// last page.
void CCoachList::DragThumb(int pressY) {
    const int trackEnd = TrackTop + TrackLength;
    // The max keeps lowestTop at or below TrackTop when the 15-pixel minimum thumb is longer than
    // a short track.
    const int lowestTop = std::max(TrackTop, trackEnd - ThumbSize);
    int thumbTop = ThumbTop();
    int lastY = pressY;
    for (bool released = false; !released;) {
        const int y = MouseY();
        if (y != lastY) {
            thumbTop = std::clamp(thumbTop + (y - lastY), TrackTop, lowestTop);
            if (y < TrackTop) TopIndex = 0;
            else if (y > trackEnd || thumbTop >= lowestTop) TopIndex = Count() - Rows;
            else
                TopIndex = std::max(0, RoundToInt(static_cast<double>(thumbTop - TrackTop) / TrackLength * Count()));
            lastY = y;
            Draw();
        }
        plat::Event e;
        // The drag runs until a received message ends the hold; every mouse move in between
        // redraws the list.
        released = WaitWindowMessage(e) && EndsHold(e);
    }
    g_LeftButtonDown = false;
}

// Steps once at once, then again every 30 ms, reading all pending messages each round to find the
// release. At the list's ends the step itself does nothing, but the loop still waits for the
// release.
void CCoachList::RepeatWhileHeld(void (CCoachList::*step)()) {
    for (bool released = false; !released;) {
        (this->*step)();
        WaitMilliseconds(30);
        plat::Event e;
        while (!released && TakeWindowMessage(e)) released = EndsHold(e);
    }
    g_LeftButtonDown = false;
}
