#include "season/GameImport.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>
#include <utility>

#include "game/InjuryTable.h"
#include "game/PostGame.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include "records/GlobalPools.h"
#include "records/HeldRecordFiles.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/Player.h"
#include "records/PostseasonSeries.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "season/DaySimulation.h"
#include "season/EndDay.h"
#include "season/GameImportLines.h"
#include "season/ImportedCounts.h"
#include "season/ImportedMilestones.h"
#include "season/ImportedRecords.h"
#include "season/SeasonView.h"

namespace {

struct SSpan {
    std::size_t Begin;
    std::size_t End;
};

// What a game changes in a team's record: the rotation's next starter, the
// won-lost records with their splits, the standings and the season totals.
// The rest (names, password, roster slots, lineups, the human flag, money)
// stays as the league has it.
const SSpan kGameTeamSpans[] = {
    {offsetof(CTeamRecord, NextStarter), offsetof(CTeamRecord, UsesDh)},
    {offsetof(CTeamRecord, TeamAverage), offsetof(CTeamRecord, Tendencies)},
    {offsetof(CTeamRecord, TotalAttendance), offsetof(CTeamRecord, TotalAttendanceLastYear)},
};

void CopySpans(void* to, const void* from, const SSpan* spans, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        std::memcpy(static_cast<unsigned char*>(to) + spans[i].Begin,
                    static_cast<const unsigned char*>(from) + spans[i].Begin, spans[i].End - spans[i].Begin);
}

bool InRange(long long value, long long low, long long high) { return value >= low && value <= high; }

constexpr int kInjuryCauses = 8;
constexpr int kMostRuns = 999;
constexpr int kMostInnings = 99;

// The indexes later code reads from a player's record.
bool PlayerIndexesFit(const PlayerRecord& p) {
    return InRange(p.InjuryDays, 0, 255) && InRange(p.InjuryType, 0, g_InjuryTypes.GetSize()) &&
           InRange(p.BattingGameLogCount, 0, kBattingGameLogCapacity) &&
           InRange(p.PitchingGameLogCount, 0, kPitchingGameLogCapacity);
}

// One team section against the league's team n: "" when it fits. Collects
// the section's player ids.
std::string SectionProblem(const SExportedTeam& section, int n, const STeamResult& result, std::set<int>& ids) {
    if (section.Team.TeamNumber != n) return "its teams are not this game's";
    CTeam team;
    team.Load(n);
    const std::set<int> organisation(std::begin(team.PlayerSlots) + kOrganisationSlots.First,
                                     std::begin(team.PlayerSlots) + kOrganisationSlots.End);
    if (section.Players.size() != section.Lines.size()) return "its counts do not match";
    for (std::size_t i = 0; i < section.Players.size(); ++i) {
        const PlayerRecord& body = section.Players[i];
        const int id = body.PlayerId;
        if (!InRange(id, 1, g_Players.GetSize()) || !organisation.contains(id) || !ids.insert(id).second)
            return "it names a player not on the team";
        const CPlayer& own = *g_Players[id - 1];
        if (own.IsEmptySlot) return "it names a player not on the team";
        const CExportedGameLine& line = section.Lines[i];
        if (line.PlayerId != id || !InRange(line.InjuredInGame, 0, 1) || !InRange(line.InjuryCause, 0, kInjuryCauses - 1))
            return "a game line is damaged";
        if (std::string problem = PlayerCountsProblem(own.Body(), body, line, !result.RegularSeason, result.Plays);
            !problem.empty())
            return problem;
        if (!PlayerIndexesFit(body)) return "a player's record is damaged";
        if (std::string problem = InjuryChangeProblem(own.Body(), body, line.InjuredInGame != 0); !problem.empty())
            return problem;
    }
    return TeamCountsProblem(team.Record(), section.Team, result);
}

} // namespace

std::string GameImportProblem(const SGameResultFile& file, int gameId, int displayedDay,
                              const CScheduleDayRecord& day, int& slot) {
    if (displayedDay != g_League.CurrentDay || day.DayNumber != displayedDay) return "it is not a game of today";
    slot = -1;
    for (int i = 0; i < kGameSlotsPerDay; ++i)
        if (day.Games[i].GameId == gameId && gameId > 0 && gameId != GAME_KEY_ALL_STAR) slot = i;
    if (slot < 0) return "it is not a game of today";
    const CGameSlot& s = day.Games[slot];
    // Simulated here or imported before: either way it has its result.
    if (s.Played) return "the game has already been played";
    const int teams = g_League.ValidTeamCount();
    if (!InRange(s.AwayTeam, 1, teams) || !InRange(s.HomeTeam, 1, teams) || s.AwayTeam == s.HomeTeam)
        return "its teams are not this game's";
    const CExportedTrailer& t = file.Trailer;
    if (!InRange(t.HomeRuns, 0, kMostRuns) || !InRange(t.AwayRuns, 0, kMostRuns) ||
        !InRange(t.InningsPlayed, 1, kMostInnings) || !InRange(t.IsRestarted, 0, 1))
        return "its result is damaged";
    if (std::string problem = GameLinesProblem(file); !problem.empty()) return problem;
    // Only what this game can add is taken: the result decides the standings
    // and bounds every count (a tie goes to the home team, as it does here).
    const bool awayWon = t.AwayRuns > t.HomeRuns;
    const int plays = MostPlaysInGame(t.InningsPlayed, t.HomeRuns, t.AwayRuns);
    const bool regular = g_League.InPostseason == 0;
    const STeamResult away{awayWon, t.AwayRuns, t.HomeRuns, false, regular, plays, file.Away.Lines};
    const STeamResult home{!awayWon, t.HomeRuns, t.AwayRuns, true, regular, plays, file.Home.Lines};
    std::set<int> ids;
    if (std::string problem = SectionProblem(file.Away, s.AwayTeam, away, ids); !problem.empty()) return problem;
    if (std::string problem = SectionProblem(file.Home, s.HomeTeam, home, ids); !problem.empty()) return problem;
    const auto pitcherFits = [&](int id) { return id == 0 || ids.contains(id); };
    if (!pitcherFits(t.WinningPitcherId) || !pitcherFits(t.LosingPitcherId)) return "its result is damaged";
    return "";
}

namespace {

std::string TeamName(int n) {
    CTeam team;
    team.Load(n);
    return ReadFixedBuffer(team.Name);
}

void TakeTeam(const SExportedTeam& section) {
    CTeam team;
    team.Load(section.Team.TeamNumber);
    CopySpans(&team.Record(), &section.Team, std::data(kGameTeamSpans), std::size(kGameTeamSpans));
    team.SaveInPlace();
    for (const PlayerRecord& body : section.Players) g_Players[body.PlayerId - 1]->Body() = body;
}

} // namespace

bool ImportGameResult(int gameId, int displayedDay, bool announce, ISeasonView& view) {
    const std::string path = GameResultFilePath(gameId);
    if (!plat::FileExists(path)) {
        view.ShowNotice("File not found :", path);
        return false;
    }
    // The checks and the changes run on the same held records, and what the
    // import changes reaches the disk in one commit at its end.
    const CHeldRecordFiles held = HoldSeasonRunFiles();
    const plat::TerminationDeferral deferral;
    SGameResultFile file;
    CScheduleDay day;
    if (InRange(displayedDay, 1, kDaysPerYear)) day.Load(displayedDay);
    int slot = -1;
    std::string problem = ReadGameResultFile(path, file) ? "" : "it is damaged";
    if (problem.empty()) problem = GameImportProblem(file, gameId, displayedDay, day, slot);
    if (!problem.empty()) {
        view.ShowNotice("Invalid file !", JoinText(path, ": ", problem));
        return false;
    }

    TakeTeam(file.Away);
    TakeTeam(file.Home);
    const CExportedTrailer& t = file.Trailer;
    const CGameSlot& s = day.Games[slot];
    SScheduleResult result;
    result.GameKey = gameId;
    result.HomeTeam = s.HomeTeam;
    result.AwayTeam = s.AwayTeam;
    result.HomeRuns = t.HomeRuns;
    result.AwayRuns = t.AwayRuns;
    result.Innings = t.InningsPlayed;
    result.WinningPitcherId = t.WinningPitcherId;
    result.LosingPitcherId = t.LosingPitcherId;
    RecordResultInScheduleDay(result, day);
    day.Save(displayedDay);
    // A tie goes to the home team, as it does for a game played here.
    if (g_League.InPostseason) RecordPostseasonWin(g_League, t.AwayRuns > t.HomeRuns ? result.AwayTeam : result.HomeTeam);
    if (t.IsRestarted)
        view.ShowNotice(JoinText("The game ", TeamName(result.AwayTeam), " @ ", TeamName(result.HomeTeam)),
                        "was RESTARTED !!!");

    const SImportedGame game{&file, t.InningsPlayed, result.AwayTeam, result.HomeTeam};
    CheckImportedMilestones(game);
    CheckImportedBattingRecords(game);
    CheckImportedPitchingRecords(game);

    day.Load(displayedDay);
    if (AllGamesPlayed(day) && displayedDay == g_League.CurrentDay) EndDay(g_League);
    // A commit that fails was told, naming the file: the game is not taken.
    if (!CommitLeague()) {
        ReloadLeagueFromFolder();
        return false;
    }
    if (announce) view.ShowNotice("Import complete !", "");
    return true;
}
