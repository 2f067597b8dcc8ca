// Two copies of one internet league swap their games for a month, each
// ending its days with its own draws (development, trades, roster moves,
// standings places): each day copy A plays its share of the day's games
// with their export, copy B imports them and plays its share, and A
// imports those. Team 2 is A's manager's, human-managed on both copies.
//
// A copy applies each game to its own records, so a game is refused only
// where one copy's own days moved a player of the game to or from one of
// its teams (a computer trade, a signing, a release: the file's players
// against the importing copy's organisations), or where a player of the
// game played an earlier game the copies parted on; and every refusal says
// the copy is out of step. After a refusal the refusing copy plays the game
// itself, and the copies part on it.
//
// A month of days is a run by hand (DISABLED_, --gtest_also_run_disabled_tests),
// with the minors off and on; it prints the games taken and refused.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "season/gameimport/LeagueCopiesFixture.h"

namespace {

using namespace gameimport;

constexpr int kCopyA = 0;
constexpr int kCopyB = 1;
constexpr const char* kCopyNames[2] = {"copy A", "copy B"};
// A month of days with games, from the league's opening day.
constexpr int kGameDays = 30;

struct SOwnDaysCase {
    const char* Name;
    bool SimulateMinors;
};
void PrintTo(const SOwnDaysCase& c, std::ostream* os) { *os << c.Name; }

class OwnDaysSwapTest : public LeagueCopiesTest, public testing::WithParamInterface<SOwnDaysCase> {
protected:
    void SetUp() override {
        LeagueCopiesTest::SetUp();
        if (!Loaded()) return;
        ASSERT_NO_FATAL_FAILURE(SetUpCopies(GetParam().SimulateMinors, kCopyNames));
    }

    // The copy that plays a game: the manager's team's games on A, a team
    // playing twice today both on one copy, else the copies take turns.
    int OwnerOf(const CGameSlot& slot, int turn) const {
        if (slot.AwayTeam == kManagersTeam || slot.HomeTeam == kManagersTeam) return kCopyA;
        for (int team : {slot.AwayTeam, slot.HomeTeam})
            if (const auto earlier = ownerToday_.find(team); earlier != ownerToday_.end()) return earlier->second;
        return turn % 2;
    }

    // Why the open copy may refuse the file, "" when nothing does: a player
    // moved to or from one of the game's teams on one copy, or a player of
    // the game who played a game the copies parted on.
    std::string WhyOutOfStep(const SGameResultFile& file) const {
        if (std::string moved = MovedPlayer(file); !moved.empty()) return moved;
        for (const SExportedTeam* side : {&file.Away, &file.Home})
            for (const PlayerRecord& body : side->Players)
                if (const auto parted = parted_.find(body.PlayerId); parted != parted_.end())
                    return "player " + std::to_string(body.PlayerId) + " played game " + std::to_string(parted->second) +
                           ", which the copies parted on";
        return "";
    }

    // The players who played in the game as the file has it.
    void PartOn(int gameId, const std::string& bytes) {
        SGameResultFile file;
        if (!ParseGameResultFile(bytes, file)) return;
        for (const SExportedTeam* side : {&file.Away, &file.Home})
            for (const CExportedGameLine& line : side->Lines)
                if (!EmptyLine(line)) parted_.emplace(line.PlayerId, gameId);
    }

    // Imports the other copy's file of the slot into the open copy; a
    // refused one is played here, and the copies part on it.
    void ImportOrPlay(int slot, const std::string& bytes, const std::string& where) {
        const int today = g_League.CurrentDay;
        CScheduleDay day;
        day.Load(today);
        const CGameSlot s = day.Games[slot];
        SGameResultFile file;
        const bool read = ParseGameResultFile(bytes, file);
        EXPECT_TRUE(read) << where << ": the file of game " << s.GameId << " does not read";
        const std::string why = read ? WhyOutOfStep(file) : "";
        std::string notice;
        if (TryImport(s.GameId, bytes, notice)) {
            ++taken_;
            if (!why.empty()) ++takenMovedOrParted_;
            return;
        }
        ++refused_;
        const std::string game = "game " + std::to_string(s.GameId) + " (team " + std::to_string(s.AwayTeam) +
                                 " at team " + std::to_string(s.HomeTeam) + ")";
        // Each refusal is told once: a failure, or the list of the run.
        const bool outOfStep = notice.find(OutOfStepFor(s.AwayTeam)) != std::string::npos ||
                               notice.find(OutOfStepFor(s.HomeTeam)) != std::string::npos;
        if (why.empty() || !outOfStep)
            ADD_FAILURE() << where << ": " << names_[open_] << " refuses " << game
                          << (why.empty() ? ", though no player of it moved or parted" : " (" + why + ")")
                          << (outOfStep ? "" : ", not as out of step") << ": " << notice;
        else
            std::fprintf(stderr, "%s: %s refuses %s (%s): %s\n", where.c_str(), names_[open_].c_str(), game.c_str(),
                         why.c_str(), notice.c_str());
        PartOn(s.GameId, bytes);
        PartOn(s.GameId, PlayCardOfSlot(slot, today, where + ", the refused " + game + " played by " + names_[open_]));
    }

    // One day on both copies: A plays its share, B imports it and plays its
    // share, A imports that; each day ends with its copy's last game.
    void OwnDaysDay() {
        Open(kCopyA);
        const int today = g_League.CurrentDay;
        const std::string where = "day " + std::to_string(today);
        const std::vector<int> slots = GameSlotsOfToday();
        if (slots.empty()) {
            for (int copy : {kCopyA, kCopyB}) {
                Open(copy);
                EndOwnDay(where);
            }
            return;
        }
        ++gameDays_;
        CScheduleDay day;
        day.Load(today);
        ownerToday_.clear();
        std::vector<int> owner(kGameSlotsPerDay, kCopyA);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const CGameSlot& slot = day.Games[slots[i]];
            owner[slots[i]] = OwnerOf(slot, static_cast<int>(i));
            ownerToday_[slot.AwayTeam] = ownerToday_[slot.HomeTeam] = owner[slots[i]];
        }
        std::vector<std::pair<int, std::string>> files[2];
        // A plays, B imports and plays, A imports.
        constexpr int kTurns[] = {kCopyA, kCopyB, kCopyA};
        for (int turn = 0; turn < 3; ++turn) {
            const int copy = kTurns[turn];
            Open(copy);
            plat::SeedRandom(SeedOf(copy, today) + 500u * static_cast<unsigned>(turn));
            for (const auto& [slot, file] : files[1 - copy]) ImportOrPlay(slot, file, where);
            if (turn == 2) break;
            for (const int slot : slots)
                if (owner[slot] == copy)
                    files[copy].push_back({slot, PlayCardOfSlot(slot, today, where + ", " + names_[copy])});
        }
        for (const int copy : {kCopyB, kCopyA}) {
            Open(copy);
            EXPECT_EQ(g_League.CurrentDay, today + 1) << where << ": " << names_[copy] << " did not end the day";
            ClearResultFiles(LeagueFolderPath());
        }
        games_ += static_cast<int>(slots.size());
    }

    std::map<int, int> ownerToday_;
    std::map<int, int> parted_;  // player -> the game the copies parted on
    int gameDays_ = 0, games_ = 0, taken_ = 0, takenMovedOrParted_ = 0, refused_ = 0;
};

TEST_P(OwnDaysSwapTest, CopiesThatEndTheirOwnDaysRefuseOnlyGamesOfMovedOrPartedPlayers) {
    if (!Loaded()) return;
    // (A day that does not end is a failure; the run still stops.)
    for (int day = 0; day < 2 * kGameDays && gameDays_ < kGameDays && !HasFatalFailure(); ++day) OwnDaysDay();
    std::fprintf(stderr,
                 "%s: %d days with games, %d games; %d imports taken (%d of them with a moved or parted player), "
                 "%d refused\n",
                 GetParam().Name, gameDays_, games_, taken_, takenMovedOrParted_, refused_);
}

const auto kCaseName = [](const testing::TestParamInfo<SOwnDaysCase>& info) { return std::string(info.param.Name); };
// Each run its own suite, so that CTest runs the two side by side.
INSTANTIATE_TEST_SUITE_P(DISABLED_OwnDaysNoMinors, OwnDaysSwapTest,
                         testing::Values(SOwnDaysCase{"NoMinors", false}), kCaseName);
INSTANTIATE_TEST_SUITE_P(DISABLED_OwnDaysMinors, OwnDaysSwapTest, testing::Values(SOwnDaysCase{"Minors", true}),
                         kCaseName);

} // namespace
