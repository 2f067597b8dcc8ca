#pragma once
// A league of hand-made players and one team in a temporary league folder,
// for the computer manager's roster, staff, depth-chart and lineup tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/Random.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "support/TempLeagueFolder.h"

class TeamFixture : public TempLeagueTest {
protected:
    TeamFixture() : TempLeagueTest("test.lg", {"news"}) {}

    void SetUp() override;
    void TearDown() override;

    // A new player of the league (id = its place in g_Players + 1), healthy,
    // regular, on a major-league contract. Value vs left and right and the
    // adjusted values equal the value unless set afterwards.
    CPlayer& NewPlayer(int value);
    // A position player with range `range` at his primary position (none at
    // the pitcher's and DH spots) and the given ranges elsewhere.
    CPlayer& NewBatter(int position, int value, std::initializer_list<std::pair<int, int>> otherRanges = {},
                       int range = 3);
    // A pitcher of a role (1 starter, 2 middle reliever, 3 closer) with the
    // durations that role has by default.
    CPlayer& NewPitcher(int role, int value);

    // Slot helpers for the team under test.
    void PutInOrganisation(const CPlayer& player);
    void PutOnActive(const CPlayer& player);
    void PutAt(const CPlayer& player, CSlotRange range);
    // A full active roster of the usual shape: a starter at every position 2
    // to 9 and a DH, four bench players, five starters, a closer and five
    // middle relievers (values falling from 400).
    void AddStandardActiveRoster();

    std::vector<int> IdsIn(CSlotRange range) const;
    std::string TransactionLog() const;

    CTeam team_;
};
