#pragma once
// The commissioner's player editor: one field of the player record per
// command, either by one prompt (asked through the caller's text box) or by
// one step of a fixed cycle, after which the player's display ratings and
// values are derived afresh. Typed numbers are held to the range of their
// field, so a byte is never wrapped and a name never spills into the next
// field.
#include <cstddef>
#include <functional>
#include <string>

class CPlayer;

// Asks two prompt lines and returns the typed answer (empty on Escape); an
// answer for a name field takes at most maxLength characters (0: any), and
// the asker refuses a longer one as it is typed.
using TextAsker =
    std::function<std::string(const std::string& line1, const std::string& line2, std::size_t maxLength)>;

// Field numbers (the player screen's edit command less 100). Identity 0-8,
// defence 11-19 (10 + position), ratings 20-33, batting rates 40-57 in
// triples of (vs left, vs right, grade), pitching rates 60-74 likewise,
// status, injury and contract 90-96. Any other number changes nothing but
// still refreshes the derived ratings.
enum PlayerEditField : int {
    EDIT_FIRST_NAME = 0,
    EDIT_LAST_NAME = 1,
    EDIT_NICKNAME = 2,
    EDIT_UNIFORM_NUMBER = 3,
    EDIT_BIRTHDAY = 4,
    EDIT_BATS = 5,
    EDIT_THROWS = 6,
    EDIT_POSITION = 7,
    EDIT_PITCHER_ROLE = 8,
    EDIT_FIELDING_BASE = 10,  // + position 1..9
    EDIT_CATCHER_ARM = 20,
    EDIT_PASSED_BALLS = 21,
    EDIT_OUTFIELD_ARM = 22,
    EDIT_DURATION_STARTER = 23,
    EDIT_DURATION_RELIEVER = 24,
    EDIT_HOLDING_RUNNERS = 25,
    EDIT_GROUNDBALL_PCT = 26,
    EDIT_SPEED = 27,
    EDIT_STEALING = 28,
    EDIT_SACRIFICE_BUNT = 29,
    EDIT_BUNT_FOR_HIT = 30,
    EDIT_INJURY_RATING = 31,
    EDIT_DESIRE_TO_WIN = 32,
    EDIT_LOYALTY = 33,
    EDIT_BATTING_RATES_BASE = 40,
    EDIT_PITCHING_RATES_BASE = 60,
    EDIT_GAME_STATUS = 90,
    EDIT_INJURY_DAYS = 91,
    EDIT_EFFECTIVENESS = 92,
    EDIT_DL_DAYS = 93,
    EDIT_SALARY = 94,
    EDIT_YEARS_LEFT = 95,
    EDIT_CONTRACT_TYPE = 96,
};

// Changes one field (0..199) of the player; the league date is read for a
// new birthday's age.
void EditPlayerField(CPlayer& player, int field, const TextAsker& ask);

// One step of a cycle: add one; past the top back to the bottom.
int CycleValue(int value, int bottom, int top);
