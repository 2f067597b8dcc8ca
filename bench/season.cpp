// A whole season of the shipped league as "Simulate SEASON" runs it, without
// a display: every day's games hidden, the end of each day, the player table
// written at the end. Prints the wall time split into games, end of day and
// saving, with the file opens and bytes written.
//
//   bench_season            simulate in a temporary folder, then remove it
//   bench_season FOLDER     leave the simulated league in FOLDER/car2001.lg
#include <chrono>
#include <cstdio>
#include <string>

#include "ShippedLeagueFolder.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "season/DaySimulation.h"
#include "season/RecordBookVisit.h"
#include "season/SeasonView.h"

int main(int argc, char** argv) {
    const std::optional<SBenchLeague> league = OpenShippedLeagueCopy(argc, argv, "season");
    if (!league) return 1;
    plat::SeedRandom(7u);

    const plat::FileActivity before = plat::FileActivityCounters();
    const auto start = std::chrono::steady_clock::now();
    SSimulationTimings timings;
    {
        CRecordBookVisit book;
        CDaySimulation simulation(NullSeasonView());
        simulation.SimulateSeason(false);
        timings = simulation.Timings;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const plat::FileActivity& after = plat::FileActivityCounters();

    std::printf("season of %s: %d days, %d major-league games\n", fname::kFallbackLeague, timings.Days, timings.Games);
    std::printf("  wall time          %8.3f s\n", wall);
    std::printf("  major-league games %8.3f s  (post-game work and farm games included)\n", timings.GameSeconds);
    std::printf("  end of day         %8.3f s\n", timings.EndOfDaySeconds);
    std::printf("  saving players     %8.3f s\n", timings.SavingSeconds);
    std::printf("  file opens         %8lld\n", after.Opens - before.Opens);
    std::printf("  bytes written      %8.1f MB (record files)\n",
                static_cast<double>(after.BytesWritten - before.BytesWritten) / 1e6);
    std::printf("  final date         %d/%d/%d (day %d), season over %d\n", g_League.Month, g_League.Day,
                g_League.Year, g_League.CurrentDay, g_League.SeasonOver);

    league->Close();
    return 0;
}
