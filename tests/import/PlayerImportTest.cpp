// The import entries as a person drives them through their prompts: one
// player into the pool, every player of a season, the rookies of a year.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "import/DatabaseFixture.h"
#include "import/ImportView.h"
#include "import/PlayerImport.h"
#include "platform/Random.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/FileErrorLog.h"
#include "support/MinimalLeague.h"
#include "support/TempLeagueFolder.h"

namespace {

// Answers the prompts in order and keeps every line shown.
class CScriptedImportView : public IImportView {
public:
    std::deque<std::optional<std::string>> Texts;
    std::deque<bool> YesNo;
    std::vector<std::string> Notices;
    std::vector<std::string> Asked;
    std::vector<std::string> WaitBoxes;

    std::optional<std::string> AskText(const std::string& first, const std::string&) override {
        Asked.push_back(first);
        if (Texts.empty()) return std::nullopt;
        auto answer = Texts.front();
        Texts.pop_front();
        return answer;
    }
    bool AskYesNo(const std::string& first, const std::string&) override {
        Asked.push_back(first);
        if (YesNo.empty()) return false;
        const bool answer = YesNo.front();
        YesNo.pop_front();
        return answer;
    }
    void ShowNotice(const std::string& first, const std::string& second) override {
        Notices.push_back(second.empty() ? first : first + " " + second);
    }
    void ShowWaitBox(const std::string& text) override { WaitBoxes.push_back(text); }
};

SDatabaseFixture SixtyTwo() {
    SDatabaseFixture db;
    db.Master.push_back("kingbo01,KING,BOB,B,L,10,5,1936,1955");
    db.Master.push_back("aceal01,ace,al,,,4,2,1930,1950");
    db.Master.push_back("rookro01,Rookie,Ron,R,R,4,1,1941,1962");
    // King: a switch hitter, New York (A), then Boston (A) in 1962.
    db.Batting.push_back(BattingRow("kingbo01", 1961, "NY", "A", {150, 560, 90, 170, 260, 30, 5, 20, 90, 2, 5, 12, 4, 60, 5, 3, 70}, "O"));
    db.Batting.push_back(BattingRow("kingbo01", 1962, "NY", "A", {100, 380, 60, 120, 190, 22, 4, 15, 70, 1, 3, 10, 2, 40, 4, 2, 50}, "/*O"));
    db.Batting.push_back(BattingRow("kingbo01", 1962, "BOS", "A", {50, 180, 25, 50, 70, 8, 0, 4, 25, 0, 1, 3, 1, 20, 1, 1, 30}, "O"));
    db.Batting.push_back(BattingRow("aceal01", 1962, "NY", "N", {35, 70, 3, 10, 12, 2}, "P"));
    db.Batting.push_back(BattingRow("rookro01", 1962, "BOS", "A", {120, 420, 50, 115, 160, 20, 3, 8, 50, 8, 2, 6, 4, 30, 1, 2, 60}, "S"));
    db.Batting.push_back(BattingRow("kingbo01", 1963, "BOS", "A", {140, 500, 70, 140, 210, 25, 3, 13, 80}, "O"));
    db.Pitching.push_back(PitchingRow("aceal01", 1961, "NY", "N", {15, 10, 33, 33, 10, 2, 0}, "240.33", {220, 80, 20, 70, 160}));
    db.Pitching.push_back(PitchingRow("aceal01", 1962, "NY", "N", {18, 9, 35, 34, 12, 3, 1}, "250.66", {210, 75, 18, 65, 180}));
    db.Fielding.push_back(FieldingRow("kingbo01", "OF", 1962, 148, 300, 10, 5));
    db.Fielding.push_back(FieldingRow("rookro01", "SS", 1962, 120, 200, 350, 20));
    db.Fielding.push_back(FieldingRow("aceal01", "P", 1962, 35, 10, 40, 2));
    return db;
}

class PlayerImportTest : public TempLeagueTest {
protected:
    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
        g_League.Year = 2001;
        g_League.Month = 4;
        g_League.Day = 1;
        plat::SeedRandom(1962);
        SixtyTwo().WriteTo(database_.Path());
    }
    void TearDown() override {
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    TempFolder database_;
    CScriptedImportView view_;
};

// The database leaves the birth year of some early players empty: such a
// player came up at 23 in his first season (or in the import year when that
// is unknown too), never age 0 or -1. The league is dated April 1.
TEST_F(PlayerImportTest, APlayerWithoutABirthYearCameUpAtTwentyThree) {
    struct Case {
        const char* Row;
        int Age;
    };
    const Case cases[] = {
        {"oldie01,Old,Ed,R,R,,,,1955", 30},      // seventh season in 1962
        {"oldie02,Old,Al,R,R,4,2,,1962", 22},    // his birthday of April 2 has not come
        {"oldie03,Old,Bo,R,R,,,,", 23},          // nothing known: comes up in 1962
        {"oldie04,Old,Cy,R,R,,,,1970", 23},      // a first season after the year is no help
        {"known01,Kno,Wn,R,R,10,5,1936,1955", 25},  // a known birth year as before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Row);
        CPlayer p;
        BuildPlayerFromMaster(SCsvRow{2, SplitCsvRow(c.Row)}, 1962, false, p);
        EXPECT_EQ(p.Age, c.Age);
    }
}

TEST_F(PlayerImportTest, OnePlayerOfAnEarlierYearKeepsHisAgeInTheLeaguesCalendar) {
    view_.Texts = {database_.Path() + "/", "KingBo01", "1962"};
    const int id = ImportHistoricalPlayer(view_);
    ASSERT_EQ(id, 1);
    EXPECT_TRUE(view_.Notices.empty());
    const CPlayer& king = *g_Players[0];
    EXPECT_EQ(ReadFixedBuffer(king.LastName), "King");
    EXPECT_EQ(ReadFixedBuffer(king.FirstName), "Bob");
    EXPECT_EQ(king.Bats, 'S');
    EXPECT_EQ(king.Throws, 'L');
    EXPECT_EQ(king.BirthYear, 1975);  // 26 in 1962, so 26 in 2001
    EXPECT_EQ(king.Age, 25);          // his birthday of October has not come by April 1
    EXPECT_EQ(king.LastYearBatting.AtBats, 560);
    EXPECT_EQ(king.Position, 8);
    EXPECT_EQ(king.IsFreeAgent, 1);
    EXPECT_EQ(king.HasMajorContract(), 1);
    EXPECT_GE(king.YearsLeft(), 1);
    EXPECT_GT(king.Salary(), 0);
    EXPECT_EQ(king.YearsOfService, 1);
    EXPECT_EQ(g_League.InFreeAgency, 0);
    EXPECT_EQ(g_League.PlayerImportFolder, database_.Path());
    // Saved with the count, and read back as he is.
    EXPECT_EQ(LoadPlayerCount(), 1);
    CPlayer read;
    ASSERT_TRUE(ReadPlayerRecord(PlayersFilePath(), 1, read.Body()));
    EXPECT_EQ(ReadFixedBuffer(read.LastName), "King");

    // The folder is asked once a run.
    view_.Texts = {"ACEAL01", "1962"};
    EXPECT_EQ(ImportHistoricalPlayer(view_), 2);
    EXPECT_EQ(g_Players[1]->IsPitcher, 1);
    EXPECT_EQ(g_Players[1]->Bats, 'R');
    EXPECT_EQ(g_Players[1]->Throws, 'R');
}

// The record and the count are one step: a step that cannot be committed
// (a folder where its journal goes) is told naming the file and leaves
// "players.dat" as it was, count and all; once it can be, the player comes.
TEST_F(PlayerImportTest, APlayerWhoseStepCannotBeCommittedIsNotAdded) {
    const std::filesystem::path journal = LeaguePath(fname::kCommitJournal);
    std::filesystem::create_directories(journal / "inside");
    const auto players = [] {
        return std::filesystem::exists(PlayersFilePath()) ? std::optional(ReadWholeFile(PlayersFilePath())) : std::nullopt;
    };
    const std::optional<std::string> before = players();
    view_.Texts = {database_.Path() + "/", "KingBo01", "1962"};
    {
        FileErrorLog errors;
        EXPECT_EQ(ImportHistoricalPlayer(view_), 0);
        EXPECT_TRUE(errors.Mentions(fname::kCommitJournal));
    }
    EXPECT_EQ(players(), before);
    EXPECT_EQ(LoadPlayerCount(), 0);
    std::filesystem::remove_all(journal);
    view_.Texts = {"KingBo01", "1962"};
    EXPECT_EQ(ImportHistoricalPlayer(view_), 1);
    EXPECT_EQ(LoadPlayerCount(), 1);
}

struct SRefusal {
    const char* Name;
    std::vector<std::optional<std::string>> Answers;  // the folder first ("" = the fixture's)
    const char* Notice;                               // nullptr: none
};

class PlayerImportRefusal : public PlayerImportTest, public ::testing::WithParamInterface<SRefusal> {};

TEST_P(PlayerImportRefusal, AddsNoPlayer) {
    const SRefusal& refusal = GetParam();
    for (const auto& answer : refusal.Answers) view_.Texts.push_back(answer);
    if (!view_.Texts.empty() && view_.Texts.front() == std::optional<std::string>("")) view_.Texts.front() = database_.Path();
    if (std::string(refusal.Name) == "DamagedDatabase")
        WriteWholeFile(database_.File(kPitchingFile), "row\n0,aceal01,1962,NY,N,1,2\n");
    EXPECT_EQ(ImportHistoricalPlayer(view_), 0);
    EXPECT_EQ(g_Players.GetSize(), 0);
    EXPECT_EQ(LoadPlayerCount(), 0);
    if (refusal.Notice)
        EXPECT_EQ(view_.Notices, std::vector<std::string>{refusal.Notice});
    else
        EXPECT_TRUE(view_.Notices.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PlayerImportRefusal,
    ::testing::Values(SRefusal{"NoDatabase", {"/nonexistent/stats", "kingbo01", "1962"}, "Could not open database !"},
                      SRefusal{"NoFolder", {std::string()}, nullptr},
                      SRefusal{"WindowClosed", {std::nullopt}, nullptr},
                      SRefusal{"UnknownId", {"", "nobody99", "1962"}, "ID not found !"},
                      SRefusal{"YearNotANumber", {"", "kingbo01", "next year"}, "Invalid Year !"},
                      SRefusal{"DamagedDatabase", {"", "kingbo01", "1962"}, "pitching.csv, line 2: 7 columns, 18 needed"},
                      // Rows of 1961 to 1963 but none of the year, before them or after:
                      // no ratings from nothing.
                      SRefusal{"NoSeasonBeforeHisFirst", {"", "kingbo01", "1960"},
                               "The database holds no season of KINGBO01 in 1960."},
                      SRefusal{"NoSeasonAfterHisLast", {"", "kingbo01", "1964"},
                               "The database holds no season of KINGBO01 in 1964."}),
    [](const ::testing::TestParamInfo<SRefusal>& info) { return info.param.Name; });

// A league of New York and Boston in "A" and New York and St. Louis in "N".
void WriteFourTeamLeague() {
    WriteMinimalLeague(LeagueFolderPath(), "Sixty-Two", 4, 0);
    g_League.Load();
    g_League.TeamCount = 4;
    g_League.SubLeagueCount = 2;
    const char* abbreviations[] = {"NY", "BOS", "NY", "STL"};
    for (int s = 0; s < 2; ++s) {
        CSubLeague& sub = g_League.SubLeagues[s];
        CopyToFixedBuffer(s == 0 ? "A" : "N", sub.Abbreviation);
        sub.FirstTeam = static_cast<std::uint8_t>(1 + 2 * s);
        sub.LastTeam = static_cast<std::uint8_t>(2 + 2 * s);
    }
    for (int n = 1; n <= 4; ++n) {
        CTeam team;
        team.Load(n);
        CopyToFixedBuffer(abbreviations[n - 1], team.Abbreviation);
        team.TeamNumber = static_cast<std::uint8_t>(n);
        team.Save(n);
    }
    g_League.Year = 1962;
    g_League.Month = 4;
    g_League.Day = 1;
}

std::vector<int> OrganisationOf(int teamNumber) {
    CTeam team;
    team.Load(teamNumber);
    team.BuildPlayerList();
    std::vector<int> ids;
    for (int i = 0; i < team.Players.GetSize(); ++i) ids.push_back(team.Players[i]->PlayerId);
    return ids;
}

TEST_F(PlayerImportTest, ASeasonPutsEachPlayerOnHisFirstTeamOfTheYear) {
    WriteFourTeamLeague();
    g_League.DatabaseFolder = database_.Path();
    EXPECT_EQ(ImportHistoricalSeason(1962, view_), 3);
    ASSERT_EQ(g_Players.GetSize(), 3);
    const CPlayer& king = *g_Players[0];
    EXPECT_EQ(ReadFixedBuffer(king.LastName), "King");
    EXPECT_EQ(king.Position, 7);  // the first outfielder of the import goes to left field
    EXPECT_EQ(king.BattingHistory[0].Year, 1961);
    EXPECT_EQ(king.BattingHistory[1].Year, 0);  // 1962 on is still to be played
    EXPECT_EQ(king.YearsOfService, 1);
    EXPECT_EQ(king.LastYearBatting.AtBats, 560);
    EXPECT_EQ(king.Age, 25);
    EXPECT_EQ(OrganisationOf(1), (std::vector<int>{1}));
    EXPECT_EQ(OrganisationOf(2), (std::vector<int>{3}));
    EXPECT_EQ(OrganisationOf(3), (std::vector<int>{2}));
    EXPECT_EQ(g_Players[1]->IsPitcher, 1);
    EXPECT_EQ(g_Players[1]->PitcherRole, 1);
    EXPECT_EQ(g_League.ReplayMode, 1);
    EXPECT_EQ(g_League.InFreeAgency, 0);
    EXPECT_EQ(LoadPlayerCount(), 3);
    EXPECT_EQ(view_.WaitBoxes.front(), "LOADING DATABASE");
    EXPECT_EQ(view_.WaitBoxes[1], "LOADING IDs");
    EXPECT_EQ(view_.WaitBoxes[2], "B.King (3 left)");
}

TEST_F(PlayerImportTest, SeasonsOutsideTheCenturyImportNothing) {
    WriteFourTeamLeague();
    g_League.DatabaseFolder = database_.Path();
    EXPECT_EQ(ImportHistoricalSeason(1899, view_), 0);
    EXPECT_EQ(ImportHistoricalSeason(2001, view_), 0);
    EXPECT_EQ(g_Players.GetSize(), 0);
    EXPECT_TRUE(view_.WaitBoxes.empty());
}

// A database of headers only holds nobody of the season: told with the
// year, and the league stays as it was (no replay league of no one).
TEST_F(PlayerImportTest, ASeasonWithoutPlayersIsToldAndChangesNothing) {
    WriteFourTeamLeague();
    SDatabaseFixture{}.WriteTo(database_.Path());
    g_League.DatabaseFolder = database_.Path();
    EXPECT_EQ(ImportHistoricalSeason(1962, view_), 0);
    EXPECT_EQ(view_.Notices, std::vector<std::string>{"The database holds no players of 1962."});
    EXPECT_EQ(g_League.ReplayMode, 0);
    EXPECT_EQ(g_Players.GetSize(), 0);
    EXPECT_EQ(LoadPlayerCount(), 0);
}

TEST_F(PlayerImportTest, RookiesJoinTheirTeamsOrWaitForTheDraft) {
    for (const bool assign : {true, false}) {
        g_Players.DeleteAll();
        WriteFourTeamLeague();
        g_League.InDraft = 1;
        view_.YesNo = {assign};
        view_.Texts = {database_.Path()};
        ASSERT_TRUE(ImportHistoricalRookies(view_));
        ASSERT_EQ(g_Players.GetSize(), 1);
        const CPlayer& rookie = *g_Players[0];
        EXPECT_EQ(ReadFixedBuffer(rookie.LastName), "Rookie");
        EXPECT_EQ(rookie.HasMajorContract(), 0);
        EXPECT_EQ(rookie.Salary(), 0);
        EXPECT_EQ(rookie.DesireToWin, 0);
        EXPECT_EQ(rookie.Loyalty, 0);
        EXPECT_EQ(rookie.BattingHistory[0].Year, 0);
        EXPECT_EQ(rookie.Position, 6);
        EXPECT_NEAR(rookie.FieldingPct[6], 550.0 / 570, 1e-9);
        EXPECT_EQ(g_League.InDraft, assign ? 0 : 1);
        EXPECT_EQ(rookie.IsFreeAgent, assign ? 0 : 1);
        EXPECT_EQ(OrganisationOf(2), assign ? std::vector<int>{1} : std::vector<int>{});
        CPlayer saved;
        ASSERT_TRUE(ReadPlayerRecord(PlayersFilePath(), 1, saved.Body()));
        EXPECT_EQ(ReadFixedBuffer(saved.LastName), "Rookie");
    }
}

// The database has no rookie of 1963 (its one rookie came up in 1962), or
// is refused: told, and the change of year makes its own rookies for the
// draft as it was, whether the rookies were to join their teams or not.
TEST_F(PlayerImportTest, ADatabaseWithoutRookiesOfTheYearLeavesTheDraftAsItWas) {
    struct Case {
        const char* Name;
        bool Damaged;
        const char* Notice;
    };
    const Case cases[] = {
        {"no rookies", false, "The database holds no rookies of 1963."},
        {"refused", true, "pitching.csv, line 2: 7 columns, 18 needed"},
    };
    for (const Case& c : cases) {
        for (const bool assign : {true, false}) {
            SCOPED_TRACE(std::string(c.Name) + (assign ? " assigned" : " drafted"));
            if (c.Damaged) WriteWholeFile(database_.File(kPitchingFile), "row\n0,aceal01,1963,NY,N,1,2\n");
            WriteFourTeamLeague();
            g_League.Year = 1963;
            g_League.InDraft = 1;
            view_.Notices.clear();
            view_.YesNo = {assign};
            view_.Texts = {database_.Path()};
            EXPECT_FALSE(ImportHistoricalRookies(view_));
            EXPECT_EQ(view_.Notices, std::vector<std::string>{c.Notice});
            EXPECT_EQ(g_League.InDraft, 1);
            EXPECT_EQ(g_Players.GetSize(), 0);
        }
    }
}

TEST_F(PlayerImportTest, RookiesWithoutADatabaseLeaveTheDraftAsItWas) {
    WriteFourTeamLeague();
    g_League.InDraft = 1;
    view_.YesNo = {true};
    view_.Texts = {"/nonexistent/stats"};
    EXPECT_FALSE(ImportHistoricalRookies(view_));
    EXPECT_EQ(view_.Notices, std::vector<std::string>{"Could not open database !"});
    EXPECT_EQ(g_League.InDraft, 1);
    EXPECT_EQ(g_Players.GetSize(), 0);
}

} // namespace
