#pragma once
// The steps by which the end of a game books its counts into a player's
// fields, wrapping as the fields do: shared by the games played here and
// an imported game's derivation (season/gameimport/ImportedDerivation), so both book
// alike.
template <typename Count>
void Inc(Count& field) {
    field = static_cast<Count>(field + 1);
}
template <typename Count>
void Add(Count& field, int value) {
    field = static_cast<Count>(field + value);
}
template <typename Count>
void RaiseTo(Count& longest, Count current) {
    if (longest < current) longest = current;
}
