// The batter awarded first base: ball four and where it went, the
// intentional walk, the hit batsman and catcher's interference. The report
// comes before the walk is counted, so the pitcher's walks exclude it.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

// The values match the code in EventDigits[4] that CommentFreeBase switches on.
enum FreeBaseKind { BASE_ON_BALLS = 0, INTENTIONAL_WALK = 1, HIT_BY_PITCH = 2, CATCHER_INTERFERENCE = 3 };

// Ball four off the plate: a RandomInt(100) up to each bound gives the location.
struct Location {
    // The highest draw that still maps to Text.
    int UpTo;
    const char* Text;
};
// Bounds rise, so the first entry whose UpTo is at least the draw wins. For example, a draw of 66
// passes 64 and stops at 69, "low and outside...".
constexpr Location kLocations[] = {
    {19, "off the outside corner..."}, {39, "way outside..."},     {49, "off the inside corner..."},
    {59, "way inside..."},             {64, "low and inside..."},  {69, "low and outside..."},
    {74, "high and inside..."},        {79, "high and outside..."}, {89, "too low..."},
    {100, "too high..."},
};

// Ball four just missing: RandomInt(100) - 1 up to each bound.
constexpr Location kNearMisses[] = {
    {29, "just misses the outside corner..."},
    {59, "missed outside..."},
    {79, "just misses the inside corner..."},
    {99, "missed inside..."},
};

// Returns the text of the first entry whose bound covers r. A draw past every bound falls back to
// the last entry.
template <std::size_t N>
const char* LocationFor(const Location (&table)[N], int r) {
    for (const Location& l : table)
        if (r <= l.UpTo) return l.Text;
    return table[N - 1].Text;
}

void AddBallFour(CGame& game) {
    // The value of w picks the style of ball four. Up to 8 gives a location off the plate, 9 to 14
    // a near miss credited to "he" or the pitcher, and anything higher a checked swing.
    const int w = RandomInt(15);
    if (w <= 8) {
        const char* location = LocationFor(kLocations, RandomInt(100));
        static constexpr const char* kPrefixes[] = {"", "it`s ", "the pitch is "};
        AddCommentaryLine(game, kPrefixes[RandomInt(3) - 1] + std::string(location));
    } else if (w <= 14) {
        // This draw is one lower than the first style's, matching bounds that end at 99.
        const char* location = LocationFor(kNearMisses, RandomInt(100) - 1);
        const std::string prefix = RandomInt(2) == 1 ? "he " : LastName(game.Pitcher) + " ";
        AddCommentaryLine(game, prefix + location);
    } else {
        const int s = RandomInt(4);
        // A subject draw of 1 gives "he", 4 the batter's first name, and 2 or 3 his last name.
        const std::string subject = s == 1 ? "he" : (s == 4 ? FirstName(game.Batter) : LastName(game.Batter));
        switch (RandomInt(3)) {
        case 1:
            AddCommentaryLine(game, subject + " tries to hold up...");
            AddCommentaryLine(game, "and the ump says he held up in time.");
            break;
        case 2:
            AddCommentaryLine(game, subject + " checks his swing...");
            AddCommentaryLine(game, "he checked in time.");
            break;
        default:
            AddCommentaryLine(game, subject + " checks his swing...");
            AddCommentaryLine(game, "and the ump calls a ball.");
            break;
        }
    }
}

void AddWalkLine(CGame& game) {
    int v = RandomInt(6) - 1;
    // No outs, empty bases and no runs yet for the batting side in this inning's line-score row
    // mark a leadoff walk, which forces the default case.
    const bool leadoff = game.Outs == 0 && game.AreBasesEmpty() && game.RunsByInning[game.LineScoreRow()][game.BattingSide] == 0;
    if (leadoff) v = 6;
    const CPlayer* pitcher = game.Pitcher;
    const CPlayer* batter = game.Batter;
    switch (v) {
    case 0: AddCommentaryLine(game, LastName(pitcher) + " lost him."); break;
    case 1: AddCommentaryLine(game, GetCommentaryName(pitcher) + " walks him."); break;
    case 2: AddCommentaryLine(game, LastName(pitcher) + " walks the batter."); break;
    case 3: AddCommentaryLine(game, LastName(batter) + " takes his base."); break;
    case 4: AddCommentaryLine(game, GetCommentaryName(batter) + " takes the walk."); break;
    case 5: AddCommentaryLine(game, LastName(batter) + " trots down to first."); break;
    default:
        AddCommentaryLine(game, CoinFlip() ? LastName(batter) + " takes a leadoff-walk."
                                           : "A leadoff-walk for " + GetCommentaryName(batter) + ".");
        break;
    }
}

// From the pitcher's sixth walk of the game on, now and then his count; from
// the eighth on always.
void AddWalksOfGame(CGame& game) {
    const CPlayer* pitcher = game.Pitcher;
    // With no pitcher set, no count is told.
    if (!pitcher) return;
    const int before = pitcher->GamePitchingLine.Walks;
    if (!(before > 6 || (before > 4 && CoinFlip()))) return;
    // Adds this walk to the count, so 7 earlier walks read as "has walked 8".
    const std::string n = IntToString(before + 1);
    switch (RandomInt(3)) {
    case 1: AddCommentaryLine(game, FullName(pitcher) + " has walked " + n + " today."); break;
    case 2: AddCommentaryLine(game, "That`s BB number " + n + " for " + FirstName(pitcher) + "."); break;
    default: AddCommentaryLine(game, GetCommentaryName(pitcher) + " has walked " + n + " men today."); break;
    }
    // An exclamation follows from the tenth walk on, when 9 or more came before.
    if (before > 8) AddExclamation(game);
}

} // namespace

// Picks the report from EventDigits[4]. The intentional walk reports no pitch, while catcher's
// interference and the hit batsman report one pitch first. Any other value, including
// BASE_ON_BALLS, falls to the walk sequence: pitch, ball four, walk line and the pitcher's count.
void CommentFreeBase(CGame& game) {
    switch (game.EventDigits[4]) {
    case INTENTIONAL_WALK:
        switch (RandomInt(3)) {
        case 1: AddCommentaryLine(game, "They will not pitch to " + GetCommentaryName(game.Batter) + "..."); break;
        case 2: AddCommentaryLine(game, "They are putting " + LastName(game.Batter) + " on..."); break;
        default:
            // The acute accent (0xB4 in Windows-1252) stands for the apostrophe here.
            AddCommentaryLine(game, "Looks like as if " + LastName(game.Batter) + " won\xB4t get a chance to swing...");
            break;
        }
        AddCommentaryLine(game, "Intentional walk.");
        return;
    case CATCHER_INTERFERENCE:
        // Interference is told as a swing fouled off before the umpire's signal.
        CommentNextPitch(game);
        AddSwingLine(game);
        AddCommentaryLine(game, "Fouled off...");
        AddCommentaryLine(game, "wait a minute, the ump signals...");
        AddCommentaryLine(game, "Catchers interference. WOW, that is a rare play.");
        return;
    case HIT_BY_PITCH:
        CommentNextPitch(game);
        AddCommentaryLine(game, CoinFlip() ? "It hit him!!" : "it got a piece of him!!");
        AddCommentaryLine(game, LastName(game.Batter) + " trots down to first.");
        return;
    default:
        CommentNextPitch(game);
        AddBallFour(game);
        if (CoinFlip()) AddCommentaryLine(game, "That is ball four.");
        AddWalkLine(game);
        AddWalksOfGame(game);
        return;
    }
}
