// Two copies of one internet league that swap their games stay in step:
// each day each copy plays its share of the day's games with their export
// and imports the other copy's files of the rest, and both end the day with
// the same draws. No honest file is refused, and after every day the copies
// hold the same players, every record byte for byte, and the same teams
// but for what a copy keeps for itself (the team settings and the days its
// own news logs are dated with, the class "setting" of the import's field
// table). A second run gives each of two human managers his own settings
// for his team on his copy; it keeps in step too.
//
// The end of a day draws (trades, injuries healing, development), and so do
// the import's own news lines before it: a copy that ends the day by
// playing its last game and one that ends it by importing that game would
// reach the end of the day with other draws. So the last game of a day is
// played on its owner's copy for its file only, the copy is put back as it
// was before it, and both copies end the day by importing that file, each
// seeded alike right before.
//
// Every game played or imported commits the whole league (players.dat is
// 36 MB): a run is about 40 seconds in an optimised build with TMPDIR on a
// memory file system, mostly the commits' writes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "season/gameimport/GameImportFixture.h"
#include "season/gameimport/ImportedFieldTable.h"

namespace {

using namespace gameimport;

constexpr int kCopyA = 0;
constexpr int kCopyB = 1;
// A month of days with games, from the league's opening day.
constexpr int kGameDays = 30;

struct SSwapCase {
    const char* Name;
    bool OwnSettings;  // each of two human managers sets his team his way on his copy
};

class GameImportSwapTest : public TwoCopiesImportTest, public testing::WithParamInterface<SSwapCase> {
protected:
    // The copy that plays a game: a managed team's manager plays its games,
    // a team playing twice today both on one copy, else the copies take
    // turns.
    int OwnerOf(const CGameSlot& slot, int turn) {
        for (int copy : {kCopyA, kCopyB})
            if (managed_[copy] != 0 && (slot.AwayTeam == managed_[copy] || slot.HomeTeam == managed_[copy]))
                return copy;
        for (int team : {slot.AwayTeam, slot.HomeTeam})
            if (const auto earlier = ownerToday_.find(team); earlier != ownerToday_.end()) return earlier->second;
        return turn % 2;
    }

    // Plays a slot on the open copy and keeps its file.
    std::string Play(int slot, const std::string& where) {
        const SPlayedGame played = PlaySlot(slot);
        EXPECT_FALSE(played.File.empty()) << where << ": no export of slot " << slot;
        return played.File;
    }
    // The day's last game: played on the open copy for its file, the copy
    // then put back as it was before it.
    std::string PlayAndPutBack(int slot, const std::string& where) {
        book_.reset();
        const std::string before = (fs::path(ProgramDir()) / "before-last").string();
        fs::copy(LeagueFolderPath(), before, fs::copy_options::recursive);
        book_.emplace();
        std::string file = Play(slot, where);
        ReopenAfter([&before] {
            fs::remove_all(LeagueFolderPath());
            fs::rename(before, LeagueFolderPath());
        });
        return file;
    }
    // Imports another copy's file into the open copy.
    bool Import(int gameId, const std::string& file, const std::string& where) {
        WriteFile(gameId, file);
        view_.notices.clear();
        if (ImportGameResult(gameId, g_League.CurrentDay, false, view_)) return true;
        ADD_FAILURE() << where << ", copy " << (open_ == kCopyA ? "A" : "B") << " refuses game " << gameId << ": "
                      << (view_.notices.empty() ? "" : view_.notices.back());
        return false;
    }
    // The game files of the day go: both copies' folders stay small.
    void ClearResultFiles() {
        std::error_code none;  // no export yet, no folder
        for (int copy : {kCopyA, kCopyB}) {
            const fs::path folder = fs::path(FolderOf(copy)) / fs::path(GameResultFilePath(1)).parent_path().filename();
            for (const auto& entry : fs::directory_iterator(folder, none)) fs::remove(entry.path());
        }
    }

    // The end of the day alike on both copies.
    static unsigned DaySeed(int day) { return 7000u + static_cast<unsigned>(day); }

    // One day of the league on both copies; false when a copy refused a
    // file. The copy open first plays its share of the day's games; the
    // other imports them, plays its share and ends the day with the last of
    // its games; the first then imports those and ends the day alike.
    bool SwapDay() {
        const int today = g_League.CurrentDay;
        const std::string where = "day " + std::to_string(today);
        const std::vector<int> slots = GameSlotsOfToday();
        const int first = open_, second = 1 - open_;
        if (slots.empty()) {
            for (int copy : {first, second}) {
                Open(copy);
                plat::SeedRandom(DaySeed(today));
                CDaySimulation(view_).SimulateDay();
            }
            return true;
        }
        ++gameDays_;
        CScheduleDay day;
        day.Load(today);
        ownerToday_.clear();
        std::vector<int> owner(kGameSlotsPerDay, first);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const CGameSlot& slot = day.Games[slots[i]];
            owner[slots[i]] = OwnerOf(slot, static_cast<int>(i));
            ownerToday_[slot.AwayTeam] = ownerToday_[slot.HomeTeam] = owner[slots[i]];
        }
        // The second copy plays at least the day's last game.
        int last = -1;
        for (const int slot : slots)
            if (owner[slot] == second) last = slot;
        if (last < 0) owner[last = slots.back()] = second;
        std::vector<std::pair<int, std::string>> files[2];
        for (const int slot : slots)
            if (owner[slot] == first) files[first].push_back({slot, Play(slot, where)});
        Open(second);
        for (const auto& [slot, file] : files[first])
            if (!Import(day.Games[slot].GameId, file, where)) return false;
        for (const int slot : slots)
            if (owner[slot] == second && slot != last) files[second].push_back({slot, Play(slot, where)});
        const std::string lastFile = PlayAndPutBack(last, where);
        for (int copy : {second, first}) {
            Open(copy);
            if (copy == first)
                for (const auto& [slot, file] : files[second])
                    if (!Import(day.Games[slot].GameId, file, where)) return false;
            plat::SeedRandom(DaySeed(today));
            if (!Import(day.Games[last].GameId, lastFile, where + " (its last game)")) return false;
            EXPECT_EQ(g_League.CurrentDay, today + 1) << where << ": the day did not end";
        }
        ClearResultFiles();
        return true;
    }

    // A league file of both copies (A's, B's).
    std::pair<std::string, std::string> BothCopies(const char* name) const {
        std::pair<std::string, std::string> files;
        files.first = ReadWholeFile((fs::path(FolderOf(kCopyA)) / name).string());
        files.second = ReadWholeFile((fs::path(FolderOf(kCopyB)) / name).string());
        return files;
    }

    // The first field where the copies differ, of the first record that
    // does (record n of a file is player or team n), as a text; empty when
    // they agree. With settingsOwn, the settings are each copy's own.
    static std::string FirstDifference(const std::pair<std::string, std::string>& files, std::size_t size,
                                       std::span<const SRecordField> table, const char* record, bool settingsOwn) {
        if (files.first.empty() || files.first.size() != files.second.size() || files.first.size() % size != 0)
            return "no file or other sizes";
        for (std::size_t n = 0; n < files.first.size() / size; ++n) {
            const char* a = files.first.data() + n * size;
            const char* b = files.second.data() + n * size;
            for (const SRecordField& field : table) {
                if (settingsOwn && field.Class == EFieldClass::Setting) continue;
                if (std::memcmp(a + field.Begin, b + field.Begin, field.End - field.Begin) != 0)
                    return std::string(record) + " record " + std::to_string(n) + ": " + field.Name + " (" +
                           std::string(FieldClassName(field.Class)) + ", byte " + std::to_string(field.Begin) + ")";
            }
        }
        return "";
    }

    void GiveEachManagerHisTeam() {
        const std::vector<int> slots = GameSlotsOfToday();
        ASSERT_FALSE(slots.empty());
        CScheduleDay day;
        day.Load(g_League.CurrentDay);
        managed_[kCopyA] = day.Games[slots.front()].AwayTeam;
        managed_[kCopyB] = day.Games[slots.front()].HomeTeam;
        for (int copy : {kCopyA, kCopyB}) {
            Open(copy);
            for (int owner : {kCopyA, kCopyB}) {
                CTeam team;
                team.Load(managed_[owner]);
                team.Record().IsHumanControlled = 1;
                if (owner == copy) MakeTeamOwn(team.Record(), copy == kCopyA ? "Manager A" : "Manager B");
                ASSERT_TRUE(team.SaveInPlace());
            }
            ASSERT_TRUE(CommitLeague());
        }
    }

    int managed_[2] = {0, 0};
    std::map<int, int> ownerToday_;
    int gameDays_ = 0;
};

TEST_P(GameImportSwapTest, CopiesThatSwapTheirGamesForAMonthRefuseNoneAndStayInStep) {
    if (!Loaded()) return;
    if (GetParam().OwnSettings) {
        ASSERT_NO_FATAL_FAILURE(GiveEachManagerHisTeam());
    }
    while (gameDays_ < kGameDays) {
        const int today = g_League.CurrentDay;
        ASSERT_TRUE(SwapDay());
        const std::string where = "after day " + std::to_string(today);
        EXPECT_EQ(FirstDifference(BothCopies(fname::kPlayers), sizeof(PlayerRecord), PlayerFieldTable(), "player", false),
                  "")
            << where;
        EXPECT_EQ(FirstDifference(BothCopies(fname::kTeams), sizeof(CTeamRecord), TeamFieldTable(), "team", true), "")
            << where;
        if (HasFailure()) return;
    }
    // Each manager's team kept his settings on his copy, and the other
    // copy its own.
    for (int copy : {kCopyA, kCopyB}) {
        if (managed_[copy] == 0) continue;
        const auto teams = BothCopies(fname::kTeams);
        const std::size_t at = static_cast<std::size_t>(managed_[copy]) * sizeof(CTeamRecord);
        CTeamRecord own{}, other{};
        std::memcpy(&own, (copy == kCopyA ? teams.first : teams.second).data() + at, sizeof own);
        std::memcpy(&other, (copy == kCopyA ? teams.second : teams.first).data() + at, sizeof other);
        EXPECT_STREQ(own.ManagerName, copy == kCopyA ? "Manager A" : "Manager B");
        EXPECT_STRNE(other.ManagerName, own.ManagerName);
        EXPECT_NE(std::memcmp(own.Tendencies, other.Tendencies, sizeof own.Tendencies), 0);
        EXPECT_EQ(own.IsHumanControlled, 1);
        EXPECT_EQ(other.IsHumanControlled, 1);
    }
}

// Each run its own suite, so that CTest runs the two side by side.
const auto kCaseName = [](const testing::TestParamInfo<SSwapCase>& info) { return std::string(info.param.Name); };
INSTANTIATE_TEST_SUITE_P(SameSettings, GameImportSwapTest, testing::Values(SSwapCase{"SameSettings", false}),
                         kCaseName);
INSTANTIATE_TEST_SUITE_P(OwnSettings, GameImportSwapTest,
                         testing::Values(SSwapCase{"EachManagersOwnSettingsForHisTeam", true}), kCaseName);

} // namespace
