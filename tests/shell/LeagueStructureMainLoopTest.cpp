// The whole program as a commissioner grows the shipped league: League >
// League Setup, Edit League Structure, "Add Team" twice, fill the minor
// leagues, run the computer manager, generate a new schedule, then League >
// Schedule and Simulate WEEK. Every team's files, records and games follow
// it to its new number.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "MainLoopFixture.h"
#include "game/InjuryTable.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/RecordBook.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "setup/screens/LeagueSetupCodes.h"
#include "setup/screens/LeagueSetupScreen.h"
#include "setup/screens/LeagueStructureScreen.h"
#include "shell/MainScreen.h"
#include "support/ButtonCentre.h"

namespace {

// What belongs to one team: its files and its record-book section.
struct TeamBelongings {
    std::string History, News, Logo, Records;
};

std::string FileBytes(const std::string& path) {
    std::string bytes;
    return plat::ReadSmallFile(path, 1 << 22, bytes) ? bytes : std::string("<missing>");
}

std::map<std::string, TeamBelongings> Belongings() {
    std::map<std::string, TeamBelongings> teams;
    auto book = std::make_unique<CRecordBook>();
    book->Load();
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        const std::string name = ReadFixedBuffer(team.Name);
        if (name == "New Team") continue;
        const std::string number = std::to_string(n);
        teams[name] = {FileBytes(LeagueSubPath(fname::kNewsFolder, "this" + number + ".txt")),
                       FileBytes(LeagueSubPath(fname::kNewsFolder, "tnews" + number + ".txt")),
                       FileBytes(LeagueSubPath(fname::kLogosFolder, "logo" + number + ".bmp")),
                       std::string(reinterpret_cast<const char*>(book->TeamSections[n - 1]),
                                   sizeof book->TeamSections[0])};
    }
    return teams;
}

class LeagueStructureMainLoopTest : public PlayingMainLoopFixture {};

TEST_F(LeagueStructureMainLoopTest, TwoNewTeamsGetAScheduleAndAWeekIsPlayedWithEveryTeamKeepingItsFiles) {
    HeadlessDisplay& screen = OpenWithDisplay();
    LoadInjuryTable();
    TurnOffJumpIns();
    const int teamsBefore = g_League.TeamCount;
    const auto before = Belongings();
    // Where the buttons lie: the first sub-league's first division's
    // "Add Team" and the page's "Fill Minors" (neither moves as teams come).
    std::pair<int, int> addTeam, fillMinors;
    {
        CLeagueStructureScreen probe(nullptr);
        probe.Draw();
        addTeam = ButtonCentre(probe, 30);
        CLeagueSetupScreen page(nullptr);
        page.DrawOptions();
        fillMinors = ButtonCentre(page, kSetupFillMinors);
    }

    screen.SetIdleLimit(std::chrono::minutes(20), 1 << 30);
    int stage = 0;
    int firstDay = 0;
    std::map<std::string, TeamBelongings> renumbered;
    plat::SetIdleHandler([&] {
        if (stage == 0) {
            stage = 1;
            ChooseMenuItem(screen, 1, ItemIndex(1, "League Setup"));
            ChooseMenuItem(screen, 3, 0);  // League Setup > "Edit League Structure"
            ClickAndSettle(screen, addTeam.first, addTeam.second);
            ClickAndSettle(screen, addTeam.first, addTeam.second);
            screen.Key(KEY_ESCAPE);  // leaves the editor and League Setup
        } else if (stage == 1 && g_League.TeamCount == teamsBefore + 2) {
            stage = 2;
            renumbered = Belongings();
            ChooseMenuItem(screen, 1, ItemIndex(1, "League Setup"));
            ClickAndSettle(screen, fillMinors.first, fillMinors.second);
            ClickAndSettle(screen, 435, 460);  // "Are you sure?" Yes
            GenerateScheduleFromLeagueSetup(screen);
        } else if (stage == 2 && screen.HasText("GENERATE SCHEDULE") && g_League.NextGameId > 1) {
            stage = 3;
            firstDay = g_League.CurrentDay;
            ChooseMenuItem(screen, 1, 1);  // League > "Schedule"
            ChooseMenuItem(screen, 3, 1);  // Simulate > "Simulate WEEK"
        } else if (stage == 3 && g_League.CurrentDay > firstDay && g_League.Weekday == 1) {
            stage = 4;
            QuitAfterTheWeek(screen);
        }
    });
    CMainScreen main;
    RunMainScreen(main);
    plat::SetIdleHandler({});

    EXPECT_EQ(stage, 4);
    ASSERT_EQ(g_League.TeamCount, teamsBefore + 2);
    // The run ends with the week: the league stands on a Monday.
    EXPECT_GT(g_League.CurrentDay, firstDay);
    EXPECT_EQ(g_League.Weekday, 1);
    EXPECT_TRUE(screen.HasText("SIMULATING"));

    // Every team found its own files and records under its new number.
    EXPECT_EQ(renumbered.size(), before.size());
    for (const auto& [name, was] : before) {
        const auto it = renumbered.find(name);
        ASSERT_NE(it, renumbered.end()) << name;
        EXPECT_TRUE(it->second.Records == was.Records) << name;
        EXPECT_EQ(it->second.History, was.History) << name;
        EXPECT_EQ(it->second.Logo, was.Logo) << name;
    }
    const auto after = Belongings();
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [name, was] : before) {
        SCOPED_TRACE(name);
        const auto it = after.find(name);
        ASSERT_NE(it, after.end());
        EXPECT_EQ(it->second.History, was.History);
        // The week's news is added after what the team had (a team without news starts its file).
        if (was.News != "<missing>") {
            EXPECT_EQ(it->second.News.substr(0, was.News.size()), was.News);
        }
        EXPECT_EQ(it->second.Logo, was.Logo);
    }
    // Each team played its games of the week and every game slot names league teams.
    int played = 0;
    for (int d = firstDay; d < g_League.CurrentDay; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CGameSlot& slot : day.Games) {
            if (slot.GameId == 0 || slot.GameId == GAME_KEY_ALL_STAR) continue;
            EXPECT_GE(slot.HomeTeam, 1);
            EXPECT_LE(slot.HomeTeam, g_League.TeamCount);
            EXPECT_EQ(slot.Played, 1) << "day " << d;
            ++played;
        }
    }
    EXPECT_GT(played, 0);
    for (int n = 1; n <= g_League.TeamCount; ++n) {
        CTeam team;
        team.Load(n);
        EXPECT_EQ(team.TeamNumber, n);
    }
}

} // namespace
