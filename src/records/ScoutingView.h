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

// A pass over an organisation is bound by memory: each look reads a few
// lines of a player record far from the last one's. These start fetching
// what the look at a player will read (the record's lines; then, once the
// record is at hand, the state its last view left) so a pass can ask for the
// players ahead while it looks at one.
void PrefetchScoutingViewRecord(const CPlayer& player);
void PrefetchScoutingViewState(const CPlayer& player);

// ApplyScoutingView on players at(0) .. at(count - 1) in turn (none null),
// fetching two players ahead.
template <typename PlayerAt>
void ApplyScoutingViews(int count, const CCoach* scout, PlayerAt at) {
    for (int i = 0; i < count; ++i) {
        if (i + 2 < count) PrefetchScoutingViewRecord(*at(i + 2));
        if (i + 1 < count) PrefetchScoutingViewState(*at(i + 1));
        ApplyScoutingView(*at(i), scout);
    }
}
