// The season reset (plain and new-year), the age on the opening day and the
// Hall of Fame test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

#include "SmallLeague.h"
#include "platform/Files.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/LeagueCommit.h"
#include "season/SeasonReset.h"

namespace {

class SeasonReset : public SmallLeague {
protected:
    // The fixture gives each league flag, news day marker and limit that the reset restores a
    // value other than its start, so each restoration can be seen.
    void SetUp() override {
        SmallLeague::SetUp();
        MakeLeague(1, 1, 2);
        g_League.SeasonStartDay = 91;  // April 1
        // Schedule day 91 is given a month, day and weekday; the plain reset expects the league to
        // take exactly these.
        CScheduleDay opening = Day(91);
        opening.Day = 1;
        opening.Month = 4;
        opening.Weekday = 3;
        opening.Save(91);
        SetDay(270, 27, 9, 1);
        g_League.SeasonOver = 1;
        g_League.InPostseason = 1;
        g_League.PlayoffTeams[0][0][0] = 1;
        g_League.LastNewsDay = g_League.LastInjuryNewsDay = g_League.LastTransactionDay = 270;
        g_League.RosterLimit = 40;
    }

    // Creates an injured player, puts its id in the team's first disabled slot and saves the team,
    // so the reset reads the disabled list from the stored team record.
    CPlayer& InjuredOn(int team, int days) {
        CPlayer& p = NewPlayer(team, false, 6);
        p.InjuryDays = static_cast<std::int16_t>(days);
        auto t = Team(team);
        t->PlayerSlots[kDisabledSlots.First] = static_cast<std::uint16_t>(p.PlayerId);
        t->Save(team);
        // The reference is read again after ResetSeason, so the tests rely on it naming the same
        // player object the reset updates.
        return p;
    }
};

TEST_F(SeasonReset, PlainResetEmptiesTheNewsAndHealsAComputerTeamsDisabledListOnly) {
    // Every news file is given content first, so a file the reset leaves alone still reads
    // "old\n".
    for (const char* name : {"lnews.txt", "today.txt", "linj.txt", "ltrans.txt", "tnews1.txt", "tdev2.txt", "story1.txt",
                             "story2.txt", "story3.txt"})
        WriteWholeFile(LeagueSubPath("news", name), "old\n");
    WriteWholeFile(LeaguePath(fname::kTrades), "proposal");
    // An index of two stories: the count, then entries 1 and 2 at 24 and 48.
    std::string index(3 * 24, '\0');
    // Each entry holds its story number at byte 4, and no entry names story 3.
    index[0] = 2;
    index[24 + 4] = 1;
    index[48 + 4] = 2;
    WriteWholeFile(LeaguePath(fname::kStories), index);
    // Team 1 stays computer controlled with a 30-day injury, while team 2 becomes human controlled
    // with an ended career, so the two disabled lists can be told apart.
    CPlayer& computerInjured = InjuredOn(1, 30);
    CPlayer& humanInjured = InjuredOn(2, kInjuryCareerOver);
    auto human = Team(2);
    human->IsHumanControlled = 1;
    human->Save(2);
    // The 90 wins set here must reappear as LastSeasonWins once the reset sets Wins back to 0.
    SetRecord(1, 90, 72);
    // The current-season figures set here must be zeroed, while last season's (fielding entry 16
    // and LastYearBatting) must survive.
    computerInjured.SeasonBatting.Hits = 150;
    computerInjured.MonthBatting[3].Hits = 20;
    computerInjured.MinorLeaguePitching[1].Wins = 4;
    computerInjured.FieldingByPosition[6].Errors = 9;
    computerInjured.FieldingByPosition[16].Errors = 7;  // last season's
    computerInjured.LastYearBatting.Hits = 140;
    // Awards and bests differ from their season-start copies (Awards[2] is 3 against 1; most hits
    // is 6 against 4), so a roll back to the start copies shows up as 1 and 4.
    computerInjured.Awards[2] = 3;
    computerInjured.AwardsAtSeasonStart[2] = 1;
    computerInjured.MostHitsInGame = 6;
    computerInjured.BestsAtSeasonStart[1] = 4;
    computerInjured.CurrentHittingStreak = 12;

    ResetSeason(g_League, false, false);

    // Every listed file must still exist and be empty; story3 is left out because the index counts
    // only two stories.
    for (const char* name : {"lnews.txt", "today.txt", "linj.txt", "ltrans.txt", "tnews1.txt", "tdev2.txt", "story1.txt",
                             "story2.txt"}) {
        EXPECT_TRUE(plat::FileExists(LeagueSubPath("news", name))) << name;
        EXPECT_EQ(NewsFile(name), "") << name;
    }
    EXPECT_EQ(NewsFile("story3.txt"), "old\n");  // beyond the index's count
    EXPECT_EQ(ReadWholeFile(LeaguePath(fname::kTrades)), "");
    // Only the index's count, its first four bytes, must be zero.
    EXPECT_EQ(ReadWholeFile(LeaguePath(fname::kStories)).substr(0, 4), std::string(4, '\0'));

    // The league stands on the opening day with its three news day markers cleared.
    EXPECT_EQ(g_League.CurrentDay, 91);
    EXPECT_EQ(g_League.Month, 4);
    EXPECT_EQ(g_League.Day, 1);
    EXPECT_EQ(g_League.Weekday, 3);
    EXPECT_EQ(g_League.SeasonOver, 0);
    EXPECT_EQ(g_League.InPostseason, 0);
    EXPECT_EQ(g_League.PlayoffTeams[0][0][0], 0);
    EXPECT_EQ(g_League.LastNewsDay, 0);
    EXPECT_EQ(g_League.LastInjuryNewsDay, 0);
    EXPECT_EQ(g_League.LastTransactionDay, 0);
    // The limit goes from 40 to 25.
    EXPECT_EQ(g_League.RosterLimit, 25);
    EXPECT_EQ(g_League.OffseasonRosterRun, 0);
    EXPECT_EQ(g_League.Year, 2001);

    // The computer team's disabled list is emptied, but the human team keeps its entry even though
    // that player is healed.
    EXPECT_EQ(Team(1)->CountDisabled(), 0);
    EXPECT_EQ(Team(2)->CountDisabled(), 1);
    EXPECT_EQ(Team(1)->LastSeasonWins, 90);
    EXPECT_EQ(Team(1)->Wins, 0);
    EXPECT_EQ(computerInjured.InjuryDays, 0);
    EXPECT_EQ(humanInjured.InjuryDays, 0);  // a plain reset heals a career that was over

    EXPECT_EQ(computerInjured.SeasonBatting.Hits, 0);
    EXPECT_EQ(computerInjured.MonthBatting[3].Hits, 0);
    EXPECT_EQ(computerInjured.MinorLeaguePitching[1].Wins, 0);
    EXPECT_EQ(computerInjured.FieldingByPosition[6].Errors, 0);
    // Fielding entry 6 of the current season is cleared, while entry 16 keeps last season's 7.
    EXPECT_EQ(computerInjured.FieldingByPosition[16].Errors, 7);
    EXPECT_EQ(computerInjured.LastYearBatting.Hits, 140);
    EXPECT_EQ(computerInjured.Awards[2], 1);
    EXPECT_EQ(computerInjured.MostHitsInGame, 4);
    EXPECT_EQ(computerInjured.CurrentHittingStreak, 0);
    // The players were saved.
    CPlayer saved;
    ASSERT_TRUE(ReadPlayerRecord(PlayersFilePath(), computerInjured.PlayerId, saved.Body()));
    EXPECT_EQ(saved.SeasonBatting.Hits, 0);
}

TEST_F(SeasonReset, NewYearDrawsAFreshInjuryForTheSeasonAndKeepsAnEndedCareer) {
    CPlayer& season = NewPlayer(1, false, 4);
    // Three kinds of injury: out for the season, career over and a plain 40 days.
    season.InjuryDays = kInjuryOutForSeason;
    CPlayer& over = NewPlayer(1, false, 5);
    over.InjuryDays = kInjuryCareerOver;
    CPlayer& hurt = NewPlayer(1, false, 7);
    hurt.InjuryDays = 40;
    season.Awards[0] = 2;

    {
        CLeagueStep changeOfYear;  // the new-year reset is a part of the change of year's step
        ResetSeason(g_League, true, false);
    }

    // An out-for-season injury is replaced by a fresh draw that must fall between 15 and 74 days.
    EXPECT_GE(season.InjuryDays, 15);
    EXPECT_LE(season.InjuryDays, 74);
    EXPECT_EQ(over.InjuryDays, kInjuryCareerOver);
    EXPECT_EQ(hurt.InjuryDays, 0);
    EXPECT_EQ(season.Awards[0], 2);  // a new year keeps the season's awards
    // "league.dat" waits for the change of year's commit.
    EXPECT_FALSE(plat::FileExists(LeaguePath(fname::kLeague)));
}

// Every reset, plain or at the new year (the historic import ends with a
// plain one), changes only the season's figures of a team: its standings,
// totals, running money and news days. Its settings stay byte for byte,
// the designated-hitter rule among them.
TEST_F(SeasonReset, EveryResetKeepsEveryByteOfATeamOutsideTheSeasonsFigures) {
    // A half-open range of bytes [From, To) of CTeamRecord that a reset may change.
    struct SSpan {
        std::size_t From, To;
    };
    // A field at offset 10 with size 2 gives the range covering bytes 10 and 11.
    const auto field = [](std::size_t offset, std::size_t size) { return SSpan{offset, offset + size}; };
    // The range that starts at GamesPlayed stops where UsesDh begins, so the designated-hitter
    // setting lies outside every range; the reserved fields only mark where a range ends.
    const SSpan reset[] = {
        field(offsetof(CTeamRecord, LastSeasonWins), 2),
        field(offsetof(CTeamRecord, NextStarter), 1),
        {offsetof(CTeamRecord, GamesPlayed), offsetof(CTeamRecord, UsesDh)},
        {offsetof(CTeamRecord, TeamAverage), offsetof(CTeamRecord, Reserved1832)},
        {offsetof(CTeamRecord, TeamEra), offsetof(CTeamRecord, Reserved1900)},
        field(offsetof(CTeamRecord, Fielding), sizeof(CTeamFielding)),
        field(offsetof(CTeamRecord, MerchandisingRevenue), 8),
        field(offsetof(CTeamRecord, AttendanceRevenue), 4),
        field(offsetof(CTeamRecord, TotalAttendance), 4),
        field(offsetof(CTeamRecord, PlayerExpenses), 4),
        {offsetof(CTeamRecord, LastInjuryNewsDay), offsetof(CTeamRecord, Reserved2996)},
    };
    // True when the byte at this offset lies inside any reset range.
    const auto isReset = [&](std::size_t offset) {
        return std::any_of(std::begin(reset), std::end(reset),
                           [offset](const SSpan& s) { return offset >= s.From && offset < s.To; });
    };
    for (const bool newYear : {false, true}) {
        SCOPED_TRACE(newYear ? "new year" : "plain");
        // Each pass refills and saves team 1 from the same pattern, so the new-year pass starts
        // from the same bytes as the plain one.
        CTeam team;
        auto* bytes = reinterpret_cast<unsigned char*>(&team.Record());
        // Byte i gets i % 251 + 1, a value from 1 to 251 and never zero, so any byte the reset
        // clears shows as changed; byte 250 holds 251 and byte 251 wraps back to 1.
        for (std::size_t i = 0; i < sizeof(CTeamRecord); ++i) bytes[i] = static_cast<unsigned char>(i % 251 + 1);
        team.Save(1);
        const CTeamRecord before = team.Record();

        ResetSeason(g_League, newYear, false);

        // Team 1 is read back after the reset, so the comparison sees what the reset saved.
        const CTeamRecord after = Team(1)->Record();
        const auto* was = reinterpret_cast<const unsigned char*>(&before);
        const auto* is = reinterpret_cast<const unsigned char*>(&after);
        int changed = 0;
        for (std::size_t i = 0; i < sizeof(CTeamRecord); ++i)
            if (!isReset(i) && was[i] != is[i] && ++changed <= 5) ADD_FAILURE() << "byte " << i << " changed";
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(after.UsesDh, before.UsesDh);
        EXPECT_EQ(after.GamesPlayed, 0);
        EXPECT_EQ(after.Reserved1764[3], 0);  // the last byte of the standings
        // The wins just before the reset move into LastSeasonWins.
        EXPECT_EQ(after.LastSeasonWins, before.Wins);
    }
}

// A birth date, the age set before the reset and the age expected after it.
struct AgeCase {
    int birthYear, birthMonth, birthDay, ageBefore, ageAfter;
};

class AgeOnOpeningDay : public SeasonReset, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgeOnOpeningDay, ComesFromTheBirthYearUnlessItIsUnknown) {
    const AgeCase& c = GetParam();
    // The player and the coach get the same birth date and age, so one expectation checks both.
    CPlayer& p = NewPlayer(1, false, 6);
    p.BirthYear = static_cast<std::int16_t>(c.birthYear);
    p.BirthMonth = static_cast<std::int16_t>(c.birthMonth);
    p.BirthDay = static_cast<std::int16_t>(c.birthDay);
    p.Age = static_cast<std::int16_t>(c.ageBefore);
    CCoach coach;
    coach.BirthYear = c.birthYear;
    coach.BirthMonth = c.birthMonth;
    coach.BirthDay = c.birthDay;
    coach.Age = c.ageBefore;
    coach.Save(1);
    SaveCoachCount(1);

    ResetSeason(g_League, false, false);  // the opening day: April 1, 2001

    EXPECT_EQ(p.Age, c.ageAfter);
    coach.Load(1);
    EXPECT_EQ(coach.Age, c.ageAfter);
}

// 2001 - 1971 = 30 once April 1 has been reached (a birthday on the day itself counts), and 29 for
// April 2; the years 1800 and 0 leave the age set before the reset in place.
INSTANTIATE_TEST_SUITE_P(Birthdays, AgeOnOpeningDay,
                         ::testing::Values(AgeCase{1971, 3, 31, 0, 30},   // birthday passed
                                           AgeCase{1971, 4, 1, 0, 30},    // today
                                           AgeCase{1971, 4, 2, 0, 29},    // still to come
                                           AgeCase{1960, 1, 5, 40, 41},   // 41 years: recomputed as well
                                           AgeCase{1800, 6, 1, 33, 33},   // unknown year: kept
                                           AgeCase{0, 2, 1, 25, 25}));

// A career to split over two history entries and whether it must enter the Hall.
struct HallCase {
    bool pitcher;
    int hits, atBats, homeRuns, wins, saves, earnedRuns, innings;
    bool enters;
};

class HallOfFame : public SmallLeague, public ::testing::WithParamInterface<HallCase> {};

TEST_P(HallOfFame, CareerTotalsReachTheLeaguesThresholds) {
    const HallCase& c = GetParam();
    // The thresholds cover hits alone, home runs alone, hits together with an average, wins alone,
    // saves alone, and wins together with an ERA.
    g_League.HofHits = 3000;
    g_League.HofHomeRuns = 500;
    g_League.HofHitsWithAverage = 2500;
    g_League.HofAverage = 0.300;
    g_League.HofWins = 300;
    g_League.HofSaves = 400;
    g_League.HofWinsWithEra = 250;
    g_League.HofEra = 3.00;
    CPlayer p;
    p.IsPitcher = c.pitcher;
    // The career is spread over two history seasons; the season line does not count.
    p.BattingHistory[0] = {};
    // Each total is halved, with the remainder going to the second entry: 2999 hits become 1499
    // and 1500.
    p.BattingHistory[0].Hits = static_cast<std::uint16_t>(c.hits / 2);
    p.BattingHistory[0].AtBats = static_cast<std::uint16_t>(c.atBats / 2);
    p.BattingHistory[0].HomeRuns = static_cast<std::uint8_t>(c.homeRuns / 2);
    p.BattingHistory[1].Hits = static_cast<std::uint16_t>(c.hits - c.hits / 2);
    p.BattingHistory[1].AtBats = static_cast<std::uint16_t>(c.atBats - c.atBats / 2);
    p.BattingHistory[1].HomeRuns = static_cast<std::uint8_t>(c.homeRuns - c.homeRuns / 2);
    p.PitchingHistory[0].Wins = static_cast<std::uint8_t>(c.wins / 2);
    p.PitchingHistory[1].Wins = static_cast<std::uint8_t>(c.wins - c.wins / 2);
    p.PitchingHistory[0].Saves = static_cast<std::uint8_t>(c.saves / 2);
    p.PitchingHistory[1].Saves = static_cast<std::uint8_t>(c.saves - c.saves / 2);
    p.PitchingHistory[0].EarnedRuns = static_cast<std::uint8_t>(c.earnedRuns / 2);
    p.PitchingHistory[1].EarnedRuns = static_cast<std::uint8_t>(c.earnedRuns - c.earnedRuns / 2);
    p.PitchingHistory[0].Innings = static_cast<std::uint16_t>(c.innings / 2);
    p.PitchingHistory[1].Innings = static_cast<std::uint16_t>(c.innings - c.innings / 2);
    // These season figures would push failing cases over a threshold if they were counted (2999 +
    // 500 hits, 249 + 100 wins), so those cases show the season line is ignored.
    p.SeasonBatting.Hits = 500;
    p.SeasonPitching.Wins = 100;
    // With ERA as earned runs times nine over innings, 250 runs in 700 innings give about 3.21 and
    // miss 3.00, while 200 in 600 give exactly 3.00 and enter; 2500 hits in 8334 at-bats come to
    // about .29997 and miss .300.
    EXPECT_EQ(IsHallOfFamer(p, g_League), c.enters);
}

// Counts of one history entry are 8 bits for homers, wins and saves, so the
// thresholds are spread over two entries only where they fit.
INSTANTIATE_TEST_SUITE_P(
    Careers, HallOfFame,
    ::testing::Values(HallCase{false, 2999, 12000, 0, 0, 0, 0, 0, false},  // one hit short
                      HallCase{false, 3000, 12000, 0, 0, 0, 0, 0, true},
                      HallCase{false, 2500, 8334, 0, 0, 0, 0, 0, false},   // .29997
                      HallCase{false, 2700, 9000, 0, 0, 0, 0, 0, true},    // exactly .300
                      HallCase{false, 2499, 7000, 0, 0, 0, 0, 0, false},
                      HallCase{true, 0, 0, 0, 251, 0, 0, 0, true},         // no innings: ERA 0
                      HallCase{true, 0, 0, 0, 249, 0, 0, 0, false},
                      HallCase{true, 0, 0, 0, 250, 0, 250, 700, false},    // ERA 3.21
                      HallCase{true, 0, 0, 0, 250, 0, 200, 600, true}));   // ERA exactly 3.00

} // namespace
