// The lists of players a season or rookie import brings in, and the league
// team each joins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/DatabaseFixture.h"
#include "import/DatabaseRows.h"
#include "import/ImportLists.h"

namespace {

// Two clubs share "NY" and only the league sets them apart: NY of "A" is team 1 and NY of "N" is
// team 3, so a match must check both abbreviations.
const std::vector<SImportTeam> kTeams = {{1, "NY", "A"}, {2, "BOS", "A"}, {3, "NY", "N"}, {4, "STL", "N"}};

// Writes the fixture, reads it with the rookie or the season loader, and fails the test on any
// load error, so every list test starts from rows that passed every check.
SDatabaseRows Load(const SDatabaseFixture& db, int year, bool rookies) {
    TempFolder folder;
    db.WriteTo(folder.Path());
    SDatabaseRows rows;
    const SDatabaseError error = rookies ? LoadRookieDatabaseRows(folder.Path(), year, rows)
                                         : LoadDatabaseRows(folder.Path(), year, rows);
    EXPECT_FALSE(error.Failed());
    return rows;
}

// Keeps only the ID and team of each entry, so a whole list, order included, can be compared in
// one expectation.
std::vector<std::pair<std::string, int>> Entries(const std::vector<SImportId>& ids) {
    std::vector<std::pair<std::string, int>> entries;
    for (const SImportId& id : ids) entries.emplace_back(id.Id, id.TeamNumber);
    return entries;
}

// Rows of other years are left out, and "MOVED01" is the same player as "moved01": he is kept
// once, under the first spelling, with team 1 from his first 1962 row rather than BOS or STL. A
// league with no club ("X") gives team 0, and a pitcher with no batting row (arm01) still comes,
// after the batters.
TEST(SeasonImportList, EachPlayerOnceWithTheTeamOfHisFirstRow) {
    SDatabaseFixture db;
    db.Batting.push_back(BattingRow("old01", 1961, "NY", "A", {}, "O"));
    db.Batting.push_back(BattingRow("moved01", 1962, "NY", "A", {}, "O"));
    db.Batting.push_back(BattingRow("MOVED01", 1962, "BOS", "A", {}, "O"));
    db.Batting.push_back(BattingRow("met01", 1962, "NY", "N", {}, "O"));
    db.Batting.push_back(BattingRow("nowhere01", 1962, "NY", "X", {}, "O"));
    db.Batting.push_back(BattingRow("later01", 1963, "NY", "A", {}, "O"));
    db.Batting.push_back(BattingRow("lost01", 1962, "NY", "A", {}, "O"));  // after a later year: not read
    db.Pitching.push_back(PitchingRow("moved01", 1962, "STL", "N", {}, "1.00", {}));
    db.Pitching.push_back(PitchingRow("arm01", 1962, "STL", "N", {}, "1.00", {}));
    const SDatabaseRows rows = Load(db, 1962, false);
    const auto entries = Entries(BuildSeasonImportIds(1962, rows, kTeams));
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{
                           {"moved01", 1}, {"met01", 3}, {"nowhere01", 0}, {"arm01", 4}}));
}

TEST(SeasonImportList, EmptyListsListNobody) {
    const SDatabaseRows rows = Load(SDatabaseFixture{}, 1962, false);
    EXPECT_TRUE(BuildSeasonImportIds(1962, rows, kTeams).empty());
}

// A database that passes every check can still hold nobody the season
// import would bring in: refused with the year, never a league of no one.
// One player of the year with his master row is enough.
TEST(SeasonImportList, ADatabaseWithoutAPlayerOfTheYearIsRefused) {
    struct Case {
        const char* Name;
        std::vector<std::string> Master;
        std::vector<std::string> Batting;
        std::vector<std::string> Pitching;
        bool Refused;
    };
    const std::string master = "king01,King,Bob,R,R,1,1,1936,1955";
    const Case cases[] = {
        {"headers only", {}, {}, {}, true},
        {"master only", {master}, {}, {}, true},
        {"rows of the years around", {master},
         {BattingRow("king01", 1961, "NY", "A", {}, "O"), BattingRow("king01", 1963, "NY", "A", {}, "O")},
         {PitchingRow("king01", 1961, "NY", "A", {}, "1.00", {})}, true},
        {"rows without a master row", {}, {BattingRow("king01", 1962, "NY", "A", {}, "O")}, {}, true},
        {"a batter of the year", {master}, {BattingRow("KING01", 1962, "NY", "A", {}, "O")}, {}, false},
        {"a pitcher of the year", {master}, {}, {PitchingRow("king01", 1962, "NY", "A", {}, "1.00", {})}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SDatabaseFixture db;
        db.Master.insert(db.Master.end(), c.Master.begin(), c.Master.end());
        db.Batting.insert(db.Batting.end(), c.Batting.begin(), c.Batting.end());
        db.Pitching.insert(db.Pitching.end(), c.Pitching.begin(), c.Pitching.end());
        // A batting row without its master row does not count as a player. An ID in other letters
        // ("KING01") still finds its master row.
        const SDatabaseError error = CheckSeasonPlayers(1962, Load(db, 1962, false));
        // A refusal comes as two lines, the subject and then the year. An accepted database leaves
        // both lines empty.
        EXPECT_EQ(error.First, c.Refused ? "The database holds" : "");
        EXPECT_EQ(error.Second, c.Refused ? "no players of 1962." : "");
    }
}

// Rookies are master rows whose last field is 1962, and a full date such as "1962-04-10" counts as
// that year; vet01 is left out. The upper-case ROOK01 row does not add a second entry. rook01 gets
// team 2 from the later of his two 1962 rows, and rook02's "XX" row matches no club, so his STL
// pitching row gives team 4. rook03 has no rows and gets team 0.
TEST(RookieImportList, FirstSeasonOfTheYearWithTheLastMatchingRow) {
    SDatabaseFixture db;
    db.Master.push_back("rook01,Rook,One,R,R,1,1,1940,1962");
    db.Master.push_back("vet01,Vet,Old,R,R,1,1,1930,1950");
    db.Master.push_back("rook02,Rook,Two,L,L,1,1,1941,1962");
    db.Master.push_back("rook03,Rook,Three,L,L,1,1,1941,1962-04-10");
    db.Master.push_back("ROOK01,Rook,Again,L,L,1,1,1941,1962");  // the same ID in other letters
    db.Batting.push_back(BattingRow("rook01", 1962, "NY", "A", {}, "O"));
    db.Batting.push_back(BattingRow("rook01", 1962, "BOS", "A", {}, "O"));
    db.Batting.push_back(BattingRow("rook02", 1962, "XX", "A", {}, "P"));
    db.Batting.push_back(BattingRow("rook01", 1963, "NY", "N", {}, "O"));
    db.Pitching.push_back(PitchingRow("rook02", 1962, "STL", "N", {}, "1.00", {}));
    const SDatabaseRows rows = Load(db, 1962, true);
    const auto entries = Entries(BuildRookieImportIds(1962, rows, kTeams));
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"rook01", 2}, {"rook02", 4}, {"rook03", 0}}));
}

// Column 3 is the team and column 4 its league. The last argument is what comes back when no club
// matches: BOS has no club in "N", and lower-case "ny"/"a" matches nothing, so it falls back to 2.
TEST(TeamMatch, BothAbbreviationsMustMatch) {
    const SCsvRow bosN{1, SplitCsvRow("0,x,1962,BOS,N")};
    const SCsvRow nyN{1, SplitCsvRow("0,x,1962,NY,N")};
    const SCsvRow lower{1, SplitCsvRow("0,x,1962,ny,a")};
    EXPECT_EQ(MatchImportTeam(kTeams, bosN, 0), 0);
    EXPECT_EQ(MatchImportTeam(kTeams, nyN, 0), 3);
    EXPECT_EQ(MatchImportTeam(kTeams, lower, 2), 2);
}

} // namespace
