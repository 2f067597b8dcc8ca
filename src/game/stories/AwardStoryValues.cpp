/*
 * Builds the placeholder tables that award stories fill. One table is for the headline and names
 * one or two winners with their team abbreviations and possessive team names. The other is for
 * each winner's paragraph. Team values come from the team numbers passed in, not from the player
 * records.
 */
#include "game/stories/AwardStoryValues.h"

#include "news/StoryPhrases.h"
#include "records/Player.h"
#include "teams/TeamLookups.h"

CPlaceholders AwardHeadlineValues(const CPlayer& player1, const CPlayer* player2, int team1, int team2) {
    CPlaceholders v;
    v.SetText("last 1", GetPlayerLastName(player1));
    v.SetText("abbr 1", GetTeamAbbreviationById(team1));
    v.SetText("team's 1", GetTeamNamePossessiveById(team1));
    // Without a second winner the "2" placeholders are never set and team2 is not read.
    if (player2) {
        v.SetText("last 2", GetPlayerLastName(*player2));
        v.SetText("abbr 2", GetTeamAbbreviationById(team2));
        v.SetText("team's 2", GetTeamNamePossessiveById(team2));
    }
    return v;
}

CPlaceholders AwardWinnerValues(const CPlayer& player, int team, bool secondWinner) {
    CPlaceholders v;
    v.SetText("full", GetPlayerFullName(player));
    v.SetText("first", GetPlayerFirstName(player));
    v.SetText("last", GetPlayerLastName(player));
    v.SetText("team's", GetTeamNamePossessiveById(team));
    v.SetText("team", GetTeamNameById(team));
    v.SetText("league", GetTeamLeagueName(team));
    v.SetText("position", PositionWord(player.Position));
    // The lambda holds a reference to the player and computes the word only when the template is
    // filled.
    v.Set("hand", [&player] { return HandednessWord(player); });
    v.SetText("as well", secondWinner ? " as well" : "");
    return v;
}
