// The checks of an imported game result against the league: a valid file of
// a small league's one game of today, changed at the places the input picks,
// is accepted only while every team, player id, count and index still fits
// the league, and the checks never read outside the file or the players.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "FuzzMain.h"
#include "game/ResultExport.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "season/GameImport.h"

namespace {

constexpr int kGameId = 7;
constexpr int kPlayersPerTeam = 2;

// Two teams of two players, game 7 of day 1 between them; the valid file.
const std::string& ValidFile() {
    static const std::string bytes = [] {
        g_League = CLeague();
        g_League.TeamCount = 2;
        g_League.CurrentDay = 1;
        g_Players.DeleteAll();
        std::atexit([] { g_Players.DeleteAll(); });
        std::string file;
        for (int n = 1; n <= 2; ++n) {
            CTeam team;
            team.TeamNumber = static_cast<std::uint8_t>(n);
            for (int i = 0; i < kPlayersPerTeam; ++i) {
                auto* p = new CPlayer();
                g_Players.Add(p);
                p->PlayerId = static_cast<std::int16_t>(g_Players.GetSize());
                team.PlayerSlots[i] = static_cast<std::uint16_t>(p->PlayerId);
            }
            team.Save(n);
            // The team after this game, 0-0 in 9 innings: the home team's win.
            CTeamRecord played = team.Record();
            played.GamesPlayed = 1;
            (n == 2 ? played.Wins : played.Losses) = 1;
            played.Streak = n == 2 ? 1 : -1;
            file.append(reinterpret_cast<const char*>(&played), sizeof played);
            const std::int32_t count = kPlayersPerTeam;
            file.append(reinterpret_cast<const char*>(&count), 4);
            for (int i = 0; i < kPlayersPerTeam; ++i) {
                const PlayerRecord& body = g_Players[team.PlayerSlots[i] - 1]->Body();
                file.append(reinterpret_cast<const char*>(&body), sizeof body);
            }
            for (int i = 0; i < kPlayersPerTeam; ++i) {
                CExportedGameLine line{};
                line.PlayerId = team.PlayerSlots[i];
                file.append(reinterpret_cast<const char*>(&line), sizeof line);
            }
        }
        CExportedTrailer trailer{};
        trailer.InningsPlayed = 9;
        file.append(reinterpret_cast<const char*>(&trailer), sizeof trailer);
        return file;
    }();
    return bytes;
}

CScheduleDay Today() {
    CScheduleDay day{};
    day.DayNumber = 1;
    day.Games[0].GameId = kGameId;
    day.Games[0].AwayTeam = 1;
    day.Games[0].HomeTeam = 2;
    return day;
}

} // namespace

VELK_FUZZ_FILE_TARGET("-max_len=4000", [](const std::uint8_t* data, std::size_t size) {
    std::string bytes = ValidFile();
    const CScheduleDay day = Today();
    FuzzedDataProvider input(data, size);
    const int cut = input.ConsumeIntegralInRange(-2, 2);
    while (input.remaining_bytes() >= 3) {
        const auto at = input.ConsumeIntegralInRange<std::size_t>(0, bytes.size() - 1);
        bytes[at] = static_cast<char>(input.ConsumeIntegral<std::uint8_t>());
    }
    if (cut < 0) bytes.resize(bytes.size() - static_cast<std::size_t>(-cut));
    if (cut > 0) bytes.append(static_cast<std::size_t>(cut), '\0');

    SGameResultFile file;
    const bool unchanged = bytes == ValidFile();
    if (!ParseGameResultFile(bytes, file)) return;
    int slot = -1;
    if (!GameImportProblem(file, kGameId, 1, day, slot).empty()) {
        if (unchanged) std::abort();  // the league's own file fits it
        return;
    }
    // Accepted: the game's slot, its teams, and each player once on his team.
    if (slot != 0 || file.Away.Team.TeamNumber != 1 || file.Home.Team.TeamNumber != 2) std::abort();
    std::set<int> seen;
    for (const SExportedTeam* section : {&file.Away, &file.Home}) {
        const int first = section == &file.Away ? 1 : 1 + kPlayersPerTeam;
        for (std::size_t i = 0; i < section->Players.size(); ++i) {
            const int id = section->Players[i].PlayerId;
            if (id < first || id >= first + kPlayersPerTeam || !seen.insert(id).second) std::abort();
            if (section->Lines[i].PlayerId != id || section->Lines[i].InjuryCause < 0 || section->Lines[i].InjuryCause > 7)
                std::abort();
        }
    }
});
