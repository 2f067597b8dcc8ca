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

// A value equal to these counts passes and one more is refused, so the team and player numbers
// under test count from 1.
constexpr int kTeams = 2;
constexpr int kPlayers = 3;

// Each edge is one patch: Size bytes of Value are written at Offset in File, and Refused says
// whether the check must then report a problem.
struct SEdge {
    const char* Name;
    const char* File;
    std::size_t Offset;  // in the file
    std::uint16_t Value;
    std::size_t Size;  // of the value
    bool Refused;
};

// This offset is byte 1 of the first sub-league's DivisionTeams in league.dat. Division entries
// are single bytes here, so each edge writes only the value's low byte.
constexpr std::size_t kDivisionSlot = offsetof(CLeagueRecord, SubLeagues) + offsetof(CSubLeague, DivisionTeams) + 1;
// This offset points into the record at index 1 of Teams.dat, at its first player slot. Player
// numbers there take two bytes.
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
        // Each edge gets a fresh folder and league, so only one patch is ever present.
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

// Int32 returns the four bytes of the value in host order.
std::string Int32(std::int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// A story entry is six 4-byte fields, 24 bytes in all. Fields 0, 1 and 4 hold day, number and
// team, and the rest are zero.
std::string StoryEntry(std::int32_t day, std::int32_t number, std::int32_t team) {
    return Int32(day) + Int32(number) + Int32(0) + Int32(0) + Int32(team) + Int32(0);
}

// The index starts with a 24-byte header: the count followed by 20 zero bytes. One entry makes it
// 48 bytes, so cutting it to 40 ends it 16 bytes into the entry.
std::string StoryIndex(std::int32_t count, const std::string& entries) {
    return Int32(count) + std::string(20, '\0') + entries;
}

struct SStoryIndexCase {
    const char* Name;
    std::string Bytes;
    bool Refused;
};

// The story index from elsewhere: a count beyond its entries is read as the
// entries it holds; what cannot be an index is refused naming the file.
TEST(LeagueCheck, TheStoryIndexIsCheckedBeforeTheLeagueOpens) {
    // Going by the outcomes these cases expect, the first entry's number must be 1, day 91 passes,
    // day 400 fails, and team kTeams passes. Entries past the count are not checked, which is why
    // team 99 after a count of 0 passes.
    const SStoryIndexCase cases[] = {
        {"empty", "", false},
        {"the count alone", Int32(0), false},
        {"one story", StoryIndex(1, StoryEntry(91, 1, kTeams)), false},
        {"a count beyond its entries", StoryIndex(9, StoryEntry(91, 1, 1)), false},
        {"entries beyond the count after a reset", StoryIndex(0, StoryEntry(0, 7, 99)), false},
        {"cut inside an entry", StoryIndex(1, StoryEntry(91, 1, 1)).substr(0, 40), true},
        {"a negative count", StoryIndex(-1, StoryEntry(91, 1, 1)), true},
        {"an entry out of its place", StoryIndex(1, StoryEntry(91, 2, 1)), true},
        {"an entry on day 400", StoryIndex(1, StoryEntry(400, 1, 1)), true},
        {"an entry naming a team past the last", StoryIndex(1, StoryEntry(91, 1, kTeams + 1)), true},
    };
    for (const SStoryIndexCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        const std::string league = folder.File("stories.lg");
        WriteMinimalLeague(league, "Stories", kTeams, kPlayers);
        WriteWholeFile(league + "/Story.dat", c.Bytes);
        const auto problem = CheckLeagueFolder(league);
        EXPECT_EQ(problem.has_value(), c.Refused) << (problem ? problem->Message() : "");
        if (problem) {
            // The problem names the file in lower case, though it was written as "Story.dat".
            EXPECT_EQ(problem->file, "story.dat");
        }
    }
}

} // namespace
