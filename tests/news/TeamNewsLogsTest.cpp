// The five team logs: dated ones open each league day with one header per
// team object, the history log never does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Team.h"
#include "support/NewsLeagueFixture.h"

namespace {

// The four dated logs of team 12, each with its day field.
struct SLog {
    void (CTeam::*Append)(const std::string&);
    const char* File;
    std::int32_t CTeamRecord::*Day;
};
const SLog kDatedLogs[] = {{&CTeam::AppendNews, "tnews12.txt", &CTeamRecord::LastNewsDay},
                           {&CTeam::AppendInjuryNews, "tinj12.txt", &CTeamRecord::LastInjuryNewsDay},
                           {&CTeam::AppendDevelopmentNews, "tdev12.txt", &CTeamRecord::LastDevelopmentNewsDay},
                           {&CTeam::AppendTransaction, "ttrans12.txt", &CTeamRecord::LastTransactionDay}};

class TeamNewsLogs : public NewsLeagueFixture {
protected:
    void SetUp() override {
        NewsLeagueFixture::SetUp();
        team_.TeamNumber = 12;
    }
    static std::string Log(const std::string& name) { return NewsFile(name); }

    CTeam team_;
};

TEST_F(TeamNewsLogs, EachDatedLogOpensTheDayOnceAndKeepsItsOwnDay) {
    for (const SLog& log : kDatedLogs) {
        SCOPED_TRACE(log.File);
        SetDay(91, 1, 4, 1);
        (team_.*log.Append)("1    first");
        (team_.*log.Append)("");
        SetDay(92, 2, 4, 2);
        (team_.*log.Append)("1    second");
        EXPECT_EQ(Log(log.File),
                  "~\n\n6 Monday 4/1/2001 :\n1    first\n\n~\n\n6 Tuesday 4/2/2001 :\n1    second\n");
        EXPECT_EQ(team_.*log.Day, 92);
    }
}

// A game from another day's card writes on its card's date while the
// current day stays: each log opens a block of the date's day, and today's
// items after it open today's again.
TEST_F(TeamNewsLogs, EachDatedLogDatesItsItemsByTheLeaguesDateNotTheCurrentDay) {
    for (const SLog& log : kDatedLogs) {
        SCOPED_TRACE(log.File);
        SetDay(91, 2, 4, 2);  // the card of 4/2 played on 4/1
        (team_.*log.Append)("1    card");
        EXPECT_EQ(team_.*log.Day, 92);
        SetDay(91, 1, 4, 1);
        (team_.*log.Append)("1    today");
        (team_.*log.Append)("1    today again");
        EXPECT_EQ(Log(log.File), "~\n\n6 Tuesday 4/2/2001 :\n1    card\n"
                                 "~\n\n6 Monday 4/1/2001 :\n1    today\n1    today again\n");
        EXPECT_EQ(team_.*log.Day, 91);
    }
}

TEST_F(TeamNewsLogs, ADayFieldOfZeroGetsAHeaderEvenOnTheSameDay) {
    team_.AppendNews("1    before the reset");
    team_.LastNewsDay = 0;
    team_.AppendNews("1    after the reset");
    EXPECT_EQ(Log("tnews12.txt"), "~\n\n6 Monday 4/1/2001 :\n1    before the reset\n"
                                  "~\n\n6 Monday 4/1/2001 :\n1    after the reset\n");
}

TEST_F(TeamNewsLogs, HistoryTakesItemsWithoutHeaders) {
    team_.AppendHistory("6 2001 RECAP:");
    SetDay(92, 2, 4, 2);
    team_.AppendHistory("1    a line");
    EXPECT_EQ(Log("this12.txt"), "6 2001 RECAP:\n1    a line\n");
}

TEST_F(TeamNewsLogs, WithoutANewsFolderNothingIsWrittenAndTheDayStays) {
    std::filesystem::remove_all(LeagueSubPath("news", ""));
    team_.AppendNews("1    lost");
    team_.AppendHistory("1    lost");
    EXPECT_FALSE(std::filesystem::exists(LeagueSubPath("news", "tnews12.txt")));
    EXPECT_EQ(team_.LastNewsDay, 0);
}

} // namespace
