/*
 * Writes a team's record and staff record to its exchange file, and reads such a file back into
 * the same team. Import runs from ImportTeam to ApplyTeamExchange, which makes every check (exact
 * size, team number, games played, identical organisation slots, IdsBelong, NumbersInRange) before
 * it writes anything, so a refused file leaves the team as it was. Only then are the lineups,
 * depth charts, pitching staff and tendencies copied, and active players without a major contract
 * are given one.
 */
#include "teams/TeamExchange.h"

#include <cstring>
#include <memory>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "teams/RosterLevels.h"

namespace {

// An id of 0 is an empty entry and always passes, so unfilled depth-chart, lineup and staff spots
// do not refuse a file.
bool InOrganisation(const CTeam& team, int id) { return id == 0 || SlotsHold(team, kOrganisationSlots, id); }

// Every player id the incoming record places must be one of the team's organisation players;
// depth-chart shares above 100 and lineup positions above 10 are refused here too.
bool IdsBelong(const CTeam& own, const CTeamRecord& r) {
    for (const CDepthChart& chart : r.DepthCharts)
        for (const auto& position : chart.Positions)
            for (const CDepthChartEntry& e : position)
                if (!InOrganisation(own, e.PlayerId) || e.StartPct > 100) return false;
    for (const CLineup& lineup : r.Lineups)
        for (const CLineupSpot& s : lineup.Spots)
            if (!InOrganisation(own, s.PlayerId) || s.Position > 10) return false;
    auto staffBelongs = [&own](std::span<const std::uint16_t> ids) {
        for (std::uint16_t id : ids)
            if (!InOrganisation(own, id)) return false;
        return true;
    };
    return staffBelongs(r.Rotation) && staffBelongs(r.MopupRelievers) && staffBelongs(r.MiddleRelievers) &&
           staffBelongs(r.SetupRelievers) && staffBelongs(r.Closers) && InOrganisation(own, r.SpotStarter);
}

// A rotation must have 3 to 5 spots and the next starter must lie within it (a size of 4 allows 1
// to 4). The spot-start share may be at most 100 and tendencies must run from -2 to 2.
bool NumbersInRange(const CTeamRecord& r) {
    if (r.RotationSize < 3 || r.RotationSize > 5) return false;
    if (r.NextStarter < 1 || r.NextStarter > r.RotationSize) return false;
    if (r.SpotStartPct > 100) return false;
    for (std::int8_t t : r.Tendencies)
        if (t < -2 || t > 2) return false;
    return true;
}

} // namespace

std::string TeamExchangePath(int team) {
    return LeagueSubPath(fname::kExchangeFolder, "TEAM" + std::to_string(team) + ".EXP");
}

TeamExchangeResult ExportTeam(const CTeam& team) {
    CTeamRecord record = team.Record();
    // Only the copy is cleared; the team's own record keeps its password.
    std::memset(record.Password, 0, sizeof record.Password);  // a password never leaves the league
    std::string bytes(reinterpret_cast<const char*>(&record), sizeof record);
    bytes.append(reinterpret_cast<const char*>(&team.StaffRecord()), sizeof(CTeamStaffRecord));
    const std::string folder = LeagueSubPath(fname::kExchangeFolder, "");
    if (!plat::FolderExists(folder)) plat::CreateFolder(folder);
    return plat::SaveFileAtomically(TeamExchangePath(team.TeamNumber), bytes) ? TeamExchangeResult::Done
                                                                             : TeamExchangeResult::CannotCreate;
}

TeamExchangeResult ImportTeam(CTeam& team) {
    const std::string path = TeamExchangePath(team.TeamNumber);
    if (!plat::FileExists(path)) return TeamExchangeResult::CannotOpen;
    plat::RecordFile file = plat::RecordFile::OpenForRead(path);
    if (!file.IsOpen()) return TeamExchangeResult::CannotOpen;
    // One byte more than the format: a longer file is not an exchange file.
    std::vector<std::uint8_t> bytes(kTeamExchangeFileSize + 1);
    // A short read leaves fewer bytes and, like a longer file, fails the exact size test in
    // ApplyTeamExchange.
    const std::size_t read = file.Read(bytes.data(), bytes.size());
    bytes.resize(read);
    return ApplyTeamExchange(team, bytes);
}

TeamExchangeResult ApplyTeamExchange(CTeam& team, std::span<const std::uint8_t> bytes) {
    if (bytes.size() != static_cast<std::size_t>(kTeamExchangeFileSize)) return TeamExchangeResult::Invalid;
    auto incoming = std::make_unique<CTeamRecord>();
    std::memcpy(incoming.get(), bytes.data(), sizeof(CTeamRecord));
    const CTeamRecord& r = *incoming;
    // The file must come from the same team at the same number of games played.
    if (r.TeamNumber != team.TeamNumber || r.GamesPlayed != team.GamesPlayed) return TeamExchangeResult::Invalid;
    // The organisation slots are compared byte for byte, so any roster change since the export
    // makes the file invalid.
    if (std::memcmp(r.PlayerSlots, team.PlayerSlots, sizeof(std::uint16_t) * kOrganisationSlots.End) != 0)
        return TeamExchangeResult::Invalid;
    if (!IdsBelong(team, r) || !NumbersInRange(r)) return TeamExchangeResult::Invalid;

    // Only fields a manager sets are copied; the staff block after the team record is not read on
    // import.
    std::memcpy(team.DepthCharts, r.DepthCharts, sizeof r.DepthCharts);
    std::memcpy(team.Lineups, r.Lineups, sizeof r.Lineups);
    std::memcpy(team.Rotation, r.Rotation, sizeof r.Rotation);
    std::memcpy(team.MopupRelievers, r.MopupRelievers, sizeof r.MopupRelievers);
    std::memcpy(team.MiddleRelievers, r.MiddleRelievers, sizeof r.MiddleRelievers);
    std::memcpy(team.SetupRelievers, r.SetupRelievers, sizeof r.SetupRelievers);
    std::memcpy(team.Closers, r.Closers, sizeof r.Closers);
    team.SpotStarter = r.SpotStarter;
    team.SpotStartPct = r.SpotStartPct;
    team.RotationSize = r.RotationSize;
    team.NextStarter = r.NextStarter;
    std::memcpy(team.Tendencies, r.Tendencies, sizeof r.Tendencies);

    // An active-roster player without a major-league contract gets the minimum one.
    team.BuildPlayerList();
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        CPlayer* p = team.Players.GetAt(i);
        // BuildPlayerList fills Players first; null entries, players already under a major
        // contract and players outside the active slots are skipped.
        if (!p || p->HasMajorContract() || !SlotsHold(team, kActiveSlots, p->PlayerId)) continue;
        p->Salary() = 100000;
        p->YearsLeft() = 1;
        p->HasMajorContract() = 1;
    }
    return TeamExchangeResult::Done;
}
