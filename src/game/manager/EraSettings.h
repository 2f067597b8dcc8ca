#pragma once
// The era settings the computer manager plays by, read from the league's
// current era: -2 "Seldom" .. 2 "Very Often" (0 "Normal" without an era or
// for a value off the scale).
#include "records/Era.h"
#include "records/League.h"

enum EEraSetting { ERA_SELDOM = 0, ERA_NOT_OFTEN, ERA_NORMAL, ERA_OFTEN, ERA_VERY_OFTEN, kEraSettingCount };

// The setting as a column index 0..4 of the rule tables.
inline int EraSetting(std::int32_t CEraRecord::*field) {
    const CEra* era = g_League.CurrentEra.get();
    const int value = era ? era->*field : 0;
    return value >= -2 && value <= 2 ? value + 2 : ERA_NORMAL;
}
