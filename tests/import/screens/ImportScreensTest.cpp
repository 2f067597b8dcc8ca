// The historical import from the screens that reach it: the change of year's
// "Import real rookies ?" and the historic page of the new-league screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "display/Input.h"
#include "import/HistoricTeams.h"
#include "import/DatabaseFixture.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/PlayerRatings.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/DaySimulation.h"
#include "season/SeasonView.h"
#include "season/SmallLeague.h"
#include "setup/ScheduleGenerator.h"
#include "teams/LeaguePasses.h"
#include "shell/NewLeagueScreen.h"
#include "shell/SeasonChange.h"
#include "support/Headless.h"
#include "support/NewLeagueTemplates.h"

namespace {

namespace fs = std::filesystem;

class RealRookiesTest : public SmallLeague {
protected:
    void SetUp() override {
        SmallLeague::SetUp();
        MakeLeague(2, 1, 2);  // T1, T2 of "AL"; T3, T4 of "BL"
        g_League.Year = 1961;
        g_League.SeasonStartDay = 91;
        CScheduleDay opening = Day(91);
        opening.Day = 1;
        opening.Month = 4;
        opening.Save(91);
        g_League.SeasonOver = 1;
        SDatabaseFixture db;
        db.Master.push_back("rookro01,ROOKIE,RON,R,R,4,1,1941,1962");
        db.Master.push_back("vetvi01,VETERAN,VIC,R,R,4,1,1930,1950");
        db.Batting.push_back(BattingRow("rookro01", 1962, "T2", "AL", {120, 420, 50, 115, 160, 20, 3, 8, 50}, "S"));
        db.Fielding.push_back(FieldingRow("rookro01", "SS", 1962, 120, 200, 350, 20));
        db.WriteTo(database_.Path());
    }

    HeadlessDisplay screen_;
    TempFolder database_;
};

TEST_F(RealRookiesTest, TheChangeOfYearBringsTheRookiesOfTheNewYearToTheirTeams) {
    screen_.Key(KEY_ESCAPE);  // "Import real rookies ?": Yes
    screen_.Key(KEY_ESCAPE);  // "Assign players to original teams ?": Yes
    screen_.Type(database_.Path());
    screen_.Key(KEY_ENTER);
    screen_.QuitWhenIdle();
    RunProceedToNextYear();
    EXPECT_TRUE(screen_.HasText("Import real rookies ?"));
    EXPECT_TRUE(screen_.HasText("Assign players to original teams ?"));
    EXPECT_TRUE(screen_.HasText("Enter path of database:"));
    EXPECT_FALSE(screen_.HasText("GENERATING ROOKIES"));
    EXPECT_EQ(g_League.Year, 1962);
    EXPECT_EQ(g_League.InDraft, 0);
    ASSERT_EQ(g_Players.GetSize(), 1);
    const CPlayer& rookie = *g_Players[0];
    EXPECT_EQ(ReadFixedBuffer(rookie.LastName), "Rookie");
    EXPECT_EQ(rookie.IsFreeAgent, 0);
    EXPECT_EQ(rookie.Position, 6);
    const auto team = Team(2);
    ASSERT_EQ(team->BuildRoster(), 1);
    EXPECT_EQ(team->Players[0]->PlayerId, 1);
}

TEST_F(RealRookiesTest, NoDatabaseGivesGeneratedRookies) {
    screen_.Key(KEY_ESCAPE);  // Yes
    screen_.Key(KEY_ESCAPE);  // Yes
    screen_.Key(KEY_ESCAPE);  // no path
    screen_.QuitWhenIdle();
    RunProceedToNextYear();
    EXPECT_TRUE(screen_.HasText("Enter path of database:"));
    EXPECT_TRUE(screen_.HasText("GENERATING ROOKIES"));
    EXPECT_EQ(g_League.InDraft, 1);
}

// The new-league screen's historic page, on copies of the built program
// folder's templates.
class HistoricLeagueTest : public NewLeagueTemplatesTest {
protected:
    HistoricLeagueTest() : NewLeagueTemplatesTest(1962) {}

    // Every club of 1962 with a full squad.
    void WriteSixtyTwo() {
        SDatabaseFixture db;
        for (int n = 1; n <= HistoricTeamCount(1962); ++n) {
            const std::string abbreviation = TeamAbbreviation(HistoricTeamName(n, 1962));
            AddClubSeason(db, "t" + std::to_string(n) + "x", 1962, abbreviation, n <= 10 ? "A" : "N");
        }
        db.WriteTo(database_.Path());
    }

    // Historic page, the database folder, the name, the year, IMPORT LEAGUE.
    void ImportFromTheScreen(const std::string& name, const std::string& year, bool imports = true) {
        screen_.Click(785, 190);  // "Historic League"
        screen_.Click(415, 285);  // "Path to Database:"
        screen_.Type(database_.Path());
        screen_.Key(KEY_ENTER);
        screen_.Click(415, 310);  // "League Name:"
        screen_.Type(name);
        screen_.Key(KEY_ENTER);
        screen_.Click(440, 370);  // "Import Year:"
        screen_.Type(year);
        screen_.Key(KEY_ENTER);
        screen_.Click(510, 620);  // "IMPORT LEAGUE"
        if (!imports) {
            screen_.Key(KEY_ENTER);  // the refusal's notice
            screen_.QuitWhenIdle();
            CreateNewLeague();
            return;
        }
        // The import takes a message now and then, so the screen stays
        // alive: the notice at its end is answered when it is up.
        bool answered = false;
        screen_.SetIdleLimit(std::chrono::minutes(5), 1 << 30);
        screen_.SetIdleInput([&] {
            if (answered || !screen_.HasText("Now generate a schedule. Please go to")) return false;
            answered = true;
            screen_.Key(KEY_ENTER);
            return true;
        });
        CreateNewLeague();
        screen_.SetIdleInput({});
    }

    HeadlessDisplay screen_;
    TempFolder database_;
};

TEST_F(HistoricLeagueTest, ImportLeagueMakesTheReplayLeagueOfTheYear) {
    WriteSixtyTwo();
    ImportFromTheScreen("Sixty Two", "1962");
    EXPECT_EQ(g_ScreenCommand, CMD_REDRAW);
    EXPECT_FALSE(screen_.HasText("The historical import is not available."));
    EXPECT_TRUE(screen_.HasText("LOADING DATABASE"));
    EXPECT_TRUE(fs::exists(fs::path(ProgramDir()) / "Sixty Two.lg" / fname::kLeague));
    EXPECT_EQ(ReadFixedBuffer(g_League.Name), "Sixty Two");
    EXPECT_EQ(g_League.Year, 1962);
    EXPECT_EQ(g_League.ReplayMode, 1);
    EXPECT_EQ(g_League.FinancesOn, 0);
    EXPECT_EQ(g_League.EraNumber, 4);
    EXPECT_EQ(g_League.TeamCount, 20);
    EXPECT_EQ(g_League.SubLeagueCount, 2);
    EXPECT_EQ(g_League.SubLeagues[0].UsesDh, 0);
    EXPECT_EQ(ReadFixedBuffer(g_League.SubLeagues[1].Abbreviation), "N");
    EXPECT_EQ(g_League.SubLeagues[1].FirstTeam, 11);
    ASSERT_EQ(g_Players.GetSize(), 20 * 25);
    for (int n = 1; n <= 20; ++n) {
        CTeam team;
        team.Load(n);
        EXPECT_EQ(ReadFixedBuffer(team.Name), HistoricTeamName(n, 1962));
        EXPECT_EQ(team.BuildRoster(), 25) << n;
        EXPECT_EQ(ReadFixedBuffer(team.Players[0]->LastName).substr(0, 2 + std::to_string(n).size()),
                  "T" + std::to_string(n) + "x")
            << n;
    }
    screen_.SaveScreen("historic_league_created");

    // A short season of it plays, every club taking part.
    CScheduleGenerator generator;
    generator.NumberOfGames = 6;
    ASSERT_TRUE(generator.Generate());
    g_League.Save();
    UpdateComputerRosters(g_League);
    CDaySimulation simulation(NullSeasonView());
    simulation.SimulateSeason(true);
    for (int n = 1; n <= 20; ++n) {
        CTeam team;
        team.Load(n);
        EXPECT_GE(team.Wins + team.Losses, 6) << n;
    }
}

// Shown ratings of a player: batting and pitching (overall and by side),
// the shown talent and the ERA rating.
std::vector<int> ShownRatings(const CPlayer& p) {
    std::vector<int> shown;
    for (const std::uint8_t* group : {p.BattingRatings, p.BattingRatingsVsLeft, p.BattingRatingsVsRight,
                                      p.PitchingRatings, p.PitchingRatingsVsLeft, p.PitchingRatingsVsRight,
                                      p.BattingTalent, p.PitchingTalent})
        shown.insert(shown.end(), group, group + 6);
    shown.push_back(p.EraRating);
    return shown;
}

// The new league's file holds every player with his actual ratings, not the
// view of a team (a team without a scouting director sees nothing).
TEST_F(HistoricLeagueTest, EveryPlayerIsStoredWithTheRatingsHisRatesGive) {
    WriteSixtyTwo();
    ImportFromTheScreen("Rated", "1962");
    const int count = ReadPlayerFileCount(PlayersFilePath());
    ASSERT_EQ(count, 20 * 25);
    int differing = 0, firstDiffering = 0, battersRated = 0, batters = 0;
    for (int id = 1; id <= count; ++id) {
        CPlayer stored;
        ASSERT_TRUE(ReadPlayerRecord(PlayersFilePath(), id, stored.Body()));
        CPlayer actual;
        actual.Body() = stored.Body();
        ComputeDisplayRatings(actual);
        ComputePlayerValues(actual);
        if (ShownRatings(stored) != ShownRatings(actual)) {
            ++differing;
            if (!firstDiffering) firstDiffering = id;
        }
        if (stored.IsPitcher) continue;
        ++batters;
        battersRated += std::any_of(std::begin(stored.BattingRatings), std::end(stored.BattingRatings),
                                    [](std::uint8_t r) { return r > 0; });
    }
    EXPECT_EQ(differing, 0) << "the first is player " << firstDiffering;
    EXPECT_GT(batters, 0);
    EXPECT_EQ(battersRated, batters);
}

// The whole database is read before any folder is made: a bad row, or a
// file that cannot be read, refuses the league by file (and line), a
// database without a player of the year by the year, and the program folder
// stays byte for byte as it was.
TEST_F(HistoricLeagueTest, ADatabaseThatIsRefusedMakesNoLeague) {
    struct Case {
        const char* Name;
        std::function<void(const fs::path&)> Damage;
        std::string First;
        std::string Second;
    };
    const Case cases[] = {
        {"bad row",
         [](const fs::path& db) {
             std::string text = ReadWholeFile((db / kBattingFile).string());
             WriteWholeFile((db / kBattingFile).string(), text + "0,badrow01,1962,NY,A,1,x\n");
         },
         "batting.csv, line ", "7 columns, 23 needed"},
        {"fifo batting",
         [](const fs::path& db) {
             fs::remove(db / kBattingFile);
             ASSERT_EQ(::mkfifo((db / kBattingFile).c_str(), 0600), 0);
         },
         "batting.csv:", "is not a file that can be read"},
        {"too large batting",
         [](const fs::path& db) {
             fs::resize_file(db / kBattingFile, static_cast<std::uintmax_t>(kMaxDatabaseFileSize) + 1);
         },
         "batting.csv:", "is too large: " + std::to_string(kMaxDatabaseFileSize + 1) + " bytes, more than 64 MiB"},
        {"too large master",
         [](const fs::path& db) {
             fs::resize_file(db / kMasterFile, static_cast<std::uintmax_t>(kMaxDatabaseFileSize) + 1);
         },
         "master.csv:", "is too large: " + std::to_string(kMaxDatabaseFileSize + 1) + " bytes, more than 64 MiB"},
        // Files that pass every check but hold no player of the year.
        {"headers only", [](const fs::path& db) { SDatabaseFixture{}.WriteTo(db.string()); }, "The database holds",
         "no players of 1962."},
        {"master only",
         [](const fs::path& db) {
             for (const char* file : {kBattingFile, kPitchingFile, kFieldingFile}) fs::remove(db / file);
         },
         "The database holds", "no players of 1962."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(database_.Path());
        fs::create_directories(database_.Path());
        WriteSixtyTwo();
        c.Damage(database_.Path());
        std::map<std::string, std::string> before;
        for (const auto& entry : fs::recursive_directory_iterator(ProgramDir()))
            if (entry.is_regular_file()) before[entry.path().string()] = ReadWholeFile(entry.path().string());
        screen_.ClearTexts();
        ImportFromTheScreen("Refused", "1962", false);
        EXPECT_TRUE(screen_.HasTextOverRows(c.First)) << c.First;
        EXPECT_TRUE(screen_.HasTextOverRows(c.Second)) << c.Second;
        EXPECT_TRUE(screen_.HasText("The league was not created."));
        EXPECT_FALSE(fs::exists(fs::path(ProgramDir()) / "Refused.lg"));
        std::map<std::string, std::string> after;
        for (const auto& entry : fs::recursive_directory_iterator(ProgramDir()))
            if (entry.is_regular_file()) after[entry.path().string()] = ReadWholeFile(entry.path().string());
        EXPECT_TRUE(after == before);
        EXPECT_EQ(ReadFixedBuffer(g_League.Name), "Old League");
        EXPECT_EQ(g_Players.GetSize(), 0);
    }
}

// A taken name, or a template that cannot be copied: told, nothing of the
// league left (nor of its building), the screen stays with the open league.
TEST_F(HistoricLeagueTest, ATakenNameOrAMissingTemplateMakesNoLeague) {
    WriteSixtyTwo();
    const fs::path program = ProgramDir();
    fs::create_directory(program / "Taken.lg");
    struct Case {
        const char* name;
        const char* missing;  // of the templates
        std::string told;
    };
    const Case cases[] = {{"Taken", "", "A league of that name already exists."},
                          {"Fresh", fname::kParks, std::string("Could not create ") + fname::kParks}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entries = std::distance(fs::directory_iterator(program), fs::directory_iterator{});
        if (*c.missing) fs::rename(program / fname::kCreateFolder / c.missing, program / "aside");
        screen_.ClearTexts();
        ImportFromTheScreen(c.name, "1962", false);
        if (*c.missing) fs::rename(program / "aside", program / fname::kCreateFolder / c.missing);
        EXPECT_TRUE(screen_.HasText(c.told));
        EXPECT_NE(g_ScreenCommand, CMD_REDRAW);  // the screen stayed until it was left
        EXPECT_EQ(std::distance(fs::directory_iterator(program), fs::directory_iterator{}), entries);
        EXPECT_EQ(ReadFixedBuffer(g_League.Name), "Old League");
    }
}

TEST_F(HistoricLeagueTest, WithoutADatabaseNoLeagueIsMade) {
    ImportFromTheScreen("Nothing", "1962", false);
    EXPECT_TRUE(screen_.HasText("Could not open database !"));
    EXPECT_FALSE(fs::exists(fs::path(ProgramDir()) / "Nothing.lg"));
    EXPECT_EQ(ReadFixedBuffer(g_League.Name), "Old League");
}

} // namespace
