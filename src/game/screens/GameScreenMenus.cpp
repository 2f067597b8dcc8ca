/*
 * Builds the strategy menus of the game screen for a menu mode and gives each panel its heading.
 * Each builder gathers captions with tactic codes and grid places, and Numbered puts the numbers
 * "1) ", "2) " and so on in front of them in list order. The pitching and offense items depend on
 * the runners, the count, the outs and the game's flags, so they change with the situation. The
 * alignment and continue menus are fixed. The offense heading names the current defensive
 * alignment through AlignmentName.
 */
#include "game/screens/GameScreenMenus.h"

#include "game/Game.h"

namespace {

// A menu entry before it is numbered: the bare caption, its tactic code and its column and row in
// the panel grid.
struct SFixedItem {
    const char* Name;
    int Command;
    int Column, Row;
};

// Two columns of three. "Back to Pitch" sits last in column 1 and carries TACTIC_BACK, which
// AlignmentName does not name.
constexpr SFixedItem kAlignmentItems[] = {
    {"Normal", TACTIC_NORMAL_DEFENSE, 0, 0}, {"Guard Lines", TACTIC_GUARD_LINES, 0, 1},
    {"Corners In", TACTIC_CORNERS_IN, 0, 2}, {"Infield In", TACTIC_INFIELD_IN, 1, 0},
    {"Outfield In", TACTIC_OUTFIELD_IN, 1, 1}, {"Back to Pitch", TACTIC_BACK, 1, 2},
};

// Offense items fill column 0 from top to bottom before column 1. For example, the fifth offered
// item has index 4, which puts it at column 1, row 0.
constexpr int kOffenseRowsPerColumn = 4;

bool FewerThanTwoStrikes(const CGame& g) { return g.Strikes < 2; }

// The number comes from out.size() + 1 before each push, so it follows list order while the column
// and row are copied through unchanged.
std::vector<SGameMenuItem> Numbered(const std::vector<SFixedItem>& items) {
    std::vector<SGameMenuItem> out;
    for (const SFixedItem& item : items)
        out.push_back({std::to_string(out.size() + 1) + ") " + item.Name, item.Command, item.Column, item.Row});
    return out;
}

std::vector<SGameMenuItem> PitchingItems(const CGame& g) {
    std::vector<SFixedItem> items = {{"Pitch", TACTIC_PITCH, 0, 0},
                                     {"Pitch Around", TACTIC_PITCH_AROUND, 0, 1},
                                     {"Intentional BB", TACTIC_INTENTIONAL_WALK, 0, 2}};
    // Hold Runner is offered with a runner on first or second, whatever is on third.
    if (g.RunnerOnFirst || g.RunnerOnSecond) items.push_back({"Hold Runner", TACTIC_HOLD_RUNNER, 1, 0});
    // Pitch Out needs a runner on first only and fewer than three balls. Since that also offers
    // Hold Runner, the fixed place (1, 1) always lies below it.
    if (g.RunnerOnFirst && !g.RunnerOnSecond && g.Balls < 3) items.push_back({"Pitch Out", TACTIC_PITCH_OUT, 1, 1});
    return Numbered(items);
}

std::vector<SGameMenuItem> OffenseItems(const CGame& g) {
    const bool loaded = g.AreBasesLoaded(), empty = g.AreBasesEmpty();
    // Steals need fewer than two strikes and a steal not yet decided in this plate appearance.
    const bool stealOpen = FewerThanTwoStrikes(g) && !g.StealDecided;
    // One row per item, in the order they are offered.
    const struct {
        const char* Name;
        int Command;
        bool Offered;
    } rows[] = {
        {"Swing Away", TACTIC_SWING_AWAY, true},
        {"Bunt", TACTIC_BUNT, !loaded && !empty && !g.RunnerOnThird && g.Outs < 2},
        {"Bunt for Hit", TACTIC_BUNT_FOR_HIT, !loaded},
        {"Squeeze Bunt", TACTIC_SQUEEZE, g.RunnerOnThird && g.Outs != 2},
        {"Hit & Run", TACTIC_HIT_AND_RUN, FewerThanTwoStrikes(g) && !empty && !g.HitAndRunMissed},
        {"Steal 2nd", TACTIC_STEAL_SECOND, stealOpen && g.RunnerOnFirst && !g.RunnerOnSecond},
        {"Steal 3rd", TACTIC_STEAL_THIRD, stealOpen && g.RunnerOnSecond && !g.RunnerOnThird},
        {"Double Steal", TACTIC_DOUBLE_STEAL,
         stealOpen && g.RunnerOnFirst && g.RunnerOnSecond && !g.RunnerOnThird},
        {"Back to Pitch", TACTIC_BACK, g.HumanDefense[g.FieldingSide]},
    };
    std::vector<SFixedItem> items;
    for (const auto& row : rows) {
        // Grid places are counted among the offered rows only, so a skipped row moves every later
        // item up one place.
        if (!row.Offered) continue;
        const int index = static_cast<int>(items.size());
        items.push_back({row.Name, row.Command, index / kOffenseRowsPerColumn, index % kOffenseRowsPerColumn});
    }
    return Numbered(items);
}

} // namespace

std::vector<SGameMenuItem> GameMenuItems(const CGame& game, int mode) {
    switch (mode) {
    case MENU_PITCHING: return PitchingItems(game);
    // The array is copied into a vector so the same numbering applies.
    case MENU_ALIGNMENT: return Numbered({std::begin(kAlignmentItems), std::end(kAlignmentItems)});
    case MENU_OFFENSE: return OffenseItems(game);
    // The continue prompt has one fixed caption and its command is TACTIC_PITCH.
    case MENU_CONTINUE: return {{"1) Continue", TACTIC_PITCH, 0, 0}};
    // MENU_NONE and any unknown mode give an empty menu.
    default: return {};
    }
}

std::string AlignmentName(int alignment) {
    switch (alignment) {
    case TACTIC_NORMAL_DEFENSE: return "NORMAL";
    case TACTIC_GUARD_LINES: return "GUARD LINES";
    case TACTIC_CORNERS_IN: return "CORNERS IN";
    case TACTIC_INFIELD_IN: return "INFIELD IN";
    case TACTIC_OUTFIELD_IN: return "OUTFIELD IN";
    default: return {};
    }
}

std::string GameMenuHeading(const CGame& game, int mode) {
    switch (mode) {
    case MENU_PITCHING: return "PITCHING STRATEGY";
    case MENU_ALIGNMENT: return "DEFENSIVE POSITION";
    // An alignment code without a name gives "(DEFENSE: )".
    case MENU_OFFENSE: return "OFFENSIVE STRATEGY (DEFENSE: " + AlignmentName(game.DefensiveAlignment) + ")";
    default: return {};
    }
}
