// What an imported game gives is derived from its game lines and the
// league's own records: a real exported game, edited one kind of forgery a
// row (players who could not play, credits without a line, counters only a
// game's rules move, fields no game changes, fielding and counts beyond the
// line, fatigue, the game log, standings, attendance, money
// beyond its draws, a collapse the engine's cannot reach, a status the
// game's reset cannot leave, stored rates no refresh gives), is
// refused by name with every league file as it was; a real game of a player
// already playing hurt and hurt again imports.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/Attendance.h"
#include "game/Game.h"
#include "game/GameFinances.h"
#include "records/Park.h"
#include "season/gameimport/GameImportFixture.h"
#include "season/gameimport/ImportedSplits.h"
#include "season/gameimport/ImportedDerivation.h"

namespace {

using namespace gameimport;

// Looks the id up in the league's own team record, not the file's, and searches only the slots
// from kActiveSlots.First up to kActiveSlots.End. A player the file lists who sits outside that
// span of the league's roster is never picked as benched.
bool OnActiveRoster(const SExportedTeam& side, int id) {
    const CTeamRecord team = LeagueTeam(side);
    return std::find(std::begin(team.PlayerSlots) + kActiveSlots.First, std::begin(team.PlayerSlots) + kActiveSlots.End,
                     id) != std::begin(team.PlayerSlots) + kActiveSlots.End;
}

// A fit player of the active roster who sat the game out: a pitcher or not.
SFilePlayer Benched(SGameResultFile& f, bool pitcher) {
    // Scans the home side before the away side and returns the first player who has an empty game
    // line, no injury days in the file's record, the wanted pitcher flag, and a place on the
    // league's active roster. The forgery rows then edit the file through the Body and Line it
    // returns.
    for (SExportedTeam* side : {&f.Home, &f.Away})
        for (std::size_t i = 0; i < side->Lines.size(); ++i) {
            const PlayerRecord& body = side->Players[i];
            if (EmptyLine(side->Lines[i]) && body.InjuryDays == 0 && (body.IsPitcher != 0) == pitcher &&
                OnActiveRoster(*side, body.PlayerId))
                return {side->Players[i], side->Lines[i]};
        }
    // The forgery loop catches this, records the row's name with the message as a failure, and
    // goes on to the next row without importing anything.
    throw std::runtime_error("no benched player in the file");
}

// Needs at least one at-bat, so the streaks row forges streaks for a player who really batted and
// really went without a hit.
SFilePlayer Hitless(SGameResultFile& f) {
    return FindPlayer(f, [](const CExportedGameLine& l) { return l.Batting.AtBats > 0 && l.Batting.Hits == 0; });
}
// Needs at least one at-bat and no home run, so the longest-home-run row writes distances that no
// play of his in the game produced.
SFilePlayer WithoutHomeRun(SGameResultFile& f) {
    return FindPlayer(f, [](const CExportedGameLine& l) { return l.Batting.AtBats > 0 && l.Batting.HomeRuns == 0; });
}
// Needs a hit and no walk in the game line. The rows that take one hit off a split or period line
// therefore always have a hit there to take.
SFilePlayer WithAHit(SGameResultFile& f) {
    return FindPlayer(f, [](const CExportedGameLine& l) { return l.Batting.Hits > 0 && l.Batting.Walks == 0; });
}
// A tie is read as a home win here and as an away loss in Losers. For example, AwayRuns 3 and
// HomeRuns 3 give the home side from Winners and the away side from Losers.
SExportedTeam& Winners(SGameResultFile& f) { return f.Trailer.AwayRuns > f.Trailer.HomeRuns ? f.Away : f.Home; }
SExportedTeam& Losers(SGameResultFile& f) { return f.Trailer.AwayRuns > f.Trailer.HomeRuns ? f.Home : f.Away; }

// Player ids start at 1: id 1 is g_Players[0]. This returns the league's record as it stood before
// the game, which is what the forgeries compare the file's record against.
const PlayerRecord& Own(int id) { return g_Players[id - 1]->Body(); }

// A player whose file record, against his league record, is wanted.
SFilePlayer FindBody(SGameResultFile& f, const std::function<bool(const PlayerRecord&, const PlayerRecord&)>& wanted) {
    // Visits the away side before the home side, unlike Benched. The predicate is given the file's
    // record first and the league's record second, so it can ask what the game changed.
    for (SExportedTeam* side : {&f.Away, &f.Home})
        for (std::size_t i = 0; i < side->Lines.size(); ++i)
            if (wanted(side->Players[i], Own(side->Players[i].PlayerId))) return {side->Players[i], side->Lines[i]};
    // As with Benched, the loop reports this as a failure of the row that asked for the player.
    throw std::runtime_error("no such player in the file");
}
// A batter of the game, fit before it, whom the file puts out for the
// season with an injury of the game: the best of the home side, or the
// first of the visitors.
SFilePlayer InjuredForTheSeason(SGameResultFile& f, bool bestOfHome) {
    // For the home side the loop keeps looking for the batter with the highest Value. For the away
    // side it stops at the first batter who qualifies.
    SExportedTeam& side = bestOfHome ? f.Home : f.Away;
    // Lines.size() marks that no batter has been chosen yet.
    std::size_t chosen = side.Lines.size();
    for (std::size_t i = 0; i < side.Lines.size(); ++i) {
        const PlayerRecord& b = side.Players[i];
        // Skips anyone who had no plate appearance, anyone the file already shows injured, and
        // pitchers, so the injury is the only new thing about the chosen batter.
        if (side.Lines[i].Batting.PlateAppearances == 0 || b.InjuryDays != 0 || b.IsPitcher) continue;
        // The first batter who qualifies is always taken. On the home side a later one replaces
        // him only with a strictly higher Value: Values 40, 55 and 50 end on the 55, and a tie
        // keeps the earlier batter.
        if (chosen == side.Lines.size() || (bestOfHome && b.Value > side.Players[chosen].Value)) chosen = i;
        // The continue above lets this break run only after someone has qualified, so on the away
        // side the first fit batter is the one chosen.
        if (!bestOfHome) break;
    }
    // If the sentinel is still in place, no batter qualified.
    if (chosen == side.Lines.size()) throw std::runtime_error("no fit batter in the file");
    SFilePlayer p{side.Players[chosen], side.Lines[chosen]};
    // Gives him an injury while making a catch that lasts kInjuryOutForSeason. This is the only
    // case in which the engine may lower his ratings, and the rows using this helper go on to
    // forge those ratings.
    InjureInFile(p, INJURY_MAKING_CATCH, kInjuryOutForSeason);
    return p;
}
// Uses the same test as StartingPitcher below: the first pitcher whose game line shows a start.
SFilePlayer Starter(SGameResultFile& f) {
    return FindPlayer(f, [](const CExportedGameLine& l) { return l.Pitching.GamesStarted > 0; });
}
// Requires both a hit allowed and a strikeout. The month and week rows then always have one of
// each to take off.
SFilePlayer PitcherWhoAllowed(SGameResultFile& f) {
    return FindPlayer(f, [](const CExportedGameLine& l) { return l.Pitching.Hits > 0 && l.Pitching.Strikeouts > 0; });
}
// Of two lines that divide the game line, the one whose count grew.
template <typename Line, typename Count>
Line& GrownPart(Line& left, Line& right, const Line& leagueLeft, Count Line::*count) {
    // If the league's left count differs from the file's left count, the game's plays went to the
    // left line. Otherwise right is returned, including the case where neither changed, so the
    // row's edit then lands on the right line.
    return left.*count != leagueLeft.*count ? left : right;
}
// The position at which a player's fielding count grew in the file, 0 none.
template <typename Count>
int GrownAt(const PlayerRecord& body, const PlayerRecord& own, Count FieldingLine::*count) {
    // Positions are numbered 1 to 9 here. The first position whose count differs between the file
    // and the league is returned. The FindBody predicates that use this first make sure it is not
    // 0.
    for (int pos = 1; pos <= 9; ++pos)
        if (body.FieldingByPosition[pos].*count != own.FieldingByPosition[pos].*count) return pos;
    return 0;
}
double PercentOf(const FieldingLine& line, double kept) {
    // Computes (putouts + assists) / chances. For example, 7 putouts and 2 assists in 10 chances
    // give 0.9. With no chances it returns the value passed in, which avoids dividing by zero.
    return line.TotalChances != 0 ? static_cast<double>(line.Putouts + line.Assists) / line.TotalChances : kept;
}


// A side's money as the league's before the game plus one draw's share.
void SetDrawn(SExportedTeam& side, std::int32_t CTeamRecord::*field, int share) {
    // The share is the league's figure before the game plus the money of one draw. The tests then
    // choose a draw just inside or just outside its range, through MerchandisingShare or
    // BroadcastingShare.
    side.Team.*field = LeagueTeam(side).*field + share;
}

// A split line's stored rates as the engine refreshes them from its counts
// (a line without a plate appearance is left as it is).
void Refresh(SplitBattingLine& l) {
    // Leaves the stored rates untouched when there is no plate appearance, so they match the line
    // as it was.
    if (l.PlateAppearances == 0) return;
    // Each hit counts once, and a double, triple or home run adds 1, 2 or 3 more. For example,
    // three hits made of a single, a double and a home run give 3 + 1 + 0 + 3 = 7 total bases.
    l.TotalBases = static_cast<std::uint16_t>(l.Hits + l.Doubles + 2 * l.Triples + 3 * l.HomeRuns);
    // Average and slugging are only recomputed when there are at-bats; a line of walks alone keeps
    // its old values.
    if (l.AtBats != 0) {
        l.Average = static_cast<double>(l.Hits) / l.AtBats;
        l.SluggingPct = static_cast<double>(l.TotalBases) / l.AtBats;
    }
    // Counts hits, walks and hit-by-pitches over plate appearances. For example, 2 hits and 1 walk
    // in 4 appearances give .750.
    if (l.PlateAppearances != 0) l.OnBasePct = static_cast<double>(l.Hits + l.Walks + l.HitByPitch) / l.PlateAppearances;
}
// The plays of a game line added to a batting line.
void AddPlays(SplitBattingLine& to, const SplitBattingLine& g) {
    // Adds only the counting stats listed here. Runs, caught stealing and games are left out, so
    // the row at 575 adds runs and caught stealing on its own.
    AddTo(to.PlateAppearances, g.PlateAppearances);
    AddTo(to.AtBats, g.AtBats);
    AddTo(to.Hits, g.Hits);
    AddTo(to.Strikeouts, g.Strikeouts);
    AddTo(to.Doubles, g.Doubles);
    AddTo(to.Triples, g.Triples);
    AddTo(to.HomeRuns, g.HomeRuns);
    AddTo(to.RunsBattedIn, g.RunsBattedIn);
    AddTo(to.Walks, g.Walks);
    AddTo(to.SacrificeHits, g.SacrificeHits);
    AddTo(to.SacrificeFlies, g.SacrificeFlies);
    AddTo(to.HitByPitch, g.HitByPitch);
}
// Counts a pitcher in the game if any of these four counts is non-zero, including a pitcher who
// faced no batter but recorded an out.
bool PitchedIn(const CExportedGameLine& l) {
    return l.Pitching.Games > 0 || l.Pitching.BattersFaced > 0 || l.Pitching.Innings > 0 || l.Pitching.Thirds > 0;
}
// A batter of a side all of whose opponents' pitchers threw right.
SFilePlayer BatterFacingOnlyRightHanders(SGameResultFile& f) {
    // A side qualifies only if every pitcher of the other side who pitched threw right. Its first
    // batter with a plate appearance and no stolen base is returned.
    for (SExportedTeam* side : {&f.Away, &f.Home}) {
        const SExportedTeam& other = side == &f.Away ? f.Home : f.Away;
        bool left = false;
        for (std::size_t i = 0; i < other.Lines.size(); ++i)
            left = left || (PitchedIn(other.Lines[i]) && other.Players[i].Throws != 'R');
        if (left) continue;
        for (std::size_t i = 0; i < side->Lines.size(); ++i)
            if (side->Lines[i].Batting.PlateAppearances > 0 && side->Lines[i].Batting.StolenBases == 0)
                return {side->Players[i], side->Lines[i]};
    }
    // No side of this game faced only right-handers, so the row cannot be built from this game.
    throw std::runtime_error("no batter who faced only right-handers");
}
// The away side's batters who batted bat one way, in the file and (league)
// in the league; the home pitchers who faced them are checked after them.
void EveryAwayBatterBats(SGameResultFile& f, std::uint8_t bats, bool league) {
    // Only away batters who came to the plate are changed. With league set, the change is made to
    // the league's record in g_Players; the test loop puts that back from its copy once the row is
    // done.
    for (std::size_t i = 0; i < f.Away.Lines.size(); ++i)
        if (f.Away.Lines[i].Batting.PlateAppearances > 0)
            (league ? g_Players[f.Away.Players[i].PlayerId - 1]->Body() : f.Away.Players[i]).Bats = bats;
}
// The runs batted in against the home pitchers all on one side, as they go
// when every batter bats that way.
void HomeRunsBattedInAllOn(SGameResultFile& f, bool right) {
    // For each home pitcher, adds up how much his runs batted in grew against both hands, puts
    // both hand lines back to the league's values, and adds the whole growth to one hand. For
    // example, growth of 2 against left and 1 against right leaves the left line as it was and
    // adds 3 to the right.
    for (std::size_t i = 0; i < f.Home.Lines.size(); ++i) {
        if (!PitchedIn(f.Home.Lines[i])) continue;
        PlayerRecord& b = f.Home.Players[i];
        const PlayerRecord& own = Own(b.PlayerId);
        const int grown = (b.PitchingVsLeft.RunsBattedIn - own.PitchingVsLeft.RunsBattedIn) +
                          (b.PitchingVsRight.RunsBattedIn - own.PitchingVsRight.RunsBattedIn);
        b.PitchingVsLeft.RunsBattedIn = own.PitchingVsLeft.RunsBattedIn;
        b.PitchingVsRight.RunsBattedIn = own.PitchingVsRight.RunsBattedIn;
        AddTo(right ? b.PitchingVsRight.RunsBattedIn : b.PitchingVsLeft.RunsBattedIn, grown);
    }
}
// A catcher's steal attempts in the game set to attempts, his throw-out
// percentage refreshed as each attempt refreshes it.
void SetAttemptsGrown(SFilePlayer p, int attempts) {
    // The attempts are added to the league's count, not the file's. The throw-out rate is then
    // recomputed from the file's runners thrown out, so only the number of attempts is forged.
    FieldingLine& line = p.Body.FieldingByPosition[POS_CATCHER];
    line.StolenBaseAttempts =
        static_cast<std::uint16_t>(Own(p.Line.PlayerId).FieldingByPosition[POS_CATCHER].StolenBaseAttempts + attempts);
    // With no attempts the old rate is kept, which avoids dividing by zero.
    if (line.StolenBaseAttempts != 0)
        line.ThrowOutPct = static_cast<double>(line.RunnersThrownOut) / line.StolenBaseAttempts;
}
// The starting catcher of a side whose opponents stole a base.
SFilePlayer CatcherFacingSteals(SGameResultFile& f) {
    // Picks the first side whose opponents stole at least once. Its catcher is the player whose
    // games started at catcher differ from the league's, meaning he started there in this game.
    for (SExportedTeam* side : {&f.Away, &f.Home}) {
        const SExportedTeam& other = side == &f.Away ? f.Home : f.Away;
        int steals = 0;
        for (const CExportedGameLine& l : other.Lines) steals += l.Batting.StolenBases;
        if (steals == 0) continue;
        for (std::size_t i = 0; i < side->Lines.size(); ++i)
            if (side->Players[i].FieldingByPosition[POS_CATCHER].GamesStarted !=
                Own(side->Players[i].PlayerId).FieldingByPosition[POS_CATCHER].GamesStarted)
                return {side->Players[i], side->Lines[i]};
    }
    throw std::runtime_error("no catcher who faced a stolen base");
}
// The other side's steals and runners caught stealing, against a player.
SOpponentRunning RunningAgainst(SGameResultFile& f, int id) {
    // The other side is found by which side of the file holds the player's id.
    const SExportedTeam& other = &SideOf(f, id) == &f.Away ? f.Home : f.Away;
    SOpponentRunning running;
    for (const CExportedGameLine& l : other.Lines) {
        // MostStealsOfOne is the largest number of steals by one runner. It is used below,
        // together with the total, to limit how many steals could have come as the trailing runner
        // of a double steal.
        running.Steals += l.Batting.StolenBases;
        running.Caught += l.Batting.CaughtStealing;
        running.MostStealsOfOne = std::max<int>(running.MostStealsOfOne, l.Batting.StolenBases);
    }
    return running;
}
// Gives the same result as Starter; both helpers are used by the rows below.
SFilePlayer StartingPitcher(SGameResultFile& f) {
    return FindPlayer(f, [](const CExportedGameLine& l) { return l.Pitching.GamesStarted > 0; });
}

// One row of the forgery table: a name for failure messages, an edit to the parsed file, and a
// piece of text the refusal notice must contain.
struct SDerivedForgery {
    const char* Name;
    // Edits a copy of the honest file. Throwing std::exception means the row cannot be built from
    // this game.
    std::function<void(SGameResultFile&)> Forge;
    // Searched for anywhere in the notice, so it may be only part of the text, such as "than the
    // game".
    const char* Refusal;
    // A change to the league before the import (put back after the row).
    std::function<void(SGameResultFile&)> League = nullptr;
};

// A function-local static, so the table is built once, on the first call.
const std::vector<SDerivedForgery>& Forgeries() {
    static const std::vector<SDerivedForgery> rows = {
        // Decisions and credits without a game line.
        {"the win for a reliever who faced no batter",
         [](SGameResultFile& f) {
             // The win is taken off the real winner, from both his game line and his season line,
             // and given to the first pitcher of the winning side with an empty game line. The
             // trailer then names him, so the decision and the trailer agree while his line shows
             // no batter faced.
             SExportedTeam& winners = Winners(f);
             SFilePlayer winner = Pitcher(f, f.Trailer.WinningPitcherId);
             winner.Line.Pitching.Wins = 0;
             AddTo(winner.Body.SeasonPitching.Wins, -1);
             for (std::size_t i = 0; i < winners.Lines.size(); ++i)
                 if (EmptyLine(winners.Lines[i]) && winners.Players[i].IsPitcher) {
                     winners.Lines[i].Pitching.Wins = 1;
                     AddTo(winners.Players[i].SeasonPitching.Wins, 1);
                     f.Trailer.WinningPitcherId = winners.Lines[i].PlayerId;
                     return;
                 }
             // The winning side used every pitcher it had on the active list.
             throw std::runtime_error("no idle reliever");
         },
         "its decisions do not fit the result"},
        {"a game, a start and a game-winning hit without a line",
         [](SGameResultFile& f) {
             // Only the season line changes. The week, month and venue lines still lack the game,
             // and the expected refusal names the season batting.
             BattingLine& season = Benched(f, false).Body.SeasonBatting;
             AddTo(season.Games, 1);
             AddTo(season.GamesStarted, 1);
             AddTo(season.GameWinningHits, 1);
         },
         "other season batting"},
        {"a tenth starter",
         [](SGameResultFile& f) {
             // Unlike the row above, the game is also added to every line that counts games. Only
             // the number of starters is then left beyond what a lineup holds.
             SFilePlayer p = Benched(f, false);
             PlayerRecord& b = p.Body;
             AddTo(b.SeasonBatting.Games, 1);
             AddTo(b.SeasonBatting.GamesStarted, 1);
             // His game in every line that counts it.
             AddTo(b.ThisWeekBatting.Games, 1);
             // LeagueMonthIndex selects the month line of the game's day.
             AddTo(b.MonthBatting[LeagueMonthIndex()].Games, 1);
             // A home-side player's game goes to HomeBatting, an away-side player's to
             // AwayBatting.
             AddTo((&SideOf(f, p.Line.PlayerId) == &f.Home ? b.HomeBatting : b.AwayBatting).Games, 1);
         },
         "more starters than a lineup has"},
        {"a game, a start, a quality start, a hold and a blown save for a pitcher who did not pitch",
         [](SGameResultFile& f) {
             // A pitcher with an empty line gets one each of games, starts, quality starts, holds
             // and blown saves in his season pitching line.
             PitchingLine& season = Benched(f, true).Body.SeasonPitching;
             for (std::uint8_t* count : {&season.Games, &season.GamesStarted, &season.QualityStarts, &season.Holds,
                                         &season.BlownSaves})
                 AddTo(*count, 1);
         },
         "other season pitching"},
        // Counters a game moves only by its rules.
        {"a second player of the game",
         [](SGameResultFile& f) { AddTo(Benched(f, false).Body.Awards[AWARD_PLAYER_OF_THE_GAME], 1); },
         "more than one player of the game"},
        {"the player of the game moved to a player who did not play",
         [](SGameResultFile& f) {
             // First every player whose award count is above the league's (the real player of the
             // game) gets one taken back. Then a benched player gets it, so there is still exactly
             // one player of the game, but he did not play.
             for (SExportedTeam* side : {&f.Away, &f.Home})
                 for (std::size_t i = 0; i < side->Players.size(); ++i) {
                     const PlayerRecord& own = g_Players[side->Players[i].PlayerId - 1]->Body();
                     if (side->Players[i].Awards[AWARD_PLAYER_OF_THE_GAME] != own.Awards[AWARD_PLAYER_OF_THE_GAME])
                         AddTo(side->Players[i].Awards[AWARD_PLAYER_OF_THE_GAME], -1);
                 }
             AddTo(Benched(f, false).Body.Awards[AWARD_PLAYER_OF_THE_GAME], 1);
         },
         "its player of the game did not play"},
        {"hitting and home-run streaks for a player without a hit",
         [](SGameResultFile& f) {
             // Five streak counters are raised by one for a player who had at-bats and no hit.
             PlayerRecord& body = Hitless(f).Body;
             for (std::uint8_t* streak : {&body.CurrentHittingStreak, &body.LongestHittingStreak,
                                          &body.LongestCareerHittingStreak, &body.CurrentHomeRunStreak,
                                          &body.LongestHomeRunStreak})
                 AddTo(*streak, 1);
         },
         "other streaks"},
        {"longest home runs of 650, 640 and 630 feet without a home run",
         [](SGameResultFile& f) {
             // Writes the first three entries of his longest home runs, though his game line shows
             // no home run.
             std::int16_t* longest = WithoutHomeRun(f).Body.LongestHomeRuns;
             longest[0] = 650;
             longest[1] = 640;
             longest[2] = 630;
         },
         "other longest home runs"},
        // Fields no game changes.
        {"a stored season AVG of .999 and OPS of 3.000",
         [](SGameResultFile& f) {
             // Stored rates that the game's plays do not produce. The counts stay as they are, so
             // only the rates give the forgery away.
             BattingLine& season = Batter(f).Body.SeasonBatting;
             season.Average = 0.999;
             season.Ops = 3.0;
         },
         "other season batting"},
        // Fielding and counts beyond the game line.
        {"200 more games at shortstop",
         [](SGameResultFile& f) { AddTo(Batter(f).Body.FieldingByPosition[POS_SHORTSTOP].Games, 200); },
         "more fielding than the game had"},
        {"200 more errors at catcher and in the team's fielding",
         [](SGameResultFile& f) {
             // The errors are added to the player's catcher line and to his team's fielding
             // together, so the two agree and the refusal can only come from the game having had
             // no such plays.
             SFilePlayer p = Batter(f);
             FieldingLine& catcher = p.Body.FieldingByPosition[POS_CATCHER];
             AddTo(catcher.Errors, 200);
             AddTo(catcher.TotalChances, 200);
             AddTo(SideOf(f, p.Line.PlayerId).Team.Fielding.Errors, 200);
             AddTo(SideOf(f, p.Line.PlayerId).Team.Fielding.TotalChances, 200);
         },
         "more fielding than the game had"},
        {"200 more errors in the team's fielding alone",
         [](SGameResultFile& f) {
             // Only the team's fielding changes and no player's, so the team's line no longer
             // matches its players and the refusal text differs from the row above.
             AddTo(f.Home.Team.Fielding.Errors, 200);
             AddTo(f.Home.Team.Fielding.TotalChances, 200);
         },
         "other fielding than the game"},
        {"150 more double plays grounded into",
         [](SGameResultFile& f) { AddTo(Batter(f).Body.SeasonBatting.GroundedIntoDoublePlays, 150); },
         "other season batting"},
        {"100 intentional walks without a walk",
         [](SGameResultFile& f) { AddTo(WithAHit(f).Body.SeasonBatting.IntentionalWalks, 100); },
         "other season batting"},
        {"100 more singles than the hits",
         [](SGameResultFile& f) { AddTo(WithAHit(f).Body.SeasonBatting.Singles, 100); }, "other season batting"},
        // Split and period lines against the game line: the lines that take
        // every play take it whole, the lines that divide it add up to it,
        // their games and stored rates are the game's.
        {"a month's batting line without the game's hit",
         [](SGameResultFile& f) { AddTo(WithAHit(f).Body.MonthBatting[LeagueMonthIndex()].Hits, -1); },
         "other batting of the month"},
        {"a week's batting line without a plate appearance of the game",
         [](SGameResultFile& f) { AddTo(Batter(f).Body.ThisWeekBatting.PlateAppearances, -1); },
         "other batting of the week"},
        {"a month's batting line without the game played",
         [](SGameResultFile& f) { AddTo(Batter(f).Body.MonthBatting[LeagueMonthIndex()].Games, -1); },
         "other batting of the month"},
        {"a hit in the line of the other venue",
         [](SGameResultFile& f) {
             // A home-side player's hit goes to AwayBatting and an away player's to HomeBatting,
             // the venue he did not play at.
             SFilePlayer p = WithAHit(f);
             PlayerRecord& b = p.Body;
             AddTo((&SideOf(f, p.Line.PlayerId) == &f.Home ? b.AwayBatting : b.HomeBatting).Hits, 1);
         },
         "other batting splits"},
        {"lines against left- and right-handers one hit short of the game",
         [](SGameResultFile& f) {
             // Finds which hand line got the game's hits and takes one off it. The two hand lines
             // then add up to one hit less than the game line.
             SFilePlayer p = WithAHit(f);
             PlayerRecord& b = p.Body;
             AddTo(GrownPart(b.BattingVsLeft, b.BattingVsRight, Own(p.Line.PlayerId).BattingVsLeft,
                             &SplitBattingLine::Hits)
                       .Hits,
                   -1);
         },
         "other batting splits"},
        {"a batter's game against left-handers when every pitcher he faced threw right",
         [](SGameResultFile& f) {
             // Puts both hand lines back to the league's values and adds the whole game, runs and
             // caught stealing included, to the left-hand line. The counts add up but go to the
             // hand he never faced.
             SFilePlayer p = BatterFacingOnlyRightHanders(f);
             const PlayerRecord& own = Own(p.Line.PlayerId);
             p.Body.BattingVsRight = own.BattingVsRight;
             p.Body.BattingVsLeft = own.BattingVsLeft;
             AddPlays(p.Body.BattingVsLeft, p.Line.Batting);
             AddTo(p.Body.BattingVsLeft.Runs, p.Line.Batting.Runs);
             AddTo(p.Body.BattingVsLeft.CaughtStealing, p.Line.Batting.CaughtStealing);
             // Rates are recomputed so that only the choice of hand line is wrong.
             Refresh(p.Body.BattingVsLeft);
         },
         "other batting splits"},
        {"a pitcher's plays against left-handed batters when every batter he faced bats right",
         [](SGameResultFile& f) {
             // Every away batter who batted is set to bat right in the file, and the League hook
             // does the same in the league, so the file and the league agree on how they bat. Only
             // the runs batted in against the home pitchers move to the right-hand line; their
             // other counts against left-handers stay as played.
             EveryAwayBatterBats(f, 'R', false);
             HomeRunsBattedInAllOn(f, true);
         },
         "other pitching splits", [](SGameResultFile& f) { EveryAwayBatterBats(f, 'R', true); }},
        {"a pitcher's plays against right-handed batters when every batter he faced bats left",
         [](SGameResultFile& f) {
             // The same as the row above with left and right swapped.
             EveryAwayBatterBats(f, 'L', false);
             HomeRunsBattedInAllOn(f, false);
         },
         "other pitching splits", [](SGameResultFile& f) { EveryAwayBatterBats(f, 'L', true); }},
        {"a pinch-hitting line for a starter",
         [](SGameResultFile& f) {
             // Finds a player whose games started grew in the game, meaning he started, and whose
             // pinch-hitting line has not moved. His whole game is then added to that line.
             SFilePlayer p = FindBody(f, [](const PlayerRecord& body, const PlayerRecord& own) {
                 return body.SeasonBatting.GamesStarted != own.SeasonBatting.GamesStarted &&
                        body.PinchHittingBatting.PlateAppearances == own.PinchHittingBatting.PlateAppearances;
             });
             AddPlays(p.Body.PinchHittingBatting, p.Line.Batting);
             Refresh(p.Body.PinchHittingBatting);
         },
         "other batting splits"},
        {"close-and-late plate appearances one more than the innings from the seventh hold",
         [](SGameResultFile& f) {
             // Adds up the away side's plate appearances and asks for the most close-and-late ones
             // the innings played allow. For example, 9 innings and 36 appearances allow 2.
             int appearances = 0;
             for (const CExportedGameLine& l : f.Away.Lines) appearances += l.Batting.PlateAppearances;
             const int most = MostCloseLatePlateAppearances(f.Trailer.InningsPlayed, appearances);
             // The batter must have had more appearances than that most, so giving him most + 1
             // close-and-late appearances does not go beyond his own game line.
             SFilePlayer p = FindPlayer(f, [&](const CExportedGameLine& l) {
                 return &SideOf(f, l.PlayerId) == &f.Away && l.Batting.PlateAppearances > most;
             });
             SplitBattingLine& late = p.Body.CloseLateBatting;
             // Counted up from the league's value, so the line shows exactly one close-and-late
             // appearance beyond the bound.
             late.PlateAppearances =
                 static_cast<std::uint8_t>(Own(p.Line.PlayerId).CloseLateBatting.PlateAppearances + most + 1);
             Refresh(late);
         },
         "other batting splits"},
        {"a close-and-late hit without a close-and-late plate appearance",
         [](SGameResultFile& f) {
             // A player who got a hit but had no close-and-late appearance in the game gets one
             // close-and-late hit.
             SFilePlayer p = FindBody(f, [](const PlayerRecord& body, const PlayerRecord& own) {
                 return body.CloseLateBatting.PlateAppearances == own.CloseLateBatting.PlateAppearances &&
                        body.SeasonBatting.Hits != own.SeasonBatting.Hits;
             });
             AddTo(p.Body.CloseLateBatting.Hits, 1);
             Refresh(p.Body.CloseLateBatting);
         },
         "other batting splits"},
        {"a stored month average of .999",
         [](SGameResultFile& f) { Batter(f).Body.MonthBatting[LeagueMonthIndex()].Average = 0.999; },
         "other batting of the month"},
        {"a stored average of .999 with runners in scoring position",
         [](SGameResultFile& f) {
             // Finds a player whose scoring-position line grew, so the line has counts from the
             // game, and gives it a stored average those counts do not make.
             FindBody(f, [](const PlayerRecord& body, const PlayerRecord& own) {
                 return body.ScoringPositionBatting.PlateAppearances != own.ScoringPositionBatting.PlateAppearances;
             }).Body.ScoringPositionBatting.Average = 0.999;
         },
         "other batting splits"},
        {"a pitcher's month line without a hit he allowed",
         [](SGameResultFile& f) { AddTo(PitcherWhoAllowed(f).Body.MonthPitching[LeagueMonthIndex()].Hits, -1); },
         "other pitching of the month"},
        {"a pitcher's week line without a strikeout of the game",
         [](SGameResultFile& f) { AddTo(PitcherWhoAllowed(f).Body.ThisWeekPitching.Strikeouts, -1); },
         "other pitching of the week"},
        {"a hit allowed in the pitcher's line of the other venue",
         [](SGameResultFile& f) {
             // Like the batting venue row, the hit allowed goes to the venue he did not pitch at.
             SFilePlayer p = PitcherWhoAllowed(f);
             PlayerRecord& b = p.Body;
             AddTo((&SideOf(f, p.Line.PlayerId) == &f.Home ? b.AwayPitching : b.HomePitching).Hits, 1);
         },
         "other pitching splits"},
        {"a pitcher's lines against left- and right-handers one batter short of the game",
         [](SGameResultFile& f) {
             // Takes one batter faced off whichever hand line the game added to, so the two lines
             // add up to one batter short.
             SFilePlayer p = PitcherWhoAllowed(f);
             PlayerRecord& b = p.Body;
             AddTo(GrownPart(b.PitchingVsLeft, b.PitchingVsRight, Own(p.Line.PlayerId).PitchingVsLeft,
                             &SplitPitchingLine::BattersFaced)
                       .BattersFaced,
                   -1);
         },
         "other pitching splits"},
        {"runs batted in against a pitcher by hand beyond his season line",
         [](SGameResultFile& f) {
             // Finds a pitcher whose season runs batted in grew and adds one more against
             // left-handers only, beyond what his season line shows.
             PlayerRecord& b = FindBody(f, [](const PlayerRecord& body, const PlayerRecord& own) {
                                   return body.SeasonPitching.RunsBattedIn != own.SeasonPitching.RunsBattedIn;
                               }).Body;
             AddTo(b.PitchingVsLeft.RunsBattedIn, 1);
         },
         "other pitching splits"},
        {"a pitcher's season games without his game",
         [](SGameResultFile& f) {
             // Takes the game off both his season games and his pitcher fielding games, so those
             // two agree with each other but not with the game line.
             PlayerRecord& b = FindPlayer(f, [](const CExportedGameLine& l) { return l.Pitching.Games > 0; }).Body;
             AddTo(b.SeasonPitching.Games, -1);
             AddTo(b.FieldingByPosition[POS_PITCHER].Games, -1);
         },
         "other season pitching"},
        {"a stale season average for a batter with a hit",
         [](SGameResultFile& f) {
             // Puts back the average from before the game, which the hit should have moved.
             SFilePlayer p = WithAHit(f);
             p.Body.SeasonBatting.Average = Own(p.Line.PlayerId).SeasonBatting.Average;
         },
         "other season batting"},
        {"a stale season opponents' average for a pitcher who allowed a hit",
         [](SGameResultFile& f) {
             // Puts back the opponents' average from before the game, which the hit he allowed
             // should have moved.
             SFilePlayer p = PitcherWhoAllowed(f);
             p.Body.SeasonPitching.OpponentAverage = Own(p.Line.PlayerId).SeasonPitching.OpponentAverage;
         },
         "other season pitching"},
        // Fielding: its counts the side's game in the field, its rates theirs.
        {"a fielding percentage not of its counts",
         [](SGameResultFile& f) {
             // Finds a player whose chances grew at some position, so that position's counts come
             // from the game, and sets a fielding percentage there that the counts do not give.
             SFilePlayer p = FindBody(f, [](const PlayerRecord& body, const PlayerRecord& own) {
                 return GrownAt(body, own, &FieldingLine::TotalChances) != 0;
             });
             p.Body.FieldingByPosition[GrownAt(p.Body, Own(p.Line.PlayerId), &FieldingLine::TotalChances)]
                 .FieldingPct = 0.5;
         },
         "other fielding than the game"},
        {"a putout of the game taken from the side",
         [](SGameResultFile& f) {
             // Takes one putout, and the matching chance, off both the player's line at the
             // position where his putouts grew and his team's fielding. Both percentages are
             // recomputed, so only the missing putout is wrong.
             SFilePlayer p = FindBody(f, [](const PlayerRecord& body, const PlayerRecord& own) {
                 return GrownAt(body, own, &FieldingLine::Putouts) != 0;
             });
             const PlayerRecord& own = Own(p.Line.PlayerId);
             const int pos = GrownAt(p.Body, own, &FieldingLine::Putouts);
             FieldingLine& line = p.Body.FieldingByPosition[pos];
             AddTo(line.Putouts, -1);
             AddTo(line.TotalChances, -1);
             // If taking the chance off brings his chances back to the league's count, the
             // league's percentage is used, as if the game had added no chance. Otherwise the
             // percentage is recomputed, or kept when there are no chances.
             line.FieldingPct = line.TotalChances != own.FieldingByPosition[pos].TotalChances
                                    ? PercentOf(line, line.FieldingPct)
                                    : own.FieldingByPosition[pos].FieldingPct;
             CTeamFielding& team = SideOf(f, p.Line.PlayerId).Team.Fielding;
             AddTo(team.PutOuts, -1);
             AddTo(team.TotalChances, -1);
             team.FieldingPct = team.TotalChances != 0
                                    ? static_cast<double>(team.PutOuts + team.Assists) / team.TotalChances
                                    : team.FieldingPct;
         },
         "other fielding than the game"},
        {"a start moved to another position",
         [](SGameResultFile& f) {
             // Finds the position where he started in the game and moves that start to the next
             // position number.
             SFilePlayer p = FindBody(f, [](const PlayerRecord& body, const PlayerRecord& own) {
                 return GrownAt(body, own, &FieldingLine::GamesStarted) != 0;
             });
             const int pos = GrownAt(p.Body, Own(p.Line.PlayerId), &FieldingLine::GamesStarted);
             AddTo(p.Body.FieldingByPosition[pos].GamesStarted, -1);
             // Right field moves to catcher instead of to the number after it.
             AddTo(p.Body.FieldingByPosition[pos == POS_RIGHT_FIELD ? POS_CATCHER : pos + 1].GamesStarted, 1);
         },
         "other fielding than the game"},
        {"a second start at pitcher, for a reliever",
         [](SGameResultFile& f) {
             // A reliever, someone who pitched but has no start in his game line, gets a start at
             // pitcher in his fielding.
             AddTo(FindPlayer(f, [](const CExportedGameLine& l) {
                       return l.Pitching.Games > 0 && l.Pitching.GamesStarted == 0;
                   }).Body.FieldingByPosition[POS_PITCHER].GamesStarted,
                   1);
         },
         "other fielding than the game"},
        {"a catcher's steal attempts one more than the other side's",
         [](SGameResultFile& f) {
             // The catcher's attempts are set one above every steal and caught stealing of the
             // other side.
             SFilePlayer p = CatcherFacingSteals(f);
             const SOpponentRunning running = RunningAgainst(f, p.Line.PlayerId);
             SetAttemptsGrown(p, running.Steals + running.Caught + 1);
         },
         "more fielding than the game had"},
        {"the side's steal attempts one more than the other side's, one of them at a second catcher",
         [](SGameResultFile& f) {
             // The starting catcher is given every attempt, and a second player of his side who
             // batted gets one more at catcher. The side's total is then one attempt beyond the
             // other side's running.
             SFilePlayer p = CatcherFacingSteals(f);
             const SOpponentRunning running = RunningAgainst(f, p.Line.PlayerId);
             SetAttemptsGrown(p, running.Steals + running.Caught);
             SExportedTeam& side = SideOf(f, p.Line.PlayerId);
             for (std::size_t i = 0; i < side.Lines.size(); ++i)
                 if (side.Lines[i].Batting.PlateAppearances > 0 && side.Players[i].PlayerId != p.Line.PlayerId) {
                     // SetAttemptsGrown counts up from the league's value, so this player ends
                     // with exactly one attempt more than the league holds.
                     SetAttemptsGrown({side.Players[i], side.Lines[i]}, 1);
                     return;
                 }
         },
         "other fielding than the game"},
        {"more trailing runners of a double steal than teammates who stole beside them",
         [](SGameResultFile& f) {
             // mostTrailing is the most steals that could have come as the trailing runner of a
             // double steal. The attempts are set to one fewer than the least allowed. For
             // example, 4 steals, 0 caught and a best thief with 2 give min(2, 2) = 2, so attempts
             // are 4 - 3 = 1.
             SFilePlayer p = CatcherFacingSteals(f);
             const SOpponentRunning r = RunningAgainst(f, p.Line.PlayerId);
             const int mostTrailing = std::min(r.Steals / 2, r.Steals - r.MostStealsOfOne);
             SetAttemptsGrown(p, r.Steals + r.Caught - (mostTrailing + 1));
         },
         "other fielding than the game"},
        {"a stale fielding percentage of the team",
         [](SGameResultFile& f) { f.Home.Team.Fielding.FieldingPct = LeagueTeam(f.Home).Fielding.FieldingPct; },
         "other fielding than the game"},
        {"an out of the game taken from the right fielder's innings",
         [](SGameResultFile& f) {
             // Finds a player whose innings or thirds in right field changed in the game.
             const auto grown = [](const PlayerRecord& body, const PlayerRecord& own) {
                 const FieldingLine& a = own.FieldingByPosition[POS_RIGHT_FIELD];
                 const FieldingLine& b = body.FieldingByPosition[POS_RIGHT_FIELD];
                 return a.Innings != b.Innings || a.Thirds != b.Thirds;
             };
             FieldingLine& line = FindBody(f, grown).Body.FieldingByPosition[POS_RIGHT_FIELD];
             // Takes one out off his innings. With no thirds it borrows an inning: 6 innings and 0
             // thirds become 5 innings and 2 thirds.
             if (line.Thirds > 0) {
                 AddTo(line.Thirds, -1);
             } else {
                 AddTo(line.Innings, -1);
                 line.Thirds = 2;
             }
         },
         "other fielding than the game"},
        // Fatigue within the pitcher's game.
        {"more pitches than the batters a pitcher faced allow",
         [](SGameResultFile& f) {
             // Most must be under 255 so that most + 1 still fits in the uint8_t of PitchesToday.
             SFilePlayer p = FindPlayer(f, [](const CExportedGameLine& l) {
                 return l.Pitching.BattersFaced > 0 && MostPitchesInGame(l.Pitching) < 255;
             });
             // One pitch beyond the most his batters faced allow.
             p.Body.PitchesToday = static_cast<std::uint8_t>(MostPitchesInGame(p.Line.Pitching) + 1);
         },
         "other pitch counts"},
        {"no pitches for a starter who faced his batters",
         [](SGameResultFile& f) { StartingPitcher(f).Body.PitchesToday = 0; }, "other pitch counts"},
        {"a pitch fewer than a starter's batters, walks and strikeouts take",
         [](SGameResultFile& f) {
             SFilePlayer p = StartingPitcher(f);
             // One pitch below the least his batters, walks and strikeouts take. The later test
             // shows this least is above his batters faced, so the value does not wrap below zero.
             p.Body.PitchesToday = static_cast<std::uint8_t>(LeastPitchesInGame(p.Line.Pitching, true) - 1);
         },
         "other pitch counts"},
        {"a reliever tired out for the next day: 70 pitches",
         [](SGameResultFile& f) {
             // Finds a reliever whose game allows fewer than 70 pitches. Giving him 70 is then
             // beyond what the game allows.
             SFilePlayer p = FindPlayer(f, [](const CExportedGameLine& l) {
                 return l.Pitching.GamesStarted == 0 && l.Pitching.BattersFaced > 0 && MostPitchesInGame(l.Pitching) < 70;
             });
             p.Body.PitchesToday = 70;
         },
         "other pitch counts"},
        // The other side's fatigue.
        // The game log against its game line.
        {"a game-log entry of 5 H and 5 HR against a line of other counts",
         [](SGameResultFile& f) {
             SFilePlayer p = Hitless(f);
             // Picks the last entry the count points at. For example, a count of 3 gives index 2,
             // a count of 0 gives index 0, and a count beyond the capacity gives the last slot.
             const int n = std::clamp(p.Body.BattingGameLogCount, 1, kBattingGameLogCapacity) - 1;
             p.Body.BattingGameLog[n].Hits = 5;
             p.Body.BattingGameLog[n].HomeRuns = 5;
         },
         "other batting game log"},
        // Standings beyond one game.
        {"a win against every team, at home and away, and ten straight",
         [](SGameResultFile& f) {
             // Adds a win against every team but itself and the loser, a win at the venue it did
             // not play at, and a last ten of all 2s. That is more than one game can move.
             CTeamRecord& team = Winners(f).Team;
             const int teams = g_League.ValidTeamCount();
             // Team numbers run from 1 to ValidTeamCount here.
             for (int n = 1; n <= teams; ++n)
                 if (n != team.TeamNumber && n != Losers(f).Team.TeamNumber) AddTo(team.WinsAgainst[n], 1);
             AddTo(&Winners(f) == &f.Home ? team.AwayWins : team.HomeWins, 1);
             std::fill(std::begin(team.LastTen), std::end(team.LastTen), std::uint8_t{2});
         },
         "other standings than the game"},
        // Attendance beyond any park (beyond the league's alone, the copy's
        // park is another: GameImportCopysPriceAndParkTest.cpp).
        {"a fan more at one home game than the largest park draws",
         [](SGameResultFile& f) {
             // One fan more than the most the largest park draws. The edit is made to attendance
             // only; the gate is left alone.
             f.Home.Team.TotalAttendance = LeagueTeam(f.Home).TotalAttendance + RegularSeasonCrowds(kMaxParkCapacity).Most + 1;
         },
         "is no crowd any park draws"},
        // Money: derived as the game books it, only the draws the file's.
        {"merchandising money of a draw below its range",
         [](SGameResultFile& f) { SetDrawn(f.Home, &CTeamRecord::MerchandisingRevenue, MerchandisingShare(f.Home.Team, 0)); },
         "other money than the game"},
        {"merchandising money of a draw beyond its range",
         [](SGameResultFile& f) {
             // The draw just above the top of the range; the next test shows the top itself is
             // accepted.
             SetDrawn(f.Home, &CTeamRecord::MerchandisingRevenue, MerchandisingShare(f.Home.Team, kMerchandisingDraws + 1));
         },
         "other money than the game"},
        {"broadcasting money of a draw beyond its range",
         [](SGameResultFile& f) {
             // The same beyond-range check for broadcasting money, on the away side.
             SetDrawn(f.Away, &CTeamRecord::BroadcastingRevenue, BroadcastingShare(f.Away.Team, kBroadcastingDraws + 1));
         },
         "other money than the game"},
        {"a gate of one fan more than the attendance",
         [](SGameResultFile& f) { f.Home.Team.AttendanceRevenue += std::max(f.Home.Team.TicketPrice, 1); },
         "other money than the game"},
        {"a gate for the visitors", [](SGameResultFile& f) { f.Away.Team.AttendanceRevenue += 1000; },
         "other money than the game"},
        // What only the engine's outcomes from the league before the game
        // may give: the collapse of a season-ending injury, the statuses
        // after the game's reset, the stored rates as they stood.
        {"a season-ending injury raising the batter's ratings and talent to 99, his values to 9999",
         [](SGameResultFile& f) {
             // The away side's first fit batter is put out for the season. Then every talent and
             // rating grade is set to 99.
             SFilePlayer p = InjuredForTheSeason(f, false);
             PlayerRecord& b = p.Body;
             for (std::uint8_t(*grades)[6] : {&b.BattingTalent, &b.TrueBattingTalent, &b.BattingRatings,
                                              &b.BattingRatingsVsLeft, &b.BattingRatingsVsRight})
                 std::fill(std::begin(*grades), std::end(*grades), std::uint8_t{99});
             // Walks through every uint16_t field laid out from Value to AdjustedValueVsLeft and
             // sets each to 9999.
             for (std::uint16_t* value = &b.Value; value <= &b.AdjustedValueVsLeft; ++value) *value = 9999;
         },
         "other shown batting talent than the game"},
        {"a season-ending injury raising the batter's talent past its top, his ratings and values recomputed",
         [](SGameResultFile& f) {
             SFilePlayer p = InjuredForTheSeason(f, false);
             // Builds a player from the file's record with his true batting talent forced to 6.
             // CopyRatingsSpans then copies the ratings and values that AsExported computes from
             // it, so the shown fields agree with that talent. The only text the notice must
             // contain is "than the game".
             CPlayer player;
             player.Body() = p.Body;
             std::fill(std::begin(player.TrueBattingTalent), std::end(player.TrueBattingTalent), std::uint8_t{6});
             CopyRatingsSpans(p.Body, AsExported(player, f.Away.Team.TeamNumber));
         },
         "than the game"},
        {"a season-ending injury collapsing the other side's best batter to 1, his ratings and values recomputed",
         [](SGameResultFile& f) {
             // The home side's most valuable fit batter is put out for the season, and his talent
             // and rates against both hands are forced to their lowest.
             SFilePlayer p = InjuredForTheSeason(f, true);
             CPlayer player;
             player.Body() = p.Body;
             std::fill(std::begin(player.TrueBattingTalent), std::end(player.TrueBattingTalent), std::uint8_t{1});
             for (SplitBattingLine* line : {&player.BattingRatesVsLeft, &player.BattingRatesVsRight}) {
                 line->Hits = 1;
                 line->Doubles = line->Triples = line->HomeRuns = line->Walks = 0;
                 // 1 hit over 550 gives an average of about .0018.
                 line->Average = line->Hits / 550.0;
             }
             CopyRatingsSpans(p.Body, AsExported(player, f.Home.Team.TeamNumber));
         },
         // No collapse reaches grade 1 in every talent: the league's true
         // talent stands, and the talent shown from it differs first.
         "other shown batting talent than the game"},
        {"game status 3 on every player of the other side",
         [](SGameResultFile& f) {
             // Every home player is marked ejected, including those who did not play.
             for (PlayerRecord& body : f.Home.Players) body.GameStatus = GAMESTATUS_EJECTED;
         },
         "other game status than the game"},
        {"game status 3 on a batter of the game", [](SGameResultFile& f) { Batter(f).Body.GameStatus = GAMESTATUS_EJECTED; },
         "other game status than the game"},
        {"runs created of 999", [](SGameResultFile& f) { WithAHit(f).Body.SeasonBatting.RunsCreated = 999; },
         "other season batting: runs created than the game"},
        {"a total average of 9.99", [](SGameResultFile& f) { WithAHit(f).Body.SeasonBatting.TotalAverage = 9.99; },
         "other season batting: total average than the game"},
        {"a save percentage of 1.0", [](SGameResultFile& f) { Starter(f).Body.SeasonPitching.SavePct = 1.0; },
         "other season pitching: save percentage than the game"},
        {"a quality-start percentage of 1.0",
         [](SGameResultFile& f) { Starter(f).Body.SeasonPitching.QualityStartPct = 1.0; },
         "other season pitching: quality-start percentage than the game"},
    };
    // Returns the same static table on every call.
    return rows;
}

// Every row is tried on the same played game. Each row starts from the honest parse, and the
// league is put back after each one.
TEST_F(GameImportTest, ForgeriesOfWhatOnlyTheGameGivesAreRefusedByName) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    SGameResultFile honest;
    ASSERT_TRUE(ParseGameResultFile(played.File, honest));
    // The snapshot leaves out the result file, since each row writes its own forged version of it.
    const auto leagueFiles = [&] {
        auto files = LeagueFiles();
        files.erase(GameResultFilePath(played.Id));
        return files;
    };
    // The game books money, so the money rows forge what a game changes.
    ASSERT_TRUE(g_League.FinancesOn);
    // If this failed, the home gate would not have moved in the game, and the money rows would be
    // forging a field the game never changes.
    ASSERT_NE(honest.Home.Team.AttendanceRevenue, LeagueTeam(honest.Home).AttendanceRevenue);
    WriteFile(played.Id, played.File);
    const auto files = leagueFiles();
    for (const SDerivedForgery& forgery : Forgeries()) {
        // A fresh copy of the honest file, so no row sees another row's edits.
        SGameResultFile file = honest;
        try {
            forgery.Forge(file);
        } catch (const std::exception& e) {
            ADD_FAILURE() << forgery.Name << ": " << e.what();
            continue;
        }
        // Every player and team of the game as the league holds them, to put
        // back after a change of the league.
        std::vector<PlayerRecord> players;
        // Saved before the League hook so that the hook's changes to the league can be undone.
        for (const SExportedTeam* side : {&file.Away, &file.Home})
            for (const PlayerRecord& body : side->Players) players.push_back(g_Players[body.PlayerId - 1]->Body());
        const CTeamRecord teams[2] = {LeagueTeam(file.Away), LeagueTeam(file.Home)};
        if (forgery.League) forgery.League(file);
        WriteFile(played.Id, FileBytes(file));
        view_.notices.clear();
        // One refused import per row. The expectations below check the notice and that every
        // league file is still as it was.
        EXPECT_FALSE(ImportGameResult(played.Id, g_League.CurrentDay, true, view_)) << forgery.Name;
        ASSERT_EQ(view_.notices.size(), 1u) << forgery.Name;
        const std::string& notice = view_.notices[0];
        // rfind at position 0 returning 0 means the notice starts with this prefix.
        EXPECT_EQ(notice.rfind("Invalid file !|" + GameResultFilePath(played.Id) + ": ", 0), 0u)
            << forgery.Name << ": " << notice;
        EXPECT_NE(notice.find(forgery.Refusal), std::string::npos) << forgery.Name << ": " << notice;
        // Puts the players and both team records back in memory, undoing any League hook before
        // the next row.
        for (const PlayerRecord& body : players) g_Players[body.PlayerId - 1]->Body() = body;
        for (const CTeamRecord& team : teams) PutBack(team);
        EXPECT_TRUE(leagueFiles() == files) << forgery.Name;
    }
    // The honest file must still import, so no refused row left anything in the league that would
    // block it.
    WriteFile(played.Id, played.File);
    EXPECT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_));
}

// The draws at both ends of their ranges are draws the game can make: the
// file's money imports and the league holds it.
TEST_F(GameImportTest, MoneyOfDrawsAtTheEndsOfTheirRangesImports) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    SGameResultFile file;
    ASSERT_TRUE(ParseGameResultFile(played.File, file));
    // Draw 1 is the bottom of the merchandising range and kMerchandisingDraws the top. Draws 0 and
    // kMerchandisingDraws + 1 are refused in the table.
    SetDrawn(file.Home, &CTeamRecord::MerchandisingRevenue, MerchandisingShare(file.Home.Team, 1));
    SetDrawn(file.Away, &CTeamRecord::MerchandisingRevenue, MerchandisingShare(file.Away.Team, kMerchandisingDraws));
    // Broadcasting uses the other end of its range on each side, so both ends of both ranges are
    // tested in a single import.
    SetDrawn(file.Home, &CTeamRecord::BroadcastingRevenue, BroadcastingShare(file.Home.Team, kBroadcastingDraws));
    SetDrawn(file.Away, &CTeamRecord::BroadcastingRevenue, BroadcastingShare(file.Away.Team, 1));
    WriteFile(played.Id, FileBytes(file));
    view_.notices.clear();
    ASSERT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_))
        << (view_.notices.empty() ? "" : view_.notices.back());
    for (const SExportedTeam* side : {&file.Away, &file.Home}) {
        const CTeamRecord team = LeagueTeam(*side);
        EXPECT_EQ(team.MerchandisingRevenue, side->Team.MerchandisingRevenue);
        EXPECT_EQ(team.BroadcastingRevenue, side->Team.BroadcastingRevenue);
    }
}

// The engine's crowd of a regular-season game lies within its park's range
// whatever the home team's fans, record and price (game/Attendance.h): a
// crowd at either edge imports, with the gate it brings; one just outside
// either edge, or none at all, is refused by name with every league file
// as it was: outside the park's range as the copy's park differing (another
// park draws it), above the largest park's as a forgery naming the
// attendance.
TEST_F(GameImportTest, ACrowdImportsOnlyWithinTheRangeItsParkDraws) {
    // Each case sets a crowd and the gate that crowd brings, so only the crowd decides the
    // outcome.
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    SGameResultFile honest;
    ASSERT_TRUE(ParseGameResultFile(played.File, honest));
    const CTeamRecord home = LeagueTeam(honest.Home);
    CPark park;
    park.Load(home.HomePark);
    const SCrowdRange crowds = RegularSeasonCrowds(park.Capacity);
    // The most the largest allowed park draws. Above this a crowd is refused as a forgery; between
    // the home park's range and this it is refused as the copy's park differing.
    const int anyPark = RegularSeasonCrowds(kMaxParkCapacity).Most;
    // A least above 0 puts the empty-park case outside the range.
    ASSERT_GT(crowds.Least, 0) << "a park of " << park.Capacity << " seats";
    ASSERT_TRUE(g_League.FinancesOn);
    enum class EOutcome { Taken, Forged, ParkDiffers };
    struct SCase {
        const char* Name;
        int Crowd;
        EOutcome Outcome;
    };
    const SCase cases[] = {
        {"the least crowd", crowds.Least, EOutcome::Taken},
        {"the most crowd", crowds.Most, EOutcome::Taken},
        {"one fan fewer than the least", crowds.Least - 1, EOutcome::ParkDiffers},
        {"one fan more than the most", crowds.Most + 1, EOutcome::ParkDiffers},
        {"the most the largest park draws", anyPark, EOutcome::ParkDiffers},
        {"one fan more than the largest park draws", anyPark + 1, EOutcome::Forged},
        {"an empty park", 0, EOutcome::ParkDiffers},
    };
    const auto files = LeagueFilesWithoutResult(played.Id);
    for (const SCase& c : cases) {
        SGameResultFile file = honest;
        // The crowd is added to the league's attendance before the game, and GateOf gives the
        // matching money for this home team.
        file.Home.Team.TotalAttendance = home.TotalAttendance + c.Crowd;
        file.Home.Team.AttendanceRevenue = home.AttendanceRevenue + GateOf(home, c.Crowd);
        WriteFile(played.Id, FileBytes(file));
        view_.notices.clear();
        const bool taken = ImportGameResult(played.Id, g_League.CurrentDay, false, view_);
        const std::string notice = view_.notices.empty() ? "" : view_.notices.back();
        EXPECT_EQ(taken, c.Outcome == EOutcome::Taken) << c.Name << ": " << notice;
        if (c.Outcome == EOutcome::Taken) {
            EXPECT_EQ(LeagueTeam(honest.Home).TotalAttendance, file.Home.Team.TotalAttendance) << c.Name;
            EXPECT_EQ(LeagueTeam(honest.Home).AttendanceRevenue, file.Home.Team.AttendanceRevenue) << c.Name;
            // A taken case changes the league, so it is rewound before the next case runs against
            // the league as it was before the game.
            Rewind();
            continue;
        }
        if (c.Outcome == EOutcome::ParkDiffers) {
            EXPECT_NE(notice.find(OutOfStepWords(home.TeamNumber, EOutOfStep::TeamPark)), std::string::npos)
                << c.Name << ": " << notice;
        } else {
            // A forgery names the team and the crowd at the start of the notice.
            EXPECT_EQ(notice.rfind("Invalid file !|" + GameResultFilePath(played.Id) + ": team " +
                                       std::to_string(home.TeamNumber) + "'s attendance of " + std::to_string(c.Crowd),
                                   0),
                      0u)
                << c.Name << ": " << notice;
        }
        // Both kinds of refusal leave every league file as it was.
        EXPECT_TRUE(LeagueFilesWithoutResult(played.Id) == files) << c.Name;
    }
}

// A reliever's pitches may reach the most his batters faced and his outs
// allow, a starter's the least his batters, walks and strikeouts take (one
// step past either is refused above).
TEST_F(GameImportTest, PitchesAtTheMostTheBattersFacedAllowImport) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    SGameResultFile file;
    ASSERT_TRUE(ParseGameResultFile(played.File, file));
    SFilePlayer p = FindPlayer(file, [](const CExportedGameLine& l) {
        // Most must be at or below 255 so that the count fits the uint8_t field unchanged.
        return l.Pitching.GamesStarted == 0 && l.Pitching.BattersFaced > 0 && MostPitchesInGame(l.Pitching) <= 255;
    });
    const int most = MostPitchesInGame(p.Line.Pitching);
    p.Body.PitchesToday = static_cast<std::uint8_t>(most);
    SFilePlayer starter = StartingPitcher(file);
    const int least = LeastPitchesInGame(starter.Line.Pitching, true);
    // Checks that the least count is more than one pitch per batter, so this test is not only the
    // bare minimum.
    ASSERT_GT(least, starter.Line.Pitching.BattersFaced);
    starter.Body.PitchesToday = static_cast<std::uint8_t>(least);
    WriteFile(played.Id, FileBytes(file));
    view_.notices.clear();
    EXPECT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_))
        << (view_.notices.empty() ? "" : view_.notices.back());
    // The league holds the pitch counts from the file, at both ends of the allowed range.
    EXPECT_EQ(g_Players[p.Line.PlayerId - 1]->PitchesToday, most);
    EXPECT_EQ(g_Players[starter.Line.PlayerId - 1]->PitchesToday, least);
}

// A player already playing hurt who is hurt again in the game played: the
// new injury is the game's, and the file imports.
TEST_F(GameImportTest, APlayerPlayingHurtWhoIsHurtAgainImports) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    SGameResultFile file;
    ASSERT_TRUE(ParseGameResultFile(played.File, file));
    SFilePlayer p = FindPlayer(file, [](const CExportedGameLine& l) {
        return l.Batting.PlateAppearances > 0 && l.InjuredInGame == 0;
    });
    // Edits the league's record directly, so before the game he is already out for 10 days with
    // injury type 1 and playing hurt.
    PlayerRecord& own = g_Players[p.Line.PlayerId - 1]->Body();
    own.InjuryDays = 10;
    own.InjuryType = 1;
    own.PlayingHurt = 1;
    // Out with the new injury, he keeps the flag of the old one (the engine
    // sets it only for one who plays hurt), so the game's end has him day
    // to day.
    p.Body.PlayingHurt = 1;
    // The game gives him a new 25-day injury, which replaces the old one when imported.
    InjureInFile(p, INJURY_MAKING_CATCH, 25);
    WriteFile(played.Id, FileBytes(file));
    view_.notices.clear();
    EXPECT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_))
        << (view_.notices.empty() ? "" : view_.notices.back());
    EXPECT_EQ(g_Players[p.Line.PlayerId - 1]->InjuryDays, 25);
}

// Only an injury of the game that puts a player out for the season may
// lower his ratings, and then as the engine's collapse does.
TEST_F(GameImportTest, RatingsFallOnlyWithAnInjuryForTheSeason) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    SGameResultFile file;
    ASSERT_TRUE(ParseGameResultFile(played.File, file));
    SFilePlayer p = FindPlayer(file, [](const CExportedGameLine& l) {
        return l.Batting.PlateAppearances > 0 && l.InjuredInGame == 0;
    });
    const int id = p.Line.PlayerId;
    const PlayerRecord& own = g_Players[id - 1]->Body();
    ASSERT_EQ(own.InjuryDays, 0);
    // The side is found by whether his record lies inside the home side's Players array.
    const int teamNumber = (&p.Body >= file.Home.Players.data() &&
                            &p.Body < file.Home.Players.data() + file.Home.Players.size())
                               ? played.Home
                               : played.Away;
    // The collapse is computed with a fixed seed, so the result is the same each time the test
    // runs.
    plat::SeedRandom(5u);
    const PlayerRecord collapsed = CollapsedAsExported(id, teamNumber);
    // The collapse must change his rates against left-handers, or the test could not tell the two
    // imports apart.
    ASSERT_NE(std::memcmp(&collapsed.BattingRatesVsLeft, &own.BattingRatesVsLeft, sizeof own.BattingRatesVsLeft), 0);
    // The collapsed ratings are put into the file while the file shows no injury for him.
    CopyRatingsSpans(p.Body, collapsed);
    // Without an injury the file's lower ratings are a copy's own
    // development: the league keeps its own.
    const PlayerRecord kept = own;
    WriteFile(played.Id, FileBytes(file));
    view_.notices.clear();
    ASSERT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_))
        << (view_.notices.empty() ? "" : view_.notices.back());
    EXPECT_EQ(std::memcmp(&g_Players[id - 1]->BattingRatesVsLeft, &kept.BattingRatesVsLeft,
                          sizeof kept.BattingRatesVsLeft),
              0);
    EXPECT_EQ(g_Players[id - 1]->Value, kept.Value);
    // Rewinds so the second import starts again from the league before the game.
    Rewind();

    // Now with the season-ending injury, the same lowered ratings are accepted, and the league
    // takes the collapsed values.
    InjureInFile(p, INJURY_MAKING_CATCH, kInjuryOutForSeason);
    WriteFile(played.Id, FileBytes(file));
    view_.notices.clear();
    EXPECT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_))
        << (view_.notices.empty() ? "" : view_.notices.back());
    EXPECT_EQ(std::memcmp(&g_Players[id - 1]->BattingRatesVsLeft, &collapsed.BattingRatesVsLeft,
                          sizeof collapsed.BattingRatesVsLeft),
              0);
    EXPECT_EQ(g_Players[id - 1]->Value, collapsed.Value);
}

} // namespace

namespace {

// A hold goes to a reliever: a game of today whose winning side's starter
// neither won nor saved it, with a hold for him, is refused by name with
// every league file as it was.
TEST_F(GameImportTest, AHoldForAStarterIsRefused) {
    if (!Loaded()) return;
    // Tries each game of today in turn, stopping at the first one whose winning side has a starter
    // with no win and no save.
    for (const int slot : GameSlotsOfToday()) {
        const SPlayedGame played = PlaySlot(slot);
        Rewind();
        SGameResultFile file;
        ASSERT_TRUE(ParseGameResultFile(played.File, file));
        SExportedTeam& winners = Winners(file);
        for (std::size_t i = 0; i < winners.Lines.size(); ++i) {
            const SplitPitchingLine& p = winners.Lines[i].Pitching;
            // Skips non-starters and any starter who won or saved the game.
            if (p.GamesStarted == 0 || p.Wins > 0 || p.Saves > 0) continue;
            AddTo(winners.Players[i].SeasonPitching.Holds, 1);
            WriteFile(played.Id, FileBytes(file));
            // The snapshot is taken after the forged file is written, so the result file is
            // included in the check too.
            const auto files = LeagueFiles();
            view_.notices.clear();
            EXPECT_FALSE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_));
            ASSERT_EQ(view_.notices.size(), 1u);
            EXPECT_NE(view_.notices[0].find("player " + std::to_string(winners.Lines[i].PlayerId) +
                                            " other season pitching"),
                      std::string::npos)
                << view_.notices[0];
            EXPECT_TRUE(LeagueFiles() == files);
            // One such starter is enough. The test ends after the first one.
            return;
        }
    }
    // Reached only if no game of today had such a starter.
    FAIL() << "no game of today whose winning side's starter neither won nor saved it";
}

} // namespace

namespace {

// The bounds of season/gameimport/ImportedSplits.h at their edges.
TEST(ImportedSplitsBounds, CloseAndLatePlateAppearancesOfTheGame) {
    struct SRow {
        int Innings, SidePlateAppearances, Most;
    };
    // The bound rises by one from 19 to 27 appearances and again at 28. Extra innings raise it
    // further: 12 innings and 64 appearances allow 6.
    const SRow rows[] = {
        {6, 60, 0},  // no seventh inning
        {7, 18, 0},  // the first six innings take 18 at the least
        {7, 19, 1}, {7, 27, 1}, {7, 28, 2}, {9, 36, 2}, {12, 64, 6},
    };
    for (const SRow& r : rows)
        EXPECT_EQ(MostCloseLatePlateAppearances(r.Innings, r.SidePlateAppearances), r.Most)
            << r.Innings << " innings, " << r.SidePlateAppearances << " plate appearances";
}

TEST(ImportedSplitsBounds, PitchesOfTheBattersWalksStrikeoutsAndOuts) {
    struct SRow {
        int BattersFaced, Walks, Strikeouts, HitBatsmen, Innings, Thirds, WildPitches, Balks;
        bool Started;
        int Least, Most;
    };
    const SRow rows[] = {
        // 33 + 3 + 2 * 6; 6 * 33 and a count for each of 8 innings ended and 2 more.
        {33, 1, 6, 0, 7, 1, 0, 0, true, 48, 198 + 5 * 10},
        // A reliever's count taken over spares his first batter's walk three balls,
        {5, 1, 1, 0, 1, 0, 0, 0, false, 7, 30 + 5 * 3},
        // or his strikeout two strikes,
        {3, 0, 1, 0, 1, 0, 0, 0, false, 3, 18 + 5 * 3},
        // or, with two strikes, a bunt its pitch; every other batter costs one.
        {3, 0, 0, 0, 1, 0, 0, 0, false, 2, 18 + 5 * 3},
        {1, 0, 0, 0, 0, 1, 1, 1, false, 0, 6 + 2 + 5 * 3},
        // A batter hit by a pitch bunted nothing.
        {3, 0, 0, 3, 1, 0, 0, 0, false, 3, 18 + 5 * 3},
        {3, 0, 0, 2, 1, 0, 0, 0, false, 2, 18 + 5 * 3},
        {3, 0, 0, 0, 1, 0, 0, 0, true, 3, 18 + 5 * 3},
        {0, 0, 0, 0, 0, 0, 0, 0, false, 0, 10},
    };
    // Each row is built into a game pitching line. The fields not set are zero.
    for (const SRow& r : rows) {
        SplitPitchingLine g{};
        g.BattersFaced = static_cast<std::uint16_t>(r.BattersFaced);
        g.Walks = static_cast<std::uint8_t>(r.Walks);
        g.Strikeouts = static_cast<std::uint16_t>(r.Strikeouts);
        g.HitBatsmen = static_cast<std::uint8_t>(r.HitBatsmen);
        g.Innings = static_cast<std::uint16_t>(r.Innings);
        g.Thirds = static_cast<std::uint8_t>(r.Thirds);
        g.WildPitches = static_cast<std::uint8_t>(r.WildPitches);
        g.Balks = static_cast<std::uint8_t>(r.Balks);
        EXPECT_EQ(LeastPitchesInGame(g, r.Started), r.Least) << r.BattersFaced << " batters";
        EXPECT_EQ(MostPitchesInGame(g), r.Most) << r.BattersFaced << " batters";
        // PitchesInGame brings a count into the range: the least and the most stay as they are,
        // one above the most gives the most, and one below the least gives the least.
        EXPECT_EQ(PitchesInGame(r.Least, g, r.Started), r.Least);
        EXPECT_EQ(PitchesInGame(r.Most, g, r.Started), r.Most);
        EXPECT_EQ(PitchesInGame(r.Most + 1, g, r.Started), r.Most);
        // A least of 0 has no count below it to test.
        if (r.Least > 0) {
            EXPECT_EQ(PitchesInGame(r.Least - 1, g, r.Started), r.Least);
        }
    }
}

// The catchers' steal attempts against the other side's steals: a double
// steal's trailing runner makes none, so the side's steals beyond its
// attempts are at most half its steals and those of all but its best thief.
TEST(ImportedSplitsBounds, StealAttemptsOfTheCatchers) {
    struct SRow {
        int Steals, Caught, MostOfOne, Attempts;
        bool Fits;
    };
    const SRow rows[] = {
        {2, 1, 1, 3, true},  {2, 1, 1, 2, true},  {2, 1, 1, 1, false},  // two runners: one double steal at most
        {2, 1, 2, 3, true},  {2, 1, 2, 2, false},                      // one runner stole both
        {3, 0, 1, 2, true},  {3, 0, 1, 1, false},                      // three runners: one double steal at most
        {4, 0, 2, 2, true},  {4, 0, 2, 1, false}, {4, 0, 3, 3, true}, {4, 0, 3, 2, false},
        {2, 1, 1, 4, false},  // an attempt more than the other side's
    };
    for (const SRow& r : rows) {
        // Every position has 27 outs and one start, and there are 27 putouts, so only the
        // attempts, runners thrown out and the other side's running decide the outcome.
        SSideFielding sum;
        for (int pos = 1; pos <= 9; ++pos) {
            sum.OutsAt[pos] = 27;
            sum.StartsAt[pos] = 1;
        }
        sum.Putouts = 27;
        sum.StealAttempts = r.Attempts;
        sum.RunnersThrownOut = r.Caught;
        const SOpponentRunning running{r.Steals, r.Caught, r.MostOfOne};
        EXPECT_EQ(SideFieldingFits(sum, false, 27, running), r.Fits)
            << r.Steals << " steals, " << r.Caught << " caught, " << r.MostOfOne << " of one, " << r.Attempts
            << " attempts";
    }
}

} // namespace
