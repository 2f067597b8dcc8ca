/*
 * Rates a finished season from the team's winning percentage, postseason games, market and title
 * as a 0..100 score, writes it to the league history and shows it on the season view. A plain
 * league rates every human-managed team. A challenge league rates only its chosen team. For that
 * team it also builds a record of random filler, with each input and the score placed in distinct
 * random slots plus random offsets. That record reaches disk only for a score at or above the save
 * threshold, as raw bytes whose layout the header's static asserts fix.
 */
#include "season/ChallengeScore.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/SeasonView.h"

namespace {

constexpr const char* kContactAddress = "challenge@velk-baseball.example";

// The hiding of the values: filler from one of two ranges, offsets from one
// range, and a champion mark whose champion range starts above the other.
constexpr int kLowFiller = 20000, kHighFillerBase = 40000, kHighFiller = 25000;
constexpr int kOffsetRange = 9000;
// A champion's mark comes from above kChampionMarkBase and any other team's from below kPlainMark,
// so the two ranges never meet.
constexpr int kPlainMark = 400, kChampionMarkBase = 1000, kChampionMark = 5000;

// A score at or above Lowest takes this band's Text; a null Text stands for the coin-flip pair.
struct SVerdictBand {
    int Lowest;
    const char* Text;
};
// Highest band first; the 50s have two texts, chosen by a coin flip.
constexpr std::array<SVerdictBand, 10> kVerdicts{{
    {100, "This is the PERFECT score! Job suggestion: League Owner"},
    {90, "This is a brilliant score! Job suggestion: Team Owner"},
    {80, "This is an excellent score! Job suggestion: General Manager"},
    {70, "This is a very good score! Job suggestion: Team Manager"},
    {60, "This is a good score! Job suggestion: Assistant Manager"},
    {50, nullptr},
    {40, "This is an average score! Job suggestion: 1st Base Coach"},
    {30, "This is a rather weak score! Job suggestion: Official Scorer"},
    {20, "This is a bad score! Job suggestion: Bat Boy"},
    {10, "This is a very bad score! Job suggestion: Grounds Crew Member"},
}};

struct STeamScore {
    std::string Name;  // upper case
    int Score = 0;
    bool Champion = false;
};

// Plain and challenge ratings share these inputs; the title bonus goes only to the team the league
// records as champion.
int TeamScore(const CLeague& league, const CTeam& team, int number) {
    return ScoreTeamSeason(team.WinningPercentage, PostseasonRecordOf(league, number), team.Market,
                           league.ChampionTeam == number);
}

// The history lines, framed by "~" lines, are appended before the score is shown.
void ReportScore(CLeague& league, const STeamScore& s) {
    league.AppendHistory("~");
    league.AppendHistory("5   " + s.Name + " CHALLENGE MODE SCORE: " + IntToString(s.Score));
    league.AppendHistory("~");
    CurrentSeasonView().ShowChallengeScore(s.Name, s.Score, s.Champion);
}

// Slot numbers 1..1023, each drawn once.
class CSlotPool {
public:
    // Slot 0 is never put in the pool, so no hidden value ever lands there.
    CSlotPool() {
        for (int n = 1; n < kChallengeScoreSlots; ++n) free_.push_back(n);
    }
    // The draw is treated as 1-based, hence the minus one; erasing the pick means each slot comes
    // out once. The pool must not be empty, and one record takes only eight draws.
    int Draw() {
        const int i = RandomInt(static_cast<int>(free_.size())) - 1;
        const int slot = free_[static_cast<std::size_t>(i)];
        free_.erase(free_.begin() + i);
        return slot;
    }

private:
    std::vector<int> free_;
};

// The drawn slot's filler is overwritten by value plus offset, and both the slot and the offset
// are recorded. Without an offset field the value goes in unchanged. Example: 300 with offset 4321
// is stored as 4621.
void Hide(CChallengeScore& record, CSlotPool& pool, std::int32_t& slotField, std::int32_t* offsetField, int value) {
    slotField = pool.Draw();
    const int offset = offsetField ? RandomInt(kOffsetRange) : 0;
    if (offsetField) *offsetField = offset;
    record.Slots[slotField] = value + offset;
}

} // namespace

std::string ChallengeScorePath() { return ProgramPath(fname::kScore); }

// The cast to the base record gives the start of the fixed layout, written as exactly
// kChallengeScoreFileSize bytes.
bool CChallengeScore::Save() const {
    const auto* bytes = reinterpret_cast<const char*>(static_cast<const CChallengeScoreRecord*>(this));
    return plat::SaveFileAtomically(ChallengeScorePath(), std::string_view(bytes, kChallengeScoreFileSize));
}

bool CChallengeScore::Load() {
    plat::RecordFile file = plat::RecordFile::OpenForRead(ChallengeScorePath());
    if (!file || file.Size() != kChallengeScoreFileSize) return false;
    CChallengeScoreRecord read{};
    // Reading into a local copy leaves this record unchanged when the read comes up short.
    if (file.Read(&read, sizeof read) != sizeof read) return false;
    static_cast<CChallengeScoreRecord&>(*this) = read;
    return true;
}

// A team's wins are its own side's count in a series slot and its losses the other side's wins in
// the same slot. A team number of 0 or less gets 0-0.
SPostseasonRecord PostseasonRecordOf(const CLeagueRecord& league, int team) {
    SPostseasonRecord record;
    if (team <= 0) return record;
    for (int s = 0; s < kPlayoffSeries; ++s) {
        for (int r = 0; r < kMaxPlayoffRounds; ++r) {
            for (int side = 0; side < 2; ++side) {
                if (league.PlayoffTeams[s][side][r] != team) continue;
                record.Wins += league.PlayoffWins[s][side][r];
                record.Losses += league.PlayoffWins[s][1 - side][r];
            }
        }
    }
    return record;
}

int WinningPctPoints(double winningPct) { return RoundToInt(winningPct * 1000 / 2); }

// Example: .600, 7-3 postseason, market 2, champion gives 300 - 100 + 7 - 6 + 25 + 50 = 276, and
// 276 * 100 / 350 = 78.86 rounds to 79. The market division is integral (market 3 adds 16). No
// postseason games costs 50; a postseason without a loss gains 50.
int ScoreTeamSeason(double winningPct, SPostseasonRecord postseason, int market, bool champion) {
    int s = WinningPctPoints(winningPct) - 100 + postseason.Wins - 2 * postseason.Losses + 50 / std::max(market, 1);
    if (champion) s += 50;
    if (postseason.Wins + postseason.Losses == 0) s -= 50;
    else if (postseason.Losses == 0) s += 50;
    return std::clamp(RoundToInt(s * 100.0 / 350), 0, 100);
}

// Takes the first band, from the top, whose Lowest the score reaches. For example, 55 lands on the
// 50 band and flips a coin, and anything under 10 falls through to the last line.
std::string ChallengeScoreVerdict(int score) {
    for (const SVerdictBand& band : kVerdicts) {
        if (score < band.Lowest) continue;
        if (band.Text) return band.Text;
        return CoinFlip() ? "This is a rather good score! Job suggestion: Hitting Coach"
                          : "This is a rather good score! Job suggestion: Pitching Coach";
    }
    return "This is a terrible score! Job suggestion: Clubhouse Cleaner";
}

// Each team is loaded in turn; only human-managed ones are reported, each with its own champion
// flag.
void ComputeSeasonScore(CLeague& league) {
    for (int n = 1; n <= league.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        if (!team.IsHumanControlled) continue;
        ReportScore(league, {ToUpperText(ReadFixedBuffer(team.Name)), TeamScore(league, team, n), league.ChampionTeam == n});
    }
}

void ComputeChallengeScore(CLeague& league) {
    if (!league.ChallengeLeague) {
        ComputeSeasonScore(league);
        return;
    }
    const int number = league.ChallengeTeam;
    // A chosen team number outside the league reports nothing and writes no file.
    if (number < 1 || number > league.ValidTeamCount()) return;

    CChallengeScore record;
    // Every slot starts as filler from a low or a high range, so the hidden values sit among
    // random numbers.
    for (std::int32_t& slot : record.Slots)
        slot = CoinFlip() ? RandomInt(kLowFiller) : kHighFillerBase + RandomInt(kHighFiller);
    CTeam team;
    team.Load(number);
    // The title holds the team name plus the year in parentheses, cut to the 40-byte field.
    CopyToFixedBuffer(ReadFixedBuffer(team.Name) + " (" + IntToString(league.Year) + ")", record.Title);

    const bool champion = league.ChampionTeam == number;
    const SPostseasonRecord postseason = PostseasonRecordOf(league, number);
    CSlotPool pool;
    Hide(record, pool, record.PointsSlot, &record.PointsOffset, WinningPctPoints(team.WinningPercentage));
    Hide(record, pool, record.WinsSlot, &record.WinsOffset, team.Wins);
    Hide(record, pool, record.LossesSlot, &record.LossesOffset, team.Losses);
    Hide(record, pool, record.PostseasonWinsSlot, &record.PostseasonWinsOffset, postseason.Wins);
    Hide(record, pool, record.PostseasonLossesSlot, &record.PostseasonLossesOffset, postseason.Losses);
    Hide(record, pool, record.ChampionSlot, nullptr,
         champion ? kChampionMarkBase + RandomInt(kChampionMark) : RandomInt(kPlainMark));
    Hide(record, pool, record.MarketSlot, &record.MarketOffset, team.Market);
    const int score = TeamScore(league, team, number);
    Hide(record, pool, record.ScoreSlot, &record.ScoreOffset, score);
    if (score >= kChallengeScoreToSave) record.Save();

    ReportScore(league, {ToUpperText(ReadFixedBuffer(team.Name)), score, champion});
    if (score > kChallengeScoreToSave)
        CurrentSeasonView().ShowNotice3("Your score exceeds 80 points!",
                                    std::string("Please email to ") + kContactAddress + ": ",
                                    ToUpperText(ChallengeScorePath()));
}
