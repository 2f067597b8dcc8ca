// The opening check at the edges of its ranges: the last team and player a
// league has pass, the next number is refused naming the file.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "records/League.h"
#include "records/LeagueCheck.h"
#include "records/Team.h"
#include "support/MinimalLeague.h"
#include "support/TempFolder.h"

namespace {

constexpr int kTeams = 2;
constexpr int kPlayers = 3;

struct SEdge {
    const char* Name;
    const char* File;
    std::size_t Offset;  // in the file
    std::uint16_t Value;
    std::size_t Size;  // of the value
    bool Refused;
};

constexpr std::size_t kDivisionSlot = offsetof(CLeagueRecord, SubLeagues) + offsetof(CSubLeague, DivisionTeams) + 1;
constexpr std::size_t kFirstPlayerSlot = kTeamRecordSize + offsetof(CTeamRecord, PlayerSlots);
constexpr std::size_t kSpotStarter = kTeamRecordSize + offsetof(CTeamRecord, SpotStarter);

const SEdge kEdges[] = {
    {"a division lists the last team", "league.dat", kDivisionSlot, kTeams, 1, false},
    {"a division lists one team past the last", "league.dat", kDivisionSlot, kTeams + 1, 1, true},
    {"a team lists the last player", "Teams.dat", kFirstPlayerSlot, kPlayers, 2, false},
    {"a team lists one player past the last", "Teams.dat", kFirstPlayerSlot, kPlayers + 1, 2, true},
    {"the spot starter one player past the last", "Teams.dat", kSpotStarter, kPlayers + 1, 2, true},
};

TEST(LeagueCheck, TheLastTeamAndPlayerPassAndTheNextIsRefused) {
    for (const SEdge& edge : kEdges) {
        SCOPED_TRACE(edge.Name);
        TempFolder folder;
        const std::string league = folder.File("edge.lg");
        WriteMinimalLeague(league, "Edge", kTeams, kPlayers);
        const std::string path = league + "/" + edge.File;
        std::string bytes = ReadWholeFile(path);
        ASSERT_LE(edge.Offset + edge.Size, bytes.size());
        std::memcpy(bytes.data() + edge.Offset, &edge.Value, edge.Size);  // little-endian
        WriteWholeFile(path, bytes);
        const auto problem = CheckLeagueFolder(league);
        EXPECT_EQ(problem.has_value(), edge.Refused) << (problem ? problem->Message() : "");
        if (problem) {
            EXPECT_EQ(problem->file, edge.File);
        }
    }
}

} // namespace
