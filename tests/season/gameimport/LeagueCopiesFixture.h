#pragma once
// Two copies of one internet league in one program folder: the open one
// under the league folder's name, the other parked beside it, swapped by
// renaming the folders. A copy is made afresh from another's folder, plays
// its games from their cards with their export, imports the other's files
// and ends its own days with its own draws. Beside it, what an import must
// leave in the league: the league's own value of every field no game
// changes, and the game's counts added to the league's season lines.
//
// Every game played or imported, and every day ended, commits the whole
// league (players.dat is 36 MB), and each fresh copy copies it: set TMPDIR
// to a memory file system for the long runs.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "season/gameimport/GameImportFixture.h"
#include "season/gameimport/ImportedFieldTable.h"

namespace gameimport {

// The manager's team of the league and of every copy.
constexpr int kManagersTeam = 2;

// The slot of the team's league game on the day, -1 when it has none.
inline int SlotOfTeam(int team, int dayNumber) {
    CScheduleDay day;
    day.Load(dayNumber);
    for (int i = 0; i < kGameSlotsPerDay; ++i) {
        const CGameSlot& s = day.Games[i];
        if (s.GameId > 0 && s.GameId != GAME_KEY_ALL_STAR && (s.AwayTeam == team || s.HomeTeam == team)) return i;
    }
    return -1;
}

inline std::string JoinNotices(const std::vector<std::string>& notices) {
    std::string joined;
    for (const std::string& notice : notices) joined += (joined.empty() ? "" : " / ") + notice;
    return joined.empty() ? "(no notice)" : joined;
}

// The value of a field's first differing element, for a failure's text.
inline std::string ElementText(const unsigned char* at, std::size_t width) {
    std::ostringstream text;
    switch (width) {
    case 2: { std::int16_t v; std::memcpy(&v, at, 2); text << v; break; }
    case 4: { std::int32_t v; std::memcpy(&v, at, 4); text << v; break; }
    case 8: { double v; std::memcpy(&v, at, 8); text << v; break; }
    default: text << int{*at};
    }
    return text.str();
}

// The first field of the class where the records differ, as "name (byte n):
// was a, now b"; empty when they agree.
inline std::string FirstDifferenceOfClass(std::span<const SRecordField> table, EFieldClass wanted, const void* before,
                                          const void* after, bool farmGamesPlayed = false) {
    const auto* a = static_cast<const unsigned char*>(before);
    const auto* b = static_cast<const unsigned char*>(after);
    for (const SRecordField& field : table) {
        if (field.Class != wanted) continue;
        // With "Simulate Minors" on the league plays the game's farm games
        // at the import, as after a game played here: its own.
        const std::string_view name = field.Name;
        if (farmGamesPlayed && (name == "minor league batting" || name == "minor league pitching")) continue;
        for (std::size_t at = field.Begin; at < field.End; at += field.Width)
            if (std::memcmp(a + at, b + at, field.Width) != 0)
                return std::string(field.Name) + " (" + std::string(FieldClassName(field.Class)) + ", byte " +
                       std::to_string(at) + "): was " + ElementText(a + at, field.Width) + ", now " +
                       ElementText(b + at, field.Width);
    }
    return "";
}

// What the league holds for the two teams of a game right before its import.
struct SLeagueBefore {
    int Teams[2] = {};                    // away, home
    CTeamRecord Records[2]{};
    std::map<int, PlayerRecord> Players;  // both organisations, by id
};

inline SLeagueBefore LeagueBefore(int away, int home) {
    SLeagueBefore before;
    for (int side = 0; side < 2; ++side) {
        CTeam team;
        team.Load(side == 0 ? away : home);
        before.Teams[side] = side == 0 ? away : home;
        before.Records[side] = team.Record();
        for (int s = kOrganisationSlots.First; s < kOrganisationSlots.End; ++s)
            if (const int id = team.PlayerSlots[s]; id >= 1 && id <= g_Players.GetSize())
                before.Players[id] = g_Players[id - 1]->Body();
    }
    return before;
}

// The league's own value of everything no game changes: every unchanged
// field of the players of both organisations and of both teams, and the
// standings places. Empty when all kept, else the first one that moved.
inline std::string OwnValuesProblem(const SLeagueBefore& before) {
    for (const auto& [id, was] : before.Players)
        if (std::string field = FirstDifferenceOfClass(PlayerFieldTable(), EFieldClass::Unchanged, &was,
                                                       &g_Players[id - 1]->Body(), g_League.SimulateMinors != 0);
            !field.empty())
            return "player " + std::to_string(id) + ": " + field;
    for (int side = 0; side < 2; ++side) {
        CTeam team;
        team.Load(before.Teams[side]);
        const CTeamRecord& was = before.Records[side];
        const std::string who = "team " + std::to_string(before.Teams[side]) + ": ";
        if (std::string field = FirstDifferenceOfClass(TeamFieldTable(), EFieldClass::Unchanged, &was, &team.Record());
            !field.empty())
            return who + field;
        if (team.DivisionPosition != was.DivisionPosition)
            return who + "division position was " + std::to_string(was.DivisionPosition) + ", now " +
                   std::to_string(team.DivisionPosition);
        if (team.GamesBehind != was.GamesBehind)
            return who + "games behind was " + std::to_string(was.GamesBehind) + ", now " +
                   std::to_string(team.GamesBehind);
        if (team.MagicNumber != was.MagicNumber)
            return who + "magic number was " + std::to_string(was.MagicNumber) + ", now " +
                   std::to_string(team.MagicNumber);
    }
    return "";
}

// A count of the season lines and the same count of a game line.
struct SSeasonCount {
    const char* Name;
    int (*Season)(const PlayerRecord&);
    int (*Game)(const CExportedGameLine&);
};
inline constexpr SSeasonCount kSeasonCounts[] = {
    {"plate appearances", [](const PlayerRecord& p) { return int{p.SeasonBatting.PlateAppearances}; },
     [](const CExportedGameLine& l) { return int{l.Batting.PlateAppearances}; }},
    {"at bats", [](const PlayerRecord& p) { return int{p.SeasonBatting.AtBats}; },
     [](const CExportedGameLine& l) { return int{l.Batting.AtBats}; }},
    {"hits", [](const PlayerRecord& p) { return int{p.SeasonBatting.Hits}; },
     [](const CExportedGameLine& l) { return int{l.Batting.Hits}; }},
    {"doubles", [](const PlayerRecord& p) { return int{p.SeasonBatting.Doubles}; },
     [](const CExportedGameLine& l) { return int{l.Batting.Doubles}; }},
    {"triples", [](const PlayerRecord& p) { return int{p.SeasonBatting.Triples}; },
     [](const CExportedGameLine& l) { return int{l.Batting.Triples}; }},
    {"home runs", [](const PlayerRecord& p) { return int{p.SeasonBatting.HomeRuns}; },
     [](const CExportedGameLine& l) { return int{l.Batting.HomeRuns}; }},
    {"runs", [](const PlayerRecord& p) { return int{p.SeasonBatting.Runs}; },
     [](const CExportedGameLine& l) { return int{l.Batting.Runs}; }},
    {"runs batted in", [](const PlayerRecord& p) { return int{p.SeasonBatting.RunsBattedIn}; },
     [](const CExportedGameLine& l) { return int{l.Batting.RunsBattedIn}; }},
    {"walks", [](const PlayerRecord& p) { return int{p.SeasonBatting.Walks}; },
     [](const CExportedGameLine& l) { return int{l.Batting.Walks}; }},
    {"strikeouts", [](const PlayerRecord& p) { return int{p.SeasonBatting.Strikeouts}; },
     [](const CExportedGameLine& l) { return int{l.Batting.Strikeouts}; }},
    {"stolen bases", [](const PlayerRecord& p) { return int{p.SeasonBatting.StolenBases}; },
     [](const CExportedGameLine& l) { return int{l.Batting.StolenBases}; }},
    {"batters faced", [](const PlayerRecord& p) { return int{p.SeasonPitching.BattersFaced}; },
     [](const CExportedGameLine& l) { return int{l.Pitching.BattersFaced}; }},
    {"hits allowed", [](const PlayerRecord& p) { return int{p.SeasonPitching.Hits}; },
     [](const CExportedGameLine& l) { return int{l.Pitching.Hits}; }},
    {"earned runs", [](const PlayerRecord& p) { return int{p.SeasonPitching.EarnedRuns}; },
     [](const CExportedGameLine& l) { return int{l.Pitching.EarnedRuns}; }},
    {"strikeouts pitching", [](const PlayerRecord& p) { return int{p.SeasonPitching.Strikeouts}; },
     [](const CExportedGameLine& l) { return int{l.Pitching.Strikeouts}; }},
    {"walks allowed", [](const PlayerRecord& p) { return int{p.SeasonPitching.Walks}; },
     [](const CExportedGameLine& l) { return int{l.Pitching.Walks}; }},
    {"innings as outs", [](const PlayerRecord& p) { return 3 * p.SeasonPitching.Innings + p.SeasonPitching.Thirds; },
     [](const CExportedGameLine& l) { return 3 * l.Pitching.Innings + l.Pitching.Thirds; }},
    {"wins", [](const PlayerRecord& p) { return int{p.SeasonPitching.Wins}; },
     [](const CExportedGameLine& l) { return int{l.Pitching.Wins}; }},
    {"losses", [](const PlayerRecord& p) { return int{p.SeasonPitching.Losses}; },
     [](const CExportedGameLine& l) { return int{l.Pitching.Losses}; }},
    {"saves", [](const PlayerRecord& p) { return int{p.SeasonPitching.Saves}; },
     [](const CExportedGameLine& l) { return int{l.Pitching.Saves}; }},
};

// Each player of the file holds on his season lines the league's counts
// from before plus his game line. Empty when all do, else the first count
// that does not.
inline std::string GameCountsProblem(const SLeagueBefore& before, const SGameResultFile& file) {
    for (const SExportedTeam* side : {&file.Away, &file.Home})
        for (const CExportedGameLine& line : side->Lines) {
            const auto was = before.Players.find(line.PlayerId);
            if (was == before.Players.end())
                return "player " + std::to_string(line.PlayerId) + " of the file was in neither organisation here";
            const PlayerRecord& now = g_Players[line.PlayerId - 1]->Body();
            for (const SSeasonCount& count : kSeasonCounts)
                if (count.Season(now) != count.Season(was->second) + count.Game(line))
                    return "player " + std::to_string(line.PlayerId) + ": season " + count.Name + " " +
                           std::to_string(count.Season(now)) + ", the league's before " +
                           std::to_string(count.Season(was->second)) + " plus the game's " +
                           std::to_string(count.Game(line));
        }
    return "";
}

// A player the file puts on one of its teams that the open copy's
// organisation of the team lacks, or the other way round: moved on one copy
// by its own days (a trade, a signing, a release). "" when none.
inline std::string MovedPlayer(const SGameResultFile& file) {
    for (const SExportedTeam* side : {&file.Away, &file.Home}) {
        CTeam team;
        team.Load(side->Team.TeamNumber);
        const std::set<int> here(std::begin(team.PlayerSlots) + kOrganisationSlots.First,
                                 std::begin(team.PlayerSlots) + kOrganisationSlots.End);
        std::set<int> there;
        for (const PlayerRecord& body : side->Players) there.insert(body.PlayerId);
        const std::string of = " team " + std::to_string(side->Team.TeamNumber);
        for (const int id : there)
            if (!here.contains(id)) return "player " + std::to_string(id) + " is on" + of + " only in the file";
        for (const int id : here)
            if (id != 0 && !there.contains(id)) return "player " + std::to_string(id) + " is on" + of + " only here";
    }
    return "";
}

class LeagueCopiesTest : public TwoCopiesImportTest {
protected:
    // Team 2 managed by a person on every copy; the minors as asked; the
    // other copy a fresh copy of the league.
    void SetUpCopies(bool simulateMinors, const char* const (&names)[2]) {
        names_[0] = names[0];
        names_[1] = names[1];
        g_League.SimulateMinors = simulateMinors ? 1 : 0;
        CTeam team;
        team.Load(kManagersTeam);
        team.Record().IsHumanControlled = 1;
        ASSERT_TRUE(team.SaveInPlace());
        ASSERT_TRUE(CommitLeague());
        RefreshFrom(0);
    }

    // The other copy becomes a fresh copy of copy `from`'s folder (its
    // result files left behind); `from` is open afterwards.
    void RefreshFrom(int from) {
        Open(from);
        book_.reset();  // the record book reaches the disk
        std::error_code none;
        fs::remove_all(parked_, none);
        fs::copy(LeagueFolderPath(), parked_, fs::copy_options::recursive);
        ClearResultFiles(parked_);
        book_.emplace();
    }

    // The result files of a copy's folder go (the folder stays: the export
    // writes into it).
    static void ClearResultFiles(const std::string& folder) {
        std::error_code none;  // no export yet, no folder
        const fs::path results = fs::path(folder) / fs::path(GameResultFilePath(1)).parent_path().filename();
        for (const auto& entry : fs::directory_iterator(results, none)) fs::remove(entry.path());
    }

    // The day's draws of a copy: its own seed.
    static unsigned SeedOf(int copy, int day) { return (copy == 0 ? 7000u : 93000u) + static_cast<unsigned>(day); }

    // Plays the team's game of the day on the open copy from its card, with
    // its export, and returns the file; empty (with the failure) when no
    // game or no file came of it.
    std::string PlayCard(int team, int dayNumber, const std::string& where) {
        const int slot = SlotOfTeam(team, dayNumber);
        if (slot < 0) {
            ADD_FAILURE() << where << ": team " << team << " has no game on day " << dayNumber;
            return "";
        }
        return PlayCardOfSlot(slot, dayNumber, where);
    }
    std::string PlayCardOfSlot(int slot, int dayNumber, const std::string& where) {
        CScheduleDay day;
        day.Load(dayNumber);
        const int id = day.Games[slot].GameId;
        std::error_code none;
        fs::remove(GameResultFilePath(id), none);  // an imported one of the id
        view_.notices.clear();
        CDaySimulation simulation(view_);
        simulation.DisplayedDay = dayNumber;
        simulation.PlayGame(slot, true);
        day.Load(dayNumber);
        std::string file = ReadWholeFile(GameResultFilePath(id));
        if (!day.Games[slot].Played || file.empty())
            ADD_FAILURE() << where << ": " << names_[open_] << " did not play game " << id << " from its card: "
                          << JoinNotices(view_.notices);
        return file;
    }

    // Simulates the rest of the open copy's day and ends it, with its seed.
    void EndOwnDay(const std::string& where) {
        const int today = g_League.CurrentDay;
        plat::SeedRandom(SeedOf(open_, today));
        CDaySimulation(view_).SimulateDay();
        EXPECT_EQ(g_League.CurrentDay, today + 1) << where << ": " << names_[open_] << " did not end day " << today;
    }

    // Puts the file in place in the open copy and imports it into today;
    // the notices it showed joined through notice.
    bool TryImport(int gameId, const std::string& file, std::string& notice) {
        WriteFile(gameId, file);
        view_.notices.clear();
        const bool taken = ImportGameResult(gameId, g_League.CurrentDay, false, view_);
        notice = JoinNotices(view_.notices);
        return taken;
    }

    std::string names_[2];
};

} // namespace gameimport
