/*
 * Checks EditPlayerField, which changes one field of a player chosen by an EDIT_ number and asks
 * for text through a TextAsker when the field needs it. The fixture builds a named shortstop and
 * sets a league date. ScriptedAsker feeds prepared answers and records each prompt's first line,
 * so a test can check both the stored value and which prompts appeared.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "players/PlayerEditor.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

// Answers the editor's prompts in turn and keeps the first lines asked.
struct ScriptedAsker {
    std::deque<std::string> answers;
    std::vector<std::string> asked;
    TextAsker Asker() {
        // Captures this, so the asker must outlive the function it returns. Once the answers run
        // out it returns an empty string, which keeps a birthday but empties a name.
        return [this](const std::string& line1, const std::string&, std::size_t) {
            asked.push_back(line1);
            if (answers.empty()) return std::string();
            std::string a = answers.front();
            answers.pop_front();
            return a;
        };
    }
};

class PlayerEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_League.Year = 2001;
        g_League.Month = 3;
        g_League.Day = 1;
        player_.PlayerId = 7;
        player_.Position = POS_SHORTSTOP;
        player_.Bats = 'R';
        player_.Throws = 'R';
        CopyToFixedBuffer("Robert", player_.FirstName);
        CopyToFixedBuffer("Ellison", player_.LastName);
        CopyToFixedBuffer("Bobby", player_.Nickname);
    }
    void TearDown() override { ResetLeagueState(); }

    void Edit(int field, std::deque<std::string> answers = {}) {
        asker_.answers = std::move(answers);
        EditPlayerField(player_, field, asker_.Asker());
    }

    CPlayer player_;
    ScriptedAsker asker_;
};

struct AverageCase {
    const char* answer;
    double stored;
};
class AverageAnswers : public PlayerEditorTest, public ::testing::WithParamInterface<AverageCase> {};

// The same answer goes to the batting average against left-handers and to the pitching opponent
// average against right-handers, so both fields parse alike. A negative or non-numeric answer
// stores 0.
TEST_P(AverageAnswers, VsLeftAndVsRight) {
    Edit(EDIT_BATTING_RATES_BASE + 0, {GetParam().answer});
    EXPECT_DOUBLE_EQ(player_.BattingRatesVsLeft.Average, GetParam().stored);
    EXPECT_EQ(asker_.asked, std::vector<std::string>{"Enter AVG vs. LHP:"});
    Edit(EDIT_PITCHING_RATES_BASE + 1, {GetParam().answer});
    EXPECT_DOUBLE_EQ(player_.PitchingRatesVsRight.OpponentAverage, GetParam().stored);
}
// "345" and "0.345" both mean .345; an average is never above 1.
INSTANTIATE_TEST_SUITE_P(Cases, AverageAnswers,
                         ::testing::Values(AverageCase{"345", 0.345}, AverageCase{"0.345", 0.345},
                                           AverageCase{" .267", 0.267}, AverageCase{"100", 1.0},
                                           AverageCase{"-2", 0.0}, AverageCase{"abc", 0.0}));

struct BirthdayCase {
    const char* answer;
    int month, day, league;  // league: day of March 2001
    int year, age;
};
class BirthdayAnswers : public PlayerEditorTest, public ::testing::WithParamInterface<BirthdayCase> {};

// Age is counted to the league date in the same month: born on the 15th, the player is 30 when the
// league is on the 1st and 31 when it is on the 20th. The two-digit 70 is read as 1970, and an
// impossible date is held to month 12, day 1, the league year and age 0.
TEST_P(BirthdayAnswers, DateAndAge) {
    const BirthdayCase& c = GetParam();
    g_League.Day = static_cast<std::int16_t>(c.league);
    player_.BirthMonth = 6;
    player_.BirthDay = 9;
    player_.BirthYear = 1975;
    player_.Age = 25;
    Edit(EDIT_BIRTHDAY, {c.answer});
    EXPECT_EQ(player_.BirthMonth, c.month);
    EXPECT_EQ(player_.BirthDay, c.day);
    EXPECT_EQ(player_.BirthYear, c.year);
    EXPECT_EQ(player_.Age, c.age);
}
INSTANTIATE_TEST_SUITE_P(Cases, BirthdayAnswers,
                         ::testing::Values(BirthdayCase{"3,15,1970", 3, 15, 1, 1970, 30},
                                           BirthdayCase{"3,15,1970", 3, 15, 20, 1970, 31},
                                           BirthdayCase{"3,15,70", 3, 15, 20, 1970, 31},
                                           BirthdayCase{"12,7,1965", 12, 7, 1, 1965, 35},
                                           // Held to a real date: no month 13, no day 0, no future year.
                                           BirthdayCase{"13,0,2050", 12, 1, 1, 2001, 0},
                                           // Escape or no answer keeps the date.
                                           BirthdayCase{"", 6, 9, 1, 1975, 25}));

// The position cycles past its top back to 1, which sets IsPitcher; moving on to 2 clears the flag
// again, so it follows the position.
TEST_F(PlayerEditorTest, PositionCycleSetsThePitcherFlag) {
    player_.Position = 10;
    Edit(EDIT_POSITION);
    EXPECT_EQ(player_.Position, 1);
    EXPECT_EQ(player_.IsPitcher, 1);
    Edit(EDIT_POSITION);
    EXPECT_EQ(player_.Position, 2);
    EXPECT_EQ(player_.IsPitcher, 0);
}

// CycleValue moves to the next value, but returns the bottom once the value is at or above the
// top, as the cases with 5 and 9 show. Bats and GameStatus each cycle through three values the
// same way.
TEST_F(PlayerEditorTest, CyclesWrapToTheirBottom) {
    EXPECT_EQ(CycleValue(5, 1, 5), 1);
    EXPECT_EQ(CycleValue(3, 1, 5), 4);
    EXPECT_EQ(CycleValue(9, 0, 5), 0);
    player_.Bats = 'R';
    Edit(EDIT_BATS);
    EXPECT_EQ(player_.Bats, 'L');
    Edit(EDIT_BATS);
    EXPECT_EQ(player_.Bats, 'S');
    Edit(EDIT_BATS);
    EXPECT_EQ(player_.Bats, 'R');
    player_.GameStatus = GAMESTATUS_AVAILABLE;
    Edit(EDIT_GAME_STATUS);
    EXPECT_EQ(player_.GameStatus, GAMESTATUS_INJURED);
    Edit(EDIT_GAME_STATUS);
    EXPECT_EQ(player_.GameStatus, GAMESTATUS_DAY_TO_DAY);
    Edit(EDIT_GAME_STATUS);
    EXPECT_EQ(player_.GameStatus, GAMESTATUS_AVAILABLE);
}

// The 21-character answer is cut to 15 characters, and Unused1934 staying zero shows that the cut
// writes nothing past FirstName.
TEST_F(PlayerEditorTest, NamesAreCutToTheirFieldAndEscapeEmptiesThem) {
    Edit(EDIT_FIRST_NAME, {"Bartholomew-Alexander"});
    EXPECT_EQ(ReadFixedBuffer(player_.FirstName), "Bartholomew-Ale");
    // The next field is untouched.
    EXPECT_EQ(player_.Unused1934[0], 0);
    EXPECT_EQ(ReadFixedBuffer(player_.Nickname), "Bobby");
    Edit(EDIT_LAST_NAME, {""});
    EXPECT_EQ(ReadFixedBuffer(player_.LastName), "");
}

// Zero means keep for doubles but is stored for triples. Answers too large for a field are held at
// its limit, 255 for a byte and 65535 for 16 bits, instead of wrapping.
TEST_F(PlayerEditorTest, RateCountsKeepOrStoreZeroAndNeverWrap) {
    player_.BattingRatesVsLeft.Doubles = 30;
    player_.BattingRatesVsLeft.Triples = 4;
    Edit(EDIT_BATTING_RATES_BASE + 3, {"0"});  // doubles vs left: 0 keeps
    EXPECT_EQ(player_.BattingRatesVsLeft.Doubles, 30);
    Edit(EDIT_BATTING_RATES_BASE + 6, {"0"});  // triples vs left: 0 is stored
    EXPECT_EQ(player_.BattingRatesVsLeft.Triples, 0);
    Edit(EDIT_BATTING_RATES_BASE + 9, {"300"});  // HR vs left: a byte, held at 255
    EXPECT_EQ(player_.BattingRatesVsLeft.HomeRuns, 255);
    Edit(EDIT_BATTING_RATES_BASE + 16, {"70000"});  // K vs right: 16 bits, held
    EXPECT_EQ(player_.BattingRatesVsRight.Strikeouts, 65535);
    Edit(EDIT_PASSED_BALLS, {"257"});
    EXPECT_EQ(player_.PassedBalls, 255);
}

// Grade fields ask nothing and step the talent by one, wrapping from 5 to 1.
TEST_F(PlayerEditorTest, GradeButtonsStepTheTalent) {
    player_.TrueBattingTalent[1] = 5;
    Edit(EDIT_BATTING_RATES_BASE + 5);  // doubles grade
    EXPECT_EQ(player_.TrueBattingTalent[1], 1);
    EXPECT_TRUE(asker_.asked.empty());
    player_.TruePitchingTalent[4] = 2;
    Edit(EDIT_PITCHING_RATES_BASE + 14);  // strikeouts grade
    EXPECT_EQ(player_.TruePitchingTalent[4], 3);
}

// A fielding edit asks twice, for the rating and then the percentage. The rating is held to 0-5,
// and a percentage of 0 keeps the stored one.
TEST_F(PlayerEditorTest, FieldingRatingAndPercentage) {
    player_.FieldingPct[4] = 0.950;
    Edit(EDIT_FIELDING_BASE + 4, {"4", "0.976"});
    EXPECT_EQ(player_.FieldingRange[4], 4);
    EXPECT_DOUBLE_EQ(player_.FieldingPct[4], 0.976);
    EXPECT_EQ(asker_.asked, (std::vector<std::string>{"Enter Rating (0-5):", "Enter fielding pct. :"}));
    Edit(EDIT_FIELDING_BASE + 4, {"9", "0"});
    EXPECT_EQ(player_.FieldingRange[4], 5);           // held to 0-5
    EXPECT_DOUBLE_EQ(player_.FieldingPct[4], 0.976);  // 0 keeps the old one
}

// Zero injury days makes the player available and clears PlayingHurt. Effectiveness is stored as a
// loss of 100 minus the answer, and any answer above 100 is held at a loss of 0.
TEST_F(PlayerEditorTest, InjuryAndContractFields) {
    player_.GameStatus = GAMESTATUS_INJURED;
    player_.PlayingHurt = 1;
    Edit(EDIT_INJURY_DAYS, {"0"});
    EXPECT_EQ(player_.GameStatus, GAMESTATUS_AVAILABLE);
    EXPECT_EQ(player_.PlayingHurt, 0);
    Edit(EDIT_EFFECTIVENESS, {"80"});
    EXPECT_EQ(player_.EffectivenessLoss, 20);
    Edit(EDIT_EFFECTIVENESS, {"150"});
    EXPECT_EQ(player_.EffectivenessLoss, 0);

    player_.HasMajorContract() = 1;
    player_.Salary() = 2'000'000;
    player_.YearsLeft() = 3;
    // Leaving the major contract clears the salary and the years left, and switching back leaves
    // the salary at 0. A negative salary answer is stored as 0.
    Edit(EDIT_CONTRACT_TYPE);
    EXPECT_EQ(player_.HasMajorContract(), 0);
    EXPECT_EQ(player_.Salary(), 0);
    EXPECT_EQ(player_.YearsLeft(), 0);
    Edit(EDIT_CONTRACT_TYPE);
    EXPECT_EQ(player_.HasMajorContract(), 1);
    EXPECT_EQ(player_.Salary(), 0);
    Edit(EDIT_SALARY, {"1500000"});
    EXPECT_EQ(player_.Salary(), 1'500'000);
    Edit(EDIT_SALARY, {"-5"});
    EXPECT_EQ(player_.Salary(), 0);
}

} // namespace
