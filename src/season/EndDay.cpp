#include "season/EndDay.h"

#include <memory>
#include <vector>

#include "records/Coach.h"
#include "records/CountFields.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/HeldRecordFiles.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/RecordIo.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "season/LeagueCalendar.h"
#include "season/PeriodAwards.h"
#include "season/Postseason.h"
#include "season/SeasonCallPoints.h"
#include "season/SeasonView.h"
#include "season/Standings.h"
#include "season/TieBreaks.h"
#include "season/WeeklyUpkeep.h"
#include "teams/ComputerContracts.h"
#include "teams/DailyUpkeep.h"
#include "teams/LeaguePasses.h"
#include "teams/LeagueTeamSet.h"
#include "teams/TradeGenerators.h"
#include "teams/TradeProposal.h"

namespace {

constexpr int kSeptember = 9;
constexpr int kSeptemberRosterLimit = 40;
constexpr int kRosterLimit = 25;

void RunTeamUpkeep(const CLeague& league) {
    for (int n = 1; n <= league.ValidTeamCount(); ++n) {
        auto team = std::make_unique<CTeam>();
        team->Load(n);
        // A computer team's roster rebuild (AutoManage) views the whole
        // organisation through its scout, and the injury moves before it read
        // nothing a view writes, so the organisation is viewed here only for
        // a human team (whose players the day leaves as viewed here) or when
        // a player leaves it for good (as viewed).
        team->BuildPlayerList();
        if (team->IsHumanControlled || ReleasesInjuredPlayers(*team)) team->BuildRoster();
        team->ManageInjuredPlayers();
        team->AutoManage();
        // Only the players' save reads the list again; the team's own save
        // writes its records alone, so a run of days needs no fresh list.
        if (!g_MultiDaySimulation) {
            team->BuildPlayerList();
            team->SavePlayers();
        }
        team->Save(n);
    }
}

// A postseason that the last day of the year cuts short ends undecided.
void EndPostseasonCutShort(CLeague& league) {
    if (EndPostseasonWithoutGamesLeft(league))
        CurrentSeasonView().ShowNotice("NO DAYS LEFT FOR THE POSTSEASON", "The season ends without a champion.");
}

void RunSeasonPhase(CLeague& league) {
    if (league.InPostseason) {
        if (!league.SeasonOver && CallIsPlayoffRoundOver()) CallAdvancePlayoffRound();
        EndPostseasonCutShort(league);
        return;
    }
    if (league.SeasonOver || !IsRegularSeasonOver(league)) return;
    if (ScheduleTieBreaks(league)) return;  // the test is repeated after the tie-break day
    league.RosterLimit = kRosterLimit;
    UpdateComputerRosters(league);
    league.InPostseason = 1;
    CallSetUpPlayoffs();
    EndPostseasonCutShort(league);
}

void RunDailyPlayerUpkeepOfLeague() {
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (CPlayer* player = g_Players[i]) RunDailyPlayerUpkeep(*player);
}

struct STradeDay {
    int Rounds = 0;
    int ChanceDenominator = 3;
    int LateRounds = 10;  // from July 26
};

STradeDay DrawTradeDay(int frequency) {
    switch (frequency) {
    case 1: return {CoinFlip() ? 1 : 0, 3, 10};
    case 2: return {RandomInt(3) == 1 ? 0 : 1, 3, 10};
    case 3: return {1, 3, 10};
    case 4: return {1, 2, 15};
    case 5: return {2, 2, 30};
    default: return {0, 3, 10};
    }
}

} // namespace

// One read of the coach file; only the coaches with a birthday are written.
void AgeCoachesOnBirthday(const CLeague& league) {
    const int count = LoadCoachCount();
    if (count <= 0) return;
    std::vector<CCoachRecord> records(static_cast<std::size_t>(count));
    ReadRecordAt(LeaguePath(fname::kCoaches), kCoachRecordSize, records.data(),
                 records.size() * sizeof(CCoachRecord));
    for (int n = 1; n <= count; ++n) {
        const CCoachRecord& record = records[static_cast<std::size_t>(n - 1)];
        if (record.BirthDay != league.Day || record.BirthMonth != league.Month) continue;
        CCoach coach;
        coach.Record() = record;
        BumpCount(coach.Age);  // an age from the file stops at its limit
        coach.Save(n);
    }
}

bool AnyGameScheduledFrom(int day) {
    if (day < 1) day = 1;
    if (day > kDaysPerYear) return false;
    std::vector<CScheduleDayRecord> days(static_cast<std::size_t>(kDaysPerYear - day + 1), CScheduleDayRecord{});
    ReadRecordAt(LeaguePath(fname::kSchedule), static_cast<std::int64_t>(day) * kScheduleDayRecordSize,
                 days.data(), days.size() * sizeof(CScheduleDayRecord));
    for (const auto& d : days)
        for (const auto& slot : d.Games)
            if (slot.GameId != 0) return true;
    return false;
}

bool IsRegularSeasonOver(CLeague& league) {
    if (AnyGameScheduledFrom(league.CurrentDay)) return false;
    CTeam first;
    first.Load(1);
    if (first.GamesPlayed == 0) {
        if (!league.NoScheduleNoticeShown) CurrentSeasonView().ShowNotice("CREATE A SCHEDULE!", "(League Setup)");
        league.NoScheduleNoticeShown = 1;
        return false;
    }
    return true;
}

void RunComputerTrades(CLeague& league) {
    const STradeDay day = DrawTradeDay(league.TradeFrequency);
    const bool rush = league.Month == 7 && league.Day > 28;
    if (league.Month >= 8 || !league.SubLeagues[1].ComputerTradesOn) return;
    if (!(RandomInt(day.ChanceDenominator) == 1 || rush)) return;
    ComputeRoleValueAverages(league);
    CLeagueTeamSet set;
    ProposeFillEmptyPositionTrade(set);
    const int rounds = league.Month == 7 && league.Day > 25 ? day.LateRounds : day.Rounds;
    RunTradeRounds(set, rounds, rush);
}

void EndDay(CLeague& league) {
    const CHeldRecordFiles held = HoldSeasonDayFiles();
    RunTeamUpkeep(league);

    league.Reserved51 = 0;
    const SDateStep step = AdvanceLeagueDate(league);
    if (step.NewMonth && !league.InPostseason) {
        if (league.Month == kSeptember) {
            league.RosterLimit = kSeptemberRosterLimit;
            OfferSeptemberExtensions();
            UpdateComputerRosters(league);
        }
        AwardPlayersOfMonth(league);
    }
    if (step.NewWeek) {
        RunWeeklyUpkeep(league);
        if (!league.InPostseason) AwardPlayerOfWeek(league);
    }

    UpdateAllStandings();
    RunSeasonPhase(league);
    ExpireTradeProposals();
    RunComputerTrades(league);
    RunDailyPlayerUpkeepOfLeague();
    AgeCoachesOnBirthday(league);
    if (league.AllStarDay != 0 && league.CurrentDay == league.AllStarDay) CallPrepareAllStarGame();
    // The day ends as one step; a run of days commits when it ends.
    if (g_MultiDaySimulation) {
        league.Save();
    } else {
        CommitLeague();
    }
}
