// The pitching record rows run after each pitching event of a
// regular-season league game, for the pitcher charged.
#include "game/Game.h"
#include "game/stats/RecordRowFactories.h"
#include "records/Player.h"
#include "records/Team.h"

namespace {

using namespace record_rows;

struct SPitchingRecordRow {
    int SPitchingEvent::*Trigger;
    int (*Value)(const CPlayer&);
    SRecordRow Row;
};

constexpr auto F = RecordFlag::EveryChange;
constexpr auto N = RecordFlag::WithNews;

const SPitchingRecordRow kPitchingRows[] = {
    {&SPitchingEvent::bb, [](const CPlayer& p) -> int { return p.SeasonPitching.Walks; },
     SeasonRow(REC_WALKS_ALLOWED, 90, kNoLeagueNews, "-Record for Bases on Balls with ",
               " sets a new season Team-Record for Bases on Balls with ", "!!!", F, F)},
    {&SPitchingEvent::bb, [](const CPlayer& p) -> int { return p.GamePitchingLine.Walks; },
     GameRow(REC_WALKS_IN_GAME, kGamePrefix, 7, kNoLeagueNews, "-Record for Bases on Balls with ", ".", F)},
    {&SPitchingEvent::k, [](const CPlayer& p) -> int { return p.SeasonPitching.Strikeouts; },
     SeasonRow(REC_PITCHER_STRIKEOUTS, 200, 200, "-Record for Strikeouts with ",
               " sets a new season Team-Record for Strikeouts with ", "!!!", N, F)},
    {&SPitchingEvent::k, [](const CPlayer& p) -> int { return p.SeasonPitching.Strikeouts; },
     SubLeagueSeasonRow(REC_ROOKIE_STRIKEOUTS, 120, 120, " Rookie Record for Strikeouts with ", "!!!", F,
                        RookieTest::Pitcher, true)},
    // A single-game record kept for the teams as well.
    {&SPitchingEvent::k, [](const CPlayer& p) -> int { return p.GamePitchingLine.Strikeouts; },
     {REC_STRIKEOUTS_IN_GAME, RecordShape::Season, true, RookieTest::None, false, 14, 14, kGamePrefix,
      "-Record for Strikeouts with ", " sets a new single game Team-Record for Strikeouts with ", "!!!", F, F}},
};

} // namespace

void CGame::CheckPitchingRecords(const SPitchingEvent& e, CPlayer* pitcher) {
    CTeam* team = FieldingTeam();
    if (!pitcher || !team) return;
    for (const SPitchingRecordRow& r : kPitchingRows)
        if (e.*r.Trigger > 0) RunRecordRow(*this, r.Row, *pitcher, *team, r.Value(*pitcher));
}
