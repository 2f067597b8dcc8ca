#pragma once
// A team sees players' ratings through its scouting director. The view is
// built from the exact ratings and follows only from the birth dates of
// player and scout, so one scout always sees a player the same way (a look
// at a player nothing touched since that scout's last look reuses it). Only
// the shown copies change: display ratings, shown talent grades and the
// potential value.

class CPlayer;
class CCoach;

// With the coach system off every team sees the exact view; without a scout
// the ratings and grades show as 0 (the pitching triples ones excepted).
void ApplyScoutingView(CPlayer& player, const CCoach* scout);
