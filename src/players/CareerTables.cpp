#include "players/CareerTables.h"

#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

// History slots and season lines name their figures alike.
template <typename Line>
CareerBattingRow BattingRow(const Line& s, int year) {
    CareerBattingRow r;
    r.Year = year;
    r.Games = s.Games;
    r.AtBats = s.AtBats;
    r.Hits = s.Hits;
    r.Doubles = s.Doubles;
    r.Triples = s.Triples;
    r.HomeRuns = s.HomeRuns;
    r.RunsBattedIn = s.RunsBattedIn;
    r.Runs = s.Runs;
    r.Strikeouts = s.Strikeouts;
    r.Walks = s.Walks;
    r.StolenBases = s.StolenBases;
    r.CaughtStealing = s.CaughtStealing;
    r.TotalBases = s.TotalBases;
    r.Average = s.Average;
    r.OnBasePct = s.OnBasePct;
    r.SluggingPct = s.SluggingPct;
    return r;
}

template <typename Line>
CareerPitchingRow PitchingRow(const Line& s, int year) {
    CareerPitchingRow r;
    r.Year = year;
    r.Games = s.Games;
    r.Wins = s.Wins;
    r.Losses = s.Losses;
    r.Saves = s.Saves;
    r.CompleteGames = s.CompleteGames;
    r.Shutouts = s.Shutouts;
    r.Innings = s.Innings;
    r.Thirds = s.Thirds;
    r.Hits = s.Hits;
    r.EarnedRuns = s.EarnedRuns;
    r.Walks = s.Walks;
    r.Strikeouts = s.Strikeouts;
    r.Era = s.Era;
    return r;
}

void AddTo(CareerBattingRow& t, const CareerBattingRow& r) {
    t.Games += r.Games;
    t.AtBats += r.AtBats;
    t.Hits += r.Hits;
    t.Doubles += r.Doubles;
    t.Triples += r.Triples;
    t.HomeRuns += r.HomeRuns;
    t.RunsBattedIn += r.RunsBattedIn;
    t.Runs += r.Runs;
    t.Strikeouts += r.Strikeouts;
    t.Walks += r.Walks;
    t.StolenBases += r.StolenBases;
    t.CaughtStealing += r.CaughtStealing;
    t.TotalBases += r.TotalBases;
}

void AddTo(CareerPitchingRow& t, const CareerPitchingRow& r) {
    t.Games += r.Games;
    t.Wins += r.Wins;
    t.Losses += r.Losses;
    t.Saves += r.Saves;
    t.CompleteGames += r.CompleteGames;
    t.Shutouts += r.Shutouts;
    t.Innings += r.Innings;
    t.Thirds += r.Thirds;
    // Outs carried into whole innings row by row.
    if (t.Thirds > 2) {
        t.Innings += 1;
        t.Thirds -= 3;
    }
    t.Hits += r.Hits;
    t.EarnedRuns += r.EarnedRuns;
    t.Walks += r.Walks;
    t.Strikeouts += r.Strikeouts;
}

template <typename Slot>
std::string CurrentSeasonTeams(const Slot (&slots)[kHistorySlots], int freeSlot) {
    if (freeSlot < 0) return {};
    return FormatHistoryTeams(slots[freeSlot].Teams, sizeof slots[freeSlot].Teams);
}

} // namespace

CareerBattingTable BuildCareerBattingTable(const CPlayer& player, int year) {
    CareerBattingTable table;
    for (const BattingHistorySlot& slot : player.BattingHistory) {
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
    t.HasEra = t.Innings > 0;
    if (t.HasEra) t.Era = 9.0 * t.EarnedRuns / (t.Innings + 0.3333 * t.Thirds);
    return table;
}

std::string FormatHistoryTeams(const char* field, int width) {
    std::string text = ReadFixedBuffer(field, width);
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] == ' ') text[i] = ',';
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    return text;
}

std::string FormatInningsWithThirds(int innings, int thirds) {
    return IntToString(innings) + "." + IntToString(thirds);
}

std::string FormatRecoveryTime(int days) {
    if (days == kInjuryOutForSeason) return "Out for season";
    if (days == kInjuryCareerOver) return "Career over !";
    if (days <= 6) return IntToString(days) + " days";
    const int weeks = days / 7;
    if (days % 7 == 3 || days % 7 == 4) return IntToString(weeks) + "-" + IntToString(weeks + 1) + " weeks";
    if (weeks == 1) return "one week";
    return IntToString(weeks) + " weeks";
}
