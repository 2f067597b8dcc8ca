#pragma once
// The thirteen views of a full player list: which columns each shows, where
// their header buttons and values stand, and how a value is written.
#include <span>
#include <string>

class CPlayer;
class CPlayerList;
struct BattingLine;
struct SplitBattingLine;
struct PitchingLine;
struct SplitPitchingLine;

// The season lines a row reads: this season's or, with the year switch,
// last season's.
struct ListSeasonLines {
    const BattingLine* Batting;
    const SplitBattingLine* BattingVsLeft;
    const SplitBattingLine* BattingVsRight;
    const PitchingLine* Pitching;
    const SplitPitchingLine* PitchingVsLeft;
    const SplitPitchingLine* PitchingVsRight;
};

enum class ColumnFormat {
    Integer,
    OneDecimal,
    TwoDecimals,
    ThreeDecimals,
    Letter,     // grade 1..5 as "E".."A", else "*"
    Word,       // talent 1..5 as "Poor".."Brilliant"
    Rating,     // coloured number with a shadow
    Character,  // the one character of the field
    Innings,    // value in outs, written as innings "." thirds
    Role,       // pitcher role abbreviation
    HeaderOnly, // drawn by the view's own code
};

struct ListColumn {
    const char* Heading;
    int Command;           // header button command; 0 for no button
    int HeaderLeft, HeaderRight;
    int ValueX;            // relative to the list's Left
    ColumnFormat Format;
    double (*Value)(const CPlayer&, const ListSeasonLines&);
    int Colour = 100;      // text colour
    int Anchor = 2;        // right-aligned unless centred (6)
};

// The columns of a view (1 to 13); empty for any other number. Views 11 to
// 13 have no header buttons (their hosts draw the headings).
std::span<const ListColumn> PlayerListColumns(int view);
// The header "Pos" and "Name" columns every view begins with.
std::span<const ListColumn> PlayerListIdentityColumns();

// The text a column shows for a value (empty for ratings and header-only
// columns).
std::string FormatListValue(ColumnFormat format, double value);

// Draws the columns of the list's view for one row whose text top is y.
void DrawPlayerListColumns(const CPlayerList& list, const CPlayer& player, int y);
