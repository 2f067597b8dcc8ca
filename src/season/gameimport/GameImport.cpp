#include "season/gameimport/GameImport.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>
#include <utility>

#include "game/GameFinances.h"
#include "game/InjuryTable.h"
#include "game/PostGame.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/Player.h"
#include "records/Park.h"
#include "records/PostseasonSeries.h"
#include "records/ScheduleDay.h"
#include "records/ScoutingView.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "season/DaySimulation.h"
#include "season/EndDay.h"
#include "season/gameimport/GameImportLines.h"
#include "season/gameimport/ImportedCounts.h"
#include "season/gameimport/ImportedDerivation.h"
#include "season/gameimport/ImportedFieldTable.h"
#include "season/gameimport/ImportedMilestones.h"
#include "season/gameimport/ImportedRecords.h"
#include "season/SeasonView.h"

namespace {

bool InRange(long long value, long long low, long long high) { return value >= low && value <= high; }

constexpr int kInjuryCauses = 8;
constexpr int kLineupPlaces = 9;
constexpr int kMostRuns = 999;
constexpr int kMostInnings = 99;

// The first index later code reads from a player's record that is out of
// its range, by name; null when all fit.
const char* DamagedIndex(const PlayerRecord& p) {
    if (!InRange(p.InjuryDays, 0, 255)) return "injury days";
    if (!InRange(p.InjuryType, 0, g_InjuryTypes.GetSize())) return "injury type";
    if (!InRange(p.BattingGameLogCount, 0, kBattingGameLogCapacity)) return "batting game log";
    if (!InRange(p.PitchingGameLogCount, 0, kPitchingGameLogCapacity)) return "pitching game log";
    return nullptr;
}

std::string PlayerText(int id) { return "player " + std::to_string(id); }
std::string TeamText(int n) { return "team " + std::to_string(n); }

// One team section against the league's team n: "" when it fits. Collects
// the section's player ids and what its players add to their fielding.
std::string SectionProblem(const SExportedTeam& section, int n, const STeamResult& result, SImportSide side,
                           std::set<int>& ids, SImportTeam& derived) {
    if (section.Team.TeamNumber != n)
        return "it gives " + TeamText(n) + " the team number " + std::to_string(section.Team.TeamNumber);
    CTeam team;
    team.Load(n);
    const std::set<int> organisation(std::begin(team.PlayerSlots) + kOrganisationSlots.First,
                                     std::begin(team.PlayerSlots) + kOrganisationSlots.End);
    const std::set<int> active(std::begin(team.PlayerSlots) + kActiveSlots.First,
                               std::begin(team.PlayerSlots) + kActiveSlots.End);
    if (section.Players.size() != section.Lines.size())
        return "it gives " + TeamText(n) + " " + std::to_string(section.Players.size()) + " players and " +
               std::to_string(section.Lines.size()) + " game lines";
    // The file shows the players as the team's scouting director sees them
    // (the export builds the roster through him); the league's records are
    // looked at the same way before they are compared.
    const CCoach* scout = nullptr;
    if (g_League.CoachSystemOn) {
        team.LoadStaff();
        scout = team.FindStaff(STAFF_SCOUTING_DIRECTOR);
    }
    side.View = SRatingsView{g_League.CoachSystemOn != 0, scout};
    int starts = 0;
    for (std::size_t i = 0; i < section.Players.size(); ++i) {
        const PlayerRecord& body = section.Players[i];
        const int id = body.PlayerId;
        if (!InRange(id, 1, g_Players.GetSize()) || !organisation.contains(id) || g_Players[id - 1]->IsEmptySlot)
            return "it names " + PlayerText(id) + ", who is not on " + TeamText(n);
        if (!ids.insert(id).second) return "it names " + PlayerText(id) + " twice";
        CPlayer own = *g_Players[id - 1];
        if (g_League.CoachSystemOn) {
            // Looked at as a copy without an id: the memo of each player's
            // last view (records/ScoutingView.h) is of the league's own.
            own.PlayerId = 0;
            ApplyScoutingView(own, scout);
            own.PlayerId = static_cast<std::int16_t>(id);
        }
        const CExportedGameLine& line = section.Lines[i];
        if (line.PlayerId != id) return PlayerText(id) + "'s game line is " + PlayerText(line.PlayerId) + "'s";
        if (!InRange(line.InjuredInGame, 0, 1) || !InRange(line.InjuryCause, 0, kInjuryCauses - 1))
            return PlayerText(id) + "'s game line has a damaged injury";
        // Only a player of the active roster who is fit, or playing hurt, can
        // take the field.
        if (PlayedInGame(own.Body(), body, line) &&
            (!active.contains(id) || (own.InjuryDays != 0 && own.PlayingHurt == 0)))
            return "it gives a game to " + PlayerText(id) + ", who was not available";
        if (std::string problem = PlayerCountsProblem(own.Body(), body, line, !result.RegularSeason, result.Plays);
            !problem.empty())
            return problem;
        if (const char* index = DamagedIndex(body)) return PlayerText(id) + "'s record is damaged: " + index;
        if (std::string problem = InjuryChangeProblem(own.Body(), body, line.InjuredInGame != 0); !problem.empty())
            return problem;
        if (std::string problem = DerivedPlayerProblem(own.Body(), body, line, side); !problem.empty())
            return problem;
        AddFieldingGrowth(own.Body(), body, derived.FieldingAdded);
        AddSideFielding(own.Body(), body, derived.SideFielding);
        starts += body.SeasonBatting.GamesStarted - own.SeasonBatting.GamesStarted;
        if (line.Pitching.GamesStarted > 0 || body.ThisWeekPitching.GamesStarted != own.ThisWeekPitching.GamesStarted)
        {
            derived.StarterThrowsRight = own.Throws == 'R';
            derived.StarterId = id;
        }
    }
    // Nine places in the order start a game.
    if (starts > kLineupPlaces) return "it gives " + TeamText(n) + " more starters than a lineup has";
    return TeamCountsProblem(team.Record(), section.Team, result);
}

// The one player whose Player of the Game count the file raises, through
// found (0 when none): "" when it is at most one player, by one, who played.
std::string PlayerOfGameProblem(const SGameResultFile& file, int& found) {
    found = 0;
    for (const SExportedTeam* section : {&file.Away, &file.Home})
        for (std::size_t i = 0; i < section->Players.size() && i < section->Lines.size(); ++i) {
            const PlayerRecord& body = section->Players[i];
            if (!InRange(body.PlayerId, 1, g_Players.GetSize())) continue;
            const PlayerRecord& own = g_Players[body.PlayerId - 1]->Body();
            const int raised = body.Awards[AWARD_PLAYER_OF_THE_GAME] - own.Awards[AWARD_PLAYER_OF_THE_GAME];
            if (raised == 0) continue;
            const std::string who = PlayerText(body.PlayerId);
            if (raised != 1) return "it gives " + who + " other player of the game awards than the game";
            if (found != 0) return "it names more than one player of the game: " + PlayerText(found) + " and " + who;
            if (!PlayedInGame(own, body, section->Lines[i]))
                return "its player of the game did not play: " + who;
            found = body.PlayerId;
        }
    return "";
}

// The farthest a home run goes in the park (game/HitsAndHomeRuns.cpp, each
// draw of RandomInt(n) at most n): a long drive, or a fence and the carry
// over it.
int LongestHomeRunIn(const CPark& park) {
    constexpr int kLongestDrive = 415 + 40 + 20 + 30 + 80;
    constexpr int kStandardDeepestFence = 405;
    constexpr int kMostCarry = 40;
    int fence = kStandardDeepestFence;
    for (const std::int16_t feet : park.FenceDistance) fence = std::max<int>(fence, feet);
    return std::max(kLongestDrive, fence + kMostCarry);
}

// A full park's crowd may pass its capacity by the 25 the crowd's draw adds
// (game/Attendance.cpp).
constexpr int kMostCrowdAboveCapacity = 25;

} // namespace

std::string GameImportProblem(const SGameResultFile& file, int gameId, int displayedDay,
                              const CScheduleDayRecord& day, int& slot, CTeamRecord (&given)[2]) {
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
    int playerOfGame = 0;
    if (std::string problem = PlayerOfGameProblem(file, playerOfGame); !problem.empty()) return problem;
    CTeam homeTeam;
    homeTeam.Load(s.HomeTeam);
    CPark park;
    park.Load(homeTeam.HomePark);
    SImportSide sides[2];
    const SExportedTeam* sections[2] = {&file.Away, &file.Home};
    for (int i = 0; i < 2; ++i) {
        SImportSide& side = sides[i];
        side.Postseason = !regular;
        side.Home = i == 1;
        side.Won = (i == 0) == awayWon;
        side.Opponent = i == 0 ? s.HomeTeam : s.AwayTeam;
        side.PlayerOfGame = playerOfGame;
        side.LongestHomeRun = LongestHomeRunIn(park);
        side.Day = g_League.Day;
        side.Month = g_League.Month;
        side.Innings = t.InningsPlayed;
        for (const CExportedGameLine& line : sections[i]->Lines) {
            side.OutsInField += 3 * line.Pitching.Innings + line.Pitching.Thirds;
            side.PlateAppearances += line.Batting.PlateAppearances;
            side.Runs += line.Batting.Runs;
        }
        for (const CExportedGameLine& line : sections[1 - i]->Lines) {
            side.OpponentPlateAppearances += line.Batting.PlateAppearances;
            side.OpponentStealAttempts += line.Batting.StolenBases + line.Batting.CaughtStealing;
        }
        // The other side's pitchers' hands and batters' sides (their records
        // are checked against the league's below).
        const SExportedTeam& other = *sections[1 - i];
        for (std::size_t k = 0; k < other.Lines.size() && k < other.Players.size(); ++k) {
            const SplitPitchingLine& p = other.Lines[k].Pitching;
            if (p.Games > 0 || p.BattersFaced > 0 || p.Innings > 0 || p.Thirds > 0)
                AddPitcherHand(side.OpponentPitchers, other.Players[k].Throws);
            if (other.Lines[k].Batting.PlateAppearances > 0) AddBatterSide(side.OpponentBatters, other.Players[k].Bats);
            AddOpponentLine(side.OpponentLines, other.Players[k], other.Lines[k]);
        }
    }
    std::set<int> ids;
    SImportTeam derived[2];
    if (std::string problem = SectionProblem(file.Away, s.AwayTeam, away, sides[0], ids, derived[0]); !problem.empty())
        return problem;
    if (std::string problem = SectionProblem(file.Home, s.HomeTeam, home, sides[1], ids, derived[1]); !problem.empty())
        return problem;
    const auto pitcherFits = [&](int id) { return id == 0 || ids.contains(id); };
    for (const int id : {t.WinningPitcherId, t.LosingPitcherId})
        if (!pitcherFits(id)) return "its decision goes to " + PlayerText(id) + ", who is not one of its players";
    CTeam league[2];
    for (int i = 0; i < 2; ++i) {
        league[i].Load(i == 0 ? s.AwayTeam : s.HomeTeam);
        derived[i].League = &league[i].Record();
        derived[i].Exported = &sections[i]->Team;
        derived[i].Lines = sections[i]->Lines;
        league[i].LoadStaff();
        derived[i].Salaries = SalariesPerGame(league[i]);
    }
    const int capacity = std::clamp(park.Capacity, 0, kMaxParkCapacity);
    derived[1].ParkCapacity = capacity;
    if (std::string problem = DerivedTeamsProblem(derived[0], derived[1], t, !regular, capacity + kMostCrowdAboveCapacity,
                                                   g_League.GamesPerTeam, given);
        !problem.empty())
        return problem;
    return "";
}

namespace {

std::string TeamName(int n) {
    CTeam team;
    team.Load(n);
    return ReadFixedBuffer(team.Name);
}

// The team record the game gives the league (its game fields the file's,
// its rotation moved on from its own) and the file's players.
void TakeTeam(const CTeamRecord& given, const SExportedTeam& section) {
    CTeam team;
    team.Load(section.Team.TeamNumber);
    CopyGameFields(TeamFieldTable(), &team.Record(), &given);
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
    // import changes, its news lines too, reaches the disk in one step at
    // its end.
    CLeagueStep step;
    const plat::TerminationDeferral deferral;
    SGameResultFile file;
    CScheduleDay day;
    if (InRange(displayedDay, 1, kDaysPerYear)) day.Load(displayedDay);
    int slot = -1;
    CTeamRecord given[2]{};
    std::string problem = ReadGameResultFile(path, file) ? "" : "it is damaged";
    if (problem.empty()) problem = GameImportProblem(file, gameId, displayedDay, day, slot, given);
    if (!problem.empty()) {
        view.ShowNotice("Invalid file !", JoinText(path, ": ", problem));
        return false;
    }

    TakeTeam(given[0], file.Away);
    TakeTeam(given[1], file.Home);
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
    // A commit that fails was told, naming the file: the game is not taken
    // (the step reads the league back from its folder).
    if (!step.Commit()) return false;
    if (announce) view.ShowNotice("Import complete !", "");
    return true;
}
