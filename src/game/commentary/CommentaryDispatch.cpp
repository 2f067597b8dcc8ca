/*
 * Maps each event type to the writer that comments it and runs one event. The code is split into
 * digits that are stored on the game for the writer to read. The view is then told that an event
 * begins, and the held-phrase flags are reset. Last, the writer found by type in a table is
 * called. The table is built at compile time from the list of pairs, so a lookup is a bounds check
 * and one array read.
 */
#include "game/commentary/CommentaryDispatch.h"

#include <array>

#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"

namespace {

// One pair of the list below: an EVT_ type code and the function that comments it.
struct WriterEntry {
    int Type;
    CommentaryWriter Writer;
};

// Event types and their writers; a type not listed has no commentary.
constexpr WriterEntry kWriters[] = {
    {EVT_STRIKEOUT, CommentStrikeout},
    {EVT_FREE_BASE, CommentFreeBase},
    {EVT_SINGLE, CommentSingle},
    {EVT_DOUBLE, CommentDouble},
    {EVT_TRIPLE, CommentTriple},
    {EVT_HOME_RUN, CommentHomeRun},
    {EVT_GROUND_OUT, CommentGroundOut},
    {EVT_AIR_OUT, CommentAirOut},
    {EVT_RUNNER_ADVANCE, CommentRunnerAdvance},
    {EVT_TRIPLE_PLAY, CommentTriplePlay},
    {EVT_DOUBLE_PLAY, CommentDoublePlay},
    {EVT_FORCE_AT_SECOND, CommentForceAtSecond},
    {EVT_DP_TRY_AT_SECOND, CommentDoublePlayTry},
    {EVT_FORCE_AT_THIRD, CommentForceAtThird},
    {EVT_RUNNER_HIT_BY_BALL, CommentRunnerHitByBall},
    {EVT_TAG_UP, CommentTagUp},
    {EVT_STRETCH_OUT, CommentStretchOut},
    {EVT_FORCE_AT_HOME, CommentForceAtHome},
    {EVT_RUNNERS_ON_THROW, CommentRunnersOnThrow},
    {EVT_REACH_ON_ERROR, CommentReachOnError},
    {EVT_DROPPED_BALL_ERROR, CommentDroppedBallError},
    {EVT_THROWING_ERROR, CommentThrowingError},
    {EVT_STEAL_SECOND, CommentStealSecond},
    {EVT_LINE_DOUBLE_PLAY, CommentLineDoublePlay},
    {EVT_STEAL_THIRD, CommentStealThird},
    {EVT_MISPLAYED_HIT, CommentOnMisplayedHit},
    {EVT_SACRIFICE_BUNT, CommentSacrificeBunt},
    {EVT_BUNT_FIELDERS_CHOICE, CommentBuntFieldersChoice},
    {EVT_BUNT_FOR_HIT, CommentBuntForHit},
    {EVT_SQUEEZE, CommentSqueeze},
    {EVT_HIT_AND_RUN_MISSED, CommentHitAndRunMissed},
    {EVT_WILD_PITCH, CommentWildPitch},
    {EVT_PASSED_BALL, CommentPassedBall},
    {EVT_BALK, CommentNextPitch},
    {EVT_PICKOFF, CommentPickoff},
    {EVT_BUNT_FOULS, CommentBuntFouls},
    {EVT_THROW_TO_SECOND, CommentThrowToSecond},
    {EVT_PITCHING_CHANGE, CommentOnPitchingChange},
    {EVT_DEFENSIVE_CHANGE, CommentOnDefensiveChange},
    {EVT_PINCH_HITTER, CommentOnPinchHitter},
    {EVT_PINCH_RUNNER, CommentOnPinchRunner},
    {EVT_SCORING, CommentOnScoring},
    {EVT_HALF_INNING_END, CommentOnHalfInningEnd},
    {EVT_GAME_END, CommentOnGameEnd},
    {EVT_NEW_BATTER, CommentNewBatter},
    {EVT_BRAWL, CommentOnBrawl},
    {EVT_INJURY, CommentOnInjury},
    {EVT_RUNNERS_HELD, CommentRunnersHeld},
    {EVT_BUNT_STRIKEOUT, CommentBuntStrikeout},
};

// Starts from an all-null array, so any type missing from kWriters stays null. A type listed twice
// keeps its later writer, and a type above EVT_LAST_TYPE would stop the table from being a
// constant expression.
constexpr std::array<CommentaryWriter, EVT_LAST_TYPE + 1> MakeWriterTable() {
    std::array<CommentaryWriter, EVT_LAST_TYPE + 1> table{};
    for (const WriterEntry& entry : kWriters) table[static_cast<std::size_t>(entry.Type)] = entry.Writer;
    return table;
}

constexpr std::array<CommentaryWriter, EVT_LAST_TYPE + 1> kWriterTable = MakeWriterTable();

} // namespace

CommentaryWriter FindCommentaryWriter(int type) {
    // Codes outside 0..EVT_LAST_TYPE return null instead of reading past the table.
    if (type < 0 || type > EVT_LAST_TYPE) return nullptr;
    return kWriterTable[static_cast<std::size_t>(type)];
}

void ShowEventCommentary(CGame& game, int code) {
    // The digits go to the game before anything else, because every writer reads its event from
    // EventDigits rather than from the code.
    const SEventDigits digits = SplitEventCode(code);
    game.EventDigits[0] = digits.Type;
    game.EventDigits[1] = digits.Thousands;
    game.EventDigits[2] = digits.Hundreds;
    game.EventDigits[3] = digits.Tens;
    game.EventDigits[4] = digits.Units;
    game.View->BeginEventCommentary(game);
    // Both flags are cleared for each event, so a phrase held back by AddOpeningPhrase is never
    // joined to a line of a later event. A writer's ban on holding a phrase also lasts only for
    // its own event.
    g_HasPendingCommentary = false;
    g_NoPendingCommentary = false;

    // 99 asks for the key prompt; its type part would read as a strikeout.
    if (code == EVT_PAUSE) {
        game.View->ShowPausePrompt(game);
        return;
    }
    // A type without a writer still gets its digits stored and the view's start call, but no
    // lines.
    if (CommentaryWriter writer = FindCommentaryWriter(digits.Type)) writer(game);
}
