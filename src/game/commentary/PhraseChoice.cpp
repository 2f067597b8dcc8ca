/*
 * Implements the phrase choosers and name forms declared in the header. The random draws happen
 * here in the order the header describes.
 */
#include "game/commentary/PhraseChoice.h"

#include "records/NameTables.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

int ChainIndex(int n) {
    // For n = 3: a true first coin gives 0, false then true gives 1, and two false coins give 2,
    // with chances of one half, one quarter and one quarter. An n of 1 or less returns 0.
    for (int i = 0; i < n - 1; ++i)
        if (CoinFlip()) return i;
    return n > 0 ? n - 1 : 0;
}

const char* Chain(std::initializer_list<const char*> phrases) {
    const int index = ChainIndex(static_cast<int>(phrases.size()));
    return phrases.begin()[index];
}

bool TwoCoins() { return CoinFlip() && CoinFlip(); }

std::string Fill(std::string_view pattern, const std::function<std::string()>& name) {
    // Only the first "{}" is replaced, and name() is never called when there is no mark.
    const std::size_t mark = pattern.find("{}");
    if (mark == std::string_view::npos) return std::string(pattern);
    std::string text(pattern.substr(0, mark));
    text += name();
    text += pattern.substr(mark + 2);
    return text;
}

std::string LastName(const CPlayer* player) { return player ? ReadFixedBuffer(player->LastName) : std::string(); }

std::string FirstName(const CPlayer* player) { return player ? ReadFixedBuffer(player->FirstName) : std::string(); }

std::string FullName(const CPlayer* player) {
    return player ? FirstName(player) + " " + LastName(player) : std::string();
}

std::string PositionAndName(int position, const CPlayer* player) {
    return GetPositionAbbreviation(position) + " " + LastName(player);
}
