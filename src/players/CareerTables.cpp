/*
 * Builds a player's career batting and pitching tables: one row per filled history slot, one more
 * for the season in progress unless the player is retired, and a total row summed from them all.
 * Copying a season into a row and adding a row into the total both go through the same per-column
 * step lists, so a counted column added to a list reaches rows and totals together. The total's
 * averages and ERA are computed from its sums afterwards. The formatting helpers turn team fields,
 * innings and injury days into display text.
 */
#include "players/CareerTables.h"

#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/TextHelpers.h"

namespace {

// The counted columns of each table, named alike in history slots, season
// lines and rows: every copy into a row and every sum into the total row
// goes through these lists. `step(to, from)` is called once per column.
template <typename To, typename From, typename Step>
void ForEachBattingCount(To& to, const From& from, Step step) {
    step(to.Games, from.Games);
    step(to.AtBats, from.AtBats);
    step(to.Hits, from.Hits);
    step(to.Doubles, from.Doubles);
    step(to.Triples, from.Triples);
    step(to.HomeRuns, from.HomeRuns);
    step(to.RunsBattedIn, from.RunsBattedIn);
    step(to.Runs, from.Runs);
    step(to.Strikeouts, from.Strikeouts);
    step(to.Walks, from.Walks);
    step(to.StolenBases, from.StolenBases);
    step(to.CaughtStealing, from.CaughtStealing);
    step(to.TotalBases, from.TotalBases);
}

// Innings and thirds are not among them: a sum carries thirds into innings.
template <typename To, typename From, typename Step>
void ForEachPitchingCount(To& to, const From& from, Step step) {
    step(to.Games, from.Games);
    step(to.Wins, from.Wins);
    step(to.Losses, from.Losses);
    step(to.Saves, from.Saves);
    step(to.CompleteGames, from.CompleteGames);
    step(to.Shutouts, from.Shutouts);
    step(to.Hits, from.Hits);
    step(to.EarnedRuns, from.EarnedRuns);
    step(to.Walks, from.Walks);
    step(to.Strikeouts, from.Strikeouts);
}

// Takes its source as any type, so a history field of another integer type is converted to int on
// copy.
constexpr auto kCopy = [](int& to, auto from) { to = from; };
constexpr auto kAdd = [](int& to, int from) { to += from; };

// Serves a history slot and the season line alike, since both carry the same named fields.
template <typename Line>
CareerBattingRow BattingRow(const Line& s, int year) {
    CareerBattingRow r;
    r.Year = year;
    ForEachBattingCount(r, s, kCopy);
    r.Average = s.Average;
    r.OnBasePct = s.OnBasePct;
    r.SluggingPct = s.SluggingPct;
    return r;
}

template <typename Line>
CareerPitchingRow PitchingRow(const Line& s, int year) {
    CareerPitchingRow r;
    r.Year = year;
    ForEachPitchingCount(r, s, kCopy);
    r.Innings = s.Innings;
    r.Thirds = s.Thirds;
    r.Era = s.Era;
    return r;
}

void AddTo(CareerBattingRow& t, const CareerBattingRow& r) { ForEachBattingCount(t, r, kAdd); }

// Example: a total of 10 innings and 2 thirds plus a row of 5 and 2 makes 15 and 4, carried to 16
// and 1.
void AddTo(CareerPitchingRow& t, const CareerPitchingRow& r) {
    ForEachPitchingCount(t, r, kAdd);
    t.Innings += r.Innings;
    t.Thirds += r.Thirds;
    // Outs carried into whole innings row by row.
    if (t.Thirds > 2) {
        t.Innings += 1;
        t.Thirds -= 3;
    }
}

// The season in progress keeps its teams in the first free history slot; a negative index gives no
// teams.
template <typename Slot>
std::string CurrentSeasonTeams(const Slot (&slots)[kHistorySlots], int freeSlot) {
    if (freeSlot < 0) return {};
    return FormatHistoryTeams(slots[freeSlot].Teams, sizeof slots[freeSlot].Teams);
}

} // namespace

CareerBattingTable BuildCareerBattingTable(const CPlayer& player, int year) {
    CareerBattingTable table;
    for (const BattingHistorySlot& slot : player.BattingHistory) {
        // Slots are filled from the front, so the first with year 0 ends the history.
        if (slot.Year == 0) break;
        table.Seasons.push_back(BattingRow(slot, slot.Year));
        table.Seasons.back().Teams = FormatHistoryTeams(slot.Teams, sizeof slot.Teams);
    }
    if (!player.IsRetired) {
        CareerBattingRow season = BattingRow(player.SeasonBatting, year);
        season.Teams = CurrentSeasonTeams(player.BattingHistory, player.FirstFreeBattingHistorySlot());
        table.Seasons.push_back(season);
    }
    CareerBattingRow& t = table.Total;
    for (const CareerBattingRow& r : table.Seasons) AddTo(t, r);
    t.HasAverages = t.AtBats > 0;
    // Example: 150 hits and 50 walks in 500 at bats give .300, (150 + 50) / (500 + 50) = .364 and,
    // with 220 total bases, .440 slugging. With no at bats, the averages keep the row's defaults.
    if (t.HasAverages) {
        t.Average = static_cast<double>(t.Hits) / t.AtBats;
        t.OnBasePct = static_cast<double>(t.Hits + t.Walks) / (t.AtBats + t.Walks);
        t.SluggingPct = static_cast<double>(t.TotalBases) / t.AtBats;
    }
    return table;
}

CareerPitchingTable BuildCareerPitchingTable(const CPlayer& player, int year) {
    CareerPitchingTable table;
    for (const PitchingHistorySlot& slot : player.PitchingHistory) {
        if (slot.Year == 0) break;
        table.Seasons.push_back(PitchingRow(slot, slot.Year));
        table.Seasons.back().Teams = FormatHistoryTeams(slot.Teams, sizeof slot.Teams);
    }
    if (!player.IsRetired) {
        CareerPitchingRow season = PitchingRow(player.SeasonPitching, year);
        season.Teams = CurrentSeasonTeams(player.PitchingHistory, player.FirstFreePitchingHistorySlot());
        table.Seasons.push_back(season);
    }
    CareerPitchingRow& t = table.Total;
    for (const CareerPitchingRow& r : table.Seasons) AddTo(t, r);
    // Only whole innings decide this, so a total of 0 innings and 2 thirds has no ERA; the ERA is
    // earned runs per nine innings.
    t.HasEra = t.Innings > 0;
    if (t.HasEra) t.Era = 9.0 * t.EarnedRuns / ExactInnings(t.Innings, t.Thirds);
    return table;
}

// Every space after the first byte becomes a comma, and one leading space is dropped: " AB CD"
// becomes "AB,CD".
std::string FormatHistoryTeams(const char* field, int width) {
    std::string text = ReadFixedBuffer(field, width);
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] == ' ') text[i] = ',';
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    return text;
}

// 7 innings and 2 thirds read "7.2".
std::string FormatInningsWithThirds(int innings, int thirds) {
    return IntToString(innings) + "." + IntToString(thirds);
}

// Up to six days reads in days; longer spells read in whole weeks, as a range when three or four
// days are left over: 10 days is "1-2 weeks", 8 is "one week" and 14 is "2 weeks".
std::string FormatRecoveryTime(int days) {
    if (days == kInjuryOutForSeason) return "Out for season";
    if (days == kInjuryCareerOver) return "Career over !";
    if (days <= 6) return IntToString(days) + " days";
    const int weeks = days / 7;
    if (days % 7 == 3 || days % 7 == 4) return IntToString(weeks) + "-" + IntToString(weeks + 1) + " weeks";
    if (weeks == 1) return "one week";
    return IntToString(weeks) + " weeks";
}
