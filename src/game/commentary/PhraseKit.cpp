// Names as the commentator says them, exclamations and the swing line.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

// With a nickname, it is used half the time. Otherwise a draw of 1 in RandomInt(10) gives the
// first name, a second draw of 1 or 2 gives the full name, and everything else gives the last
// name.
std::string GetCommentaryName(const CPlayer* player) {
    if (!player) return {};
    // A player without a nickname costs no CoinFlip.
    if (player->Nickname[0] != 0 && CoinFlip()) return ReadFixedBuffer(player->Nickname);
    if (RandomInt(10) == 1) return FirstName(player);
    if (RandomInt(10) <= 2) return FullName(player);
    return LastName(player);
}

void AddExclamation(CGame& game) {
    static constexpr const char* kExclamations[] = {"Holy Cow!!", "WOW!", "My, oh my!", "Unbelievable!", "Oh Man!"};
    AddCommentaryLine(game, PickRandom(kExclamations));
}

void AddSwingLine(CGame& game) {
    static constexpr const char* kSwings[] = {"{} swings...", "swung on...", "{} swings...", "a swing...",
                                              "{} swings at it..."};
    // ChainIndex(5) takes the first pattern half the time. Patterns without "{}" draw no name at
    // all.
    const char* pattern = kSwings[ChainIndex(5)];
    AddCommentaryLine(game, Fill(pattern, [&] { return GetCommentaryName(game.Batter); }));
}
