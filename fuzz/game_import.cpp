// The checks of an imported game result against the league: a file of a
// small league's one game of today, changed at the places the input picks,
// is accepted only while every team, player id, count and index still fits
// the league, and the checks never read outside the file or the players.
// (The file is a game that can be played by its game lines; the honest
// exports of real games, which the import derives field by field, are the
// import tests' own.)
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
#include "season/gameimport/GameImport.h"

namespace {

constexpr int kGameId = 7;
constexpr int kPlayersPerTeam = 2;

// Each side a batter and a pitcher. The home side wins 1-0 on its batter's
// home run before the first out of the ninth: its pitcher gets all 27 outs
// and the win, the away pitcher 24 outs and the loss.
void PlayOneNothing(CTeamRecord& team, PlayerRecord& batter, CExportedGameLine& batting, PlayerRecord& pitcher,
                    CExportedGameLine& pitching, bool home) {
    SplitBattingLine& b = batting.Batting;
    b.PlateAppearances = b.AtBats = 1;
    if (home) {
        b.Hits = b.HomeRuns = b.Runs = b.RunsBattedIn = 1;
        b.TotalBases = 4;
    }
    SplitPitchingLine& p = pitching.Pitching;
    p.Games = p.GamesStarted = 1;
    p.Innings = home ? 9 : 8;
    (home ? p.Wins : p.Losses) = 1;
    if (!home) p.Hits = p.Runs = 1;

    BattingLine& s = batter.SeasonBatting;
    s.PlateAppearances = b.PlateAppearances;
    s.AtBats = b.AtBats;
    s.Hits = b.Hits;
    s.HomeRuns = b.HomeRuns;
    s.Runs = b.Runs;
    s.RunsBattedIn = b.RunsBattedIn;
    s.TotalBases = b.TotalBases;
    batter.MostRunsInGame = b.Runs;
    batter.MostHitsInGame = static_cast<std::uint8_t>(b.Hits);
    batter.MostRbiInGame = b.RunsBattedIn;
    batter.MostHomeRunsInGame = b.HomeRuns;
    PitchingLine& q = pitcher.SeasonPitching;
    q.Innings = p.Innings;
    q.Wins = p.Wins;
    q.Losses = p.Losses;
    q.Hits = p.Hits;
    q.Runs = p.Runs;
    pitcher.MostHitsAllowedInGame = static_cast<std::uint8_t>(p.Hits);

    team.GamesPlayed = 1;
    (home ? team.Wins : team.Losses) = 1;
    team.Streak = home ? 1 : -1;
    team.Batting.PlateAppearances = b.PlateAppearances;
    team.Batting.AtBats = b.AtBats;
    team.Batting.Hits = b.Hits;
    team.Batting.HomeRuns = b.HomeRuns;
    team.Batting.Runs = b.Runs;
    team.Batting.RunsBattedIn = b.RunsBattedIn;
    team.Pitching.InningsPitched = p.Innings;
    team.Pitching.Wins = p.Wins;
    team.Pitching.Losses = p.Losses;
    team.Pitching.HitsAllowed = p.Hits;
    team.Pitching.RunsAllowed = p.Runs;
}

// Two teams of two players, game 7 of day 1 between them.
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
                // On the active roster: only an active player can take the field.
                team.PlayerSlots[kActiveSlots.First + i] = static_cast<std::uint16_t>(p->PlayerId);
            }
            team.Save(n);
            CTeamRecord played = team.Record();
            PlayerRecord bodies[kPlayersPerTeam];
            CExportedGameLine lines[kPlayersPerTeam]{};
            for (int i = 0; i < kPlayersPerTeam; ++i) {
                bodies[i] = g_Players[team.PlayerSlots[i] - 1]->Body();
                lines[i].PlayerId = team.PlayerSlots[i];
            }
            PlayOneNothing(played, bodies[0], lines[0], bodies[1], lines[1], n == 2);
            file.append(reinterpret_cast<const char*>(&played), sizeof played);
            const std::int32_t count = kPlayersPerTeam;
            file.append(reinterpret_cast<const char*>(&count), 4);
            for (const PlayerRecord& body : bodies) file.append(reinterpret_cast<const char*>(&body), sizeof body);
            for (const CExportedGameLine& line : lines) file.append(reinterpret_cast<const char*>(&line), sizeof line);
        }
        CExportedTrailer trailer{};
        trailer.HomeRuns = 1;
        trailer.InningsPlayed = 9;
        trailer.WinningPitcherId = 4;
        trailer.LosingPitcherId = 2;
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
    if (!ParseGameResultFile(bytes, file)) return;
    SImportedRecords taken;
    if (!GameImportProblem(file, kGameId, 1, day, taken).Problem.empty()) return;
    // Accepted: the game's slot, its teams, each player once on his team, and
    // a record the game gives each of them.
    if (taken.Slot != 0 || file.Away.Team.TeamNumber != 1 || file.Home.Team.TeamNumber != 2) std::abort();
    if (taken.Players.size() != file.Away.Players.size() + file.Home.Players.size()) std::abort();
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
