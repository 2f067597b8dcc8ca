/*
 * Applies single development steps to a player and logs them to his team's development news. Each
 * of the four rating movers first reshapes the step with random draws that depend on the group,
 * cuts it at zero, then compares the overall line plus or minus the step with the band of the
 * player's true talent grade. Inside the band both split lines move; outside it a talent chance
 * may call RaiseTalent or LowerTalent instead. Speed, stealing, pitcher duration and fielding
 * range move one grade at a time within 1..5, and every news line passes through
 * WriteDevelopmentNews.
 */
#include "players/RatingSteps.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "players/DevelopmentProfile.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// Scale between a hits count and an average, used both ways: SetAverage divides hits by it, and
// the hits band tests multiply a band value by it. E.g. 165 hits give an average of 0.3, and a
// band value of 0.3 allows 165 hits.
constexpr double kRateBase = 550.0;

// Talent texts by group 1..6: batter rise, batter drop, pitcher rise, pitcher
// drop. Pitchers' triples never move, so they have no drop text.
struct TalentTexts {
    const char* batterRise;
    const char* batterDrop;
    const char* pitcherRise;
    const char* pitcherDrop;
};
// Indexed by group minus 1, so only groups 1..kRatingGroupCount may reach it; the empty
// pitcher-drop text of the triples row makes LowerTalent skip the news line.
constexpr TalentTexts kTalentTexts[kRatingGroupCount] = {
    {" increases his talent in hitting for average!", "'s talent in hitting for average drops...",
     " increases his talent in avoiding hits!", "'s talent in avoiding hits drops..."},
    {" increases his talent in hitting doubles!", "'s talent in hitting doubles drops...",
     " increases his talent in avoiding doubles!", "'s talent in avoiding doubles drops..."},
    {" increases his talent in hitting triples!", "'s talent in hitting triples drops...",
     " increases his talent in avoiding triples!", ""},
    {" increases his talent in hitting homers!", "'s talent in hitting homers drops...",
     " increases his talent in avoiding homers!", "'s talent in avoiding homers drops..."},
    {" increases his talent in taking walks!", "'s talent in taking walks drops...",
     " increases his talent in avoiding walks!", "'s talent in avoiding walks drops..."},
    {" increases his talent in avoiding strikeouts!", "'s talent in avoiding strikeouts drops...",
     " increases his talent in getting strikeouts!", "'s talent in getting strikeouts drops..."},
};

// The count of a group in a split line; batting and pitching lines name
// their fields alike.
template <class Line>
int Count(const Line& line, int group) {
    // Any group outside the six named ones reads as 0; SetCount ignores the same groups, so a move
    // on them changes nothing.
    switch (group) {
        case RATING_GROUP_HITS: return line.Hits;
        case RATING_GROUP_DOUBLES: return line.Doubles;
        case RATING_GROUP_TRIPLES: return line.Triples;
        case RATING_GROUP_HOMERS: return line.HomeRuns;
        case RATING_GROUP_WALKS: return line.Walks;
        case RATING_GROUP_STRIKEOUTS: return line.Strikeouts;
        default: return 0;
    }
}

template <class Field>
void Store(Field& field, int value) {
    // The value is clamped to 0..the type's maximum before the cast, so an overflowing rise stops
    // at the top instead of wrapping and a negative value stores 0; e.g. a field with maximum 255
    // given 300 holds 255.
    field = static_cast<Field>(std::clamp<int>(value, 0, std::numeric_limits<Field>::max()));
}

template <class Line>
void SetCount(Line& line, int group, int value) {
    switch (group) {
        case RATING_GROUP_HITS: Store(line.Hits, value); break;
        case RATING_GROUP_DOUBLES: Store(line.Doubles, value); break;
        case RATING_GROUP_TRIPLES: Store(line.Triples, value); break;
        case RATING_GROUP_HOMERS: Store(line.HomeRuns, value); break;
        case RATING_GROUP_WALKS: Store(line.Walks, value); break;
        case RATING_GROUP_STRIKEOUTS: Store(line.Strikeouts, value); break;
        default: break;
    }
}

// Only the hits group feeds the average; e.g. 110 hits in a split give 0.2. The pitching line
// keeps it as the opponents' average.
void SetAverage(SplitBattingLine& line) { line.Average = line.Hits / kRateBase; }
void SetAverage(SplitPitchingLine& line) { line.OpponentAverage = line.Hits / kRateBase; }

// How far a drop may take a count: hits of batters and strikeouts of
// pitchers must stay above 0, every other count at 0 or above.
enum class Floor { Zero, AboveZero };

// Moves the group by delta in both split lines. A rise is held within the
// field's width; a drop is made in a split only when the result keeps the
// floor. The hits group recomputes the average of each split either way.
template <class Line>
void MoveSplits(Line& vsLeft, Line& vsRight, int group, double delta, Floor floor = Floor::Zero) {
    // Each split is moved and tested on its own, so a drop may be made in one split while the
    // other, already at its floor, stays.
    for (Line* line : {&vsLeft, &vsRight}) {
        const int moved = RoundToInt(Count(*line, group) + delta);
        // E.g. a split count of 3 with delta -4 gives -1: under Floor::Zero the drop is refused
        // and 3 stays; under Floor::AboveZero a count of 1 with delta -1 is refused as well. Rises
        // always store, clamped by Store.
        const bool keeps = delta >= 0 || (floor == Floor::AboveZero ? moved > 0 : moved >= 0);
        if (keeps) SetCount(*line, group, moved);
        // Runs whether or not the count was stored, so the average is recomputed from the kept
        // hits even when a drop is refused.
        if (group == RATING_GROUP_HITS) SetAverage(*line);
    }
}

// The overall line is not written here; the rating movers read it for their band tests, so it
// keeps its values for the rest of their call.
void MoveBatter(CPlayer& p, int group, double delta, Floor floor = Floor::Zero) {
    MoveSplits(p.BattingRatesVsLeft, p.BattingRatesVsRight, group, delta, floor);
}
void MovePitcher(CPlayer& p, int group, double delta, Floor floor = Floor::Zero) {
    MoveSplits(p.PitchingRatesVsLeft, p.PitchingRatesVsRight, group, delta, floor);
}

// Talent chances when a step would leave the band.
void RiseChanceA(CPlayer& p, int group, CTeam& team) {
    // Gated on RandomInt(12) giving 1 and age over 24; a grade already at 4 or 5 then also needs
    // RandomInt(300) to give 1, so the upper grades rise less often.
    if (RandomInt(12) == 1 && p.Age > 24 && (TrueTalentOf(p, group) < 4 || RandomInt(300) == 1))
        RaiseTalent(p, group, team);
}
void RiseChanceB(CPlayer& p, int group, CTeam& team) {
    // Same draw and age gate as RiseChanceA, with no extra condition for high grades.
    if (RandomInt(12) == 1 && p.Age > 24) RaiseTalent(p, group, team);
}
void RiseChanceC(CPlayer& p, int group, CTeam& team) {
    // Rarer RandomInt(200) draw with the same age gate; only the batters' triples rise uses it.
    if (RandomInt(200) == 1 && p.Age > 24) RaiseTalent(p, group, team);
}
void DropChanceD(CPlayer& p, int group, CTeam& team) {
    // A drop comes from RandomInt(12) giving 1 or, for players over 36, from a nonzero CoinFlip,
    // so older players get a second chance of a drop.
    if (RandomInt(12) == 1 || (p.Age > 36 && CoinFlip())) LowerTalent(p, group, team);
}
void DropChanceE(CPlayer& p, int group, CTeam& team) {
    // Same as DropChanceD with the rarer RandomInt(200) draw; only the batters' triples drop uses
    // it.
    if (RandomInt(200) == 1 || (p.Age > 36 && CoinFlip())) LowerTalent(p, group, team);
}

// Rises of players aged 20 or younger often stop before anything is drawn.
bool YoungRiseStops(const CPlayer& p) {
    // Players of 21 and up always go on.
    if (p.Age > 20) return false;
    // Young pitchers stop unless RandomInt(3) gives 1; young batters stop whenever CoinFlip is
    // nonzero.
    return p.IsPitcher ? RandomInt(3) != 1 : CoinFlip() != 0;
}

// On a nonzero CoinFlip the step shifts by RandomInt(3) - 1, otherwise it grows by exactly one.
double CoinFlipStrikeoutStep(double s) { return CoinFlip() ? s + RandomInt(3) - 1 : s + 1; }

// First and last name from their fixed buffers, joined by one space.
std::string Name(const CPlayer& p) { return ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName); }

} // namespace

// Both overloads end here, so every news line written by this file goes through
// AppendDevelopmentNews with the same prefix and full name.
void WriteDevelopmentNews(const CPlayer& player, CTeam& team, const std::string& text) {
    team.AppendDevelopmentNews("1   " + Name(player) + text);
}
void WriteDevelopmentNews(const CPlayer& player, CTeam& team, const char* text) {
    WriteDevelopmentNews(player, team, std::string(text));
}

void RaiseBatterRatings(int group, double s, CPlayer& p, CTeam& team) {
    // Checked before any draw or test, so a stopped young rise leaves no trace, not even a talent
    // chance.
    if (YoungRiseStops(p)) return;
    // r is the overall line; MoveBatter writes only the split lines, so r keeps its values through
    // both switches.
    const SplitBattingLine& r = p.BattingRates;
    // The true grade picks the band and gates the homer bursts below.
    const int t = TrueTalentOf(p, group);
    switch (group) {
        case RATING_GROUP_HITS:
            // Hits: RandomInt(2) - 1 is added, and RandomInt(5) giving 1 takes one more away.
            s += RandomInt(2) - 1;
            if (RandomInt(5) == 1) s -= 1;
            break;
        case RATING_GROUP_DOUBLES:
            // Past 50 doubles the given step is discarded and only the random part of the next
            // line is left.
            if (r.Doubles > 50) s = 0;
            s = s - RandomInt(2) + 1;
            break;
        case RATING_GROUP_TRIPLES:
            // Past 15 triples s becomes 0, and the next line touches only a positive s, so such a
            // batter's triples rise by nothing.
            if (r.Triples > 15) s = 0;
            if (s > 0) s = s - RandomInt(2) + 1;
            break;
        case RATING_GROUP_HOMERS:
            // The normal homer step survives only when RandomInt(9) - 1 is 7 or more.
            if (RandomInt(9) - 1 < 7) s = 0;
            // A young slugger of the top grade may burst out.
            if (t == 5 && p.Age < 27 && RandomInt(8) == 1 && r.HomeRuns < 65) s = RandomInt(3);
            // Checked after the first burst, so when both draws hit s ends at 10; this one needs
            // fewer than 60 homers in the overall line.
            if (t == 5 && p.Age < 27 && RandomInt(300) == 1 && r.HomeRuns < 60) s = 10;
            break;
        case RATING_GROUP_STRIKEOUTS: s = CoinFlipStrikeoutStep(s); break;
        default: break;
    }
    // Adjustments may push s below zero; the cut keeps a rise from moving a count the wrong way,
    // and a zero step still goes through the band test.
    s = std::max(s, 0.0);
    switch (group) {
        case RATING_GROUP_HITS:
            // The hits band is an average, scaled by kRateBase to a count; e.g. a band top of 0.3
            // allows 165 hits, so 163 hits with s 2 move, while with s 3 they go to RiseChanceA.
            if (BatterBandHigh(group, t) * kRateBase >= r.Hits + s) MoveBatter(p, group, s);
            else RiseChanceA(p, group, team);
            break;
        case RATING_GROUP_DOUBLES:
        case RATING_GROUP_HOMERS:
        case RATING_GROUP_WALKS:
            // These three groups test OverallRate of the group rather than a raw count of the
            // line.
            if (BatterBandHigh(group, t) >= OverallRate(p, group) + s) MoveBatter(p, group, s);
            else RiseChanceB(p, group, team);
            break;
        case RATING_GROUP_TRIPLES:
            // Strict test: a count that would reach the band top exactly is refused, and the rare
            // RiseChanceC applies instead.
            if (BatterBandHigh(group, t) > r.Triples + s) MoveBatter(p, group, s);
            else RiseChanceC(p, group, team);
            break;
        case RATING_GROUP_STRIKEOUTS:
            // A strikeout rise is fewer strikeouts: the test uses the band bottom and the move is
            // -s.
            if (BatterBandLow(group, t) <= r.Strikeouts - s) MoveBatter(p, group, -s);
            else RiseChanceB(p, group, team);
            break;
        default: break;
    }
}

void LowerBatterRatings(int group, double s, CPlayer& p, CTeam& team) {
    const SplitBattingLine& r = p.BattingRates;
    const int t = TrueTalentOf(p, group);
    switch (group) {
        // Hits only get RandomInt(2) - 1; unlike the rise there is no extra draw.
        case RATING_GROUP_HITS: s += RandomInt(2) - 1; break;
        case RATING_GROUP_DOUBLES: s = s - RandomInt(2) + 1; break;
        case RATING_GROUP_TRIPLES:
            if (s > 0) s = s - RandomInt(2) + 1;
            break;
        case RATING_GROUP_HOMERS:
            // The homer step is cancelled when RandomInt(7) - 1 is below 5 minus the rounded step,
            // so larger steps survive more often; e.g. s 3 cancels on values below 2, s 5 on
            // values below 0. The random part of the next line is added even after a cancel.
            if (RandomInt(7) - 1 < 5 - RoundToInt(s)) s = 0;
            s = s - RandomInt(2) + 1;
            break;
        case RATING_GROUP_STRIKEOUTS: s = CoinFlipStrikeoutStep(s); break;
        default: break;
    }
    // Same cut at zero: a drop never raises a count.
    s = std::max(s, 0.0);
    switch (group) {
        case RATING_GROUP_HITS:
            // Hits that would reach 0 or below end the call with no talent chance; the move itself
            // keeps each split above 0 through Floor::AboveZero.
            if (r.Hits - s <= 0) return;
            // Band bottom scaled by kRateBase, as in the rise.
            if (BatterBandLow(group, t) * kRateBase <= r.Hits - s) MoveBatter(p, group, -s, Floor::AboveZero);
            else DropChanceD(p, group, team);
            break;
        case RATING_GROUP_DOUBLES:
            // Strict test: doubles may not fall onto the band bottom.
            if (BatterBandLow(group, t) < r.Doubles - s) MoveBatter(p, group, -s);
            else DropChanceD(p, group, team);
            break;
        case RATING_GROUP_TRIPLES:
            // Batters with no triples skip the move and go to the rare DropChanceE.
            if (r.Triples > 0 && BatterBandLow(group, t) <= r.Triples - s) MoveBatter(p, group, -s);
            else DropChanceE(p, group, team);
            break;
        case RATING_GROUP_HOMERS:
            // Overall homers that would reach 0 or below end the call, again with no talent
            // chance.
            if (r.HomeRuns - s <= 0) return;
            if (BatterBandLow(group, t) <= r.HomeRuns - s) MoveBatter(p, group, -s);
            else DropChanceD(p, group, team);
            break;
        case RATING_GROUP_WALKS:
            if (BatterBandLow(group, t) <= r.Walks - s) MoveBatter(p, group, -s);
            else DropChanceD(p, group, team);
            break;
        case RATING_GROUP_STRIKEOUTS:
            // A strikeout drop means more strikeouts, tested against the band top and moved by +s.
            if (BatterBandHigh(group, t) >= r.Strikeouts + s) MoveBatter(p, group, s);
            else DropChanceD(p, group, team);
            break;
        default: break;
    }
}

// Pitchers' triples allowed take their step adjustment but never move: no
// rate, no talent chance, no news.
void RaisePitcherRatings(int group, double s, CPlayer& p, CTeam& team) {
    // Same young stop as for batters, before any draw.
    if (YoungRiseStops(p)) return;
    const SplitPitchingLine& r = p.PitchingRates;
    const int t = TrueTalentOf(p, group);
    switch (group) {
        case RATING_GROUP_HITS:
            // Hits allowed: RandomInt(2) - 1, minus one when RandomInt(3) gives 1, plus one when
            // RandomInt(9) gives 1; the three draws are independent.
            s += RandomInt(2) - 1;
            if (RandomInt(3) == 1) s -= 1;
            if (RandomInt(9) == 1) s += 1;
            break;
        case RATING_GROUP_DOUBLES:
            // Doubles keep the given step unless RandomInt(4) gives 1.
            if (RandomInt(4) == 1) s = 0;
            break;
        case RATING_GROUP_TRIPLES:
            // Triples are adjusted but have no case in the second switch, so they never move and
            // trigger nothing.
            if (s > 0) s = s - RandomInt(2) + 1;
            break;
        case RATING_GROUP_HOMERS:
            // Homer steps survive only when RandomInt(7) - 1 is 5 or more.
            if (RandomInt(7) - 1 < 5) s = 0;
            break;
        case RATING_GROUP_STRIKEOUTS: s = CoinFlipStrikeoutStep(s); break;
        default: break;
    }
    s = std::max(s, 0.0);
    switch (group) {
        case RATING_GROUP_HITS:
            // For a pitcher a rise is fewer hits allowed: the band bottom, scaled by kRateBase, is
            // tested and the move is -s.
            if (PitcherBandLow(group, t) * kRateBase <= r.Hits - s) MovePitcher(p, group, -s);
            else RiseChanceA(p, group, team);
            break;
        case RATING_GROUP_DOUBLES:
            if (PitcherBandLow(group, t) <= r.Doubles - s) MovePitcher(p, group, -s);
            else if (RandomInt(12) == 1) RaiseTalent(p, group, team);
            break;
        case RATING_GROUP_HOMERS:
            // Pitchers with no homers allowed go straight to RiseChanceB.
            if (r.HomeRuns > 0 && PitcherBandLow(group, t) <= r.HomeRuns - s) MovePitcher(p, group, -s);
            else RiseChanceB(p, group, team);
            break;
        case RATING_GROUP_WALKS:
            if (PitcherBandLow(group, t) <= r.Walks - s) MovePitcher(p, group, -s);
            else RiseChanceB(p, group, team);
            break;
        case RATING_GROUP_STRIKEOUTS:
            // Strikeouts rise upward, tested against the band top.
            if (PitcherBandHigh(group, t) >= r.Strikeouts + s) MovePitcher(p, group, s);
            else RiseChanceB(p, group, team);
            break;
        default: break;
    }
}

void LowerPitcherRatings(int group, double s, CPlayer& p, CTeam& team) {
    const SplitPitchingLine& r = p.PitchingRates;
    const int t = TrueTalentOf(p, group);
    switch (group) {
        case RATING_GROUP_HITS: s += RandomInt(2) - 1; break;
        case RATING_GROUP_DOUBLES:
            // Past 50 doubles allowed only the random part of the next line is left of the step.
            if (r.Doubles > 50) s = 0;
            s = s - RandomInt(2) + 1;
            break;
        case RATING_GROUP_TRIPLES:
            // Past 15 triples allowed the step is 0; either way the second switch has no triples
            // case.
            if (r.Triples > 15) s = 0;
            if (s > 0) s = s - RandomInt(2) + 1;
            break;
        case RATING_GROUP_HOMERS:
            // Homer steps survive only when RandomInt(7) - 1 is 5 or more, as in the rise.
            if (RandomInt(7) - 1 < 5) s = 0;
            break;
        case RATING_GROUP_STRIKEOUTS: s = CoinFlipStrikeoutStep(s); break;
        default: break;
    }
    s = std::max(s, 0.0);
    switch (group) {
        case RATING_GROUP_HITS:
            // A drop means more hits allowed, tested against the scaled band top.
            if (PitcherBandHigh(group, t) * kRateBase >= r.Hits + s) MovePitcher(p, group, s);
            else DropChanceD(p, group, team);
            break;
        case RATING_GROUP_DOUBLES:
        case RATING_GROUP_HOMERS:
        case RATING_GROUP_WALKS:
            // Doubles, homers and walks allowed grow, tested through OverallRate.
            if (PitcherBandHigh(group, t) >= OverallRate(p, group) + s) MovePitcher(p, group, s);
            else DropChanceD(p, group, team);
            break;
        case RATING_GROUP_STRIKEOUTS:
            // Strikeouts fall; Floor::AboveZero keeps each split's count above 0.
            if (PitcherBandLow(group, t) <= r.Strikeouts - s) MovePitcher(p, group, -s, Floor::AboveZero);
            else DropChanceD(p, group, team);
            break;
        default: break;
    }
}

void RaiseTalent(CPlayer& p, int group, CTeam& team) {
    // Groups without a talent index leave before TrueTalent is touched.
    if (TalentIndex(group) < 0) return;
    unsigned char& grade = TrueTalent(p, group);
    // Grade 5 is the cap; a capped grade writes no news.
    if (grade >= 5) return;
    ++grade;
    // The text row is group minus 1; pitcher or batter text follows IsPitcher.
    const TalentTexts& texts = kTalentTexts[group - 1];
    WriteDevelopmentNews(p, team, p.IsPitcher ? texts.pitcherRise : texts.batterRise);
}

void LowerTalent(CPlayer& p, int group, CTeam& team) {
    if (TalentIndex(group) < 0) return;
    // Players from 21 to 23 are mostly spared.
    if (p.Age > 20 && p.Age < 24 && RandomInt(4) != 4) return;
    // A reference into the player, so the decrement below changes the grade in place.
    unsigned char& grade = TrueTalent(p, group);
    // Grade 1 is the floor.
    if (grade <= 1) return;
    --grade;
    const TalentTexts& texts = kTalentTexts[group - 1];
    const char* text = p.IsPitcher ? texts.pitcherDrop : texts.batterDrop;
    // An empty text, the pitchers' triples, drops the grade with no news line.
    if (*text != '\0') WriteDevelopmentNews(p, team, text);
}

void LowerSpeedOrStealing(CPlayer& p, CTeam& team) {
    // One CoinFlip picks speed or stealing; a speed pick at grade 1 returns without trying
    // stealing.
    if (CoinFlip()) {
        if (p.Speed <= 1) return;
        --p.Speed;
        WriteDevelopmentNews(p, team, " speed drops to " + GetLetterGrade(p.Speed) + " ...");
    } else if (p.StealingAbility > 1) {
        --p.StealingAbility;
        WriteDevelopmentNews(p, team, " stealing ability drops to " + GetLetterGrade(p.StealingAbility) + " ...");
    }
}

void RaiseSpeedOrStealing(CPlayer& p, CTeam& team) {
    // Mirror of the drop: a speed pick at grade 5 returns without trying stealing.
    if (CoinFlip()) {
        if (p.Speed >= 5) return;
        ++p.Speed;
        WriteDevelopmentNews(p, team, " speed increases to " + GetLetterGrade(p.Speed) + " ...");
    } else if (p.StealingAbility < 5) {
        ++p.StealingAbility;
        WriteDevelopmentNews(p, team, " stealing ability raises to " + GetLetterGrade(p.StealingAbility) + " ...");
    }
}

void LowerPitcherDuration(CPlayer& p, CTeam& team) {
    std::uint8_t* duration = nullptr;
    // The starter's duration is lowered first; the reliever's only once the starter's is down to
    // 1.
    if (p.DurationAsStarter > 1) duration = &p.DurationAsStarter;
    else if (p.DurationAsReliever > 1) duration = &p.DurationAsReliever;
    // Both at 1 or below: nothing changes and no news is written.
    if (!duration) return;
    --*duration;
    WriteDevelopmentNews(p, team, " duration drops to " + GetLetterGrade(*duration) + " ...");
}

void RaisePitcherDuration(CPlayer& p, CTeam& team) {
    // PitcherRole 1 selects the starter's duration and any other role the reliever's, so the grade
    // raised depends on role while the drop does not.
    std::uint8_t& duration = p.PitcherRole == 1 ? p.DurationAsStarter : p.DurationAsReliever;
    if (duration >= 5) return;
    ++duration;
    WriteDevelopmentNews(p, team, " duration raises to " + GetLetterGrade(duration) + " ...");
}

// Only positions played in more than 10 games this season change grade.
void LowerFieldingRange(CPlayer& p, CTeam& team) {
    // Several positions may drop in one call, each with its own news line.
    for (int pos = POS_PITCHER; pos <= POS_RIGHT_FIELD; ++pos) {
        if (p.FieldingRange[pos] <= 1 || p.FieldingByPosition[pos].Games <= 10) continue;
        --p.FieldingRange[pos];
        WriteDevelopmentNews(p, team, " range at " + GetPositionAbbreviation(pos) + " drops to " +
                                          GetLetterGrade(p.FieldingRange[pos]) + " ...");
    }
    // After the range drops, fielding percentage falls at every position whose range is still
    // above 1, with no games test, by RandomInt(15) / 1000 and never below 0; e.g. a draw of 7
    // takes 0.985 to 0.978.
    for (int pos = POS_PITCHER; pos <= POS_RIGHT_FIELD; ++pos)
        if (p.FieldingRange[pos] > 1) p.FieldingPct[pos] = std::max(0.0, p.FieldingPct[pos] - RandomInt(15) / 1000.0);
}

void RaiseFieldingRange(CPlayer& p, CTeam& team) {
    for (int pos = POS_PITCHER; pos <= POS_RIGHT_FIELD; ++pos) {
        // Only range is raised; fielding percentage is left as it is.
        if (p.FieldingRange[pos] >= 5 || p.FieldingByPosition[pos].Games <= 10) continue;
        ++p.FieldingRange[pos];
        WriteDevelopmentNews(p, team, " range at " + GetPositionAbbreviation(pos) + " increases to " +
                                          GetLetterGrade(p.FieldingRange[pos]) + " !");
    }
}
