// The historic league of one year built from the historical database, as the
// new-league screen's IMPORT LEAGUE builds it, without a display:
//
//   bench_historic_import DATABASE_FOLDER YEAR OUTPUT_FOLDER
//       the four files of DATABASE_FOLDER; the league is left in
//       OUTPUT_FOLDER/historic<YEAR>.lg (OUTPUT_FOLDER becomes its program
//       folder, with the templates it needs)
//   bench_historic_import
//       first writes a database of realistic size (the seasons 1901 to 2000,
//       about 75,000 batting rows) into a temporary folder and imports 1962
//       into another, both removed afterwards
//
// Prints the rows written (when it made them), the import's wall time and
// the teams and players of the new league. The import reads each file once
// and a player's own rows through an index, so its time follows the rows,
// not their square.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "ProgramFiles.h"
#include "import/DatabaseRows.h"
#include "import/HistoricTeams.h"
#include "import/ImportView.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/TextJoin.h"
#include "shell/HistoricLeague.h"
#include "shell/NewLeagueFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFirstSeason = 1901;
constexpr int kLastSeason = 2000;
constexpr int kBattersPerClub = 28;  // with the pitchers' batting rows, about 75,000 in all
constexpr int kPitchersPerClub = 11;

struct SRowCounts {
    long Batting = 0, Pitching = 0, Fielding = 0, Master = 0;
};

// Every club of every season with a squad whose players each stay ten
// seasons: the IDs of a slot change with the decade of the player's career.
SRowCounts WriteDatabase(const fs::path& folder) {
    std::ofstream batting(folder / kBattingFile), pitching(folder / kPitchingFile), fielding(folder / kFieldingFile),
        master(folder / kMasterFile);
    batting << "row,id,year,team,lg,g,ab,r,h,tb,2b,3b,hr,rbi,sh,sf,sb,cs,bb,ibb,hbp,so,pos\n";
    pitching << "row,id,year,team,lg,w,l,g,gs,cg,sho,sv,ip,h,er,hr,bb,so\n";
    fielding << "row,id,pos,year,team,lg,g,po,a,e,dp\n";
    master << "id,last,first,bats,throws,month,day,year,debut\n";
    static const char* const kLetters[] = {"C", "1", "2", "3", "S", "L", "O", "R", "D"};
    static const char* const kCodes[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "OF"};
    std::map<std::string, int> debut;
    SRowCounts counts;
    char line[256];
    for (int year = kFirstSeason; year <= kLastSeason; ++year) {
        const int clubs = HistoricTeamCount(year);
        for (int n = 1; n <= clubs; ++n) {
            const std::string team = TeamAbbreviation(HistoricTeamName(n, year));
            const char* league = n <= clubs / 2 ? "A" : "N";
            for (int slot = 0; slot < kBattersPerClub + kPitchersPerClub; ++slot) {
                const bool pitcher = slot >= kBattersPerClub;
                const std::string id = JoinText("c", std::to_string(n), "s", std::to_string(slot), "g",
                                                std::to_string((year + slot) / 10));
                debut.emplace(id, year);
                const int atBats = pitcher ? 60 : 120 + 17 * (slot % 25);
                const int hits = atBats * (230 + 3 * (slot % 20)) / 1000;
                std::snprintf(line, sizeof line, "%ld,%s,%d,%s,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,2,3,%d,2,%d,3,2,%d,%s\n",
                              ++counts.Batting, id.c_str(), year, team.c_str(), league, atBats / 4, atBats, hits / 2,
                              hits, hits * 4 / 3, hits / 5, 2, hits / 12, hits / 2, slot % 7, atBats / 11, atBats / 7,
                              pitcher ? "P" : kLetters[slot % 9]);
                batting << line;
                std::snprintf(line, sizeof line, "%ld,%s,%s,%d,%s,%s,%d,%d,%d,%d,%d\n", ++counts.Fielding, id.c_str(),
                              pitcher ? "P" : kCodes[slot % 9], year, team.c_str(), league, atBats / 4, 150, 90, 6, 9);
                fielding << line;
                if (!pitcher) continue;
                const int innings = slot < kBattersPerClub + 5 ? 200 : 70;
                std::snprintf(line, sizeof line, "%ld,%s,%d,%s,%s,%d,%d,%d,%d,%d,%d,%d,%d.33,%d,%d,%d,%d,%d\n",
                              ++counts.Pitching, id.c_str(), year, team.c_str(), league, 10, 9, innings / 6,
                              innings > 100 ? innings / 6 : 0, 3, 1, innings > 100 ? 0 : 8, innings, innings,
                              innings * 4 / 10, innings / 10, innings / 3, innings * 6 / 10);
                pitching << line;
            }
        }
    }
    for (const auto& [id, first] : debut) {
        master << id << ",Last" << id << ",First,R,R,6,15," << first - 23 << "," << first << "\n";
        ++counts.Master;
    }
    return counts;
}

// The program folder's files a new league needs, from the built one.
bool PrepareProgramFolder(const fs::path& output) {
    const fs::path program(VELK_GAME_DIR);
    if (!fs::exists(program / fname::kCreateFolder / fname::kLeague)) {
        std::fprintf(stderr, "no templates in %s\n", program.c_str());
        return false;
    }
    fs::create_directories(output);
    fs::copy(program / fname::kCreateFolder, output / fname::kCreateFolder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    CopyProgramFiles(output);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 1 && argc != 4) {
        std::fprintf(stderr, "usage: %s [DATABASE_FOLDER YEAR OUTPUT_FOLDER]\n", argv[0]);
        return 2;
    }
    const bool generated = argc == 1;
    const fs::path temporary = fs::temp_directory_path() / ("velk-bench-historic-" + std::to_string(::getpid()));
    const fs::path database = generated ? temporary / "database" : fs::path(argv[1]);
    const int year = generated ? 1962 : std::atoi(argv[2]);
    const fs::path output = generated ? temporary / "program" : fs::path(argv[3]);
    if (year < kFirstImportYear || year > kLastImportYear) {
        std::fprintf(stderr, "the year must be %d to %d\n", kFirstImportYear, kLastImportYear);
        return 2;
    }
    if (generated) {
        fs::create_directories(database);
        const auto start = std::chrono::steady_clock::now();
        const SRowCounts rows = WriteDatabase(database);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("database: %ld master, %ld batting, %ld pitching, %ld fielding rows written in %.2f s\n",
                    rows.Master, rows.Batting, rows.Pitching, rows.Fielding, seconds);
    }
    if (!PrepareProgramFolder(output)) return 1;
    plat::SeedRandom(static_cast<unsigned>(year));
    g_ProgramDir = output.string();
    SetLeagueOpen(false);  // no league before the new one: nothing to save
    g_League.DatabaseFolder = database.string();
    const std::string name = "historic" + std::to_string(year);
    std::error_code ec;
    fs::remove_all(output / NewLeagueFolderName(name), ec);
    CNewLeagueBuild build(name);
    if (!build.Ok() || !build.Fill(HistoricTemplates(), 0).empty() || !build.Enter()) {
        std::fprintf(stderr, "could not make the league folder in %s\n", output.c_str());
        return 1;
    }
    IImportView quiet;
    const auto start = std::chrono::steady_clock::now();
    SDatabaseRows databaseRows;
    if (const SDatabaseError error = LoadDatabaseRows(database.string(), year, databaseRows); error.Failed()) {
        std::fprintf(stderr, "%s %s\n", error.First.c_str(), error.Second.c_str());
        return 1;
    }
    const int players = BuildHistoricLeague(name, year, databaseRows, quiet);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!build.Finish()) {
        std::fprintf(stderr, "could not put the league in place in %s\n", output.c_str());
        return 1;
    }
    std::printf("historic league %d: %d teams, %d players imported (%d in the league) in %.2f s, into %s\n", year,
                static_cast<int>(g_League.TeamCount), players, g_Players.GetSize(), seconds,
                (output / NewLeagueFolderName(name)).c_str());
    g_Players.DeleteAll();
    if (generated) fs::remove_all(temporary, ec);
    return players > 0 ? 0 : 1;
}
