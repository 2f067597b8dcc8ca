// A game played here and the same game imported leave the same stolen-base
// records: every steal of the game, a steal of third included, is in the
// lines the import reads, and the game played checks each one. A postseason
// game, played or imported, leaves the record book as it was.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "records/FileNames.h"
#include "records/RecordBook.h"
#include "season/gameimport/GameImportFixture.h"

namespace {

using namespace gameimport;

class PlayedAndImportedRecords : public GameImportTest {
protected:
    // Each player's stolen bases of the game, and how many of them are not
    // in his week line: the steals of third (the league is as before the game).
    struct SGameSteals {
        std::map<int, int> OfPlayer;
        int OfThird = 0;
    };
    static SGameSteals StealsOf(const std::string& bytes) {
        SGameSteals steals;
        SGameResultFile file;
        if (!ParseGameResultFile(bytes, file)) return steals;
        for (const SExportedTeam* side : {&file.Away, &file.Home})
            for (std::size_t i = 0; i < side->Lines.size() && i < side->Players.size(); ++i) {
                const int id = side->Lines[i].PlayerId;
                if (id < 1 || id > g_Players.GetSize()) continue;
                const int game = side->Lines[i].Batting.StolenBases;
                const int week = side->Players[i].ThisWeekBatting.StolenBases -
                                 g_Players[id - 1]->ThisWeekBatting.StolenBases;
                steals.OfPlayer[id] = game;
                steals.OfThird += game - week;
            }
        return steals;
    }
};

TEST_F(PlayedAndImportedRecords, AGameWithAStealOfThirdTakesTheSameStolenBaseRecordsPlayedOrImported) {
    if (!Loaded()) return;
    const std::vector<int> slots = GameSlotsOfToday();
    ASSERT_FALSE(slots.empty());
    // Today's games are played, each from the start of the day, until one has
    // a steal of third.
    SPlayedGame game;
    CRecordBookRecord played{};
    SGameSteals steals;
    for (int tries = 0; tries < 40 && steals.OfThird == 0; ++tries) {
        game = PlaySlot(slots[static_cast<std::size_t>(tries) % slots.size()]);
        ASSERT_TRUE(g_RecordBook);
        played = g_RecordBook->Record();
        Rewind();
        steals = StealsOf(game.File);
    }
    ASSERT_GT(steals.OfThird, 0) << "no game with a steal of third";
    WriteFile(game.Id, game.File);
    ASSERT_TRUE(ImportGameResult(game.Id, g_League.CurrentDay, false, view_));
    const CRecordBookRecord& imported = g_RecordBook->Record();

    struct SEntries {
        std::string Where;
        const RecordEntry& Played;
        const RecordEntry& Imported;
        bool SingleGame;
    };
    std::vector<SEntries> entries;
    for (int s = 0; s < g_League.ValidSubLeagueCount(); ++s)
        for (int kind : {REC_STOLEN_BASES, REC_STOLEN_BASES_IN_GAME})
            entries.push_back({"sub-league " + std::to_string(s) + " kind " + std::to_string(kind),
                               played.SubLeagueSections[s][kind], imported.SubLeagueSections[s][kind],
                               kind == REC_STOLEN_BASES_IN_GAME});
    for (int t = 0; t < g_League.ValidTeamCount(); ++t)
        entries.push_back({"team " + std::to_string(t + 1), played.TeamSections[t][REC_STOLEN_BASES],
                           imported.TeamSections[t][REC_STOLEN_BASES], false});
    // Players of one side who reach the same value in the game tie: the file
    // does not tell which of them reached it last.
    const auto reached = [&](int id, const SEntries& e) {
        if (id < 1 || id > g_Players.GetSize()) return false;
        return (e.SingleGame ? steals.OfPlayer[id] : g_Players[id - 1]->SeasonBatting.StolenBases) ==
               e.Played.CountValue;
    };
    for (const SEntries& e : entries) {
        EXPECT_EQ(e.Played.CountValue, e.Imported.CountValue) << e.Where;
        if (e.Played.HolderId != e.Imported.HolderId) {
            EXPECT_TRUE(reached(e.Played.HolderId, e) && reached(e.Imported.HolderId, e))
                << e.Where << ": held by " << e.Played.HolderId << " played, " << e.Imported.HolderId << " imported";
        }
    }
}

// Right after a regular season of one day the book holds small values, so
// the lines of a postseason game would reach many of its records.
TEST_F(PlayedAndImportedRecords, APostseasonGameLeavesTheRecordBookAsItWasPlayedOrImported) {
    if (!Loaded()) return;
    PlayOnToThePostseason();
    ASSERT_TRUE(CommitLeague());
    KeepAsRewindPoint();
    const std::string records = LeaguePath(fname::kRecords);
    const std::string before = ReadWholeFile(records);
    ASSERT_EQ(before.size(), kRecordBookFileSize);
    const std::vector<int> slots = GameSlotsOfToday();
    ASSERT_FALSE(slots.empty());

    const SPlayedGame game = PlaySlot(slots.front());
    EXPECT_TRUE(ReadWholeFile(records) == before) << "played";
    Rewind();
    WriteFile(game.Id, game.File);
    ASSERT_TRUE(ImportGameResult(game.Id, g_League.CurrentDay, false, view_))
        << (view_.notices.empty() ? "" : view_.notices.back());
    EXPECT_TRUE(ReadWholeFile(records) == before) << "imported";
}

} // namespace
