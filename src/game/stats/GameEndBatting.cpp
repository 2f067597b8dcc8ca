// The batter steps of the end of a game: streaks with their notes, news and
// the hitting-streak record, and the batting game log.
#include <string>

#include "game/Game.h"
#include "game/stats/GameEndSteps.h"
#include "game/stats/GameLogEntries.h"
#include "game/stats/GameCountSteps.h"
#include "game/stats/GameText.h"
#include "game/stats/RecordRowFactories.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"

namespace {

const SRecordRow kHittingStreakRow =
    record_rows::SeasonRow(REC_HITTING_STREAK, 26, 26, "-Record for Hitting Streak with ",
                           " sets a new season Team-Record for Hitting Streak with ", " games!!!", RecordFlag::Never,
                           RecordFlag::Never);


// A streak's news lines, written only by a game whose counts stay (the
// notes go to the game's own box score).
void TeamNews(const CGame& game, CTeam& team, const std::string& line) {
    if (game.KeepsItsCounts()) team.AppendNews(line);
}
void LeagueNews(const CGame& game, const std::string& line) {
    if (game.KeepsItsCounts()) g_League.AppendNews(line);
}

// A streak grows with a game that has the feat and ends with a game in which
// the player had the chance (played is true) but not the feat.
void KeepStreak(std::uint8_t& current, std::uint8_t& longest, bool played, bool feat) {
    if (played && !feat) current = 0;
    if (feat) Inc(current);
    if (longest < current) longest = current;
}

void KeepHittingStreak(CGame& game, CPlayer& p, CTeam& team) {
    const SplitBattingLine& g = p.GameBattingLine;
    const std::string name = CGame::FullName(p);
    if (g.AtBats > 0 && g.Hits == 0) {
        if (p.CurrentHittingStreak > 19) {
            const std::string text =
                name + "'s hitting streak was snapped at " + std::to_string(p.CurrentHittingStreak) + " games!";
            game.AddGameNote(text);
            TeamNews(game, team, "1    " + text);
        }
        p.CurrentHittingStreak = 0;
    }
    if (g.Hits == 0) return;

    Inc(p.CurrentHittingStreak);
    const int streak = p.CurrentHittingStreak;
    if (!game.IsExhibition) RunRecordRow(game, kHittingStreakRow, p, team, streak);
    if (p.LongestHittingStreak < p.CurrentHittingStreak) p.LongestHittingStreak = p.CurrentHittingStreak;
    const std::string count = std::to_string(streak) + " games!";
    if (p.LongestCareerHittingStreak < p.CurrentHittingStreak) {
        p.LongestCareerHittingStreak = p.CurrentHittingStreak;
        const std::string text = name + " extends his hitting streak to a career high " + count;
        if (streak > 5) game.AddGameNote(text);
        if (streak > 19) TeamNews(game, team, "1    " + text);
        if (streak > 29)
            LeagueNews(game, "1    " + TeamAbbreviationOf(team) + ": " + name + " extends his hitting streak to " + count);
    } else if (streak > 15) {
        const std::string text = name + " extends his hitting streak to " + count;
        game.AddGameNote(text);
        TeamNews(game, team, "1    " + text);
    }
}

} // namespace

void RecordBattingStreaks(CGame& game, int side) {
    CTeam* team = game.TeamOfSide(side);
    if (!team) return;
    for (CPlayer* p : PlayersIn(team->Players)) {
        if (!p) continue;
        const SplitBattingLine& g = p->GameBattingLine;
        KeepHittingStreak(game, *p, *team);
        KeepStreak(p->CurrentRunStreak, p->LongestRunStreak, g.PlateAppearances > 0, g.Runs > 0);
        KeepStreak(p->CurrentRbiStreak, p->LongestRbiStreak, g.PlateAppearances > 0, g.RunsBattedIn > 0);
        KeepStreak(p->CurrentHomeRunStreak, p->LongestHomeRunStreak, g.AtBats > 0, g.HomeRuns > 0);
        // Repeated after every game of his team while the streak lasts.
        if (p->CurrentHomeRunStreak > 5) {
            const std::string text =
                CGame::FullName(*p) + " has homered in " + std::to_string(p->CurrentHomeRunStreak) + " straight games!";
            game.AddGameNote(text);
            TeamNews(game, *team, "1     " + text);
            LeagueNews(game, "1     " + TeamAbbreviationOf(*team) + ": " + text);
        }
    }
}

// A full log keeps its entries; the newest game is not logged.
void AppendBattingGameLogs(CGame& game, int side) {
    const CTeam* opponent = game.TeamOfSide(1 - side);
    for (int spot = 0; spot < 9; ++spot)
        for (CPlayer* p : game.SpotPlayers[side][spot]) {
            const int n = p->BattingGameLogSize();
            if (n >= kBattingGameLogCapacity) continue;
            FillBattingLogEntry(p->BattingGameLog[n], p->GameBattingLine, spot + 1,
                                {g_League.Day, g_League.Month, opponent ? opponent->TeamNumber : 0},
                                p == game.PlayerOfGame);
            p->BattingGameLogCount = n + 1;
        }
}
