#pragma once
// The ways the commentary chooses among phrasings, and the name forms it
// uses. Every choice draws with RandomInt or CoinFlip, in the order the
// phrases are tried, and only the chosen phrase's names are drawn.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "records/Random.h"

class CGame;
class CPlayer;

// Coin-flip chain of n phrases: a CoinFlip for each phrase but the last, the
// first true one taking its phrase, the last phrase when all are false.
int ChainIndex(int n);
const char* Chain(std::initializer_list<const char*> phrases);

// A phrase of the table by RandomInt(n) (1 takes the first).
template <std::size_t N>
const char* PickRandom(const char* const (&phrases)[N]) {
    return phrases[RandomInt(static_cast<int>(N)) - 1];
}

// Two CoinFlips both true; the second is drawn only after a true first.
bool TwoCoins();

// The pattern with its "{}" replaced by the name, which is asked for only
// when the pattern holds the mark.
std::string Fill(std::string_view pattern, const std::function<std::string()>& name);

// Name forms; empty for a missing player.
std::string LastName(const CPlayer* player);
std::string FirstName(const CPlayer* player);
std::string FullName(const CPlayer* player);  // first name, one blank, last name
// Position abbreviation ("P " and "C " keep their blank), a blank, last name.
std::string PositionAndName(int position, const CPlayer* player);
