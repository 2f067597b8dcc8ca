// An import whose commit fails is told naming the file and takes nothing: the
// league's files and the league in memory stay as before, and the game can be
// imported once the folder takes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "records/RecordBook.h"
#include "season/gameimport/GameImportFixture.h"
#include "support/FileErrorLog.h"

namespace {

using namespace gameimport;

std::string PlayerBytes() {
    std::string bytes;
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (const CPlayer* p = g_Players[i]) bytes.append(reinterpret_cast<const char*>(&p->Body()), sizeof(PlayerRecord));
    return bytes;
}

TEST_F(GameImportTest, AnImportWhoseCommitFailsIsToldAndTakesNothing) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    WriteFile(played.Id, played.File);
    // A folder where the commit's journal goes.
    const std::string journal = LeaguePath(fname::kCommitJournal);
    std::filesystem::create_directories(journal + "/inside");
    const auto files = LeagueFiles();
    const std::string players = PlayerBytes();
    const CLeagueRecord league = g_League;
    ASSERT_TRUE(g_RecordBook);
    // A record of the book set in memory alone: the import's failed commit
    // takes it back with the rest.
    const CRecordBookRecord book = *g_RecordBook;
    g_RecordBook->SubLeagueSections[0][2].CountValue += 1;
    view_.notices.clear();
    {
        FileErrorLog errors;
        EXPECT_FALSE(ImportGameResult(played.Id, g_League.CurrentDay, true, view_));
        EXPECT_TRUE(errors.Mentions(fname::kCommitJournal));
    }
    EXPECT_EQ(std::count(view_.notices.begin(), view_.notices.end(), "Import complete !|"), 0);
    // Every file is as before, the news logs too.
    const auto after = LeagueFiles();
    for (const auto& [name, bytes] : files)
        EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name << " changed";
    for (const auto& [name, bytes] : after) EXPECT_TRUE(files.contains(name)) << name << " is new";
    EXPECT_TRUE(PlayerBytes() == players) << "the players in memory changed";
    const CLeagueRecord& now = g_League;
    EXPECT_EQ(0, std::memcmp(&now, &league, sizeof league)) << "the league record in memory changed";
    const CRecordBookRecord& bookNow = *g_RecordBook;
    EXPECT_EQ(0, std::memcmp(&bookNow, &book, sizeof book)) << "the record book is not the folder's";

    std::filesystem::remove_all(journal);
    view_.notices.clear();
    EXPECT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, true, view_));
    EXPECT_EQ(view_.notices, std::vector<std::string>{"Import complete !|"});
    // The game's news lines come with the import that is taken.
    const auto taken = LeagueFiles();
    EXPECT_TRUE(std::any_of(taken.begin(), taken.end(), [&](const auto& file) {
        return file.first.find("/news/") != std::string::npos && !(files.contains(file.first) && files.at(file.first) == file.second);
    }));
}

} // namespace
