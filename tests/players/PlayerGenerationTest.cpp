/*
 * Checks player generation end to end: a new league's first players, yearly rookies, farm and
 * fill-in players, id allocation and the rating sub-generators. The fixture supplies a league
 * folder with the shipped name lists, and ReadBack fetches a generated player from the players
 * file by id. Tests that need an exact branch turn (n, value) pairs into raw draws with
 * RawDrawFor, so RandomInt(n) returns the chosen value. They script those draws and clear them
 * afterwards so later tests draw freely. Tests set the global league, player array and pools
 * directly before calling the generators.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "game/ScriptedDraws.h"
#include "players/LeagueFolderFixture.h"
#include "players/NameLists.h"
#include "players/PlayerGeneration.h"
#include "players/RatingGenerators.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/PlayerRatings.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/TempFolder.h"

namespace {
class PlayerGenerationTest : public LeagueFolderFixture {
protected:
    // The base fixture's setup runs before the copies, so the name lists are placed in the league
    // folder it prepares for this test.
    void SetUp() override {
        LeagueFolderFixture::SetUp();
        // The shipped name lists, so the names look like a league's.
        plat::CopyFile(std::string(VELK_SOURCE_DIR) + "/data/names.txt", ProgramFile(fname::kLastNames));
        // Last names come from names.txt and first names from fnames.txt, each copied to the
        // program file that the generators read.
        plat::CopyFile(std::string(VELK_SOURCE_DIR) + "/data/fnames.txt", ProgramFile(fname::kFirstNames));
    }

    // Reads record id into the player's body. A failed read is only an EXPECT, so the test goes on
    // with a default-built player and reports the field mismatches too.
    static CPlayer ReadBack(int id) {
        CPlayer p;
        EXPECT_TRUE(ReadPlayerRecord(PlayersFilePath(), id, p.Body()));
        return p;
    }
};

// Demand hooks standing in for the front office's contract model.
ContractRules FlatContracts(int salary) {
    // Every demand is a nine-year major contract at the given salary, while the asking contract
    // doubles it. With 1000000 the two sums are 1000000 and 2000000, which the contract test below
    // checks as 1150000 (demand plus 15 %) and 2000000.
    ContractRules rules;
    rules.salaryDemand = [salary](CPlayer&, int) {
        CContractDemand d{};
        d.IsMajorContract = 1;
        d.Years = 9;
        d.Salary = salary;
        return d;
    };
    rules.askingContract = [salary](CPlayer&, int) {
        CContractDemand d{};
        d.IsMajorContract = 1;
        d.Years = 9;
        d.Salary = salary * 2;
        return d;
    };
    return rules;
}
} // namespace

// The first players of a new league spread like a league: positions by the
// position table, roles by the role draw, ratings on their scales.
TEST_F(PlayerGenerationTest, InitialPlayersSpreadLikeALeague) {
    // 72 teams at 42 players each gives 3024 ids, enough for the share checks below to sit inside
    // their tolerances.
    constexpr int kTeams = 72;  // 3024 players
    std::vector<int> percents;
    GenerateInitialPlayers(kTeams, FlatContracts(500000), [&](int percent, const char* text) {
        EXPECT_STREQ(text, "GENERATING PLAYERS");
        percents.push_back(percent);
    });
    // Forty-two reports fit one per 72 players: 72 / 3024 is 2.4 %, shown as 2, and the last
    // report reaches 100. The size is asserted so front and back are never read from an empty
    // vector.
    ASSERT_EQ(percents.size(), 42u);
    EXPECT_EQ(percents.front(), 2);
    EXPECT_EQ(percents.back(), 100);
    const int count = kInitialPlayersPerTeam * kTeams;
    ASSERT_EQ(LoadPlayerCount(), count);

    std::map<int, int> positions;
    std::map<int, int> roles;
    double averageSum = 0;
    int batters = 0;
    // Ids run without gaps from 1 to the count, and each record must carry its own id.
    for (int id = 1; id <= count; ++id) {
        const CPlayer p = ReadBack(id);
        ASSERT_EQ(p.PlayerId, id);
        ++positions[p.Position];
        EXPECT_FALSE(ReadFixedBuffer(p.LastName).empty());
        EXPECT_FALSE(ReadFixedBuffer(p.FirstName).empty());
        EXPECT_EQ(p.IsFreeAgent, 1);
        EXPECT_EQ(p.IsRegular, 1);
        EXPECT_GE(p.YearsOfService, 1);
        EXPECT_GE(p.Age, 16);
        EXPECT_LE(p.Age, 40);
        EXPECT_GE(p.YearsLeft(), 1);
        EXPECT_LE(p.YearsLeft(), 4);
        EXPECT_GE(p.Speed, 1);
        EXPECT_LE(p.Speed, 5);
        EXPECT_GE(p.StealingAbility, 1);
        EXPECT_LE(p.StealingAbility, 5);
        EXPECT_LE(p.InjuryRating, 2);
        // FieldingRange is indexed by position number 1 to 9, and only the player's own position
        // is sure to be rated.
        for (int pos = 1; pos <= 9; ++pos) EXPECT_LE(p.FieldingRange[pos], 5);
        EXPECT_GE(p.FieldingRange[p.Position], 1);
        for (int k = 0; k < 6; ++k) {
            EXPECT_LE(p.BattingRatings[k], 20);
            EXPECT_GE(p.TrueBattingTalent[k], 1);
            EXPECT_LE(p.TrueBattingTalent[k], 5);
        }
        // Slot 0 of the batting and pitching ratings is on a 1-to-10 scale, while the other
        // batting slots go up to 20.
        EXPECT_LE(p.BattingRatings[0], 10);
        EXPECT_LE(p.PitchingRatings[0], 10);
        if (p.IsPitcher) {
            ASSERT_EQ(p.Position, POS_PITCHER);
            ++roles[p.PitcherRole];
            EXPECT_GE(p.PitchingRates.OpponentAverage, 0.120);
            EXPECT_LE(p.PitchingRates.OpponentAverage, 0.350);
            EXPECT_GE(p.HoldingRunners, 1);
            EXPECT_LE(p.HoldingRunners, 5);
            EXPECT_LE(p.DurationAsStarter, 5);
            EXPECT_LE(p.DurationAsReliever, 5);
            EXPECT_GE(p.GroundballPct, 31);
            EXPECT_LE(p.GroundballPct, 70);
            EXPECT_LE(p.EraRating, 10);
            // Role 1 is the starter, so his starter duration must be rated; the other roles need a
            // reliever duration.
            EXPECT_GE(p.PitcherRole == 1 ? p.DurationAsStarter : p.DurationAsReliever, 1);
        } else {
            ++batters;
            averageSum += p.BattingRates.Average;
            // Drawn from .211 to .400, then moved a little by the split.
            EXPECT_GE(p.BattingRates.Average, 0.200) << id;
            EXPECT_LE(p.BattingRates.Average, 0.410) << id;
            EXPECT_LE(p.BattingRatings[0], 10);
            EXPECT_GE(p.BattingRatings[0], 2);
            if (p.Position == POS_CATCHER) {
                EXPECT_LE(p.BattingRates.Average, 0.327) << id;
                EXPECT_GE(p.CatcherArm, 1);
            }
            if (p.Position == POS_SECOND_BASE || p.Position == POS_SHORTSTOP) {
                EXPECT_EQ(p.Throws, 'R');
            }
            if (p.Position >= POS_LEFT_FIELD) {
                EXPECT_GE(p.OutfieldArm, p.Position == POS_RIGHT_FIELD ? 2 : 1);
            }
            EXPECT_GE(p.BuntForHit, 1);
            EXPECT_LE(p.BuntForHit, 5);
            EXPECT_GE(p.SacrificeBunt, 1);
            EXPECT_LE(p.SacrificeBunt, 5);
            // A batter still carries a fixed opponent average of .400 in his pitching lines.
            EXPECT_DOUBLE_EQ(p.PitchingRates.OpponentAverage, 0.400);
        }
    }

    // Shares of the position table of a new league, out of 1120.
    const std::map<int, int> expected = {{POS_CATCHER, 90}, {POS_FIRST_BASE, 75}, {POS_SECOND_BASE, 75},
                                         {POS_THIRD_BASE, 70}, {POS_SHORTSTOP, 60}, {POS_LEFT_FIELD, 75},
                                         {POS_CENTER_FIELD, 70}, {POS_RIGHT_FIELD, 75}, {POS_PITCHER, 530}};
    // Each position's share is compared with its entry in the 1120-wide table, within 0.025
    // absolute. The catcher's 90 / 1120 is about 0.080 and the pitcher's 530 / 1120 about 0.473.
    for (const auto& [position, share] : expected) {
        const double want = share / 1120.0;
        const double got = static_cast<double>(positions[position]) / count;
        EXPECT_NEAR(got, want, 0.025) << "position " << position;
    }
    const int pitchers = positions[POS_PITCHER];
    // Roles are drawn out of 120: 55 starters (role 1, about 0.458), 50 relievers (role 2) and 15
    // closers (role 3), each share measured among pitchers only.
    EXPECT_NEAR(static_cast<double>(roles[1]) / pitchers, 55.0 / 120, 0.04);
    EXPECT_NEAR(static_cast<double>(roles[2]) / pitchers, 50.0 / 120, 0.04);
    EXPECT_NEAR(static_cast<double>(roles[3]) / pitchers, 15.0 / 120, 0.03);
    // The batters' mean average sits near .268, well inside the .211-to-.400 draw.
    EXPECT_NEAR(averageSum / batters, 0.268, 0.012);
}

TEST_F(PlayerGenerationTest, InitialContractsFollowTheFixedRules) {
    NameListBatch names;
    // Generates 300 players under a flat demand of 1000000, keeping the name lists batch alive for
    // the whole loop.
    for (int id = 1; id <= 300; ++id) GenerateInitialPlayer(id, FlatContracts(1000000));
    int cheapYoung = 0;
    for (int id = 1; id <= 300; ++id) {
        const CPlayer p = ReadBack(id);
        EXPECT_GE(p.YearsLeft(), 1);
        EXPECT_LE(p.YearsLeft(), 4);
        EXPECT_EQ(p.HasMajorContract(), 1);
        // Counted so the minimum-salary branch is proven to be reached at least once, not merely
        // allowed.
        if (p.YearsOfService < 5 && p.Value < 290 && p.Salary() == 100000) ++cheapYoung;
        // The salary rule: under 5 years of service and a value under 290 gives the 100000
        // minimum; otherwise a value up to 400 gets the demand plus 15 %, and a higher value may
        // get either that or the asking 2000000.
        if (p.YearsOfService < 5 && p.Value < 290) {
            EXPECT_EQ(p.Salary(), 100000);
        } else if (p.Value <= 400) {
            EXPECT_EQ(p.Salary(), 1150000);  // the demand plus 15 %
        } else {
            EXPECT_TRUE(p.Salary() == 1150000 || p.Salary() == 2000000);
        }
    }
    EXPECT_GT(cheapYoung, 0);
    // The free-agent period flag is put back.
    EXPECT_EQ(g_League.InFreeAgency, 0);
    EXPECT_EQ(g_League.FreeAgentRound, 1);
}

TEST_F(PlayerGenerationTest, InitialProYearsFollowAge) {
    NameListBatch names;
    for (int id = 1; id <= 200; ++id) {
        GenerateInitialPlayer(id);
        const CPlayer p = ReadBack(id);
        // Years of service are age minus 22, at least 1: a 25-year-old has 3 and a 20-year-old has
        // 1.
        EXPECT_EQ(p.YearsOfService, p.Age - 22 < 1 ? 1 : p.Age - 22);
    }
}

TEST_F(PlayerGenerationTest, RookiesAreYoungAmateursStoredAndSaved) {
    // Ten teams give 50 rookies, five per team, with one progress report per team from 10 to 100
    // %.
    g_League.TeamCount = 10;
    std::vector<int> percents;
    GenerateRookies([&](int percent, const char* text) {
        EXPECT_STREQ(text, "GENERATING ROOKIES");
        percents.push_back(percent);
    });
    EXPECT_EQ(percents, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    ASSERT_EQ(g_Players.GetSize(), 50);
    EXPECT_EQ(LoadPlayerCount(), 50);
    int nineteen = 0;
    for (int i = 0; i < 50; ++i) {
        const CPlayer* p = g_Players.GetAt(i);
        EXPECT_EQ(p->PlayerId, i + 1);
        EXPECT_EQ(p->YearsOfService, 0);
        const int born = p->BirthYear;
        // Birth years are 1982 (19 in 2001) or 1977 to 1980 (21 to 24), so no rookie is 20.
        EXPECT_TRUE(born == 1982 || (born >= 1977 && born <= 1980)) << born;
        if (born == 1982) ++nineteen;
        // Every rookie is kept in the in-memory array at index id − 1 and is also readable from
        // the players file.
        EXPECT_EQ(ReadBack(i + 1).PlayerId, i + 1);
    }
    // Nineteen-year-olds must be a real share of the 50, neither almost none nor almost all.
    EXPECT_GT(nineteen, 5);
    EXPECT_LT(nineteen, 35);
}

TEST_F(PlayerGenerationTest, NewIdsReuseEmptySlotsAndOtherwiseGrowTheFile) {
    NameListBatch names;
    // With no players file the count reads as 0, so the first free slot is 1 and the count is
    // saved as 1.
    EXPECT_EQ(FindFreePlayerSlot(), 1);  // no file: count 0
    EXPECT_EQ(LoadPlayerCount(), 1);
    for (int i = 0; i < 3; ++i) g_Players.Add(new CPlayer);
    for (int i = 0; i < 3; ++i) g_Players.GetAt(i)->PlayerId = static_cast<std::int16_t>(i + 1);
    // Element 1 (id 2) is marked empty, so the next generated player should take id 2 instead of
    // growing the file.
    g_Players.GetAt(1)->MarkEmptySlot(2);
    SavePlayerCount(3);
    CPlayer* reused = GeneratePlayer();
    // The reused slot keeps its array element, so id 2 is still g_Players[1].
    EXPECT_EQ(reused->PlayerId, 2);
    EXPECT_EQ(g_Players.GetAt(1), reused);
    // With no empty slot left, generation appends id count + 1 = 4 and saves the new count.
    CPlayer* appended = GeneratePlayer();
    EXPECT_EQ(appended->PlayerId, 4);
    EXPECT_EQ(g_Players.GetSize(), 4);
    EXPECT_EQ(LoadPlayerCount(), 4);
    // A count beyond the array: the gap becomes empty slots, so id N stays
    // element N - 1.
    SavePlayerCount(9);
    // With the count at 9 and only 4 elements, the new id is 10; elements 4 to 8 are filled with
    // empty slots, checked here at element 6.
    CPlayer* far = GeneratePlayer();
    EXPECT_EQ(far->PlayerId, 10);
    ASSERT_EQ(g_Players.GetSize(), 10);
    EXPECT_EQ(g_Players.GetAt(9), far);
    EXPECT_TRUE(g_Players.GetAt(6)->HoldsNoPlayer());
}

TEST_F(PlayerGenerationTest, FarmPlayersTakeTheirCodeAndAMinorLeagueContract) {
    NameListBatch names;
    const struct {
        int code, position, role;
    } cases[] = {{2, 2, 0}, {6, 6, 0}, {9, 9, 0}, {11, 1, 1}, {12, 1, 2}, {13, 1, 3}};
    for (const auto& c : cases) {
        CPlayer* p = GenerateFarmPlayer(c.code, 3, nullptr);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Position, c.position);
        EXPECT_EQ(p->PitcherRole, c.role);
        EXPECT_EQ(p->HasMajorContract(), 0);
        EXPECT_EQ(p->YearsOfService, 0);
        EXPECT_EQ(p->IsFreeAgent, 1);
        const int age = 2001 - p->BirthYear;
        EXPECT_GE(age, 19);
        EXPECT_LE(age, 25);
        // Each farm player is saved as soon as he is made, since the file already holds his
        // position.
        EXPECT_EQ(ReadBack(p->PlayerId).Position, c.position);
    }
    // Code 10 and code 1 name no farm player, and both return null.
    EXPECT_EQ(GenerateFarmPlayer(10, 3, nullptr), nullptr);
    EXPECT_EQ(GenerateFarmPlayer(1, 3, nullptr), nullptr);
}

TEST_F(PlayerGenerationTest, FarmFitUsesTheReadinessTestOfTheRosterRules) {
    NameListBatch names;
    // A stand-in readiness: ready for a level while the value reaches a bar.
    const int bars[5] = {0, 0, 320, 260, 0};
    FarmLevelRules rules;
    rules.isReadyForLevel = [&](int level, const CPlayer& p) { return level == 4 || p.Value >= bars[level]; };
    for (int i = 0; i < 20; ++i) {
        // Alternates third basemen (code 3) and starters (code 11), so both batters and pitchers
        // face the readiness test.
        CPlayer* p = GenerateFarmPlayer(i % 2 ? 3 : 11, 3, nullptr, rules);
        // Every value lands in [260, 320): ready for level 3 but not for level 2.
        EXPECT_GE(p->Value, 260);  // ready for AA
        EXPECT_LT(p->Value, 320);  // not for AAA
    }
}

TEST_F(PlayerGenerationTest, FillInPlayersAreNamelessWorthlessAndNeverSaved) {
    for (int code : {2, 5, 8, 11, 12, 13}) {
        CPlayer p;
        // Made at level 2 with id 777 into a caller-owned player; nothing is added to the array or
        // the file.
        GenerateFillInPlayer(2, code, 777, p);
        EXPECT_EQ(p.PlayerId, 777);
        EXPECT_EQ(ReadFixedBuffer(p.LastName), "");
        EXPECT_EQ(p.Value, 0);
        EXPECT_EQ(p.AdjustedValueVsLeft, 0);
        // Codes 11 and up make pitchers; the other codes make batters.
        EXPECT_EQ(p.IsPitcher, code >= 11 ? 1 : 0);
        EXPECT_EQ(p.IsRegular, 1);
        const int age = 2001 - p.BirthYear;
        EXPECT_GE(age, 17);
        EXPECT_LE(age, 23);
    }
    // Neither the players file nor the in-memory array gains anything from fill-ins.
    EXPECT_FALSE(plat::FileExists(PlayersFilePath()));
    EXPECT_EQ(g_Players.GetSize(), 0);
}

// A fill-in's ratings are those his finished lines give: what a full
// recomputation of the display ratings and values leaves once the values are
// zeroed (a level outside 1..3 has no handicap and no values step).
TEST_F(PlayerGenerationTest, FillInRatingsAreThoseOfHisFinishedLines) {
    // Each level-and-code pair gets its own seed, so every failure can be replayed; level 2 with
    // code 11 uses seed 211.
    for (int level : {0, 1, 2, 3, 4})
        for (int code : {2, 6, 9, 11, 12, 13}) {
            SCOPED_TRACE("level " + std::to_string(level) + " code " + std::to_string(code));
            plat::SeedRandom(static_cast<std::uint32_t>(100 * level + code));
            CPlayer p;
            GenerateFillInPlayer(level, code, 777, p);
            // q recomputes the display ratings from a copy of the lines, and levels 1 to 3 also
            // recompute the values and then zero the twelve value fields, as the generator leaves
            // them.
            CPlayer q = p;
            ComputeDisplayRatings(q);
            if (level >= 1 && level <= 3) {
                ComputePlayerValues(q);
                for (std::uint16_t* value :
                     {&q.Value, &q.ValueVsLeft, &q.ValueVsRight, &q.BattingValue, &q.BattingValueVsLeft,
                      &q.BattingValueVsRight, &q.BaserunningValue, &q.PotentialValue, &q.ValuePlusPotential,
                      &q.AdjustedValue, &q.AdjustedValueVsRight, &q.AdjustedValueVsLeft})
                    *value = 0;
            }
            // The fill-in must match the recomputation byte for byte, in the record body and in
            // both split tables.
            EXPECT_EQ(std::memcmp(&p.Body(), &q.Body(), sizeof(PlayerRecord)), 0);
            EXPECT_EQ(std::memcmp(&p.SplitBatting, &q.SplitBatting, sizeof p.SplitBatting), 0);
            EXPECT_EQ(std::memcmp(&p.SplitPitching, &q.SplitPitching, sizeof p.SplitPitching), 0);
        }
}

TEST_F(PlayerGenerationTest, AGivenSeedGivesTheSamePlayers) {
    NameListBatch names;
    std::string first;
    for (int round = 0; round < 2; ++round) {
        // The same seed before each round must give a byte-identical record; round two overwrites
        // id 1 in the file.
        plat::SeedRandom(99);
        GenerateInitialPlayer(1);
        const CPlayer p = ReadBack(1);
        const std::string bytes(reinterpret_cast<const char*>(&p.Body()), sizeof(PlayerRecord));
        if (round == 0) {
            first = bytes;
        } else {
            EXPECT_EQ(bytes, first);
        }
    }
}

TEST_F(PlayerGenerationTest, FillFarmSystemMakesOnlyThePlayersEachLevelMisses) {
    // One team with a roster limit of 25, so the organisation and each farm level are built for
    // this team alone.
    g_League.TeamCount = 1;
    g_League.RosterLimit = 25;
    CTeam team;
    team.TeamNumber = 1;
    CopyToFixedBuffer("TST", team.Abbreviation);
    auto addPlayer = [&](int position, int role) {
        auto* p = new CPlayer;
        // Ids follow the array size, so id N stays element N − 1 as the generators expect.
        p->PlayerId = static_cast<std::int16_t>(g_Players.GetSize() + 1);
        p->Position = static_cast<std::int16_t>(position);
        p->IsPitcher = position == 1 ? 1 : 0;
        p->PitcherRole = static_cast<std::uint8_t>(role);
        g_Players.Add(p);
        return static_cast<std::uint16_t>(p->PlayerId);
    };
    for (int i = 0; i < 25; ++i) {
        // Twenty-five position players cycling through positions 2 to 9 fill the active roster and
        // the first 25 organisation slots.
        const std::uint16_t id = addPlayer(2 + i % 8, 0);
        team.PlayerSlots[i] = id;
        team.PlayerSlots[kActiveSlots.First + i] = id;
    }
    for (int i = 0; i < 6; ++i) {
        // Six starters (role 1) fill organisation slots 25 to 30 and the AA level, leaving AA
        // short only of non-starters.
        const std::uint16_t id = addPlayer(1, 1);
        team.PlayerSlots[25 + i] = id;
        team.PlayerSlots[kLevelAASlots.First + i] = id;
    }
    // The count is saved so that new ids continue after the 31 hand-made players.
    SavePlayerCount(g_Players.GetSize());
    const int before = g_Players.GetSize();
    std::vector<std::string> waits;
    // The wait callback receives a single message for the whole fill.
    FillFarmSystem(team, [&](const char* text) { waits.emplace_back(text); });
    EXPECT_EQ(waits, (std::vector<std::string>{"GENERATING PLAYERS"}));

    std::map<int, int> made;  // by roster position: 11 SP, 12 MR, 13 CL, else the field position
    for (int i = before; i < g_Players.GetSize(); ++i) {
        const CPlayer* p = g_Players.GetAt(i);
        // Pitchers are keyed 10 + role, so 11 is SP, 12 MR and 13 CL, and batters are keyed by
        // position.
        ++made[p->IsPitcher ? 10 + p->PitcherRole : p->Position];
        EXPECT_EQ(p->IsFreeAgent, 0);
        EXPECT_EQ(p->HasMajorContract(), 0);
    }
    // AAA and A get the full quota of 20; AA already has its starters (15).
    EXPECT_EQ(g_Players.GetSize() - before, 55);
    EXPECT_EQ(made[11], 10);
    EXPECT_EQ(made[12], 15);
    EXPECT_EQ(made[13], 3);
    EXPECT_EQ(made[2], 6);
    for (int position = 3; position <= 9; ++position) EXPECT_EQ(made[position], 3) << position;
    // All of them are in the organisation and on a farm level.
    EXPECT_EQ(team.CountActive(), 25);
    // The 55 new players plus the 6 starters already on AA make 61 on the farm levels, and the
    // active roster stays at 25.
    EXPECT_EQ(team.CountLevelAAA() + team.CountLevelAA() + team.CountLevelA(), 61);
    // The surname pool is empty once the fill ends.
    EXPECT_EQ(g_Surnames.GetSize(), 0);
}

// A fast batter (speed above 3) has at least 5 triples (6 to 8 when he had
// fewer), a slower one at most 7 (3 to 5 when he had more).
TEST(BatterRatingsTest, TriplesFitTheSpeed) {
    struct SCase {
        int Speed, Triples, Low, High;
    };
    // Cases are {speed, triples before, lowest after, highest after}: speed 4 raises 4 triples to
    // 6 to 8 and keeps 5 or 8, while speed 3 keeps 4 or 7 and lowers 8 to 3 to 5.
    const SCase cases[] = {{4, 4, 6, 8}, {4, 5, 5, 5}, {4, 8, 8, 8}, {3, 4, 4, 4}, {3, 7, 7, 7}, {3, 8, 3, 5}};
    for (const SCase& c : cases) {
        // Eight seeds cover different draws; the kept cases must not move under any of them.
        for (unsigned seed = 1; seed <= 8; ++seed) {
            plat::SeedRandom(seed);
            CPlayer p;
            p.Speed = static_cast<decltype(p.Speed)>(c.Speed);
            p.BattingRates.Triples = static_cast<decltype(p.BattingRates.Triples)>(c.Triples);
            FinishBatterRatings(p);
            EXPECT_GE(p.BattingRates.Triples, c.Low) << "speed " << c.Speed << ", " << c.Triples << " triples";
            EXPECT_LE(p.BattingRates.Triples, c.High) << "speed " << c.Speed << ", " << c.Triples << " triples";
        }
    }
}

// The secondary positions a fielder can cover, drawn in their order; each
// draw scripted, its boundary value and the first value past it.
TEST(FieldingRangesTest, SecondaryRangesFollowTheirDraws) {
    // Numbered 1 to 9 to match FieldingRange indexes.
    enum { P = 1, C, B1, B2, B3, SS, LF, CF, RF };
    struct SCase {
        const char* Name;
        int Position, Speed, OwnRange;  // own range preset for the catcher, first and third base
        std::vector<std::pair<int, int>> Draws;
        std::array<int, 10> Ranges;  // expected, 1..9
    };
    // Each case lists the draws in the order the generator makes them. Where the own range is not
    // preset, the cases fit own range = speed + the first RandomInt(3) − 2: speed 5 with 3 gives
    // 6, stored as 5, and speed 1 with 1 gives 0, stored as 3.
    const SCase cases[] = {
        {"catcher to first, not third", C, 3, 3, {{100, 10}, {2, 1}, {100, 11}}, {0, 0, 3, 2}},
        {"catcher of 2 stays", C, 3, 2, {{100, 1}, {100, 1}}, {0, 0, 2}},
        {"first to catcher", B1, 3, 4, {{100, 5}, {2, 2}}, {0, 0, 3, 4}},
        {"first to the corners", B1, 3, 4, {{100, 6}, {2, 1}, {2, 2}}, {0, 0, 0, 4, 0, 0, 0, 3, 0, 2}},
        {"first stays", B1, 3, 4, {{100, 11}}, {0, 0, 0, 4}},
        {"second everywhere", B2, 4, 0,
         {{3, 2}, {50, 9}, {3, 3}, {50, 19}, {3, 1}, {25, 1}, {20, 10}, {2, 1}, {20, 11}, {20, 10}, {2, 2}},
         {0, 0, 0, 0, 4, 4, 2, 4, 0, 3}},
        {"second stays", B2, 4, 0, {{3, 2}, {50, 10}, {50, 20}, {25, 2}}, {0, 0, 0, 0, 4}},
        {"third to short and first", B3, 3, 3, {{100, 10}, {2, 1}, {100, 10}}, {0, 0, 0, 3, 0, 3, 3}},
        {"third to second", B3, 3, 3, {{100, 20}, {2, 2}, {100, 11}}, {0, 0, 0, 0, 2, 3}},
        {"third stays", B3, 3, 3, {{100, 21}, {100, 11}}, {0, 0, 0, 0, 0, 3}},
        {"short to second and left", SS, 3, 0, {{3, 2}, {30, 10}, {2, 1}, {30, 11}, {30, 1}, {20, 10}, {2, 2}, {20, 11}, {20, 11}},
         {0, 0, 0, 0, 3, 0, 3, 2}},
        {"short stays", SS, 3, 0, {{3, 2}, {30, 11}, {30, 11}, {30, 2}}, {0, 0, 0, 0, 0, 0, 3}},
        {"left to right and center", LF, 4, 0, {{3, 2}, {2, 1}, {2, 1}, {9, 2}, {2, 2}}, {0, 0, 0, 0, 0, 0, 0, 4, 2, 4}},
        {"left stays", LF, 4, 0, {{3, 2}, {2, 2}, {9, 3}}, {0, 0, 0, 0, 0, 0, 0, 4}},
        {"center to both corners", CF, 3, 0, {{3, 2}, {2, 1}, {2, 2}, {2, 1}, {2, 1}}, {0, 0, 0, 0, 0, 0, 0, 3, 3, 4}},
        {"right to center", RF, 4, 0, {{3, 2}, {2, 2}, {9, 3}, {2, 1}}, {0, 0, 0, 0, 0, 0, 0, 0, 3, 4}},
        {"right stays", RF, 4, 0, {{3, 2}, {2, 2}, {9, 4}}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 4}},
        {"a range above 5 is 5", SS, 5, 0, {{3, 3}, {30, 11}, {30, 11}, {30, 2}}, {0, 0, 0, 0, 0, 0, 5}},
        {"a range of 0 is 3", SS, 1, 0, {{3, 1}, {30, 11}, {30, 11}, {30, 2}}, {0, 0, 0, 0, 0, 0, 3}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CPlayer p;
        p.Position = static_cast<std::int16_t>(c.Position);
        p.Speed = static_cast<decltype(p.Speed)>(c.Speed);
        p.FieldingRange[c.Position] = static_cast<std::uint8_t>(c.OwnRange);
        p.FieldingRange[CF] = p.FieldingRange[LF] = p.FieldingRange[RF] = c.Position >= LF ? 5 : 0;  // cleared
        plat::ClearScriptedDraws();
        std::vector<int> raw;
        // Each (n, value) pair becomes the raw draw that makes RandomInt(n) return value.
        for (const auto& [n, value] : c.Draws) raw.push_back(RawDrawFor(n, value));
        plat::ScriptRandomDraws(raw);
        GenerateFieldingRatings(p, c.Position, 0.99);
        // Draws are consumed exactly, so a case that skips or adds a draw fails here even when the
        // ranges match.
        EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u) << "every draw made, no more";
        for (int at = 1; at <= 9; ++at) EXPECT_EQ(p.FieldingRange[at], c.Ranges[static_cast<std::size_t>(at)]) << "at " << at;
        // The fielding percentage passed in is stored at the player's own position.
        EXPECT_DOUBLE_EQ(p.FieldingPct[c.Position], 0.99);
    }
    plat::ClearScriptedDraws();
}

// Holding runners and the durations of a new pitcher, from one draw r of
// RandomInt(100) each. Every draw of the generation is the same raw value,
// so every RandomInt(100) gives r: a pitcher throws left for r up to 30.
TEST(PitcherRatingsTest, HoldingRunnersAndDurationsByTheirBands) {
    struct SCase {
        int Role, R;
        char Throws;
        int Holding, Duration;  // as a starter for role 1, as a reliever otherwise
    };
    // Cases are {role, r, throws, holding, duration}. A reliever at r 17 throws left with holding
    // 3 and duration 2, r 90 gives 4 and 5, and r 91 gives 5 and 5; starters shift the duration
    // bands, e.g. r 4 gives duration 2.
    const SCase cases[] = {
        {2, 4, 'L', 1, 1},   {2, 5, 'L', 2, 2},   {2, 16, 'L', 2, 2},  {2, 17, 'L', 3, 2},  {2, 19, 'L', 3, 2},
        {2, 20, 'L', 3, 3},  {2, 30, 'L', 3, 3},  {2, 31, 'R', 2, 3},  {2, 36, 'R', 2, 3},  {2, 37, 'R', 3, 3},
        {2, 69, 'R', 3, 3},  {2, 70, 'R', 3, 4},  {2, 74, 'R', 3, 4},  {2, 75, 'R', 4, 4},  {2, 89, 'R', 4, 4},
        {2, 90, 'R', 4, 5},  {2, 91, 'R', 5, 5},  {3, 90, 'R', 4, 5},  {1, 3, 'L', 1, 1},   {1, 4, 'L', 1, 2},
        {1, 19, 'L', 3, 2},  {1, 20, 'L', 3, 3},  {1, 69, 'R', 3, 3},  {1, 70, 'R', 3, 4},  {1, 89, 'R', 4, 4},
        {1, 90, 'R', 4, 5},
    };
    for (const SCase& c : cases) {
        plat::ClearScriptedDraws();
        // Four hundred copies of the same raw draw keep the generator from running out, whatever
        // number of draws the pitcher takes.
        plat::ScriptRandomDraws(std::vector<int>(400, RawDrawFor(100, c.R)));
        CPlayer p;
        GeneratePitcher(p, c.Role);
        EXPECT_EQ(p.Throws, c.Throws) << "role " << c.Role << ", r " << c.R;
        EXPECT_EQ(p.HoldingRunners, c.Holding) << "role " << c.Role << ", r " << c.R;
        EXPECT_EQ(c.Role == 1 ? p.DurationAsStarter : p.DurationAsReliever, c.Duration)
            << "role " << c.Role << ", r " << c.R;
    }
    plat::ClearScriptedDraws();
}

// Bunting: a fast batter (speed above 3) bunts for a hit at 4 or 5 after two
// heads, else at 2 when RandomInt(4) is 2, else 1; a power hitter (above 25
// home runs) who does not bunt for a hit sacrifices at 1; a good bunter at 3
// to 5; anybody else at RandomInt(5).
TEST(BatterRatingsTest, BuntingFollowsSpeedAndPower) {
    struct SCase {
        const char* Name;
        int Speed, HomeRuns;
        std::vector<std::pair<int, int>> Draws;
        int BuntForHit, SacrificeBunt;
        std::size_t Left = 0;  // draws not made
    };
    // In the first case the two heads are followed by a RandomInt(2) of 2, which gives 5, and a
    // RandomInt(3) of 1, which gives a sacrifice of 3.
    const SCase cases[] = {
        {"fast, two heads", 4, 30, {{2, 1}, {2, 1}, {2, 2}, {3, 1}}, 5, 3},
        {"fast, heads then tails", 4, 26, {{2, 1}, {2, 2}, {4, 2}}, 2, 1},
        {"fast, tails", 4, 26, {{2, 2}, {4, 1}}, 1, 1},
        {"speed 3 flips no coin", 3, 25, {{4, 3}, {5, 4}}, 1, 4},
        // Draws that would be two heads and a 2 for a fast batter.
        {"speed 3 with heads waiting", 3, 25, {{4, 1}, {5, 1}, {2, 2}}, 1, 1, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CPlayer p;
        p.IsPitcher = 1;  // no stealing draws
        p.Speed = static_cast<decltype(p.Speed)>(c.Speed);
        p.BattingRates.Triples = 5;  // fits either speed: no triples draw
        p.BattingRates.HomeRuns = static_cast<decltype(p.BattingRates.HomeRuns)>(c.HomeRuns);
        std::vector<int> raw;
        for (const auto& [n, value] : c.Draws) raw.push_back(RawDrawFor(n, value));
        plat::ClearScriptedDraws();
        plat::ScriptRandomDraws(raw);
        FinishBatterRatings(p);
        EXPECT_EQ(p.BuntForHit, c.BuntForHit);
        EXPECT_EQ(p.SacrificeBunt, c.SacrificeBunt);
        // Left is the number of scripted draws never taken, checking each branch's draw count.
        EXPECT_EQ(plat::ScriptedDrawsLeft(), c.Left);
    }
    plat::ClearScriptedDraws();
}

namespace {

// A rookie's position from r = RandomInt(1120): catcher up to 90, first base
// to 165, second base to 247, third base to 317, shortstop to 380, left field
// to 455, centre field to 525, right field to 600, pitcher above. Every draw
// of the generation is the same raw value, so every RandomInt(1120) gives r.
class RookiePositionTest : public PlayerGenerationTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(RookiePositionTest, FollowsTheRookieTable) {
    const auto [r, position] = GetParam();
    // One team keeps the rookie batch small; only the first rookie's position is checked.
    g_League.TeamCount = 1;
    plat::ClearScriptedDraws();
    // Five thousand copies of the draw cover every RandomInt(1120) of the batch, so the first
    // rookie's position comes from r alone.
    plat::ScriptRandomDraws(std::vector<int>(5000, RawDrawFor(1120, r)));
    GenerateRookies({});
    // Draws are cleared before any assertion can end the test, so later tests draw freely.
    plat::ClearScriptedDraws();
    ASSERT_GT(g_Players.GetSize(), 0);
    EXPECT_EQ(g_Players.GetAt(0)->Position, position) << "r " << r;
}

// Each table bound is paired with its value and the value one past it, so both sides of every band
// edge are checked.
INSTANTIATE_TEST_SUITE_P(
    Bounds, RookiePositionTest,
    ::testing::Values(std::pair{90, POS_CATCHER}, std::pair{91, POS_FIRST_BASE}, std::pair{165, POS_FIRST_BASE},
                      std::pair{166, POS_SECOND_BASE}, std::pair{247, POS_SECOND_BASE}, std::pair{248, POS_THIRD_BASE},
                      std::pair{317, POS_THIRD_BASE}, std::pair{318, POS_SHORTSTOP}, std::pair{380, POS_SHORTSTOP},
                      std::pair{381, POS_LEFT_FIELD}, std::pair{455, POS_LEFT_FIELD}, std::pair{456, POS_CENTER_FIELD},
                      std::pair{525, POS_CENTER_FIELD}, std::pair{526, POS_RIGHT_FIELD}, std::pair{600, POS_RIGHT_FIELD},
                      std::pair{601, POS_PITCHER}));

} // namespace
