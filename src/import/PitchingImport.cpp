/*
 * Turns a player's pitching rows into his 25 history slots, his last-year and split lines, his
 * role, and the rating blocks. ScanPitchingRows fills the history and the last-year line through
 * the per-ID index. The one-player import keeps the import year out of the history and counts
 * years of service. The season and rookie imports put every season in the history and rate talent
 * from career totals. SplitLastYearPitching then divides the last year between right- and
 * left-handed batters, and RateImportedPitching turns those splits into rating blocks, choosing
 * its rule by the league's innings thresholds.
 */
#include "import/PitchingImport.h"

#include <algorithm>
#include <cstring>

#include "import/BattingImport.h"
#include "import/DatabaseRows.h"
#include "import/ImportedHistory.h"
#include "import/PlatoonScale.h"
#include "records/CountFields.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/PlayerStats.h"
#include "records/Random.h"

namespace {

template <typename Line>
void SetEra(Line& line) {
    // Innings with no thirds leave the ERA as it was. Example: 60 earned runs in 200 innings and 1
    // third give 9 * 60 / 200.333, about 2.70.
    if (line.Innings + line.Thirds > 0) line.Era = 9.0 * line.EarnedRuns / (line.Innings + line.Thirds * 0.333333);
}

template <typename Line>
void AddInningsTo(Line& line, const std::string& text) {
    // AddInnings works on int references, so the counts are read out, added to and stored back.
    int innings = line.Innings;
    int thirds = line.Thirds;
    AddInnings(text, innings, thirds);
    StoreCount(line.Innings, innings);
    StoreCount(line.Thirds, thirds);
}

// The counts a history slot and the last-year line both keep, and the ERA.
template <typename Line>
void AddPitchingCounts(Line& line, const SCsvRow& row) {
    // Column 8, games started, is left out here because only the last-year line keeps it.
    AddToCount(line.Wins, row.Number(5));
    AddToCount(line.Losses, row.Number(6));
    AddToCount(line.Games, row.Number(7));
    AddToCount(line.CompleteGames, row.Number(9));
    AddToCount(line.Shutouts, row.Number(10));
    AddToCount(line.Saves, row.Number(11));
    AddInningsTo(line, row.Field(12));
    AddToCount(line.Hits, row.Number(13));
    AddToCount(line.EarnedRuns, row.Number(14));
    AddToCount(line.HomeRuns, row.Number(15));
    AddToCount(line.Walks, row.Number(16));
    AddToCount(line.Strikeouts, row.Number(17));
    SetEra(line);
}

void AddRowToHistory(PitchingHistorySlot& slot, const SCsvRow& row, int year) {
    // Rows of one season share a slot, so several stints add up and each one appends its team
    // code.
    slot.Year = static_cast<std::uint16_t>(year);
    AddPitchingCounts(slot, row);
    AppendHistoryTeam(slot.Teams, row.Field(3));
}

void AddRowToLastYear(PitchingLine& line, const SCsvRow& row) {
    AddPitchingCounts(line, row);
    AddToCount(line.GamesStarted, row.Number(8));
    // At-bats are estimated as outs plus hits. Example: 200 innings, 1 third and 180 hits give 601
    // + 180 = 781. HitBatsmen is not read from the row.
    StoreCount(line.AtBats, 3 * line.Innings + line.Thirds + line.Hits);
    StoreCount(line.BattersFaced, line.AtBats + line.Walks + line.HitBatsmen);
}

// allSeasons (season and rookie imports): every row of his takes a slot,
// and the scan ends at the first row of anyone's of a later year (the file
// is in order of year). Otherwise only earlier seasons go to the history and
// his first later row ends the scan.
void ScanPitchingRows(int importYear, const std::string& id, CPlayer& p, const SDatabaseRows& rows, bool allSeasons) {
    if (id.empty()) return;
    // Only the bulk mode bounds the scan by the first row of a later year; the one-player mode
    // relies on the year break below.
    const std::size_t end = allSeasons ? rows.FirstPitchingRowAfter(importYear) : rows.Pitching.size();
    CHistorySlotCursor cursor;
    for (const int index : rows.RowsOf(rows.PitchingById, id)) {
        // The index lists are taken to rise, so the first index past the end ends the loop.
        if (static_cast<std::size_t>(index) >= end) break;
        const SCsvRow& row = rows.Pitching[static_cast<std::size_t>(index)];
        const int year = row.Number(2);
        if (year > importYear) break;
        if (allSeasons || year < importYear) {
            const int slot = cursor.SlotFor(year);
            // Once all 25 slots are taken the scan stops, so later rows, including those of the
            // import year, add nothing to the last-year line either.
            if (slot < 0) break;
            AddRowToHistory(p.PitchingHistory[slot], row, year);
        }
        if (year == importYear) AddRowToLastYear(p.LastYearPitching, row);
    }
}

void SetPitcherAndRole(CPlayer& p, bool countSeasons) {
    const PitchingLine& season = p.LastYearPitching;
    // This can only set IsPitcher, never clear it. A player whose estimated opponent at-bats
    // exceed his own batting at-bats becomes a pitcher at position 1.
    if (season.AtBats > p.LastYearBatting.AtBats) {
        p.IsPitcher = 1;
        p.Position = 1;
    }
    if (!p.IsPitcher) return;
    // Years of service are counted only in the one-player import, as the number of used history
    // slots.
    if (countSeasons) StoreCount(p.YearsOfService, CountUsedSlots(p.PitchingHistory));
    StoreCount(p.PitcherRole, PitcherRoleOfLine(season.Games, season.GamesStarted, season.Saves));
}

void RatePitchingTalent(int importYear, CPlayer& p) {
    PitchingHistorySlot kept[kHistorySlots];
    // Without ImportWholeCareer, earlier slots are blanked for the rating below. The saved copy is
    // restored at the end, so the history itself comes out unchanged.
    std::memcpy(kept, p.PitchingHistory, sizeof kept);
    if (!g_League.ImportWholeCareer)
        for (PitchingHistorySlot& slot : p.PitchingHistory)
            if (slot.Year < importYear) slot = PitchingHistorySlot{};
    const int atBats = GetCareerOpponentAtBats(p);
    if (atBats > 0) {
        SplitPitchingLine& rates = p.PitchingRates;
        // per scales a career total to kRateAtBats at-bats.
        const double per = kRateAtBats / atBats;
        // The career opponent average, less a small random number of thousandths.
        rates.OpponentAverage = static_cast<double>(GetCareerHitsAllowed(p)) / atBats - RandomInt(10) / 1000.0;
        rates.Doubles = 23;
        rates.Triples = 5;
        int homeRuns = RoundToInt(GetCareerHomeRunsAllowed(p) * per);
        if (homeRuns > 3) homeRuns -= RandomInt(3);
        int walks = RoundToInt(GetCareerWalksAllowed(p) * per);
        if (walks > 10) walks -= RandomInt(10);
        StoreCount(rates.HomeRuns, homeRuns);
        StoreCount(rates.Walks, walks);
        StoreCount(rates.Strikeouts, RoundToInt(GetCareerPitcherStrikeouts(p) * per));
        // Under 300 career opponent at-bats, the average, home runs and walks are raised to at
        // least 0.27, 15 and 80.
        if (atBats < 300) {
            rates.OpponentAverage = std::max(rates.OpponentAverage, 0.27);
            rates.HomeRuns = std::max<std::uint8_t>(rates.HomeRuns, 15);
            rates.Walks = std::max<std::uint8_t>(rates.Walks, 80);
        }
        ComputeFiveStepRatings(p);
        // After the five-step ratings, a pitcher with under 200 career batting at-bats has each
        // batting talent step capped at 3.
        if (p.IsPitcher && GetCareerAtBats(p) < 200)
            for (std::uint8_t& step : p.TrueBattingTalent) step = std::min<std::uint8_t>(step, 3);
    }
    std::memcpy(p.PitchingHistory, kept, sizeof kept);
}

void SplitLastYearPitching(CPlayer& p) {
    const PitchingLine& season = p.LastYearPitching;
    const int atBats = season.AtBats;
    SplitPitchingLine& right = p.LastYearPitchingVsRight;
    SplitPitchingLine& left = p.LastYearPitchingVsLeft;
    // Runs at most once. A split that already has batters faced, or a season with no at-bats,
    // leaves both sides untouched.
    if (atBats <= 0 || right.BattersFaced != 0 || left.BattersFaced != 0) return;
    StoreCount(right.AtBats, RightHandedShare(atBats));
    StoreCount(left.AtBats, LeftHandedShare(atBats));
    for (SplitPitchingLine* split : {&right, &left}) {
        // Each side gets the season counts times its share of the at-bats, and its batters faced
        // become at-bats plus walks.
        ShareSeasonCounts(season, *split, static_cast<double>(split->AtBats) / atBats);
        StoreCount(split->BattersFaced, split->AtBats + split->Walks);
    }
    ComputeLastYearPitchingAverages(p);
}

void SetAllBlocks(CPlayer& p, double average, int doubles, int triples, int homeRuns, int walks, int strikeouts) {
    for (SplitPitchingLine* block : {&p.PitchingRates, &p.PitchingRatesVsLeft, &p.PitchingRatesVsRight}) {
        block->OpponentAverage = average;
        StoreCount(block->Doubles, doubles);
        StoreCount(block->Triples, triples);
        StoreCount(block->HomeRuns, homeRuns);
        StoreCount(block->Walks, walks);
        StoreCount(block->Strikeouts, strikeouts);
    }
}

void RateRegularPitcher(CPlayer& p) {
    const PitchingLine& season = p.LastYearPitching;
    SplitPitchingLine& rateRight = p.PitchingRatesVsRight;
    SplitPitchingLine& rateLeft = p.PitchingRatesVsLeft;
    const auto sides = {std::pair{&rateRight, &p.LastYearPitchingVsRight}, std::pair{&rateLeft, &p.LastYearPitchingVsLeft}};
    // Each side's observed average is kept within 0.10 to 0.45, so 0.08 becomes 0.10.
    for (const auto& [rate, split] : sides) rate->OpponentAverage = std::clamp(split->OpponentAverage, 0.10, 0.45);
    for (const auto& [rate, split] : sides)
        if (rate->Doubles == 0) rate->Doubles = 22;
    for (const auto& [rate, split] : sides) {
        if (rate->Triples == 0) StoreCount(rate->Triples, 2 + RandomInt(2));
        // Leagues before 1950 add extra triples on top of any existing value.
        if (g_League.Year < 1950) AddToCount(rate->Triples, 1 + RandomInt(2));
    }
    for (const auto& [rate, split] : sides) {
        // Home runs and strikeouts are rescaled only from a side with more than 20 at-bats.
        // Otherwise the block keeps its value, or takes the default below when that value is 0.
        if (split->AtBats > 20) StoreCount(rate->HomeRuns, RoundToInt(split->HomeRuns * kRateAtBats / split->AtBats));
        if (rate->HomeRuns > 70) rate->HomeRuns = 70;
        if (rate->HomeRuns == 0 && season.Innings < 50) rate->HomeRuns = 10;
        if (split->AtBats > 20) StoreCount(rate->Strikeouts, RoundToInt(static_cast<double>(split->Strikeouts) / split->AtBats * kRateAtBats));
        if (rate->Strikeouts == 0) StoreCount(rate->Strikeouts, 50 + RandomInt(100));
        if (split->AtBats > 20 && season.AtBats > 0) {
            // Intentional walks have no column, so they take nothing off; a
            // rate below 0 would take the default all the same.
            const double perAtBat = static_cast<double>(split->Walks) / split->AtBats -
                                    static_cast<double>(season.IntentionalWalks) / season.AtBats;
            StoreCount(rate->Walks, std::max(0, RoundToInt(perAtBat * kRateAtBats)));
        }
        if (rate->Walks == 0) rate->Walks = 80;
    }
    // The left block's hit batsmen, wild pitches and balks get defaults when 0, and are then
    // copied to the overall and right blocks.
    if (rateLeft.HitBatsmen == 0) rateLeft.HitBatsmen = 4;
    if (rateLeft.WildPitches == 0) rateLeft.WildPitches = 4;
    if (rateLeft.Balks == 0) rateLeft.Balks = 1;
    for (SplitPitchingLine* block : {&p.PitchingRates, &rateRight}) {
        block->HitBatsmen = rateLeft.HitBatsmen;
        block->WildPitches = rateLeft.WildPitches;
        block->Balks = rateLeft.Balks;
    }
    SplitPitchingLine& overall = p.PitchingRates;
    // The overall block takes the right-hand side's values.
    overall.OpponentAverage = rateRight.OpponentAverage;
    overall.Doubles = rateRight.Doubles;
    overall.Triples = rateRight.Triples;
    overall.HomeRuns = rateRight.HomeRuns;
    overall.Walks = rateRight.Walks;
    overall.Strikeouts = rateRight.Strikeouts;
}

void RateShortSeasonPitcher(CPlayer& p) {
    const double seen = p.LastYearPitching.OpponentAverage;
    // Example: an observed 0.250 becomes 0.27, 0.280 becomes 0.29, and 0.300 becomes 0.31.
    const double average = seen < 0.27 ? 0.27 : seen < 0.29 ? 0.29 : 0.31;
    const int homeRuns = 25 + RandomInt(10);
    const int walks = 60 + RandomInt(20);
    const int strikeouts = g_League.Year < 1970 ? 20 + RandomInt(30) : 50 + RandomInt(40);
    SetAllBlocks(p, average, 30, 10, homeRuns, walks, strikeouts);
    // Under ImportBadPitcherInnings innings, all three blocks are overwritten with fixed values.
    if (p.LastYearPitching.Innings < g_League.ImportBadPitcherInnings) SetAllBlocks(p, 0.35, 40, 10, 30, 90, 30);
}

} // namespace

void AddInnings(const std::string& text, int& innings, int& thirds) {
    // "whole.dd": the last digit of the fraction counts the thirds (3 one,
    // 6 two); a text without a fraction is whole innings only.
    const std::size_t point = text.find('.');
    // Example: with thirds at 2, the text "45.33" makes thirds 3, which carries to one inning and
    // 0 thirds; adding the 45 whole innings gives 46 in all.
    if (point != std::string::npos && point + 1 < text.size()) {
        if (text.back() == '3') thirds += 1;
        if (text.back() == '6') thirds += 2;
    }
    if (thirds > 2) {
        innings += 1;
        thirds -= 3;
    }
    int whole = 0;
    // Reads at most six leading digits and stops at the first other character; without a point,
    // the whole text is read.
    for (std::size_t i = 0; i < text.size() && i < point && i < 6 && text[i] >= '0' && text[i] <= '9'; ++i)
        whole = whole * 10 + (text[i] - '0');
    innings += whole;
}

int PitcherRoleOfLine(int games, int gamesStarted, int saves) {
    // 15 or more saves decide first; otherwise starts must outnumber relief games. Example: 17
    // starts in 32 games give 1, but 16 starts give 2.
    if (saves >= 15) return 3;
    if (gamesStarted > games - gamesStarted) return 1;
    return 2;
}

void ImportPitching(int importYear, const std::string& id, CPlayer& player, const SDatabaseRows& rows) {
    ScanPitchingRows(importYear, id, player, rows, false);
    SetPitcherAndRole(player, true);
    SplitLastYearPitching(player);
}

void ImportPitchingWithTalent(int importYear, const std::string& id, CPlayer& player, const SDatabaseRows& rows) {
    ScanPitchingRows(importYear, id, player, rows, true);
    SetPitcherAndRole(player, false);
    RatePitchingTalent(importYear, player);
    SplitLastYearPitching(player);
}

void RateImportedStatistics(CPlayer& player) {
    RateImportedBatting(player);
    RateImportedPitching(player);
}

void RateImportedPitching(CPlayer& p) {
    if (!p.IsPitcher) {
        // A non-pitcher gets the same fixed values in all three blocks and no further rating.
        SetAllBlocks(p, 0.40, 50, 15, 40, 130, 20);
        return;
    }
    if (p.LastYearPitching.Innings >= g_League.ImportAdjustPitcherInnings)
        RateRegularPitcher(p);
    else
        RateShortSeasonPitcher(p);
}

void ApplyPitchingPlatoonSplit(CPlayer& p) {
    // A right-hander is hit harder by left-handed batters.
    const SPlatoonFactors f = DrawPlatoonFactors(p.Throws == 'R');
    const SplitPitchingLine& overall = p.PitchingRates;
    // Only the opponent average is scaled per side; hit batsmen, balks and wild pitches are copied
    // from the overall block.
    ScaleIntoPlatoonBlock(p.PitchingRatesVsLeft, overall, &SplitPitchingLine::OpponentAverage, f.Left);
    ScaleIntoPlatoonBlock(p.PitchingRatesVsRight, overall, &SplitPitchingLine::OpponentAverage, f.Right);
    for (SplitPitchingLine* block : {&p.PitchingRatesVsLeft, &p.PitchingRatesVsRight}) {
        block->HitBatsmen = overall.HitBatsmen;
        block->Balks = overall.Balks;
        block->WildPitches = overall.WildPitches;
    }
}
