// Every pitching and fielding leader list after a simulated season of the
// shipped league: each is written whole, its first row's value is the
// largest of its statistic among the players who take part, and the values
// fall from row to row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "history/LeaderLists.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "support/SimulatedSeason.h"

namespace {

class PitchingFieldingLeadersSeason : public SimulatedSeasonCopy {
protected:
    void SetUp() override {
        SimulatedSeasonCopy::SetUp();
        savedDirection_ = g_SortDescending;
        savedPosition_ = g_SortPosition;
    }
    void TearDown() override {
        g_SortDescending = savedDirection_;
        g_SortPosition = savedPosition_;
        SimulatedSeasonCopy::TearDown();
    }

    // Every player of every organisation.
    static std::vector<CPlayer*> OrganisationPlayers() {
        std::vector<CPlayer*> players;
        for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
            CTeam team;
            team.Load(n);
            team.BuildPlayerList();
            for (int i = 0; i < team.Players.GetSize(); ++i)
                if (team.Players[i]) players.push_back(team.Players[i]);
        }
        return players;
    }

    // A value text as a number: "210.2" innings order as 210.2 does, ".245"
    // reads as 0.245.
    static double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

    // The sections of the text: the lines after each scope title.
    static std::vector<std::vector<std::string>> Sections(const std::string& text) {
        std::vector<std::vector<std::string>> sections;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("6 Combined League Leaders ", 0) == 0) sections.emplace_back();
            if (!sections.empty() && line != "~") sections.back().push_back(line);
        }
        return sections;
    }

    // Checks the list of the current selection, section by section.
    void CheckList(CLeaderLists& lists, const LeaderCategory& category, const LeaderList& list,
                   const std::vector<CPlayer*>& players) {
        const std::string where = std::to_string(category.Group) + "/" + std::to_string(category.Category) + "/" +
                                  std::to_string(list.StatIndex) + " at " + std::to_string(lists.PositionFilter);
        lists.StatIndex = list.StatIndex;
        const auto sections = Sections(lists.BuildText());
        ASSERT_FALSE(sections.empty()) << where;
        int columns = 0;
        while (columns < static_cast<int>(kMaxLeaderColumns) && list.Columns[columns].Value) ++columns;
        for (std::size_t s = 0; s < sections.size(); ++s) {
            const std::vector<std::string>& lines = sections[s];
            ASSERT_GE(lines.size(), 3u) << where;
            EXPECT_EQ(lines[2], list.Header) << where;
            // Who takes part: every pitcher, or every player of the position.
            const LeaderSection* section = category.Sections.empty() ? nullptr : &category.Sections[s];
            double best = 0;
            int taking = 0;
            for (CPlayer* p : players) {
                const bool takes = category.Group == kLeaderPitching ? p->IsPitcher != 0
                                                                     : p->Position == lists.PositionFilter;
                if (!takes) continue;
                if (section) section->Fill(*p);
                const double value = Number(list.Columns[0].Value(*p));
                best = taking++ == 0 ? value : std::max(best, value);
            }
            ASSERT_EQ(static_cast<int>(lines.size()) - 3, std::min(taking, lists.RowCount)) << where;
            // The first row holds the best value, and no row a better one than the row above.
            double above = best;
            for (std::size_t r = 3; r < lines.size(); ++r) {
                std::istringstream row(lines[r]);
                std::vector<std::string> words;
                for (std::string w; row >> w;) words.push_back(w);
                ASSERT_GE(static_cast<int>(words.size()), columns) << where;
                const double value = Number(words[words.size() - static_cast<std::size_t>(columns)]);
                if (r == 3) {
                    EXPECT_DOUBLE_EQ(value, best) << where << ": " << lines[r];
                }
                EXPECT_LE(value, above) << where << ": " << lines[r];
                above = value;
            }
        }
    }

private:
    int savedDirection_ = 1;
    int savedPosition_ = 1;
};

TEST_F(PitchingFieldingLeadersSeason, EveryListLedByTheTrueLeader) {
    if (!Loaded()) return;
    const std::vector<CPlayer*> players = OrganisationPlayers();
    ASSERT_FALSE(players.empty());
    g_SortDescending = 1;
    CLeaderLists lists;
    lists.QualifierMode = 0;
    lists.RowCount = 15;
    bool anyValue = false;
    for (const LeaderCategory& category : PitchingAndFieldingLeaderCategories()) {
        lists.Group = category.Group;
        lists.Category = category.Category;
        const int first = category.Group == kLeaderFielding ? 1 : 0;
        const int last = category.Group == kLeaderFielding ? 9 : 0;
        for (int position = first; position <= last; ++position) {
            g_SortPosition = lists.PositionFilter = position;
            for (const LeaderList& list : category.Lists) {
                // The catchers' lists at the catcher only.
                if (category.Group == kLeaderFielding && list.StatIndex >= 9 && position != 2) continue;
                CheckList(lists, category, list, players);
                anyValue = anyValue || lists.Candidates.GetSize() > 0;
            }
        }
    }
    EXPECT_TRUE(anyValue);
}

} // namespace
