/*
 * Checks the team password rules: IsTeamPasswordAccepted matches an answer against the team's and
 * the commissioner's scrambled passwords, and CheckTeamPassword asks for one only in an internet
 * league and only for a team whose password is set.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "display/Input.h"
#include "records/Password.h"
#include "shell/TeamPassword.h"

namespace {

class TeamPasswordTest : public ShellFixture {};

TEST_F(TeamPasswordTest, AnswerMustMatchAPasswordThatIsSet) {
    struct Case {
        const char* team;
        const char* commissioner;
        const char* answer;
        bool accepted;
    };
    // An answer counts only when it equals a password that is set, the team's or the
    // commissioner's; an empty password never matches, even an empty answer.
    const Case cases[] = {
        {"tigers", "", "tigers", true},
        {"tigers", "", "", false},  // no commissioner password: an empty answer opens nothing
        {"tigers", "", "lions", false},
        {"tigers", "boss", "boss", true},
        {"tigers", "boss", "", false},
        {"", "", "", false},
        {"", "boss", "boss", true},
    };
    for (const Case& c : cases) {
        CTeam team;
        ScramblePassword(c.team, team.Password);
        ScramblePassword(c.commissioner, g_League.CommissionerPassword);
        EXPECT_EQ(IsTeamPasswordAccepted(team, c.answer), c.accepted)
            << c.team << " / " << c.commissioner << " / " << c.answer;
    }
}

TEST_F(TeamPasswordTest, AskedOnlyInAnInternetLeagueForATeamWithAPassword) {
    auto& screen = StartDisplay();
    CTeam team;
    ScramblePassword("tigers", team.Password);
    EXPECT_TRUE(CheckTeamPassword(team));  // not an internet league: nothing asked
    EXPECT_FALSE(screen.HasText("Enter commish password or team password:"));

    g_League.InternetLeague = 1;
    // The queued Escape dismisses the prompt, so this check returns false; the answer typed below
    // lets the next check pass.
    screen.Key(KEY_ESCAPE);
    EXPECT_FALSE(CheckTeamPassword(team));
    EXPECT_TRUE(screen.HasText("Enter commish password or team password:"));
    screen.Type("tigers");
    screen.Key(KEY_ENTER);
    EXPECT_TRUE(CheckTeamPassword(team));

    CTeam open;
    EXPECT_TRUE(CheckTeamPassword(open));  // no stored password
}

} // namespace
