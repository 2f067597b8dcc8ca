/*
 * Writes the play-by-play log of a league game, and only when the league's GenerateGameLogs
 * setting is on. WriteGameLogEvent splits each event code into five digits kept on the game, makes
 * sure the batter line is written once per plate appearance, then passes the event type on to the
 * half-inning summary, the game-over lines or WriteGameLogPlayLines. The helpers build each line
 * as a leading digit code plus text, write it through the game's WriteLogLine, and read names, the
 * score and the line-score tables from the game.
 */
#include "game/gamelog/GameLog.h"

#include "game/EventCodes.h"
#include "game/Game.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

std::string FullName(const CPlayer* player) {
    // An empty string for a null player.
    if (!player) return {};
    return ReadFixedBuffer(player->FirstName) + " " + ReadFixedBuffer(player->LastName);
}

std::string TeamName(const CTeam* team) { return team ? ReadFixedBuffer(team->Name) : std::string(); }

// "no runs, ", "one run, ", "2 runs, " and the like.
std::string CountText(int count, const char* singular, const char* plural) {
    // Only 0 and 1 are spelled out; 2 and up use digits, e.g. 3 hits gives "3 hits". The run and
    // error words carry their own trailing punctuation.
    if (count == 0) return std::string("no ") + plural;
    if (count == 1) return std::string("one ") + singular;
    return IntToString(count) + " " + plural;
}

} // namespace

void WriteGameLogEvent(CGame& game, int code) {
    // A pause event is never logged.
    if (!g_League.GenerateGameLogs || code == EVT_PAUSE) return;
    const SEventDigits digits = SplitEventCode(code);
    game.EventDigits[0] = digits.Type;
    game.EventDigits[1] = digits.Thousands;
    game.EventDigits[2] = digits.Hundreds;
    game.EventDigits[3] = digits.Tens;
    game.EventDigits[4] = digits.Units;
    // The batter line opens each plate appearance, even before a play of a
    // type that logs nothing itself.
    if (game.Batter && !game.Batter->PlateAppearanceLogged) {
        LogBatterLine(game);
        game.Batter->PlateAppearanceLogged = 1;
    }
    if (digits.Type == EVT_HALF_INNING_END) LogHalfInningSummary(game);
    else if (digits.Type == EVT_GAME_END) LogGameOver(game);
    else WriteGameLogPlayLines(game, digits.Type);
}

void LogBatterLine(CGame& game) {
    // Home batting gives index 1, anything else 0. A missing team or a spot outside 0..8 gives
    // position 0.
    const int side = game.BattingSide == SIDE_HOME ? 1 : 0;
    const CTeam* team = game.BattingTeam();
    const int spot = game.BattingOrderIndex[side];
    const int position = team && spot >= 0 && spot <= 8 ? team->GameLineup[spot].Position : 0;
    game.WriteLogLine("");
    game.WriteLogLine("5  " + GetPositionAbbreviation(position) + " " + FullName(game.Batter) + ":");
}

void WriteLogInningHeader(CGame& game) {
    const std::string half = game.BattingSide == SIDE_HOME ? "bottom of" : "top of";
    game.WriteLogLine("5  Batting: " + TeamName(game.BattingTeam()) + ", " + half + " " + IntToString(game.Inning) +
                      GetOrdinalSuffix(game.Inning) + ".");
    game.WriteLogLine("1    Pitching: " + FullName(game.Pitcher));
}

std::string GameLogScoreText(const CGame& game) {
    // The away side is named first only when it leads; in a tie, or with home ahead, home comes
    // first.
    const int first = game.IsLeading(SIDE_AWAY) ? SIDE_AWAY : SIDE_HOME;
    const int second = 1 - first;
    return TeamName(game.TeamOfSide(first)) + " " + IntToString(game.RunsOf(first)) + ", " +
           TeamName(game.TeamOfSide(second)) + " " + IntToString(game.RunsOf(second));
}

void LogHalfInningSummary(CGame& game) {
    // Reported after the third out, before the sides change.
    const int row = game.LineScoreRow();
    const int batting = game.BattingSide == SIDE_HOME ? 1 : 0;
    const int fielding = 1 - batting;
    // Runs and hits are the batting side's and errors the fielding side's, all from the current
    // line-score row.
    const std::string runs = CountText(game.RunsByInning[row][batting], "run, ", "runs, ");
    const std::string hits = CountText(game.HitsByInning[row][batting], "hit", "hits");
    const std::string errors = CountText(game.ErrorsByInning[row][fielding], "error.", "errors.");
    game.WriteLogLine("");
    game.WriteLogLine("5  Inning over... " + runs + hits + ", " + errors);
    game.WriteLogLine("5  Score: " + GameLogScoreText(game));
    game.WriteLogLine("~");
}

void LogGameOver(CGame& game) {
    game.WriteLogLine("");
    game.WriteLogLine("~");
    game.WriteLogLine("5  Game over. Score: " + GameLogScoreText(game));
    game.WriteLogLine("~");
}
