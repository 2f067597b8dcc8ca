/*
 * Checks how MarkBattingForm and MarkPitchingForm set a player's FormStatus and FormGames from the
 * recent game log, and how RecentBattingText and RecentPitchingText describe the run they found.
 * The helpers turn a newest-first list of games into a log stored oldest first, so the newest game
 * sits at the end. Each case then names a rule set, game or overview, and the rated average or ERA
 * that the run is measured against.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "players/HotColdForm.h"
#include "records/Player.h"

namespace {

struct BatGame {
    int atBats, hits, homeRuns, rbi;
};
struct PitchGame {
    int innings, earnedRuns, decision;
};

// Games listed newest first, as a person reads a run.
std::unique_ptr<CPlayer> BatterWith(const std::vector<BatGame>& newestFirst) {
    auto p = std::make_unique<CPlayer>();
    // Walking the list backwards appends the oldest game first, so index 0 holds the oldest entry
    // and BattingGameLogCount ends at the number of games given.
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
        BattingGameLogEntry& e = p->BattingGameLog[p->BattingGameLogCount++];
        e.AtBats = static_cast<std::uint8_t>(it->atBats);
        e.Hits = static_cast<std::uint8_t>(it->hits);
        e.HomeRuns = static_cast<std::uint8_t>(it->homeRuns);
        e.RunsBattedIn = static_cast<std::uint8_t>(it->rbi);
    }
    return p;
}

std::unique_ptr<CPlayer> PitcherWith(const std::vector<PitchGame>& newestFirst) {
    auto p = std::make_unique<CPlayer>();
    p->IsPitcher = 1;
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
        PitchingGameLogEntry& e = p->PitchingGameLog[p->PitchingGameLogCount++];
        e.Innings = static_cast<std::uint8_t>(it->innings);
        e.EarnedRuns = static_cast<std::uint8_t>(it->earnedRuns);
        e.Decision = static_cast<std::uint8_t>(it->decision);
    }
    return p;
}

std::vector<BatGame> Repeat(BatGame g, int n) { return std::vector<BatGame>(n, g); }
std::vector<BatGame> Then(std::vector<BatGame> a, const std::vector<BatGame>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct BattingCase {
    const char* name;
    std::vector<BatGame> games;
    SFormRules rules;
    int status;
    std::string shown;  // the run's line when hot or cold
};

constexpr double kRated = 0.250;  // hot above .300, cold below .175

class BattingForm : public ::testing::TestWithParam<BattingCase> {};

TEST_P(BattingForm, MarksTheRunItShows) {
    const BattingCase& c = GetParam();
    auto p = BatterWith(c.games);
    // Starting from hot shows that marking overwrites an old status: a case with no run must come
    // back FORM_NORMAL with FormGames reset to 0.
    p->FormStatus = FORM_HOT;  // left from an earlier game
    MarkBattingForm(*p, kRated, c.rules);
    EXPECT_EQ(p->FormStatus, c.status);
    if (c.status == FORM_NORMAL) {
        EXPECT_EQ(p->FormGames, 0);
        return;
    }
    // A run can be shorter than the log, as in the hot case shown over the newest 5 of 8 games,
    // but never longer.
    EXPECT_LE(p->FormGames, p->BattingGameLogCount);
    EXPECT_EQ(RecentBattingText(*p), c.shown);
}

// In JustAboveTheHotLineIsHot the newest five games give 2+2+1+1+1 = 7 hits in 20 at-bats, which
// is .350 and above .300. Taking in the next 0-for-4 would drop that to 7-24, .292. Seven games
// are too few to mark, however good they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, BattingForm,
    ::testing::Values(
        BattingCase{"SevenGamesAreNeverMarked", Repeat({4, 4, 1, 3}, 7), kGameFormRules, FORM_NORMAL, ""},
        BattingCase{"EightGamesCanBeHot", Repeat({4, 2, 1, 1}, 8), kGameFormRules, FORM_HOT,
                    "Last 8 games: 16-32, .500, 8 HR, 8 RBI."},
        // 6 for 20 is exactly 1.2 x .250.
        BattingCase{"ExactlyTheHotLineIsNotHot",
                    Then({{4, 2, 0, 0}, {4, 1, 0, 0}, {4, 1, 0, 0}, {4, 1, 0, 0}, {4, 1, 0, 0}},
                         Repeat({4, 0, 0, 0}, 3)),
                    kGameFormRules, FORM_NORMAL, ""},
        BattingCase{"JustAboveTheHotLineIsHot",
                    Then({{4, 2, 0, 0}, {4, 2, 0, 0}, {4, 1, 0, 0}, {4, 1, 0, 0}, {4, 1, 0, 0}},
                         Repeat({4, 0, 0, 0}, 3)),
                    kGameFormRules, FORM_HOT, "Last 5 games: 7-20, .350, 0 HR, 0 RBI."},
        // Games 6-8 hold the .500 run, games 9 and 10 break it; the four
        // older hits are never reached.
        BattingCase{"RunEndsAfterTwoMisses",
                    Then(Then(Repeat({4, 2, 0, 1}, 8), Repeat({4, 0, 0, 0}, 2)), Repeat({4, 4, 0, 0}, 2)),
                    kGameFormRules, FORM_HOT, "Last 8 games: 16-32, .500, 0 HR, 8 RBI."},
        BattingCase{"ColdRunTakesEqualGames", Then(Repeat({4, 0, 0, 0}, 9), Repeat({4, 3, 0, 0}, 3)),
                    kGameFormRules, FORM_COLD, "Last 9 games: 0-36, .000, 0 HR, 0 RBI."},
        // The overview wants more than 10 at-bats and a hot batter more than 1 RBI.
        BattingCase{"OverviewWantsRunsBattedIn", Repeat({4, 2, 0, 0}, 8), kOverviewFormRules, FORM_NORMAL, ""},
        BattingCase{"OverviewWantsAtBats", Repeat({2, 0, 0, 0}, 8), kOverviewFormRules, FORM_NORMAL, ""},
        BattingCase{"OverviewHot", Repeat({4, 2, 0, 1}, 8), kOverviewFormRules, FORM_HOT,
                    "Last 8 games: 16-32, .500, 0 HR, 8 RBI."}),
    [](const auto& info) { return std::string(info.param.name); });

// A count beyond the stored entries is held to kBattingGameLogCapacity, and a negative count reads
// no games, which leaves the player normal.
TEST(BattingForm, ReadsOnlyTheStoredLogWhateverTheCountSays) {
    auto p = BatterWith(Repeat({4, 2, 0, 1}, 8));
    p->BattingGameLogCount = 100000;
    MarkBattingForm(*p, kRated, kGameFormRules);
    EXPECT_LE(p->FormGames, kBattingGameLogCapacity);
    p->BattingGameLogCount = -3;
    MarkBattingForm(*p, kRated, kGameFormRules);
    EXPECT_EQ(p->FormStatus, FORM_NORMAL);
}

struct PitchingCase {
    const char* name;
    std::vector<PitchGame> games;
    SFormRules rules;
    int status;
    std::string shown;
};

constexpr double kRatedEra = 5.0;  // hot below 3.5 (and 4.5), cold above 6.0

class PitchingForm : public ::testing::TestWithParam<PitchingCase> {};

TEST_P(PitchingForm, MarksTheRunItShows) {
    const PitchingCase& c = GetParam();
    auto p = PitcherWith(c.games);
    // The game rules need more than four games in the log, while the overview rules accept four,
    // as FourStartsAreTooFewInAGame and OverviewTakesFourStarts show with the same games.
    MarkPitchingForm(*p, kRatedEra, c.rules);
    EXPECT_EQ(p->FormStatus, c.status);
    if (c.status != FORM_NORMAL) {
        EXPECT_EQ(RecentPitchingText(*p), c.shown);
    }
}

// ERA is earned runs times 9 over innings. HotStarter's newest four games give 7 x 9 / 24 = 2.625,
// shown as 2.63, and ColdStarter's three give 14 x 9 / 9 = 14.00. Decision 1 counts as a win and 2
// as a loss, so decisions 1, 1, 0, 1 read 3-0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PitchingForm,
    ::testing::Values(
        // 2-0 with 7 earned runs in 18 innings: an ERA of exactly 3.50.
        PitchingCase{"EraOfThreeFiftyIsNotHot", {{6, 3, 1}, {6, 2, 1}, {6, 2, 0}, {6, 6, 2}, {6, 6, 2}},
                     kGameFormRules, FORM_NORMAL, ""},
        PitchingCase{"HotStarter", {{6, 2, 1}, {6, 2, 1}, {6, 2, 0}, {6, 1, 1}, {6, 6, 2}, {6, 0, 1}},
                     kGameFormRules, FORM_HOT, "Last 4 games: 3-0, 2.63 ERA, 24.0 IP."},
        PitchingCase{"FourStartsAreTooFewInAGame", {{6, 2, 1}, {6, 2, 1}, {6, 2, 0}, {6, 1, 1}},
                     kGameFormRules, FORM_NORMAL, ""},
        PitchingCase{"ColdStarter", {{3, 5, 2}, {3, 5, 2}, {3, 4, 0}, {9, 0, 1}, {9, 0, 1}}, kGameFormRules,
                     FORM_COLD, "Last 3 games: 0-2, 14.00 ERA, 9.0 IP."},
        // The overview wants more than 10 innings of a cold pitcher.
        PitchingCase{"OverviewColdNeedsInnings", {{3, 5, 2}, {3, 5, 2}, {3, 4, 0}, {9, 0, 1}}, kOverviewFormRules,
                     FORM_NORMAL, ""},
        PitchingCase{"OverviewTakesFourStarts", {{6, 2, 1}, {6, 2, 1}, {6, 2, 0}, {6, 1, 1}}, kOverviewFormRules,
                     FORM_HOT, "Last 4 games: 3-0, 2.63 ERA, 24.0 IP."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
