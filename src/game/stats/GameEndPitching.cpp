// The end of a finished game: who gets the win, the loss and the save, the
// pitchers' decisions in every line they reach, their streaks, complete
// games, shutouts and the feats they announce, holds, quality starts and
// games finished, the percentages, the game logs of pitchers and batters,
// and last the decision records.
#include <string>

#include "game/Game.h"
#include "game/stats/DecisionStreaks.h"
#include "game/stats/GameEndSteps.h"
#include "game/stats/GameLogEntries.h"
#include "game/stats/GameCountSteps.h"
#include "game/stats/GameText.h"
#include "game/stories/MilestoneStory.h"
#include "game/stories/PitchingStory.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Team.h"
#include "history/LeagueHistoryLogs.h"

namespace {


// The pitcher's decision in the lines that count it: the season or the
// postseason line, the game line, the week line, and in the regular season
// the month and the home or away line.
template <typename Field>
void CountDecision(CPlayer& p, bool regularSeason, int month, bool home, Field PitchingLine::*season,
                   Field SplitPitchingLine::*split) {
    // Two member pointers are needed because the season line is a PitchingLine while every other
    // line, the postseason one included, is a SplitPitchingLine.
    if (regularSeason)
        Inc(p.SeasonPitching.*season);
    else
        Inc(p.PostseasonPitching.*split);
    Inc(p.GamePitchingLine.*split);
    if (regularSeason) {
        Inc(p.MonthPitching[month].*split);
        // Named first: GCC applies .* to a copy of a conditional expression's
        // object, so "(home ? a : b).*split" would count in a temporary.
        SplitPitchingLine& venue = home ? p.HomePitching : p.AwayPitching;
        Inc(venue.*split);
    }
    // The week line counts postseason decisions too; the month and venue lines count only
    // regular-season ones.
    Inc(p.ThisWeekPitching.*split);
}

void CreditWin(CGame& game, CPlayer& w, bool home, bool regularSeason, int month) {
    CountDecision(w, regularSeason, month, home, &PitchingLine::Wins, &SplitPitchingLine::Wins);
    if (regularSeason) {
        const int careerWins = GetCareerWins(w);
        // Only exact hundreds from 300 on count: 300 and 400 bring the story, while 350 and 200 do
        // not.
        if (careerWins >= 300 && careerWins % 100 == 0 && MilestonesCount(game))
            WriteMilestoneStory(MILESTONE_STORY_WINS, game, w, nullptr);
    }
    // The note needs the streak to be a new career high above five: a first run to 6 gets it, but
    // a 6 that only ties the career best does not.
    if (KeepWinningStreaks(w, home) && w.LongestCareerWinningStreak > 5)
        game.AddGameNote(CGame::FullName(w) + " extends his winning streak to a career high " +
                         std::to_string(w.CurrentWinningStreak) + " consecutive decisions!");
}

void ChargeLoss(CGame& game, CPlayer& l, bool home, bool regularSeason, int month) {
    CountDecision(l, regularSeason, month, home, &PitchingLine::Losses, &SplitPitchingLine::Losses);
    if (KeepLosingStreaks(l, home) && l.LongestCareerLosingStreak > 4)
        game.AddGameNote(CGame::FullName(l) + "'s losing streak reaches a career high " +
                         std::to_string(l.CurrentLosingStreak) + " consecutive decisions.");
}

// A shutout on few hits, a no-hitter or a perfect game by a pitcher who
// went the distance, in a game whose counts stay.
void AnnouncePitchingFeat(CGame& game, CPlayer& s, CTeam& team, const CTeam& opponent, int errors) {
    const SplitPitchingLine& g = s.GamePitchingLine;
    const std::string pitcher = CGame::FullName(s);
    const std::string against = TeamNameOf(opponent) + "!!";
    const std::string leagueHead = "1    " + TeamAbbreviationOf(team) + ": ";
    // Shutouts of one to seven hits always go to the team news. Fewer than four hits also go to
    // the league, and fewer than three also get the story. Hitless games fall through to the
    // checks below.
    if (g.Runs == 0 && g.Hits >= 1 && g.Hits <= 7) {
        if (g.Hits < 3) WritePitchingStory(PITCHING_STORY_FEAT, game, &s);
        const std::string text = pitcher + " pitches a " + std::to_string(g.Hits) + "-hit shutout against " + against;
        team.AppendNews("1    " + text);
        if (g.Hits < 4) g_League.AppendNews(leagueHead + text);
        return;
    }
    if (g.Hits != 0) return;
    // Any runner by walk, hit batsman or error, or more than 27 batters faced, makes it a
    // no-hitter. With none of these, exactly 27 faced and no runs, it is perfect. A hitless game
    // of fewer than 27 batters with no runner is neither and returns.
    const bool noHitter = g.Walks > 0 || g.HitBatsmen > 0 || errors > 0 || g.BattersFaced > 27;
    const bool perfect = !noHitter && g.Runs == 0 && g.BattersFaced == 27;
    if (!noHitter && !perfect) return;
    WritePitchingStory(PITCHING_STORY_FEAT, game, &s);
    const std::string text = pitcher + (perfect ? " pitches a PERFECT GAME against " : " pitches a NO-HITTER against ") +
                             against;
    team.AppendNews("1    " + text);
    g_League.AppendNews(leagueHead + text);
    AppendNoHitterLog(NoHitterLine(LeagueDateText(), pitcher, TeamAbbreviationOf(team), g.Strikeouts, g.Walks, perfect));
}

// Called only for a side that used one pitcher. The month, week and game lines count the complete
// game in any game; the venue line and the game line's shutout count only in the regular season.
void CountCompleteGame(CGame& game, CPlayer& s, int side, bool regularSeason, int month) {
    const bool home = side == SIDE_HOME;
    const bool shutout = s.GamePitchingLine.Runs == 0;
    SplitPitchingLine& venue = home ? s.HomePitching : s.AwayPitching;
    Inc(s.MonthPitching[month].CompleteGames);
    Inc(s.ThisWeekPitching.CompleteGames);
    Inc(s.GamePitchingLine.CompleteGames);
    if (regularSeason) {
        Inc(venue.CompleteGames);
        if (shutout) {
            Inc(s.GamePitchingLine.Shutouts);
            Inc(venue.Shutouts);
        }
        Inc(s.SeasonPitching.CompleteGames);
        if (s.SeasonPitching.GamesStarted > 0)
            s.SeasonPitching.CompleteGamePct = s.SeasonPitching.CompleteGames * 100.0 / s.SeasonPitching.GamesStarted;
    } else {
        Inc(s.PostseasonPitching.CompleteGames);
    }
    if (shutout) {
        Inc(regularSeason ? s.SeasonPitching.Shutouts : s.PostseasonPitching.Shutouts);
        Inc(s.MonthPitching[month].Shutouts);
        Inc(s.ThisWeekPitching.Shutouts);
    }
    // Counts are kept for every game, but the feats are announced only when the game keeps its
    // counts.
    if (game.KeepsItsCounts())
        AnnouncePitchingFeat(game, s, *game.TeamOfSide(side), *game.TeamOfSide(1 - side), game.ErrorsOf(side));
}


// A full log keeps its entries; the newest game is not logged.
void AppendPitchingLogEntry(CPlayer& p, std::uint8_t decision, int opponent, bool playerOfGame, bool started) {
    // PitchingGameLogSize gives the next free slot; the count moves to n + 1 only after the entry
    // is filled.
    const int n = p.PitchingGameLogSize();
    if (n >= kPitchingGameLogCapacity) return;
    FillPitchingLogEntry(p.PitchingGameLog[n], p.GamePitchingLine, decision, {g_League.Day, g_League.Month, opponent},
                         playerOfGame, started);
    p.PitchingGameLogCount = n + 1;
}

} // namespace

// Each value is recomputed only when its base is above zero; otherwise the old value stays.
// SavePct is a fraction (30 saves of 35 chances give 0.857), while the others are percents (20
// quality starts of 30 starts give 66.7).
void RefreshPercentages(PitchingLine& l) {
    if (l.GamesStarted > 0) {
        l.QualityStartPct = l.QualityStarts * 100.0 / l.GamesStarted;
        l.CompleteGamePct = l.CompleteGames * 100.0 / l.GamesStarted;
    }
    if (l.SaveOpportunities > 0) l.SavePct = static_cast<double>(l.Saves) / l.SaveOpportunities;
    if (l.InheritedRunners > 0) l.InheritedRunnersScoredPct = l.InheritedRunnersScored * 100.0 / l.InheritedRunners;
    if (l.RunnersLeft > 0) l.RunnersLeftScoredPct = l.RunnersLeftScored * 100.0 / l.RunnersLeft;
}

// The order matters. The win moves before decisions are credited, the save is settled before
// decisions go into the logs, and the decision records come last so the season counts include this
// game.
void CGame::RecordGameEnd() {
    const bool regularSeason = !IsPostseason();
    const int month = LeagueMonthIndex();
    const bool decided = !IsScoreTied();
    const int winner = IsLeading(SIDE_HOME) ? SIDE_HOME : SIDE_AWAY;

    // A starter who leaves before five full innings passes the win to the
    // first reliever of his side.
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        const auto& pitchers = PitchersUsed[side];
        // Innings holds full innings only, so a starter of 4 2/3 has 4 and the win passes to
        // pitchers[1]; All-Star games keep the starter's win.
        if (WinningPitcher && WinningPitcher->GamePitchingLine.Innings < 5 && pitchers.size() >= 2 &&
            pitchers[0] == WinningPitcher && GameKey != GAME_KEY_ALL_STAR)
            WinningPitcher = pitchers[1];
    }

    if (decided && WinningPitcher) CreditWin(*this, *WinningPitcher, winner == SIDE_HOME, regularSeason, month);
    // The loser sits on the other side from the winner, so his venue is home exactly when the away
    // side won.
    if (decided && LosingPitcher) ChargeLoss(*this, *LosingPitcher, winner != SIDE_HOME, regularSeason, month);

    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        const auto& pitchers = PitchersUsed[side];
        // A side with no pitcher listed gets no complete game, save, streaks or game logs.
        if (pitchers.empty()) continue;
        const bool won = decided && side == winner;
        const bool home = side == SIDE_HOME;
        CPlayer* finisher = pitchers.back();

        if (pitchers.size() == 1) CountCompleteGame(*this, *finisher, side, regularSeason, month);

        // A reliever who finishes a win with three strong innings earns a save.
        if (regularSeason && pitchers.size() > 1) {
            Inc(finisher->SeasonPitching.GamesFinished);
            const SplitPitchingLine& g = finisher->GamePitchingLine;
            // Example: three innings, one earned run and three hits earn the flag. The check below
            // also accepts a flag set before this point, which is the only way a postseason save
            // can arise here.
            if (won && !SavePitcher && finisher != WinningPitcher && g.Innings >= 3 && g.EarnedRuns < 2 &&
                g.Hits <= g.Innings)
                finisher->InSaveSituation = 1;
        }

        if (finisher->InSaveSituation && won && finisher != WinningPitcher) {
            if (regularSeason)
                Inc(finisher->SeasonPitching.Saves);
            else
                Inc(finisher->PostseasonPitching.Saves);
            Inc(finisher->GamePitchingLine.Saves);
            // SavePitcher is set here so the decision in the logs and the save records see it.
            SavePitcher = finisher;
            Inc(finisher->MonthPitching[month].Saves);
            Inc(finisher->ThisWeekPitching.Saves);
            Inc((home ? finisher->HomePitching : finisher->AwayPitching).Saves);
            Inc(finisher->ConsecutiveSavesConverted);
        }

        CPlayer* starter = pitchers.front();
        // A quality start, six full innings with three or fewer earned runs, counts only in the
        // regular season.
        if (starter->GamePitchingLine.Innings >= 6 && starter->GamePitchingLine.EarnedRuns <= 3 && regularSeason)
            Inc(starter->SeasonPitching.QualityStarts);
        if (starter->SeasonPitching.GamesStarted > 0)
            starter->SeasonPitching.QualityStartPct =
                starter->SeasonPitching.QualityStarts * 100.0 / starter->SeasonPitching.GamesStarted;

        RecordBattingStreaks(*this, side);

        const CTeam* opponent = TeamOfSide(1 - side);
        for (std::size_t j = 0; j < pitchers.size(); ++j) {
            CPlayer& p = *pitchers[j];
            RefreshPercentages(p.SeasonPitching);
            // A pitcher matching more than one pointer takes the first match: win, then loss, then
            // save.
            const std::uint8_t decision = &p == WinningPitcher  ? DECISION_WIN
                                          : &p == LosingPitcher ? DECISION_LOSS
                                          : &p == SavePitcher   ? DECISION_SAVE
                                                                : DECISION_NONE;
            AppendPitchingLogEntry(p, decision, opponent ? opponent->TeamNumber : 0, &p == PlayerOfGame, j == 0);
            // The winner and the save pitcher lose their hold flag, so neither is credited a hold;
            // others with the flag get one only on a win.
            if (&p == SavePitcher || &p == WinningPitcher) p.InHoldSituation = 0;
            if (won && p.InHoldSituation) Inc(p.SeasonPitching.Holds);
        }

        AppendBattingGameLogs(*this, side);
    }

    RecordDecisionRecords();
}
