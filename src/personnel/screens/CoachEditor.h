#pragma once
// "EDIT COACH/SCOUT": a coach's names, birthday, job, six skills and work
// preference, one field per command. There is no cancel; closing the
// editor computes his value and saves him to "coaches.dat".
class CCoach;

// Runs the editor; the closing command (9999999, or 9999998 for a closed
// window) stays in g_ScreenCommand for the caller to clear.
void EditCoach(CCoach& coach);
