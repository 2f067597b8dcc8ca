#pragma once
// A copy of the shipped league in internet league mode where one game of
// today is played with its result exported, and the league is then put back
// as it was before the game, with the result file in place: the start of a
// game import.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/GameView.h"
#include "game/InGameInjuries.h"
#include "game/InjuryTable.h"
#include "game/ResultExport.h"
#include "platform/Random.h"
#include "players/Development.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/PlayerRatings.h"
#include "records/Player.h"
#include "records/ScheduleDay.h"
#include "records/ScoutingView.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/DaySimulation.h"
#include "season/gameimport/GameImport.h"
#include "season/RecordBookVisit.h"
#include "support/ShippedLeagueCopy.h"
#include "support/TempFolder.h"

namespace gameimport {

namespace fs = std::filesystem;

// A hidden game that answers yes to the export.
class ExportingGameView : public CNullGameView {
public:
    bool AskYesNo(const std::string&, const std::string&) override { return true; }
};

class RecordingView : public ISeasonView {
public:
    void ShowNotice(const std::string& first, const std::string& second) override {
        notices.push_back(first + "|" + second);
    }
    void ShowNotice3(const std::string& first, const std::string& second, const std::string& third) override {
        notices.push_back(first + "|" + second + "|" + third);
    }
    // The manager exports a game he simulates from its card; the rest is No.
    bool AskYesNo(const std::string& first, const std::string&) override {
        return first == "Export the results to a file ?";
    }
    CGameView& GameView(bool) override { return game; }
    std::vector<std::string> notices;
    ExportingGameView game;
};

// Every file of the league folder, its sub-folders included.
inline std::map<std::string, std::string> LeagueFiles() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(LeagueFolderPath()))
        if (entry.is_regular_file()) files[entry.path().string()] = ReadWholeFile(entry.path().string());
    return files;
}

// Every file of the league folder but the result file of the game.
inline std::map<std::string, std::string> LeagueFilesWithoutResult(int gameId) {
    auto files = LeagueFiles();
    files.erase(GameResultFilePath(gameId));
    return files;
}

struct SPlayedGame {
    int Id = 0;
    int Slot = -1;
    int Away = 0, Home = 0;
    std::string File;
    std::map<int, std::string> Bodies;  // player id -> record bytes
    CTeamRecord Teams[2]{};
    CGameSlot Result{};
};

class GameImportTest : public ShippedLeagueCopy {
protected:
    GameImportTest() : ShippedLeagueCopy({fname::kEras, fname::kInjuryTable}) {}
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) return;
        LoadInjuryTable();
        plat::SeedRandom(11u);
        g_League.InternetLeague = 1;
        g_League.SimulateMinors = 0;
        ASSERT_TRUE(CommitLeague());
        backup_ = (fs::path(ProgramDir()) / "before").string();
        fs::copy(LeagueFolderPath(), backup_, fs::copy_options::recursive);
        book_.emplace();
    }
    void TearDown() override {
        book_.reset();
        g_InjuryTypes.DeleteAll();
        ShippedLeagueCopy::TearDown();
    }

    // The slots of today that hold a league game, in order.
    static std::vector<int> GameSlotsOfToday() {
        CScheduleDay day;
        day.Load(g_League.CurrentDay);
        std::vector<int> slots;
        for (int i = 0; i < kGameSlotsPerDay; ++i)
            if (day.Games[i].GameId > 0 && day.Games[i].GameId != GAME_KEY_ALL_STAR) slots.push_back(i);
        return slots;
    }
    // The home team of today's game in the slot.
    static int HomeTeamOfToday(int slot) {
        CScheduleDay day;
        day.Load(g_League.CurrentDay);
        return day.Games[slot].HomeTeam;
    }

    // Plays the game of today's slot with an export and keeps what it left.
    SPlayedGame PlaySlot(int slot) {
        SPlayedGame played;
        const int today = g_League.CurrentDay;
        CScheduleDay day;
        day.Load(today);
        played.Slot = slot;
        played.Id = day.Games[slot].GameId;
        played.Away = day.Games[slot].AwayTeam;
        played.Home = day.Games[slot].HomeTeam;
        CDaySimulation simulation(view_);
        simulation.PlayGame(slot, true);
        view_.notices.clear();  // where the file went: the play's, not the import's
        day.Load(today);
        played.Result = day.Games[slot];
        for (int side = 0; side < 2; ++side) {
            CTeam team;
            team.Load(side == 0 ? played.Away : played.Home);
            played.Teams[side] = team.Record();
            for (int s = kOrganisationSlots.First; s < kOrganisationSlots.End; ++s) {
                const int id = team.PlayerSlots[s];
                if (id < 1 || id > g_Players.GetSize()) continue;
                const PlayerRecord& body = g_Players[id - 1]->Body();
                played.Bodies[id] = std::string(reinterpret_cast<const char*>(&body), sizeof body);
            }
        }
        played.File = ReadWholeFile(GameResultFilePath(played.Id));
        return played;
    }

    // Plays the first game of today with an export, keeps what it left, then
    // puts the league back as it was before the game with the file in place.
    SPlayedGame PlayAndRewind() {
        const std::vector<int> slots = GameSlotsOfToday();
        if (slots.empty()) return {};
        SPlayedGame played = PlaySlot(slots.front());
        Rewind();
        return played;
    }
    void Rewind() {
        ReopenAfter([this] {
            fs::remove_all(LeagueFolderPath());
            fs::copy(backup_, LeagueFolderPath(), fs::copy_options::recursive);
        });
    }
    // Closes the open league, lets `move` change its folder on disk, then
    // opens what the folder holds.
    template <typename Move>
    void ReopenAfter(Move move) {
        book_.reset();
        ResetLeagueState();
        move();
        g_League.Load();
        g_League.LoadPlayers();
        book_.emplace();
    }
    // Ends the regular season after today: every later game leaves the
    // schedule, so the end of the next day sets up the postseason.
    static void EndRegularSeasonAfterToday() {
        for (int d = g_League.CurrentDay + 1; d <= kDaysPerYear; ++d) {
            CScheduleDay day;
            day.Load(d);
            for (CGameSlot& slot : day.Games) slot = CGameSlot{};
            day.Save(d);
        }
    }
    // Plays on to the first day of the postseason that has a game.
    void PlayOnToThePostseason() {
        EndRegularSeasonAfterToday();
        for (int d = 0; d < 10 && (g_League.InPostseason == 0 || GameSlotsOfToday().empty()); ++d)
            CDaySimulation(view_).SimulateDay();
        ASSERT_NE(g_League.InPostseason, 0);
    }
    // The league as it is now becomes the point Rewind goes back to.
    void KeepAsRewindPoint() {
        fs::remove_all(backup_);
        fs::copy(LeagueFolderPath(), backup_, fs::copy_options::recursive);
    }
    static void WriteFile(int id, const std::string& bytes) {
        fs::create_directories(fs::path(GameResultFilePath(id)).parent_path());
        ASSERT_TRUE(WriteGameResultFile(GameResultFilePath(id), bytes));
    }

    std::string backup_;
    std::optional<CRecordBookVisit> book_;
    RecordingView view_;
};

// One game of today played and the league rewound: the file in place and
// as parsed.
class PlayedGameImportTest : public GameImportTest {
protected:
    void SetUp() override {
        GameImportTest::SetUp();
        if (!Loaded()) return;
        played_ = PlayAndRewind();
        ASSERT_GT(played_.Id, 0);
        ASSERT_TRUE(ParseGameResultFile(played_.File, honest_));
    }
    std::map<std::string, std::string> LeagueFilesWithoutTheResult() const {
        return LeagueFilesWithoutResult(played_.Id);
    }

    SPlayedGame played_;
    SGameResultFile honest_;
};

// Two copies of the league: the open one in the league's folder, the other
// parked beside it (the fixture's backup, the first copy's twin, unless a
// test parks another).
class TwoCopiesImportTest : public GameImportTest {
protected:
    void SetUp() override {
        GameImportTest::SetUp();
        if (!Loaded()) return;
        parked_ = (fs::path(ProgramDir()) / "parked").string();
        fs::rename(backup_, parked_);
    }
    // Opens a copy, parking the other one in its place.
    void Open(int copy) {
        if (copy == open_) return;
        ReopenAfter([this] {
            const std::string swapping = (fs::path(ProgramDir()) / "swapping").string();
            fs::rename(LeagueFolderPath(), swapping);
            fs::rename(parked_, LeagueFolderPath());
            fs::rename(swapping, parked_);
        });
        open_ = copy;
    }
    std::string FolderOf(int copy) const { return copy == open_ ? LeagueFolderPath() : parked_; }

    std::string parked_;
    int open_ = 0;
};

// The league's team record of a side of the file, and a team record put
// back into the league.
inline CTeamRecord LeagueTeam(const SExportedTeam& side) {
    CTeam team;
    team.Load(side.Team.TeamNumber);
    return team.Record();
}
inline void PutBack(const CTeamRecord& record) {
    CTeam team;
    team.Load(record.TeamNumber);
    team.Record() = record;
    ASSERT_TRUE(team.SaveInPlace());
}
// The side of the file a player plays for.
inline SExportedTeam& SideOf(SGameResultFile& f, int id) {
    for (SExportedTeam* side : {&f.Away, &f.Home})
        for (const CExportedGameLine& line : side->Lines)
            if (line.PlayerId == id) return *side;
    throw std::runtime_error("no such player in the file");
}

// The league's names of a team (its club name) and of a player ("First
// Last").
inline std::string TeamNameOf(int team) {
    CTeam t;
    t.Load(team);
    return ReadFixedBuffer(t.Record().Name);
}
inline std::string PlayerNameOf(int id) {
    const PlayerRecord& p = g_Players[id - 1]->Body();
    return ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName);
}

// The words of a notice that the copy that played the game is out of step
// with the league for a team ("out of step with this league for Copper
// Springs (team 4)").
inline constexpr const char* kOutOfStep = "out of step with this league for ";
inline std::string OutOfStepFor(int team) {
    return kOutOfStep + TeamNameOf(team) + " (team " + std::to_string(team) + ")";
}
// What the notice says of the record that differs: the team's games, or a
// player's games, his place on the team or his injury, the player named as
// given ("Ann Lee (player 12)").
inline std::string OutOfStepRecordWords(EOutOfStep record, const std::string& named) {
    switch (record) {
    case EOutOfStep::TeamGames: return "the team's games differ.";
    case EOutOfStep::PlayerGames: return "the games of " + named + " differ.";
    case EOutOfStep::PlayerNotOnTeam: return named + " is not on the team here.";
    case EOutOfStep::PlayerHurt: return named + " is hurt here.";
    case EOutOfStep::TeamPark: return "the team's park holds another number of fans on his copy than here.";
    case EOutOfStep::None: break;
    }
    return "(no record)";
}
// The words for a team over one of its records, the team and the player
// named by the league's names.
inline std::string OutOfStepWords(int team, EOutOfStep record, int player = 0) {
    const std::string named = record == EOutOfStep::TeamGames || record == EOutOfStep::TeamPark
                                  ? ""
                                  : PlayerNameOf(player) + " (player " + std::to_string(player) + ")";
    return OutOfStepFor(team) + ": " + OutOfStepRecordWords(record, named);
}
// A notice of a refused file: damaged or forged ("Invalid file !" and the
// file's path), or out of step.
inline bool IsRefusal(const std::string& notice, int gameId) {
    return notice.rfind("Invalid file !|" + GameResultFilePath(gameId), 0) == 0 ||
           (notice.rfind("Game " + std::to_string(gameId) + " is not imported.|", 0) == 0 &&
            notice.find(kOutOfStep) != std::string::npos);
}

// The file and its players, for the tests that forge one.
template <typename T>
inline void AppendBytes(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The file as the export lays it out.
inline std::string FileBytes(const SGameResultFile& file) {
    std::string bytes;
    for (const SExportedTeam* side : {&file.Away, &file.Home}) {
        AppendBytes(bytes, side->Team);
        AppendBytes(bytes, static_cast<std::int32_t>(side->Players.size()));
        for (const PlayerRecord& body : side->Players) AppendBytes(bytes, body);
        for (const CExportedGameLine& line : side->Lines) AppendBytes(bytes, line);
    }
    AppendBytes(bytes, file.Trailer);
    return bytes;
}

// A player of the file: his record and his game line.
struct SFilePlayer {
    PlayerRecord& Body;
    CExportedGameLine& Line;
};

inline SFilePlayer FindPlayer(SGameResultFile& file, const std::function<bool(const CExportedGameLine&)>& wanted,
                       bool homeFirst = false) {
    for (SExportedTeam* side : homeFirst ? std::vector{&file.Home, &file.Away} : std::vector{&file.Away, &file.Home})
        for (std::size_t i = 0; i < side->Lines.size(); ++i)
            if (wanted(side->Lines[i])) return {side->Players[i], side->Lines[i]};
    throw std::runtime_error("no such player in the file");
}

inline SFilePlayer Batter(SGameResultFile& f) {
    return FindPlayer(f, [](const CExportedGameLine& l) { return l.Batting.PlateAppearances > 0; });
}
inline SFilePlayer Pitcher(SGameResultFile& f, int id) {
    return FindPlayer(f, [id](const CExportedGameLine& l) { return l.PlayerId == id; });
}
inline bool EmptyLine(const CExportedGameLine& l) {
    return l.Batting.PlateAppearances == 0 && l.Batting.Runs == 0 && l.Pitching.Games == 0 &&
           l.Pitching.BattersFaced == 0 && l.InjuredInGame == 0;
}
// A player of the home side who sat the game out.
inline SFilePlayer Unhurt(SGameResultFile& f) {
    return FindPlayer(
        f, [](const CExportedGameLine& l) { return EmptyLine(l) && l.PlayerId > 0; }, true);
}

template <typename Count>
inline void AddTo(Count& count, int value) {
    count = static_cast<Count>(count + value);
}

// A player with his ratings and values computed from his talent and rate
// lines as the export shows them: through his team's scouting director when
// the coach system is on.
inline PlayerRecord AsExported(CPlayer player, int teamNumber) {
    ComputeDisplayRatings(player);
    ComputePlayerValues(player);
    if (g_League.CoachSystemOn) {
        CTeam team;
        team.Load(teamNumber);
        team.LoadStaff();
        const std::int16_t id = player.PlayerId;
        player.PlayerId = 0;
        ApplyScoutingView(player, team.FindStaff(STAFF_SCOUTING_DIRECTOR));
        player.PlayerId = id;
    }
    return player.Body();
}

// The league's player after the collapse a season-ending injury may bring
// (the engine's own, drawn now), as the export shows him.
inline PlayerRecord CollapsedAsExported(int id, int teamNumber) {
    CTeam team;
    team.Load(teamNumber);
    team.LoadStaff();
    CPlayer player = *g_Players[id - 1];
    CollapsePlayerRatings(player, team);
    return AsExported(player, teamNumber);
}

// The fields a collapse and the engine's recomputing of it change.
inline void CopyRatingsSpans(PlayerRecord& to, const PlayerRecord& from) {
    const auto copy = [&](std::size_t begin, std::size_t end) {
        std::memcpy(reinterpret_cast<char*>(&to) + begin, reinterpret_cast<const char*>(&from) + begin, end - begin);
    };
    copy(offsetof(PlayerRecord, BattingTalent), offsetof(PlayerRecord, PostseasonBatting));
    copy(offsetof(PlayerRecord, PitchingRates), offsetof(PlayerRecord, PostseasonPitching));
    copy(offsetof(PlayerRecord, Value), offsetof(PlayerRecord, MostRunsInGame));
}

// The first type of the injury table an injury on the play type can be
// for the days (the engine draws among such types), or null.
inline const CInjuryType* InjuryTypeFor(int playType, int days) {
    for (int n = 1; n <= g_InjuryTypes.GetSize(); ++n)
        if (const CInjuryType* t = FindInjuryType(n);
            t && t->FollowsCause(playType + 1) && t->MinDays <= days && t->MaxDays >= days)
            return t;
    return nullptr;
}

// Marks the file's player hurt in the game on the play type for the days as
// the engine leaves him: the first type that fits, out (status 5) or, when
// the type lets him and dayToDay asks, playing hurt with its loss (6).
inline void InjureInFile(SFilePlayer p, int playType, int days, bool dayToDay = false) {
    const CInjuryType* type = InjuryTypeFor(playType, days);
    if (!type) throw std::runtime_error("no injury type fits");
    p.Line.InjuredInGame = 1;
    p.Line.InjuryCause = playType;
    p.Body.InjuryDays = static_cast<std::int16_t>(days);
    p.Body.InjuryType = static_cast<std::int16_t>(type->Number);
    if (dayToDay && type->PlayingHurtLoss != 0) {
        p.Body.PlayingHurt = 1;
        p.Body.EffectivenessLoss = static_cast<std::int16_t>(type->PlayingHurtLoss);
    }
    p.Body.GameStatus = p.Body.PlayingHurt ? GAMESTATUS_DAY_TO_DAY : GAMESTATUS_INJURED;
}

// A manager sets his team his way on his copy of the league: he bats it in
// another order, gives his utility players other shares of the starts,
// orders his bullpen and rotation his way (not the spot that starts today),
// sets every tendency one step on and signs as `manager`.
inline void MakeTeamOwn(CTeamRecord& team, const char* manager) {
    for (CLineup& lineup : team.Lineups) std::swap(lineup.Spots[0], lineup.Spots[1]);
    for (CDepthChart& chart : team.DepthCharts)
        for (auto& position : chart.Positions)
            for (int entry = 2; entry < kDepthChartEntries; ++entry)
                if (position[entry].PlayerId != 0)
                    position[entry].StartPct = static_cast<std::uint8_t>(
                        position[entry].StartPct >= 50 ? position[entry].StartPct - 10 : position[entry].StartPct + 10);
    std::swap(team.MiddleRelievers[0], team.MiddleRelievers[1]);
    std::swap(team.SetupRelievers[0], team.SetupRelievers[1]);
    const int today = team.NextStarter - 1;
    std::swap(team.Rotation[(today + 1) % team.RotationSize], team.Rotation[(today + 2) % team.RotationSize]);
    for (std::int8_t& tendency : team.Tendencies) tendency = static_cast<std::int8_t>(tendency >= 2 ? -2 : tendency + 1);
    std::memset(team.ManagerName, 0, sizeof team.ManagerName);
    std::memcpy(team.ManagerName, manager, std::min(std::strlen(manager), sizeof team.ManagerName - 1));
}

} // namespace gameimport
