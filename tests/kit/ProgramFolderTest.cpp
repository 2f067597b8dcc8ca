// Checks the program folder the build prepares: the templates of a new
// career league are consistent (every id a team names exists, every park
// picture exists), the schedule is complete, the shipped league is there,
// and the tools make the same bytes every time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Surface.h"
#include "records/Coach.h"
#include "records/Era.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Park.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::string GameDir() {
    if (const char* dir = std::getenv("VELK_GAME_DIR"); dir && *dir) return dir;
    return VELK_GAME_DIR;
}

// The league of a folder of the program folder, opened as the program opens
// it; paths are put back afterwards.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedProgramDir_ = g_ProgramDir;
        savedLeagueFolder_ = g_LeagueFolder;
        ASSERT_TRUE(fs::is_directory(GameDir())) << "no program folder at " << GameDir()
                                                 << " (build the program_folder target)";
        Open(GameDir(), fname::kCreateFolder);
    }
    void TearDown() override {
        g_League.Record() = CLeagueRecord{};
        g_ProgramDir = savedProgramDir_;
        g_LeagueFolder = savedLeagueFolder_;
    }
    static void Open(const std::string& programDir, const std::string& league) {
        g_ProgramDir = programDir;
        g_LeagueFolder = league;
        g_League.Record() = CLeagueRecord{};
        g_League.Load();
    }

private:
    std::string savedProgramDir_;
    std::string savedLeagueFolder_;
};

// Every regular file under a folder, by its path relative to the folder.
std::vector<std::string> FilesUnder(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
    return files;
}

} // namespace

TEST_F(ProgramFolderTest, TemplateLeagueNamesOnlyPlayersAndStaffThatExist) {
    EXPECT_EQ(fs::file_size(LeaguePath(fname::kLeague)), 1088u);
    ASSERT_EQ(g_League.TeamCount, 30);
    ASSERT_EQ(g_League.SubLeagueCount, 2);
    const int players = LoadPlayerCount();
    const int coaches = LoadCoachCount();
    const int parks = LoadParkCount();
    ASSERT_GT(players, 30 * 25);
    ASSERT_GE(coaches, 30 * 6);
    ASSERT_EQ(parks, 31);

    std::set<int> seen;
    for (int n = 1; n <= g_League.TeamCount; ++n) {
        CTeam team;
        team.Load(n);
        EXPECT_EQ(team.TeamNumber, n);
        EXPECT_FALSE(ReadFixedBuffer(team.Name).empty()) << n;
        EXPECT_FALSE(ReadFixedBuffer(team.Abbreviation).empty()) << n;
        EXPECT_GE(team.HomePark, 1);
        EXPECT_LE(team.HomePark, parks);
        EXPECT_EQ(team.CountActive(), 25) << n;
        EXPECT_GE(team.CountLevelAAA() + team.CountLevelAA() + team.CountLevelA(), 60) << n;
        for (int slot = 0; slot < kPlayerSlotCount; ++slot) {
            const int id = team.PlayerSlots[slot];
            if (id == 0) continue;
            ASSERT_LE(id, players) << "team " << n << " slot " << slot;
            CPlayer player;
            ASSERT_TRUE(ReadPlayerRecord(PlayersFilePath(), id, player.Body()));
            EXPECT_EQ(player.PlayerId, id) << "team " << n << " slot " << slot;
            EXPECT_FALSE(player.HoldsNoPlayer()) << id;
            EXPECT_EQ(player.IsFreeAgent, 0) << id;
            if (slot < kOrganisationSlots.End) {
                EXPECT_TRUE(seen.insert(id).second) << "player " << id << " twice";
            }
        }
        for (int role = 1; role <= kStaffRoleCount; ++role) {
            const int id = team.StaffIds[role - 1];
            ASSERT_GE(id, 1) << "team " << n << " role " << role;
            ASSERT_LE(id, coaches);
            CCoach coach;
            coach.Load(id);
            EXPECT_EQ(coach.CoachId, id);
            EXPECT_EQ(coach.Deleted, 0);
            EXPECT_EQ(coach.Available, 0);
        }
        // A team's lineup is set, so the first game can be played.
        EXPECT_NE(team.Lineups[DEPTH_VS_RHP].Spots[0].PlayerId, 0) << n;
        EXPECT_NE(team.Rotation[0], 0) << n;
        EXPECT_TRUE(plat::FileExists(plat::Join(LeagueFolderPath(), "logo" + std::to_string(n) + ".bmp"))) << n;
    }
}

TEST_F(ProgramFolderTest, EveryParkPictureExists) {
    const int parks = LoadParkCount();
    ASSERT_EQ(parks, 31);
    for (int n = 1; n <= parks; ++n) {
        CPark park;
        park.Load(n);
        EXPECT_FALSE(ReadFixedBuffer(park.Name).empty()) << n;
        for (const char* picture : {park.PictureFile, park.FieldPictureFile}) {
            const std::string name = ReadFixedBuffer(picture, 20);
            ASSERT_FALSE(name.empty()) << "park " << n;
            EXPECT_TRUE(plat::FileExists(plat::Join(GameDir(), fname::kGraphicsFolder, name))) << name;
        }
        EXPECT_GT(park.PointX[17], 0);
        EXPECT_GT(park.Capacity, 0);
    }
}

// The screens write their own texts across the upper middle of a park's
// picture (the calendar's dates, the standings): the scoreboard there is
// one plain colour, with no lettering under those texts.
TEST_F(ProgramFolderTest, ParkPicturesCarryNoLetteringOnTheScoreboard) {
    const int parks = LoadParkCount();
    ASSERT_GT(parks, 0);
    for (int n = 1; n <= parks; ++n) {
        CPark park;
        park.Load(n);
        const std::string name = ReadFixedBuffer(park.PictureFile, 20);
        const plat::Surface picture = plat::Surface::LoadBmp(plat::Join(GameDir(), fname::kGraphicsFolder, name));
        ASSERT_TRUE(picture) << name;
        const plat::Pixel board = picture.GetPixel(360, 104);
        int other = 0;
        for (int y = 104; y < 168; ++y)
            for (int x = 360; x < 664; ++x) other += picture.GetPixel(x, y) != board ? 1 : 0;
        EXPECT_EQ(other, 0) << name;
    }
}

TEST_F(ProgramFolderTest, EveryTeamPlays162GamesHalfAtHomeAndOnceADayAtMost) {
    EXPECT_EQ(g_League.GamesPerTeam, 162);
    std::map<int, int> games;
    std::map<int, int> home;
    int allStarGames = 0;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        EXPECT_EQ(day.DayNumber, d);
        std::set<int> playing;
        for (const CGameSlot& slot : day.Games) {
            if (slot.GameId == 0) continue;
            if (slot.GameId == GAME_KEY_ALL_STAR) {
                ++allStarGames;
                EXPECT_EQ(d, g_League.AllStarDay);
                continue;
            }
            ++games[slot.HomeTeam];
            ++games[slot.AwayTeam];
            ++home[slot.HomeTeam];
            EXPECT_TRUE(playing.insert(slot.HomeTeam).second) << "day " << d;
            EXPECT_TRUE(playing.insert(slot.AwayTeam).second) << "day " << d;
        }
    }
    EXPECT_EQ(allStarGames, 1);
    for (int t = 1; t <= 30; ++t) {
        EXPECT_EQ(games[t], 162) << t;
        EXPECT_EQ(home[t], 81) << t;
    }
}

TEST_F(ProgramFolderTest, ProgramFilesAreComplete) {
    for (const char* list : {fname::kLastNames, fname::kFirstNames}) {
        const std::vector<std::string> lines = FileLines(ProgramPath(list));
        ASSERT_GT(lines.size(), 300u) << list;
        EXPECT_EQ(lines.back(), "#") << list;
    }
    // A custom league draws its team names from the cities: at least 49 more
    // than the 40 teams a league can have.
    EXPECT_GE(FileLines(ProgramPath(fname::kCities)).size(), 89u);
    const std::vector<std::string> injuries = FileLines(ProgramPath(fname::kInjuryTable));
    ASSERT_GT(injuries.size(), 20u);
    for (std::size_t i = 1; i < injuries.size(); ++i) {
        EXPECT_FALSE(GetCsvField(injuries[i], 0).empty()) << i;
        EXPECT_LE(std::atoi(GetCsvField(injuries[i], 2).c_str()), std::atoi(GetCsvField(injuries[i], 3).c_str()));
    }
    EXPECT_EQ(fs::file_size(ProgramPath(fname::kEras)), 6u * 80u);
    for (int n = 1; n <= kEraCount; ++n) {
        CEra era;
        era.Load(n);
        EXPECT_FALSE(ReadFixedBuffer(era.EraName).empty()) << n;
        EXPECT_GE(era.TypicalRotation, kRotationMin);
        EXPECT_LE(era.TypicalRotation, kRotationMax);
    }
}

// A new league (and the shipped league, a copy of its templates) jumps into
// a hidden game only for the rare feats: a season run stops a few times, not
// every few days.
TEST_F(ProgramFolderTest, NewLeaguesJumpInOnlyForRareFeats) {
    const struct {
        const char* Feat;
        std::uint8_t CLeagueRecord::*Option;
        std::uint8_t On;
    } options[] = {
        {"8 hitless innings", &CLeagueRecord::JumpHitlessInnings, 1},
        {"3000th hit", &CLeagueRecord::JumpHit3000, 1},
        {"500th homer", &CLeagueRecord::JumpHomer500, 1},
        {"5 hits", &CLeagueRecord::JumpFiveHits, 0},
        {"9 RBI", &CLeagueRecord::JumpNineRbi, 0},
        {"3 homers", &CLeagueRecord::JumpThreeHomers, 0},
        {"18 strikeouts", &CLeagueRecord::JumpEighteenStrikeouts, 0},
    };
    for (const auto& o : options) EXPECT_EQ(g_League.Record().*o.Option, o.On) << o.Feat;
}

TEST_F(ProgramFolderTest, TheShippedLeagueOpens) {
    Open(GameDir(), "car2001.lg");
    EXPECT_EQ(g_League.TeamCount, 30);
    EXPECT_GE(g_League.LeagueSerial, 1);
    EXPECT_LE(g_League.LeagueSerial, 99999);
    EXPECT_GT(LoadPlayerCount(), 30 * 25);
    for (const char* folder : {fname::kNewsFolder, fname::kBoxFolder, fname::kLogosFolder, fname::kExchangeFolder})
        EXPECT_TRUE(plat::FolderExists(plat::Join(LeagueFolderPath(), folder))) << folder;
    for (int n = 1; n <= 30; ++n)
        EXPECT_TRUE(plat::FileExists(LeagueSubPath(fname::kLogosFolder, "logo" + std::to_string(n) + ".bmp"))) << n;
}

// The tools run again into an empty folder give the same bytes as the
// program folder the build made (the shipped league, which a build never
// replaces, aside).
TEST_F(ProgramFolderTest, BuildingAgainGivesByteIdenticalData) {
    const fs::path tools = fs::path(GameDir()).parent_path() / "tools";
    TempFolder again;
    for (const char* tool : {"tool_make_league", "tool_make_league_pictures"}) {
        const std::string command = (tools / tool).string() + " '" + VELK_SOURCE_DIR + "' '" + again.Path() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    const std::vector<std::string> rebuilt = FilesUnder(again.Path());
    ASSERT_GT(rebuilt.size(), 30u);
    for (const std::string& name : rebuilt) {
        // The shipped league of the program folder may be in play already.
        if (name.rfind("car2001.lg", 0) == 0) continue;
        const bool same = ReadWholeFile((fs::path(GameDir()) / name).string()) == ReadWholeFile(again.File(name));
        EXPECT_TRUE(same) << name << " differs between builds";
    }
}
