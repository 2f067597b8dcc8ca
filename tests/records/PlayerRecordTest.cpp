/*
 * Checks the layout and helper methods of the player record. AllZero inspects raw bytes, so the
 * zero tests cover padding as well as fields. Other tests pin the record size and a few byte
 * offsets, the fixed-width name fields, the history slot search, game log bounds, per-game
 * clearing, contract accessors and the empty-slot test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

// Copies the object's bytes with memcpy instead of reading through a cast pointer, then requires
// every byte, padding included, to be zero.
template <typename T>
bool AllZero(const T& block) {
    std::vector<unsigned char> bytes(sizeof block);
    std::memcpy(bytes.data(), &block, sizeof block);
    for (unsigned char b : bytes)
        if (b != 0) return false;
    return true;
}

} // namespace

TEST(PlayerRecord, NewPlayerIsZeroInBodyAndRunTimeBlocks) {
    // make_unique value-initializes the player; the saved body and the run-time fields after it,
    // the pointer and the selection score included, are expected to start at zero.
    auto player = std::make_unique<CPlayer>();
    EXPECT_TRUE(AllZero(player->Body()));
    EXPECT_EQ(player->BattingGameLogCount, 0);
    EXPECT_EQ(player->PitchingGameLogCount, 0);
    EXPECT_TRUE(AllZero(player->GameBattingLine));
    EXPECT_TRUE(AllZero(player->SplitBatting));
    EXPECT_TRUE(AllZero(player->GamePitchingLine));
    EXPECT_TRUE(AllZero(player->SplitPitching));
    EXPECT_EQ(player->PitchesThrown, 0);
    EXPECT_EQ(player->LeaderRanks[8], 0);
    EXPECT_EQ(player->GameTripleDetails[4][3], 0);
    EXPECT_EQ(player->ResponsiblePitcher, nullptr);
    EXPECT_EQ(player->SelectionScore, 0.0);
    EXPECT_EQ(player->ScratchTeam, 0);
}

TEST(PlayerRecord, BodyIsTheFirstBlockOfItsSize) {
    // Pinning the size means any added, removed or resized body field fails here before it shifts
    // the rest of the record.
    EXPECT_EQ(sizeof(PlayerRecord), 11736u);
    CPlayer player;
    player.PlayerId = 0x1234;
    player.IsEmptySlot = 1;
    player.BattingGameLogCount = 200;
    player.PitchingGameLogCount = 130;
    // Fields are written through CPlayer and read back as bytes of Body(), so the members share
    // storage with the body at fixed offsets. The id is expected low byte first, and the two
    // counts fit in one byte, so only their first byte is checked.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&player.Body());
    EXPECT_EQ(bytes[1958], 0x34);
    EXPECT_EQ(bytes[1959], 0x12);
    EXPECT_EQ(bytes[11700], 1);
    EXPECT_EQ(bytes[9840], 200);
    EXPECT_EQ(bytes[11536], 130);
}

TEST(PlayerRecord, FullWidthNameHasNoTerminatorAndDoesNotRunIntoTheNext) {
    CPlayer player;
    // A 15-character name fills LastName entirely, leaving no terminator, and the FirstName
    // written next must not change how it reads.
    CopyToFixedBuffer("Abcdefghijklmno", player.LastName);  // 15 characters
    CopyToFixedBuffer("Zed", player.FirstName);
    EXPECT_EQ(player.LastName[14], 'o');
    EXPECT_EQ(ReadFixedBuffer(player.LastName), "Abcdefghijklmno");
    EXPECT_EQ(ReadFixedBuffer(player.FirstName), "Zed");

    // Longer text is cut to the 15 characters the field holds, and nothing is written past it.
    CopyToFixedBuffer("A much longer nickname", player.Nickname);
    EXPECT_EQ(ReadFixedBuffer(player.Nickname), "A much longer n");
    EXPECT_EQ(player.Bats, 0);  // the byte after the field is untouched
}

TEST(PlayerRecord, FirstFreeHistorySlotIsTheFirstWithYearZero) {
    CPlayer player;
    // On a fresh player slot 0 is free since every Year starts at 0.
    EXPECT_EQ(player.FirstFreeBattingHistorySlot(), 0);
    EXPECT_EQ(player.FirstFreePitchingHistorySlot(), 0);
    for (int s = 0; s < 3; ++s) player.BattingHistory[s].Year = static_cast<std::uint16_t>(1990 + s);
    // The search stops at the first zero Year, so slot 3 is returned even though slot 5 is used.
    player.BattingHistory[5].Year = 2001;  // a later used slot does not matter
    EXPECT_EQ(player.FirstFreeBattingHistorySlot(), 3);
    for (auto& slot : player.BattingHistory) slot.Year = 1999;
    for (auto& slot : player.PitchingHistory) slot.Year = 1999;
    // -1 means no slot has Year 0.
    EXPECT_EQ(player.FirstFreeBattingHistorySlot(), -1);
    EXPECT_EQ(player.FirstFreePitchingHistorySlot(), -1);
}

TEST(PlayerRecord, GameLogSizesStayWithinTheLogs) {
    struct Case {
        std::int32_t stored;
        int batting;
        int pitching;
    };
    // Stored counts are clamped to 0..200 for batting and 0..130 for pitching, so negative counts
    // give 0 and overflowing ones give the maximum.
    const Case cases[] = {{0, 0, 0}, {57, 57, 57}, {130, 130, 130}, {131, 131, 130},
                          {200, 200, 130}, {201, 200, 130}, {-1, 0, 0}, {0x7fffffff, 200, 130}};
    for (const Case& c : cases) {
        CPlayer player;
        player.BattingGameLogCount = c.stored;
        player.PitchingGameLogCount = c.stored;
        EXPECT_EQ(player.BattingGameLogSize(), c.batting) << c.stored;
        EXPECT_EQ(player.PitchingGameLogSize(), c.pitching) << c.stored;
    }
}

TEST(PlayerRecord, ClearGameDataKeepsTheScratchLinesAndTheBody) {
    CPlayer player;
    player.PlayerId = 9;
    player.GameBattingLine.Hits = 3;
    player.GamePitchingLine.Strikeouts = 7;
    player.SplitBatting.AtBats = 550;
    player.SplitPitching.AtBats = 550;
    player.PitchesThrown = 101;
    player.InjuredInGame = 1;
    player.SelectionScore = 4.5;
    // ClearGameData resets the per-game lines, pitch count, injury flag and selection score but
    // leaves the split lines and the body alone.
    player.ClearGameData();
    EXPECT_TRUE(AllZero(player.GameBattingLine));
    EXPECT_TRUE(AllZero(player.GamePitchingLine));
    EXPECT_EQ(player.PitchesThrown, 0);
    EXPECT_EQ(player.InjuredInGame, 0);
    EXPECT_EQ(player.SelectionScore, 0.0);
    EXPECT_EQ(player.SplitBatting.AtBats, 550);
    EXPECT_EQ(player.SplitPitching.AtBats, 550);
    EXPECT_EQ(player.PlayerId, 9);
}

TEST(PlayerRecord, ContractNamesReferIntoTheContractRecords) {
    CPlayer player;
    // The accessors return references, so assigning through them writes the Contract and Extension
    // fields.
    player.Salary() = 250000;
    player.YearsLeft() = 3;
    player.HasMajorContract() = 1;
    player.ExtensionSalary() = 400000;
    player.ExtensionYears() = 2;
    EXPECT_EQ(player.Contract.Salary, 250000);
    EXPECT_EQ(player.Contract.Years, 3);
    EXPECT_EQ(player.Contract.IsMajorContract, 1);
    EXPECT_EQ(player.Extension.Salary, 400000);
    EXPECT_EQ(player.Extension.Years, 2);

    player.BestOffer = CContractDemand{0, 1, {}, 4, 900000, 12};
    // Copying BestOffer replaces every field of Contract, so Salary() then reads the offer's
    // amount and Team comes along.
    player.Contract = player.BestOffer;  // signing copies the record whole
    EXPECT_EQ(player.Salary(), 900000);
    EXPECT_EQ(player.Contract.Team, 12);
}

TEST(PlayerRecord, HoldsNoPlayerForEmptySlotsAndIdsBelowOne) {
    CPlayer player;
    // A default player has id 0, which counts as holding no player; any id below 1 or a set
    // IsEmptySlot does too.
    EXPECT_TRUE(player.HoldsNoPlayer());
    player.PlayerId = 4;
    EXPECT_FALSE(player.HoldsNoPlayer());
    player.IsEmptySlot = 1;
    EXPECT_TRUE(player.HoldsNoPlayer());
    player.IsEmptySlot = 0;
    player.PlayerId = -3;
    EXPECT_TRUE(player.HoldsNoPlayer());
    // MarkEmptySlot keeps an id on the slot while flagging it empty.
    player.MarkEmptySlot(17);
    EXPECT_EQ(player.PlayerId, 17);
    EXPECT_EQ(player.IsEmptySlot, 1);
}
