// The work that follows every game, run by its destructor: a finished
// league game is booked (box score, team records, milestones, money, the
// rotation, the export of an internet league) and saved; an exhibition or a
// game that was not finished is discarded by putting its players and what
// it wrote back as they were before it (CGame::PlayersBefore, TracesBefore); the
// out-of-town games are finished or reset with it; the farm levels play.
#include <algorithm>

#include "game/Game.h"
#include "game/GameView.h"
#include "game/GameCallPoints.h"
#include "game/PostGame.h"
#include "game/ResultExport.h"
#include "game/farm/MinorLeagueGame.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PostseasonSeries.h"
#include "records/Team.h"

namespace {

void ResetStatuses(CTeam& team) {
    for (CPlayer* p : PlayersIn(team.Players))
        if (p) ResetGameStatus(*p);
}

// Today's pitches, kept in one byte: a count above 255 stays at 255.
void KeepTodaysPitches(const std::vector<CPlayer*>& pitchers) {
    for (CPlayer* p : pitchers)
        if (p) p->PitchesToday = static_cast<std::uint8_t>(std::min<int>(p->PitchesThrown, 255));
}

} // namespace

void ResetGameStatus(PlayerRecord& p) {
    if (p.GameStatus < GAME_STATUS_TIRED) p.GameStatus = GAME_STATUS_AVAILABLE;
    if (p.PlayingHurt) p.GameStatus = GAME_STATUS_DAY_TO_DAY;
}

bool IsAllStarDayToday() { return g_League.AllStarDay != 0 && g_League.CurrentDay == g_League.AllStarDay; }

bool CGame::KeepsItsCounts() const { return !IsExhibition && !IsAllStarDayToday(); }

SScheduleResult ScheduleResultOf(const CGame& game) {
    SScheduleResult r;
    r.GameKey = game.GameKey;
    r.HomeTeam = game.HomeTeam() ? game.HomeTeam()->TeamNumber : 0;
    r.AwayTeam = game.AwayTeam() ? game.AwayTeam()->TeamNumber : 0;
    r.HomeRuns = game.HomeRuns;
    r.AwayRuns = game.AwayRuns;
    r.Innings = game.InningsPlayed;
    r.WinningPitcherId = game.WinningPitcher ? game.WinningPitcher->PlayerId : 0;
    r.LosingPitcherId = game.LosingPitcher ? game.LosingPitcher->PlayerId : 0;
    return r;
}

void AdvanceRotation(CTeamRecord& team) {
    ++team.NextStarter;
    if (team.NextStarter > team.RotationSize) team.NextStarter = 1;
}

void CGame::RunPostGameWork() {
    ScoredRunners.clear();
    LogFile.reset();
    const bool bothTeams = AwayTeam() && HomeTeam();

    // An out-of-town game books its own schedule slot.
    if (IsOver && IsOutOfTownGame && bothTeams) RecordResultInSchedule(ScheduleResultOf(*this));
    // Every finished postseason game counts in its series here, whoever played it.
    if (IsOver && bothTeams && !IsExhibition && IsPostseason())
        RecordPostseasonWin(g_League, TeamOfSide(IsLeading(SIDE_AWAY) ? SIDE_AWAY : SIDE_HOME)->TeamNumber);

    const bool allStar = GameKey == GAME_KEY_ALL_STAR;
    bool boxScoreWritten = true;
    if (IsOver && GameKey != 0 && (!IsExhibition || allStar))
        WriteBoxScore(true);
    else if (OwnView->ShowsPlay() && IsOver && IsExhibition && !allStar)
        WriteBoxScore(false);
    else
        boxScoreWritten = false;

    // Every game of the all-star day keeps nothing.
    if (IsAllStarDayToday()) IsExhibition = true;

    // The counts of an exhibition or an unfinished game are dropped: the
    // players it may have changed (those of the other games reset with it
    // included) go back to what they were before it. "players.dat" is not
    // read back, as a run of several days writes it only at its end.
    // The stories, news, feat lists and records it wrote go back with them;
    // a box score written above keeps its play-by-play log beside it.
    const bool dropped = !IsOutOfTownGame && (IsExhibition || !IsOver);
    if (dropped && PlayersBefore) PlayersBefore->Restore();
    // The out-of-town games of an unfinished game are reset below (a
    // finished one's are completed): their play-by-play logs, closed here,
    // go back with the rest.
    if (dropped && !IsOver)
        for (auto& game : OutOfTownGames)
            if (game) game->LogFile.reset();
    if (dropped && TracesBefore) TracesBefore->Restore(!boxScoreWritten, !IsOver);
    PlayersBefore.reset();
    TracesBefore.reset();

    for (const auto& team : Teams)
        if (team) ResetStatuses(*team);

    if (bothTeams && IsOver && !IsExhibition) {
        if (!IsPostseason()) UpdateTeamRecords(*this);
        CheckCareerMilestones();
        ProcessGameFinances(*this);
        for (int side : {SIDE_AWAY, SIDE_HOME}) {
            AdvanceRotation(*TeamOfSide(side));
            KeepTodaysPitches(PitchersUsed[side]);
        }
        // The export rebuilds both player lists to the organisations, so the
        // clearing and saving below run over the organisations.
        if (g_League.InternetLeague && OwnView->AskYesNo("Export the results to a file ?", "(For internet league)"))
            ExportResults(*this);
        const bool saveEachGame = g_MultiDaySimulation == 0;
        for (int side : {SIDE_AWAY, SIDE_HOME}) {
            CTeam& team = *TeamOfSide(side);
            WorkTeam = &team;
            team.ClearPlayerGameData();
            if (saveEachGame) team.SavePlayers();
            team.SaveInPlace();
        }
    } else {
        for (const auto& team : Teams)
            if (team) team->ClearPlayerGameData();
    }

    for (auto& side : SpotPlayers)
        for (auto& spot : side) spot.clear();
    for (auto& pitchers : PitchersUsed) pitchers.clear();

    const int homeNumber = HomeTeam() ? HomeTeam()->TeamNumber : 0;
    const int awayNumber = AwayTeam() ? AwayTeam()->TeamNumber : 0;
    WorkTeam = nullptr;
    Batter = Pitcher = nullptr;
    RunnerOnFirst = RunnerOnSecond = RunnerOnThird = nullptr;
    for (auto& team : Teams) team.reset();
    Park.reset();

    if (g_League.SimulateMinors && !IsExhibition && !IsPostseason() && IsOver && bothTeams) {
        View->ShowWaitBox("SIMULATING MINOR LEAGUE");
        // Saved at once unless a run of several days writes every player at its end.
        const bool saveFarmPlayers = g_MultiDaySimulation == 0;
        PlayFarmGames(homeNumber, awayNumber, saveFarmPlayers);
    }

    if (ShowScoreboard) OwnView->ShowWaitBox(IsOver ? "Completing games..." : "Resetting games...");
    for (auto& game : OutOfTownGames) {
        if (!game) continue;
        if (IsOver) {
            if (!game->IsOver) game->Play();
        } else {
            game->IsOver = false;
        }
        game.reset();
    }
}
