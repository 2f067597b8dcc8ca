/*
 * Turns a player's rows from the batting table in SDatabaseRows into his record. Each season goes
 * into a history slot, and the import year's rows go into the last-year line. That line is then
 * shared out into vs-right and vs-left lines, two thirds to one third. ImportBatting keeps only
 * earlier seasons in the history; ImportBattingWithTalent keeps every season and also derives
 * rating blocks from the career totals. RateImportedBatting fills the three rating blocks from the
 * split lines that those calls fill, picking a short- or full-season method by at-bats.
 * ApplyBattingPlatoonSplit then rescales the split averages from the overall one. Settings in
 * g_League and random draws shape the results.
 */
#include "import/BattingImport.h"

#include <algorithm>
#include <cstring>

#include "import/DatabaseRows.h"
#include "import/ImportedHistory.h"
#include "import/PlatoonScale.h"
#include "records/CountFields.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/PlayerStats.h"
#include "records/Random.h"
#include "records/TextHelpers.h"

namespace {

// The counts a history slot and the last-year line both keep.
template <typename Line>
void AddBattingCounts(Line& line, const SCsvRow& row) {
    // The numbers are column positions in a batting row; columns 14, 15, 19 and 20 are read only
    // for the last-year line.
    AddToCount(line.Games, row.Number(5));
    AddToCount(line.AtBats, row.Number(6));
    AddToCount(line.Runs, row.Number(7));
    AddToCount(line.Hits, row.Number(8));
    AddToCount(line.TotalBases, row.Number(9));
    AddToCount(line.Doubles, row.Number(10));
    AddToCount(line.Triples, row.Number(11));
    AddToCount(line.HomeRuns, row.Number(12));
    AddToCount(line.RunsBattedIn, row.Number(13));
    AddToCount(line.StolenBases, row.Number(16));
    AddToCount(line.CaughtStealing, row.Number(17));
    AddToCount(line.Walks, row.Number(18));
    AddToCount(line.Strikeouts, row.Number(21));
}

void AddRowToHistory(BattingHistorySlot& slot, const SCsvRow& row, int year) {
    // The rates below are recomputed from the slot's totals after each row, so a second row
    // reaching the same slot updates them.
    slot.Year = static_cast<std::uint16_t>(year);
    AddBattingCounts(slot, row);
    // With no at-bats the rates keep their earlier values, which also avoids a division by zero.
    if (slot.AtBats > 0) {
        slot.Average = static_cast<double>(slot.Hits) / slot.AtBats;
        // On-base counts hits plus walks over at-bats plus walks: 150 hits, 50 walks and 500
        // at-bats give 200 / 550 = .364.
        slot.OnBasePct = static_cast<double>(slot.Hits + slot.Walks) / (slot.AtBats + slot.Walks);
        slot.SluggingPct = static_cast<double>(slot.TotalBases) / slot.AtBats;
    }
    AppendHistoryTeam(slot.Teams, row.Field(3));
}

void AddRowToLastYear(BattingLine& line, const SCsvRow& row) {
    AddBattingCounts(line, row);
    AddToCount(line.SacrificeHits, row.Number(14));
    AddToCount(line.SacrificeFlies, row.Number(15));
    AddToCount(line.IntentionalWalks, row.Number(19));
    AddToCount(line.HitByPitch, row.Number(20));
    // Plate appearances are rebuilt from the running totals after each row and leave sacrifices
    // out.
    StoreCount(line.PlateAppearances, line.AtBats + line.Walks + line.HitByPitch);
}

// The scan both conversions share. allSeasons: every row of his goes to the
// history and the first import-year position decides (season and rookie
// imports); otherwise only earlier seasons do and the scan ends at his first
// later row.
void ScanBattingRows(int importYear, const std::string& id, CPlayer& p, const SDatabaseRows& rows, bool allSeasons) {
    // An empty id imports nothing and leaves the player as it was.
    if (id.empty()) return;
    CHistorySlotCursor cursor;
    for (const int index : rows.RowsOf(rows.BattingById, id)) {
        const SCsvRow& row = rows.Batting[static_cast<std::size_t>(index)];
        const int year = row.Number(2);
        // The break relies on his rows coming in year order; in this mode nothing after the import
        // year is read.
        if (!allSeasons && year > importYear) break;
        if (allSeasons || year < importYear) {
            // Import-year rows reach the history only in allSeasons mode; in the other mode they
            // go only to the last-year line.
            const int slot = cursor.SlotFor(year);
            if (slot < 0) break;  // a 26th season
            AddRowToHistory(p.BattingHistory[slot], row, year);
        }
        if (year != importYear) continue;
        AddRowToLastYear(p.LastYearBatting, row);
        // In allSeasons mode, a position already set is kept, including one the player had before
        // the scan. In the other mode, each import-year row with a readable position replaces it,
        // so the last one wins.
        if (allSeasons && p.Position != 0) continue;
        // A result of -1 (a field of only '/' or '*') leaves the position unchanged. An unknown
        // letter gives 0, which in allSeasons mode lets a later row still decide.
        if (const int position = PositionOfText(row.Field(22)); position >= 0)
            p.Position = static_cast<std::int16_t>(position);
    }
}

void SplitLastYearBatting(CPlayer& p) {
    const BattingLine& season = p.LastYearBatting;
    const int atBats = season.AtBats;
    // No at-bats leaves the split lines untouched.
    if (atBats <= 0) return;
    SplitBattingLine& right = p.LastYearBattingVsRight;
    SplitBattingLine& left = p.LastYearBattingVsLeft;
    // 500 at-bats give 333 against right-handers and 167 against left-handers.
    StoreCount(right.AtBats, RightHandedShare(atBats));
    StoreCount(left.AtBats, LeftHandedShare(atBats));
    for (SplitBattingLine* split : {&right, &left}) {
        // Each season count is shared by the side's fraction of the at-bats, 333 / 500 = 0.666 for
        // the right side in the example.
        ShareSeasonCounts(season, *split, static_cast<double>(split->AtBats) / atBats);
        // Split plate appearances leave out hit-by-pitch, unlike the season line.
        StoreCount(split->PlateAppearances, split->AtBats + split->Walks);
    }
    ComputeBattingAverages(p);
}

void RateBattingTalent(int importYear, CPlayer& p) {
    BattingHistorySlot kept[kHistorySlots];
    // The history is set aside so the career totals below can be limited, then restored whole at
    // the end.
    std::memcpy(kept, p.BattingHistory, sizeof kept);
    // Without ImportWholeCareer, seasons before importYear are blanked, so the GetCareer sums see
    // only the import year and later.
    if (!g_League.ImportWholeCareer)
        for (BattingHistorySlot& slot : p.BattingHistory)
            if (slot.Year < importYear) slot = BattingHistorySlot{};
    const int atBats = GetCareerAtBats(p);
    if (atBats > 0) {
        SplitBattingLine& rates = p.BattingRates;
        // per turns a career count into a count per kRateAtBats at-bats.
        const double per = kRateAtBats / atBats;
        rates.Average = static_cast<double>(GetCareerHits(p)) / atBats + RandomInt(10) / 1000.0;
        StoreCount(rates.Doubles, RoundToInt(GetCareerDoubles(p) * per) + RandomInt(3));
        StoreCount(rates.Triples, RoundToInt(GetCareerTriples(p) * per));
        StoreCount(rates.HomeRuns, RoundToInt(GetCareerHomeRuns(p) * per) + RandomInt(3));
        StoreCount(rates.Walks, RoundToInt(GetCareerWalks(p) * per) + RandomInt(10));
        StoreCount(rates.Strikeouts, RoundToInt(GetCareerStrikeouts(p) * per));
        // The caps apply after the random additions, so a career of 300 at-bats hitting .310 is
        // rated .270.
        if (atBats < 500) {
            // A short career shows no star.
            rates.Average = std::min(rates.Average, 0.27);
            rates.Doubles = std::min<std::uint8_t>(rates.Doubles, 40);
            rates.HomeRuns = std::min<std::uint8_t>(rates.HomeRuns, 15);
            rates.Walks = std::min<std::uint8_t>(rates.Walks, 80);
        }
        ComputeFiveStepRatings(p);
        // A player rated here as a batter gets every true pitching talent set to 1.
        std::fill(std::begin(p.TruePitchingTalent), std::end(p.TruePitchingTalent), 1);
    }
    // Restored even when zero at-bats skipped the rating.
    std::memcpy(p.BattingHistory, kept, sizeof kept);
}

// Case A: a batter of few at-bats gets an average by bands of his split.
double ShortSeasonAverage(double split, bool pitcherWithFewAtBats) {
    // The bands work like this: .260 gives .25, .240 gives .22 and .210 gives .20. At .20 or
    // below, a pitcher with few at-bats gets 0.08 plus a random number of thousandths, and anyone
    // else gets .20.
    if (split > 0.25) return 0.25;
    if (split > 0.23) return 0.22;
    if (split > 0.20) return 0.20;
    if (pitcherWithFewAtBats) return 0.08 + RandomInt(50) / 1000.0;
    return 0.20;
}

// Case B step 2: a side of fewer than 40 at-bats says little; a band of it.
double FewAtBatsAverage(double average, double middleBand) {
    // middleBand is .26 against right-handers and .25 against left-handers (see RateFullSeason),
    // so a .270 side of either kind falls in the .250 band.
    if (average > 0.30) return (280 + RandomInt(20)) / 1000.0;
    if (average > middleBand) return (250 + RandomInt(20)) / 1000.0;
    return (200 + RandomInt(40)) / 1000.0;
}

struct SRateRule {
    // A pointer to the count the rule works on, so one loop handles doubles, triples and home
    // runs.
    std::uint8_t SplitBattingLine::*Field;
    int Cap;
    int WhenZero;
};

// One value for all three blocks, so a random draw passed in is shared rather than drawn three
// times.
void SetAllBlocks(CPlayer& p, std::uint8_t SplitBattingLine::*field, int value) {
    for (SplitBattingLine* block : {&p.BattingRates, &p.BattingRatesVsLeft, &p.BattingRatesVsRight})
        StoreCount(block->*field, value);
}

void RateShortSeason(CPlayer& p) {
    const bool pitcher = p.IsPitcher != 0;
    // Only pitchers with under 40 at-bats reach the low random band; other pitchers get the
    // ordinary bands.
    const bool fewAtBats = pitcher && p.LastYearBatting.AtBats < 40;
    p.BattingRatesVsLeft.Average = ShortSeasonAverage(p.LastYearBattingVsLeft.Average, fewAtBats);
    p.BattingRatesVsRight.Average = ShortSeasonAverage(p.LastYearBattingVsRight.Average, fewAtBats);
    // Weighted two to one toward right-handers: .22 against right and .25 against left give (0.44
    // + 0.25) / 3 = .23.
    p.BattingRates.Average = (2 * p.BattingRatesVsRight.Average + p.BattingRatesVsLeft.Average) / 3;
    SetAllBlocks(p, &SplitBattingLine::Doubles, pitcher ? 10 : 10 + RandomInt(10));
    SetAllBlocks(p, &SplitBattingLine::Triples, pitcher ? 1 : 1 + RandomInt(3));
    SetAllBlocks(p, &SplitBattingLine::HomeRuns, pitcher ? 2 : 2 + RandomInt(3));
    SetAllBlocks(p, &SplitBattingLine::Walks, pitcher ? 10 : 10 + RandomInt(20));
    const int strikeouts = pitcher ? 220 : 90 + RandomInt(30);
    for (SplitBattingLine* block : {&p.BattingRates, &p.BattingRatesVsLeft, &p.BattingRatesVsRight})
        StoreCount(block->Strikeouts, strikeouts);
    // A non-pitcher under ImportBadHitterAtBats gets fixed weak numbers in place of the random
    // ones above, with 5 home runs overall but 2 in each split.
    if (!pitcher && p.LastYearBatting.AtBats < g_League.ImportBadHitterAtBats) {
        for (SplitBattingLine* block : {&p.BattingRates, &p.BattingRatesVsLeft, &p.BattingRatesVsRight}) {
            block->Average = 0.18;
            block->Strikeouts = 120;
        }
        SetAllBlocks(p, &SplitBattingLine::Doubles, 15);
        SetAllBlocks(p, &SplitBattingLine::Triples, 1);
        SetAllBlocks(p, &SplitBattingLine::Walks, 20);
        SetAllBlocks(p, &SplitBattingLine::HomeRuns, 2);
        p.BattingRates.HomeRuns = 5;
    }
}

void RateFullSeason(CPlayer& p) {
    const bool pitcher = p.IsPitcher != 0;
    const SplitBattingLine& vsRight = p.LastYearBattingVsRight;
    const SplitBattingLine& vsLeft = p.LastYearBattingVsLeft;
    SplitBattingLine& rateRight = p.BattingRatesVsRight;
    SplitBattingLine& rateLeft = p.BattingRatesVsLeft;
    SplitBattingLine& overall = p.BattingRates;
    rateRight.Average = vsRight.Average;
    rateLeft.Average = vsLeft.Average;
    // A non-pitcher's side of under 40 at-bats takes a random band value instead of its own
    // average.
    if (!pitcher && vsRight.AtBats < 40) rateRight.Average = FewAtBatsAverage(rateRight.Average, 0.26);
    if (!pitcher && vsLeft.AtBats < 40) rateLeft.Average = FewAtBatsAverage(rateLeft.Average, 0.25);
    rateRight.Average = std::min(rateRight.Average, 0.45);
    rateLeft.Average = std::min(rateLeft.Average, 0.45);
    // The overall average is taken before the pitcher limit below, so it keeps the side values as
    // they stand here.
    overall.Average = std::min((2 * rateRight.Average + rateLeft.Average) / 3, 0.45);
    if (pitcher) {
        if (rateRight.Average > 0.30) rateRight.Average = 0.27;
        if (rateLeft.Average > 0.30) rateLeft.Average = 0.27;
    }

    const SRateRule rules[] = {{&SplitBattingLine::Doubles, 50, 10},
                               {&SplitBattingLine::Triples, 20, 1},
                               {&SplitBattingLine::HomeRuns, 90, 1}};
    for (const SRateRule& rule : rules) {
        for (const auto& [rate, split] : {std::pair{&rateRight, &vsRight}, std::pair{&rateLeft, &vsLeft}}) {
            // A side of more than 20 at-bats gets its count per kRateAtBats at-bats; otherwise the
            // rate keeps the value it had. Then the cap and the zero default apply: doubles are at
            // most 50, and a zero becomes 10.
            if (split->AtBats > 20) StoreCount(rate->*rule.Field, RoundToInt(static_cast<double>(split->*rule.Field) / split->AtBats * kRateAtBats));
            if (rate->*rule.Field > rule.Cap) StoreCount(rate->*rule.Field, rule.Cap);
            if (rate->*rule.Field == 0) StoreCount(rate->*rule.Field, rule.WhenZero);
        }
        // Overall is the left value plus twice the right value, over three: 30 and 24 give (30 +
        // 48) / 3 = 26.
        StoreCount(overall.*rule.Field, RoundToInt((rateLeft.*rule.Field + 2.0 * (rateRight.*rule.Field)) / 3));
    }

    for (const auto& [rate, split] : {std::pair{&rateRight, &vsRight}, std::pair{&rateLeft, &vsLeft}}) {
        if (split->AtBats > 20) StoreCount(rate->Strikeouts, RoundToInt(static_cast<double>(split->Strikeouts) / split->AtBats * kRateAtBats));
        if (rate->Strikeouts > 160) rate->Strikeouts = 160;
        // A zero strikeout rate becomes 100, or 20 plus a random draw when the league year is
        // before 1930.
        if (rate->Strikeouts == 0) StoreCount(rate->Strikeouts, g_League.Year < 1930 ? 20 + RandomInt(20) : 100);
    }
    StoreCount(overall.Strikeouts, RoundToInt((rateLeft.Strikeouts + 2.0 * rateRight.Strikeouts) / 3));

    const BattingLine& season = p.LastYearBatting;
    for (const auto& [rate, split] : {std::pair{&rateRight, &vsRight}, std::pair{&rateLeft, &vsLeft}}) {
        if (split->AtBats > 20 && split->Walks > 0 && season.AtBats > 0) {
            // Walks without the intentional ones; more intentional walks
            // than a side's walks leave no rate, which takes the default.
            const double perAtBat = static_cast<double>(split->Walks) / split->AtBats -
                                    static_cast<double>(season.IntentionalWalks) / season.AtBats;
            StoreCount(rate->Walks, std::max(0, RoundToInt(perAtBat * kRateAtBats)));
        }
        if (rate->Walks > 180) rate->Walks = 180;
        if (rate->Walks == 0) rate->Walks = 30;
    }
    StoreCount(overall.Walks, RoundToInt((rateLeft.Walks + 2.0 * rateRight.Walks) / 3));

    for (SplitBattingLine* rate : {&rateRight, &rateLeft}) {
        // Hit-by-pitch comes from the whole season, so both sides get the same rate when the
        // season has more than 20 at-bats.
        if (season.AtBats > 20) StoreCount(rate->HitByPitch, RoundToInt(static_cast<double>(season.HitByPitch) / season.AtBats * kRateAtBats));
        if (rate->HitByPitch > 20) rate->HitByPitch = 30;
        if (rate->HitByPitch == 0) rate->HitByPitch = 1;
    }
    overall.HitByPitch = rateLeft.HitByPitch;
}

} // namespace

// 100 at-bats give 67 against right-handers and 33 against left-handers.
int RightHandedShare(int atBats) { return RoundToInt(atBats / 3.0 * 2); }
int LeftHandedShare(int atBats) { return RoundToInt(atBats / 3.0); }

// Maps the first letter of a position text to the position numbers 1 ('P') to 10 ('D'), with 'O'
// giving 8; any other letter gives 0.
int ParsePositionLetter(char letter) {
    switch (letter) {
    case 'P': return 1;
    case 'C': return 2;
    case '1': return 3;
    case '2': return 4;
    case '3': return 5;
    case 'S': return 6;
    case 'L': return 7;
    case 'O': return 8;
    case 'R': return 9;
    case 'D': return 10;
    default: return 0;
    }
}

int PositionOfText(const std::string& text) {
    // An empty field counts as 10, the number of 'D'.
    if (text.empty()) return 10;
    std::string rest = text;
    if (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
    if (!rest.empty() && rest.front() == '*') rest.erase(0, 1);
    if (rest.empty()) return -1;
    return ParsePositionLetter(rest.front());
}

void ImportBatting(int importYear, const std::string& id, CPlayer& player, const SDatabaseRows& rows) {
    ScanBattingRows(importYear, id, player, rows, false);
    // The scan here put only seasons before the import year into the history, so a non-pitcher's
    // years of service count those seasons.
    if (!player.IsPitcher) StoreCount(player.YearsOfService, CountUsedSlots(player.BattingHistory));
    SplitLastYearBatting(player);
}

void ImportBattingWithTalent(int importYear, const std::string& id, CPlayer& player, const SDatabaseRows& rows) {
    ScanBattingRows(importYear, id, player, rows, true);
    RateBattingTalent(importYear, player);
    SplitLastYearBatting(player);
}

void RateImportedBatting(CPlayer& player) {
    // Below ImportAdjustHitterAtBats the season is rated by fixed bands; otherwise it is rated
    // from the split lines.
    if (player.LastYearBatting.AtBats < g_League.ImportAdjustHitterAtBats)
        RateShortSeason(player);
    else
        RateFullSeason(player);
}

void ApplyBattingPlatoonSplit(CPlayer& p) {
    // A right-handed batter, and a switch hitter half the time, hits left-handers better.
    const SPlatoonFactors f = DrawPlatoonFactors(p.Bats == 'R' || (p.Bats == 'S' && CoinFlip() == 1));
    // Both split averages are derived from BattingRates.Average with the drawn factors, replacing
    // whatever the rating methods set.
    ScaleIntoPlatoonBlock(p.BattingRatesVsLeft, p.BattingRates, &SplitBattingLine::Average, f.Left);
    ScaleIntoPlatoonBlock(p.BattingRatesVsRight, p.BattingRates, &SplitBattingLine::Average, f.Right);
}
