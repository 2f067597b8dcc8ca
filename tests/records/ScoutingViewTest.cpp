#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ostream>
#include <string>

#include "records/Coach.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/MatchupRates.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/ScoutingView.h"
#include "records/Team.h"
#include "support/SamplePlayers.h"

namespace {

class ScoutingView : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLeagueState();
        g_League.CoachSystemOn = 1;
        scout_.BirthYear = 1950;
        scout_.BirthDay = 10;
        scout_.BirthMonth = 5;
        scout_.ScoutHittersSkill = 4;
        scout_.ScoutPitchersSkill = 3;
    }
    void TearDown() override { ResetLeagueState(); }

    static CPlayer Hitter() { return SampleHitter(1); }

    static CPlayer Pitcher() {
        CPlayer p;
        p.PlayerId = 2;
        p.IsPitcher = 1;
        p.PitcherRole = 1;
        p.Position = POS_PITCHER;
        p.Age = 28;
        p.YearsOfService = 6;  // seasoned: read more accurately
        p.BirthYear = 1970;
        p.BirthMonth = 6;
        p.BirthDay = 20;
        std::fill_n(p.TruePitchingTalent, 6, std::uint8_t{3});
        for (SplitPitchingLine* line : {&p.PitchingRates, &p.PitchingRatesVsLeft, &p.PitchingRatesVsRight}) {
            line->AtBats = 550;
            line->Hits = 140;
            line->Doubles = 25;
            line->Triples = 4;
            line->HomeRuns = 15;
            line->Walks = 45;
            line->Strikeouts = 110;
        }
        return p;
    }

    // The exact view: what every team sees without the coach system.
    static CPlayer Exact(CPlayer p) {
        ComputeDisplayRatings(p);
        ComputePlayerValues(p);
        return p;
    }

    CCoach scout_;
};

template <std::size_t N>
std::array<int, N> Shifted(const std::uint8_t (&values)[N], std::array<int, N> by) {
    std::array<int, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = std::max(0, values[i] + by[i]);
    return out;
}

template <std::size_t N>
std::array<int, N> Values(const std::uint8_t (&values)[N]) {
    std::array<int, N> out{};
    std::copy(values, values + N, out.begin());
    return out;
}

TEST_F(ScoutingView, WithoutTheCoachSystemEveryoneSeesTheExactView) {
    g_League.CoachSystemOn = 0;
    CPlayer p = Hitter();
    ApplyScoutingView(p, nullptr);
    EXPECT_EQ(std::memcmp(&p.Body(), &Exact(Hitter()).Body(), sizeof(PlayerRecord)), 0);
}

TEST_F(ScoutingView, WithoutAScoutRatingsShowAsZeroButPitchingTriples) {
    CPlayer p = Pitcher();
    const CPlayer exact = Exact(Pitcher());
    ApplyScoutingView(p, nullptr);
    for (const std::uint8_t* side : {p.PitchingRatings, p.PitchingRatingsVsLeft, p.PitchingRatingsVsRight}) {
        for (const int i : {0, 1, 3, 4, 5}) EXPECT_EQ(side[i], 0) << i;
    }
    EXPECT_EQ(p.PitchingRatings[2], exact.PitchingRatings[2]);
    EXPECT_EQ(p.PitchingTalent[2], exact.PitchingTalent[2]);
    EXPECT_EQ(p.PitchingTalent[0], 0);
    EXPECT_EQ(p.EraRating, 0);
    EXPECT_EQ(Values(p.BattingRatingsVsLeft), (std::array<int, 6>{}));
    EXPECT_EQ(Values(p.BattingTalent), (std::array<int, 6>{}));
}

// The team's roster is what its judgements read: it shows as its scouting
// director sees it, here as a team without one sees it.
TEST_F(ScoutingView, TheRosterIsSeenThroughTheTeamsScoutingDirector) {
    g_Players.Add(new CPlayer(Exact(Hitter())));  // the coach system is on
    ASSERT_NE(Values(g_Players.GetAt(0)->BattingRatings), (std::array<int, 6>{}));
    CTeam team;
    team.PlayerSlots[kOrganisationSlots.First] = 1;
    ASSERT_EQ(team.BuildRoster(), 1);
    EXPECT_EQ(Values(g_Players.GetAt(0)->BattingRatings), (std::array<int, 6>{}));
}

TEST_F(ScoutingView, AScoutMisreadsAHitterByTheBirthDates) {
    // h = 1950 + 10 - 5 + 1975 - 3 - 12 = 3915; skill 4: m1 = 10, m2 = 18.
    // The errors come out as 3B +1 (h 3912) and K +1 (h 3900), the rest exact.
    CPlayer p = Hitter();
    const CPlayer exact = Exact(Hitter());
    ApplyScoutingView(p, &scout_);
    const std::array<int, 6> shift{0, 0, 1, 0, 1, 0};  // [AVG, 2B, 3B, HR, K, BB]
    EXPECT_EQ(Values(p.BattingRatings), Shifted(exact.BattingRatings, shift));
    EXPECT_EQ(Values(p.BattingRatingsVsLeft), Shifted(exact.BattingRatingsVsLeft, shift));
    EXPECT_EQ(Values(p.BattingRatingsVsRight), Shifted(exact.BattingRatingsVsRight, shift));
    EXPECT_EQ(Values(p.BattingTalent), (std::array<int, 6>{3, 3, 4, 3, 4, 3}));
    // 20x3 + 5x3 + 4 + 16x3 + 10x3 + 3x4 = 169; shortstop 174; doubled 348; past 25: 313.
    EXPECT_EQ(p.PotentialValue, 313);
    // The rates and true talent are untouched, and a second call gives the same.
    EXPECT_EQ(Values(p.TrueBattingTalent), Values(exact.TrueBattingTalent));
    CPlayer again = p;
    ApplyScoutingView(again, &scout_);
    EXPECT_EQ(std::memcmp(&again.Body(), &p.Body(), sizeof(PlayerRecord)), 0);
}

TEST_F(ScoutingView, AScoutMisreadsAPitcherAndHisEraRating) {
    // h = 1950 + 10 - 5 + 1970 - 6 - 20 = 3899; skill 3 with the seasoned
    // bonus: m1 = 14, m2 = 21; only HR errs, by -1 (h 3893), so ERA -1 too.
    CPlayer p = Pitcher();
    CPlayer exact = Exact(Pitcher());
    ComputeMatchupRates(exact, 1, 1, nullptr);
    RateSplitEra(exact);
    ApplyScoutingView(p, &scout_);
    const std::array<int, 6> shift{0, 0, 0, -1, 0, 0};
    EXPECT_EQ(Values(p.PitchingRatings), Shifted(exact.PitchingRatings, shift));
    EXPECT_EQ(Values(p.PitchingRatingsVsRight), Shifted(exact.PitchingRatingsVsRight, shift));
    EXPECT_EQ(p.EraRating, std::max(0, exact.EraRating - 1));
    EXPECT_EQ(Values(p.PitchingTalent), (std::array<int, 6>{3, 3, exact.PitchingTalent[2], 2, 3, 3}));
    // 22x3 + 4x3 + 8x2 + 10x3 + 5x3 = 139; doubled 278; past 25: 250.
    EXPECT_EQ(p.PotentialValue, 250);
}

TEST_F(ScoutingView, ATopScoutSeesExactlyWhenTheSeedIsEven) {
    scout_.ScoutHittersSkill = 10;
    scout_.BirthDay = 11;  // h = 3916, even
    CPlayer p = Hitter();
    ApplyScoutingView(p, &scout_);
    EXPECT_EQ(std::memcmp(&p.Body(), &Exact(Hitter()).Body(), sizeof(PlayerRecord)), 0);
}

TEST_F(ScoutingView, GradesStayWithinOneToFiveAndRatingsAtZeroOrAbove) {
    for (int day = 1; day <= 28; ++day) {
        for (const int skill : {1, 5, 0, 99}) {  // skills outside 1..10 come from damaged files
            scout_.BirthDay = day;
            scout_.ScoutHittersSkill = scout_.ScoutPitchersSkill = skill;
            for (CPlayer p : {Hitter(), Pitcher()}) {
                std::fill_n(p.TrueBattingTalent, 6, std::uint8_t{1});
                std::fill_n(p.TruePitchingTalent, 6, std::uint8_t{5});
                ApplyScoutingView(p, &scout_);
                for (int i = 0; i < 6; ++i) {
                    EXPECT_TRUE(p.BattingTalent[i] >= 1 && p.BattingTalent[i] <= 5);
                    if (i != 2) {
                        EXPECT_TRUE(p.PitchingTalent[i] >= 1 && p.PitchingTalent[i] <= 5);
                    }
                }
                EXPECT_LE(p.EraRating, 10);
            }
        }
    }
}

} // namespace

// A team looks at its players many times a day; a look at a player nothing
// touched since the last one may reuse it, but after any change the view is
// what a first look gives.
struct SChangeCase {
    const char* Name;
    bool Pitcher;
    void (*Change)(CPlayer& player, CCoach& scout);
};

void PrintTo(const SChangeCase& c, std::ostream* os) { *os << c.Name; }

class ScoutingViewAfterAChange : public ScoutingView, public ::testing::WithParamInterface<SChangeCase> {};

TEST_P(ScoutingViewAfterAChange, IsTheViewOfAFirstLook) {
    const SChangeCase& c = GetParam();
    CPlayer p = c.Pitcher ? Pitcher() : Hitter();
    ApplyScoutingView(p, &scout_);
    c.Change(p, scout_);
    CPlayer first = p;
    first.PlayerId = 0;  // a player without an id is always looked at afresh
    ApplyScoutingView(first, &scout_);
    first.PlayerId = p.PlayerId;
    ApplyScoutingView(p, &scout_);
    EXPECT_EQ(std::memcmp(&p.Body(), &first.Body(), sizeof(PlayerRecord)), 0);
    EXPECT_EQ(std::memcmp(&p.SplitBatting, &first.SplitBatting, sizeof(SplitBattingLine)), 0);
    EXPECT_EQ(std::memcmp(&p.SplitPitching, &first.SplitPitching, sizeof(SplitPitchingLine)), 0);
}

// Of last season's pitching a view reads the starts and the innings alone:
// each of them, changed while the other already makes a proven starter,
// gives a fresh view; the rest of the line and the fielding percentages,
// which no view reads, change nothing.
TEST_F(ScoutingView, LastSeasonsStartsAndInningsEachCountAlone) {
    struct SCase {
        int StartsBefore, InningsBefore, StartsAfter, InningsAfter;
    };
    for (const SCase c : {SCase{30, 20, 30, 200}, SCase{5, 200, 30, 200}, SCase{30, 200, 30, 20}}) {
        SCOPED_TRACE(std::to_string(c.StartsBefore) + "/" + std::to_string(c.InningsBefore));
        CPlayer p = Pitcher();
        p.LastYearPitching.GamesStarted = static_cast<std::uint8_t>(c.StartsBefore);
        p.LastYearPitching.Innings = static_cast<std::uint16_t>(c.InningsBefore);
        ApplyScoutingView(p, &scout_);
        const std::uint16_t valueBefore = p.AdjustedValue;
        p.LastYearPitching.GamesStarted = static_cast<std::uint8_t>(c.StartsAfter);
        p.LastYearPitching.Innings = static_cast<std::uint16_t>(c.InningsAfter);
        p.LastYearPitching.Wins = 17;
        p.FieldingPct[POS_PITCHER] = 0.5;
        CPlayer first = p;
        first.PlayerId = 0;
        ApplyScoutingView(first, &scout_);
        first.PlayerId = p.PlayerId;
        ApplyScoutingView(p, &scout_);
        EXPECT_NE(first.AdjustedValue, valueBefore);
        EXPECT_EQ(std::memcmp(&p.Body(), &first.Body(), sizeof(PlayerRecord)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ScoutingViewAfterAChange,
    ::testing::Values(
        SChangeCase{"Nothing", false, [](CPlayer&, CCoach&) {}},
        SChangeCase{"RateLine", false, [](CPlayer& p, CCoach&) { p.BattingRatesVsRight.HomeRuns += 15; }},
        SChangeCase{"PitchingRateLine", true, [](CPlayer& p, CCoach&) { p.PitchingRatesVsLeft.Walks += 20; }},
        SChangeCase{"ScratchLinesOfAGame", false,
                    [](CPlayer& p, CCoach&) { ComputeMatchupRates(p, 1, 0, nullptr); }},
        SChangeCase{"ScratchLinesOfAPitcher", true,
                    [](CPlayer& p, CCoach&) { p.SplitPitching = SplitPitchingLine{}; }},
        SChangeCase{"AnotherScoutsView", false,
                    [](CPlayer& p, CCoach& scout) {
                        CCoach other = scout;
                        other.BirthDay = 3;
                        ApplyScoutingView(p, &other);
                    }},
        SChangeCase{"TheScout", true, [](CPlayer&, CCoach& scout) { scout.ScoutPitchersSkill = 7; }},
        SChangeCase{"AShownRating", false, [](CPlayer& p, CCoach&) { p.BattingRatings[0] = 0; }},
        SChangeCase{"AValue", true, [](CPlayer& p, CCoach&) { p.AdjustedValueVsLeft = 0; }},
        SChangeCase{"TheAge", false, [](CPlayer& p, CCoach&) { p.Age = 40; }},
        SChangeCase{"TheRole", true, [](CPlayer& p, CCoach&) { p.PitcherRole = 3; }},
        SChangeCase{"LastSeasonsStarts", true,
                    [](CPlayer& p, CCoach&) {
                        p.LastYearPitching.GamesStarted = 30;
                        p.LastYearPitching.Innings = 200;
                    }},
        SChangeCase{"TheRegularsFlag", false, [](CPlayer& p, CCoach&) { p.IsRegular = 1; }},
        SChangeCase{"TheCoachSystem", false, [](CPlayer&, CCoach&) { g_League.CoachSystemOn = 0; }},
        SChangeCase{"AnInjury", false,
                    [](CPlayer& p, CCoach&) {
                        p.InjuryDays = 12;
                        p.DlDaysLeft = 15;
                    }}),
    [](const ::testing::TestParamInfo<SChangeCase>& info) { return std::string(info.param.Name); });
