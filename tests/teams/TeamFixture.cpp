/*
 * Implements the team fixture: SetUp puts the league in a fixed state and seeds the random source,
 * and the helpers create players in g_Players and place their ids in the team's slots. NewBatter
 * and NewPitcher build on NewPlayer, PutOnActive places a player in both the organisation and the
 * active slots, and AddStandardActiveRoster uses all of these. TearDown empties the team's lists
 * and resets the league state, so no test sees another's players or queued draws.
 */
#include "TeamFixture.h"

#include "platform/Random.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/TextHelpers.h"

void TeamFixture::SetUp() {
    TempLeagueTest::SetUp();
    // The reset comes first, so the fixed values below are not overwritten.
    ResetLeagueState();
    g_League.RosterLimit = 25;
    g_League.GamesPerTeam = 162;
    g_League.CurrentDay = 100;
    g_League.Weekday = 1;
    g_League.Month = 4;
    g_League.Day = 10;
    g_League.Year = 2001;
    // Queued draws are cleared and the seed is fixed at 7, so every test starts from the same
    // random state.
    plat::ClearScriptedDraws();
    plat::SeedRandom(7);
    team_.TeamNumber = 1;
    team_.RotationSize = 5;
    team_.NextStarter = 1;
    team_.UsesDh = 1;
    // Fixed-length fields: 3 characters for the abbreviation, 50 for each farm-team name.
    CopyToFixedBuffer("TST", team_.Abbreviation, 3);
    CopyToFixedBuffer("Rivertown", team_.LevelAAAName, 50);
    CopyToFixedBuffer("Millbrook", team_.LevelAAName, 50);
    CopyToFixedBuffer("Stonefield", team_.LevelAName, 50);
}

void TeamFixture::TearDown() {
    team_.Players.SetSize(0);
    team_.WorkList.SetSize(0);
    ResetLeagueState();
    plat::ClearScriptedDraws();  // a draw a test queued and did not use is no later test's
    TempLeagueTest::TearDown();
}

CPlayer& TeamFixture::NewPlayer(int value) {
    auto* player = new CPlayer();
    g_Players.Add(player);
    // The id is the pool size after Add, so the first player gets id 1, matching the id - 1 index
    // used to look players up.
    const int id = g_Players.GetSize();
    player->PlayerId = static_cast<std::int16_t>(id);
    // Names such as First7 and Last7 make each player tell apart in logs.
    CopyToFixedBuffer("First" + std::to_string(id), player->FirstName, 15);
    CopyToFixedBuffer("Last" + std::to_string(id), player->LastName, 15);
    player->Age = 27;
    player->IsRegular = 1;
    player->Bats = 'R';
    player->Throws = 'R';
    player->Contract.IsMajorContract = 1;
    player->Contract.Years = 2;
    player->Contract.Salary = 500000;
    // Every value, split and adjusted value starts equal to the given value, cast to 16 bits.
    const auto v = static_cast<std::uint16_t>(value);
    player->Value = player->ValueVsLeft = player->ValueVsRight = v;
    player->AdjustedValue = player->AdjustedValueVsLeft = player->AdjustedValueVsRight = v;
    player->PotentialValue = v;
    player->BattingValue = player->BattingValueVsLeft = player->BattingValueVsRight = v;
    return *player;
}

CPlayer& TeamFixture::NewBatter(int position, int value, std::initializer_list<std::pair<int, int>> otherRanges,
                                int range) {
    CPlayer& p = NewPlayer(value);
    p.Position = static_cast<std::int16_t>(position);
    // A primary range is set only for catcher to right field; a pitcher or DH gets none at his own
    // position.
    if (position >= POS_CATCHER && position <= POS_RIGHT_FIELD) p.FieldingRange[position] = static_cast<std::uint8_t>(range);
    // The other ranges are applied afterwards, so one naming the primary position overrides the
    // range set above.
    for (auto [at, r] : otherRanges) p.FieldingRange[at] = static_cast<std::uint8_t>(r);
    // Ratings that make a DH by position a real DH (5 + 5 + 5).
    p.BattingRatings[0] = 5;
    p.BattingRatings[3] = 5;
    p.BattingRatings[5] = 5;
    // Rate lines for the lineup's matchup lines, better with more value.
    for (SplitBattingLine* line : {&p.BattingRatesVsLeft, &p.BattingRatesVsRight}) {
        // The rate lines grow with value: 395 gives an average of about .263 and 19 home runs.
        line->Average = value / 1500.0;
        line->Doubles = 25;
        line->HomeRuns = static_cast<std::uint8_t>(value / 20);
        line->Walks = 50;
    }
    p.Speed = 3;
    p.StealingAbility = 3;
    p.BaserunningValue = 15;
    return p;
}

CPlayer& TeamFixture::NewPitcher(int role, int value) {
    CPlayer& p = NewPlayer(value);
    p.Position = POS_PITCHER;
    p.IsPitcher = 1;
    p.PitcherRole = static_cast<std::uint8_t>(role);
    // A starter (role 1) gets 4 as starter and 0 in relief; every other role gets 0 and 3.
    p.DurationAsStarter = role == 1 ? 4 : 0;
    p.DurationAsReliever = role == 1 ? 0 : 3;
    p.EraRating = 5;
    p.FieldingRange[POS_PITCHER] = 3;
    return p;
}

void TeamFixture::PutAt(const CPlayer& player, CSlotRange range) {
    // Takes the first empty slot in the half-open range [First, End).
    for (int slot = range.First; slot < range.End; ++slot) {
        if (team_.PlayerSlots[slot] == 0) {
            team_.PlayerSlots[slot] = static_cast<std::uint16_t>(player.PlayerId);
            return;
        }
    }
    // FAIL ends only this helper; the calling test carries on with the failure recorded.
    FAIL() << "no room in the slot range";
}

void TeamFixture::PutInOrganisation(const CPlayer& player) { PutAt(player, kOrganisationSlots); }

// Organisation first, then active: a player on the active roster also holds an organisation slot.
void TeamFixture::PutOnActive(const CPlayer& player) {
    PutInOrganisation(player);
    PutAt(player, kActiveSlots);
}

void TeamFixture::AddStandardActiveRoster() {
    // Values are decremented before use, so the first player has 395 and each next one 5 less.
    int value = 400;
    for (int position = POS_CATCHER; position <= POS_DESIGNATED_HITTER; ++position)
        PutOnActive(NewBatter(position, value -= 5));
    for (int position : {POS_CATCHER, POS_SECOND_BASE, POS_LEFT_FIELD, POS_FIRST_BASE})
        PutOnActive(NewBatter(position, value -= 5, {{POS_SHORTSTOP, 1}}));
    for (int i = 0; i < 5; ++i) PutOnActive(NewPitcher(1, value -= 5));
    // The closer's value lies between the starters' and the middle relievers'.
    PutOnActive(NewPitcher(3, value -= 5));
    for (int i = 0; i < 5; ++i) PutOnActive(NewPitcher(2, value -= 5));
}

// Ids in slot order, with empty slots skipped.
std::vector<int> TeamFixture::IdsIn(CSlotRange range) const {
    std::vector<int> ids;
    for (int slot = range.First; slot < range.End; ++slot)
        if (team_.PlayerSlots[slot] != 0) ids.push_back(team_.PlayerSlots[slot]);
    return ids;
}

std::string TeamFixture::TransactionLog() const {
    // Team 1's log, the fixture's team number.
    return ReadWholeFile(LeagueSubPath("news", "ttrans1.txt"));
}
