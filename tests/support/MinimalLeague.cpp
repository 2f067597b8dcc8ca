/*
 * Builds each file of a minimal league byte for byte from zeroed record structs and writes it
 * whole: one league record with a single sub-league and division, a player file whose record 0
 * holds the count, team and staff files with a record per team, and a zeroed schedule. Every field
 * not set here stays zero.
 */
#include "support/MinimalLeague.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "records/League.h"
#include "records/Player.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/TempFolder.h"

void WriteMinimalLeague(const std::string& folderPath, const std::string& name, int teams, int players) {
    std::filesystem::create_directories(folderPath);
    CLeagueRecord league{};
    CopyToFixedBuffer(name, league.Name);
    league.TeamCount = static_cast<std::int16_t>(teams);
    league.SubLeagueCount = 1;
    league.Year = 2001;
    league.Month = 4;
    league.Day = 1;
    league.CurrentDay = 91;
    league.Weekday = 1;
    league.GamesPerTeam = 162;
    league.EraNumber = 1;
    CSubLeague& sub = league.SubLeagues[0];
    CopyToFixedBuffer("Only League", sub.Name);
    sub.DivisionCount = 1;
    sub.FirstTeam = 1;
    sub.LastTeam = static_cast<std::uint8_t>(teams);
    // One division row holds at most 10 teams; with more, teams past 10 are inside
    // FirstTeam..LastTeam but in no division.
    for (int t = 1; t <= teams && t <= 10; ++t) sub.DivisionTeams[0][t - 1] = static_cast<std::uint8_t>(t);
    WriteWholeFile(folderPath + "/league.dat", std::string(reinterpret_cast<const char*>(&league), sizeof league));

    // The file has players + 1 records; record 0 starts with the count as an int, and player id
    // sits in record id. With players = 60 the file holds 61 records.
    std::string playerFile(static_cast<std::size_t>(players + 1) * kPlayerRecordSize, '\0');
    std::memcpy(playerFile.data(), &players, sizeof players);
    for (int id = 1; id <= players; ++id) {
        const auto value = static_cast<std::int16_t>(id);
        // Only PlayerId is written in each player record; the rest stays zero.
        std::memcpy(playerFile.data() + static_cast<std::size_t>(id) * kPlayerRecordSize +
                        offsetof(PlayerRecord, PlayerId),
                    &value, sizeof value);
    }
    WriteWholeFile(folderPath + "/players.dat", playerFile);

    // Team t sits in record t; record 0 stays zero, and so does every record of "Teams2.dat".
    std::string teamFile(static_cast<std::size_t>(teams + 1) * kTeamRecordSize, '\0');
    for (int t = 1; t <= teams; ++t) {
        CTeamRecord team{};
        CopyToFixedBuffer("Team " + std::to_string(t), team.Name);
        team.TeamNumber = static_cast<std::uint8_t>(t);
        std::memcpy(teamFile.data() + static_cast<std::size_t>(t) * kTeamRecordSize, &team, sizeof team);
    }
    WriteWholeFile(folderPath + "/Teams.dat", teamFile);
    WriteWholeFile(folderPath + "/Teams2.dat", std::string(static_cast<std::size_t>(teams + 1) * kTeamStaffRecordSize, '\0'));
    // A year without games: every day never written.
    WriteWholeFile(folderPath + "/schedule.dat",
                   std::string(static_cast<std::size_t>(kDaysPerYear + 1) * kScheduleDayRecordSize, '\0'));
}
