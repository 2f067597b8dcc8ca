// The change of year, step by step; each step finishes for every team or
// player before the next begins.
#include "season/NextYear.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "history/LeagueHistoryLogs.h"
#include "personnel/DraftState.h"
#include "platform/AtomicFile.h"
#include "platform/Files.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TeamSortPredicates.h"
#include "records/TextHelpers.h"
#include "players/CoachGeneration.h"
#include "players/Development.h"
#include "players/PlayerGeneration.h"
#include "season/ExpiringContracts.h"
#include "season/LeagueTeams.h"
#include "season/SeasonCallPoints.h"
#include "season/SeasonOpeningNotice.h"
#include "season/SeasonRecords.h"
#include "season/SeasonReset.h"
#include "season/SeasonView.h"
#include "teams/LeaguePasses.h"

namespace {

// Cash above this after the roll-over feeds the sharing pool: 3,500,000 puts 1,500,000 in.
constexpr std::int32_t kSharingThreshold = 2'000'000;
// Lowest cash carried into the new year, applied before the owner's money is added.
constexpr std::int32_t kCashFloor = -5'000'000;
// A roster of this many players or fewer draws the owner's money.
constexpr int kOwnerMoneyRosterLimit = 25;
constexpr std::int32_t kOwnerMoney = 5'000'000;
// Most that any one receiving team gets, whatever the pool.
constexpr std::int32_t kShareCap = 5'000'000;
// Real rookies are offered only for league years up to this one.
constexpr int kLastYearOfRealRookies = 2000;
constexpr int kSeasonListHomeRuns = 50;
constexpr int kSeasonListWins = 20;

std::string FullName(const CPlayer& p) { return ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName); }

// Saturates instead of wrapping when 64-bit money sums go back into 32-bit fields.
std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Every team of the league, one at a time, its player list built.
template <typename Work>
void ForEachTeam(const CLeague& league, Work work) {
    // Each team is loaded fresh and freed when its work returns, so a change lasts only if the
    // work saves it.
    for (int n = 1; n <= league.ValidTeamCount(); ++n) {
        auto team = LoadLeagueTeam(n);
        team->BuildRoster();
        work(*team, n);
    }
}

void WriteSeasonLists(const CLeague& league) {
    // Stamped with league.Year before AdvanceToNextYear raises it; teams are only read here, never
    // saved.
    ForEachTeam(league, [&](CTeam& team, int) {
        const std::string teamName = ReadFixedBuffer(team.Name);
        for (int i = 0; i < team.Players.GetSize(); ++i) {
            const CPlayer* p = team.Players[i];
            if (!p) continue;
            const BattingLine& b = p->SeasonBatting;
            if (b.HomeRuns >= kSeasonListHomeRuns)
                AppendFiftyHomerLog(FiftyHomerLine(league.Year, FullName(*p), teamName, b.HomeRuns, b.RunsBattedIn, b.Average));
            const PitchingLine& s = p->SeasonPitching;
            if (s.Wins >= kSeasonListWins)
                AppendTwentyWinLog(TwentyWinLine(league.Year, FullName(*p), teamName, s.Wins, s.Losses, s.Era));
        }
    });
}

// Walks the global pool rather than rosters, so free agents age and retire too; aging comes first
// because the retirement rules test Age.
void ClosePlayerSeasons(const CLeague& league) {
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        CPlayer* p = g_Players[i];
        if (!p || p->IsEmptySlot) continue;
        AgePlayerForNewYear(*p, league);
        DecideRetirement(*p);
        CloseSeasonLines(*p, league.Year);
    }
}

void RetireTeamStaff(const CLeague& league) {
    ForEachTeam(league, [](CTeam& team, int n) {
        // Staff must be loaded before FindStaff can look up a role.
        team.LoadStaff();
        for (int role = 1; role <= kStaffRoleCount; ++role) {
            CCoach* coach = team.FindStaff(role);
            if (!coach || !DrawCoachRetirement(coach->Age)) continue;
            coach->Deleted = 1;  // retired
            team.AppendNews("1    " + GetCoachJobName(coach->Job) + " " + ReadFixedBuffer(coach->FirstName) + " " +
                            ReadFixedBuffer(coach->LastName) + " retires.");
            team.FireStaff(role);  // leaves the role vacant and saves the team
            // Saved after FireStaff so the Deleted mark reaches the coach's own record.
            coach->Save(coach->CoachId);
            GenerateReplacementCoach(coach->Job);
        }
        team.Save(n);
    });
}

// Raises the skill by one when RandomInt(3) draws 1, never above 10.
void ImproveSkill(std::int32_t& skill) {
    if (RandomInt(3) == 1) skill = std::min(skill + 1, 10);
}

void AgeCoachRecords() {
    // Replacement coaches appended during the pass are visited too.
    for (int n = 1; n <= LoadCoachCount(); ++n) {
        CCoach coach;
        coach.Load(n);
        if (!coach.Deleted) {
            ++coach.Experience;
            switch (coach.Job) {
            case COACH_JOB_HITTING: ImproveSkill(coach.HittingCoachSkill); break;
            case COACH_JOB_PITCHING: ImproveSkill(coach.PitchingCoachSkill); break;
            case COACH_JOB_SCOUT:
                ImproveSkill(coach.ScoutHittersSkill);
                ImproveSkill(coach.ScoutPitchersSkill);
                break;
            case COACH_JOB_MINORS_MANAGER:
                ImproveSkill(coach.DevelopHittersSkill);
                ImproveSkill(coach.DevelopPitchersSkill);
                break;
            default: break;
            }
            ComputeCoachValue(coach);
            // Coaches not marked Available skip this retirement draw.
            if (coach.Available && DrawCoachRetirement(coach.Age)) {
                coach.Deleted = 1;
                GenerateReplacementCoach(coach.Job);
            }
        }
        // Every record is written back, deleted ones included.
        coach.Save(n);
    }
}

// The recap headers in each team's history, then the amateur draft in the
// order of the final standings, worst first.
void StartAmateurDraft(const CLeague& league) {
    COwnedTeamList teams;
    for (int n = 1; n <= league.ValidTeamCount(); ++n) {
        auto team = LoadLeagueTeam(n);
        team->AppendHistory("");
        team->AppendHistory(std::string(52, '-'));
        // The recap names the coming year because league.Year is raised only later in
        // AdvanceToNextYear.
        team->AppendHistory("6 Year " + IntToString(league.Year + 1) + " Recap :");
        team->AppendHistory("");
        teams.Add(std::move(team));
    }
    // Cleared for this one sort so the lowest winning percentage comes first, then set to 1 again.
    g_SortDescending = 0;
    ShellSortArray(teams.List, CompareTeamsByWinningPct);
    g_SortDescending = 1;
    CDraftState draft;
    // At most kDraftOrderSlots teams get a pick slot, worst record in slot 0.
    for (int i = 0; i < std::min(teams.Size(), kDraftOrderSlots); ++i) draft.Order[i] = teams[i]->TeamNumber;
    draft.Round = 1;
    draft.PickIndex = 1;
    draft.Rounds = kAmateurDraftRounds;
    draft.IsCareerLeague = 1;
    draft.IsAmateur = 1;
    draft.Save();
}

void RestartPeriodLogs() {
    CDraftState::StartLog();
    // Whole saves, which the change of year's step takes.
    for (auto [name, title] : {std::pair{"agentlog.txt", "6  Free agent signings :"},
                               std::pair{"coachlog.txt", "6  Coach/Scout signings :"}})
        plat::SaveFileAtomically(LeagueSubPath(fname::kNewsFolder, name), std::string(title) + "\n\n6  Round 1 :\n");
}

std::int64_t RollOverFinances(CLeague& league) {
    std::int64_t pool = 0;
    ForEachTeam(league, [&](CTeam& team, int n) {
        // The pool is the sum of every team's cash above kSharingThreshold.
        pool += RollOverTeamFinances(team, league);
        team.Save(n);
    });
    return pool;
}

void AnnounceRetirement(CLeague& league, CPlayer& p, CTeam* team) {
    // A mark already set stays; the announcement runs for any player carrying it.
    if (IsHallOfFamer(p, league)) p.InHallOfFame = 1;
    if (!p.InHallOfFame) return;
    league.AppendNews("1    He will be in the Hall Of Fame !!");
    league.AppendNews(" ");
    if (team) team->AppendNews("1    He will be in the Hall Of Fame !!");
}

void RetireFreeAgents(CLeague& league) {
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        CPlayer* p = g_Players[i];
        // Only retired free agents; retirees on rosters are handled by
        // DevelopAndRetireOrganisations.
        if (!p || !p->IsFreeAgent || !p->IsRetired || p->IsEmptySlot) continue;
        league.AppendNews("1    " + FullName(*p) + " retires ...");
        AnnounceRetirement(league, *p, nullptr);
    }
}

void DevelopAndRetireOrganisations(CLeague& league) {
    ForEachTeam(league, [&](CTeam& team, int n) {
        // Ids are collected and released after the loop, because releasing inside it would change
        // the list being indexed.
        std::vector<int> retiring;
        for (int i = 0; i < team.Players.GetSize(); ++i) {
            CPlayer* p = team.Players[i];
            if (!p) continue;
            if (!p->IsRetired) {
                DevelopPlayerOffseason(*p, team);
                continue;
            }
            retiring.push_back(p->PlayerId);
            // Empty slots are still released, but get no news.
            if (p->IsEmptySlot) continue;
            league.AppendNews("1    " + ReadFixedBuffer(team.Abbreviation) + ": " + FullName(*p) + " retires ...");
            team.AppendNews("1    " + FullName(*p) + " retires ...");
            AnnounceRetirement(league, *p, &team);
            team.AppendNews(" ");
        }
        for (int id : retiring) {
            team.ReleasePlayer(id, true);
            // Clears the free-agent mark, so a retiree is never offered as a free agent.
            if (CPlayer* p = team.FindPlayer(id)) p->IsFreeAgent = 0;
        }
        team.Save(n);
    });
}

void ShareRevenue(CLeague& league, std::int64_t pool) {
    std::vector<int> receivers;
    for (int n = 1; n <= league.ValidTeamCount(); ++n) {
        auto team = LoadLeagueTeam(n);
        // Receivers are teams in debt whose Market is 5 or lower.
        if (team->Cash < 0 && team->Market <= 5) receivers.push_back(n);
    }
    // A pool of 12,000,000 over 3 receivers gives 4,000,000 each; 30,000,000 over 2 is capped at
    // 5,000,000 each.
    const std::int32_t share = RevenueShare(pool, static_cast<int>(receivers.size()));
    for (int n : receivers) {
        auto team = LoadLeagueTeam(n);
        team->Cash = ClampToInt32(static_cast<std::int64_t>(team->Cash) + share);
        league.AppendNews("1    " + ReadFixedBuffer(team->Name) + " gets $" + FormatThousands(share) +
                          " through revenue sharing.");
        team->Save(n);
    }
    // The blank separator is written even when no team receives anything.
    league.AppendNews(" ");
}

void UpdateMarkets(const CLeague& league) {
    for (int n = 1; n <= league.ValidTeamCount(); ++n) {
        auto team = LoadLeagueTeam(n);
        team->UpdateFanLoyaltyAndMarket();
        team->Save(n);
    }
}

// The retired players kept go to the end of "retired.dat" in one whole save
// (the step's). False when the file cannot be read (reported): the change
// of year then stops before its commit.
bool MoveRetiredPlayers() {
    CRetiredPlayersFile retired;
    if (!retired.Read()) return false;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        CPlayer* p = g_Players[i];
        if (!p || !p->IsRetired || p->IsEmptySlot) continue;
        p->Contract = {};
        p->Extension = {};
        p->IsEmptySlot = 1;
        p->IsFreeAgent = 0;  // never drafted, signed or listed again
        if (KeepsRetiredRecord(*p)) retired.Add(*p);
        // The empty slot stays in "players.dat" for a new player.
        p->PlayerId = static_cast<std::int16_t>(i + 1);
    }
    return retired.Save();
}

// The team of the new season goes into the first unused history entries.
void MarkNewSeasonTeams(const CLeague& league) {
    ForEachTeam(league, [](CTeam& team, int) {
        const std::string abbreviation = ReadFixedBuffer(team.Abbreviation);
        for (int i = 0; i < team.Players.GetSize(); ++i) {
            CPlayer* p = team.Players[i];
            if (!p) continue;
            // Pitchers get both a pitching and a batting entry; every player gets the batting one.
            if (p->IsPitcher)
                if (const int slot = p->FirstFreePitchingHistorySlot(); slot >= 0)
                    CopyToFixedBuffer(abbreviation, p->PitchingHistory[slot].Teams);
            // Next year CloseSeasonLines fills this same first free slot with the year and the
            // season's numbers.
            if (const int slot = p->FirstFreeBattingHistorySlot(); slot >= 0)
                CopyToFixedBuffer(abbreviation, p->BattingHistory[slot].Teams);
        }
    });
}

void BringInRookies(const CLeague& league) {
    ISeasonView& view = CurrentSeasonView();
    // When the import call answers false, rookies are generated instead.
    if (league.Year <= kLastYearOfRealRookies && view.AskYesNo("Import real rookies ?", "") &&
        CallImportHistoricalRookies())
        return;
    view.ShowWaitBox("GENERATING ROOKIES");
    // Forwards each progress report from generation to the view's progress box.
    GenerateRookies([&view](int percent, const char* text) { view.ShowProgressBox(text, percent); });
}

} // namespace

std::int64_t RollOverTeamFinances(CTeam& team, CLeague& league) {
    // std::exchange moves each season counter into its last-year field and zeroes the counter.
    team.MerchandisingRevenueLastYear = std::exchange(team.MerchandisingRevenue, 0);
    team.BroadcastingRevenueLastYear = std::exchange(team.BroadcastingRevenue, 0);
    team.AttendanceRevenueLastYear = std::exchange(team.AttendanceRevenue, 0);
    team.TotalAttendanceLastYear = std::exchange(team.TotalAttendance, 0);
    team.PlayerExpensesLastYear = std::exchange(team.PlayerExpenses, 0);
    team.PlayoffRevenueLastYear = std::exchange(team.PlayoffRevenue, 0);

    // Summed in 64 bits so large revenues cannot overflow before clamping.
    std::int64_t cash = static_cast<std::int64_t>(team.Cash) + team.MerchandisingRevenueLastYear +
                        team.BroadcastingRevenueLastYear + team.AttendanceRevenueLastYear +
                        team.PlayoffRevenueLastYear - team.PlayerExpensesLastYear;
    std::int64_t toPool = 0;
    // Cash 7,000,000 adds 5,000,000 to the pool; the team's cash is then only capped at
    // TeamCashMaximum.
    if (cash > kSharingThreshold) {
        toPool = cash - kSharingThreshold;
        cash = std::min<std::int64_t>(cash, league.TeamCashMaximum);
    }
    // Floor before the owner's money: -8,000,000 becomes -5,000,000, then 0 for a small roster.
    cash = std::max<std::int64_t>(cash, kCashFloor);
    // The roster is built here only to count the players.
    team.BuildRoster();
    if (team.Players.GetSize() <= kOwnerMoneyRosterLimit) {
        league.AppendNews("1    " + ReadFixedBuffer(team.Name) + " gets $5,000,000 from the owner !");
        team.AppendNews("1    We get $5,000,000 from our owner !");
        cash += kOwnerMoney;
    }
    team.Cash = ClampToInt32(cash);
    return toPool;
}

std::int32_t RevenueShare(std::int64_t pool, int teams) {
    // No receivers or an empty pool gives 0, which also keeps the division below from dividing by
    // zero.
    if (teams <= 0 || pool <= 0) return 0;
    return static_cast<std::int32_t>(std::min<std::int64_t>(RoundToInt(static_cast<double>(pool) / teams), kShareCap));
}

bool AdvanceToNextYear(CLeague& league) {
    // One step from the first write to "league.dat": a crash leaves last
    // season or the new one, and a failed commit (reported) leaves the
    // folder as it was.
    CLeagueStep step;
    ISeasonView& view = CurrentSeasonView();
    // Up to the year increment every step still sees the finished season's year.
    UpdateSeasonRecords(league);
    WriteSeasonRecap(league);
    WriteSeasonLists(league);
    ClosePlayerSeasons(league);
    if (league.CoachSystemOn) {
        RetireTeamStaff(league);
        AgeCoachRecords();
    }
    StartAmateurDraft(league);
    RestartPeriodLogs();

    ++league.Year;
    const std::int64_t pool = RollOverFinances(league);
    // Runs after the roll-over, so the finance counters are already moved into last year's fields.
    ResetSeason(league, true, false);
    RetireFreeAgents(league);
    DevelopAndRetireOrganisations(league);
    if (league.FinancesOn) ShareRevenue(league, pool);
    league.InDraft = 1;
    if (league.FinancesOn) UpdateMarkets(league);
    // Returning here skips the commit.
    if (!MoveRetiredPlayers()) return false;

    ComputeRoleValueAverages(league);
    view.ShowWaitBox("PROCESSING FREE AGENTS");
    if (league.FinancesOn) ReleaseExpiringContracts(league);
    MarkNewSeasonTeams(league);
    // The rookies join the players in memory; the commit saves them all.
    BringInRookies(league);
    league.ResetSpringPlans();
    league.SpringTrainingOpen = 1;
    // Set only for the length of the computer roster pass.
    league.OffseasonRosterRun = 1;
    UpdateComputerRosters(league);
    league.OffseasonRosterRun = 0;
    // The players, "league.dat" and every file of the change go in together.
    if (!step.Commit()) return false;
    // Runs only once the commit has succeeded.
    TellManagersWhatTheirTeamsLack(league);
    return true;
}
