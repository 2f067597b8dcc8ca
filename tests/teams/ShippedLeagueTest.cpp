// The computer manager on every team of the league shipped with the program,
// run on a copy of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <vector>

#include "platform/Random.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/ShippedLeagueCopy.h"
#include "teams/RosterLevels.h"

namespace {

// Fixture that loads every valid team of the copied league into teams_, one CTeam per team number
// from 1 to g_League.ValidTeamCount().
class ShippedLeagueTest : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        // When the league copy did not load, teams_ stays empty, so the tests that only loop over
        // teams_ check nothing.
        if (!Loaded()) return;
        for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
            teams_.push_back(std::make_unique<CTeam>());
            // Team numbers start at 1, so teams_[i] holds team i + 1.
            teams_.back()->Load(n);
        }
        // A league that loaded but has no valid team fails the fixture here.
        ASSERT_FALSE(teams_.empty());
    }

    void TearDown() override {
        // The teams are destroyed before the base class tears down the league copy they were
        // loaded from.
        teams_.clear();
        ShippedLeagueCopy::TearDown();
    }

    // Player ids are 1-based: id n is element n - 1 of g_Players.
    CPlayer& Player(int id) { return *g_Players.GetAt(id - 1); }

    // Seeding once before the loop makes a run repeatable: the same seed gives every team the same
    // draws in the same team order, which AutoManageIsStable relies on.
    void AutoManageAll(std::uint32_t seed) {
        plat::SeedRandom(seed);
        for (auto& team : teams_) {
            // Clearing the flag hands each team to the computer manager before AutoManage runs on
            // it.
            team->IsHumanControlled = 0;
            team->AutoManage();
        }
    }

    // Every team record and every player body, byte for byte.
    std::string Snapshot() const {
        std::string bytes;
        // Teams come first in teams_ order, then players in pool order, so two snapshots line up
        // only while the team and player counts stay the same.
        for (const auto& team : teams_)
            bytes.append(reinterpret_cast<const char*>(&team->Record()), sizeof(CTeamRecord));
        for (int i = 0; i < g_Players.GetSize(); ++i)
            bytes.append(reinterpret_cast<const char*>(&g_Players.GetAt(i)->Body()), sizeof(PlayerRecord));
        return bytes;
    }

    // Owned teams in team-number order.
    std::vector<std::unique_ptr<CTeam>> teams_;
};

// Clears the team's staff, builds it anew and checks every role: distinct
// pitchers of the list it was built from, the rotation and the relievers in
// value order. With the active roster (rebuild) the spot starter and the
// mop-up men are left out: the computer's 25-man roster holds five starters
// and six relievers, fewer than the staff has roles.
void CheckGeneratedStaff(CTeam& team, bool rebuild) {
    // Only the whole-organisation build (rebuild false) is expected to fill the spot starter and
    // the mop-up slots.
    const bool expectSpotAndMopUp = !rebuild;
    // Every staff slot is zeroed first, so any non-zero id found afterwards was written by
    // GenerateAutoStaff and not left over from the loaded team.
    std::memset(team.Rotation, 0, sizeof team.Rotation);
    std::memset(team.MopupRelievers, 0, sizeof team.MopupRelievers);
    std::memset(team.MiddleRelievers, 0, sizeof team.MiddleRelievers);
    std::memset(team.SetupRelievers, 0, sizeof team.SetupRelievers);
    std::memset(team.Closers, 0, sizeof team.Closers);
    team.SpotStarter = 0;
    team.SpotStartPct = 0;

    team.GenerateAutoStaff(rebuild);

    const std::string name = ReadFixedBuffer(team.Name);
    const auto player = [](int id) -> const CPlayer& { return *g_Players.GetAt(id - 1); };
    std::set<int> used;
    // Checks a group of slots: filled, active pitchers, value order, one role each.
    const auto checkGroup = [&](const char* group, const std::uint16_t* ids, int count) {
        // Starts above any value (1 << 20 is 1,048,576), so the first pitcher of each group always
        // passes the order check.
        int previousValue = 1 << 20;
        for (int i = 0; i < count; ++i) {
            const int id = ids[i];
            ASSERT_NE(id, 0) << name << " " << group << " " << i;
            // A rebuild draws from the active roster; otherwise the pitcher must be in the player
            // list the caller built.
            if (rebuild) {
                EXPECT_EQ(team.GetRosterLevel(id), ROSTER_LEVEL_ACTIVE);
            } else {
                EXPECT_TRUE(team.FindPlayer(id)) << "from the caller's list";
            }
            EXPECT_TRUE(player(id).IsPitcher);
            // In replay mode only the rotation, the one group whose name begins with 'r', is
            // ordered by AdjustedValue; closer, middle and mop-up use Value.
            const int value = g_League.ReplayMode && group[0] == 'r' ? player(id).AdjustedValue : player(id).Value;
            // Non-increasing order: equal values pass, so 300, 300, 290 is accepted.
            EXPECT_LE(value, previousValue) << name << " " << group << " in value order";
            previousValue = value;
            // used is shared by every group, so an id that already holds a role fails here.
            EXPECT_TRUE(used.insert(id).second) << name << " pitcher " << id << " holds two roles";
        }
    };
    // The rotation must hold at least three before its slots are checked.
    ASSERT_GE(team.RotationSize, 3) << name;
    checkGroup("rotation", team.Rotation, team.RotationSize);
    // Only the first closer slot is filled; the second must stay empty.
    checkGroup("closer", team.Closers, 1);
    EXPECT_EQ(team.Closers[1], 0);
    EXPECT_NE(team.SetupRelievers[0], 0) << name;
    EXPECT_NE(team.SetupRelievers[1], 0) << name;
    // The two setup relievers are only checked for being filled and distinct from the other roles,
    // not for value order.
    EXPECT_TRUE(used.insert(team.SetupRelievers[0]).second);
    EXPECT_TRUE(used.insert(team.SetupRelievers[1]).second);
    // Three middle relievers, with the fourth slot left empty.
    checkGroup("middle", team.MiddleRelievers, 3);
    EXPECT_EQ(team.MiddleRelievers[3], 0);
    // A rebuild stops here, before the spot starter and mop-up checks.
    if (!expectSpotAndMopUp) return;
    EXPECT_NE(team.SpotStarter, 0) << name;
    // The spot starter may not already hold any role checked above.
    EXPECT_FALSE(used.count(team.SpotStarter)) << name << " spot starter in the rotation";
    EXPECT_GE(team.SpotStartPct, 11);
    EXPECT_LE(team.SpotStartPct, 30);
    // Erasing him lets a mop-up slot name him without tripping the duplicate check.
    used.erase(team.SpotStarter);  // he may also relieve
    // Two mop-up relievers, with the third slot left empty.
    checkGroup("mop-up", team.MopupRelievers, 2);
    EXPECT_EQ(team.MopupRelievers[2], 0);
}

TEST_F(ShippedLeagueTest, ActiveRosterStaffIsFilledInValueOrder) {
    for (auto& team : teams_) {
        // The active roster is settled first; CheckGeneratedStaff then builds the staff from it.
        team->AutoManageRoster();
        CheckGeneratedStaff(*team, true);
    }
}

TEST_F(ShippedLeagueTest, AWholeOrganisationFillsEveryRoleOfTheStaff) {
    for (auto& team : teams_) {
        // BuildPlayerList fills team.Players for the check; setting its size to 0 afterwards
        // empties it before the next team.
        team->BuildPlayerList();
        CheckGeneratedStaff(*team, false);
        team->Players.SetSize(0);
    }
}

TEST_F(ShippedLeagueTest, EveryLineupCoversEveryPositionOnce) {
    // Seed 11 fixes the draws, so the lineups checked are the same on every run.
    AutoManageAll(11);
    for (const auto& teamPtr : teams_) {
        const CTeam& team = *teamPtr;
        const std::string name = ReadFixedBuffer(team.Name);
        for (int variant = 0; variant < kDepthChartCount; ++variant) {
            // Only the two DH variants have a DH depth-chart row and a ninth lineup spot.
            const bool dh = variant == DEPTH_VS_RHP_DH || variant == DEPTH_VS_LHP_DH;
            const int lastRow = dh ? POS_DESIGNATED_HITTER : POS_RIGHT_FIELD;
            for (int row = POS_CATCHER; row <= lastRow; ++row)
                EXPECT_NE(team.DepthCharts[variant].Positions[row][0].PlayerId, 0) << name << " row " << row;
            std::set<int> ids;
            std::set<int> positions;
            // Eight spots without a DH, nine with one.
            for (int s = 0; s < (dh ? 9 : 8); ++s) {
                const CLineupSpot& spot = team.Lineups[variant].Spots[s];
                ids.insert(spot.PlayerId);
                positions.insert(spot.Position);
                EXPECT_EQ(team.GetRosterLevel(spot.PlayerId), ROSTER_LEVEL_ACTIVE);
                EXPECT_FALSE(Player(spot.PlayerId).IsPitcher);
            }
            // The set is as large as the spot count only if no player bats twice.
            EXPECT_EQ(ids.size(), dh ? 9u : 8u) << name << " variant " << variant;
            // An id of 0 would be an empty spot.
            EXPECT_EQ(ids.count(0), 0u);
            std::set<int> expected;
            for (int position = POS_CATCHER; position <= lastRow; ++position) expected.insert(position);
            // With as many spots as positions, equal sets mean each position is played exactly
            // once.
            EXPECT_EQ(positions, expected);
            if (!dh) {
                // A lineup without a DH leaves its ninth spot empty.
                EXPECT_EQ(team.Lineups[variant].Spots[8].PlayerId, 0);
            }
        }
    }
}

TEST_F(ShippedLeagueTest, RosterMovesLeaveTheRosterLimitAndLogTheirMoves) {
    // Send the first team's best active player down to AA, so that at least
    // one promotion is certain.
    CTeam& first = *teams_.front();
    // best stays 0 only when every active slot is empty.
    int best = 0;
    for (int slot = kActiveSlots.First; slot < kActiveSlots.End; ++slot) {
        const int id = first.PlayerSlots[slot];
        // The strict comparison keeps the first of several players of equal value.
        if (id != 0 && (best == 0 || Player(id).Value > Player(best).Value)) best = id;
    }
    ASSERT_NE(best, 0) << "the shipped league has an active roster";
    // The player leaves his roster level, and the ASSERT fails if no AA slot is free for him.
    first.RemoveFromRosterLevels(best, false);
    ASSERT_TRUE(PutInFirstEmptySlot(first, kLevelAASlots, best));

    for (auto& team : teams_) {
        team->AutoManageRoster();
        // Every team must end with exactly the league's roster limit on its active roster.
        EXPECT_EQ(team->CountActive(), g_League.RosterLimit) << ReadFixedBuffer(team->Name);
    }

    // One log per team number: team 1 writes news/ttrans1.txt.
    const std::string log = ReadWholeFile(LeagueSubPath("news", "ttrans" + std::to_string(first.TeamNumber) + ".txt"));
    const std::string expected = "1    " + ReadFixedBuffer(Player(best).FirstName) + " " +
                                 ReadFixedBuffer(Player(best).LastName) + " was promoted from " +
                                 GetRosterLevelName(ROSTER_LEVEL_AA, first) + " to the active roster.";
    // Matching the trailing newline makes sure the expected text is a whole line, not the start of
    // a longer one.
    EXPECT_NE(log.find(expected + "\n"), std::string::npos) << log;
    // A move line starts with "1    ", is either a promotion or a sending down but not both, names
    // a destination with " to " and ends with a period.
    const auto isMove = [](const std::string& line) {
        const bool promoted = line.find(" was promoted from ") != std::string::npos;
        const bool sentDown = line.find(" was sent down from ") != std::string::npos;
        return line.rfind("1    ", 0) == 0 && promoted != sentDown && line.find(" to ") != std::string::npos &&
               line.back() == '.';
    };
    const auto isHeader = [](const std::string& line) {
        // A header starts with "6 ", ends with " :" and is longer than four characters.
        return line.rfind("6 ", 0) == 0 && line.size() > 4 && line.compare(line.size() - 2, 2, " :") == 0;
    };
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.empty() || line == "~" || isHeader(line) || isMove(line)) << line;
}

TEST_F(ShippedLeagueTest, AutoManageIsStable) {
    // Two runs with the same seed: the second pass must leave every team record and player body
    // byte for byte as the first left them.
    AutoManageAll(5);
    const std::string once = Snapshot();
    AutoManageAll(5);
    EXPECT_TRUE(Snapshot() == once) << "a second run changed the league";
}

} // namespace

namespace {

// The rebuilt league's payrolls run from 40,371,000 to 55,649,900.
constexpr int kLowestPayroll = 30'000'000;
// The bounds leave about 10,000,000 below the lowest payroll and about 14,000,000 above the
// highest.
constexpr int kHighestPayroll = 70'000'000;

// Salaries of the shipped league come from the contract model: every major
// contract between the 100,000 minimum and the 14,000,000 an asking price
// built on the top demand can reach.
TEST_F(ShippedLeagueTest, SalariesAndPayrollsFollowTheContractModel) {
    // Without a loaded league the test ends with no checks.
    if (!Loaded()) return;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        const CPlayer& p = *g_Players.GetAt(i);
        // Empty records and players without a major contract are skipped.
        if (p.HoldsNoPlayer() || !p.HasMajorContract()) continue;
        EXPECT_GE(p.Salary(), 100'000) << p.PlayerId;
        EXPECT_LE(p.Salary(), 14'000'000) << p.PlayerId;
    }
    // low starts at 1 << 30 (1,073,741,824), above any payroll, so the first team sets it.
    int low = 1 << 30, high = 0;
    for (const auto& team : teams_) {
        const int payroll = team->GetPayroll();
        low = std::min(low, payroll);
        high = std::max(high, payroll);
    }
    // Prints the range seen, for comparison with the bounds.
    std::printf("payrolls from %d to %d\n", low, high);
    EXPECT_GE(low, kLowestPayroll);
    EXPECT_LE(high, kHighestPayroll);
}

} // namespace
