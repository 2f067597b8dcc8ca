#pragma once
// The scrolling list of the coaches and scouts without a team, as the coach
// hiring screen shows it: one row per coach with the columns of one of three
// skill views, a scrollbar with a draggable thumb, and a hit test that names
// the coach under the mouse. It loads the coaches from "coaches.dat" when it
// is made; the screen makes a new one after every change.
#include <string>

#include "records/Coach.h"

inline constexpr int COACH_VIEW_COACHING = 1;
inline constexpr int COACH_VIEW_SCOUTING = 2;
inline constexpr int COACH_VIEW_DEVELOPMENT = 3;

// The text colour of a skill 1..10: red, orange, yellow, light green, light blue.
int SkillColourIndex(int skill);
void SetSkillTextColour(int skill);
// "Doesn't care.", "Money!", "Winning.", "Challenge." or empty.
std::string GetCoachPreferenceShort(int preference);

class CCoachList : public CObject {
public:
    CCoachList(int x, int y, int right, int rows);
    ~CCoachList() override;
    CCoachList(const CCoachList&) = delete;
    CCoachList& operator=(const CCoachList&) = delete;

    void Draw();
    void DrawScrollThumb();
    // The CoachId of the coach in the row under the mouse, or 0.
    int HitTest() const;
    int HitTestAt(int mx, int my) const;
    void ScrollUp();
    void ScrollDown();
    void PageUp();
    void PageDown();
    // A left press on the scrollbar (only with more coaches than rows).
    void HandleScrollbarClick();
    int ThumbTop() const;
    int Count() const { return Coaches.GetSize(); }

    int X, Y, Right;
    int TopIndex = 0;
    int SkillView = COACH_VIEW_COACHING;
    int ScrollBarLeft, ScrollBarRight, ScrollBarTop, ScrollBarBottom;
    int TrackTop, TrackLength;
    int ThumbSize;
    int Rows;
    CCoachArray Coaches;  // owned

private:
    void DragThumb(int pressY);
    void RepeatWhileHeld(void (CCoachList::*step)());
};
