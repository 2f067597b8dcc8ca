// Ten seasons of development over the league shipped with the program: the
// weekly passes of a season and the off-season pass, each year, with the
// computer managing the rosters. The league's spread of talent must hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "platform/Random.h"
#include "players/Development.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "support/ShippedLeagueCopy.h"

namespace {

constexpr int kYears = 10;
constexpr int kWeeksPerSeason = 26;

struct Spread {
    double mean = 0;
    double sd = 0;
};

class LeagueDevelopmentTest : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) return;
        plat::SeedRandom(2001);
        for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
            teams_.push_back(std::make_unique<CTeam>());
            teams_.back()->Load(n);
            teams_.back()->IsHumanControlled = 0;
        }
    }
    void TearDown() override {
        teams_.clear();
        ShippedLeagueCopy::TearDown();
    }

    // Values of the players on the active rosters.
    Spread ActiveSpread() {
        std::vector<double> values;
        for (auto& team : teams_) {
            team->BuildActiveList();
            for (int i = 0; i < team->Players.GetSize(); ++i) values.push_back(team->Players.GetAt(i)->Value);
        }
        Spread s;
        for (double v : values) s.mean += v;
        s.mean /= static_cast<double>(values.size());
        for (double v : values) s.sd += (v - s.mean) * (v - s.mean);
        s.sd = std::sqrt(s.sd / static_cast<double>(values.size()));
        return s;
    }

    void PlaySeason() {
        for (auto& team : teams_) {
            team->BuildRoster();
            std::vector<CPlayer*> organisation;
            for (int i = 0; i < team->Players.GetSize(); ++i) organisation.push_back(team->Players.GetAt(i));
            for (int week = 0; week < kWeeksPerSeason; ++week)
                for (CPlayer* p : organisation) DevelopPlayerWeekly(*p, *team);
        }
    }

    // A year older; the oldest leave and young players of their talent take
    // their places, so the league's ages stay as they were.
    void ChangeOfSeason() {
        for (int i = 0; i < g_Players.GetSize(); ++i) {
            CPlayer* p = g_Players.GetAt(i);
            if (p->HoldsNoPlayer()) continue;
            ++p->Age;
            if (p->Age > 37) p->Age = 21;
        }
        for (auto& team : teams_) {
            team->BuildRoster();
            for (int i = 0; i < team->Players.GetSize(); ++i) DevelopPlayerOffseason(*team->Players.GetAt(i), *team);
            team->AutoManage();
        }
    }

    std::vector<std::unique_ptr<CTeam>> teams_;
};

// With seed 2001 the active rosters' values have a mean of 313.6 and a
// spread (standard deviation) of 57.9 in the first year, 341.3 and 64.8 after
// ten; of the players valued 400 or more at the start, 12 rose and 23 fell.
// Teams keep and move players as their scouting directors see them, whose
// errors widen the spread of the rosters a little (other seeds end between
// 62.4 and 63.9; without the view at 62.8): the spread may grow by 15%.
TEST_F(LeagueDevelopmentTest, TenSeasonsKeepTheSpreadOfTalent) {
    if (!Loaded()) return;
    std::map<int, int> startValue;
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (const CPlayer* p = g_Players.GetAt(i); !p->HoldsNoPlayer()) startValue[p->PlayerId] = p->Value;
    const Spread first = ActiveSpread();
    for (int year = 0; year < kYears; ++year) {
        PlaySeason();
        ChangeOfSeason();
    }
    const Spread last = ActiveSpread();
    std::printf("active-roster value: mean %.1f sd %.1f in the first year, %.1f and %.1f after ten\n", first.mean,
                first.sd, last.mean, last.sd);
    EXPECT_NEAR(last.mean, first.mean, first.mean * 0.10);
    EXPECT_NEAR(last.sd, first.sd, first.sd * 0.15);

    int rose = 0, fell = 0;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        const CPlayer* p = g_Players.GetAt(i);
        if (p->HoldsNoPlayer()) continue;
        for (int g = 0; g < 6; ++g) {
            ASSERT_LE(p->TrueBattingTalent[g], 5);
            ASSERT_LE(p->TruePitchingTalent[g], 5);
        }
        for (const SplitBattingLine* line : {&p->BattingRatesVsLeft, &p->BattingRatesVsRight}) {
            ASSERT_GE(line->Average, 0.0);
            ASSERT_LT(line->Average, 0.6);
        }
        for (int pos = 1; pos <= 9; ++pos) ASSERT_LE(p->FieldingRange[pos], 5);
        ASSERT_LE(p->Speed, 5);
        ASSERT_LE(p->DurationAsStarter, 5);
        const int before = startValue[p->PlayerId];
        if (before >= 400 && p->Value > before) ++rose;
        if (before >= 400 && p->Value < before) ++fell;
    }
    std::printf("stars (value 400 or more at the start): %d rose, %d fell\n", rose, fell);
    EXPECT_GT(rose, 0);
    EXPECT_GT(fell, 0);
}

} // namespace
