#pragma once
// Gives g_League the names, date and postseason settings a commentary test
// expects, and returns the league state to its start afterwards.
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/TextHelpers.h"

class LeagueNamesForTest {
public:
    LeagueNamesForTest() {
        CopyToFixedBuffer("Coastal League", g_League.SubLeagues[0].Name);
        CopyToFixedBuffer("Inland League", g_League.SubLeagues[1].Name);
        CopyToFixedBuffer("Semifinals", g_League.PlayoffRoundNames[0]);
        CopyToFixedBuffer("World Series", g_League.PlayoffRoundNames[1]);
        g_League.PlayoffRoundCount = 2;
        g_League.Year = 2001;
        g_League.Month = 6;
        g_League.Day = 15;
        g_League.GamesPerTeam = 162;
    }
    ~LeagueNamesForTest() { ResetLeagueState(); }
    LeagueNamesForTest(const LeagueNamesForTest&) = delete;
    LeagueNamesForTest& operator=(const LeagueNamesForTest&) = delete;
};
