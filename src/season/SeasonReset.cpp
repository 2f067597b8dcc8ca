// The season reset, the age of a person on the opening day and the Hall of
// Fame test of a retiring player.
#include "season/SeasonReset.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "news/StoryStore.h"
#include "platform/AtomicFile.h"
#include "platform/Files.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/HeldRecordFiles.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/PlayerStats.h"
#include "records/Random.h"
#include "records/ScheduleDay.h"
#include "records/SpecialEvents.h"
#include "records/Team.h"
#include "teams/LeaguePasses.h"

namespace {

// The log exists afterwards and holds nothing, saved whole (within the
// reset's step, for the plain reset).
void EmptyLog(const std::string& path) { plat::SaveFileAtomically(path, std::string_view()); }
void EmptyNewsFile(const std::string& name) { EmptyLog(LeagueSubPath(fname::kNewsFolder, name)); }

// Bytes [from, to) of a record.
template <typename Record>
void ZeroRecordBytes(Record& record, std::size_t from, std::size_t to) {
    std::memset(reinterpret_cast<unsigned char*>(&record) + from, 0, to - from);
}

// A league without its news folder keeps no logs to empty.
bool HasNewsFolder() { return plat::FolderExists(LeagueSubPath(fname::kNewsFolder, "")); }

void EmptyLeagueFiles(bool news) {
    if (news)
        for (const char* name : {"lnews.txt", "today.txt", "linj.txt", "ltrans.txt"}) EmptyNewsFile(name);
    const std::string trades = LeaguePath(fname::kTrades);
    if (!ReplaceHeldRecordFile(trades, "", 0)) plat::SaveFileAtomically(trades, std::string_view());
}

void ClearLeagueState(CLeague& league) {
    league.Reserved51 = 0;
    league.InPostseason = league.SeasonOver = 0;
    league.InDraft = league.InFreeAgency = league.ComputerOffersMade = 0;
    league.InCoachHiring = league.SpringTrainingOpen = 0;
    league.PlayoffRound = 0;
    std::memset(league.PlayoffTeams, 0, sizeof league.PlayoffTeams);
    std::memset(league.PlayoffWins, 0, sizeof league.PlayoffWins);
    league.LastNewsDay = league.LastInjuryNewsDay = league.LastTransactionDay = 0;
    league.FreeAgentRound = league.CoachHiringRound = 1;
    league.RosterLimit = 25;
    league.OffseasonRosterRun = 1;
}

void ResetTeam(CTeam& team, int n, bool news) {
    if (news)
        for (const char* log : {"tnews", "tdev", "tinj", "ttrans"}) EmptyNewsFile(log + std::to_string(n) + ".txt");
    team.NextStarter = 1;
    if (!team.IsHumanControlled)
        for (int slot = kDisabledSlots.First; slot < kDisabledSlots.End; ++slot)
            if (const int id = team.PlayerSlots[slot]) team.RemoveFromDisabledList(id);
    team.LastSeasonWins = team.Wins;
    team.LastSeasonLosses = team.Losses;
    // The standings block runs from GamesPlayed up to the team's settings,
    // which a reset keeps (the designated-hitter rule first).
    ZeroRecordBytes(team.Record(), offsetof(CTeamRecord, GamesPlayed), offsetof(CTeamRecord, UsesDh));
    team.TeamAverage = team.TeamOnBase = team.TeamSlugging = 0;
    team.Batting = {};
    team.TeamEra = team.TeamOpponentAverage = 0;
    team.Pitching = {};
    team.Fielding = {};
    team.MerchandisingRevenue = team.BroadcastingRevenue = team.AttendanceRevenue = 0;
    team.TotalAttendance = team.PlayerExpenses = 0;
    team.LastInjuryNewsDay = team.LastNewsDay = team.LastTransactionDay = team.LastDevelopmentNewsDay = 0;
}

void ResetCoaches(const CLeague& league) {
    for (int n = 1, count = LoadCoachCount(); n <= count; ++n) {
        CCoach coach;
        coach.Load(n);
        coach.Age = AgeOnCurrentDate(league, coach.BirthYear, coach.BirthMonth, coach.BirthDay, coach.Age);
        coach.Save(n);
    }
}

void ClearSeasonStatistics(CPlayer& p) {
    p.SeasonBatting = {};
    p.BattingVsLeft = p.BattingVsRight = {};
    p.SeasonPitching = {};
    p.PitchingVsLeft = p.PitchingVsRight = {};
    for (SplitBattingLine* line : {&p.PostseasonBatting, &p.ThisWeekBatting, &p.LastWeekBatting, &p.PinchHittingBatting,
                                   &p.HomeBatting, &p.AwayBatting, &p.CloseLateBatting, &p.ScoringPositionBatting})
        *line = {};
    for (SplitBattingLine& line : p.MonthBatting) line = {};
    for (SplitBattingLine& line : p.MinorLeagueBatting) line = {};
    for (SplitPitchingLine* line :
         {&p.PostseasonPitching, &p.ThisWeekPitching, &p.LastWeekPitching, &p.HomePitching, &p.AwayPitching})
        *line = {};
    for (SplitPitchingLine& line : p.MonthPitching) line = {};
    for (SplitPitchingLine& line : p.MinorLeaguePitching) line = {};
    // This season's fielding: positions 0..9 (10..19 are last season's).
    for (int position = 0; position < 10; ++position) p.FieldingByPosition[position] = {};
    std::memset(p.BattingGameLog, 0, sizeof p.BattingGameLog);
    std::memset(p.PitchingGameLog, 0, sizeof p.PitchingGameLog);
    p.BattingGameLogCount = p.PitchingGameLogCount = 0;
    // The season's streaks, current and longest (the career bests stay).
    ZeroRecordBytes(p.Body(), offsetof(PlayerRecord, CurrentHittingStreak),
                    offsetof(PlayerRecord, CurrentAwayLosingStreak) + 1);
    std::memset(p.PitchesLast5Days, 0, sizeof p.PitchesLast5Days);
    p.PitchesToday = 0;
}

void ResetPlayer(const CLeague& league, CPlayer& p, bool newYear) {
    p.GameStatus = GAMESTATUS_AVAILABLE;
    if (!newYear) p.InjuryDays = 0;
    else if (p.InjuryDays == kInjuryOutForSeason) p.InjuryDays = static_cast<std::int16_t>(14 + RandomInt(60));
    else if (p.InjuryDays != kInjuryCareerOver) p.InjuryDays = 0;
    p.DlDaysLeft = 0;
    p.PlayingHurt = 0;
    p.SignedThisSeason = 0;
    p.Age = static_cast<std::int16_t>(AgeOnCurrentDate(league, p.BirthYear, p.BirthMonth, p.BirthDay, p.Age));
    ClearSeasonStatistics(p);
    if (!newYear) {
        // The awards and bests of the discarded season are undone.
        RestoreSeasonStartCopies(p);
    }
}

// The roster pass leaves each player of a computer team as his team's
// scouting director sees him (a team without one sees nothing: every rating
// 0). The reset stores the players with their actual ratings, talent and ERA
// rating instead, as the import made them; each team's view is taken again
// where a team looks at its players.
void ShowActualRatings() {
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (CPlayer* p = g_Players[i]) {
            ComputeDisplayRatings(*p);
            ComputePlayerValues(*p);
        }
}

unsigned char* SingleGameBests(CPlayer& p) {
    return reinterpret_cast<unsigned char*>(&p.Body()) + offsetof(PlayerRecord, MostRunsInGame);
}

} // namespace

void TakeSeasonStartCopies(CPlayer& p) {
    std::memcpy(p.AwardsAtSeasonStart, p.Awards, sizeof p.Awards);
    std::memcpy(p.BestsAtSeasonStart, SingleGameBests(p), sizeof p.BestsAtSeasonStart);
}

void RestoreSeasonStartCopies(CPlayer& p) {
    std::memcpy(p.Awards, p.AwardsAtSeasonStart, sizeof p.Awards);
    std::memcpy(SingleGameBests(p), p.BestsAtSeasonStart, sizeof p.BestsAtSeasonStart);
}

int AgeOnCurrentDate(const CLeague& league, int birthYear, int birthMonth, int birthDay, int age) {
    if (birthYear <= 1800) return age;
    const bool birthdayToCome = birthMonth > league.Month || (birthMonth == league.Month && birthDay > league.Day);
    return league.Year - birthYear - (birthdayToCome ? 1 : 0);
}

bool ResetSeason(CLeague& league, bool newYear, bool updateRosters) {
    // The reset reaches the folder as one step, its logs with it; the
    // new-year reset's step joins the change of year's, which commits it.
    CLeagueStep step;
    g_SpecialEvents = std::make_unique<CSpecialEvents>();

    CScheduleDay opening;
    opening.Load(league.SeasonStartDay);
    league.CurrentDay = league.SeasonStartDay;
    league.Month = static_cast<std::int16_t>(opening.Month);
    league.Day = static_cast<std::int16_t>(opening.Day);
    league.Weekday = opening.Weekday;

    ClearLeagueState(league);
    const bool news = HasNewsFolder();
    EmptyLeagueFiles(news);
    // The stories: the count goes to 0 with the step; their files, no
    // longer counted, are emptied once it is in place.
    step.AfterCommit([stories = ReadStoryCount()] {
        for (int n = 1; n <= stories; ++n) plat::OpenTextFile(StoryFilePath(n), "w");
    });
    WriteStoryCount(0);

    for (int n = 1; n <= league.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        ResetTeam(team, n, news);
        team.Save(n);
    }
    ResetCoaches(league);
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (CPlayer* p = g_Players[i]) ResetPlayer(league, *p, newYear);

    if (updateRosters) {
        UpdateComputerRosters(g_League);
        ShowActualRatings();
    }
    league.OffseasonRosterRun = 0;
    if (newYear) league.ShuffleScheduleForNewSeason();
    else league.CleanScheduleForNewSeason();
    // The players and "league.dat" go with the step's commit.
    return step.Commit();
}

bool IsHallOfFamer(const CPlayer& p, const CLeague& league) {
    long long hits = 0, atBats = 0, homeRuns = 0, wins = 0, saves = 0, earnedRuns = 0, innings = 0, thirds = 0;
    for (const BattingHistorySlot& season : p.BattingHistory) {
        hits += season.Hits;
        atBats += season.AtBats;
        homeRuns += season.HomeRuns;
    }
    for (const PitchingHistorySlot& season : p.PitchingHistory) {
        wins += season.Wins;
        saves += season.Saves;
        earnedRuns += season.EarnedRuns;
        innings += season.Innings;
        thirds += season.Thirds;
    }
    if (p.IsPitcher) {
        const double exact = ExactInnings(static_cast<int>(innings), static_cast<int>(thirds));
        const double era = innings > 0 ? 9.0 * static_cast<double>(earnedRuns) / exact : 0.0;
        return wins >= league.HofWins || saves >= league.HofSaves ||
               (wins >= league.HofWinsWithEra && era <= league.HofEra);
    }
    const double average = atBats > 0 ? static_cast<double>(hits) / static_cast<double>(atBats) : 0.0;
    return hits >= league.HofHits || homeRuns >= league.HofHomeRuns ||
           (hits >= league.HofHitsWithAverage && average >= league.HofAverage);
}
