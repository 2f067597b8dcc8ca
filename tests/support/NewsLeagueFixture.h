#pragma once
// A fresh league "news.lg" with its "news" folder in a temporary program
// folder, dated April 1, 2001 (day 91, weekday 1), for the tests of the news
// and log files. The league state goes back to its start afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "support/TempLeagueFolder.h"

class NewsLeagueFixture : public TempLeagueTest {
protected:
    NewsLeagueFixture() : TempLeagueTest("news.lg", {"news"}) {}

    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
        SetDay(91, 1, 4, 1);
    }
    void TearDown() override {
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    static void SetDay(int dayOfYear, int day, int month, int weekday) {
        g_League.CurrentDay = static_cast<std::int16_t>(dayOfYear);
        g_League.Day = static_cast<std::int16_t>(day);
        g_League.Month = static_cast<std::int16_t>(month);
        g_League.Year = 2001;
        g_League.Weekday = static_cast<std::int16_t>(weekday);
    }
    // A file of the news folder as bytes (empty when missing).
    static std::string NewsFile(const std::string& name) { return ReadWholeFile(LeagueSubPath("news", name)); }
};
