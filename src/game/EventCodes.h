#pragma once
// Event codes: every happening of a game leaves the engine as one integer,
// type x 10000 plus four detail digits (thousands, hundreds, tens, units).
// The game log and the commentary read the digits back.

// Types.
constexpr int EVT_STRIKEOUT = 0;
constexpr int EVT_FREE_BASE = 1;
constexpr int EVT_SINGLE = 4;
constexpr int EVT_DOUBLE = 5;
constexpr int EVT_TRIPLE = 6;
constexpr int EVT_HOME_RUN = 7;
constexpr int EVT_GROUND_OUT = 8;
constexpr int EVT_AIR_OUT = 9;
constexpr int EVT_RUNNER_ADVANCE = 13;
constexpr int EVT_TRIPLE_PLAY = 14;
constexpr int EVT_DOUBLE_PLAY = 15;
constexpr int EVT_FORCE_AT_SECOND = 16;
constexpr int EVT_DP_TRY_AT_SECOND = 17;
constexpr int EVT_FORCE_AT_THIRD = 18;
constexpr int EVT_RUNNER_HIT_BY_BALL = 19;
constexpr int EVT_TAG_UP = 20;
constexpr int EVT_STRETCH_OUT = 21;
constexpr int EVT_FORCE_AT_HOME = 22;
constexpr int EVT_RUNNERS_ON_THROW = 24;
constexpr int EVT_REACH_ON_ERROR = 25;
constexpr int EVT_DROPPED_BALL_ERROR = 26;
constexpr int EVT_THROWING_ERROR = 27;
constexpr int EVT_STEAL_SECOND = 28;
constexpr int EVT_LINE_DOUBLE_PLAY = 29;
constexpr int EVT_STEAL_THIRD = 30;
constexpr int EVT_MISPLAYED_HIT = 31;
constexpr int EVT_SACRIFICE_BUNT = 32;
constexpr int EVT_BUNT_FIELDERS_CHOICE = 33;
constexpr int EVT_BUNT_FOR_HIT = 34;
constexpr int EVT_SQUEEZE = 35;
constexpr int EVT_HIT_AND_RUN_MISSED = 36;
constexpr int EVT_WILD_PITCH = 37;
constexpr int EVT_PASSED_BALL = 38;
constexpr int EVT_BALK = 39;
constexpr int EVT_PICKOFF = 40;
constexpr int EVT_BUNT_FOULS = 41;
constexpr int EVT_THROW_TO_SECOND = 42;
constexpr int EVT_PITCHING_CHANGE = 50;
constexpr int EVT_DEFENSIVE_CHANGE = 51;
constexpr int EVT_PINCH_HITTER = 52;
constexpr int EVT_PINCH_RUNNER = 53;
constexpr int EVT_SCORING = 60;
constexpr int EVT_HALF_INNING_END = 61;
constexpr int EVT_GAME_END = 62;
constexpr int EVT_NEW_BATTER = 63;
constexpr int EVT_BRAWL = 65;
constexpr int EVT_INJURY = 70;
constexpr int EVT_RUNNERS_HELD = 71;
constexpr int EVT_BUNT_STRIKEOUT = 72;

constexpr int EVT_LAST_TYPE = 72;

// The whole code 99 is no type: it asks a displayed game for the key prompt
// and is never logged.
constexpr int EVT_PAUSE = 99;

// Injury situations (tens and units of an EVT_INJURY code).
constexpr int INJURY_SITUATION_HIT_BY_PITCH = 0;
constexpr int INJURY_SITUATION_CATCH = 1;
constexpr int INJURY_SITUATION_GROUND_OUT_THROW = 2;
constexpr int INJURY_SITUATION_PITCHER_ON_INFIELD_HIT = 3;
constexpr int INJURY_SITUATION_CATCHER_AT_PLATE = 4;
constexpr int INJURY_SITUATION_RUNNER_TO_THIRD = 5;
constexpr int INJURY_SITUATION_PITCHER_AFTER_PA = 6;
constexpr int INJURY_SITUATION_BATTER_RUNNER = 15;

constexpr int MakeEventCode(int type, int thousands = 0, int hundreds = 0, int tens = 0, int units = 0) {
    return type * 10000 + thousands * 1000 + hundreds * 100 + tens * 10 + units;
}

// The five numbers of a code: type, thousands, hundreds, tens, units.
struct SEventDigits {
    int Type = 0;
    int Thousands = 0;
    int Hundreds = 0;
    int Tens = 0;
    int Units = 0;
};

constexpr SEventDigits SplitEventCode(int code) {
    const int rest = code % 10000;
    return SEventDigits{code / 10000, rest / 1000, rest / 100 % 10, rest / 10 % 10, rest % 10};
}
