/*
 * Checks the scouting report text built from a player record. The layout is a heading line, an
 * empty line, then body lines that each open with a code character and wrap once past 85
 * characters. The tests also check which sentences each band of value, age, role, split ratio and
 * rating selects. Helpers build an established batter and turn him into a pitcher of a given role
 * or a young player. Each BandCase changes a few fields and lists phrases the report must and must
 * not contain. Body text is compared through Words, so these checks do not depend on where the
 * lines wrap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "players/ScoutingReport.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

// Splits at each '\n' and keeps empty pieces. The text after the last newline is always added, so
// "a\n" gives "a" and "", and text with no newline gives one line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    lines.push_back(text.substr(at));
    return lines;
}

// The words of a report's body (line codes left out) joined by one blank:
// sentences read the same wherever the lines were wrapped.
std::string Words(const std::string& text) {
    const std::vector<std::string> lines = SplitLines(text);
    std::string body;
    for (std::size_t i = 2; i < lines.size(); ++i) body += lines[i].substr(1) + " ";
    // Reading the body back word by word collapses runs of blanks, so the joined text has exactly
    // one space between words.
    std::istringstream in(body);
    std::string word, joined;
    while (in >> word) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

// An established batter with sentences in every section.
CPlayer Batter() {
    // The established, neutral base: 28 years old with six years of service, value and potential
    // both 380, equal left and right values, and every batting rating at 5.
    CPlayer p;
    CopyToFixedBuffer("Joe", p.FirstName);
    CopyToFixedBuffer("Slugger", p.LastName);
    p.Age = 28;
    p.YearsOfService = 6;
    p.Position = POS_SHORTSTOP;
    p.Value = 380;
    p.PotentialValue = 380;
    p.ValueVsLeft = 100;
    p.ValueVsRight = 100;
    for (std::uint8_t& r : p.BattingRatings) r = 5;
    p.Speed = 3;
    p.StealingAbility = 3;
    p.FieldingRange[POS_SHORTSTOP] = 3;
    p.BirthYear = 1970;
    p.BirthMonth = 5;
    return p;
}

// Keeps the batter's name, age and values, so pitcher cases differ from batter cases only in the
// fields set here.
CPlayer Pitcher(int role) {
    CPlayer p = Batter();
    p.IsPitcher = 1;
    p.PitcherRole = static_cast<std::uint8_t>(role);
    p.Position = POS_PITCHER;
    for (std::uint8_t& r : p.PitchingRatings) r = 5;
    p.HoldingRunners = 3;
    p.FieldingRange[POS_PITCHER] = 3;
    return p;
}

// Age 21 with one year of service counts as young. The age-24 cases below show that one year of
// service, or age 23, is also young, while 24 with two years is established.
CPlayer Young(CPlayer p) {
    p.Age = 21;
    p.YearsOfService = 1;
    return p;
}

// Award names for the award sentences. An empty ScoutingAwardNames leaves a gap where the name
// would go, as the NoAward case expects.
const ScoutingAwardNames kAwards{"Golden Arm", "Silver Bat"};

std::string Report(const CPlayer& p, const ScoutingAwardNames& awards = kAwards) {
    return ScoutingReportText(p, awards);
}

// A young batter whose current value of 460 is above his potential of 400. The report must come
// out the same each time. The heading has code 5, an empty line follows, and every body line
// starts with "1 ". Every body line but the last ends in a blank.
TEST(ScoutingReport, FileLayoutAndWrap) {
    CPlayer p = Young(Batter());
    p.PotentialValue = 400;
    p.Value = 460;
    const std::string text = Report(p);
    EXPECT_EQ(text, Report(p)) << "the same player reads the same";
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "5Scouting Report on Joe Slugger : ");
    EXPECT_EQ(lines[1], "");
    for (std::size_t i = 2; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].substr(0, 2), "1 ") << i;
        if (i + 1 < lines.size()) {
            // size() - 1 leaves out the code character, so the length is measured on the text
            // after it.
            EXPECT_GT(lines[i].size() - 1, CScoutingReport::kWrapAfter) << "a closed line holds more than 85";
            EXPECT_EQ(lines[i].back(), ' ');
        }
    }
    // The last line has no trailing newline.
    EXPECT_NE(text.back(), '\n');
    // No word split: every sentence reads whole across the line ends.
    EXPECT_NE(Words(text).find("Joe Slugger is really a big prospect. He will be a star in the future. This is a "
                               "young man who has a shot at winning many awards! He could already be a star in the "
                               "big leagues."),
              std::string::npos);
}

// Each phrase gets a blank before and after it, and a line is closed only once it is longer than
// 85. A line at exactly 85 therefore takes "b " and closes at 87 characters with a newline, and
// "c" starts the next line.
TEST(ScoutingReport, LineOfExactly85TakesOneMoreWord) {
    CScoutingReport report;
    report.AppendPhrase(std::string(83, 'a'));  // " " + 83 + " " = 85 characters
    report.AppendPhrase("b");
    report.AppendPhrase("c");
    std::vector<std::string> lines = report.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], " " + std::string(83, 'a') + " b \n");
    EXPECT_EQ(lines[1], " c ");

    CScoutingReport longer;
    longer.AppendPhrase(std::string(84, 'a'));  // 86 characters: closed before the next word
    // Runs of blanks inside a phrase become single separators between words.
    longer.AppendPhrase("  b   c ");
    lines = longer.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], " b c ");
}

// The second report is built from its own player alone: nothing from the first report's name
// appears in it.
TEST(ScoutingReport, TwoReportsShareNoLines) {
    CPlayer other = Batter();
    CopyToFixedBuffer("Max", other.FirstName);
    const std::string first = Report(Batter());
    const std::string second = Report(other);
    EXPECT_EQ(second.find("Joe"), std::string::npos);
    EXPECT_NE(first.find("Joe"), std::string::npos);
}

// A player changed from a base and what his report must (not) read.
struct BandCase {
    // Each case gives the test name, builds its player only when run, and lists substrings the
    // joined words must and must not contain; awards default to kAwards.
    const char* name;
    std::function<CPlayer()> player;
    std::vector<std::string> reads{};
    std::vector<std::string> lacks{};
    ScoutingAwardNames awards = kAwards;
};

class ScoutingBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(ScoutingBands, Reads) {
    const std::string words = Words(Report(GetParam().player(), GetParam().awards));
    for (const std::string& s : GetParam().reads) EXPECT_NE(words.find(s), std::string::npos) << s << "\n" << words;
    for (const std::string& s : GetParam().lacks) EXPECT_EQ(words.find(s), std::string::npos) << s << "\n" << words;
}

// The returned generator copies base on each call and applies change to the copy, so no two runs
// share a modified player.
template <typename F>
std::function<CPlayer()> With(CPlayer base, F change) {
    return [base, change]() mutable {
        CPlayer p = base;
        change(p);
        return p;
    };
}

// The batter and pitcher forms of the strong-lefty sentence differ, so each side's cases use their
// own constant, matched against the report exactly as produced.
const std::string kRatioLeftStrong = "He is much more effective against lefties than righties.";
const std::string kRatioLeft = "Righties give him more trouble than lefties.";
const std::string kBatterLeftStrong = "He much more effective against lefties than righties.";

// The cases sit on each side of a threshold. Young starters use potential 380 and 381 and value
// 331. Closers use 326 and 327, aged starters 265 and 266, aged relievers 183 and 184, and aged
// batters 275 and 276. Pitcher lefty ratios are 1.07, 1.1 and 1.2, and batter ratios 1.1, 1.15 and
// 1.25, all against a right value of 100. A right value of 0 reads as strongly lefty unless the
// left value is 0 too. The retirement sentences are tested with a birth date set.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoutingBands,
    ::testing::Values(
        BandCase{"YoungStarter380", With(Young(Pitcher(1)), [](CPlayer& p) { p.PotentialValue = 380; p.Value = 300; }),
                 {"Joe Slugger is a great talent, he'll be a top starter"},
                 {"star written", "He has good control"}},
        BandCase{"YoungStarter381", With(Young(Pitcher(1)), [](CPlayer& p) { p.PotentialValue = 381; p.Value = 330; }),
                 {"Joe Slugger has star written all over him. He will be a no. 1 starter in the future. He has a great "
                  "arm",
                  "competitor His move to first is deceptively good"},
                 {"He's already ready", "He has good control"}},
        BandCase{"YoungStarterReadyNow", With(Young(Pitcher(1)), [](CPlayer& p) { p.Value = 331; }),
                 {"He's already ready to face big league hitters. Joe is just a pitch away",
                  "He has good control, although it's not great."}},
        BandCase{"EstablishedStarter401", With(Pitcher(1), [](CPlayer& p) { p.Value = 401; }),
                 {"Joe Slugger does a pretty good job when on the mound."}},
        BandCase{"EstablishedStarterAward", With(Pitcher(1), [](CPlayer& p) { p.Value = 480; }),
                 {"contend for the Golden Arm any given year."}},
        BandCase{"EstablishedStarterNoAward", With(Pitcher(1), [](CPlayer& p) { p.Value = 480; }),
                 {"contend for the any given year."}, {}, ScoutingAwardNames{}},
        BandCase{"AgedStarter265Retires", With(Pitcher(1), [](CPlayer& p) { p.Value = 265; p.Age = 36; p.BirthYear = 1963; p.BirthMonth = 0; }),
                 {"Joe Slugger is probably too old to play a quality game of baseball any longer."}},
        BandCase{"AgedStarter266", With(Pitcher(1), [](CPlayer& p) { p.Value = 266; p.Age = 36; }),
                 {"If Joe Slugger is on the mound, make sure the bullpen is rested"}},
        BandCase{"Starter35GetsLowestBand", With(Pitcher(1), [](CPlayer& p) { p.Value = 200; p.Age = 35; }),
                 {"is destined to be a career minor leaguers at best. He just is not a big league pitcher"}},
        BandCase{"EstablishedCloser327", With(Pitcher(3), [](CPlayer& p) { p.Value = 327; }),
                 {"has worked long and hard to be a good closer . A great addition"}},
        BandCase{"EstablishedCloser326", With(Pitcher(3), [](CPlayer& p) { p.Value = 326; }),
                 {"Need someone to stop a rally? Go with Joe Slugger!"}},
        BandCase{"CloserReliableJoinsRoleWord", With(Pitcher(3), [](CPlayer& p) { p.Value = 306; }),
                 {"is a very reliablecloser , someone"}},
        BandCase{"RelieverPlural", With(Pitcher(2), [](CPlayer& p) { p.Value = 190; }),
                 {"when it comes to relievers."}},
        BandCase{"AgedReliever183Retires", With(Pitcher(2), [](CPlayer& p) { p.Value = 183; p.Age = 36; p.BirthYear = 1965; p.BirthMonth = 3; }),
                 {"Joe Slugger has his best years behind him."}},
        BandCase{"AgedReliever184", With(Pitcher(2), [](CPlayer& p) { p.Value = 184; p.Age = 36; }),
                 {"Joe Slugger will probably get the opportunity to pitch"}},
        BandCase{"NegativeRemainderNoRetirement", With(Pitcher(2), [](CPlayer& p) { p.Value = 100; p.Age = 40; p.BirthYear = 0; p.BirthMonth = 3; }),
                 {"Joe is just a pitch away"}, {"Joe Slugger"}},
        BandCase{"YoungReliever252", With(Young(Pitcher(2)), [](CPlayer& p) { p.PotentialValue = 252; }),
                 {"Joe Slugger will be a great reliever for many years to come."}, {"He has good control"}},
        BandCase{"YoungCloser288", With(Young(Pitcher(3)), [](CPlayer& p) { p.PotentialValue = 288; }),
                 {"Joe Slugger has tremendous talent. He could dominate"}},
        BandCase{"PitcherRatio12", With(Pitcher(1), [](CPlayer& p) { p.ValueVsLeft = 120; }), {kRatioLeftStrong}},
        BandCase{"PitcherRatio11", With(Pitcher(1), [](CPlayer& p) { p.ValueVsLeft = 110; }), {kRatioLeft}, {kRatioLeftStrong}},
        BandCase{"PitcherRatioExactly107", With(Pitcher(1), [](CPlayer& p) { p.ValueVsLeft = 107; }), {},
                 {"trouble than", "more effective"}},
        BandCase{"PitcherRightZero", With(Pitcher(1), [](CPlayer& p) { p.ValueVsRight = 0; }), {kRatioLeftStrong}},
        BandCase{"PitcherBothZero", With(Pitcher(1), [](CPlayer& p) { p.ValueVsRight = 0; p.ValueVsLeft = 0; }), {},
                 {"trouble than", "more effective"}},
        BandCase{"PitcherRightStronger", With(Pitcher(1), [](CPlayer& p) { p.ValueVsRight = 116; }),
                 {"He is much more effective against righties than lefties."}},
        BandCase{"HitsAbove10AndHolding0", With(Pitcher(1), [](CPlayer& p) { p.PitchingRatings[0] = 11; p.HoldingRunners = 0; p.SacrificeBunt = 4; }),
                 {"could be worse. He has good control, although it's not great. He gets his share of K's, he doesn't rely "
                  "on them though. and his defense doesn't normally hurt",
                  "Bunting is no problem for Joe"},
                 {"pitch away"}},
        BandCase{"BatterRatio125", With(Batter(), [](CPlayer& p) { p.ValueVsLeft = 125; }), {kBatterLeftStrong}},
        BandCase{"BatterRatio115", With(Batter(), [](CPlayer& p) { p.ValueVsLeft = 115; }), {kRatioLeft}, {kBatterLeftStrong}},
        BandCase{"BatterRatioExactly11", With(Batter(), [](CPlayer& p) { p.ValueVsLeft = 110; }), {},
                 {"trouble than", "more effective"}},
        BandCase{"BatterRightZero", With(Batter(), [](CPlayer& p) { p.ValueVsRight = 0; }), {kBatterLeftStrong}},
        BandCase{"Speed5Stealing0", With(Batter(), [](CPlayer& p) { p.Speed = 5; p.StealingAbility = 0; }),
                 {"Joe is an average shortstop defensively."}, {"speed", "runner"}},
        BandCase{"CatcherArm", With(Batter(), [](CPlayer& p) { p.Position = POS_CATCHER; p.CatcherArm = 5; p.FieldingRange[POS_CATCHER] = 5; }),
                 {"Joe has some kind of a gun, and I mean a GUN!"}, {"spectacular", "defensively"}},
        BandCase{"SpectacularShortstop", With(Batter(), [](CPlayer& p) { p.FieldingRange[POS_SHORTSTOP] = 5; }),
                 {"Joe is a spectacular shortstop. He has amazing range"}},
        BandCase{"DesignatedHitterNoRange", With(Batter(), [](CPlayer& p) { p.Position = POS_DESIGNATED_HITTER; }),
                 {"He has average speed, but can steal a few bases."}, {"defensively", "range"}},
        BandCase{"PowerOneAndZeroAlike", With(Batter(), [](CPlayer& p) { p.BattingRatings[3] = 0; }),
                 {"He is no threat to go deep, zero power."}},
        BandCase{"BatterAward", With(Batter(), [](CPlayer& p) { p.Value = 500; }),
                 {"at the plate! Silver Bat every year."}},
        BandCase{"FirstBasemanBuildAround", With(Batter(), [](CPlayer& p) { p.Value = 480; p.Position = POS_FIRST_BASE; p.FieldingRange[POS_FIRST_BASE] = 2; }),
                 {"He is the kind of first baseman you build your team around."}},
        BandCase{"PositionWordJoinsUpHere", With(Batter(), [](CPlayer& p) { p.Value = 230; }),
                 {"He won't make it as a shortstopup here."}},
        BandCase{"NoPositionWord", With(Young(Batter()), [](CPlayer& p) { p.Position = 11; p.PotentialValue = 375; p.Value = 330; }),
                 {"Joe Slugger will be a great . Possibly"}, {"He could"}},
        BandCase{"AgedBatter275Retires", With(Batter(), [](CPlayer& p) { p.Value = 275; p.Age = 36; p.BirthYear = 1966; p.BirthMonth = 1; }),
                 {"Joe Slugger is clearly past his prime."}},
        BandCase{"AgedBatter276", With(Batter(), [](CPlayer& p) { p.Value = 276; p.Age = 36; }),
                 {"will probably get a starting opportunity on most teams"}},
        BandCase{"Age24OneYearIsYoung", With(Batter(), [](CPlayer& p) { p.Age = 24; p.YearsOfService = 1; p.PotentialValue = 200; }),
                 {"should not be a big league shortstop."}},
        BandCase{"Age23TenYearsIsYoung", With(Batter(), [](CPlayer& p) { p.Age = 23; p.YearsOfService = 10; p.PotentialValue = 200; }),
                 {"should not be a big league shortstop."}},
        BandCase{"Age24TwoYearsIsEstablished", With(Batter(), [](CPlayer& p) { p.Age = 24; p.YearsOfService = 2; p.PotentialValue = 200; }),
                 {"will be one of the best on some teams"}}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

} // namespace
