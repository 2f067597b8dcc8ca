#pragma once
// Keeps the saved part of g_League for a test that changes its names, date
// or postseason settings, and puts it back afterwards.
#include "records/League.h"
#include "records/TextHelpers.h"

class SavedLeague {
public:
    SavedLeague() : saved_(g_League) {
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
    ~SavedLeague() { static_cast<CLeagueRecord&>(g_League) = saved_; }
    SavedLeague(const SavedLeague&) = delete;
    SavedLeague& operator=(const SavedLeague&) = delete;

private:
    CLeagueRecord saved_;
};
