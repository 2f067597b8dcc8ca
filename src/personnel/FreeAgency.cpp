#include "personnel/FreeAgency.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "personnel/FreeAgentOffers.h"
#include "personnel/PoolLook.h"
#include "personnel/TeamNeeds.h"
#include "platform/AtomicFile.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/LeaguePasses.h"
#include "teams/RosterLevels.h"
#include "records/ScoutingView.h"
#include "teams/TeamLookups.h"
#include "teams/TradeGenerators.h"

namespace {

CFreeAgencyView* g_FreeAgencyView = nullptr;

void Notice(const std::string& line1, const std::string& line2) {
    if (g_FreeAgencyView) g_FreeAgencyView->Notice(line1, line2);
}
void Working(const std::string& text) {
    if (g_FreeAgencyView) g_FreeAgencyView->Working(text);
}

std::string AgentLogPath() { return LeagueSubPath(fname::kNewsFolder, "agentlog.txt"); }

void AppendToAgentLog(const std::string& text) {
    plat::AppendToTextFile(AgentLogPath(), text + "\n");
}

std::string PadLeftTo(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}
std::string PadRightTo(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string PlayerLabel(const CPlayer& p) {
    return GetPositionAbbreviation(p.Position) + " " + ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName);
}

// The computer teams as one round's computer offers found them. The offers
// change no team (only the free agents' best offers), so with the coach
// system on each team is read from its files, its roster built and its staff
// loaded once a round; every later act starts from that copy, which gives
// the work team the same record, list and staff (building the roster again
// would show its players the same view once more).
class CRoundTeams {
public:
    CRoundTeams() : numbers_(ListComputerTeams()) {}
    const std::vector<int>& Numbers() const { return numbers_; }

    // As work.Load(n) followed by work.BuildRoster().
    void Bring(CTeam& work, int n) {
        if (!g_League.CoachSystemOn) {
            work.Load(n);
            work.BuildRoster();
            return;
        }
        std::unique_ptr<SKept>& kept = kept_[n];
        if (!kept) {
            work.Load(n);
            work.BuildRoster();
            kept = std::make_unique<SKept>(SKept{work.Record(), work.StaffRecord(), work.LoadedRecord, {}});
            for (int i = 0; i < work.Staff.GetSize(); ++i)
                if (const CCoach* coach = work.Staff.GetAt(i)) kept->Staff.push_back(*coach);
            return;
        }
        work.Record() = kept->Record;
        work.StaffRecord() = kept->StaffRecord;
        work.LoadedRecord = kept->LoadedRecord;
        work.BuildPlayerList();
        work.Staff.DeleteAll();
        for (const CCoach& coach : kept->Staff) work.Staff.Add(new CCoach(coach));
    }

private:
    struct SKept {
        CTeamRecord Record;
        CTeamStaffRecord StaffRecord;
        int LoadedRecord;
        std::vector<CCoach> Staff;
    };
    std::vector<int> numbers_;
    std::map<int, std::unique_ptr<SKept>> kept_;
};

// Every computer team once, in random order, each from its organisation.
// A team's act opens its look at the pool (CPoolLook) before it reads it: a
// team that passes on the slot never looks at the pool.
template <typename Act>
void PassOverComputerTeams(CTeam& work, CRoundTeams& teams, Act act) {
    std::vector<int> left = teams.Numbers();
    while (!left.empty()) {
        const int pick = std::clamp(RandomInt(static_cast<int>(left.size())), 1, static_cast<int>(left.size())) - 1;
        const int n = left[static_cast<std::size_t>(pick)];
        left.erase(left.begin() + pick);
        teams.Bring(work, n);
        if (work.IsHumanControlled) continue;
        act(work);
    }
}

// The team's scouting director for its look at the pool. With the coach
// system on, the staff came with the roster (CTeam::BuildRoster).
const CCoach* PoolScout(CTeam& team) {
    if (!g_League.CoachSystemOn) team.LoadStaff();
    return team.FindStaff(STAFF_SCOUTING_DIRECTOR);
}

// A pass for one slot: with the strength test a team offers only where it
// is below the league's average; the designated hitter only in its league.
void SlotPass(CTeam& work, CRoundTeams& teams, int slot, bool strengthTest) {
    PassOverComputerTeams(work, teams, [&](CTeam& team) {
        if (slot == POS_DESIGNATED_HITTER && !team.UsesDh) return;
        if (strengthTest) {
            ComputeFreeAgencyTeamNeeds(team);
            if (g_FreeAgencyTeamNeeds[slot] >= g_League.RoleValueAverages[slot]) return;
        }
        const CPoolLook look(PoolScout(team));
        MakeFreeAgentOffer(slot, team);
    });
}

void LateRoundPass(CTeam& work, CRoundTeams& teams) {
    PassOverComputerTeams(work, teams, [](CTeam& team) {
        const CPoolLook look(PoolScout(team));
        int slot = ChooseLateRoundNeed(team, true);
        if (slot == 0) {
            const int loose = ChooseLateRoundNeed(team, false);
            if (loose != 0 && !IsSlotCrowded(team, loose)) slot = loose;
        }
        if (slot != 0) MakeFreeAgentOffer(slot, team);
    });
}

void ReloadOwnTeam(CTeam& work, int ownTeam) {
    work.Load(ownTeam);
    ScoutFreeAgentPool(work);
}

// Turns the player's best offer into a contract with its team. False (the
// player stays a free agent) when the team's organisation is full.
bool SignBestOffer(CPlayer& p, CTeam& work) {
    const int n = p.BestOffer.Team;
    if (n < 1 || n > g_League.ValidTeamCount()) return false;
    const CContractDemand previous = p.Contract;
    p.Contract = p.BestOffer;
    p.Contract.Team = 0;
    work.Load(n);
    if (!work.AddPlayer(p.PlayerId)) {
        p.Contract = previous;
        return false;
    }
    p.IsFreeAgent = 0;
    const std::string name = ReadFixedBuffer(work.Name);
    if (work.IsHumanControlled) Notice(PlayerLabel(p), "signs with " + name + ".");
    const std::string terms =
        "1     $" + FormatThousands(p.Contract.Salary) + " per year, for " + std::to_string(p.Contract.Years) + " years.";
    g_League.AppendTransaction("1   " + name + ": Free agent " + PlayerLabel(p) + " has been signed to a contract of");
    g_League.AppendTransaction(terms);
    work.AppendTransaction("1     Free agent " + PlayerLabel(p) + " has been signed to a contract of");
    work.AppendTransaction(terms);
    work.Save(n);
    AppendAgentLog(work, p);
    return true;
}

} // namespace

CFreeAgencyView* GetFreeAgencyView() { return g_FreeAgencyView; }
void SetFreeAgencyView(CFreeAgencyView* view) { g_FreeAgencyView = view; }

bool IsFreeAgentPoolMember(const CPlayer& p) { return p.IsFreeAgent && !p.IsEmptySlot && p.YearsOfService != 0; }

void BuildFreeAgentPool() {
    g_FreeAgentPool.SetSize(0);
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (CPlayer* p = g_Players.GetAt(i); p && IsFreeAgentPoolMember(*p)) g_FreeAgentPool.Add(p);
    SortFreeAgentPool();
}

void SortFreeAgentPool() {
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(g_FreeAgentPool, ComparePlayersByValue);
}

std::vector<int> ListComputerTeams() {
    std::vector<int> teams;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        if (!team.IsHumanControlled) teams.push_back(n);
    }
    return teams;
}

void ScoutFreeAgentPool(CTeam& team) {
    team.LoadStaff();
    const CCoach* scout = team.FindStaff(STAFF_SCOUTING_DIRECTOR);
    for (int i = 0; i < g_FreeAgentPool.GetSize(); ++i)
        if (CPlayer* p = g_FreeAgentPool.GetAt(i)) ApplyScoutingView(*p, scout);
}

bool MakeComputerOffers(CTeam& work, int ownTeam) {
    SortFreeAgentPool();
    if (!g_League.InFreeAgency) {
        Notice("Free agent peroid is over !", "");
        return false;
    }
    Working("COMPUTER OFFERS");
    CRoundTeams teams;
    PassOverComputerTeams(work, teams, [](CTeam& team) {
        const CPoolLook look(PoolScout(team));
        if (const int slot = ChooseFirstPassNeed(team)) MakeFreeAgentOffer(slot, team);
    });
    const int round = g_League.FreeAgentRound;
    if (round >= 5) {
        LateRoundPass(work, teams);
    } else if (round == 1 || round == 3) {
        SlotPass(work, teams, POS_SP, true);
        for (int slot = POS_CATCHER; slot <= POS_DESIGNATED_HITTER; ++slot) SlotPass(work, teams, slot, true);
        SlotPass(work, teams, POS_CL, true);
        SlotPass(work, teams, POS_MR, true);
    } else {
        SlotPass(work, teams, POS_SP, false);
        SlotPass(work, teams, POS_MR, false);
        SlotPass(work, teams, POS_CL, true);
        for (int slot = POS_DESIGNATED_HITTER; slot >= POS_CATCHER; --slot) SlotPass(work, teams, slot, true);
        SlotPass(work, teams, POS_SP, false);
        SlotPass(work, teams, POS_MR, false);
    }
    ReloadOwnTeam(work, ownTeam);
    g_League.ComputerOffersMade = 1;
    return true;
}

bool ResolveRound(CTeam& work, int ownTeam) {
    if (!g_League.ComputerOffersMade) {
        Notice("Computer offers not made yet !", "");
        return false;
    }
    Working("NEXT ROUND");
    for (int i = 0; i < g_FreeAgentPool.GetSize(); ++i)
        if (CPlayer* p = g_FreeAgentPool.GetAt(i); p && p->BestOffer.Team != 0) SignBestOffer(*p, work);

    // Whoever is left starts the next round without an offer.
    g_FreeAgentPool.SetSize(0);
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        CPlayer* p = g_Players.GetAt(i);
        if (!p || !IsFreeAgentPoolMember(*p)) continue;
        p->BestOffer = CContractDemand{};
        g_FreeAgentPool.Add(p);
    }
    ++g_League.FreeAgentRound;
    if (g_League.FreeAgentRound > kFreeAgencyRounds) {
        g_League.InFreeAgency = 0;
        if (g_FreeAgencyView) g_FreeAgencyView->PhaseChanged();
        Notice("The free agent period is over!", "Please continue with the amateur draft.");
        RunOffseasonTrades();
    } else {
        AppendToAgentLog("");
        AppendToAgentLog("6  Round " + std::to_string(g_League.FreeAgentRound) + " :");
    }
    // The computer teams fit their new players in without promotion news.
    g_League.OffseasonRosterRun = 1;
    UpdateComputerRosters(g_League);
    g_League.OffseasonRosterRun = 0;
    SortFreeAgentPool();
    ReloadOwnTeam(work, ownTeam);
    g_League.ComputerOffersMade = 0;
    g_League.Save();
    return true;
}

void FinishFreeAgency(CTeam& work, int ownTeam) {
    while (g_League.InFreeAgency && g_League.FreeAgentRound <= kFreeAgencyRounds) {
        if (!g_League.ComputerOffersMade && !MakeComputerOffers(work, ownTeam)) return;
        if (!ResolveRound(work, ownTeam)) return;
    }
}

bool RunFreeAgencyStep(const std::function<bool()>& command) {
    CLeagueStep step;
    // A command refused with a notice changes nothing; the step still
    // commits, so one without an open league is refused with a word.
    const bool done = command();
    if (step.Commit()) return done;
    BuildFreeAgentPool();  // its players were read again
    return false;
}

void AppendAgentLog(const CTeam& team, const CPlayer& p) {
    const int years = p.Contract.Years;
    AppendToAgentLog("1     " + ReadFixedBuffer(team.Name) + " : " + PlayerLabel(p) + ", " +
                     FormatThousands(p.Contract.Salary) + " per year, for " + std::to_string(years) + " " +
                     (years < 2 ? "year" : "years") + ".");
}

void WriteOffersReport() {
    g_SortDescending = 0;
    ShellSortArray<CPlayer>(g_FreeAgentPool, ComparePlayersByLastName);
    std::string text = "\n6   Offers Report :\n\n6   Name                        Salary   Years    Offering Team\n\n";
    for (int i = 0; i < g_FreeAgentPool.GetSize(); ++i) {
        const CPlayer* p = g_FreeAgentPool.GetAt(i);
        if (!p || p->BestOffer.Team == 0) continue;
        const std::string first = ReadFixedBuffer(p->FirstName);
        const std::string name = GetPositionAbbreviation(p->Position) + " " + first.substr(0, 1) + " " +
                                 ReadFixedBuffer(p->LastName);
        text += "3   " + PadRightTo(name, 23) + "$ " + PadLeftTo(FormatThousands(p->BestOffer.Salary), 15) + "    " +
                PadLeftTo(std::to_string(p->BestOffer.Years), 2) + "    " +
                PadLeftTo(GetTeamNameById(p->BestOffer.Team), 15) + "\n";
    }
    plat::SaveFileAtomically(LeagueSubPath(fname::kNewsFolder, "creport.txt"), text);
    SortFreeAgentPool();
}
