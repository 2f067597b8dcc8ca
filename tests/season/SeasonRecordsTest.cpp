// The season's rate records in the record book and the recap in the league
// history; the counting records a played season leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "SmallLeague.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/RecordBook.h"
#include "records/RecordIo.h"
#include "season/SeasonRecords.h"
#include "support/SimulatedSeason.h"

namespace {

class SeasonRecords : public SmallLeague {
protected:
    void SetUp() override {
        SmallLeague::SetUp();
        // Two sub-leagues of one division each; sub-league 0 holds teams 1 and 2, sub-league 1
        // holds teams 3 and 4.
        MakeLeague(2, 1, 2);  // teams 1, 2 | 3, 4
        g_League.GamesPerTeam = 100;  // 310 at-bats, 100 innings qualify
    }

    // Creates a player at position 6 with only the at-bats and average the rate records read.
    CPlayer& Batter(int team, int atBats, double average) {
        CPlayer& p = NewPlayer(team, false, 6);
        p.SeasonBatting.AtBats = static_cast<std::uint16_t>(atBats);
        p.SeasonBatting.Average = average;
        return p;
    }
    // Creates a pitcher with only the innings and ERA the rate records read.
    CPlayer& Pitcher(int team, int innings, double era) {
        CPlayer& p = NewPlayer(team, true, 1);
        p.SeasonPitching.Innings = static_cast<std::uint16_t>(innings);
        p.SeasonPitching.Era = era;
        return p;
    }
    // Reads the whole book, sets one team entry and saves it back, so all other entries stay as
    // they were. The team is 1-based and the section index 0-based.
    static void Seed(int team, int kind, double value, int holder) {
        CRecordBook book;
        book.Load();
        book.TeamSections[team - 1][kind].RateValue = value;
        book.TeamSections[team - 1][kind].HolderId = holder;
        CopyToFixedBuffer("Old Holder", book.TeamSections[team - 1][kind].HolderName);
        book.Save();
    }
    // Each call reads the book again from disk, so the assertions see what was saved, not an
    // in-memory copy.
    static CRecordBook Book() {
        CRecordBook book;
        book.Load();
        return book;
    }
    // Splits the league history file into lines; getline drops the newline after the final line.
    static std::vector<std::string> HistoryLines() {
        std::vector<std::string> lines;
        std::istringstream in(NewsFile("lhistory.txt"));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

// A tie goes to the new holder for batting average but not for ERA. The .400 batter at 310 at-bats
// must not take the record either.
TEST_F(SeasonRecords, ABatterEqualToTheAverageRecordTakesItAPitcherEqualToTheEraRecordDoesNot) {
    Seed(1, REC_BATTING_AVERAGE, 0.325, 999);
    Seed(1, REC_ERA, 2.50, 998);
    const CPlayer& batter = Batter(1, 311, 0.325);
    Batter(1, 310, 0.400);  // one at-bat short of the records
    Pitcher(1, 150, 2.50);

    UpdateSeasonRecords(g_League);

    const CRecordBook book = Book();
    const RecordEntry& average = book.TeamSections[0][REC_BATTING_AVERAGE];
    EXPECT_EQ(average.HolderId, batter.PlayerId);
    EXPECT_EQ(ReadFixedBuffer(average.HolderName), "First" + std::to_string(batter.PlayerId) + " Last" +
                                                       std::to_string(batter.PlayerId));
    EXPECT_EQ(ReadFixedBuffer(average.HolderTeam), "Team 1");
    // The record year comes from the league's current season.
    EXPECT_EQ(average.RecordYear, 2001);
    // He set the team record, so the sub-league's (empty) record was tried too.
    EXPECT_EQ(book.SubLeagueSections[0][REC_BATTING_AVERAGE].HolderId, batter.PlayerId);
    // The tied ERA leaves both the old holder and the old value in place.
    EXPECT_EQ(book.TeamSections[0][REC_ERA].HolderId, 998);
    EXPECT_EQ(book.TeamSections[0][REC_ERA].RateValue, 2.50);
}

TEST_F(SeasonRecords, AnEmptyEraRecordGoesToTheFirstQualifiedPitcherAndALowerEraTakesItFromHim) {
    Pitcher(3, 99, 1.00);  // short of the innings
    const CPlayer& best = Pitcher(3, 120, 3.10);
    Pitcher(3, 200, 4.75);
    Pitcher(4, 100, 3.50);

    UpdateSeasonRecords(g_League);

    const CRecordBook book = Book();
    EXPECT_DOUBLE_EQ(book.TeamSections[2][REC_ERA].RateValue, 3.10);
    EXPECT_EQ(book.TeamSections[2][REC_ERA].HolderId, best.PlayerId);
    EXPECT_DOUBLE_EQ(book.TeamSections[3][REC_ERA].RateValue, 3.50);
    // Sub-league 1 has teams 3 and 4, so it takes 3.10 over team 4's 3.50. Sub-league 0 had no
    // pitchers, so its entry stays 0.
    EXPECT_DOUBLE_EQ(book.SubLeagueSections[1][REC_ERA].RateValue, 3.10);
    EXPECT_EQ(book.SubLeagueSections[0][REC_ERA].RateValue, 0);
}

// Team 2 is section index 1. The .310 veteran outhits the rookie and takes the overall average,
// but his 131 prior at-bats keep him out of the rookie record.
TEST_F(SeasonRecords, ARookieHasAtMost130CareerAtBatsBeforeTheSeason) {
    CPlayer& rookie = Batter(2, 400, 0.290);
    rookie.BattingHistory[0].Year = 2000;
    rookie.BattingHistory[0].AtBats = 130;
    CPlayer& veteran = Batter(2, 400, 0.310);
    veteran.BattingHistory[0].Year = 2000;
    veteran.BattingHistory[0].AtBats = 131;

    UpdateSeasonRecords(g_League);

    const CRecordBook book = Book();
    EXPECT_EQ(book.TeamSections[1][REC_ROOKIE_AVERAGE].HolderId, rookie.PlayerId);
    EXPECT_EQ(book.SubLeagueSections[0][REC_ROOKIE_AVERAGE].HolderId, rookie.PlayerId);
    EXPECT_EQ(book.TeamSections[1][REC_BATTING_AVERAGE].HolderId, veteran.PlayerId);
}

// Standings, playoff results, season leaders and the next year's heading, checked line by line.
TEST_F(SeasonRecords, TheRecapListsStandingsPlayoffsLeadersAndOpensTheNextYear) {
    SetRecord(1, 60, 40);
    SetRecord(2, 56, 44);
    SetRecord(3, 55, 45);
    SetRecord(4, 50, 50);
    // Games behind is printed "--" at 0, "4" for 4.0 and "4.5" for 4.5; ERA 10.5 needs the full
    // width as "10.50".
    for (auto [n, behind, position, average, era] :
         {std::tuple{1, 0.0, 1, 0.271, 3.9}, std::tuple{2, 4.0, 2, 0.262, 4.25}, std::tuple{3, 0.0, 1, 0.3, 10.5},
          std::tuple{4, 4.5, 2, 0.25, 4.0}}) {
        auto team = Team(n);
        team->GamesBehind = behind;
        team->DivisionPosition = static_cast<std::uint8_t>(position);
        team->TeamAverage = average;
        team->TeamEra = era;
        team->Save(n);
    }
    CopyToFixedBuffer("East", g_League.SubLeagues[0].DivisionNames[0]);
    CopyToFixedBuffer("West", g_League.SubLeagues[1].DivisionNames[0]);
    g_League.PlayoffRoundCount = 2;
    CopyToFixedBuffer("Semifinal", g_League.PlayoffRoundNames[0]);
    CopyToFixedBuffer("Final", g_League.PlayoffRoundNames[1]);
    // Only round index 1, the final, has a series. The semifinal heading is still written, but
    // with no matchup under it.
    g_League.PlayoffTeams[0][0][1] = 1;
    g_League.PlayoffTeams[0][1][1] = 3;
    g_League.PlayoffWins[0][0][1] = 4;
    g_League.PlayoffWins[0][1][1] = 2;
    CPlayer& hitter = Batter(1, 310, 0.333);
    hitter.SeasonBatting.HomeRuns = 41;
    hitter.SeasonBatting.RunsBattedIn = 120;
    // The team shown after a leader's name comes from his history entry. The closer has none, so
    // his line ends in "()".
    CopyToFixedBuffer("T1", hitter.BattingHistory[0].Teams);  // the team of the season, written a year ago
    // This batter does not appear in the batting average list, although his .390 is the best.
    Batter(2, 309, 0.390);  // one at-bat short
    CPlayer& closer = NewPlayer(4, true, 1);
    closer.SeasonPitching.Saves = 33;

    WriteSeasonRecap(g_League);

    const std::vector<std::string> expected = {
        "",
        "6  Alpha League Standings :",
        "3  (Name              W  L   PCT    GB   AVG  ERA)",
        "",
        "6   East",
        "3   Team 1               60  40 .600    --  .271  3.90 ",
        "3   Team 2               56  44 .560     4  .262  4.25 ",
        "",
        "6  Beta League Standings :",
        "3  (Name              W  L   PCT    GB   AVG  ERA)",
        "",
        "6   West",
        "3   Team 3               55  45 .550    --  .300 10.50 ",
        "3   Team 4               50  50 .500   4.5  .250  4.00 ",
        "",
        "6  Playoffs :",
        "",
        "6   Semifinal :",
        "",
        "",
        "6   Final :",
        "",
        "1       Team 1 (4) against Team 3 (2)",
        "",
        "",
        "",
        "6  TOP 5 in BATTING AVG :",
        "3   .333  First" + std::to_string(hitter.PlayerId) + " Last" + std::to_string(hitter.PlayerId) + "(T1)",
        "",
        "6  TOP 5 in HOMERUNS :",
        "3   41  First" + std::to_string(hitter.PlayerId) + " Last" + std::to_string(hitter.PlayerId) + "(T1)",
        "",
        "6  TOP 5 in RBI :",
        "3   120  First" + std::to_string(hitter.PlayerId) + " Last" + std::to_string(hitter.PlayerId) + "(T1)",
        "",
        "6  TOP 5 in ERA :",
        "",
        "6  TOP 5 in WINS :",
        "",
        "6  TOP 5 in SAVES :",
        "3   33  First" + std::to_string(closer.PlayerId) + " Last" + std::to_string(closer.PlayerId) + "()",
        "",
        "~",
        "6 2002 RECAP:",
        "",
    };
    // The last lines open the next season's recap, one year after the league year.
    EXPECT_EQ(HistoryLines(), expected);

    // Team news shows games behind with one decimal. The division leader's line ends at its
    // position, with no games behind.
    const std::string team2 = NewsFile("this2.txt");
    EXPECT_NE(team2.find("6  Final Record : \n"
                         "1       Wins : 56, Losses : 44, Pct. : .560, Position in Division : 2, 4.0 games behind leader.\n"),
              std::string::npos)
        << team2;
    EXPECT_NE(NewsFile("this1.txt").find("Position in Division : 1.\n"), std::string::npos);
}

// With one sub-league the playoff section is left out, and blank lines lead straight into the
// leaders.
TEST_F(SeasonRecords, TheRecapOfOneSubLeagueHasNoPlayoffSection) {
    g_League.SubLeagueCount = 1;
    g_League.PlayoffRoundCount = 1;

    WriteSeasonRecap(g_League);

    const std::string history = NewsFile("lhistory.txt");
    EXPECT_EQ(history.find("Playoffs"), std::string::npos);
    EXPECT_NE(history.find("\n\n\n\n\n6  TOP 5 in BATTING AVG :\n"), std::string::npos);
}

// The team of each player id in a teams file: the organisations of teams 1
// to teamCount.
std::map<int, int> TeamOfEachPlayer(const std::string& teamsFile, int teamCount) {
    // Maps player id to team number. If an id sits in two teams' slots, the later team overwrites
    // the earlier one.
    std::map<int, int> teamOf;
    for (int n = 1; n <= teamCount; ++n) {
        CTeamRecord team{};
        // A team record that cannot be read adds no players.
        if (!ReadRecordNumber(teamsFile, n, kMaxTeamRecords, &team, kTeamRecordSize)) continue;
        // Only the organisation slot range is scanned, and empty slots (0) are skipped.
        for (int s = kOrganisationSlots.First; s < kOrganisationSlots.End; ++s)
            if (team.PlayerSlots[s] != 0) teamOf[team.PlayerSlots[s]] = n;
    }
    return teamOf;
}

class PlayedSeasonRecords : public SimulatedSeasonCopy {};

// Every stolen base of the season passed the record checks, so each record is
// at least the best season line it covers. A team's record covers the players
// who were its own from the first day (the shipped league) to the last; a
// player who changed teams may have stolen his last base for either. A
// sub-league's record covers every player who played for its teams only,
// since a team's record never passes its sub-league's; the better of the
// sub-league records covers every player. A record set this season is no
// more than its holder stole.
TEST_F(PlayedSeasonRecords, EveryStolenBaseRecordIsAtLeastTheBestSeasonItCovers) {
    // Without a loaded league the test returns and passes without checking anything.
    if (!Loaded()) return;
    const int teams = g_League.ValidTeamCount();
    // The start comes from the shipped league's teams file in the game folder; the end comes from
    // the current league folder after the season.
    const std::map<int, int> atStart = TeamOfEachPlayer(
        (std::filesystem::path(VELK_GAME_DIR) / fname::kFallbackLeague / fname::kTeams).string(), teams);
    const std::map<int, int> atEnd = TeamOfEachPlayer(LeaguePath(fname::kTeams), teams);
    // Indexed by team number, so index 0 is unused.
    std::vector<int> subLeagueOf(static_cast<std::size_t>(teams) + 1);
    for (int n = 1; n <= teams; ++n) {
        CTeam team;
        team.Load(n);
        subLeagueOf[n] = team.SubLeague;
    }
    std::vector<int> bestOfTeam(static_cast<std::size_t>(teams) + 1);
    std::map<int, int> bestOfSubLeague;
    for (const auto& [id, team] : atEnd) {
        const auto start = atStart.find(id);
        // Players absent at the start or missing from g_Players are skipped. g_Players is indexed
        // by id − 1.
        if (start == atStart.end() || id > g_Players.GetSize() || !g_Players[id - 1]) continue;
        const int steals = g_Players[id - 1]->SeasonBatting.StolenBases;
        // A player counts for a team only if he was on it at both the start and the end.
        if (start->second == team) bestOfTeam[team] = std::max(bestOfTeam[team], steals);
        // He counts for a sub-league only if his start and end teams are both in it. That covers a
        // trade inside the sub-league.
        if (subLeagueOf[start->second] == subLeagueOf[team])
            bestOfSubLeague[subLeagueOf[team]] = std::max(bestOfSubLeague[subLeagueOf[team]], steals);
    }
    // operator[] inserts a 0 for sub-league 0 if nobody qualified there, so the assertion also
    // fails when no covered player stole a base.
    ASSERT_GT(bestOfSubLeague[0], 0) << "a season without steals shows nothing";
    int bestOfLeague = 0;
    // The league-wide best takes in every player, including those who changed sub-leagues.
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (const CPlayer* p = g_Players[i]) bestOfLeague = std::max<int>(bestOfLeague, p->SeasonBatting.StolenBases);

    CRecordBook book;
    book.Load();
    std::vector<const RecordEntry*> entries;
    for (int n = 1; n <= teams; ++n) {
        // Each team's stolen-base record must be at least its best season by a player who stayed
        // all year.
        entries.push_back(book.TeamEntry(n, REC_STOLEN_BASES));
        EXPECT_GE(entries.back()->CountValue, bestOfTeam[n]) << "team " << n;
    }
    int bestRecord = 0;
    for (const auto& [subLeague, best] : bestOfSubLeague) {
        entries.push_back(book.SubLeagueEntry(subLeague, REC_STOLEN_BASES));
        ASSERT_NE(entries.back(), nullptr);
        EXPECT_GE(entries.back()->CountValue, best) << "sub-league " << subLeague;
        // The best of the sub-league records is what must reach the league-wide best.
        bestRecord = std::max(bestRecord, entries.back()->CountValue);
    }
    EXPECT_GE(bestRecord, bestOfLeague);
    for (const RecordEntry* entry : entries) {
        // Only records set this season (record year equal to the league year) are compared with
        // their holder's line.
        if (entry->RecordYear != g_League.Year) continue;
        ASSERT_TRUE(entry->HolderId >= 1 && entry->HolderId <= g_Players.GetSize() && g_Players[entry->HolderId - 1])
            << entry->HolderId;
        EXPECT_LE(entry->CountValue, g_Players[entry->HolderId - 1]->SeasonBatting.StolenBases)
            << "holder " << entry->HolderId;
    }
}

// Every record the season set is at most its holder's line: a season record
// his season line (the hitting streak his longest of the season), a
// single-game record his game of that day as his game log keeps it.
TEST_F(PlayedSeasonRecords, EveryRecordOfTheSeasonIsAtMostItsHoldersLine) {
    if (!Loaded()) return;
    using Season = int (*)(const CPlayer&);
    // Maps a record kind to the season line it is judged against. Rookie kinds use the same line
    // as their overall kind.
    const std::map<int, Season> seasonKinds = {
        {REC_AT_BATS, [](const CPlayer& p) -> int { return p.SeasonBatting.AtBats; }},
        {REC_RUNS, [](const CPlayer& p) -> int { return p.SeasonBatting.Runs; }},
        {REC_HITS, [](const CPlayer& p) -> int { return p.SeasonBatting.Hits; }},
        {REC_ROOKIE_HITS, [](const CPlayer& p) -> int { return p.SeasonBatting.Hits; }},
        {REC_HITTING_STREAK, [](const CPlayer& p) -> int { return p.LongestHittingStreak; }},
        {REC_DOUBLES, [](const CPlayer& p) -> int { return p.SeasonBatting.Doubles; }},
        {REC_TRIPLES, [](const CPlayer& p) -> int { return p.SeasonBatting.Triples; }},
        {REC_HOME_RUNS, [](const CPlayer& p) -> int { return p.SeasonBatting.HomeRuns; }},
        {REC_ROOKIE_HOME_RUNS, [](const CPlayer& p) -> int { return p.SeasonBatting.HomeRuns; }},
        {REC_RBI, [](const CPlayer& p) -> int { return p.SeasonBatting.RunsBattedIn; }},
        {REC_ROOKIE_RBI, [](const CPlayer& p) -> int { return p.SeasonBatting.RunsBattedIn; }},
        {REC_WALKS, [](const CPlayer& p) -> int { return p.SeasonBatting.Walks; }},
        {REC_STRIKEOUTS, [](const CPlayer& p) -> int { return p.SeasonBatting.Strikeouts; }},
        {REC_STOLEN_BASES, [](const CPlayer& p) -> int { return p.SeasonBatting.StolenBases; }},
        {REC_GAMES_STARTED, [](const CPlayer& p) -> int { return p.SeasonPitching.GamesStarted; }},
        {REC_GAMES, [](const CPlayer& p) -> int { return p.SeasonPitching.Games; }},
        {REC_WINS, [](const CPlayer& p) -> int { return p.SeasonPitching.Wins; }},
        {REC_ROOKIE_WINS, [](const CPlayer& p) -> int { return p.SeasonPitching.Wins; }},
        {REC_SAVES, [](const CPlayer& p) -> int { return p.SeasonPitching.Saves; }},
        {REC_ROOKIE_SAVES, [](const CPlayer& p) -> int { return p.SeasonPitching.Saves; }},
        {REC_LOSSES, [](const CPlayer& p) -> int { return p.SeasonPitching.Losses; }},
        {REC_WALKS_ALLOWED, [](const CPlayer& p) -> int { return p.SeasonPitching.Walks; }},
        {REC_PITCHER_STRIKEOUTS, [](const CPlayer& p) -> int { return p.SeasonPitching.Strikeouts; }},
        {REC_ROOKIE_STRIKEOUTS, [](const CPlayer& p) -> int { return p.SeasonPitching.Strikeouts; }},
    };
    // A game's count from a batting or a pitching log entry.
    struct SGameKind {
        // Exactly one pointer is set, and which one picks the game log to search.
        int (*Batting)(const BattingGameLogEntry&);
        int (*Pitching)(const PitchingGameLogEntry&);
    };
    // Wraps a batting count with no pitching pointer, to keep the table short.
    const auto batting = [](int (*count)(const BattingGameLogEntry&)) { return SGameKind{count, nullptr}; };
    const std::map<int, SGameKind> gameKinds = {
        {REC_AT_BATS_IN_GAME, batting([](const BattingGameLogEntry& e) -> int { return e.AtBats; })},
        {REC_AT_BATS_IN_EXTRA_INNING_GAME, batting([](const BattingGameLogEntry& e) -> int { return e.AtBats; })},
        {REC_RUNS_IN_GAME, batting([](const BattingGameLogEntry& e) -> int { return e.Runs; })},
        {REC_HITS_IN_GAME, batting([](const BattingGameLogEntry& e) -> int { return e.Hits; })},
        {REC_HITS_IN_EXTRA_INNING_GAME, batting([](const BattingGameLogEntry& e) -> int { return e.Hits; })},
        {REC_DOUBLES_IN_GAME, batting([](const BattingGameLogEntry& e) -> int { return e.Doubles; })},
        {REC_TRIPLES_IN_GAME, batting([](const BattingGameLogEntry& e) -> int { return e.Triples; })},
        {REC_HOME_RUNS_IN_GAME, batting([](const BattingGameLogEntry& e) -> int { return e.HomeRuns; })},
        {REC_BATTER_WALKS_IN_GAME, batting([](const BattingGameLogEntry& e) -> int { return e.Walks; })},
        {REC_BATTER_STRIKEOUTS_IN_GAME, batting([](const BattingGameLogEntry& e) -> int { return e.Strikeouts; })},
        {REC_RBI_IN_GAME, batting([](const BattingGameLogEntry& e) -> int { return e.RunsBattedIn; })},
        {REC_STRIKEOUTS_IN_GAME, {nullptr, [](const PitchingGameLogEntry& e) -> int { return e.Strikeouts; }}},
        {REC_WALKS_IN_GAME, {nullptr, [](const PitchingGameLogEntry& e) -> int { return e.Walks; }}},
    };
    // The holder's best count in his games of the record's day.
    const auto bestOfTheDay = [](const CPlayer& p, const RecordEntry& r, const SGameKind& kind) {
        // Games are matched on day and month only. The best count over all games that date is the
        // most the record may show.
        int best = 0;
        if (kind.Batting) {
            // The min keeps the loop inside the log array when the count is larger than its
            // capacity.
            for (int i = 0; i < std::min(p.BattingGameLogCount, kBattingGameLogCapacity); ++i)
                if (p.BattingGameLog[i].Day == r.RecordDay && p.BattingGameLog[i].Month == r.RecordMonth)
                    best = std::max(best, kind.Batting(p.BattingGameLog[i]));
        } else {
            for (int i = 0; i < std::min(p.PitchingGameLogCount, kPitchingGameLogCapacity); ++i)
                if (p.PitchingGameLog[i].Day == r.RecordDay && p.PitchingGameLog[i].Month == r.RecordMonth)
                    best = std::max(best, kind.Pitching(p.PitchingGameLog[i]));
        }
        return best;
    };

    CRecordBook book;
    book.Load();
    int checked = 0;
    // The same kind numbers index both the sub-league and the team sections.
    for (int kind = 0; kind < kSubLeagueRecordKinds; ++kind) {
        std::vector<std::pair<std::string, const RecordEntry*>> entries;
        for (int s = 0; s < g_League.ValidSubLeagueCount(); ++s)
            entries.emplace_back("sub-league " + std::to_string(s), book.SubLeagueEntry(s, kind));
        for (int n = 1; n <= g_League.ValidTeamCount(); ++n)
            entries.emplace_back("team " + std::to_string(n), book.TeamEntry(n, kind));
        const auto season = seasonKinds.find(kind);
        const auto game = gameKinds.find(kind);
        for (const auto& [where, entry] : entries) {
            // Absent entries and records from earlier seasons are skipped.
            if (!entry || entry->RecordYear != g_League.Year) continue;
            // Kinds neither map covers have no line to compare against.
            if (season == seasonKinds.end() && game == gameKinds.end()) continue;
            const int id = entry->HolderId;
            ASSERT_TRUE(id >= 1 && id <= g_Players.GetSize() && g_Players[id - 1]) << where << " kind " << kind;
            const CPlayer& holder = *g_Players[id - 1];
            const int line =
                season != seasonKinds.end() ? season->second(holder) : bestOfTheDay(holder, *entry, game->second);
            EXPECT_LE(entry->CountValue, line) << where << " kind " << kind << " holder " << entry->HolderId;
            ++checked;
        }
    }
    // More than 100 checks keep the test from passing with almost nothing compared.
    EXPECT_GT(checked, 100);
}

} // namespace
