#pragma once
// One team (number 1) in a temporary league folder with a news folder, and
// hand-made players whose rate lines sit inside the bands of their talent
// grades, for the development tests. Draws are seeded; tests script them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Random.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/TempLeagueFolder.h"

class DevelopmentFixture : public TempLeagueTest {
protected:
    DevelopmentFixture() : TempLeagueTest("test.lg", {"news"}) {}

    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
        g_League.Year = 2001;
        g_League.Month = 5;
        g_League.Day = 1;
        g_League.CurrentDay = 121;
        g_League.Weekday = 2;
        g_League.GamesPerTeam = 162;
        plat::ClearScriptedDraws();
        plat::SeedRandom(11);
        team_.TeamNumber = 1;
        CopyToFixedBuffer("TST", team_.Abbreviation, 3);
    }
    void TearDown() override {
        plat::ClearScriptedDraws();
        team_.Players.SetSize(0);
        team_.WorkList.SetSize(0);
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    // A player of the league (id = place in g_Players + 1) on the team's
    // organisation, born 1 January (so type 2 for 1969-born players, and the
    // peak age 25), named First<id> Last<id>.
    CPlayer& NewPlayer(bool pitcher, int age) {
        auto* p = new CPlayer();
        g_Players.Add(p);
        const int id = g_Players.GetSize();
        p->PlayerId = static_cast<std::int16_t>(id);
        CopyToFixedBuffer("First" + std::to_string(id), p->FirstName, 15);
        CopyToFixedBuffer("Last" + std::to_string(id), p->LastName, 15);
        p->Age = static_cast<std::int16_t>(age);
        p->BirthYear = static_cast<std::int16_t>(g_League.Year - age);
        p->BirthMonth = 1;
        p->BirthDay = 1;
        p->IsPitcher = pitcher ? 1 : 0;
        p->Position = pitcher ? 1 : 6;
        p->PitcherRole = pitcher ? 1 : 0;
        p->DurationAsStarter = 3;
        p->DurationAsReliever = 3;
        p->Speed = 3;
        p->StealingAbility = 3;
        p->FieldingRange[p->Position] = 3;
        p->FieldingPct[p->Position] = 0.970;
        p->IsRegular = 1;
        p->Bats = 'R';
        p->Throws = 'R';
        for (int i = 0; i < 6; ++i) p->TrueBattingTalent[i] = p->TruePitchingTalent[i] = 3;
        // Grade-3 rates in the middle of their bands.
        for (SplitBattingLine* line : {&p->BattingRates, &p->BattingRatesVsLeft, &p->BattingRatesVsRight}) {
            line->AtBats = 550;
            line->Hits = 151;
            line->Average = 151 / 550.0;
            line->Doubles = 27;
            line->Triples = 4;
            line->HomeRuns = 20;
            line->Walks = 60;
            line->Strikeouts = 100;
        }
        for (SplitPitchingLine* line : {&p->PitchingRates, &p->PitchingRatesVsLeft, &p->PitchingRatesVsRight}) {
            line->AtBats = 550;
            line->Hits = 151;
            line->OpponentAverage = 151 / 550.0;
            line->Doubles = 27;
            line->Triples = 4;
            line->HomeRuns = 20;
            line->Walks = 60;
            line->Strikeouts = 100;
        }
        ComputeDisplayRatings(*p);
        ComputePlayerValues(*p);
        for (int slot = 0; slot < 250; ++slot) {
            if (team_.PlayerSlots[slot] != 0) continue;
            team_.PlayerSlots[slot] = static_cast<std::uint16_t>(id);
            break;
        }
        return *p;
    }

    // The lines of the team's development news, without the day headers.
    std::vector<std::string> DevelopmentNews() const {
        std::vector<std::string> lines;
        const std::string text = ReadWholeFile(LeagueSubPath("news", "tdev1.txt"));
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!line.empty() && line != "~" && line.rfind("6 ", 0) != 0) lines.push_back(line);
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return lines;
    }

    CTeam team_;
};
