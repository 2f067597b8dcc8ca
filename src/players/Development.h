#pragma once
// A player's development during and between seasons: growth of groups below
// their talent band, pull-back of rates above it, chance talent changes,
// age-driven decline and the quality of the coach who works with him; and
// the sudden collapse of a player's ratings.
//
// The team is the player's own, built with BuildRoster (its staff loaded
// when the coach system is on); it gives the roster level, the coach and the
// development news. The player changes in place; the caller saves him.

class CCoach;
class CPlayer;
class CTeam;

// Once a week in a career league, for every organisation player.
void DevelopBatterWeekly(CPlayer& player, CTeam& team);
void DevelopPitcherWeekly(CPlayer& player, CTeam& team);
// At a season's end, after the ages have advanced, for every player who stays.
void DevelopBatterOffseason(CPlayer& player, CTeam& team);
void DevelopPitcherOffseason(CPlayer& player, CTeam& team);
// The weekly or off-season routine that fits the player.
void DevelopPlayerWeekly(CPlayer& player, CTeam& team);
void DevelopPlayerOffseason(CPlayer& player, CTeam& team);
// The weekly or off-season routine for every player of the team's
// organisation; builds the team's list (and staff) first.
void DevelopOrganisationWeekly(CTeam& team);
void DevelopOrganisationOffseason(CTeam& team);
// Talent grades fall and the rates are dragged down by ten passes; chance
// events of development and the worst in-game injuries call it. Its two
// halves: the talent grades (and a pitcher's duration) on coins, then the
// passes over the rate lines, ending with the ratings and values computed
// anew.
void CollapsePlayerRatings(CPlayer& player, CTeam& team);
void CollapseTalents(CPlayer& player, CTeam& team);
void CollapseRates(CPlayer& player, CTeam& team);
inline constexpr int kCollapsePasses = 10;

// Whether this week finds the player in decline: from his decline age on,
// two draws of RandomInt(7) - 1 must both exceed 2 x type + 35 - age (6 at
// the decline age of types 1 to 3, 3 at that of type 4). No draw before.
bool DrawDecline(const CPlayer& player);

// 1..10: the skill of the staff member who works with the player at his
// roster level (5 for everybody with the coach system off, 1 without such a
// member). `through` receives the staff member whose eyes the displayed
// ratings are seen through afterwards, or null.
int DevelopmentCoachQuality(const CPlayer& player, const CTeam& team, const CCoach** through = nullptr);
