/*
 * Builds the two names that award news items print: a player's first and last name joined by a
 * blank, and a sub-league's name, or an empty string when GetSubLeague returns null.
 */
#include "season/AwardNews.h"

#include "records/League.h"
#include "records/TextHelpers.h"

std::string AwardPlayerName(const CPlayer& p) { return ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName); }

std::string AwardSubLeagueName(const CLeague& league, int s) {
    const CSubLeague* sub = league.GetSubLeague(s);
    return sub ? ReadFixedBuffer(sub->Name) : std::string();
}
