// The introductions of pitchers (with the opening of the game) and of
// batters, with their game, situation, season and leader lines.
#include <gtest/gtest.h>

#include "game/EventCodes.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/DrawnCommentary.h"
#include "game/commentary/LeagueNamesForTest.h"
#include "game/commentary/PlayTestGame.h"

namespace {

using Setup = std::function<void(PlayTestGame&)>;

// With reliever 1 the expected lines are reliever openings; with 0 (used in the starters test)
// they are starter openings.
std::function<void(PlayTestGame&)> Introduce(int reliever) {
    return [reliever](PlayTestGame& t) { IntroducePitcher(*t.game, reliever); };
}

// Wraps CommentNewBatter as the action, so each batter case checks only the lines that call
// writes.
std::function<void(PlayTestGame&)> NewBatter() {
    return [](PlayTestGame& t) { CommentNewBatter(*t.game); };
}

// The home team's pitcher before the first pitch of the top of the first.
void HomeStarter(PlayTestGame& t) {
    // IntroducedInGame is set to 0 along with the park, attendance and team numbers that the
    // starter cases quote. The 31000 attendance shows up in the crowd lines unless a case
    // overrides it. The team numbers (home 2, away 1) are the ones the opponent indices in the
    // tests below refer to.
    t.game->Pitcher->IntroducedInGame = 0;
    // A park is created only when the game has none, so an existing one keeps its other fields and
    // only the name is set.
    if (!t.game->Park) t.game->Park = std::make_unique<CPark>();
    CopyToFixedBuffer("Velk Park", t.game->Park->Name);
    t.game->Attendance = 31000;
    t.game->HomeTeam()->TeamNumber = 2;
    t.game->AwayTeam()->TeamNumber = 1;
}

// Every count is narrowed by the casts: innings to 16 bits and the rest to 8 bits. Values above
// 255 wins, losses, saves, starts or shutouts would not survive the cast. started = 1 with 0
// innings is what the first-start cases pass.
void Season(CPlayer& p, int innings, double era, int wins, int losses, int saves, int started, int shutouts) {
    p.SeasonPitching.Innings = static_cast<std::uint16_t>(innings);
    p.SeasonPitching.Era = era;
    p.SeasonPitching.Wins = static_cast<std::uint8_t>(wins);
    p.SeasonPitching.Losses = static_cast<std::uint8_t>(losses);
    p.SeasonPitching.Saves = static_cast<std::uint8_t>(saves);
    p.SeasonPitching.GamesStarted = static_cast<std::uint8_t>(started);
    p.SeasonPitching.Shutouts = static_cast<std::uint8_t>(shutouts);
}

// league stays alive for the whole RunDrawnCases call. Its league name appears in the leader lines
// expected below, such as "leads the Coastal League in saves".
TEST(PitcherIntroduction, Relievers) {
    LeagueNamesForTest league;
    // The cases show the reliever rules: under five innings gives a single line and no prompt
    // mark. Otherwise the ERA is printed with two decimals and followed by whichever of wins,
    // losses and saves are non-zero.
    RunDrawnCases({
        {"fewer than five innings: one line and no prompt",
         [](PlayTestGame& t) { Season(*t.game->Pitcher, 4, 1.0, 1, 0, 0, 0, 0); }, Introduce(1), DrawScript().Int(2, 3),
         {"Now pitching for Lakeside: F1 Pitts."}},
        {"one loss and nothing else",
         [](PlayTestGame& t) { Season(*t.game->Pitcher, 20, 3.5, 0, 1, 0, 0, 0); }, Introduce(1),
         DrawScript().Int(1, 3).Coin(true),
         {"The new pitcher for Lakeside: F1 Pitts.", "He has an ERA of 3.50,", "with 1 loss,", kPromptMark}},
        {"the whole record runs together",
         [](PlayTestGame& t) { Season(*t.game->Pitcher, 60, 2.25, 11, 4, 2, 0, 0); }, Introduce(1),
         DrawScript().Int(3, 3).Coin(true),
         {"Taking the mound for Lakeside: F1 Pitts.", "He has an ERA of 2.25,", "with 11 wins,4 losses,2 saves.",
          kPromptMark}},
        {"postseason figures, the saves leader quoted with the season saves",
         [](PlayTestGame& t) {
             // In the postseason the ERA and opponent average come from PostseasonPitching (2.00,
             // .210), while the saves leader line still quotes the 30 season saves.
             t.game->IsPostseasonGame = true;
             Season(*t.game->Pitcher, 70, 2.5, 3, 2, 30, 0, 0);
             t.game->Pitcher->PostseasonPitching.Era = 2.0;
             t.game->Pitcher->PostseasonPitching.OpponentAverage = 0.21;
             // Rank index 8 is the saves rank. Rank 1 is told, and the next case shows that rank 6
             // is dropped.
             t.game->Pitcher->LeaderRanks[8] = 1;
         },
         Introduce(1), DrawScript().Int(1, 3).Coin(false),
         {"The new pitcher for Lakeside: F1 Pitts.", "He has an ERA of 2.00,", "and opponents are batting .210 against him.",
          "He leads the Coastal League in saves with 30!", kPromptMark}},
        {"a saves rank below fifth is not told",
         [](PlayTestGame& t) {
             Season(*t.game->Pitcher, 70, 2.5, 0, 0, 12, 0, 0);
             t.game->Pitcher->LeaderRanks[8] = 6;
         },
         Introduce(1), DrawScript().Int(1, 3).Coin(true),
         {"The new pitcher for Lakeside: F1 Pitts.", "He has an ERA of 2.50,", "with 12 saves.", kPromptMark}},
    });
}

// Starter cases run on top of HomeStarter. Each adds the season, postseason or standings state
// behind one kind of opening line.
TEST(PitcherIntroduction, Starters) {
    LeagueNamesForTest league;
    RunDrawnCases({
        {"the away starter gets no opening; a first start ends the block",
         [](PlayTestGame& t) {
             HomeStarter(t);
             // The home side bats and the away side fields, with the pitcher placed in the away
             // pitcher slot. The starter is therefore told as Rivertown's, and the welcome block
             // is not written.
             t.game->BattingSide = SIDE_HOME;
             t.game->FieldingSide = SIDE_AWAY;
             t.game->AwayTeam()->GameFielders[POS_PITCHER] = t.game->Pitcher;
             Season(*t.game->Pitcher, 0, 0, 0, 0, 0, 1, 0);
         },
         Introduce(0), DrawScript().Int(3, 3).Coin(true),
         {"F1 Pitts is starting for Rivertown.", "This is his first start this season.", kPromptMark}},
        {"opening day, a sellout, ranks in ERA and wins, a good March counted as April",
         [](PlayTestGame& t) {
             HomeStarter(t);
             // g_League is a global, not part of the per-case game. Month 3 is set together with
             // MonthPitching[0], and the case name says March counts as April there; the expected
             // month line quotes 3-0 and 1.50 from that entry.
             g_League.Month = 3;
             t.game->IsSellout = true;
             CPlayer& p = *t.game->Pitcher;
             // Throwing left gives the "LHP" prefix on the name line.
             p.Throws = 'L';
             Season(p, 40, 2.95, 3, 1, 0, 5, 1);
             // Index 5 is told as the ERA rank ("3rd best ERA") and index 6 as the wins rank ("1st
             // in wins").
             p.LeaderRanks[5] = 3;
             p.LeaderRanks[6] = 1;
             p.MonthPitching[0].Wins = 3;
             p.MonthPitching[0].Era = 1.5;
             p.PitchingRates.Era = 3.2;
         },
         Introduce(0), DrawScript().Int(3, 3).Int(2, 3).Int(2, 3).Int(2, 3).Coin(false).Coin(true).Coin(false),
         {"Welcome to Velk Park!", "Lakeside will host Rivertown today...", "It's opening day in Lakeside!!!",
          "A crowd of 31000 is on hand tonight.", "That's a sellout!", "The starting pitcher for Lakeside today:",
          "LHP F1 Pitts.", "He`s starting for the 5th time this year.", "He has an ERA of 2.95 and a record of 3-1.",
          "He also pitched one shutout.", "He has the 3rd best ERA in the Coastal League,", "he`s 1st in wins, too!",
          "He`s had a pretty succesful month,", "with a record of 3-0 and an ERA of 1.50!!", kPromptMark}},
        {"a nickname names a team with are; the season series led by the home team",
         [](PlayTestGame& t) {
             HomeStarter(t);
             t.game->Attendance = 25000;
             // With a nickname set, the away team is named "the Rivers", and the expected text
             // pairs it with "are".
             CopyToFixedBuffer("Rivers", t.game->AwayTeam()->Nickname);
             t.game->HomeTeam()->HomeWins = 3;
             // The head-to-head entries on both teams are filled so the series line reads "led by
             // Lakeside, 5-2".
             t.game->AwayTeam()->WinsAgainst[2] = 2;
             t.game->AwayTeam()->LossesAgainst[1] = 5;
             t.game->HomeTeam()->WinsAgainst[1] = 5;
             t.game->HomeTeam()->LossesAgainst[0] = 2;
             Season(*t.game->Pitcher, 0, 0, 0, 0, 0, 1, 0);
         },
         Introduce(0), DrawScript().Int(1, 3).Int(1, 3).Int(3, 3).Int(1, 3).Int(1, 3).Coin(false),
         {"Welcome to Velkaran Baseball!", "The game between the Rivers and Lakeside begins soon...",
          "The season series between both teams...", "is led by Lakeside, 5-2.", "25000 fans have come to the ballpark today.",
          "F1 Pitts gets the start ", "for Lakeside today.", "He`s starting for the first time this year.", kPromptMark}},
        {"the standings of both teams",
         [](PlayTestGame& t) {
             HomeStarter(t);
             CopyToFixedBuffer("Rivers", t.game->AwayTeam()->Nickname);
             // The expected standings line gives each team's record and division place: away 10-5
             // in 1st, home 7-8 in 3rd.
             t.game->HomeTeam()->HomeLosses = 1;
             t.game->AwayTeam()->Wins = 10;
             t.game->AwayTeam()->Losses = 5;
             t.game->AwayTeam()->DivisionPosition = 1;
             t.game->HomeTeam()->Wins = 7;
             t.game->HomeTeam()->Losses = 8;
             t.game->HomeTeam()->DivisionPosition = 3;
             Season(*t.game->Pitcher, 0, 0, 0, 0, 0, 1, 0);
         },
         Introduce(0), DrawScript().Int(1, 3).Int(3, 3).Int(2, 3).Int(3, 3).Int(3, 3).Coin(true),
         {"Welcome to Velkaran Baseball!", "Todays game is the Rivers at Lakeside...",
          "the Rivers are 10-5, 1st place in their division,", "and Lakeside is 7-8, 3rd place in theirs.",
          "31000 people are going to watch this game.", "F1 Pitts is starting for Lakeside.",
          "This is his first start this season.", kPromptMark}},
        {"the all-star game: two lines and no team records",
         [](PlayTestGame& t) {
             HomeStarter(t);
             // With the all-star key the welcome is two lines, and no series or standings lines
             // follow.
             t.game->GameKey = GAME_KEY_ALL_STAR;
             Season(*t.game->Pitcher, 0, 0, 0, 0, 0, 1, 0);
         },
         Introduce(0), DrawScript().Int(3, 3).Coin(true),
         {"Welcome to Velk Park,", "for the 2001 VELK All-Star Game!!", "F1 Pitts is starting for Lakeside.",
          "This is his first start this season.", kPromptMark}},
        {"the last game of a tied final series, with the postseason numbers",
         [](PlayTestGame& t) {
             HomeStarter(t);
             t.game->IsPostseasonGame = true;
             // Round 2, game 7, 3 wins apiece with 4 needed, and the deciding flag set: the
             // expected lines call it game seven of the World Series and say the winner takes it
             // all.
             t.game->PlayoffRound = 2;
             t.game->SeriesGameNumber = 7;
             t.game->AwaySeriesWins = t.game->HomeSeriesWins = 3;
             t.game->SeriesWinsNeeded = 4;
             t.game->IsDecidingGame = true;
             CPlayer& p = *t.game->Pitcher;
             // Postseason starts of 3 give "start number 3 in the playoffs". The ERA, wins and
             // shutouts shown are the postseason ones.
             p.PostseasonPitching.GamesStarted = 3;
             p.PostseasonPitching.Era = 1.8;
             p.PostseasonPitching.Wins = 2;
             p.PostseasonPitching.Shutouts = 2;
         },
         Introduce(0), DrawScript().Coin(true).Int(3, 3).Coin(true).Coin(false).Coin(false),
         {"Welcome to game seven", "of the World Series!!", "The series is tied at 3.",
          "So the winner of this one takes it all!", "F1 Pitts is starting for Lakeside.",
          "This is start number 3 for him in the playoffs.", "Here`s how he performed in the playoffs:",
          "He has an ERA of 1.80 and a record of 2-0.", "He also has 2 shutouts.", kPromptMark}},
        {"a team one win from the next round",
         [](PlayTestGame& t) {
             HomeStarter(t);
             t.game->IsPostseasonGame = true;
             // Round 1 is told as the Semifinals. The away team at 3 wins of the 4 needed gets the
             // "if Rivertown wins this one" pair of lines.
             t.game->PlayoffRound = 1;
             t.game->SeriesGameNumber = 4;
             t.game->AwaySeriesWins = 3;
             t.game->SeriesWinsNeeded = 4;
             t.game->Pitcher->PostseasonPitching.GamesStarted = 1;
         },
         Introduce(0), DrawScript().Coin(false).Int(3, 3),
         {"Let`s get ready for game four", "of the Semifinals!!", "Rivertown leads the series 3-0!",
          "So if Rivertown wins this one,", "they`ll advance to the World Series!!", "F1 Pitts is starting for Lakeside.",
          "This is his first start in postseason.", kPromptMark}},
    });
}

// A batter who has been up before: opening "Now up..." and the plain name
// line (no uniform number, the short form of an empty lineup spot).
DrawScript PlainNameDraws() { return DrawScript().Int(1, 6).Coin(false).Int(1, 2); }
// kOpening and kNameLine are the two lines PlainNameDraws produces for Tom Baker. The batter cases
// share them as their first two expected lines.
constexpr const char* kOpening = "Now up...";
constexpr const char* kNameLine = "Now up... Tom Baker.";

// Sets plate appearances, at-bats and hits of the game line, each cast to 16 bits, then runs more
// for the rest of the case's state.
Setup GameLine(int pa, int ab, int h, Setup more = nullptr) {
    return [=](PlayTestGame& t) {
        SplitBattingLine& g = t.batter->GameBattingLine;
        g.PlateAppearances = static_cast<std::uint16_t>(pa);
        g.AtBats = static_cast<std::uint16_t>(ab);
        g.Hits = static_cast<std::uint16_t>(h);
        if (more) more(t);
    };
}

TEST(BatterIntroduction, NameAndGameSoFar) {
    RunWriterCases({
        {"uniform number, hitless with strikeouts, then close and late",
         GameLine(3, 3, 0, [](PlayTestGame& t) {
             // Uniform number 24 gives the "Number 24, Tom Baker." name line.
             t.batter->UniformNumber = 24;
             t.batter->GameBattingLine.Strikeouts = 2;
             t.game->RunnersInScoringPosition = true;
             t.batter->ScoringPositionBatting.AtBats = 2;  // too few: the late-and-close line is tried
             t.game->LateAndClose = true;
             SplitBattingLine& late = t.batter->CloseLateBatting;
             late.AtBats = 10;
             late.Hits = 3;
             late.HomeRuns = 1;
             late.RunsBattedIn = 4;
             late.Average = 0.3;
         }),
         NewBatter(), DrawScript().Int(2, 6).Coin(true).Coin(true).Int(2, 4).Coin(false).Coin(false),
         {"At bat...", "Number 24, Tom Baker.", "He`s 0 for 3, striking out twice.",
          "He's batting .300, with 1 HR and 4 RBI in close/late situatios."}},
        {"position and nickname; two homers told as twice; runners in scoring position",
         GameLine(3, 3, 2, [](PlayTestGame& t) {
             CopyToFixedBuffer("Slugger", t.batter->Nickname);
             // Lineup spot 0 carries the position, and with a nickname set the name line reads
             // "the centerfielder Slugger".
             t.game->AwayTeam()->GameLineup[0].Position = POS_CENTER_FIELD;
             t.batter->GameBattingLine.HomeRuns = 2;
             t.batter->GameBattingLine.RunsBattedIn = 3;
             t.game->RunnersInScoringPosition = true;
             SplitBattingLine& s = t.batter->ScoringPositionBatting;
             s.AtBats = 20;
             s.Hits = 6;
             s.HomeRuns = 2;
             s.RunsBattedIn = 10;
         }),
         NewBatter(),
         DrawScript().Int(1, 6).Coin(false).Int(2, 2).Int(1, 5).Coin(false).Coin(true).Coin(true).Coin(false).Coin(true),
         {kOpening, "the centerfielder Slugger", "He has homered already twice.",
          "With runners in scoring position he's 6 for 20,", "with 2 HR and 10 RBI this season."}},
        {"a pinch runner is announced like the opening; four hits and RBI",
         GameLine(4, 4, 4, [](PlayTestGame& t) {
             // The pinch-runner position makes the name line repeat the opening, as in "Coming to
             // the plate... Tom Baker.".
             t.game->AwayTeam()->GameLineup[0].Position = POS_PINCH_RUNNER;
             t.batter->GameBattingLine.RunsBattedIn = 2;
         }),
         NewBatter(), DrawScript().Int(5, 6).Coin(false).Int(1, 2).Coin(true),
         {"Coming to the plate...", "Coming to the plate... Tom Baker.", "He already has 4 base-hits and 2 RBI!!"}},
        {"a perfect day without extras ends with !", GameLine(2, 2, 2), NewBatter(), PlainNameDraws().Coin(false),
         {kOpening, kNameLine, "He`s 2 for 2!"}},
        {"one for three with a double",
         GameLine(3, 3, 1, [](PlayTestGame& t) { t.batter->GameBattingLine.Doubles = 1; }), NewBatter(),
         PlainNameDraws().Coin(true), {kOpening, kNameLine, "He is 1 for 3 with 1 2B."}},
        {"a homer in his only time up",
         GameLine(1, 1, 1, [](PlayTestGame& t) { t.batter->GameBattingLine.HomeRuns = 1; }), NewBatter(),
         PlainNameDraws().Coin(false).Coin(false), {kOpening, kNameLine, "He already homered in this game!"}},
        {"hitless with a walk",
         GameLine(3, 2, 0, [](PlayTestGame& t) { t.batter->GameBattingLine.Walks = 1; }), NewBatter(),
         PlainNameDraws().Int(3, 3).Coin(true), {kOpening, kNameLine, "He has no hits in 2 AB, with 1 walk."}},
        {"an out in play first time up says nothing", GameLine(1, 1, 0), NewBatter(), PlainNameDraws(),
         {kOpening, kNameLine}},
    });
}

// Plate appearances are reset to 0 so the batter counts as up for the first time. The season line
// filled here (300 AB, .331, 20 2B, 25 HR, 80 RBI) supplies the figures quoted in the leader
// lines. Team numbers are fixed so that log opponent 2 is told as Lakeside.
Setup FirstTimeUp(Setup more) {
    return [=](PlayTestGame& t) {
        t.batter->GameBattingLine.PlateAppearances = 0;
        t.game->HomeTeam()->TeamNumber = 2;
        t.game->AwayTeam()->TeamNumber = 1;
        BattingLine& s = t.batter->SeasonBatting;
        s.AtBats = 300;
        s.Average = 0.331;
        s.Doubles = 20;
        s.HomeRuns = 25;
        s.RunsBattedIn = 80;
        if (more) more(t);
    };
}

// Writes one game-log entry, narrowing each value to 8 bits. Entries may be written in any order.
void LogGame(CPlayer& p, int index, int opponent, int ab, int h, int k, int day) {
    BattingGameLogEntry& e = p.BattingGameLog[index];
    e.Opponent = static_cast<std::uint8_t>(opponent);
    e.AtBats = static_cast<std::uint8_t>(ab);
    e.Hits = static_cast<std::uint8_t>(h);
    e.Strikeouts = static_cast<std::uint8_t>(k);
    e.Day = static_cast<std::uint8_t>(day);
    // The count grows to the highest index written plus one: writing index 2 before index 0 gives
    // 3 either way.
    p.BattingGameLogCount = std::max(p.BattingGameLogCount, index + 1);
}

// The cases exercise the first-time-up lines: versus this opponent, streaks, home or road split,
// yesterday's game, pinch hitting and leader ranks.
TEST(BatterIntroduction, FirstTimeUp) {
    LeagueNamesForTest league;
    RunWriterCases({
        {"bad numbers against this team, streaks, two leader ranks",
         FirstTimeUp([](PlayTestGame& t) {
             // Two games against opponent 2 at 1 for 6 and 1 for 4 total 2 for 10, told as ".200
             // AVG (2 for 10)". The RBI set on the second entry gives "1 RBI".
             LogGame(*t.batter, 0, 2, 6, 1, 0, 1);
             LogGame(*t.batter, 1, 2, 4, 1, 0, 2);
             t.batter->BattingGameLog[1].RunsBattedIn = 1;
             t.batter->CurrentHittingStreak = 21;
             t.batter->CurrentRbiStreak = 5;
             t.batter->CurrentHomeRunStreak = 3;
             // Index 1 is told as the batting rank (2nd with .331) and index 3 as the homerun rank
             // (4th with 25).
             t.batter->LeaderRanks[1] = 2;
             t.batter->LeaderRanks[3] = 4;
         }),
         NewBatter(),
         PlainNameDraws().Coin(true).Coin(false).Int(3, 3).Coin(true).Int(2, 5).Coin(false).Coin(true),
         {kOpening, kNameLine, "His numbers against Lakeside this year:", ".200 AVG (2 for 10), with 0 HR and 1 RBI.",
          "Lakeside pitchers have given him lots of trouble!", "Tom has a 21-game hitting streak going!", "WOW!",
          "Tom has RBIs in 5 consecutive games!", "Tom has homered in 3 consecutive games!!",
          "He is 2nd in the Coastal League in batting with .331,", "he`s 4th in homeruns with 25, too!"}},
        {"on the road, yesterday's hitless game, as a pinch hitter, the RBI leader",
         FirstTimeUp([](PlayTestGame& t) {
             SplitBattingLine& road = t.batter->AwayBatting;
             road.AtBats = 40;
             road.Hits = 12;
             road.HomeRuns = 3;
             road.RunsBattedIn = 9;
             road.Average = 0.3;
             // Three logged games on days 12, 13 and 14. The last one, 0 for 4 with 2 K, is the
             // one told as "yesterdays game".
             LogGame(*t.batter, 0, 5, 4, 2, 0, 12);
             LogGame(*t.batter, 1, 5, 4, 1, 0, 13);
             LogGame(*t.batter, 2, 5, 4, 0, 2, 14);
             // Playing as a pinch hitter brings in the PinchHittingBatting split (.400, 0 HR, 1
             // RBI).
             t.batter->GamePosition = POS_PINCH_HITTER;
             SplitBattingLine& pinch = t.batter->PinchHittingBatting;
             pinch.AtBats = 5;
             pinch.Hits = 2;
             pinch.RunsBattedIn = 1;
             pinch.Average = 0.4;
             // Index 4 is the RBI rank; first place gives "leads ... in RBI with 80", taken from
             // the season line.
             t.batter->LeaderRanks[4] = 1;
         }),
         NewBatter(), PlainNameDraws().Coin(false).Coin(true).Coin(true).Coin(false),
         {kOpening, kNameLine, "His numbers on the road this season: .300,", "with 3 HR and 9 RBI.",
          "In yesterdays game he was 0 for 4, 2 K.", "He's batting .400, with 0 HR and 1 RBI as a pinch hitter.",
          "He leads the Coastal League in RBI with 80!"}},
        {"few at-bats against this team: no opponent line and no home line either",
         FirstTimeUp([](PlayTestGame& t) {
             // A single 4-for-4 game against this team is not enough at-bats for the opponent
             // line. The 40 road at-bats give no home or road line either, as the case name
             // states.
             LogGame(*t.batter, 0, 2, 4, 4, 0, 1);
             t.batter->AwayBatting.AtBats = 40;
         }),
         NewBatter(), PlainNameDraws().Coin(true), {kOpening, kNameLine}},
        {"the triple crown needs a season behind it: read from the season's at-bats",
         FirstTimeUp([](PlayTestGame& t) {
             // With 300 season at-bats and first place in all three ranks, a combined triple-crown
             // line is expected.
             t.batter->SeasonBatting.Average = 0.35;
             t.batter->SeasonBatting.HomeRuns = 40;
             t.batter->SeasonBatting.RunsBattedIn = 120;
             t.batter->LeaderRanks[1] = t.batter->LeaderRanks[3] = t.batter->LeaderRanks[4] = 1;
         }),
         NewBatter(), PlainNameDraws().Coin(false),
         {kOpening, kNameLine, "He leads the Coastal League in all triple crown categories,",
          "with .350, 40 homers and 120 RBI!! Wow, he`s hot!"}},
        {"triple-crown ranks over 70 at-bats or fewer are told one by one",
         FirstTimeUp([](PlayTestGame& t) {
             // At 70 season at-bats the same three first places are told one by one instead of as
             // a triple crown.
             t.batter->SeasonBatting.AtBats = 70;
             t.batter->SeasonBatting.Average = 0.35;
             t.batter->LeaderRanks[1] = t.batter->LeaderRanks[3] = t.batter->LeaderRanks[4] = 1;
         }),
         NewBatter(), PlainNameDraws().Coin(false),
         {kOpening, kNameLine, "He leads the Coastal League in batting with .350,", "he`s 1st in homeruns with 25, too,",
          "he`s 1st in RBI with 80, too!"}},
        {"the batting leader in the postseason is the champion; no home or road line",
         FirstTimeUp([](PlayTestGame& t) {
             // In a postseason game the batting leader is called the batting champion, and no home
             // or road line is written.
             t.game->IsPostseasonGame = true;
             t.batter->AwayBatting.AtBats = 40;
             t.batter->LeaderRanks[1] = 1;
         }),
         NewBatter(), PlainNameDraws().Coin(false),
         {kOpening, kNameLine, "He is the Coastal League batting champion with .331!"}},
        {"a doubles leader without an average rank",
         FirstTimeUp([](PlayTestGame& t) {
             // A doubles rank of 1 (index 2) is told first, and the RBI rank of 7 is then added as
             // "7th in RBI".
             t.batter->LeaderRanks[2] = 1;
             t.batter->LeaderRanks[4] = 7;
         }),
         NewBatter(), PlainNameDraws().Coin(false),
         {kOpening, kNameLine, "He leads the Coastal League in doubles with 20,", "he`s 7th in RBI with 80, too!"}},
    });
}

} // namespace
