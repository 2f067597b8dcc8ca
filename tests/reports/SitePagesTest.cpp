/*
 * Tests the writers of the league's web-site pages against a copy of the shipped league. Each
 * writer puts its page into the report file, and the fixture reads that file back as lines. A
 * leading code marks each line's role: "2" a title, "6" a heading, "3" a row. Links appear as
 * "§target$text§". Tests change the global g_League and save team and schedule records before
 * calling a writer, and every test returns early when the league copy did not load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include <filesystem>

#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/NameTables.h"
#include "records/RecordIo.h"
#include "records/ScheduleDay.h"
#include "records/StoryIndex.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "reports/ReportFile.h"
#include "reports/site/SitePages.h"
#include "reports/site/SiteWriters.h"
#include "support/ShippedLeagueCopy.h"
#include "support/TempFolder.h"

namespace {

class SitePages : public ShippedLeagueCopy {
protected:
    // Tests switch these options off on the global league, so they are set back on here, before
    // the base teardown, to keep later tests starting from all options on.
    void TearDown() override {
        for (auto flag : {&CLeague::IncludeLeagueReports, &CLeague::IncludeTeamNews, &CLeague::IncludeTeamHistory,
                          &CLeague::IncludeTeamReports, &CLeague::IncludeBattingReport, &CLeague::IncludePitchingReport,
                          &CLeague::IncludeFieldingReport})
            g_League.*flag = 1;
        ShippedLeagueCopy::TearDown();
    }
    // Each writer replaces the whole report file, so this always returns the page of the last
    // writer called.
    static std::vector<std::string> Lines() { return FileLines(ReportFilePath()); }
    // Gives the index of the first exact match, or -1 when no line matches.
    static int IndexOf(const std::vector<std::string>& lines, const std::string& line) {
        const auto at = std::find(lines.begin(), lines.end(), line);
        return at == lines.end() ? -1 : static_cast<int>(at - lines.begin());
    }
    // Gives the first line with this prefix, or an empty string when none has it; an empty result
    // is how an absent link is detected.
    static std::string RowOf(const std::vector<std::string>& lines, const std::string& start) {
        for (const std::string& line : lines)
            if (line.starts_with(start)) return line;
        return {};
    }
};

TEST(SitePageNames, HaveNoLeadingZeros) {
    EXPECT_EQ(TeamPageName(12, "b.htm"), "team12b.htm");
    EXPECT_EQ(PlayerPageName(345), "345.htm");
    EXPECT_EQ(LeadersPageName(0), "lead0.htm");
    // The target is padded to nine characters before the "$": "box5.htm" gets one blank, while
    // "box12.htm" fills the field and gets none.
    EXPECT_EQ(SiteLinkLine("box5.htm", kSiteLinkWidth, "x"), "\xA7" "box5.htm $x\xA7");
    EXPECT_EQ(SiteLinkLine("box12.htm", kSiteLinkWidth, "x"), "\xA7" "box12.htm$x\xA7");
}

// Games behind: "--" level with the leader, "2" for 2.0, "2.5"; divisions
// from the last to the first.
TEST_F(SitePages, IndexStandingsRows) {
    if (!Loaded()) return;
    const CSubLeague& sub = g_League.SubLeagues[0];
    // Uses the last division, whose heading must come before the first division's heading.
    const int division = sub.DivisionCount - 1;
    const double behind[] = {0, 2.0, 2.5};
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        numbers[i] = sub.DivisionTeams[division][i];
        CTeam team;
        team.Load(numbers[i]);
        // The games-behind values are saved to the team records before the page is written.
        team.GamesBehind = behind[i];
        ASSERT_TRUE(team.Save(numbers[i]));
    }
    ASSERT_TRUE(WriteLeagueIndexPage());
    const std::vector<std::string> lines = Lines();
    // Games behind is right-aligned in four characters: 0 shows as "--", 2.0 as "2" with no
    // decimals, and 2.5 as "2.5".
    const char* shown[] = {"  --", "   2", " 2.5"};
    for (int i = 0; i < 3; ++i) {
        // Each team's row is found by the start of its link, "§team<n>.htm".
        const std::string row = RowOf(lines, "\xA7" + TeamPageName(numbers[i]));
        ASSERT_GE(row.size(), 57u);
        // The games-behind column is taken from offset 53, which is why rows need at least 57
        // characters.
        EXPECT_EQ(row.substr(53, 4), shown[i]) << row;
    }
    const int last = IndexOf(lines, "6   " + ReadFixedBuffer(sub.DivisionNames[division]));
    const int first = IndexOf(lines, "6   " + ReadFixedBuffer(sub.DivisionNames[0]));
    EXPECT_GE(first, 0);
    // The smaller index for the last division shows that divisions are written from last to first.
    EXPECT_LT(last, first);
}

// The rookies link only while the draft runs; a league of one sub-league in
// the postseason gets an empty line and no playoffs.
TEST_F(SitePages, IndexLinksFollowThePhase) {
    if (!Loaded()) return;
    // The link text is compared byte for byte with what the writer emits.
    const std::string rookies = SiteLinkLine("rookies.htm", kSiteLinkWidth, "   Avialable Rookies");
    g_League.InDraft = 0;
    ASSERT_TRUE(WriteLeagueIndexPage());
    EXPECT_EQ(IndexOf(Lines(), rookies), -1);
    g_League.InDraft = 1;
    g_League.InPostseason = 1;
    // With a single sub-league in the postseason, the index has no "Playoffs" heading.
    g_League.SubLeagueCount = 1;
    ASSERT_TRUE(WriteLeagueIndexPage());
    const std::vector<std::string> lines = Lines();
    EXPECT_GE(IndexOf(lines, rookies), 0);
    EXPECT_EQ(IndexOf(lines, "6  Playoffs :"), -1);
    // No leaders link for sub-league index 1 exists when the count is 1.
    EXPECT_EQ(RowOf(lines, SiteLinkLine(LeadersPageName(1), kSiteLinkWidth, "")), "");
}

// The team page: its title, the statistics columns, the empty slots of the
// pitching staff and the links the options leave.
TEST_F(SitePages, TeamPage) {
    if (!Loaded()) return;
    CTeam team;
    team.Load(12);
    team.BuildActiveList();
    // Takes the second closer if there is one, otherwise the first, then moves it into slot 2.
    // Slot 1 and rotation slot 4 are left empty.
    const int closer = team.Closers[1] ? team.Closers[1] : team.Closers[0];
    ASSERT_NE(closer, 0);
    team.Closers[0] = 0;
    team.Closers[1] = static_cast<std::uint16_t>(closer);
    team.Rotation[3] = 0;
    // Only team history stays on, so the tail of the page holds just the links that do not depend
    // on these options.
    for (auto flag : {&CLeague::IncludeTeamNews, &CLeague::IncludeTeamReports, &CLeague::IncludeBattingReport,
                      &CLeague::IncludePitchingReport, &CLeague::IncludeFieldingReport})
        g_League.*flag = 0;
    g_League.IncludeTeamHistory = 1;
    ASSERT_TRUE(WriteTeamPage(team, true));
    const std::vector<std::string> lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "2  " + ReadFixedBuffer(team.Name) + " " + ReadFixedBuffer(team.Nickname) + " Pages :");
    EXPECT_GE(IndexOf(lines, "3  No Name                 Pos   Birthdate   Bats Throws   AVG  HR RBI SB"), 0);
    EXPECT_GE(IndexOf(lines, "3  No Name                 Pos   Birthdate   Bats Throws   ERA  W  L  S CG SHO"), 0);
    const int rotation = IndexOf(lines, "6  STARTING ROTATION :");
    ASSERT_GE(rotation, 0);
    // The heading is followed by rotation slots 1 to 3, so slot 4 sits four lines down. An empty
    // slot shows as its number padded to 38 characters.
    EXPECT_EQ(lines[rotation + 4], PadRight("  4) ", 38));
    const int closers = IndexOf(lines, "6  CLOSER :");
    ASSERT_GE(closers, 0);
    // The cleared first closer slot produces no line: the line after the heading is slot 2's link,
    // followed by a blank line.
    EXPECT_NE(lines[closers + 1].find("$  2)  "), std::string::npos) << lines[closers + 1];
    EXPECT_EQ(lines[closers + 2], "");
    // Ratings and prospects links remain with team reports off. Team history adds "this12.htm".
    const std::vector<std::string> tail(lines.end() - 5, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"~", "6 AVAILABLE REPORTS :",
                                              "\xA7team12rr.htm$   Ratings Report\xA7",
                                              "\xA7team12pr.htm$   Top Prospects Report\xA7",
                                              "\xA7this12.htm$   Team History\xA7"}));
}

} // namespace

namespace {

TEST(LeadersQualifying, AtBatsAre31AGameRounded) {
    CTeam team;
    team.GamesPlayed = 162;
    // The results match 3.1 at-bats per game, rounded: 162 games give 502.2, so 502.
    EXPECT_EQ(GetQualifyingAtBats(team), 502);
    team.GamesPlayed = 5;
    // 5 games give 15.5, which rounds up to 16, so halves round upward.
    EXPECT_EQ(GetQualifyingAtBats(team), 16);
}

// Before any game every player qualifies: seventeen lists of ten; a
// sub-league that does not exist gives the title and the batting heading.
TEST_F(SitePages, LeadersPageListsTopTens) {
    if (!Loaded()) return;
    // Before any game is played, every player qualifies, so each list is full.
    ASSERT_TRUE(WriteLeagueLeadersPage(1));
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "2  LEAGUE LEADERS");
    int headings = 0, rows = 0;
    for (const std::string& line : lines) {
        headings += line.starts_with("6  TOP 10 in ");
        rows += line.starts_with("3   ");
    }
    EXPECT_EQ(headings, 17);
    // Seventeen headings of ten rows each give 170 rows.
    EXPECT_EQ(rows, 170);
    EXPECT_GE(IndexOf(lines, "6  PITCHING LEADERS"), 0);
    ASSERT_TRUE(WriteLeagueLeadersPage(2));
    // Index 2 names no sub-league, so the page stops after the batting heading.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"2  LEAGUE LEADERS", "", "~", "6  BATTING LEADERS"}));
}


// After a game each, only the players given the team's at-bats or innings
// qualify for the rate lists: the averages in descending order, the ERA in
// ascending order; every row names its player's teams of this season.
TEST_F(SitePages, LeadersPageOrdersEachListAndNamesTheTeams) {
    if (!Loaded()) return;
    const CSubLeague& sub = g_League.SubLeagues[1];
    // One game played per team makes the qualifying mark 3.1, rounded to 3. The four at-bats set
    // below clear it, and players with no at-bats do not.
    for (int n = sub.FirstTeam; n <= sub.LastTeam; ++n) {
        CTeam team;
        team.Load(n);
        team.GamesPlayed = 1;
        ASSERT_TRUE(team.Save(n));
    }
    CTeam team;
    team.Load(sub.FirstTeam);
    team.BuildRoster();
    std::vector<CPlayer*> batters, pitchers;
    for (int i = 0; i < team.Players.GetSize(); ++i)
        (team.Players[i]->IsPitcher ? pitchers : batters).push_back(team.Players[i]);
    // The roster array is emptied while the players stay reachable through the two vectors.
    team.Players.SetSize(0);
    ASSERT_GE(batters.size(), 2u);
    ASSERT_GE(pitchers.size(), 2u);
    // Writes the teams text into the first history slot with year 0, which the leader rows show in
    // parentheses.
    const auto setTeams = [](auto& history, const char* teams) {
        for (auto& slot : history)
            if (slot.Year == 0) {
                CopyToFixedBuffer(teams, slot.Teams);
                return;
            }
    };
    // The second batter gets the higher average and more home runs, so both lists must put him
    // first, reversing roster order.
    const double averages[] = {.250, .350};
    const int homeRuns[] = {41, 52};
    for (int i = 0; i < 2; ++i) {
        BattingLine& line = batters[i]->SeasonBatting;
        line.AtBats = 4;
        line.Average = averages[i];
        line.HomeRuns = static_cast<std::uint8_t>(homeRuns[i]);
        setTeams(batters[i]->BattingHistory, i == 0 ? " AAA" : " BBB CCC");
        PitchingLine& pitching = pitchers[i]->SeasonPitching;
        pitching.Innings = 9;
        // The first pitcher's 1.50 ERA must lead because ERA is listed ascending, while wins put
        // the second pitcher (31) first.
        pitching.Era = i == 0 ? 1.5 : 4.25;
        pitching.Wins = static_cast<std::uint8_t>(30 + i);
        setTeams(pitchers[i]->PitchingHistory, i == 0 ? " DDD" : " EEE");
    }
    ASSERT_TRUE(WriteLeagueLeadersPage(1));
    const std::vector<std::string> lines = Lines();
    // Collects up to count lines below the heading, stopping at the end of the file. A missing
    // heading records a failure and returns no rows.
    const auto rowsUnder = [&](const std::string& heading, std::size_t count) {
        const int at = IndexOf(lines, heading);
        EXPECT_GE(at, 0) << heading;
        std::vector<std::string> rows;
        for (std::size_t i = 1; at >= 0 && i <= count && at + i < lines.size(); ++i) rows.push_back(lines[at + i]);
        return rows;
    };
    // A row is "3   ", the value, two blanks and the full name, and it ends with the teams text in
    // parentheses.
    const auto shows = [](const std::string& row, const std::string& value, const CPlayer& p,
                          const std::string& teams) {
        EXPECT_TRUE(row.starts_with("3   " + value + "  ")) << row;
        EXPECT_NE(row.find(ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName)), std::string::npos) << row;
        EXPECT_TRUE(row.ends_with("(" + teams + ")")) << row;
    };
    const std::vector<std::string> average = rowsUnder("6  TOP 10 in BATTING AVG :", 3);
    ASSERT_EQ(average.size(), 3u);
    shows(average[0], ".350", *batters[1], " BBB CCC");
    shows(average[1], ".250", *batters[0], " AAA");
    // Only two batters qualify for the average list, so the line after them is blank.
    EXPECT_EQ(average[2], "");
    const std::vector<std::string> homers = rowsUnder("6  TOP 10 in HOMERUNS :", 2);
    ASSERT_EQ(homers.size(), 2u);
    shows(homers[0], "52", *batters[1], " BBB CCC");
    shows(homers[1], "41", *batters[0], " AAA");
    const std::vector<std::string> era = rowsUnder("6  TOP 10 in ERA :", 3);
    ASSERT_EQ(era.size(), 3u);
    shows(era[0], "1.50", *pitchers[0], " DDD");
    shows(era[1], "4.25", *pitchers[1], " EEE");
    EXPECT_EQ(era[2], "");
    const std::vector<std::string> wins = rowsUnder("6  TOP 10 in WINS :", 2);
    ASSERT_EQ(wins.size(), 2u);
    shows(wins[0], "31", *pitchers[1], " EEE");
    shows(wins[1], "30", *pitchers[0], " DDD");
}
} // namespace

namespace {

// Stories newest first, a story without its file left out; the schedule
// lists the unplayed games of ten days, the all-star game by its name.
TEST_F(SitePages, NewsAndSchedulePages) {
    if (!Loaded()) return;
    std::filesystem::create_directories(LeagueFolderPath() + "/news");
    const std::int32_t count = 3;
    // Record 0 holds the story count; entry n is stored at n times the entry size.
    ASSERT_TRUE(WriteRecordAt(LeaguePath(fname::kStories), 0, &count, sizeof count));
    const std::int32_t day = 100;
    for (int n = 1; n <= 3; ++n) {
        const CStoryEntryRecord entry{.Day = day, .Number = n};
        ASSERT_TRUE(WriteRecordAt(LeaguePath(fname::kStories), n * kStoryEntrySize, &entry, sizeof entry));
    }
    // The first line of a story file becomes its heading and later lines become "3" rows. Story 2
    // has no file and must be skipped.
    WriteWholeFile(LeagueSubPath(fname::kNewsFolder, "story1.txt"), "First <news>\nbody line\n");
    WriteWholeFile(LeagueSubPath(fname::kNewsFolder, "story3.txt"), "Third\n");
    CScheduleDay schedule;
    schedule.Load(day);
    ASSERT_TRUE(WriteBreakingNewsPage());
    std::vector<std::string> lines = Lines();
    const std::string date = "3  " + GetWeekdayName(schedule.Weekday) + " " + std::to_string(schedule.Month) + "/" +
                             std::to_string(schedule.Day) + "/" + std::to_string(schedule.Year);
    const int third = IndexOf(lines, "6  Third");
    const int first = IndexOf(lines, "6  First <news>");
    ASSERT_GE(third, 1);
    EXPECT_LT(third, first);
    // The date line sits just above the newest story's heading.
    EXPECT_EQ(lines[third - 1], date);
    EXPECT_EQ(lines[first + 1], "3  body line");
    // Only the two stories with files get headings.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("6  "); }), 2);

    // The schedule starts from the current day, so day 100's games are the first listed.
    g_League.CurrentDay = static_cast<std::int16_t>(day);
    schedule.Games[0] = {};
    schedule.Games[0].GameId = GAME_KEY_ALL_STAR;
    schedule.Games[1] = {};
    schedule.Games[1].GameId = 4242;
    schedule.Games[1].HomeTeam = 1;
    schedule.Games[1].AwayTeam = 2;
    // A played game is left off the upcoming schedule.
    schedule.Games[1].Played = 1;
    schedule.Save(day);
    ASSERT_TRUE(WriteUpcomingSchedulePage());
    lines = Lines();
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), "   VELK ALLSTAR GAME") != lines.end());
    // The first day's games: its unplayed slots, the played one left out.
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("6  "); });
    ASSERT_NE(heading, lines.end());
    // The first day's games run from its heading to the first blank line.
    const auto dayEnd = std::find(heading, lines.end(), "");
    EXPECT_EQ(dayEnd - heading - 1, std::count_if(std::begin(schedule.Games), std::end(schedule.Games), [](const CGameSlot& g) {
                  return g.GameId != 0 && !g.Played;
              }));
    // Ten days give ten headings.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("6  "); }), 10);
}

} // namespace

namespace {

// The box-score page: the days before the current one, newest first, as many
// as the box-score days and none before day 1; a game of the current day is
// not listed yet. Every day has its heading, with games or without.
TEST_F(SitePages, BoxScoresPageListsTheLastDaysNewestFirst) {
    if (!Loaded()) return;
    // One played game on days 96, 97, 99 and 100 (its id the day's number).
    for (int d : {96, 97, 99, 100}) {
        CScheduleDay day;
        day.Load(d);
        for (CGameSlot& game : day.Games) game.Played = 0;
        day.Games[0] = {};
        day.Games[0].GameId = d;
        day.Games[0].HomeTeam = 1;
        day.Games[0].AwayTeam = 2;
        day.Games[0].Played = 1;
        day.Save(d);
    }
    // Days with no played games must still get headings.
    for (int d : {98, 1, 2}) {
        CScheduleDay day;
        day.Load(d);
        for (CGameSlot& game : day.Games) game.Played = 0;
        day.Save(d);
    }
    const auto headings = [] {
        std::vector<std::string> found;
        for (const std::string& line : Lines())
            if (line.starts_with("6  ")) found.push_back(line);
        return found;
    };
    // Box-score headings put a comma after the weekday, unlike the news date line.
    const auto headingsOf = [](std::initializer_list<int> days) {
        std::vector<std::string> expected;
        for (int d : days) {
            CScheduleDay day;
            day.Load(d);
            expected.push_back("6  " + GetWeekdayName(day.Weekday) + ", " + std::to_string(day.Month) + "/" +
                               std::to_string(day.Day) + "/" + std::to_string(day.Year));
        }
        return expected;
    };
    g_League.CurrentDay = 100;
    g_League.HtmlBoxScoreDays = 3;
    std::vector<int> ids;
    ASSERT_TRUE(WriteBoxScoresPage(ids));
    EXPECT_EQ(Lines().front(), "2  BOX SCORES, LAST 3 DAYS");
    // Day 100 is the current day and is left out, so three days back are 99, 98 and 97. Day 98
    // gets a heading with no games.
    EXPECT_EQ(headings(), headingsOf({99, 98, 97}));
    // Only days 99 and 97 have played games, newest first.
    EXPECT_EQ(ids, (std::vector<int>{99, 97}));

    g_League.CurrentDay = 3;
    g_League.HtmlBoxScoreDays = 7;
    ASSERT_TRUE(WriteBoxScoresPage(ids));
    // Seven days back from day 3 would pass day 1, so the list stops at days 2 and 1.
    EXPECT_EQ(headings(), headingsOf({2, 1}));
    // The vector still held 99 and 97 from the last call, so being empty now shows the writer
    // replaces its contents.
    EXPECT_TRUE(ids.empty());
}

} // namespace
