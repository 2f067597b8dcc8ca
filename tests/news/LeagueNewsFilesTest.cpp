// The league news log with the ticker's copy of the day, the injury and
// transaction logs, and the feat lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "history/LeagueHistoryLogs.h"
#include "platform/FileStep.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "support/NewsLeagueFixture.h"
#include "support/TempFolder.h"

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

// The ticker as a league news item finds it, and after the item, on Monday
// 4/1/2001: today's ticker grows, any other starts again under today's
// heading. A game of the next day's card (the league's date its card's, the
// current day and today's date kept) adds to today's ticker as any item of
// today does.
struct STickerCase {
    const char* Name;
    const char* Before;  // nullptr: no ticker
    bool NextDaysCard;
    const char* After;
};

constexpr const char* kTodaysTicker = "News from Monday 4/1/2001 :\n\nearlier\n";
constexpr const char* kTodaysTickerGrown = "News from Monday 4/1/2001 :\n\nearlier\nitem\n";
constexpr const char* kYesterdaysTicker = "News from Sunday 3/31/2001 :\n\nold\n";
constexpr const char* kTodaysTickerStarted = "News from Monday 4/1/2001 :\n\nitem\n";

class TickerCases : public LeagueNewsFiles, public testing::WithParamInterface<STickerCase> {};

TEST_P(TickerCases, TheTickerHoldsTodaysItemsUnderTodaysHeading) {
    const STickerCase& c = GetParam();
    if (c.Before) WriteWholeFile(LeagueSubPath("news", "today.txt"), c.Before);
    if (c.NextDaysCard) {
        g_League.CardGameDay = SCardGameDay{92, g_League.Date()};
        SetDay(91, 2, 4, 2);
    }
    g_League.AppendNews("1    item");
    EXPECT_EQ(File("today.txt"), c.After);
    EXPECT_EQ(File("lnews.txt"), c.NextDaysCard ? "~\n\n6 Tuesday 4/2/2001 :\n1    item\n"
                                                : "~\n\n6 Monday 4/1/2001 :\n1    item\n");
}

INSTANTIATE_TEST_SUITE_P(
    Ticker, TickerCases,
    testing::Values(STickerCase{"TodaysGrows", kTodaysTicker, false, kTodaysTickerGrown},
                    STickerCase{"TodaysGrowsByACardGameOfTheNextDay", kTodaysTicker, true, kTodaysTickerGrown},
                    STickerCase{"YesterdaysStartsAgain", kYesterdaysTicker, false, kTodaysTickerStarted},
                    STickerCase{"YesterdaysStartsAgainUnderTodayForACardGame", kYesterdaysTicker, true,
                                kTodaysTickerStarted},
                    STickerCase{"TheSameDateOfAnotherYearStartsAgain", "News from Monday 4/1/2000 :\n\nold\n",
                                false, kTodaysTickerStarted},
                    STickerCase{"TodaysHeadingLongerStartsAgain", "News from Monday 4/1/2001 :1\n\nold\n", false,
                                kTodaysTickerStarted},
                    STickerCase{"NoneStarts", nullptr, false, kTodaysTickerStarted},
                    STickerCase{"AnEmptyOneStarts", "", true, kTodaysTickerStarted}),
    [](const auto& info) { return std::string(info.param.Name); });

// Within a league step the ticker's emptying and items wait in the step's
// copy: the day's first item starts it again, and the next ones join it.
TEST_F(LeagueNewsFiles, WithinAStepTheTickerStartsAgainOnceADay) {
    WriteWholeFile(LeagueSubPath("news", "today.txt"), kYesterdaysTicker);
    {
        plat::FileStep step(LeagueFolderPath(), fname::kCommitJournal);
        g_League.AppendNews("1    first");
        g_League.AppendNews("1    second");
        EXPECT_EQ(File("today.txt"), kYesterdaysTicker);  // not in place before the commit
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(File("today.txt"), "News from Monday 4/1/2001 :\n\nfirst\nsecond\n");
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
