// Records change hands during a game: the entry takes the new holder's
// value, name, team and date, and a change of holder with a large enough
// value is announced in the team news, the league news and the game notes.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "../ScriptedDraws.h"
#include "StatsFixture.h"
#include "game/GameConstants.h"
#include "game/stats/GameEndSteps.h"
#include "game/stats/RecordRows.h"
#include "records/FileNames.h"

namespace {

// Fixture for the record tests. Team and SubLeague return references into the global record book,
// so whatever Hold writes there is exactly what the game compares its players' values against.
class RecordChecks : public StatsFixture {
protected:
    // An ASSERT in a helper only leaves the helper, so a null entry stops the seeding while the
    // test runs on; the later checks on that entry then fail.
    static void Hold(RecordEntry* entry, int value, int holder) {
        ASSERT_NE(entry, nullptr);
        entry->CountValue = value;
        entry->HolderId = holder;
    }
    // Sub-league 0 is the one the fixture names "L1", so entries taken here are announced as
    // "L1-Record".
    static RecordEntry& SubLeague(int kind) { return *g_RecordBook->SubLeagueEntry(0, kind); }
    // Team 1 is the home side "Averagetown" and team 2 the away side "Mediancity" in the fixture's
    // game.
    static RecordEntry& Team(int team, int kind) { return *g_RecordBook->TeamEntry(team, kind); }
    // No longer a rookie: 500 career at-bats and 100 innings before this season.
    static void Veteran(CPlayer& p) {
        // Row 0 of each history is dated 2000, the season before the fixture's 2001;
        // RookieTestsStopAtTheirBounds puts the bounds at 130 at-bats and 26 innings, so these
        // values clear both.
        p.BattingHistory[0].Year = 2000;
        p.BattingHistory[0].AtBats = 500;
        p.PitchingHistory[0].Year = 2000;
        p.PitchingHistory[0].Innings = 100;
    }
};

// Seeds the entry at 6 hits held by 999. Hits one to five stay below it; the sixth ties it, and a
// tie is enough to take the entry, which gives one announcement.
TEST_F(RecordChecks, ASixHitGameTakesTheSubLeagueRecordAndIsAnnouncedAndSaved) {
    Hold(&SubLeague(REC_HITS_IN_GAME), 6, 999);
    CPlayer& batter = HomeBatter();
    HomeBats(batter);
    // Inning 7 keeps the hits on the nine-inning entry rather than the extra-inning one.
    Game().Inning = 7;
    for (int hit = 0; hit < 6; ++hit) Single();

    const RecordEntry& entry = SubLeague(REC_HITS_IN_GAME);
    EXPECT_EQ(entry.CountValue, 6);
    // Id 13 is HomeBatter; the date checked below is the fixture's 6/15/2001.
    EXPECT_EQ(entry.HolderId, 13);
    EXPECT_EQ(ReadFixedBuffer(entry.HolderName), "Batter Number13");
    EXPECT_EQ(ReadFixedBuffer(entry.HolderTeam), "Averagetown");
    EXPECT_EQ(entry.RecordDay, 15);
    EXPECT_EQ(entry.RecordMonth, 6);
    EXPECT_EQ(entry.RecordYear, 2001);
    EXPECT_TRUE(Game().RecordBroken);

    // The league news prefixes the item with the batter's team abbreviation, "AVT: "; the team
    // news carries the bare text.
    const std::string text = "Batter Number13 sets a new single game L1-Record for Hits with 6!!!";
    EXPECT_EQ(Items("tnews1.txt"), std::vector<std::string>{"1     " + text});
    EXPECT_EQ(Items("lnews.txt"), std::vector<std::string>{"1     AVT: " + text});
    EXPECT_NE(NoteText().find(text), std::string::npos);

    // Save writes the whole book, and the file must come out at the fixed record-book size.
    g_RecordBook->Save();
    const std::string file = ReadWholeFile(LeaguePath(fname::kRecords));
    ASSERT_EQ(file.size(), kRecordBookFileSize);
    RecordEntry saved;
    // Raw byte copy: sub-league 0's entries open the file, indexed by kind, so the hits entry sits
    // at kind times the entry size.
    std::memcpy(&saved, file.data() + REC_HITS_IN_GAME * sizeof(RecordEntry), sizeof saved);
    EXPECT_EQ(saved.CountValue, 6);
    EXPECT_EQ(saved.RecordDay, 15);
    EXPECT_EQ(saved.RecordMonth, 6);
    EXPECT_EQ(saved.RecordYear, 2001);
}

// Only the extra-inning entry is seeded (4 by 999); the nine-inning entry starts blank.
TEST_F(RecordChecks, HitsInExtraInningsGoToTheExtraInningEntryOnly) {
    Hold(&SubLeague(REC_HITS_IN_EXTRA_INNING_GAME), 4, 999);
    Veteran(HomeBatter());
    HomeBats(HomeBatter());
    Game().Inning = 8;
    // Four hits in the eighth fill the blank nine-inning entry with 4. They leave 999's
    // extra-inning entry alone and add no team news, which is why tnews1 ends up with a single
    // item below.
    for (int hit = 0; hit < 4; ++hit) Single();
    EXPECT_EQ(SubLeague(REC_HITS_IN_GAME).CountValue, 4);
    EXPECT_EQ(SubLeague(REC_HITS_IN_EXTRA_INNING_GAME).HolderId, 999);

    Game().Inning = 11;
    // The fifth hit comes in the eleventh, so the game's 5 goes only to the extra-inning entry and
    // beats 999's 4. Five reaches the team-news bound but not the league's six.
    Single();
    EXPECT_EQ(SubLeague(REC_HITS_IN_GAME).CountValue, 4);
    EXPECT_EQ(SubLeague(REC_HITS_IN_EXTRA_INNING_GAME).CountValue, 5);
    const std::string text = "Batter Number13 sets a new single Extra-Inning Game L1-Record for Hits with 5!!!";
    EXPECT_EQ(Items("tnews1.txt"), std::vector<std::string>{"1     " + text});
    EXPECT_TRUE(Items("lnews.txt").empty());

    Single();  // extends his own record: no news
    // The value rises to 6, which is the league bound, yet lnews stays empty, because the holder
    // did not change.
    EXPECT_EQ(SubLeague(REC_HITS_IN_EXTRA_INNING_GAME).CountValue, 6);
    EXPECT_EQ(Items("tnews1.txt").size(), 1u);
    EXPECT_TRUE(Items("lnews.txt").empty());
}

// The nine-inning hits entry takes hits up to the ninth inning, the
// extra-inning entry from the tenth; the first is news from five hits (team
// and league), the second from five in the team and six in the league.
struct SGameHitsCase {
    // Suffix of the generated test name.
    const char* Name;
    int Inning;
    // Each entry is seeded with Hits, so the last single ties the seeded value and takes whichever
    // entry the inning selects.
    int Hits;  // both entries held by others with as many, then hit
    // Whether batter 13 takes the nine-inning entry; ExtraInnings does the same for the
    // extra-inning entry.
    bool NineInnings;
    bool ExtraInnings;
    // Item counts expected in tnews1.txt and lnews.txt.
    std::size_t TeamNews, LeagueNews;
};

class SingleGameHitsRecords : public RecordChecks, public ::testing::WithParamInterface<SGameHitsCase> {};

TEST_P(SingleGameHitsRecords, SplitAtTheNinthInningAndAreNewsFromFive) {
    const SGameHitsCase& c = GetParam();
    // Distinct holders 999 and 998 let the checks below tell the two entries apart.
    Hold(&SubLeague(REC_HITS_IN_GAME), c.Hits, 999);
    Hold(&SubLeague(REC_HITS_IN_EXTRA_INNING_GAME), c.Hits, 998);
    Veteran(HomeBatter());
    HomeBats(HomeBatter());
    Game().Inning = c.Inning;
    for (int hit = 0; hit < c.Hits; ++hit) Single();
    // In FourInTheNinth the tie still changes the holder to 13, but 4 is under the bound of five,
    // so no news is written.
    EXPECT_EQ(SubLeague(REC_HITS_IN_GAME).HolderId, c.NineInnings ? 13 : 999);
    EXPECT_EQ(SubLeague(REC_HITS_IN_EXTRA_INNING_GAME).HolderId, c.ExtraInnings ? 13 : 998);
    EXPECT_EQ(Items("tnews1.txt").size(), c.TeamNews);
    EXPECT_EQ(Items("lnews.txt").size(), c.LeagueNews);
}

// The name lambda labels each instance with the case's Name, so a failure shows which case broke.
INSTANTIATE_TEST_SUITE_P(Cases, SingleGameHitsRecords,
                         ::testing::Values(SGameHitsCase{"FourInTheNinth", 9, 4, true, false, 0, 0},
                                           SGameHitsCase{"FiveInTheNinth", 9, 5, true, false, 1, 1},
                                           SGameHitsCase{"FiveInTheTenth", 10, 5, false, true, 1, 0},
                                           SGameHitsCase{"SixInTheTenth", 10, 6, false, true, 1, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RecordChecks, ASeasonRecordOfBothSectionsWritesBothNewsSetsSubLeagueFirst) {
    CPlayer& batter = HomeBatter();
    Veteran(batter);
    // 24 before the play; the home run makes 25, which beats the team's 20 and the sub-league's
    // 22.
    batter.SeasonBatting.HomeRuns = 24;
    Hold(&Team(1, REC_HOME_RUNS), 20, 999);
    Hold(&SubLeague(REC_HOME_RUNS), 22, 998);
    HomeBats(batter);
    HomeRun();

    EXPECT_EQ(Team(1, REC_HOME_RUNS).CountValue, 25);
    EXPECT_EQ(SubLeague(REC_HOME_RUNS).CountValue, 25);
    // Both news files list the sub-league item before the team item. The league news names the
    // team ("Averagetown-Record"), while the team's own news says "Team-Record".
    EXPECT_EQ(Items("lnews.txt"),
              (std::vector<std::string>{
                  "1     AVT: Batter Number13 sets a new season L1-Record for Homeruns with 25!!!",
                  "1     AVT: Batter Number13 sets a new season Averagetown-Record for Homeruns with 25!!!"}));
    EXPECT_EQ(Items("tnews1.txt"),
              (std::vector<std::string>{"1     Batter Number13 sets a new season L1-Record for Homeruns with 25!!!",
                                        "1     Batter Number13 sets a new season Team-Record for Homeruns with 25!!!"}));
    // NoteText strips the line starts and breaks, so the two announcements read as one text joined
    // by a single space.
    EXPECT_NE(NoteText().find("Batter Number13 sets a new season L1-Record for Homeruns with 25!!! "
                              "Batter Number13 sets a new season Team-Record for Homeruns with 25!!!"),
              std::string::npos);
}

// The procedure on a season row, from the states of the two entries.
TEST_F(RecordChecks, ASeasonRowComparesTheTeamEntryFirst) {
    // A home-run season row built here and handed straight to RunRecordRow, with the value given
    // by each case rather than coming from a play.
    const SRecordRow row{REC_HOME_RUNS,        RecordShape::Season, false, RookieTest::None,      false, 20, 20,
                         " sets a new season ", "-Record X ",        " Team-Record X ", "!", RecordFlag::EveryChange,
                         RecordFlag::EveryChange};
    struct SCase {
        const char* Name;
        int TeamValue, TeamHolder, SubValue, SubHolder, Value;
        int TeamAfter, SubAfter;
        std::size_t TeamLines, LeagueLines;
        bool Flag;
    };
    // In "below the team record", 25 loses to the team's 30, so the sub-league's 10 is never
    // compared and 998 keeps it. In "team record only", 25 takes the team's 20 but not the
    // sub-league's 40. In "own records extended", both values rise to 25 with no news and no flag.
    // In the blank book, holder 0 yields silently to 5 but the flag is set.
    const SCase cases[] = {
        {"blank book: silent holder", 0, 0, 0, 0, 5, 5, 5, 0, 0, true},
        {"below the team record", 30, 999, 10, 998, 25, 30, 10, 0, 0, false},
        {"team record only", 20, 999, 40, 998, 25, 25, 40, 1, 1, true},
        {"ties take both", 25, 999, 25, 998, 25, 25, 25, 2, 2, true},
        {"own records extended", 22, 13, 22, 13, 25, 25, 25, 0, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a blank book, deleted news files and a cleared flag, so its counts
        // hold only its own run.
        g_RecordBook->Clear();
        std::filesystem::remove(LeagueSubPath("news", "tnews1.txt"));
        std::filesystem::remove(LeagueSubPath("news", "lnews.txt"));
        Game().RecordBroken = false;
        Hold(&Team(1, REC_HOME_RUNS), c.TeamValue, c.TeamHolder);
        Hold(&SubLeague(REC_HOME_RUNS), c.SubValue, c.SubHolder);
        RunRecordRow(Game(), row, HomeBatter(), *Game().HomeTeam(), c.Value);
        EXPECT_EQ(Team(1, REC_HOME_RUNS).CountValue, c.TeamAfter);
        EXPECT_EQ(SubLeague(REC_HOME_RUNS).CountValue, c.SubAfter);
        EXPECT_EQ(Items("tnews1.txt").size(), c.TeamLines);
        EXPECT_EQ(Items("lnews.txt").size(), c.LeagueLines);
        EXPECT_EQ(Game().RecordBroken, c.Flag);
        // The holder is checked only where the team entry took the value; in "below the team
        // record" 999 keeps 30.
        if (c.TeamAfter == c.Value) {
            EXPECT_EQ(Team(1, REC_HOME_RUNS).HolderId, 13);
        }
    }
}

// Only the prior-season history moves across each bound; the season totals of 300 at-bats and 150
// innings stay fixed.
TEST_F(RecordChecks, RookieTestsStopAtTheirBounds) {
    CPlayer& p = HomeBatter();
    p.BattingHistory[0].Year = 2000;
    p.BattingHistory[0].AtBats = 129;
    p.SeasonBatting.AtBats = 300;
    EXPECT_TRUE(IsRookieBatter(p));
    p.BattingHistory[0].AtBats = 130;
    EXPECT_FALSE(IsRookieBatter(p));
    p.PitchingHistory[0].Year = 2000;
    p.PitchingHistory[0].Innings = 25;
    p.SeasonPitching.Innings = 150;
    EXPECT_TRUE(IsRookiePitcher(p));
    p.PitchingHistory[0].Innings = 26;
    EXPECT_FALSE(IsRookiePitcher(p));
}

TEST_F(RecordChecks, ExhibitionsAndForeignSectionNumbersLeaveTheBookAlone) {
    // A freshly built book is the blank reference; the fixture's global book also starts fresh, so
    // any write at all shows up in the memcmp.
    const CRecordBook blank;
    HomeBats(HomeBatter());
    Game().IsExhibition = true;
    for (int hit = 0; hit < 6; ++hit) HomeRun();
    EXPECT_EQ(std::memcmp(&g_RecordBook->Record(), &blank.Record(), sizeof(CRecordBookRecord)), 0);

    Game().IsExhibition = false;
    // Team 200 in sub-league 7 lies outside the book's sections; six home runs still leave every
    // byte unchanged and write no league news.
    Game().HomeTeam()->TeamNumber = 200;
    Game().HomeTeam()->SubLeague = 7;
    for (int hit = 0; hit < 6; ++hit) HomeRun();
    EXPECT_EQ(std::memcmp(&g_RecordBook->Record(), &blank.Record(), sizeof(CRecordBookRecord)), 0);
    EXPECT_TRUE(Items("lnews.txt").empty());
}

// Every steal passes the stolen-base checks, a steal of third and the
// trailing runner's of a double steal too: the runner whose season and game
// steals reach the records takes them. A postseason or exhibition steal
// leaves the book alone. A steal of third stays out of the runner's week
// line (the game import reads the booking as the engine leaves it).
TEST_F(RecordChecks, EveryStealTakesTheStolenBaseRecordsItReaches) {
    // Runner 14 leads and runner 15 trails. Each entry is seeded at 40 season steals and 3 game
    // steals, held by 999.
    enum class Steal { Second, Third, Double };
    struct SCase {
        const char* Name;
        Steal Play;
        bool Postseason, Exhibition;
        int Holder, SeasonValue, GameValue;  // of the entries after the steal
    };
    const SCase cases[] = {
        {"steal of second", Steal::Second, false, false, 14, 40, 3},
        {"steal of third", Steal::Third, false, false, 14, 40, 3},
        {"double steal", Steal::Double, false, false, 15, 45, 4},
        {"postseason", Steal::Double, true, false, 999, 40, 3},
        {"exhibition", Steal::Double, false, true, 999, 40, 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        NewStatsGame();
        g_RecordBook->Clear();
        // Each case starts a new game and a blank book, so the postseason and exhibition flags are
        // the only changes between runs.
        g_League.InPostseason = c.Postseason ? 1 : 0;
        Game().IsExhibition = c.Exhibition;
        HomeBats(HomeBatter());
        HomeBatter().Bats = 'R';
        Game().PitchingTactic = TACTIC_PITCH;
        Game().OffensiveTactic = TACTIC_SWING_AWAY;
        CPlayer& lead = Player(14);
        CPlayer& trailing = Player(15);
        for (auto [runner, season, game] : {std::tuple{&lead, 39, 2}, std::tuple{&trailing, 44, 3}}) {
            Veteran(*runner);
            // Chained assignment sets speed and stealing ability both to 5.
            runner->Speed = runner->StealingAbility = 5;
            runner->SeasonBatting.StolenBases = static_cast<std::uint8_t>(season);
            runner->GameBattingLine.StolenBases = static_cast<std::uint8_t>(game);
            // Zeroed so the check at the end counts only this play's steal in the week line.
            runner->ThisWeekBatting.StolenBases = 0;
        }
        // Steal of second: lead on first and second empty. Steal of third: lead on second and
        // first empty. Double steal: trailing runner on first and lead on second.
        Game().RunnerOnFirst = c.Play == Steal::Second ? &lead : c.Play == Steal::Double ? &trailing : nullptr;
        Game().RunnerOnSecond = c.Play == Steal::Second ? nullptr : &lead;
        Hold(&Team(1, REC_STOLEN_BASES), 40, 999);
        Hold(&SubLeague(REC_STOLEN_BASES), 40, 999);
        Hold(&SubLeague(REC_STOLEN_BASES_IN_GAME), 3, 999);
        // Pitch, the runner goes, a clean throw, safe.
        ScriptRandomInts({{100, 10}, {c.Play == Steal::Second ? 100 : 150, 1}, {100, 50}, {100, 1}});
        // The StealThird argument is true only for the double steal, where the trailing runner
        // also takes second.
        ASSERT_TRUE(c.Play == Steal::Second ? Game().StealSecond() : Game().StealThird(c.Play == Steal::Double));
        // A successful steal leaves the lead runner on the base he took.
        ASSERT_EQ(c.Play == Steal::Second ? Game().RunnerOnSecond : Game().RunnerOnThird, &lead);

        for (const RecordEntry* entry : {&Team(1, REC_STOLEN_BASES), &SubLeague(REC_STOLEN_BASES)}) {
            EXPECT_EQ(entry->HolderId, c.Holder);
            EXPECT_EQ(entry->CountValue, c.SeasonValue);
        }
        EXPECT_EQ(SubLeague(REC_STOLEN_BASES_IN_GAME).HolderId, c.Holder);
        EXPECT_EQ(SubLeague(REC_STOLEN_BASES_IN_GAME).CountValue, c.GameValue);
        // The week line counts the steal of second only; in a double steal the lead runner steals
        // third, so his line stays at 0.
        EXPECT_EQ(lead.ThisWeekBatting.StolenBases, c.Play == Steal::Second ? 1 : 0);
    }
}

// A run batted in that the play takes back again (a runner who scores on
// the play's error without having earned his base, or a double play) never
// reaches the record book: a record is never above its holder's line. One
// that stays takes the records it reaches.
TEST_F(RecordChecks, ARunBattedInTakenBackTakesNoRecord) {
    struct SCase {
        const char* Name;
        // ErrorOnPlay and TwoOutError set the game's error flags; EarnedRunner sets the scoring
        // runner's flag; NoRbi marks a play that bats in no run.
        bool ErrorOnPlay, EarnedRunner, TwoOutError, NoRbi;
        bool Stays;
    };
    const SCase cases[] = {
        {"clean", false, true, false, false, true},
        {"on an error, unearned runner", true, false, false, false, false},
        {"on an error, earned runner", true, true, false, false, true},
        {"on an error after a two-out error", true, false, true, false, true},
        {"no runs batted in on the play", false, true, false, true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        NewStatsGame();
        g_RecordBook->Clear();
        CPlayer& batter = HomeBatter();
        Veteran(batter);
        HomeBats(batter);
        batter.SeasonBatting.RunsBattedIn = 99;
        batter.GameBattingLine.RunsBattedIn = 4;
        // One run batted in brings 99 to 100 and 4 to 5, tying each seeded entry. Only a tie that
        // stays changes the holders.
        Hold(&Team(1, REC_RBI), 100, 999);
        Hold(&SubLeague(REC_RBI), 100, 998);
        Hold(&SubLeague(REC_RBI_IN_GAME), 5, 997);
        CPlayer& runner = Player(14);
        // Runner 14 scores charged to the current pitcher.
        runner.ResponsiblePitcher = Game().Pitcher;
        runner.EarnedRunner = c.EarnedRunner ? 1 : 0;
        Game().ErrorOnPlay = c.ErrorOnPlay;
        // In the two-out case the runner is unearned and scores on an error, yet the run batted in
        // still stays.
        Game().TwoOutErrorThisInning = c.TwoOutError;
        Game().NoRbi = c.NoRbi;
        Game().ScoredRunners = {&runner};
        Game().CreditRuns(true);

        EXPECT_EQ(batter.SeasonBatting.RunsBattedIn, c.Stays ? 100 : 99);
        EXPECT_EQ(batter.GameBattingLine.RunsBattedIn, c.Stays ? 5 : 4);
        EXPECT_EQ(Team(1, REC_RBI).HolderId, c.Stays ? 13 : 999);
        EXPECT_EQ(SubLeague(REC_RBI).HolderId, c.Stays ? 13 : 998);
        EXPECT_EQ(SubLeague(REC_RBI_IN_GAME).HolderId, c.Stays ? 13 : 997);
        // A tie leaves the value where it was, so the counts are 100 and 5 either way; only
        // HolderId shows whether the run reached the book.
        for (const RecordEntry* entry : {&Team(1, REC_RBI), &SubLeague(REC_RBI)}) EXPECT_EQ(entry->CountValue, 100);
        EXPECT_EQ(SubLeague(REC_RBI_IN_GAME).CountValue, 5);
    }
}

// The book keeps the regular season's records: the checks of a game's end
// (a winner and a hitting streak that tie records held by others) take
// them in the regular season, and in the postseason leave the book as it
// was, as the checks of its plays do.
TEST_F(RecordChecks, APostseasonGameLeavesTheBookAsItWas) {
    for (const bool postseason : {false, true}) {
        SCOPED_TRACE(postseason ? "postseason" : "regular season");
        NewStatsGame();
        g_RecordBook->Clear();
        g_League.InPostseason = postseason ? 1 : 0;
        CPlayer& winner = AwayPitcher();
        Veteran(winner);
        // The decision step compares season wins as they stand, since AWinsRecordOfBothSections
        // sets 21 and announces 21. So 20 here ties 999's 20, and only the regular season takes
        // it.
        winner.SeasonPitching.Wins = 20;
        Game().PitchersUsed[SIDE_AWAY] = {&winner};
        Game().PitchersUsed[SIDE_HOME].clear();
        Game().WinningPitcher = &winner;
        Hold(&Team(2, REC_WINS), 20, 999);
        CPlayer& batter = HomeBatter();
        Veteran(batter);
        // With this game's hit the streak reaches 20, a tie with 998's entry.
        batter.CurrentHittingStreak = 19;
        Hold(&Team(1, REC_HITTING_STREAK), 20, 998);
        HomeBats(batter);
        Game().Inning = 3;
        // Inning 3 puts the single on the nine-inning entry, where one hit ties 997's 1.
        Hold(&SubLeague(REC_HITS_IN_GAME), 1, 997);
        // A copy of the book's whole record, compared bytewise after the game's steps.
        const CRecordBookRecord before = g_RecordBook->Record();

        Single();
        Game().RecordDecisionRecords();
        RecordBattingStreaks(Game(), SIDE_HOME);

        // The book is unchanged only in the postseason; in the regular season all three entries
        // pass to 26 and 13.
        EXPECT_EQ(std::memcmp(&g_RecordBook->Record(), &before, sizeof before) == 0, postseason);
        EXPECT_EQ(Team(2, REC_WINS).HolderId, postseason ? 999 : 26);
        EXPECT_EQ(Team(1, REC_HITTING_STREAK).HolderId, postseason ? 998 : 13);
        EXPECT_EQ(SubLeague(REC_HITS_IN_GAME).HolderId, postseason ? 997 : 13);
    }
}

// Away pitcher 26 with 21 wins beats both 20s, so the items go to team 2's tnews2.txt and the
// league news with "MED: ", sub-league first.
TEST_F(RecordChecks, AWinsRecordOfBothSectionsIsAnnouncedInOrder) {
    CPlayer& p = AwayPitcher();
    Veteran(p);
    p.SeasonPitching.Wins = 21;
    Game().PitchersUsed[SIDE_AWAY] = {&p};
    Game().PitchersUsed[SIDE_HOME].clear();
    Game().WinningPitcher = &p;
    Hold(&Team(2, REC_WINS), 20, 999);
    Hold(&SubLeague(REC_WINS), 20, 998);
    Game().RecordDecisionRecords();
    EXPECT_EQ(Items("lnews.txt"),
              (std::vector<std::string>{"1     MED: Pitcher Number26 sets a new season L1-Record for Wins with 21!!!",
                                        "1     MED: Pitcher Number26 sets a new season Mediancity-Record for Wins with 21!!!"}));
    EXPECT_EQ(Items("tnews2.txt"),
              (std::vector<std::string>{"1     Pitcher Number26 sets a new season L1-Record for Wins with 21!!!",
                                        "1     Pitcher Number26 sets a new season Team-Record for Wins with 21!!!"}));
    // RecordBroken stays unset here even though two entries changed hands.
    EXPECT_FALSE(Game().RecordBroken);
}

// 11 losses beat the team's 10 but not the sub-league's 12. The single team item ends in "." where
// the others end in "!!!", and lnews gets nothing.
TEST_F(RecordChecks, ALossesRecordEndsWithAFullStopAndStaysOutOfTheLeagueNews) {
    CPlayer& p = AwayPitcher();
    Veteran(p);
    p.SeasonPitching.Losses = 11;
    Game().PitchersUsed[SIDE_AWAY] = {&p};
    Game().PitchersUsed[SIDE_HOME].clear();
    Game().LosingPitcher = &p;
    Hold(&Team(2, REC_LOSSES), 10, 999);
    Hold(&SubLeague(REC_LOSSES), 12, 998);
    Game().RecordDecisionRecords();
    EXPECT_EQ(Items("tnews2.txt"),
              std::vector<std::string>{"1     Pitcher Number26 sets a new season Team-Record for Losses with 11."});
    EXPECT_TRUE(Items("lnews.txt").empty());
}

} // namespace
