/*
 * A test fixture that builds a small league of hand-made teams on disk, with a fixed random seed,
 * and helpers to set records, read teams and schedule days back, and add players to an
 * organisation. MakeLeague must run before the other helpers, because they load teams by number
 * from what it saved. Players added by NewPlayer go into the global pool and into the team's saved
 * organisation slots, so both stay in step.
 */
#pragma once
// A league of hand-made teams (and players when a test adds them) in a
// temporary league folder with its news folder, dated April 1, 2001: one or
// two sub-leagues, each of the same number of divisions of the same size,
// teams numbered consecutively. The schedule starts empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "support/NewsLeagueFixture.h"

class SmallLeague : public NewsLeagueFixture {
protected:
    void SetUp() override {
        NewsLeagueFixture::SetUp();
        // Scripted draws are cleared and the seed fixed, so each test starts from the same random
        // sequence.
        plat::ClearScriptedDraws();
        plat::SeedRandom(11);
    }

    // Teams 1..n, named "Team n" with abbreviation "Tn", all 0-0.
    void MakeLeague(int subLeagues, int divisions, int teamsPerDivision) {
        g_League.SubLeagueCount = static_cast<std::int16_t>(subLeagues);
        g_League.GamesPerTeam = 162;
        g_League.RosterLimit = 25;
        // Only two names are given, so at most two sub-leagues can be made.
        const char* names[] = {"Alpha League", "Beta League"};
        const char* abbreviations[] = {"AL", "BL"};
        int n = 0;
        for (int s = 0; s < subLeagues; ++s) {
            CSubLeague& sub = g_League.SubLeagues[s];
            CopyToFixedBuffer(names[s], sub.Name);
            CopyToFixedBuffer(abbreviations[s], sub.Abbreviation);
            sub.DivisionCount = static_cast<std::uint8_t>(divisions);
            // The first sub-league uses the DH and the second does not.
            sub.UsesDh = static_cast<std::uint8_t>(s == 0);
            sub.FirstTeam = static_cast<std::uint8_t>(n + 1);
            for (int d = 0; d < divisions; ++d)
                for (int t = 0; t < teamsPerDivision; ++t) {
                    // Team numbers run on across divisions and sub-leagues; with 2 sub-leagues, 2
                    // divisions and 3 teams per division, sub-league 0 holds teams 1 to 6 and
                    // sub-league 1 holds teams 7 to 12.
                    sub.DivisionTeams[d][t] = static_cast<std::uint8_t>(++n);
                    CTeam team;
                    CopyToFixedBuffer(JoinText("Team ", std::to_string(n)), team.Name);
                    CopyToFixedBuffer(JoinText("T", std::to_string(n)), team.Abbreviation);
                    team.TeamNumber = static_cast<std::uint8_t>(n);
                    team.SubLeague = static_cast<std::uint8_t>(s);
                    team.Market = 5;
                    team.Save(n);
                }
            sub.LastTeam = static_cast<std::uint8_t>(n);
        }
        g_League.TeamCount = static_cast<std::int16_t>(n);
    }

    // Sets a team's record and saves it; the stored values are 8-bit, and a 0-0 team gets a
    // percentage of 0 instead of a division by zero.
    static void SetRecord(int n, int wins, int losses) {
        CTeam team;
        team.Load(n);
        team.Wins = static_cast<std::uint8_t>(wins);
        team.Losses = static_cast<std::uint8_t>(losses);
        team.GamesPlayed = static_cast<std::uint8_t>(wins + losses);
        team.WinningPercentage = wins + losses ? static_cast<double>(wins) / (wins + losses) : 0;
        team.Save(n);
    }

    static std::unique_ptr<CTeam> Team(int n) {
        auto team = std::make_unique<CTeam>();
        team->Load(n);
        return team;
    }

    static CScheduleDay Day(int d) {
        CScheduleDay day;
        day.Load(d);
        return day;
    }
    // "away@home" of each used slot of the day, in slot order.
    static std::vector<std::string> Games(int d) {
        std::vector<std::string> games;
        for (const CGameSlot& slot : Day(d).Games)
            if (slot.GameId != 0)
                games.push_back(std::to_string(slot.AwayTeam) + "@" + std::to_string(slot.HomeTeam));
        return games;
    }

    // A player of the league on team n's organisation (id = place + 1).
    CPlayer& NewPlayer(int n, bool pitcher, int position) {
        // The id is the pool size after adding, so the first player added gets id 1.
        auto* p = new CPlayer();
        g_Players.Add(p);
        const int id = g_Players.GetSize();
        p->PlayerId = static_cast<std::int16_t>(id);
        CopyToFixedBuffer("First" + std::to_string(id), p->FirstName);
        CopyToFixedBuffer("Last" + std::to_string(id), p->LastName);
        p->IsPitcher = static_cast<std::uint8_t>(pitcher);
        p->Position = static_cast<std::int16_t>(pitcher ? POS_PITCHER : position);
        p->YearsOfService = 5;
        CTeam team;
        team.Load(n);
        // Takes the first empty organisation slot; if every slot is taken, the player stays in the
        // pool but is on no team.
        for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) {
            if (team.PlayerSlots[slot] != 0) continue;
            team.PlayerSlots[slot] = static_cast<std::uint16_t>(id);
            break;
        }
        team.Save(n);
        return *p;
    }
};
