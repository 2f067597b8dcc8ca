/*
 * Sets a league up for a fantasy draft in one committed step: each team releases its organisation,
 * the season is reset, every player gets a fresh unsigned free-agent demand, and a new draft state
 * and logs are written. StartOffseason opens a CLeagueStep before any change and returns whether
 * its Commit succeeded.
 */
#include "season/FantasyDraft.h"

#include <cstdint>
#include <string>

#include "personnel/DraftState.h"
#include "platform/AtomicFile.h"
#include "platform/Files.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"
#include "season/SeasonReset.h"
#include "teams/Contracts.h"
#include "teams/RosterLevels.h"

namespace {

constexpr const char* kCoachLog = "coachlog.txt";

void ReleaseEveryone(int n, bool keepStaff) {
    CTeam team;
    team.Load(n);
    team.TeamNumber = static_cast<std::uint8_t>(n);
    team.LoadStaff();
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot)
        if (const int id = team.PlayerSlots[slot]) team.ReleasePlayer(id, true);
    if (!keepStaff)
        for (int role = 1; role <= kStaffRoleCount; ++role) team.FireStaff(role);
    team.Save(n);
}

void MakeUnsignedFreeAgent(CPlayer& p) {
    p.IsFreeAgent = 1;
    p.Contract = ComputeSalaryDemand(p, 0);
    // The demand is the computed salary plus 20%, rounded to ten thousand: 1,000,000 becomes
    // 1,200,000. Years is drawn afresh below for every player, replacing the one-year term set for
    // young low-value players.
    p.Contract.Salary += RoundToTenThousand(p.Contract.Salary * 0.2);
    if (p.YearsOfService < 5 && p.Value < 290) {
        p.Contract.Salary = 100000;
        p.Contract.Years = 1;
    }
    if (p.Value > 400 && RandomInt(4) == 1) p.Contract = ComputeAskingContract(p, 0);
    p.Contract.Years = RandomInt(5);
    p.BestOffer = CContractDemand{};
    // A qualifying player may be turned into a minor-league signing with no salary and no years.
    if (QualifiesForMinorLeagueContract(p) && RandomInt(4) < 4) {
        p.Contract.IsMajorContract = 0;
        p.Contract.Salary = 0;
        p.Contract.Years = 0;
    }
    // The season's team field fills again as the draft places him.
    for (BattingHistorySlot& season : p.BattingHistory)
        if (season.Year == 0) std::fill(std::begin(season.Teams), std::end(season.Teams), '\0');
    for (PitchingHistorySlot& season : p.PitchingHistory)
        if (season.Year == 0) std::fill(std::begin(season.Teams), std::end(season.Teams), '\0');
}

} // namespace

bool StartOffseason() {
    // The releases, the reset, the free agents, the draft and its logs reach
    // the league folder as one step.
    CLeagueStep step;
    const bool reset = g_League.DraftResetPending != 0;
    // A pending draft reset keeps each team's staff; otherwise every staff role is fired.
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) ReleaseEveryone(n, reset);

    // A reset of the draft keeps the coach hiring where it stands.
    const std::uint8_t offersMade = g_League.ComputerOffersMade, hiring = g_League.InCoachHiring;
    ResetSeason(g_League, false, false);
    g_League.InFreeAgency = 1;
    g_League.FreeAgentRound = 1;
    if (reset) {
        g_League.ComputerOffersMade = offersMade;
        g_League.InCoachHiring = hiring;
    } else {
        g_League.ComputerOffersMade = 0;
        g_League.InCoachHiring = 1;
    }
    // With coaches out of use, hiring stays closed whatever the reset restored.
    if (!g_League.CoachSystemOn) g_League.InCoachHiring = 0;
    g_League.CoachHiringRound = 1;

    for (int i = 0; i < g_Players.GetSize(); ++i) {
        CPlayer* p = g_Players[i];
        if (!p || p->IsEmptySlot) continue;
        MakeUnsignedFreeAgent(*p);
    }
    // Free agency is on only while the demands are computed; the league leaves with it off.
    g_League.InFreeAgency = 0;

    CDraftState state;
    state.IsCareerLeague = g_League.ReplayMode ? 0 : 1;
    state.Round = 1;
    state.Rounds = kFantasyDraftRounds;
    state.IsAmateur = 0;
    state.PickIndex = 1;
    state.RandomizeOrder();
    state.Save();
    CDraftState::StartLog();

    // The coach log starts with its heading and the heading of round 1.
    plat::SaveFileAtomically(LeagueSubPath(fname::kNewsFolder, kCoachLog), "6  Coach/Scout signings :\n\n6  Round 1 :\n");
    g_League.InitialDraft = 1;
    return step.Commit();
}
