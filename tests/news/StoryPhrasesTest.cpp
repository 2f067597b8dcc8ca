// The phrase helpers of the story writers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "news/StoryPhrases.h"
#include "platform/Random.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/NewsLeagueFixture.h"

namespace {

// Only a name ending in a lower-case 's' takes a bare apostrophe ("Giants" gives "Giants'"). The
// upper-case "ACES", "Lynx" ending in x, and "Red Sox" all get "'s". An empty name gives "'s"
// alone. GetTeamName returns the buffer's text unchanged.
TEST(StoryPhrases, PossessiveLooksOnlyAtALowerCaseS) {
    const std::pair<const char*, const char*> cases[] = {
        {"Giants", "Giants'"}, {"Red Sox", "Red Sox's"}, {"ACES", "ACES's"}, {"", "'s"}, {"Lynx", "Lynx's"}};
    for (const auto& [name, possessive] : cases) {
        CTeam team;
        CopyToFixedBuffer(name, team.Name);
        EXPECT_EQ(GetTeamNamePossessive(team), possessive) << name;
        EXPECT_EQ(GetTeamName(team), name);
    }
}

TEST(StoryPhrases, OrdinalNumbers) {
    // The teens are the exception: 11, 12 and 13 take "th" although their last digit would pick
    // st, nd or rd. From 21 to 23, and again at 101, the last-digit rule applies.
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                 {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                 {22, "22nd"}, {23, "23rd"}, {100, "100th"}, {101, "101st"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(OrdinalNumber(n), text) << n;
}

TEST(StoryPhrases, WonLostRecordAndNames) {
    CPlayer pitcher;
    pitcher.SeasonPitching.Wins = 12;
    pitcher.SeasonPitching.Losses = 5;
    EXPECT_EQ(WonLostRecordText(pitcher), "(12-5)");
    // A record with no decisions still prints in full as "(0-0)", not as an empty string.
    pitcher.SeasonPitching.Wins = pitcher.SeasonPitching.Losses = 0;
    EXPECT_EQ(WonLostRecordText(pitcher), "(0-0)");
    CopyToFixedBuffer("Walt", pitcher.FirstName);
    CopyToFixedBuffer("Brenner", pitcher.LastName);
    EXPECT_EQ(GetPlayerFullName(pitcher), "Walt Brenner");
    EXPECT_EQ(GetPlayerFirstName(pitcher), "Walt");
    EXPECT_EQ(GetPlayerLastName(pitcher), "Brenner");
}

TEST(StoryPhrases, PositionAndMonthWordsAreEmptyOutsideTheirTables) {
    // Only codes 1 through 11 have a word. Code 0, code 12 and the negative -1 fall outside the
    // table and give an empty string rather than failing.
    const std::pair<int, const char*> positions[] = {{0, ""},
                                                     {1, "pitcher"},
                                                     {3, "first baseman"},
                                                     {8, "centerfielder"},
                                                     {10, "designated hitter"},
                                                     {11, "pinch hitter"},
                                                     {12, ""},
                                                     {-1, ""}};
    for (const auto& [code, word] : positions) EXPECT_EQ(PositionWord(code), word) << code;
    // Months 1 through 12 are named; 0 and 13 on either side give an empty string.
    const std::pair<int, const char*> months[] = {{0, ""}, {1, "January"}, {4, "April"}, {9, "September"},
                                                  {10, "October"}, {12, "December"}, {13, ""}};
    for (const auto& [month, name] : months) EXPECT_EQ(MonthName(month), name) << month;
}

TEST(StoryPhrases, HandednessDrawsOnlyForALefty) {
    CPlayer righty;
    righty.Throws = 'R';
    // Counting draws before and after proves a right-hander's word is fixed and consumes no random
    // number, so later draws in a story stay where they were.
    const std::uint64_t draws = plat::RandomDrawCount();
    EXPECT_EQ(HandednessWord(righty), "right-hander");
    EXPECT_EQ(plat::RandomDrawCount(), draws) << "no number drawn";
    CPlayer lefty;
    lefty.Throws = 'L';
    std::set<std::string> words;
    // With 200 calls, all three variants are expected to appear. The set must match exactly, so no
    // fourth word may ever come out.
    for (int i = 0; i < 200; ++i) words.insert(HandednessWord(lefty));
    EXPECT_EQ(words, (std::set<std::string>{"left-hander", "southpaw", "lefty"}));
}

class StoryPhrasesLeague : public NewsLeagueFixture {};

// Team 1 is saved with sub-league 1, so the ById helpers load it from the store and look up
// g_League.SubLeagues[1], giving "Southern". Team 2 was never saved, so it reads as an empty name
// and yields only "'s".
TEST_F(StoryPhrasesLeague, TeamNumberFormsReadTheTeamAndItsSubLeague) {
    CopyToFixedBuffer("Northern", g_League.SubLeagues[0].Name);
    CopyToFixedBuffer("Southern", g_League.SubLeagues[1].Name);
    CTeam team;
    CopyToFixedBuffer("Pirates", team.Name);
    team.SubLeague = 1;
    team.TeamNumber = 1;
    team.Save(1);
    EXPECT_EQ(GetTeamNamePossessiveById(1), "Pirates'");
    EXPECT_EQ(GetTeamLeagueName(1), "Southern");
    EXPECT_EQ(GetTeamNamePossessiveById(2), "'s") << "no such team";
    // The league's stored weekday value 3 reads as "Wednesday".
    g_League.Weekday = 3;
    EXPECT_EQ(TodayWeekdayName(), "Wednesday");
}

} // namespace
