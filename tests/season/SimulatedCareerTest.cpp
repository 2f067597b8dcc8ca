// A career goes on: the shared simulated season of the shipped league is
// carried into the next year, the league is opened again, and further
// seasons follow, each after the whole off-season the computer runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CareerChecks.h"
#include "game/boxscore/BoxScorePaths.h"
#include "personnel/ComputerOffseason.h"
#include "personnel/PeriodView.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCheck.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/RecordBook.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "season/DaySimulation.h"
#include "season/NextYear.h"
#include "season/RecordBookVisit.h"
#include "season/SeasonReset.h"
#include "season/SeasonView.h"
#include "support/SimulatedSeason.h"
#include "support/TempFolder.h"

namespace {

// One player's line from the finished shared season, kept before the year turns so it can be
// compared with the history entry written for that year; games come from the pitching line for
// pitchers and from the batting line otherwise.
struct SLastSeason {
    int atBats = 0, homeRuns = 0, games = 0;
};

// The shared season and the ones after it.
constexpr int kCareerSeasons = 3;
// Upper bound checked against the fullest single farm level of any team after each later season.
constexpr int kComputerLevelLimit = 40;  // a farm level the computer fills

// League-wide totals taken after each season: organisation-slot players, farm players over the
// three levels, the largest single level seen, and how many teams have cash of zero or more.
struct SOrganisationSizes {
    int organisations = 0, farm = 0, largestLevel = 0, teamsInCredit = 0;
};

SOrganisationSizes MeasureOrganisations() {
    SOrganisationSizes sizes;
    // Counts the non-zero player ids in the slot range, from First up to but not including End.
    auto count = [](const CTeam& team, CSlotRange range) {
        return static_cast<int>(std::count_if(team.PlayerSlots + range.First, team.PlayerSlots + range.End,
                                              [](std::uint16_t id) { return id != 0; }));
    };
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        sizes.organisations += count(team, kOrganisationSlots);
        // Each level adds to the farm total and may raise the largest level; with levels of 30, 38
        // and 35 players the farm grows by 103 and the largest becomes at least 38.
        for (CSlotRange level : {kLevelASlots, kLevelAASlots, kLevelAAASlots}) {
            sizes.farm += count(team, level);
            sizes.largestLevel = std::max(sizes.largestLevel, count(team, level));
        }
        // A bool adds 1 for a team with cash of zero or more and 0 for one in debt.
        sizes.teamsInCredit += team.Cash >= 0;
    }
    return sizes;
}

// Each team's designated-hitter rule, by team number.
std::vector<int> DhRules() {
    // One extra entry so a team number indexes directly; entry 0 stays 0 and belongs to no team.
    std::vector<int> rules(static_cast<std::size_t>(g_League.ValidTeamCount()) + 1);
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        rules[static_cast<std::size_t>(n)] = team.UsesDh;
    }
    return rules;
}

// The box scores of the season's played league games whose use of the
// designated hitter (a batting row at "DH") differs from the home team's rule.
std::vector<std::string> DhFaultsInBoxScores(const std::vector<int>& rules) {
    std::vector<std::string> faults;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CGameSlot& slot : day.Games) {
            // Skips unused slots, unplayed games and home teams outside 1 to the last team number,
            // so the rules vector is never indexed out of range.
            if (slot.GameId <= 0 || !slot.Played || slot.HomeTeam < 1 || slot.HomeTeam >= std::ssize(rules)) continue;
            const std::string box = ReadWholeFile(BoxScorePath(slot.GameId));
            const bool shown = box.find("\xA7 DH") != std::string::npos || box.find(",DH") != std::string::npos;
            // A missing or empty box score counts as no fault, since its DH use cannot be read.
            if (!box.empty() && shown != (rules[slot.HomeTeam] != 0))
                faults.push_back("game " + std::to_string(slot.GameId) + " at team " + std::to_string(slot.HomeTeam));
        }
    }
    return faults;
}

class SimulatedCareerTest : public SimulatedSeasonCopy {};

TEST_F(SimulatedCareerTest, TheNextYearOpensAgainWithTheSeasonInTheHistoryAndTheCareerGoesOnWhole) {
    // Without the shared simulated season the test passes without checking anything.
    if (!Loaded()) return;
    ASSERT_EQ(g_League.SeasonOver, 1);
    for (const std::string& fault : CareerFaults()) ADD_FAILURE() << fault;
    const int year = g_League.Year;
    std::map<int, SLastSeason> played;  // by player id
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        const CPlayer& p = *g_Players[i];
        if (p.HoldsNoPlayer() || (p.SeasonBatting.Games == 0 && p.SeasonPitching.Games == 0)) continue;
        // Keyed by id, which is the pool index plus one; only players who appeared in a game are
        // kept.
        played[i + 1] = {p.SeasonBatting.AtBats, p.SeasonBatting.HomeRuns,
                         p.IsPitcher ? p.SeasonPitching.Games : p.SeasonBatting.Games};
    }
    // More than 100 players must have played, so the kept-versus-gone comparison below rests on
    // enough players.
    ASSERT_GT(played.size(), 100u);

    const std::vector<int> dhRules = DhRules();
    // At least one DH team, so the unchanged-rules checks cannot pass on all zeros.
    ASSERT_GT(std::count(dhRules.begin(), dhRules.end(), 1), 0);
    // A fixed seed makes the random choices made while advancing the year repeat from run to run.
    plat::SeedRandom(2002);
    AdvanceToNextYear(g_League);

    // Opened again, as at start-up.
    g_Players.DeleteAll();
    g_League = CLeague();
    ASSERT_FALSE(CheckLeagueFolder(LeagueFolderPath()).has_value());
    g_League.Load();
    g_League.LoadPlayers();
    EXPECT_EQ(g_League.Year, year + 1);
    EXPECT_EQ(g_League.InDraft, 1);
    EXPECT_EQ(g_League.SpringTrainingOpen, 1);
    EXPECT_EQ(g_League.SeasonOver, 0);
    EXPECT_EQ(g_League.CurrentDay, g_League.SeasonStartDay);
    EXPECT_EQ(DhRules(), dhRules) << "every team keeps its designated-hitter rule";

    int kept = 0, gone = 0;
    for (const auto& [id, season] : played) {
        const CPlayer& p = *g_Players[id - 1];
        // A player counts as gone when his slot is empty, holds another id, or has no years of
        // service.
        if (p.HoldsNoPlayer() || p.PlayerId != id || p.YearsOfService == 0) {
            ++gone;  // retired, the slot empty or given to a rookie
            continue;
        }
        ++kept;
        // The first free history slot follows the last written one, so slot 1 is needed for there
        // to be an entry to read at slot minus one.
        const int slot = p.FirstFreeBattingHistorySlot();
        ASSERT_GE(slot, 1) << "player " << id;
        const BattingHistorySlot& last = p.BattingHistory[slot - 1];
        EXPECT_EQ(last.Year, year) << "player " << id;
        EXPECT_EQ(last.AtBats, season.atBats) << "player " << id;
        EXPECT_EQ(last.HomeRuns, season.homeRuns) << "player " << id;
        EXPECT_EQ(last.Games, season.games) << "player " << id;
        EXPECT_EQ(p.SeasonBatting.AtBats, 0);
        EXPECT_EQ(p.LastYearBatting.AtBats, season.atBats);
        // Players without a real birth year are left out of the age check.
        if (p.BirthYear > 1800) {
            EXPECT_EQ(p.Age, AgeOnCurrentDate(g_League, p.BirthYear, p.BirthMonth, p.BirthDay, -1)) << "player " << id;
        }
    }
    EXPECT_GT(kept, gone);

    // The record book holds last season's bests.
    CRecordBook book;
    book.Load();
    bool anyOfLastSeason = false;
    // Any team section whose batting-average or ERA record carries last season's year is enough.
    for (const auto& section : book.TeamSections)
        anyOfLastSeason |= section[REC_BATTING_AVERAGE].RecordYear == year || section[REC_ERA].RecordYear == year;
    EXPECT_TRUE(anyOfLastSeason);

    // The new schedule is unplayed and holds no extra days.
    int games = 0;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        EXPECT_EQ(day.ExtraDay, 0);
        for (const CGameSlot& slot : day.Games) {
            if (slot.GameId == 0) continue;
            ++games;
            EXPECT_EQ(slot.Played, 0);
        }
    }
    EXPECT_GT(games, 0);

    // Every later season: the whole off-season as the computer finishes it,
    // every phase in the main screen's order, then the season; after each,
    // the organisations, lineups and statistics hold only players and agree.
    std::vector<SOrganisationSizes> sizes{MeasureOrganisations()};
    // Season 2 needs no advance, because the year was already advanced and reopened above; seasons
    // after it advance first.
    for (int season = 2; season <= kCareerSeasons; ++season) {
        SCOPED_TRACE("season " + std::to_string(season));
        if (season > 2) AdvanceToNextYear(g_League);
        // The computer runs every off-season phase with no view; the four flags below must all be
        // 0 afterwards.
        RunComputerOffseason(NullPeriodView());
        EXPECT_EQ(g_League.InCoachHiring, 0);
        EXPECT_EQ(g_League.InFreeAgency, 0);
        EXPECT_EQ(g_League.InDraft, 0);
        EXPECT_EQ(g_League.SpringTrainingOpen, 0);
        EXPECT_EQ(ReadWholeFile(LeagueSubPath(fname::kNewsFolder, "draftlog.txt")).find("NO PICK"), std::string::npos);
        {
            CRecordBookVisit visit;
            CDaySimulation simulation(NullSeasonView());
            simulation.SimulateSeason(false);
        }
        ASSERT_EQ(g_League.SeasonOver, 1) << "stopped on day " << g_League.CurrentDay << " of " << g_League.Year;
        EXPECT_GT(g_League.ChampionTeam, 0);
        EXPECT_EQ(DhRules(), dhRules);
        const std::vector<std::string> dhFaults = DhFaultsInBoxScores(dhRules);
        EXPECT_TRUE(dhFaults.empty()) << dhFaults.size() << " box scores disagree with the home team's DH rule, first "
                                      << dhFaults.front();
        for (const std::string& fault : CareerFaults()) ADD_FAILURE() << fault;
        sizes.push_back(MeasureOrganisations());
        // The sizes before the season just played; each later season may not shrink the
        // organisation or farm totals.
        const SOrganisationSizes& before = sizes[sizes.size() - 2];
        const SOrganisationSizes& now = sizes.back();
        EXPECT_LE(now.largestLevel, kComputerLevelLimit);
        EXPECT_GE(now.organisations, before.organisations) << "organisation players fell";
        EXPECT_GE(now.farm, before.farm) << "farm players fell";
        EXPECT_GT(now.teamsInCredit, 0) << "every team's cash is negative";
    }
}

} // namespace
