#include "personnel/DraftState.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/AtomicFile.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"
#include "players/PlayerGeneration.h"
#include "teams/LeaguePasses.h"

namespace {

constexpr const char* kDraftLog = "draftlog.txt";

CDraftView* g_DraftView = nullptr;

std::string DraftFilePath() { return LeaguePath(fname::kDraft); }

int TeamCount() { return std::clamp(g_League.ValidTeamCount(), 0, kDraftOrderSlots); }

bool IsSoundState(const CDraftStateRecord& s) {
    for (std::int32_t team : s.Order)
        if (team < 0 || team > kMaxTeams) return false;
    return s.Round >= 0 && s.Round <= 1000 && s.PickIndex >= 0 && s.PickIndex <= kDraftOrderSlots && s.Rounds >= 0 &&
           s.Rounds <= 1000;
}

// After the amateur draft a computer-managed organisation tops up its farm
// levels, as a manager does with "Fill Minors with fictional Players": five
// rookies a team a year cannot replace the farm players who retire, and
// without it the farm levels of a career league empty out.
void FillComputerFarmSystems() {
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        if (team.IsHumanControlled) continue;
        team.TeamNumber = static_cast<std::uint8_t>(n);
        FillFarmSystem(team);
        team.Save(n);
    }
}

// The end of the draft: the phase closes; a new league's teams get their
// finances and, when asked, their minor leagues; after an amateur draft of a
// career league the computer teams' farm levels are topped up; after either draft every
// computer team arranges its levels quietly.
void EndDraft(CDraftState& state) {
    state.IsOver = 1;
    if (g_League.InDraft && g_DraftView) g_DraftView->AmateurDraftOver();
    g_League.InDraft = 0;
    if (g_League.InitialDraft) {
        g_League.InitTeamFinances();
        if (g_DraftView && g_DraftView->FillMinorLeagues()) {
            for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
                CTeam team;
                team.Load(n);
                team.TeamNumber = static_cast<std::uint8_t>(n);
                team.AutoManageRoster();
                team.GenerateAutoStaff(true);
                team.GenerateAutoDepthChart(true);
                team.GenerateAutoLineups(true);
                FillFarmSystem(team);
                team.Save(n);
            }
        }
    } else if (!g_League.ReplayMode) {
        FillComputerFarmSystems();
    }
    g_League.InitialDraft = 0;
    g_League.OffseasonRosterRun = 1;
    UpdateComputerRosters(g_League);
    g_League.OffseasonRosterRun = 0;
    g_League.Save();
}

} // namespace

CDraftView* GetDraftView() { return g_DraftView; }
void SetDraftView(CDraftView* view) { g_DraftView = view; }

bool CDraftState::Load(std::string* error) {
    const std::string path = DraftFilePath();
    if (!plat::FileExists(path)) return false;
    plat::RecordFile file = plat::RecordFile::OpenForRead(path);
    CDraftStateRecord record{};
    const bool whole = file && file.Size() == kDraftFileSize && file.Read(&record, sizeof record) == sizeof record;
    if (!whole || !IsSoundState(record)) {
        if (error) *error = "The draft file \"" + std::string(fname::kDraft) + "\" is damaged.";
        return false;
    }
    Record() = record;
    return true;
}

bool CDraftState::Save() const {
    const auto* bytes = reinterpret_cast<const char*>(&Record());
    return plat::SaveFileAtomically(DraftFilePath(), std::string_view(bytes, sizeof(CDraftStateRecord)));
}

int CDraftState::TeamOnTheClock() const {
    if (PickIndex < 1 || PickIndex > kDraftOrderSlots) return 0;
    const int team = Order[PickIndex - 1];
    return team >= 1 && team <= g_League.ValidTeamCount() ? team : 0;
}

bool CDraftState::IsTeamUnplaced(int team) const {
    for (std::int32_t placed : Order)
        if (placed == team) return false;
    return true;
}

void CDraftState::RandomizeOrder() {
    for (std::int32_t& slot : Order) slot = 0;
    const int count = TeamCount();
    for (int i = 0; i < count;) {
        const int team = RandomInt(count);
        if (IsTeamUnplaced(team)) Order[i++] = team;
    }
}

void CDraftState::AdvancePick() {
    IsStarted = 1;
    PickIndex += IsReversed ? -1 : 1;
    const int count = TeamCount();
    if (PickIndex > count || PickIndex <= 0) {
        ++Round;
        if (Round <= Rounds) {
            AppendLog("");
            AppendLog("6 Round " + std::to_string(Round) + " :");
        }
        PickIndex = 1;
        if (IsSerpentine) {
            if (IsReversed) {
                IsReversed = 0;
            } else {
                IsReversed = 1;
                PickIndex = count;
            }
        }
    }
    if (Round > Rounds || HasNoDraftablePlayers()) EndDraft(*this);
}

void CDraftState::AppendLog(const std::string& line) {
    // Within a league step the line goes to the step's copy of the log.
    plat::AppendToTextFile(LeagueSubPath(fname::kNewsFolder, kDraftLog), line + "\n");
}

void CDraftState::StartLog() {
    // A whole save: within a league step (records/LeagueCommit.h) the new
    // log waits for the step's commit.
    plat::SaveFileAtomically(LeagueSubPath(fname::kNewsFolder, kDraftLog), "6  Round 1:\n");
}

bool IsDraftable(const CPlayer& p) {
    return !p.IsEmptySlot && p.IsFreeAgent && (p.YearsOfService == 0 || g_League.InitialDraft);
}

bool HasNoDraftablePlayers() {
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (const CPlayer* p = g_Players[i]; p && IsDraftable(*p)) return false;
    return true;
}
