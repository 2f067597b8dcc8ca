/*
 * Tests that team names and abbreviations are read by team number from the saved team files, and
 * which slots FindPlayerInRoster searches.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/LeaguePaths.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/TempLeagueFolder.h"
#include "teams/TeamLookups.h"

namespace {

class TeamLookups : public TempLeagueTest {
protected:
    // Saves team n with only its name and abbreviation set.
    static void SaveTeam(int n, const std::string& name, const std::string& abbreviation) {
        CTeam team;
        CopyToFixedBuffer(name, team.Name);
        CopyToFixedBuffer(abbreviation, team.Abbreviation);
        team.Save(n);
    }
};

TEST_F(TeamLookups, NamesComeFromTheTeamFile) {
    EXPECT_EQ(GetTeamNameById(1), "");  // no team file yet
    SaveTeam(1, "Boston", "BOS");
    // A 50-character name fills the field with no terminator; the lookup must still return all 50
    // characters.
    SaveTeam(2, std::string(50, 'N'), "NYY");  // both fields full, without a terminator
    EXPECT_EQ(GetTeamNameById(1), "Boston");
    EXPECT_EQ(GetTeamAbbreviationById(1), "BOS");
    EXPECT_EQ(GetTeamNameById(2), std::string(50, 'N'));
    EXPECT_EQ(GetTeamAbbreviationById(2), "NYY");
    // Team numbers without a file, including 0 and negative ones, give an empty string.
    EXPECT_EQ(GetTeamNameById(3), "");  // one past the last team
    EXPECT_EQ(GetTeamAbbreviationById(0), "");
    EXPECT_EQ(GetTeamAbbreviationById(-5), "");
}

TEST(FindPlayerInRoster, SearchesOnlyTheOrganisation) {
    CTeam team;
    team.PlayerSlots[10] = 77;
    team.PlayerSlots[kActiveSlots.First] = 88;  // on the active roster only
    // Slot 10 lies outside the slots searched.
    EXPECT_FALSE(FindPlayerInRoster(team, 77));
    EXPECT_TRUE(FindPlayerInRoster(team, 88));
    EXPECT_FALSE(FindPlayerInRoster(team, 0));  // the first empty slot matches
    // Filling every organisation slot with 5 changes the result of a search for 0.
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) team.PlayerSlots[slot] = 5;
    EXPECT_TRUE(FindPlayerInRoster(team, 0));
}

} // namespace
