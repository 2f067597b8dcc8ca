// The change of year for one player: age, retirement and the season's lines
// into last season's and into the history.
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Random.h"
#include "records/League.h"
#include "season/LeagueCalendar.h"
#include "season/NextYear.h"
#include "season/SeasonReset.h"

namespace {

// Career at-bats beyond which a weak season counts as fading.
constexpr int kCareerAtBatsOfVeteran = 6000;
// Career innings beyond which a weak season counts as fading.
constexpr int kCareerInningsOfVeteran = 1500;

bool HasEmptySeason(const CPlayer& p) {
    return p.IsPitcher ? p.SeasonPitching.BattersFaced == 0 : p.SeasonBatting.PlateAppearances == 0;
}

bool HasEmptyCareer(const CPlayer& p) {
    return p.IsPitcher ? GetCareerInningsPitched(p) == 0 : GetCareerAtBats(p) == 0;
}

// A batter with 6,500 career at-bats hitting .210 has faded; so has a pitcher with 2,000 innings
// and a 7.00 ERA.
bool HasFaded(const CPlayer& p) {
    if (p.IsPitcher)
        return GetCareerInningsPitched(p) > kCareerInningsOfVeteran &&
               (p.SeasonPitching.Era > 6.5 || p.SeasonPitching.Innings < 30);
    return GetCareerAtBats(p) > kCareerAtBatsOfVeteran && (p.SeasonBatting.Average < 0.220 || p.SeasonBatting.AtBats < 50);
}

bool HadGoodSeason(const CPlayer& p) {
    if (p.IsPitcher) return p.SeasonPitching.BattersFaced > 100 && p.SeasonPitching.Era < 4.5;
    // Twenty-one home runs count as good regardless of at-bats.
    return p.SeasonBatting.HomeRuns > 20 || (p.SeasonBatting.AtBats > 300 && p.SeasonBatting.Average >= 0.270);
}

void AddBattingHistory(CPlayer& p, int year) {
    const int slot = p.FirstFreeBattingHistorySlot();
    if (slot < 0) return;  // 25 seasons are all the history holds
    const BattingLine& s = p.SeasonBatting;
    BattingHistorySlot& h = p.BattingHistory[slot];  // its team was written a year ago
    h.Year = static_cast<std::uint16_t>(year);
    h.AtBats = s.AtBats;
    h.Hits = s.Hits;
    h.Doubles = s.Doubles;
    h.Triples = s.Triples;
    h.HomeRuns = s.HomeRuns;
    h.Runs = s.Runs;
    h.RunsBattedIn = s.RunsBattedIn;
    h.StolenBases = s.StolenBases;
    h.CaughtStealing = s.CaughtStealing;
    h.Walks = s.Walks;
    h.Strikeouts = s.Strikeouts;
    // Each hit counts one base and extras add the rest: 10 hits with 2 doubles, 1 triple and 3
    // homers give 10+2+2+9 = 23.
    h.TotalBases = static_cast<std::uint16_t>(s.Hits + s.Doubles + 2 * s.Triples + 3 * s.HomeRuns);
    // A pitcher's games come from his pitching line.
    h.Games = p.IsPitcher ? p.SeasonPitching.Games : s.Games;
    h.Average = s.AtBats > 0 ? static_cast<double>(s.Hits) / s.AtBats : 0.0;
    h.SluggingPct = s.AtBats > 0 ? static_cast<double>(h.TotalBases) / s.AtBats : 0.0;
    const int onBaseChances = s.AtBats + s.Walks;
    // On-base chances are at-bats plus walks only.
    h.OnBasePct = onBaseChances > 0 ? static_cast<double>(s.Hits + s.Walks) / onBaseChances : 0.0;
}

void AddPitchingHistory(CPlayer& p, int year) {
    const int slot = p.FirstFreePitchingHistorySlot();
    if (slot < 0) return;
    const PitchingLine& s = p.SeasonPitching;
    PitchingHistorySlot& h = p.PitchingHistory[slot];
    h.Year = static_cast<std::uint16_t>(year);
    h.Innings = s.Innings;
    h.Thirds = static_cast<std::uint8_t>(s.Thirds);
    h.Hits = s.Hits;
    h.EarnedRuns = s.EarnedRuns;
    h.Walks = static_cast<std::uint8_t>(s.Walks);
    h.Strikeouts = s.Strikeouts;
    h.Wins = s.Wins;
    h.Losses = s.Losses;
    h.Saves = s.Saves;
    h.CompleteGames = s.CompleteGames;
    h.Shutouts = s.Shutouts;
    h.Games = s.Games;
    h.HomeRuns = s.HomeRuns;
    // 20 earned runs in 60.0 innings give 3.00; a line of only thirds (Innings 0) records 0.0.
    h.Era = s.Innings > 0 ? 9.0 * s.EarnedRuns / ExactInnings(s.Innings, s.Thirds) : 0.0;
}

} // namespace

void AgePlayerForNewYear(CPlayer& p, const CLeague& league) {
    // Season starting on day 90: a February 10 birthday (day 41) counts; with the date October 20,
    // a November 5 birthday is still to come; a July birthday adds nothing. An impossible date
    // gives day 0 and counts.
    const bool countedBeforeSeason = DayOfYear(p.BirthDay, p.BirthMonth) <= league.SeasonStartDay;
    const bool stillToCome = p.BirthMonth > league.Month || (p.BirthMonth == league.Month && p.BirthDay > league.Day);
    if (countedBeforeSeason || stillToCome) ++p.Age;
}

void DecideRetirement(CPlayer& p) {
    // Raised first so the rules below see the new count.
    if (p.IsFreeAgent) ++p.FreeAgentYears;
    // Every rule is tried, and its draw made, even once the mark is set.
    auto mark = [&p](bool rule) {
        if (rule) p.IsRetired = 1;
    };
    mark(p.FreeAgentYears >= 3 && CoinFlip() == 1);
    mark(p.FreeAgentYears >= 4);
    mark(p.InjuryDays == kInjuryCareerOver);
    mark(p.FreeAgentYears == 2 && p.Age >= 40);
    mark(p.Age >= 40 && CoinFlip() == 1);
    mark(p.Age >= 38 && RandomInt(5) == 1);
    mark(p.Age >= 44);
    mark(p.Age >= 34 && HasEmptySeason(p));
    mark(p.Age >= 30 && HasEmptyCareer(p));
    mark(p.Age >= 36 && HasFaded(p));
    // A good season keeps the player, except after a career-ending injury.
    if (p.IsRetired && p.InjuryDays != kInjuryCareerOver && HadGoodSeason(p)) p.IsRetired = 0;
}

void CloseSeasonLines(CPlayer& p, int year) {
    p.LastYearBatting = p.SeasonBatting;
    p.LastYearBattingVsLeft = p.BattingVsLeft;
    p.LastYearBattingVsRight = p.BattingVsRight;
    p.LastYearPitching = p.SeasonPitching;
    p.LastYearPitchingVsLeft = p.PitchingVsLeft;
    p.LastYearPitchingVsRight = p.PitchingVsRight;
    for (int position = 1; position <= 9; ++position)
        p.FieldingByPosition[position + 10] = p.FieldingByPosition[position];
    TakeSeasonStartCopies(p);

    // No games of either kind: no service year and no history entry.
    if (p.SeasonBatting.Games == 0 && p.SeasonPitching.Games == 0) return;
    ++p.YearsOfService;
    AddBattingHistory(p, year);
    if (p.IsPitcher) AddPitchingHistory(p, year);
}

bool DrawCoachRetirement(int age) {
    bool retires = false;
    // Age 62 makes two draws, 1 in 30 and 1 in 4; past 70 the draws are still made but the coach
    // always retires.
    if (age > 55 && RandomInt(30) == 1) retires = true;
    if (age > 60 && RandomInt(4) == 1) retires = true;
    if (age > 65 && RandomInt(2) == 1) retires = true;
    if (age > 70) retires = true;
    return retires;
}

bool KeepsRetiredRecord(const CPlayer& p) {
    // A pitcher with 501 career innings is kept, one with exactly 500 is not.
    return p.IsPitcher ? GetCareerInningsPitched(p) > 500 : GetCareerAtBats(p) > 1000;
}
