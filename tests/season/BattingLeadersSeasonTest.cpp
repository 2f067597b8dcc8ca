// After a simulated season of the shipped league every batting leader list is
// written, section by section, and ranks the players of the league on the
// statistic it names: its first row holds the best value among the players
// who qualify, and each row's value is no better than the one above it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "history/LeaderLists.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/SimulatedSeason.h"
#include "support/TempFolder.h"

namespace {

using Key = double (*)(const CPlayer&);

// The statistic of each list, read from the player's lines.
struct ListKey {
    // The list's category number as the leader lists number it; KeyOf folds categories 2 to 6 onto
    // the rows tagged 2 here.
    int category;  // 2 stands for every split category
    int stat;
    Key key;
};

// One reader per (category, stat) pair that the test checks, searched linearly by KeyOf; a list
// whose pair has no row makes the test stop at the ASSERT_NE in the test body. Split rows read
// SplitBatting, which QualifiedEntries fills for the section before the key is called.
const ListKey kKeys[] = {
    {0, 0, [](const CPlayer& p) { return p.SeasonBatting.Average; }},
    {0, 1, [](const CPlayer& p) { return double(p.SeasonBatting.AtBats); }},
    {0, 2, [](const CPlayer& p) { return double(p.SeasonBatting.Hits); }},
    {0, 3, [](const CPlayer& p) { return double(p.SeasonBatting.Doubles); }},
    {0, 4, [](const CPlayer& p) { return double(p.SeasonBatting.Triples); }},
    {0, 5, [](const CPlayer& p) { return double(p.SeasonBatting.HomeRuns); }},
    {0, 6, [](const CPlayer& p) { return double(p.SeasonBatting.RunsBattedIn); }},
    {0, 7, [](const CPlayer& p) { return double(p.SeasonBatting.Runs); }},
    {0, 8, [](const CPlayer& p) { return double(p.SeasonBatting.Walks); }},
    {0, 9, [](const CPlayer& p) { return double(p.SeasonBatting.Strikeouts); }},
    {0, 10, [](const CPlayer& p) { return double(p.SeasonBatting.Games); }},
    {0, 11, [](const CPlayer& p) { return double(p.SeasonBatting.PlateAppearances); }},
    {0, 12, [](const CPlayer& p) { return double(p.SeasonBatting.HitByPitch); }},
    {0, 13, [](const CPlayer& p) { return double(p.SeasonBatting.SacrificeFlies); }},
    {0, 14, [](const CPlayer& p) { return double(p.SeasonBatting.SacrificeHits); }},
    {0, 15, [](const CPlayer& p) { return double(p.SeasonBatting.IntentionalWalks); }},
    {0, 16, [](const CPlayer& p) { return double(p.SeasonBatting.GroundedIntoDoublePlays); }},
    {0, 17, [](const CPlayer& p) { return double(p.SeasonBatting.StolenBases); }},
    {0, 18, [](const CPlayer& p) { return double(p.SeasonBatting.CaughtStealing); }},
    {0, 19, [](const CPlayer& p) { return p.SeasonBatting.StolenBasePct; }},
    {1, 0, [](const CPlayer& p) { return double(p.SeasonBatting.GamesStarted); }},
    {1, 1, [](const CPlayer& p) { return double(p.SeasonBatting.CatcherInterference); }},
    {1, 2, [](const CPlayer& p) { return double(p.SeasonBatting.ExtraBaseHits); }},
    {1, 3, [](const CPlayer& p) { return double(p.SeasonBatting.TotalBases); }},
    {1, 4, [](const CPlayer& p) { return p.SeasonBatting.OnBasePct; }},
    {1, 5, [](const CPlayer& p) { return p.SeasonBatting.SluggingPct; }},
    {1, 6, [](const CPlayer& p) { return p.SeasonBatting.RunsCreated; }},
    {1, 7, [](const CPlayer& p) { return p.SeasonBatting.RunsCreatedPer27; }},
    {1, 8, [](const CPlayer& p) { return p.SeasonBatting.TotalAverage; }},
    {1, 9, [](const CPlayer& p) { return p.SeasonBatting.IsolatedPower; }},
    {1, 10, [](const CPlayer& p) { return p.SeasonBatting.Ops; }},
    {2, 0, [](const CPlayer& p) { return p.SplitBatting.Average; }},
    {2, 1, [](const CPlayer& p) { return double(p.SplitBatting.AtBats); }},
    {2, 2, [](const CPlayer& p) { return double(p.SplitBatting.Hits); }},
    {2, 3, [](const CPlayer& p) { return double(p.SplitBatting.Doubles); }},
    {2, 4, [](const CPlayer& p) { return double(p.SplitBatting.Triples); }},
    {2, 5, [](const CPlayer& p) { return double(p.SplitBatting.HomeRuns); }},
    {2, 6, [](const CPlayer& p) { return double(p.SplitBatting.RunsBattedIn); }},
    {2, 7, [](const CPlayer& p) { return double(p.SplitBatting.Runs); }},
    {2, 8, [](const CPlayer& p) { return double(p.SplitBatting.Walks); }},
    {2, 9, [](const CPlayer& p) { return double(p.SplitBatting.Strikeouts); }},
    {2, 11, [](const CPlayer& p) { return double(p.SplitBatting.PlateAppearances); }},
    {2, 12, [](const CPlayer& p) { return p.SplitBatting.OnBasePct; }},
    {2, 13, [](const CPlayer& p) { return p.SplitBatting.SluggingPct; }},
    {2, 14, [](const CPlayer& p) { return double(p.SplitBatting.SacrificeFlies); }},
    {2, 15, [](const CPlayer& p) { return double(p.SplitBatting.SacrificeHits); }},
    {7, 0, [](const CPlayer& p) { return double(p.LongestHittingStreak); }},
    {7, 1, [](const CPlayer& p) { return double(p.CurrentHittingStreak); }},
    {7, 2, [](const CPlayer& p) { return double(p.LongestRunStreak); }},
    {7, 3, [](const CPlayer& p) { return double(p.CurrentRunStreak); }},
    {7, 4, [](const CPlayer& p) { return double(p.LongestRbiStreak); }},
    {7, 5, [](const CPlayer& p) { return double(p.CurrentRbiStreak); }},
    {7, 6, [](const CPlayer& p) { return double(p.LongestHomeRunStreak); }},
    {7, 7, [](const CPlayer& p) { return double(p.CurrentHomeRunStreak); }},
    {7, 8, [](const CPlayer& p) { return double(p.MostHitsInGame); }},
    {7, 9, [](const CPlayer& p) { return double(p.MostHomeRunsInGame); }},
    {7, 10, [](const CPlayer& p) { return double(p.MostRbiInGame); }},
    {7, 11, [](const CPlayer& p) { return double(p.MostRunsInGame); }},
};

// Categories 2 through 6 share the SplitBatting readers, so category 4 with stat 5 returns the
// SplitBatting.HomeRuns reader, while categories 0, 1 and 7 match only their own rows; nullptr
// means no row fits.
Key KeyOf(int category, int stat) {
    const int table = category >= 2 && category <= 6 ? 2 : category;
    for (const ListKey& k : kKeys)
        if (k.category == table && k.stat == stat) return k.key;
    return nullptr;
}

// A qualified player as a row names him, with his value.
struct Entry {
    // Built by QualifiedEntries from the first letter of the first name, the last name and the
    // first three characters of the team abbreviation; FirstValue finds a row's player by this
    // prefix.
    std::string namePart;  // "A. Abcdef ABC"
    // The key's reading taken after the section's Fill, so split values belong to that section.
    double value;
};

// The league's teams, loaded once with their organisation lists.
std::vector<std::unique_ptr<CTeam>> LoadTeams() {
    // Teams are numbered from 1 to ValidTeamCount; BuildPlayerList must follow Load, since it
    // fills the Players list that QualifiedEntries walks.
    std::vector<std::unique_ptr<CTeam>> teams;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        teams.push_back(std::make_unique<CTeam>());
        teams.back()->Load(n);
        teams.back()->BuildPlayerList();
    }
    return teams;
}

// The players of one section who qualify, gathered team by team.
std::vector<Entry> QualifiedEntries(const std::vector<std::unique_ptr<CTeam>>& teams, CLeaderLists& lists,
                                    const LeaderCategory& category, int section, Key key) {
    // Entries keep team order, then player order; FirstValue and the maximum below do not depend
    // on that order.
    std::vector<Entry> entries;
    for (const auto& team : teams) {
        for (int i = 0; i < team->Players.GetSize(); ++i) {
            CPlayer& p = *team->Players[i];
            // Fill runs before the qualification test and the key, so both see this section's
            // split line; categories without sections skip it and only section 0 is asked for.
            if (!category.Sections.empty()) category.Sections[static_cast<std::size_t>(section)].Fill(p);
            // Set for each player because IsQualified reads them and the games count differs from
            // team to team.
            lists.TeamGames = team->GamesPlayed;
            lists.SplitIndex = section;
            // Categories marked EveryPlayer list all players, qualified or not.
            if (!category.EveryPlayer && !lists.IsQualified(p)) continue;
            const std::string first = ReadFixedBuffer(p.FirstName);
            // An empty first name gives an empty initial, since substr(0, 1) of an empty string is
            // empty.
            entries.push_back({first.substr(0, 1) + ". " + ReadFixedBuffer(p.LastName) + " " +
                                   ReadFixedBuffer(team->Abbreviation).substr(0, 3),
                               key(p)});
        }
    }
    return entries;
}

// The value of a row's first column, and how far it may lie from the exact
// figure (half of its last digit).
struct RowValue {
    // Tolerance is half a unit of the last printed digit plus 1e-9, so a value that is rounded
    // exactly at the half still passes.
    double value = 0, tolerance = 0;
    bool found = false;
};

// Skips the first 8 characters, which precede the name, then takes the longest matching name part
// so that one name that is a prefix of another cannot cut the row short; the token after the
// blanks is parsed. Example: "0.347" has 3 decimals, giving a tolerance of 0.0005 plus 1e-9; "42"
// gives 0.5 plus 1e-9.
RowValue FirstValue(const std::string& row, const std::vector<Entry>& entries) {
    const std::string rest = row.substr(8);
    std::size_t longest = 0;
    for (const Entry& e : entries)
        if (rest.rfind(e.namePart, 0) == 0) longest = std::max(longest, e.namePart.size());
    // No qualified player's name starts the row: found stays false and the caller's ASSERT fails.
    if (longest == 0) return {};
    const std::size_t start = rest.find_first_not_of(' ', longest);
    const std::string token = rest.substr(start, rest.find(' ', start) - start);
    const std::size_t point = token.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(token.size() - point - 1);
    return {std::stod(token), 0.5 * std::pow(10.0, -decimals) + 1e-9, true};
}

// Runs on a copy of a league after a simulated season; Loaded() false makes each test return early
// without checks.
class BattingLeadersSeasonTest : public SimulatedSeasonCopy {};

TEST_F(BattingLeadersSeasonTest, EveryBattingListIsWrittenAndLedByTheTrueLeader) {
    if (!Loaded()) return;
    // Descending sort makes the lists run best first, which the ordering checks below rely on.
    g_SortDescending = 1;
    CLeaderLists lists;
    // The list file holds three lines before its rows and 15 rows, as the expected count shows.
    ASSERT_TRUE(lists.WriteListFile());  // the default list, as the screen writes it
    EXPECT_EQ(FileLines(LeaderListFilePath()).size(), 3u + 15u);
    const auto teams = LoadTeams();
    for (const LeaderCategory& category : BattingLeaderCategories()) {
        // Group, Category and StatIndex must be set before BuildText, which reads them to choose
        // the list.
        lists.Group = kLeaderBatting;
        lists.Category = category.Category;
        for (const LeaderList& list : category.Lists) {
            lists.StatIndex = list.StatIndex;
            const Key key = KeyOf(category.Category, list.StatIndex);
            ASSERT_NE(key, nullptr) << category.Category << "/" << list.StatIndex;
            std::vector<std::string> lines;
            // BuildText's text is split into lines, then into sections at each "~" line.
            std::istringstream text(lists.BuildText());
            for (std::string line; std::getline(text, line);) lines.push_back(line);
            // The file's sections, each starting with its title line.
            std::vector<std::vector<std::string>> sections(1);
            // Lines before the first "~" form section 0, so a file without "~" is one section.
            for (const std::string& line : lines) {
                if (line == "~") sections.emplace_back();
                else sections.back().push_back(line);
            }
            // One section when the category has no sections; otherwise SectionCount of the league
            // when that function is given, else one per entry of Sections.
            const std::size_t expectedSections =
                category.Sections.empty() ? 1
                : category.SectionCount ? static_cast<std::size_t>(category.SectionCount(g_League))
                                        : category.Sections.size();
            ASSERT_EQ(sections.size(), expectedSections) << list.Title;
            for (std::size_t s = 0; s < sections.size(); ++s) {
                const auto& section = sections[s];
                const std::string where = std::string(list.Title) + " section " + std::to_string(s);
                ASSERT_GE(section.size(), 3u) << where;
                EXPECT_EQ(section[2], list.Header) << where;
                // Besides gathering the entries, this leaves lists.SplitIndex and lists.TeamGames
                // at this section's last player.
                const auto entries = QualifiedEntries(teams, lists, category, static_cast<int>(s), key);
                const std::size_t rows = section.size() - 3;
                // At most 15 rows: 40 qualifiers give 15 rows, 6 give 6, and none gives an empty
                // list, which is skipped next.
                EXPECT_EQ(rows, std::min<std::size_t>(entries.size(), 15)) << where;
                if (entries.empty()) continue;
                // Best is the largest value among the qualifiers, the value a descending list must
                // show first.
                double best = entries[0].value;
                for (const Entry& e : entries) best = std::max(best, e.value);
                // Starting at best lets the first row be checked by the same ordering rule.
                double previous = best;
                for (std::size_t r = 0; r < rows; ++r) {
                    const RowValue v = FirstValue(section[3 + r], entries);
                    ASSERT_TRUE(v.found) << where << ": " << section[3 + r];
                    if (r == 0) {
                        // The first row must equal the true best within its printed precision,
                        // e.g. 0.347 shown for 0.3468 is within 0.0005.
                        EXPECT_NEAR(v.value, best, v.tolerance) << where << ": " << section[3];
                    }
                    // Each row may exceed the row above only by its rounding tolerance, because
                    // printed values are rounded.
                    EXPECT_LE(v.value, previous + v.tolerance) << where << ": " << section[3 + r];
                    previous = v.value;
                }
            }
        }
    }
}

} // namespace
