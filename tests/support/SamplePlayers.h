#pragma once
// Players made in code for the rating and scouting tests.
#include <algorithm>
#include <cstdint>

#include "records/Player.h"

// A 30-year-old shortstop with middling talents and the rate lines of a
// solid season (550 at-bats, 150 hits, 20 home runs) on every side.
inline CPlayer SampleHitter(int playerId) {
    CPlayer p;
    p.PlayerId = playerId;
    p.Position = POS_SHORTSTOP;
    p.Age = 30;
    p.YearsOfService = 2;
    p.BirthYear = 1975;
    p.BirthMonth = 3;
    p.BirthDay = 12;
    std::fill_n(p.TrueBattingTalent, 6, std::uint8_t{3});
    for (SplitBattingLine* line : {&p.BattingRates, &p.BattingRatesVsLeft, &p.BattingRatesVsRight}) {
        line->AtBats = 550;
        line->Hits = 150;
        line->Doubles = 30;
        line->Triples = 5;
        line->HomeRuns = 20;
        line->Walks = 50;
        line->Strikeouts = 90;
    }
    return p;
}
