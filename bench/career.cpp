// Ten seasons of a career of the shipped league without a display, every team
// managed by the computer: each season simulated to its end with its farm
// games and postseason, then the change of year and the whole off-season as
// the main screen's phases run it. One row per season:
//
//   season, off    wall time of the season and of its change of year with
//                  the off-season after it, each with its processor time
//   peak MB        the process's peak resident memory so far
//   folder MB      the league folder's size after the off-season
//   active .. empty  players on the active rosters, on the farm levels, free
//                  agents and empty records at the season's end; retired
//                  players kept in "retired.dat"
//   DH             the teams that use the designated hitter after the
//                  off-season (a change of year keeps every team's rule)
//   cash, payroll  the teams' average cash and payroll (staff included)
//                  after the off-season; red: teams with negative cash;
//                  rev, exp: last season's revenue and player expenses;
//                  staff: the staff's part of the payroll
//   age, bat V, pit V  the average age of the active rosters at the season's
//                  end, and the average value of their batters and pitchers
//   R/G .. BB/PA   the season's league batting (per team game)
//
//   bench_career            in a temporary folder, then removed
//   bench_career FOLDER     leave the league in FOLDER/car2001.lg
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/resource.h>
#include "ShippedLeagueFolder.h"
#include "personnel/ComputerOffseason.h"
#include "personnel/PeriodView.h"
#include "platform/Random.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/Team.h"
#include "season/DaySimulation.h"
#include "season/NextYear.h"
#include "season/RecordBookVisit.h"
#include "season/SeasonView.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSeasons = 10;

struct SSeasonEnd {
    int active = 0, farm = 0, freeAgents = 0, empty = 0;
    double age = 0, batterValue = 0, pitcherValue = 0, runsPerGame = 0, average = 0, homeRunsPerGame = 0, strikeoutsPerPa = 0, walksPerPa = 0;
};

int CountIds(const CTeam& team, CSlotRange range) {
    int n = 0;
    for (int slot = range.First; slot < range.End; ++slot) n += team.PlayerSlots[slot] != 0;
    return n;
}

SSeasonEnd MeasureSeasonEnd() {
    SSeasonEnd end;
    long ages = 0, batterValues = 0, pitcherValues = 0;
    int batters = 0;
    int teamGames = 0;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        end.active += CountIds(team, kActiveSlots);
        end.farm += CountIds(team, kLevelASlots) + CountIds(team, kLevelAASlots) + CountIds(team, kLevelAAASlots);
        for (int slot = kActiveSlots.First; slot < kActiveSlots.End; ++slot)
            if (const CPlayer* p = team.PlayerSlots[slot] ? g_Players.GetAt(team.PlayerSlots[slot] - 1) : nullptr) {
                ages += p->Age;
                (p->IsPitcher ? pitcherValues : batterValues) += p->Value;
                batters += !p->IsPitcher;
            }
        teamGames += team.GamesPlayed;
    }
    long pa = 0, ab = 0, hits = 0, runs = 0, homeRuns = 0, strikeouts = 0, walks = 0;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        const CPlayer& p = *g_Players[i];
        if (p.IsEmptySlot) {
            ++end.empty;
            continue;
        }
        end.freeAgents += p.IsFreeAgent != 0;
        const BattingLine& b = p.SeasonBatting;
        pa += b.PlateAppearances;
        ab += b.AtBats;
        hits += b.Hits;
        runs += b.Runs;
        homeRuns += b.HomeRuns;
        strikeouts += b.Strikeouts;
        walks += b.Walks;
    }
    auto per = [](long a, long b) { return b > 0 ? static_cast<double>(a) / b : 0.0; };
    end.age = per(ages, end.active);
    end.batterValue = per(batterValues, batters);
    end.pitcherValue = per(pitcherValues, end.active - batters);
    end.runsPerGame = per(runs, teamGames);
    end.average = per(hits, ab);
    end.homeRunsPerGame = per(homeRuns, teamGames);
    end.strikeoutsPerPa = per(strikeouts, pa);
    end.walksPerPa = per(walks, pa);
    return end;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Processor seconds of the process so far (user and system): the wall time
// of a shared machine is the load's as much as the program's.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

double FolderMegabytes(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) bytes += entry.file_size();
    return bytes / 1e6;
}

struct SMoney {
    double cash = 0, payroll = 0, staff = 0, revenue = 0, expenses = 0;
    int inTheRed = 0, designatedHitter = 0;
};

// The teams' averages after the off-season: cash, payroll (staff included)
// and its staff part, last season's revenue and player expenses; and how many
// teams hold negative cash.
SMoney AverageMoney() {
    SMoney money;
    const int teams = g_League.ValidTeamCount();
    for (int n = 1; n <= teams; ++n) {
        CTeam team;
        team.Load(n);
        team.BuildRoster();
        team.LoadStaff();
        money.cash += team.Cash;
        money.payroll += team.GetPayroll();
        for (int i = 0; i < team.Staff.GetSize(); ++i)
            if (const CCoach* coach = team.Staff.GetAt(i)) money.staff += coach->Salary;
        money.revenue += double(team.MerchandisingRevenueLastYear) + team.BroadcastingRevenueLastYear +
                         team.AttendanceRevenueLastYear + team.PlayoffRevenueLastYear;
        money.expenses += team.PlayerExpensesLastYear;
        money.inTheRed += team.Cash < 0;
        money.designatedHitter += team.UsesDh != 0;
        team.Players.SetSize(0);
    }
    if (teams > 0)
        for (double* figure : {&money.cash, &money.payroll, &money.staff, &money.revenue, &money.expenses})
            *figure /= teams * 1e6;
    return money;
}

void HandAllTeamsToTheComputer() {
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        team.IsHumanControlled = 0;
        team.Save(n);
    }
}

} // namespace

int main(int argc, char** argv) {
    // bench_career [folder [seasons [continue]]]: "continue" plays on the league
    // an earlier run left in the folder (to profile a late season directly).
    const bool goOn = argc > 3 && std::string(argv[3]) == "continue";
    const int seasons = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 50) : kSeasons;
    const std::optional<SBenchLeague> league = OpenShippedLeagueCopy(argc, argv, "career", goOn);
    if (!league) return 1;
    HandAllTeamsToTheComputer();
    plat::SeedRandom(7u);

    std::printf("%-6s %7s %6s %6s %6s %7s %9s %6s %5s %5s %7s %5s %3s %7s %4s %6s %6s %7s %5s %5s %5s %5s %5s %5s %5s %5s %5s\n", "season", "season",
                "cpu", "off", "cpu", "peak MB", "folder MB", "active", "farm", "FA", "retired", "empty", "DH", "cash M", "red", "rev M", "exp M", "payr M", "staff", "age", "bat V", "pit V",
                "R/G", "AVG", "HR/G", "K/PA", "BB/PA");
    for (int season = 1; season <= seasons; ++season) {
        const int year = g_League.Year;
        auto start = std::chrono::steady_clock::now();
        double processor = ProcessorSeconds();
        {
            CRecordBookVisit book;
            CDaySimulation simulation(NullSeasonView());
            simulation.SimulateSeason(false);
        }
        const double seasonSeconds = Seconds(start);
        const double seasonProcessor = ProcessorSeconds() - processor;
        const SSeasonEnd end = MeasureSeasonEnd();

        start = std::chrono::steady_clock::now();
        processor = ProcessorSeconds();
        AdvanceToNextYear(g_League);
        RunComputerOffseason(NullPeriodView());
        const double offSeconds = Seconds(start);
        const double offProcessor = ProcessorSeconds() - processor;

        const SMoney money = AverageMoney();
        std::printf("%-6d %7.2f %6.2f %6.2f %6.2f %7.1f %9.1f %6d %5d %5d %7d %5d %3d %7.1f %4d %6.1f %6.1f %7.1f %5.1f %5.1f %5.0f %5.0f %5.2f %5.3f %5.2f %5.3f %5.3f\n",
                    year, seasonSeconds, seasonProcessor, offSeconds, offProcessor, PeakMegabytes(), FolderMegabytes(league->Folder / fname::kFallbackLeague),
                    end.active, end.farm, end.freeAgents, LoadRetiredCount(), end.empty, money.designatedHitter, money.cash, money.inTheRed, money.revenue, money.expenses, money.payroll, money.staff, end.age, end.batterValue, end.pitcherValue,
                    end.runsPerGame, end.average, end.homeRunsPerGame, end.strikeoutsPerPa, end.walksPerPa);
        std::fflush(stdout);
    }

    league->Close();
    return 0;
}
