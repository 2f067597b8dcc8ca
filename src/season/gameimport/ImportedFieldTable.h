#pragma once
// The class of every field of the player and team records in an imported
// game result (docs/FILES.md, "What an imported game may change"): each
// byte of both records belongs to exactly one entry. The derivation
// (season/gameimport/ImportedDerivation.h) builds what the game gives the league's
// record and compares the file's with it entry by entry, settings aside; the
// first entry that differs names the refusal. The same table says which
// fields the import copies into the league.
#include <cstddef>
#include <span>
#include <string_view>

enum class EFieldClass {
    Derived,    // must equal what the game lines give the league's record
    Unchanged,  // no game changes it
    Outcome,    // one of the engine's outcomes from the record before the game
    Rule,       // the file's, within a rule the game's lines bound
    Setting,    // what a copy keeps for itself (a manager's team settings, its
                // logs' days): never compared nor taken, the league keeps its own
};

struct SRecordField {
    std::size_t Begin;
    std::size_t End;
    std::size_t Width;  // of one value: 1, 2, 4 or 8 (8 a double); 1 for a mixed block
    EFieldClass Class;
    const char* Name;
};

std::span<const SRecordField> PlayerFieldTable();
std::span<const SRecordField> TeamFieldTable();

// "derived", "unchanged", "outcome", "rule" or "setting", as docs/FILES.md writes them.
std::string_view FieldClassName(EFieldClass fieldClass);

// The entry of the first byte where the records differ, or null. Settings
// are not compared: another copy of the league may hold other ones.
const SRecordField* FirstDifferingField(std::span<const SRecordField> table, const void* a, const void* b);

// Copies every field a game may change (all but the unchanged ones and the
// settings, which stay the league's).
void CopyGameFields(std::span<const SRecordField> table, void* to, const void* from);
