/*
 * Builds a league of one past season from the historical database. CreateHistoricLeague first
 * loads and checks the database rows, then makes the new league folder from the templates and
 * copies the year's structure into the screen. It then calls BuildHistoricLeague between the
 * folder build's Enter and Finish. BuildHistoricLeague keeps the import settings across a fresh
 * g_League read from the template record, and sets the opening, era, sub-leagues, divisions and
 * postseason. It writes one team record per team number, clears the schedule, makes the coaches,
 * imports the season's players and saves with finances off.
 */
#include "shell/HistoricLeague.h"

#include <algorithm>
#include <iterator>

#include "display/Boxes.h"
#include "display/Panels.h"
#include "import/DatabaseRows.h"
#include "import/HistoricTeams.h"
#include "import/ImportLists.h"
#include "import/ImportView.h"
#include "import/PlayerImport.h"
#include "import/screens/ImportBoxView.h"
#include "players/CoachGeneration.h"
#include "records/Era.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/PlayerFiles.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/Standings.h"
#include "shell/CustomLeague.h"
#include "shell/NewLeagueFolder.h"
#include "shell/NewLeagueScreen.h"

namespace {

// Every historic team gets this same home park number.
constexpr int kHistoricHomePark = 31;
// Only sub-league 0 loses the DH before this year; sub-league 1 keeps whatever the template record
// gave it.
constexpr int kFirstYearOfDh = 1973;

// What the new league keeps of the settings the screen held.
struct SImportSettings {
    std::string DatabaseFolder;
    std::int32_t AdjustHitterAtBats, AdjustPitcherInnings, BadHitterAtBats, BadPitcherInnings;
    std::uint8_t GenericSplits, WholeCareer;

    // Taken from g_League before it is replaced and reloaded from the template; Into then writes
    // these values over whatever the template held.
    static SImportSettings Of(const CLeague& league) {
        return {league.DatabaseFolder,          league.ImportAdjustHitterAtBats, league.ImportAdjustPitcherInnings,
                league.ImportBadHitterAtBats,   league.ImportBadPitcherInnings,  league.ImportGenericSplits,
                league.ImportWholeCareer};
    }
    void Into(CLeague& league) const {
        league.DatabaseFolder = DatabaseFolder;
        league.ImportAdjustHitterAtBats = AdjustHitterAtBats;
        league.ImportAdjustPitcherInnings = AdjustPitcherInnings;
        league.ImportBadHitterAtBats = BadHitterAtBats;
        league.ImportBadPitcherInnings = BadPitcherInnings;
        league.ImportGenericSplits = GenericSplits;
        league.ImportWholeCareer = WholeCareer;
    }
};

// Clears every division slot to 0, then numbers the teams one after another across at most two
// sub-leagues and three divisions. For example, with divisions of 5 and 5 in league 1 and 4 and 4
// in league 2, league 1 holds teams 1 to 10 and league 2 holds teams 11 to 18.
void SetStructure(CLeague& league, const SHistoricStructure& structure, int year) {
    for (CSubLeague& sub : league.SubLeagues)
        for (auto& division : sub.DivisionTeams) std::fill(std::begin(division), std::end(division), 0);
    int next = 1;
    for (int s = 0; s < structure.LeagueCount && s < 2; ++s) {
        CSubLeague& sub = league.SubLeagues[s];
        CopyToFixedBuffer("League " + std::to_string(s + 1), sub.Name);
        // The database tells the two clubs of one city apart by their league.
        CopyToFixedBuffer(s == 0 ? "A" : "N", sub.Abbreviation);
        // All three division names are written even when the structure uses fewer divisions.
        for (int d = 0; d < 3; ++d) CopyToFixedBuffer("Division " + std::to_string(d + 1), sub.DivisionNames[d]);
        sub.FirstTeam = static_cast<std::uint8_t>(next);
        for (int d = 0; d < structure.DivisionsPerLeague && d < 3; ++d)
            for (int j = 0; j < structure.TeamsPerDivision[s][d]; ++j)
                sub.DivisionTeams[d][j] = static_cast<std::uint8_t>(next++);
        // A sub-league given no teams ends with LastTeam one below FirstTeam, so the team loops
        // over it do nothing.
        sub.LastTeam = static_cast<std::uint8_t>(next - 1);
        sub.DivisionCount = static_cast<std::uint8_t>(structure.DivisionsPerLeague);
    }
    if (year < kFirstYearOfDh) league.SubLeagues[0].UsesDh = 0;
}

void WriteHistoricTeams(const CLeague& league, int year) {
    // Only the low byte of the era's typical rotation counts, clamped to the allowed range.
    // Without an era the largest rotation is used.
    const int rotation = league.CurrentEra ? league.CurrentEra->TypicalRotation & 0xFF : kRotationMax;
    for (int s = 0; s < league.ValidSubLeagueCount(); ++s) {
        const CSubLeague& sub = league.SubLeagues[s];
        for (int n = sub.FirstTeam; n >= 1 && n <= sub.LastTeam; ++n) {
            CTeam team;
            const std::string name = HistoricTeamName(n, year);
            CopyToFixedBuffer(name, team.Name);
            CopyToFixedBuffer(TeamAbbreviation(name), team.Abbreviation);
            team.TeamNumber = static_cast<std::uint8_t>(n);
            team.RotationSize = static_cast<std::uint8_t>(std::clamp(rotation, kRotationMin, kRotationMax));
            team.NextStarter = 1;
            team.HomePark = kHistoricHomePark;
            team.SubLeague = static_cast<std::uint8_t>(s);
            team.UsesDh = sub.UsesDh;
            // Each team record is saved under its own team number.
            team.Save(n);
        }
    }
}

} // namespace

std::vector<TemplateCopy> HistoricTemplates() {
    std::vector<TemplateCopy> templates;
    // Each template keeps its own file name in the new folder.
    for (const char* name : {fname::kLeague, fname::kSchedule, fname::kParks, fname::kParkConfig, fname::kTeams})
        templates.push_back({name, name});
    return templates;
}

int BuildHistoricLeague(const std::string& leagueName, int year, const SDatabaseRows& rows, IImportView& view) {
    const SImportSettings settings = SImportSettings::Of(g_League);
    const SHistoricStructure structure = HistoricStructure(year);
    SavePlayerCount(0);
    // A default record first, then Load reads the template "league.dat" from the open folder over
    // it.
    g_League = CLeague();
    g_League.Load();
    settings.Into(g_League);

    SetNewLeagueOpening(g_League, leagueName, year, HistoricTeamCount(year), structure.LeagueCount);
    g_League.EraNumber = HistoricEra(year);
    // The era must be loaded here, because WriteHistoricTeams takes each team's rotation size from
    // it.
    g_League.CurrentEra->Load(g_League.EraNumber);
    SetStructure(g_League, structure, year);
    SetPostseasonFormat(g_League, structure.LeagueCount, structure.DivisionsPerLeague);
    // The league record is saved before the teams are written from its sub-league ranges.
    g_League.Save();
    WriteHistoricTeams(g_League, year);
    // The new league starts with no schedule; the user is sent to the schedule editor to make one.
    g_League.ClearSchedule();

    // The staff first: the season import ends with the computer's roster
    // pass, which judges each club's players through its scouting director.
    GenerateAllCoaches([&view](int percent, const char* text) { view.ShowProgress(text, percent); });
    const int players = ImportHistoricalSeason(year, rows, view);
    ComputeBattingTotals(g_League);
    g_League.FinancesOn = 0;
    // The second save stores the batting totals and the finance flag set after the import.
    g_League.Save();
    return players;
}

bool CNewLeagueScreen::CreateHistoricLeague() {
    // No league without its players: the whole database is read and checked
    // before any folder is made, and a refusal names the file and line, or
    // the year when the files hold nobody of it.
    const std::string database = DatabaseFolderOf(g_League.DatabaseFolder);
    if (!CanOpenDatabase(database)) {
        ShowNotice("Could not open database !", "");
        return false;
    }
    ShowWaitBox("LOADING DATABASE");
    SDatabaseRows rows;
    SDatabaseError error = LoadDatabaseRows(database, StartingYear, rows);
    // The season check runs only when every file loaded. Either failure fills the two lines that
    // the notice shows.
    if (!error.Failed()) error = CheckSeasonPlayers(StartingYear, rows);
    if (error.Failed()) {
        ShowNotice3(error.First, error.Second, "The league was not created.");
        return false;
    }
    CNewLeagueBuild build(LeagueName);
    if (!build.Ok()) return false;
    FadeScreen();
    ShowWaitBox("CREATING LEAGUE");
    // Fill returns the name of the piece that failed, or an empty string when every template was
    // copied.
    if (const std::string failed = build.Fill(HistoricTemplates(), 0); !failed.empty()) {
        CNewLeagueBuild::TellFailedPiece(failed);
        return false;
    }
    // The screen's league, division and team counts take the year's structure, so they match the
    // league that is built.
    const SHistoricStructure structure = HistoricStructure(StartingYear);
    LeagueCount = structure.LeagueCount;
    DivisionsPerLeague = structure.DivisionsPerLeague;
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < 3; ++d) TeamsPerDivision[s][d] = structure.TeamsPerDivision[s][d];
    // Enter comes before the build, which writes into the open league folder, and Finish comes
    // after it; either step failing ends with false.
    if (!build.Enter()) return false;
    CImportBoxView view;
    BuildHistoricLeague(LeagueName, StartingYear, rows, view);
    if (!build.Finish()) return false;
    ShowNotice("Now generate a schedule. Please go to", "the schedule editor (league setup screen).");
    return true;
}
