// A new league of the user's own structure: the league record, schedule and
// parks from the templates, teams named after cities, generated coaches,
// default, generated or no players, and an empty schedule.
#include "shell/CustomLeague.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "display/Boxes.h"
#include "display/Panels.h"
#include "platform/Files.h"
#include "players/CoachGeneration.h"
#include "players/PlayerGeneration.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/PlayerFiles.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "season/FantasyDraft.h"
#include "shell/NewLeagueFolder.h"
#include "shell/NewLeagueScreen.h"

namespace {

// The first kind of city draw keeps to the first 50 names.
constexpr int kFirstCitiesDraw = 50;
// Every custom team gets home park 31 and rotation size 5. The league gets a roster limit of 25,
// and CheckCustomStructure caps all teams at kMaxCustomTeams.
constexpr int kCustomHomePark = 31;
constexpr int kCustomRotation = 5;
constexpr int kCustomRosterLimit = 25;
constexpr int kMaxCustomTeams = 40;

struct PostseasonRound {
    int bestOf;
    const char* name;
};

// Rounds by [sub-leagues - 1][divisions - 1].
struct PostseasonFormat {
    int rounds;
    PostseasonRound round[3];
};
constexpr PostseasonRound kWorld{7, "World Championship"};
constexpr PostseasonRound kLeagueSeries{7, "League Series"};
constexpr PostseasonRound kDivisional{5, "Divisional Series"};
// One sub-league with one division has no rounds. Two sub-leagues with three divisions play a
// best-of-5 round, then two best-of-7 rounds.
constexpr PostseasonFormat kPostseasonFormats[2][3] = {
    {{0, {}}, {1, {kWorld}}, {2, {kLeagueSeries, kWorld}}},
    {{1, {kWorld}}, {2, {kLeagueSeries, kWorld}}, {3, {kDivisional, kLeagueSeries, kWorld}}},
};

// Windows-1252 upper case: ASCII and the accented letters with a capital.
char UpperCase(char c) {
    // Works on the unsigned byte so that values above 127 compare correctly. Lower-case ASCII and
    // the bytes from 0xE0 move down by 32, except 0xF7. A few more letters map by fixed pairs, and
    // any other byte comes back unchanged.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
    switch (u) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return c;
    }
}

// League and schedule always come from the templates. The players file is copied only in the
// default mode, and the record book unless a blank one was asked for. The teams template is later
// overwritten for each new team number.
std::vector<TemplateCopy> CustomTemplates(int playersMode, bool blankRecordBook) {
    std::vector<TemplateCopy> templates = {{fname::kLeague, fname::kLeague}, {fname::kSchedule, fname::kSchedule}};
    if (playersMode == kPlayersDefault) templates.push_back({fname::kPlayers, fname::kPlayers});
    for (const char* name : {fname::kParks, fname::kTeams, fname::kTeams2, fname::kParkConfig})
        templates.push_back({name, name});
    if (!blankRecordBook) templates.push_back({fname::kRecords, fname::kRecords});
    return templates;
}

// The teams of the new league, each named after a city taken out of the list.
void WriteCustomTeams(int teamCount, std::vector<std::string>& cities) {
    // Stops early if the list runs out; CreateCustomLeague checks beforehand that there are enough
    // cities.
    for (int n = 1; n <= teamCount && !cities.empty(); ++n) {
        const auto index = static_cast<std::size_t>(DrawCityIndex(static_cast<int>(cities.size())));
        const std::string city = cities[index];
        // Each city is removed once used, so no two teams share a name.
        cities.erase(cities.begin() + static_cast<std::ptrdiff_t>(index));
        CTeam team;
        CopyToFixedBuffer(city, team.Name);
        CopyToFixedBuffer(CityAbbreviation(city), team.Abbreviation);
        // Teams are numbered 1..teamCount, the order in which CreateCustomLeague later places them
        // in divisions.
        team.TeamNumber = static_cast<std::uint8_t>(n);
        team.RotationSize = kCustomRotation;
        team.NextStarter = 1;
        team.HomePark = kCustomHomePark;
        team.Save(n);
    }
}

} // namespace

std::vector<std::string> ReadCityNames() {
    std::vector<std::string> cities;
    // A missing file gives an empty list, which the caller reports as too few cities.
    plat::TextFile file = plat::OpenTextFile(ProgramPath(fname::kCities), "rt");
    if (!file) return cities;
    while (!std::feof(file.get())) {
        std::string line = ReadTextLine(file.get());
        // Blank lines are skipped.
        if (!line.empty()) cities.push_back(std::move(line));
    }
    return cities;
}

int DrawCityIndex(int remaining) {
    // An empty list gives 0. Otherwise the result of RandomInt(2) decides between a draw limited
    // to the first names and a draw over all remaining names.
    if (remaining <= 0) return 0;
    // With fewer than 50 names left the first kind of draw keeps to those
    // that are there.
    if (RandomInt(2) == 1) return RandomInt(std::min(kFirstCitiesDraw, remaining)) - 1;
    return RandomInt(remaining) - 1;
}

std::string CityAbbreviation(const std::string& city) {
    // Takes the first three characters, upper-cased. "Boston" gives "BOS", and a two-letter name
    // gives two letters.
    std::string abbreviation = city.substr(0, 3);
    for (char& c : abbreviation) c = UpperCase(c);
    return abbreviation;
}

void SetNewLeagueOpening(CLeagueRecord& league, const std::string& name, int year, int teams, int subLeagues) {
    CopyToFixedBuffer(name, league.Name);
    // CurrentDay and SeasonStartDay get the same day, so the new league opens on its first season
    // day. Finances stay off here and are turned on once the league is built.
    league.CurrentDay = 91;
    league.Day = 1;
    league.Month = 4;
    league.Year = static_cast<std::int16_t>(year);
    league.Weekday = 4;
    league.NextGameId = 1;
    league.SeasonStartDay = 91;
    league.TeamCount = static_cast<std::int16_t>(teams);
    league.SubLeagueCount = static_cast<std::int16_t>(subLeagues);
    league.RosterLimit = kCustomRosterLimit;
    league.ReplayMode = 0;
    league.FinancesOn = 0;
    league.AllStarDay = 0;
}

void SetPostseasonFormat(CLeagueRecord& league, int leagueCount, int divisionsPerLeague) {
    // Zeroes the bytes from PlayoffBestOf up to PlayoffRoundNames, so no best-of count from the
    // template outlives a format with fewer rounds.
    auto* bytes = reinterpret_cast<unsigned char*>(&league);
    std::memset(bytes + offsetof(CLeagueRecord, PlayoffBestOf), 0,
                offsetof(CLeagueRecord, PlayoffRoundNames) - offsetof(CLeagueRecord, PlayoffBestOf));
    // Out-of-range counts are clamped, so 3 sub-leagues read as 2 and 0 divisions read as 1.
    const int s = std::clamp(leagueCount, 1, 2) - 1;
    const int d = std::clamp(divisionsPerLeague, 1, 3) - 1;
    const PostseasonFormat& format = kPostseasonFormats[s][d];
    league.PlayoffRoundCount = static_cast<std::uint8_t>(format.rounds);
    for (int r = 0; r < format.rounds; ++r) {
        league.PlayoffBestOf[r] = static_cast<std::uint8_t>(format.round[r].bestOf);
        // Round names are copied with a limit of 25 characters.
        CopyToFixedBuffer(format.round[r].name, league.PlayoffRoundNames[r], 25);
    }
}

// Counts only the sub-leagues and divisions in use. Each division is clamped to 0..kDivisionSlots,
// the same cap used when teams are placed, so a negative entry adds nothing.
int CNewLeagueScreen::CustomTeamCount() const {
    int teams = 0;
    for (int s = 0; s < LeagueCount && s < 2; ++s)
        for (int d = 0; d < DivisionsPerLeague && d < 3; ++d) teams += std::clamp(TeamsPerDivision[s][d], 0, kDivisionSlots);
    return teams;
}

bool CNewLeagueScreen::CheckCustomStructure() const {
    bool ok = true;
    int total = 0;
    for (int s = 0; s < LeagueCount && s < 2; ++s) {
        int sum = 0;
        for (int d = 0; d < DivisionsPerLeague && d < 3; ++d) sum += TeamsPerDivision[s][d];
        total += sum;
        // Only the first odd league gets a notice, but the total is still summed. Leagues of 5 and
        // 7 teams report the odd count once.
        if (ok && sum % 2 != 0) {
            ShowNotice("Each league has to have", "an even number of teams !");
            ok = false;
        }
    }
    // The too-many notice can follow an odd-count notice, and either one makes the check fail.
    if (total > kMaxCustomTeams) {
        ShowNotice(" Too many teams !", "Max. 40 teams are allowed.");
        return false;
    }
    // Empty divisions are checked only once the counts are even and the total is within 40.
    if (!ok) return false;
    // A division without teams would leave the league with holes its
    // standings and schedule cannot take.
    for (int s = 0; s < LeagueCount && s < 2; ++s)
        for (int d = 0; d < DivisionsPerLeague && d < 3; ++d)
            if (TeamsPerDivision[s][d] <= 0) {
                ShowNotice("Each division has to have", "at least one team !");
                return false;
            }
    return true;
}

bool CNewLeagueScreen::CreateCustomLeague() {
    const int teamCount = CustomTeamCount();
    std::vector<std::string> cities = ReadCityNames();
    // Cities are checked before the folder is built, so a short list stops with nothing created.
    if (static_cast<int>(cities.size()) < teamCount) {
        ShowNotice("\"cities.dat\" holds too few cities", "for " + std::to_string(teamCount) + " teams.");
        return false;
    }
    CNewLeagueBuild build(LeagueName);
    if (!build.Ok()) return false;
    FadeScreen();
    ShowWaitBox("CREATING LEAGUE");
    // The folder is filled before it is entered, so a failed copy leaves the open league as it
    // was.
    if (const std::string failed = build.Fill(CustomTemplates(PlayersMode, BlankRecordBook), 0); !failed.empty()) {
        CNewLeagueBuild::TellFailedPiece(failed);
        return false;
    }
    if (!build.Enter()) return false;
    // Without the players template, the count is set to 0 before players are generated or loaded.
    if (PlayersMode != kPlayersDefault) SavePlayerCount(0);
    // g_League is reset to a fresh record before the template loads, so nothing of the league open
    // before carries over.
    g_League = CLeague();
    g_League.Load();

    SetNewLeagueOpening(g_League, LeagueName, StartingYear, teamCount, LeagueCount);
    // Division slots are cleared in every sub-league, used or not, before teams are placed.
    for (CSubLeague& sub : g_League.SubLeagues)
        for (int d = 0; d < 3; ++d) std::fill(std::begin(sub.DivisionTeams[d]), std::end(sub.DivisionTeams[d]), 0);

    WriteCustomTeams(teamCount, cities);

    // Teams are placed in number order across sub-leagues and divisions. Two leagues of two
    // divisions of 3 give league 1 teams 1..6 and league 2 teams 7..12, matching the numbers
    // WriteCustomTeams gave out. FirstTeam and LastTeam bound each league's run.
    int next = 1;
    for (int s = 0; s < LeagueCount && s < 2; ++s) {
        CSubLeague& sub = g_League.SubLeagues[s];
        CopyToFixedBuffer("League " + std::to_string(s + 1), sub.Name);
        CopyToFixedBuffer(JoinText("L", std::to_string(s + 1)), sub.Abbreviation);
        for (int d = 0; d < 3; ++d) CopyToFixedBuffer("Division " + std::to_string(d + 1), sub.DivisionNames[d]);
        sub.FirstTeam = static_cast<std::uint8_t>(next);
        for (int d = 0; d < DivisionsPerLeague && d < 3; ++d)
            for (int j = 0; j < TeamsPerDivision[s][d] && j < kDivisionSlots; ++j)
                sub.DivisionTeams[d][j] = static_cast<std::uint8_t>(next++);
        sub.LastTeam = static_cast<std::uint8_t>(next - 1);
        sub.DivisionCount = static_cast<std::uint8_t>(DivisionsPerLeague);
    }
    // Saved before the teams are revisited, since that loop reads each league's team range and DH
    // setting from g_League.
    g_League.Save();

    for (int s = 0; s < LeagueCount && s < 2; ++s) {
        const CSubLeague& sub = g_League.SubLeagues[s];
        for (int n = sub.FirstTeam; n <= sub.LastTeam; ++n) {
            CTeam team;
            team.Load(n);
            team.SubLeague = static_cast<std::uint8_t>(s);
            // Each team takes its sub-league's DH rule.
            team.UsesDh = sub.UsesDh;
            team.Save(n);
        }
    }
    SetPostseasonFormat(g_League, LeagueCount, DivisionsPerLeague);
    g_League.ClearSchedule();

    const auto coachProgress = [](int percent, const char* text) { ShowProgressBox(text, percent); };
    // Fictional players are generated before loading, default players come from the template, and
    // the none mode loads nothing.
    if (PlayersMode == kPlayersFictional) {
        ShowWaitBox("GENERATING PLAYERS");
        GenerateInitialPlayers(teamCount, LeagueContractRules(), coachProgress);
    }
    if (PlayersMode != kPlayersNone) g_League.LoadPlayers(ShowFileProgress);
    // Coaches are generated in every mode, after the players.
    GenerateAllCoaches(coachProgress);
    if (PlayersMode != kPlayersNone) {
        ShowWaitBox("INITIALIZING DRAFT");
        // The offseason starts only when the league has players.
        StartOffseason();
    }

    // Finances are turned on only now. The teams' finances are set up and the league saved before
    // the folder is finished.
    g_League.FinancesOn = 1;
    g_League.InitTeamFinances();
    g_League.Save();
    if (!build.Finish()) return false;
    ShowNotice("Now generate a schedule. Please go to", "the schedule editor (league setup screen).");
    return true;
}
