#pragma once
// A league of two teams in two sub-leagues ("American" 1, "National" 2) with
// hand-made players, for the leader lists; the list file is read back as
// lines.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "history/LeaderLists.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/TempFolder.h"
#include "support/TempLeagueFolder.h"

class LeaderListTest : public TempLeagueTest {
protected:
    LeaderListTest() : TempLeagueTest("test.lg", {"news"}) {}

    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
        g_SortDescending = 1;
        g_League.TeamCount = 2;
        g_League.SubLeagueCount = 2;
        g_League.Year = 2002;
        g_League.Month = 6;
        g_League.Day = 15;
        g_League.Weekday = 3;
        const char* names[] = {"American", "National"};
        for (int s = 0; s < 2; ++s) {
            CSubLeague& sub = g_League.SubLeagues[s];
            CopyToFixedBuffer(names[s], sub.Name);
            sub.FirstTeam = sub.LastTeam = static_cast<std::uint8_t>(s + 1);
        }
        CopyToFixedBuffer("ABC", teams_[0].Abbreviation);
        CopyToFixedBuffer("XYZ", teams_[1].Abbreviation);
        for (CTeam& team : teams_) team.GamesPlayed = 25;
    }
    void TearDown() override {
        g_Players.DeleteAll();
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    // A player of the league in the next free organisation slot of team n.
    CPlayer& NewPlayer(int team, const std::string& first, const std::string& last) {
        auto* p = new CPlayer();
        g_Players.Add(p);
        p->PlayerId = static_cast<std::int16_t>(g_Players.GetSize());
        CopyToFixedBuffer(first, p->FirstName);
        CopyToFixedBuffer(last, p->LastName);
        p->Position = 3;
        for (auto& slot : teams_[static_cast<std::size_t>(team - 1)].PlayerSlots)
            if (slot == 0) {
                slot = static_cast<std::uint16_t>(p->PlayerId);
                break;
            }
        return *p;
    }
    CTeam& Team(int n) { return teams_[static_cast<std::size_t>(n - 1)]; }

    // Saves the teams and writes the list of the current selection.
    std::vector<std::string> Build() {
        for (int n = 1; n <= 2; ++n) Team(n).Save(n);
        EXPECT_TRUE(lists_.WriteListFile());
        return FileLines(LeaderListFilePath());
    }
    // The rows of a built file (lines beginning with the body font digit).
    static std::vector<std::string> Rows(const std::vector<std::string>& lines) {
        std::vector<std::string> rows;
        for (const std::string& l : lines)
            if (l.rfind("3  ", 0) == 0) rows.push_back(l);
        return rows;
    }

    std::array<CTeam, 2> teams_;
    CLeaderLists lists_;
};
