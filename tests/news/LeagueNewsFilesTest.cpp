// The league news log with the ticker's copy of the day, the injury and
// transaction logs, and the feat lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/League.h"
#include "records/LeaguePaths.h"
#include "history/LeagueHistoryLogs.h"
#include "support/NewsLeagueFixture.h"

namespace {

class LeagueNewsFiles : public NewsLeagueFixture {
protected:
    static std::string File(const std::string& name) { return NewsFile(name); }
};

TEST_F(LeagueNewsFiles, NewsOpensADayBlockAndRestartsTheTickerCopy) {
    g_League.AppendNews("1    AVT: Joe Smith hits for the cycle against Mediancity!");
    g_League.AppendNews("6    HEADLINE");
    g_League.AppendNews("6   ");
    g_League.AppendNews("");
    EXPECT_EQ(File("lnews.txt"), "~\n\n6 Monday 4/1/2001 :\n1    AVT: Joe Smith hits for the cycle against Mediancity!\n"
                                 "6    HEADLINE\n6   \n\n");
    EXPECT_EQ(File("today.txt"), "News from Monday 4/1/2001 :\n\nAVT: Joe Smith hits for the cycle against Mediancity!\n"
                                 "HEADLINE\n\n\n");
    EXPECT_EQ(g_League.LastNewsDay, 91);

    SetDay(92, 2, 4, 2);
    g_League.AppendNews("1    next day");
    EXPECT_EQ(File("today.txt"), "News from Tuesday 4/2/2001 :\n\nnext day\n");
    EXPECT_NE(File("lnews.txt").find("6 Monday 4/1/2001 :\n"), std::string::npos);
    EXPECT_NE(File("lnews.txt").find("~\n\n6 Tuesday 4/2/2001 :\n1    next day\n"), std::string::npos);
}

TEST_F(LeagueNewsFiles, InjuriesAndTransactionsKeepTheirOwnDaysAndLeaveTheTickerAlone) {
    g_League.AppendNews("1    news");
    SetDay(92, 2, 4, 2);
    g_League.AppendInjuryNews("1    hurt");
    g_League.AppendTransaction("1    signed");
    g_League.AppendTransaction("1    released");
    EXPECT_EQ(File("linj.txt"), "~\n\n6 Tuesday 4/2/2001 :\n1    hurt\n");
    EXPECT_EQ(File("ltrans.txt"), "~\n\n6 Tuesday 4/2/2001 :\n1    signed\n1    released\n");
    EXPECT_EQ(File("today.txt"), "News from Monday 4/1/2001 :\n\nnews\n");
    EXPECT_EQ(g_League.LastNewsDay, 91);
    EXPECT_EQ(g_League.LastInjuryNewsDay, 92);
    EXPECT_EQ(g_League.LastTransactionDay, 92);
}

// A game from another day's card writes on its card's date while the
// current day stays: each log opens a block of the date's day, and today's
// items after it open today's again.
TEST_F(LeagueNewsFiles, EachLogDatesItsItemsByTheLeaguesDateNotTheCurrentDay) {
    struct SLog {
        void (CLeague::*Append)(const std::string&);
        const char* File;
        std::int32_t CLeagueRecord::*Marker;
    };
    const SLog logs[] = {{&CLeague::AppendNews, "lnews.txt", &CLeagueRecord::LastNewsDay},
                         {&CLeague::AppendInjuryNews, "linj.txt", &CLeagueRecord::LastInjuryNewsDay},
                         {&CLeague::AppendTransaction, "ltrans.txt", &CLeagueRecord::LastTransactionDay}};
    for (const SLog& log : logs) {
        SCOPED_TRACE(log.File);
        SetDay(91, 2, 4, 2);  // the card of 4/2 played on 4/1
        (g_League.*log.Append)("1    card");
        EXPECT_EQ(g_League.*log.Marker, 92);
        SetDay(91, 1, 4, 1);
        (g_League.*log.Append)("1    today");
        (g_League.*log.Append)("1    today again");
        EXPECT_EQ(File(log.File), "~\n\n6 Tuesday 4/2/2001 :\n1    card\n"
                                  "~\n\n6 Monday 4/1/2001 :\n1    today\n1    today again\n");
        EXPECT_EQ(g_League.*log.Marker, 91);
    }
    EXPECT_EQ(File("today.txt"), "News from Monday 4/1/2001 :\n\ntoday\ntoday again\n");
}

TEST_F(LeagueNewsFiles, WithoutANewsFolderTheItemIsDroppedButTheDayMoves) {
    std::filesystem::remove_all(LeagueSubPath("news", ""));
    g_League.AppendNews("1    lost");
    g_League.AppendTransaction("1    lost");
    EXPECT_EQ(g_League.LastNewsDay, 91);
    EXPECT_EQ(g_League.LastTransactionDay, 91);
    EXPECT_FALSE(std::filesystem::exists(LeagueSubPath("news", "lnews.txt")));
}

TEST_F(LeagueNewsFiles, FeatListsAppendTheirLinesAsGiven) {
    const std::pair<void (*)(const std::string&), const char*> lists[] = {
        {AppendNoHitterLog, "lnohit.txt"},         {AppendThreeHomerLog, "l3hr.txt"},
        {AppendSixHitLog, "l6h.txt"},              {AppendFifteenStrikeoutLog, "l15k.txt"},
        {AppendFiftyHomerLog, "l50hr.txt"},        {AppendTwentyWinLog, "l20w.txt"}};
    for (const auto& [append, file] : lists) {
        append("1 4/1/2001, a line");
        append("");
        EXPECT_EQ(File(file), "1 4/1/2001, a line\n\n") << file;
    }
}

} // namespace
