#include "season/gameimport/GameImport.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include "game/Attendance.h"
#include "game/GameFinances.h"
#include "game/InjuryTable.h"
#include "game/farm/MinorLeagueGame.h"
#include "game/PostGame.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/NameText.h"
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
#include "season/gameimport/ImportedMoney.h"
#include "season/gameimport/ImportedRebase.h"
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

SImportRefusal Refused(std::string problem) { return {std::move(problem)}; }

// The words of the record that differs, its player named as given.
std::string OutOfStepWords(EOutOfStep record, const std::string& player) {
    switch (record) {
    case EOutOfStep::TeamGames: return "the team's games differ.";
    case EOutOfStep::PlayerGames: return "the games of " + player + " differ.";
    case EOutOfStep::PlayerNotOnTeam: return player + " is not on the team here.";
    case EOutOfStep::PlayerHurt: return player + " is hurt here.";
    case EOutOfStep::TeamPark: return "the team's park holds another number of fans on his copy than here.";
    case EOutOfStep::None: break;
    }
    return "its records differ.";
}

// A refusal because the copy is out of step for team n, over the record of
// player id (0 for the team's own).
SImportRefusal OutOfStep(int team, EOutOfStep record, int id = 0) {
    return {OutOfStepWords(record, PlayerText(id)), team, record, id};
}

// The league's players of one section, in file order, looked at as the
// file shows them: through the scouting director of the league's team.
struct SSectionPlayers {
    std::unique_ptr<CTeam> Team;  // the league's, whose scouting director View holds
    SRatingsView View;
    std::vector<PlayerRecord> Own;
};

// The ids of one section against the league's team n: "" when every player
// is a player of its organisation, named once, with his own game line.
SImportRefusal SectionIdsProblem(const SExportedTeam& section, int n, std::set<int>& ids) {
    if (section.Team.TeamNumber != n)
        return Refused("it gives " + TeamText(n) + " the team number " + std::to_string(section.Team.TeamNumber));
    if (section.Players.size() != section.Lines.size())
        return Refused("it gives " + TeamText(n) + " " + std::to_string(section.Players.size()) + " players and " +
                       std::to_string(section.Lines.size()) + " game lines");
    CTeam team;
    team.Load(n);
    const std::set<int> organisation(std::begin(team.PlayerSlots) + kOrganisationSlots.First,
                                     std::begin(team.PlayerSlots) + kOrganisationSlots.End);
    for (std::size_t i = 0; i < section.Players.size(); ++i) {
        const PlayerRecord& body = section.Players[i];
        const int id = body.PlayerId;
        if (!InRange(id, 1, g_Players.GetSize()) || g_Players[id - 1]->IsEmptySlot)
            return Refused("it names " + PlayerText(id) + ", who is not in the league");
        // The copy's own days traded, signed or released him.
        if (!organisation.contains(id)) return OutOfStep(n, EOutOfStep::PlayerNotOnTeam, id);
        if (!ids.insert(id).second) return Refused("it names " + PlayerText(id) + " twice");
        const CExportedGameLine& line = section.Lines[i];
        if (line.PlayerId != id) return Refused(PlayerText(id) + "'s game line is " + PlayerText(line.PlayerId) + "'s");
        if (!InRange(line.InjuredInGame, 0, 1) || !InRange(line.InjuryCause, 0, kInjuryCauses - 1))
            return Refused(PlayerText(id) + "'s game line has a damaged injury");
        if (const char* index = DamagedIndex(body)) return Refused(PlayerText(id) + "'s record is damaged: " + index);
    }
    return {};
}

// The league's players of the section (its team n) as the file shows them.
SSectionPlayers LeaguePlayersOf(const SExportedTeam& section, int n) {
    SSectionPlayers players;
    players.Team = std::make_unique<CTeam>();
    CTeam& team = *players.Team;
    team.Load(n);
    // The file shows the players as the team's scouting director sees them
    // (the export builds the roster through him); the league's records are
    // looked at the same way before they are compared.
    const CCoach* scout = nullptr;
    if (g_League.CoachSystemOn) {
        team.LoadStaff();
        scout = team.FindStaff(STAFF_SCOUTING_DIRECTOR);
    }
    players.View = SRatingsView{g_League.CoachSystemOn != 0, scout};
    for (const PlayerRecord& body : section.Players) {
        const int id = body.PlayerId;
        CPlayer own = *g_Players[id - 1];
        if (g_League.CoachSystemOn) {
            // Looked at as a copy without an id: the memo of each player's
            // last view (records/ScoutingView.h) is of the league's own.
            own.PlayerId = 0;
            ApplyScoutingView(own, scout);
            own.PlayerId = static_cast<std::int16_t>(id);
        }
        players.Own.push_back(own.Body());
    }
    return players;
}

// Whether the copy holds other ratings than the league for a player of the
// game its injuries cannot have collapsed: its own days developed its
// players otherwise (or its scouts see them otherwise).
bool CopyHoldsOtherRatings(const SGameResultFile& file, const SSectionPlayers (&players)[2]) {
    const SExportedTeam* sections[2] = {&file.Away, &file.Home};
    for (int i = 0; i < 2; ++i)
        for (std::size_t k = 0; k < sections[i]->Players.size(); ++k)
            if (sections[i]->Lines[k].InjuredInGame == 0 &&
                !SameRatingFields(players[i].Own[k], sections[i]->Players[k]))
                return true;
    return false;
}

// The section's players and team put back on the league's records.
void RebaseSection(SExportedTeam& section, const SSectionPlayers& players, int n, bool otherRatings) {
    for (std::size_t i = 0; i < section.Players.size(); ++i) {
        const int id = section.Players[i].PlayerId;
        section.Players[i] = RebasePlayer(players.Own[i], g_Players[id - 1]->Body(), section.Players[i],
                                          section.Lines[i], players.View, otherRatings, g_League.InPostseason != 0);
    }
    CTeam team;
    team.Load(n);
    section.Team = RebaseTeam(team.Record(), section.Team);
}

// One section (its players put back on the league's) against the league's
// team n: "" when it fits, then taken holds what the game gives each of its
// players and the ids of those who played. Collects what its players add to
// their fielding.
SImportRefusal SectionProblem(const SExportedTeam& section, const SSectionPlayers& players, int n,
                              const STeamResult& result, SImportSide side, SImportTeam& derived,
                              SImportedRecords& taken) {
    CTeam team;
    team.Load(n);
    side.View = players.View;
    int starts = 0;
    for (std::size_t i = 0; i < section.Players.size(); ++i) {
        const PlayerRecord& body = section.Players[i];
        const PlayerRecord& own = players.Own[i];
        const int id = body.PlayerId;
        const CExportedGameLine& line = section.Lines[i];
        // Only a player who is fit, or playing hurt, can take the field: one
        // the league holds hurt was fit on a copy whose own days differ.
        if (PlayedInGame(own, body, line) && own.InjuryDays != 0 && own.PlayingHurt == 0)
            return OutOfStep(n, EOutOfStep::PlayerHurt, id);
        if (std::string problem = PlayerCountsProblem(own, body, line, !result.RegularSeason, result.Plays);
            !problem.empty())
            return Refused(problem);
        if (std::string problem = InjuryChangeProblem(own, body, line.InjuredInGame != 0); !problem.empty())
            return Refused(problem);
        PlayerRecord given{};
        if (std::string problem = DerivedPlayerProblem(own, body, line, side, given);
            !problem.empty())
            return Refused(problem);
        taken.Players.push_back(given);
        if (PlayedInGame(own, body, line)) taken.Played.push_back(id);
        AddFieldingGrowth(own, body, derived.FieldingAdded);
        AddSideFielding(own, body, derived.SideFielding);
        starts += body.SeasonBatting.GamesStarted - own.SeasonBatting.GamesStarted;
        if (line.Pitching.GamesStarted > 0 || body.ThisWeekPitching.GamesStarted != own.ThisWeekPitching.GamesStarted)
        {
            derived.StarterThrowsRight = own.Throws == 'R';
            derived.StarterId = id;
        }
    }
    // Nine places in the order start a game.
    if (starts > kLineupPlaces) return Refused("it gives " + TeamText(n) + " more starters than a lineup has");
    return Refused(TeamCountsProblem(team.Record(), section.Team, result));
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

} // namespace

namespace {

// The first team of the game whose records in the (rebased) file are not
// the league's plus the game, with which record: its team record, or one of
// its players' season lines. Team 0 when every record is in step.
SImportRefusal TeamOutOfStep(const SGameResultFile& file, const SSectionPlayers (&players)[2],
                             const STeamResult (&results)[2], const int (&teams)[2]) {
    const SExportedTeam* sections[2] = {&file.Away, &file.Home};
    for (int i = 0; i < 2; ++i) {
        CTeam team;
        team.Load(teams[i]);
        if (!TeamInStep(team.Record(), sections[i]->Team, results[i]))
            return OutOfStep(teams[i], EOutOfStep::TeamGames);
        for (std::size_t k = 0; k < sections[i]->Players.size() && k < players[i].Own.size(); ++k)
            if (!SeasonLinesInStep(players[i].Own[k], sections[i]->Players[k], sections[i]->Lines[k],
                                   !results[i].RegularSeason))
                return OutOfStep(teams[i], EOutOfStep::PlayerGames, sections[i]->Players[k].PlayerId);
    }
    return {};
}

SImportRefusal JudgedGame(const SGameResultFile& file, const CGameSlot& s, const SSectionPlayers (&players)[2],
                          const STeamResult (&results)[2], SImportedRecords& taken) {
    const CExportedTrailer& t = file.Trailer;
    const bool regular = results[0].RegularSeason;
    int playerOfGame = 0;
    if (std::string problem = PlayerOfGameProblem(file, playerOfGame); !problem.empty()) return Refused(problem);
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
        side.Won = results[i].Won;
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
    SImportTeam derived[2];
    taken.Players.clear();
    taken.Played.clear();
    const int teams[2] = {s.AwayTeam, s.HomeTeam};
    for (int i = 0; i < 2; ++i)
        if (SImportRefusal refusal =
                SectionProblem(*sections[i], players[i], teams[i], results[i], sides[i], derived[i], taken);
            !refusal.Problem.empty())
            return refusal;
    std::set<int> ids;
    for (const SExportedTeam* section : sections)
        for (const PlayerRecord& body : section->Players) ids.insert(body.PlayerId);
    const auto pitcherFits = [&](int id) { return id == 0 || ids.contains(id); };
    for (const int id : {t.WinningPitcherId, t.LosingPitcherId})
        if (!pitcherFits(id)) return Refused("its decision goes to " + PlayerText(id) + ", who is not one of its players");
    CTeam league[2];
    for (int i = 0; i < 2; ++i) {
        league[i].Load(teams[i]);
        derived[i].League = &league[i].Record();
        derived[i].Exported = &sections[i]->Team;
        derived[i].Lines = sections[i]->Lines;
        league[i].LoadStaff();
        derived[i].Salaries = SalariesPerGame(league[i]);
    }
    const int capacity = std::clamp(park.Capacity, 0, kMaxParkCapacity);
    derived[1].ParkCapacity = capacity;
    const SCrowdRange crowds = RegularSeasonCrowds(capacity);
    // A crowd the park here cannot draw is one some other park draws
    // (TeamCountsProblem bounded it by the largest, and a park may hold no
    // one): the copy's park is another than the league's.
    if (regular &&
        !crowds.Holds(static_cast<long long>(sections[1]->Team.TotalAttendance) - league[1].Record().TotalAttendance))
        return OutOfStep(s.HomeTeam, EOutOfStep::TeamPark);
    // In the postseason the crowd is only in the home side's playoff money,
    // the gate at the copy's ticket price.
    if (!regular) {
        CTeamRecord asCopy = league[1].Record();
        asCopy.TicketPrice = sections[1]->Team.TicketPrice;
        if (PlayoffGateOfAnotherPark(asCopy, sections[1]->Team, capacity))
            return OutOfStep(s.HomeTeam, EOutOfStep::TeamPark);
    }
    return Refused(DerivedTeamsProblem(derived[0], derived[1], t, !regular, g_League.GamesPerTeam, taken.Teams));
}

} // namespace

SImportRefusal GameImportProblem(const SGameResultFile& file, int gameId, int displayedDay,
                                 const CScheduleDayRecord& day, SImportedRecords& taken) {
    if (displayedDay != g_League.CurrentDay || day.DayNumber != displayedDay) return Refused("it is not a game of today");
    int& slot = taken.Slot;
    slot = -1;
    for (int i = 0; i < kGameSlotsPerDay; ++i)
        if (day.Games[i].GameId == gameId && gameId > 0 && gameId != GAME_KEY_ALL_STAR) slot = i;
    if (slot < 0) return Refused("it is not a game of today");
    const CGameSlot& s = day.Games[slot];
    // Simulated here or imported before: either way it has its result.
    if (s.Played) return Refused("the game has already been played");
    const int teams = g_League.ValidTeamCount();
    if (!InRange(s.AwayTeam, 1, teams) || !InRange(s.HomeTeam, 1, teams) || s.AwayTeam == s.HomeTeam)
        return Refused("its teams are not this game's");
    const CExportedTrailer& t = file.Trailer;
    if (!InRange(t.HomeRuns, 0, kMostRuns) || !InRange(t.AwayRuns, 0, kMostRuns) ||
        !InRange(t.InningsPlayed, 1, kMostInnings) || !InRange(t.IsRestarted, 0, 1))
        return Refused("its result is damaged");
    if (std::string problem = GameLinesProblem(file); !problem.empty()) return Refused(problem);
    std::set<int> ids;
    if (SImportRefusal refusal = SectionIdsProblem(file.Away, s.AwayTeam, ids); !refusal.Problem.empty())
        return refusal;
    if (SImportRefusal refusal = SectionIdsProblem(file.Home, s.HomeTeam, ids); !refusal.Problem.empty())
        return refusal;
    // Only what this game can add is taken: the result decides the standings
    // and bounds every count (a tie goes to the home team, as it does here).
    const bool awayWon = t.AwayRuns > t.HomeRuns;
    const int plays = MostPlaysInGame(t.InningsPlayed, t.HomeRuns, t.AwayRuns);
    const bool regular = g_League.InPostseason == 0;
    SGameResultFile rebased = file;
    const SSectionPlayers players[2] = {LeaguePlayersOf(file.Away, s.AwayTeam), LeaguePlayersOf(file.Home, s.HomeTeam)};
    const bool otherRatings = CopyHoldsOtherRatings(file, players);
    RebaseSection(rebased.Away, players[0], s.AwayTeam, otherRatings);
    RebaseSection(rebased.Home, players[1], s.HomeTeam, otherRatings);
    const STeamResult results[2] = {{awayWon, t.AwayRuns, t.HomeRuns, false, regular, plays, rebased.Away.Lines},
                                    {!awayWon, t.HomeRuns, t.AwayRuns, true, regular, plays, rebased.Home.Lines}};
    SImportRefusal refusal = JudgedGame(rebased, s, players, results, taken);
    // A record the copy holds otherwise than the league plus the game makes
    // the game's part unreadable: the copy is out of step, whatever check
    // the difference failed first.
    if (!refusal.Problem.empty() && refusal.OutOfStepTeam == 0)
        if (SImportRefusal outOfStep = TeamOutOfStep(rebased, players, results, {s.AwayTeam, s.HomeTeam});
            outOfStep.OutOfStepTeam != 0)
            return outOfStep;
    return refusal;
}

std::vector<std::string> OutOfStepNoticeLines(int gameId, const SImportRefusal& refusal, const std::string& teamName,
                                              const std::string& playerName) {
    const int id = refusal.OutOfStepPlayer;
    // Short enough for the box's six rows with long names: the first and
    // the last line take a row each, the names' line four.
    return {"Game " + std::to_string(gameId) + " is not imported.",
            "The manager's copy of the league is out of step with this league for " + teamName + " (" +
                TeamText(refusal.OutOfStepTeam) + "): " +
                OutOfStepWords(refusal.OutOfStepRecord, playerName + " (" + PlayerText(id) + ")"),
            "He should update his copy and replay the game."};
}

namespace {

std::string TeamName(int n) {
    CTeam team;
    team.Load(n);
    return ReadFixedBuffer(team.Name);
}

std::string PlayerName(int id) {
    if (!InRange(id, 1, g_Players.GetSize())) return "";
    const CPlayer& p = *g_Players[id - 1];
    return ReadNameField(p.FirstName) + " " + ReadNameField(p.LastName);
}

} // namespace

std::vector<std::string> OutOfStepNotice(int gameId, const SImportRefusal& refusal) {
    return OutOfStepNoticeLines(gameId, refusal, TeamName(refusal.OutOfStepTeam), PlayerName(refusal.OutOfStepPlayer));
}

namespace {

// The records the game gives the league: each team's game fields (its
// rotation moved on from its own) and each player of the file.
void TakeRecords(const SImportedRecords& taken) {
    for (const CTeamRecord& given : taken.Teams) {
        CTeam team;
        team.Load(given.TeamNumber);
        CopyGameFields(TeamFieldTable(), &team.Record(), &given);
        team.SaveInPlace();
    }
    for (const PlayerRecord& body : taken.Players) g_Players[body.PlayerId - 1]->Body() = body;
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
    SImportedRecords taken;
    SImportRefusal refusal{ReadGameResultFile(path, file) ? "" : "it is damaged", 0};
    if (refusal.Problem.empty()) refusal = GameImportProblem(file, gameId, displayedDay, day, taken);
    if (refusal.OutOfStepTeam != 0) {
        const std::vector<std::string> lines = OutOfStepNotice(gameId, refusal);
        view.ShowNotice3(lines[0], lines[1], lines[2]);
        return false;
    }
    if (!refusal.Problem.empty()) {
        view.ShowNotice("Invalid file !", JoinText(path, ": ", refusal.Problem));
        return false;
    }

    TakeRecords(taken);
    const CExportedTrailer& t = file.Trailer;
    const CGameSlot& s = day.Games[taken.Slot];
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
    // The league's farm teams play the game's farm games here, as after a
    // game played here: each copy of the league plays its own.
    if (g_League.SimulateMinors && !g_League.InPostseason)
        PlayFarmGames(result.HomeTeam, result.AwayTeam, false, taken.Played);

    day.Load(displayedDay);
    if (AllGamesPlayed(day) && displayedDay == g_League.CurrentDay) EndDay(g_League);
    // A commit that fails was told, naming the file: the game is not taken
    // (the step reads the league back from its folder).
    if (!step.Commit()) return false;
    if (announce) view.ShowNotice("Import complete !", "");
    return true;
}
