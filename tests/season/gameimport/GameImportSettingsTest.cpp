// An internet league: each manager keeps his own copy of the league and sets
// his own team there (human or computer manager, lineups, depth charts,
// pitching staff, tendencies, names). A game exported from a copy whose team
// settings differ from the league's is taken, and the league keeps its own
// settings and moves its own rotation on, as its engine does after the game;
// the players' records stay compared, so a forged rating in the same file is
// refused by name.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "news/NewsDayHeader.h"
#include "season/gameimport/GameImportFixture.h"
#include "season/gameimport/ImportedFieldTable.h"

namespace {

using namespace gameimport;

// The settings of the exporter's copy and of the league, applied to the
// away team of today's first game.
struct SCopies {
    const char* Name;
    std::function<void(CTeamRecord&)> League;    // the league's own settings
    std::function<void(CTeamRecord&)> Exporter;  // the exporter's copy's
    const char* Differing;                        // the settings where the file differs
    bool OtherNextStarter;                        // the file's next starter is not the league's
};

void Keep(CTeamRecord&) {}

// The exporter makes the team his: he manages it himself and sets it his
// way (MakeTeamOwn), signing as another manager.
void OwnSettings(CTeamRecord& team) {
    team.IsHumanControlled = team.IsHumanControlled ? 0 : 1;
    MakeTeamOwn(team, "Another Manager");
}

void Human(CTeamRecord& team) { team.IsHumanControlled = 1; }
void Computer(CTeamRecord& team) { team.IsHumanControlled = 0; }

// The league's rotation of five has its fourth man start today; the
// exporter's of four starts him too, and goes on from its first spot.
void FourthOfFive(CTeamRecord& team) {
    team.RotationSize = 5;
    team.NextStarter = 4;
}
void FourthOfFour(CTeamRecord& team) {
    team.RotationSize = 4;
    team.NextStarter = 4;
}
// The exporter starts the man after today's.
void TheNextMan(CTeamRecord& team) {
    team.NextStarter = static_cast<std::uint8_t>(team.NextStarter % team.RotationSize + 1);
}

// The league's team has dated none of its logs since the season's reset;
// the exporter's copy dated each of them today, before the game.
void LogsUndated(CTeamRecord& team) {
    team.LastInjuryNewsDay = team.LastNewsDay = team.LastTransactionDay = team.LastDevelopmentNewsDay = 0;
}
void LogsDatedToday(CTeamRecord& team) {
    team.LastInjuryNewsDay = team.LastNewsDay = team.LastTransactionDay = team.LastDevelopmentNewsDay =
        g_League.CurrentDay;
}

// The team's dated logs and the day each was last dated.
struct SDatedLog {
    const char* Name;
    std::int32_t CTeamRecord::*Day;
};
constexpr SDatedLog kDatedLogs[] = {{"tnews", &CTeamRecord::LastNewsDay},
                                    {"tinj", &CTeamRecord::LastInjuryNewsDay},
                                    {"ttrans", &CTeamRecord::LastTransactionDay},
                                    {"tdev", &CTeamRecord::LastDevelopmentNewsDay}};

std::string DatedLog(const SDatedLog& log, int teamNumber) {
    const std::string path = LeagueSubPath(fname::kNewsFolder, log.Name + std::to_string(teamNumber) + ".txt");
    return fs::exists(path) ? ReadWholeFile(path) : std::string();
}

const SCopies kCopies[] = {
    {"TheExportersTeamHumanWithItsOwnLineupsChartsStaffAndTendencies", Keep, OwnSettings,
     "manager, depth charts, lineups, pitching staff, manager control, tendencies", false},
    {"TheLeaguesTeamHumanTheExportersNot", Human, Computer, "manager control", false},
    {"TheExportersRotationOfFourAgainstTheLeaguesFive", FourthOfFive, FourthOfFour, "pitching staff", true},
    {"TheExportersOtherNextStarter", Keep, TheNextMan, "", true},
    {"TheExportersCopyDatedItsLogsToday", LogsUndated, LogsDatedToday, "", false},
};

class GameImportSettingsTest : public GameImportTest, public testing::WithParamInterface<SCopies> {
protected:
    static void Change(int teamNumber, const std::function<void(CTeamRecord&)>& change) {
        CTeam team;
        team.Load(teamNumber);
        change(team.Record());
        ASSERT_TRUE(team.SaveInPlace());
    }
    static CTeamRecord TeamRecord(int teamNumber) {
        CTeam team;
        team.Load(teamNumber);
        return team.Record();
    }
    // The setting fields a manager sets where two team records differ, by
    // name (the days of the copy's own logs, which its own news dates, left
    // out).
    static std::string DifferingSettings(const CTeamRecord& a, const CTeamRecord& b) {
        std::string names;
        for (const SRecordField& field : TeamFieldTable())
            if (field.Class == EFieldClass::Setting && field.Begin != offsetof(CTeamRecord, LastInjuryNewsDay) &&
                std::memcmp(reinterpret_cast<const char*>(&a) + field.Begin,
                            reinterpret_cast<const char*>(&b) + field.Begin, field.End - field.Begin) != 0)
                names += std::string(names.empty() ? "" : ", ") + field.Name;
        return names;
    }
};

TEST_P(GameImportSettingsTest, AGameOfAnotherCopysSettingsIsTakenAndTheLeagueKeepsItsOwn) {
    if (!Loaded()) return;
    const std::vector<int> slots = GameSlotsOfToday();
    ASSERT_FALSE(slots.empty());
    CScheduleDay day;
    day.Load(g_League.CurrentDay);
    const int away = day.Games[slots.front()].AwayTeam;
    ASSERT_NO_FATAL_FAILURE(Change(away, GetParam().League));
    ASSERT_TRUE(CommitLeague());
    KeepAsRewindPoint();
    const CTeamRecord league = TeamRecord(away);
    // The league's own engine plays the game: its rotation after it.
    const SPlayedGame own = PlayAndRewind();
    ASSERT_EQ(own.Away, away);

    // The exporter's copy plays the game; the league is then as it was.
    ASSERT_NO_FATAL_FAILURE(Change(away, GetParam().Exporter));
    const CTeamRecord exporters = TeamRecord(away);
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    ASSERT_EQ(played.Away, away);
    SGameResultFile file;
    ASSERT_TRUE(ParseGameResultFile(played.File, file));
    EXPECT_EQ(DifferingSettings(file.Away.Team, league), GetParam().Differing);
    EXPECT_EQ(DifferingSettings(file.Away.Team, exporters), "");
    EXPECT_EQ(file.Away.Team.NextStarter != own.Teams[0].NextStarter, GetParam().OtherNextStarter);

    // A forged game position of a player in the same file is refused by
    // name, the league as it was.
    {
        SGameResultFile forged = file;
        PlayerRecord& batter = Batter(forged).Body;
        batter.GamePosition = 0;
        WriteFile(played.Id, FileBytes(forged));
        const auto withFile = LeagueFiles();
        EXPECT_FALSE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_));
        ASSERT_FALSE(view_.notices.empty());
        EXPECT_NE(view_.notices.back().find("player " + std::to_string(batter.PlayerId) + " other game position"),
                  std::string::npos)
            << view_.notices.back();
        EXPECT_TRUE(LeagueFiles() == withFile);
    }

    // The honest file is taken; the game counts, the settings stay the
    // league's, byte for byte, and its next starter is its own engine's.
    WriteFile(played.Id, played.File);
    view_.notices.clear();
    std::string logsBefore[std::size(kDatedLogs)];
    for (std::size_t i = 0; i < std::size(kDatedLogs); ++i) logsBefore[i] = DatedLog(kDatedLogs[i], away);
    ASSERT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_))
        << (view_.notices.empty() ? "" : view_.notices.back());
    const CTeamRecord after = TeamRecord(away);
    EXPECT_EQ(DifferingSettings(after, league), "");
    EXPECT_EQ(after.GamesPlayed, league.GamesPlayed + 1);
    EXPECT_EQ(after.Wins + after.Losses, league.Wins + league.Losses + 1);
    EXPECT_EQ(after.NextStarter, own.Teams[0].NextStarter);
    // The league dates its own logs: a log's day moves only to today, with
    // the import's first line of it under the day's header.
    for (std::size_t i = 0; i < std::size(kDatedLogs); ++i) {
        const SDatedLog& log = kDatedLogs[i];
        if (after.*log.Day == league.*log.Day) continue;
        EXPECT_EQ(after.*log.Day, g_League.CurrentDay) << log.Name;
        const std::string written = DatedLog(log, away);
        EXPECT_EQ(written.compare(0, logsBefore[i].size(), logsBefore[i]), 0) << log.Name;
        EXPECT_EQ(written.compare(logsBefore[i].size(), NewsDayHeader().size(), NewsDayHeader()), 0)
            << log.Name << " written without its day header";
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, GameImportSettingsTest, testing::ValuesIn(kCopies),
                         [](const testing::TestParamInfo<SCopies>& info) { return std::string(info.param.Name); });

// In a team's last game the computer starts the first rested man of the
// rotation's top spots and goes on from his: with the first three tired, the
// fourth starts, and the league's rotation moves on from his spot though the
// exporter's copy, a rotation of four, goes back to its first.
TEST_F(GameImportTest, TheLastGameMovesTheLeaguesRotationOnFromItsStartersSpot) {
    if (!Loaded()) return;
    const std::vector<int> slots = GameSlotsOfToday();
    ASSERT_FALSE(slots.empty());
    CScheduleDay day;
    day.Load(g_League.CurrentDay);
    const int away = day.Games[slots.front()].AwayTeam;
    {
        CTeam team;
        team.Load(away);
        team.IsHumanControlled = 0;
        team.RotationSize = 5;
        team.NextStarter = 1;
        for (int spot = 0; spot < 5; ++spot) {
            const int id = team.Rotation[spot];
            ASSERT_TRUE(id >= 1 && id <= g_Players.GetSize()) << "spot " << spot + 1;
            g_Players[id - 1]->GameStatus = spot < 3 ? GAMESTATUS_TIRED : GAMESTATUS_AVAILABLE;
        }
        ASSERT_TRUE(team.SaveInPlace());
        g_League.GamesPerTeam = team.GamesPlayed + 1;
    }
    ASSERT_TRUE(CommitLeague());
    KeepAsRewindPoint();
    const SPlayedGame own = PlayAndRewind();
    ASSERT_EQ(own.Away, away);
    ASSERT_EQ(own.Teams[0].NextStarter, 5) << "the league's own engine starts the fourth man";

    {
        CTeam team;
        team.Load(away);
        team.RotationSize = 4;
        ASSERT_TRUE(team.SaveInPlace());
    }
    const SPlayedGame played = PlayAndRewind();
    SGameResultFile file;
    ASSERT_TRUE(ParseGameResultFile(played.File, file));
    EXPECT_EQ(file.Away.Team.NextStarter, 1);
    WriteFile(played.Id, played.File);
    view_.notices.clear();
    ASSERT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_))
        << (view_.notices.empty() ? "" : view_.notices.back());
    CTeam after;
    after.Load(away);
    EXPECT_EQ(after.NextStarter, own.Teams[0].NextStarter);
}

} // namespace
