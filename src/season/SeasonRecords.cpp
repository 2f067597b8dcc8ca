// The season's rate records of the record book: batting average, rookie
// batting average and ERA, per team and per sub-league.
#include "season/SeasonRecords.h"

#include <memory>
#include <string>

#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/PlayerStats.h"
#include "records/Random.h"
#include "records/RecordBook.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/LeagueTeams.h"

namespace {

// A batter whose career at-bats minus this season's come to 130 or fewer counts as a rookie for
// the rookie-average records.
constexpr int kRookieAtBatLimit = 130;

// Writes the value, the holder's name, team and year; the holder id changes only when withId is
// set.
void Enter(RecordEntry& entry, const CPlayer& p, double value, const CTeam& team, int year, bool withId) {
    entry.RateValue = value;
    CopyToFixedBuffer(ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName), entry.HolderName);
    CopyToFixedBuffer(ReadFixedBuffer(team.Name), entry.HolderTeam);
    entry.RecordYear = year;
    if (withId) entry.HolderId = p.PlayerId;
}

// Checks one team at a time against its own section of the loaded record book and against its
// sub-league's section.
class CSeasonRecordPass {
public:
    CSeasonRecordPass(const CLeague& league, CRecordBook& book) : league_(league), book_(book) {}

    void Team(int n) {
        if (n < 1 || n > kRecordBookTeams) return;  // no section for it
        auto team = LoadLeagueTeam(n);
        team->BuildRoster();
        RecordEntry* teamSection = book_.TeamSections[n - 1];
        // A sub-league number outside the book gets no section, so only the team records are
        // tried.
        RecordEntry* subSection =
            team->SubLeague < kRecordBookSubLeagues ? book_.SubLeagueSections[team->SubLeague] : nullptr;

        // Highest average first: once the best batter sets the record, a later batter enters only
        // on an equal average, so of tied batters the last one in sort order holds it.
        g_SortDescending = 1;
        ShellSortArray(team->Players, ComparePlayersByBattingAverage);
        for (int i = 0; i < team->Players.GetSize(); ++i)
            if (const CPlayer* p = team->Players[i]; p && p->SeasonBatting.AtBats > RecapQualifyingAtBats(league_))
                Batter(*p, *team, teamSection, subSection);

        // Lowest ERA first; since Beats rejects ties, the first of equal ERAs keeps the record.
        g_SortDescending = 0;
        ShellSortArray(team->Players, ComparePlayersByEarnedRunAverage);
        for (int i = 0; i < team->Players.GetSize(); ++i)
            if (const CPlayer* p = team->Players[i]; p && p->SeasonPitching.Innings >= league_.GamesPerTeam)
                Pitcher(*p, *team, teamSection, subSection);
        g_SortDescending = 1;
    }

private:
    // A sub-league record is tried only by a player who has just set the
    // team's record of the same kind; an equal average replaces the holder.
    void Batter(const CPlayer& p, const CTeam& team, RecordEntry* teamSection, RecordEntry* subSection) {
        const double average = p.SeasonBatting.Average;
        const int year = league_.Year;
        RecordEntry& teamBest = teamSection[REC_BATTING_AVERAGE];
        if (average >= teamBest.RateValue) {
            Enter(teamBest, p, average, team, year, false);
            if (subSection && average >= subSection[REC_BATTING_AVERAGE].RateValue)
                Enter(subSection[REC_BATTING_AVERAGE], p, average, team, year, true);
            teamBest.HolderId = p.PlayerId;
        }
        // For example, 200 career at-bats with 90 this season leave 110, within the limit.
        const bool rookie = GetCareerAtBats(p) - p.SeasonBatting.AtBats <= kRookieAtBatLimit;
        RecordEntry& teamRookie = teamSection[REC_ROOKIE_AVERAGE];
        if (rookie && average >= teamRookie.RateValue) {
            Enter(teamRookie, p, average, team, year, true);
            if (subSection && average >= subSection[REC_ROOKIE_AVERAGE].RateValue)
                Enter(subSection[REC_ROOKIE_AVERAGE], p, average, team, year, true);
        }
    }

    // An equal ERA does not replace the holder; an empty record (0) goes to
    // the first qualified pitcher whatever his ERA.
    static bool Beats(double era, const RecordEntry& entry) { return era < entry.RateValue || entry.RateValue == 0; }

    void Pitcher(const CPlayer& p, const CTeam& team, RecordEntry* teamSection, RecordEntry* subSection) {
        const double era = p.SeasonPitching.Era;
        if (!Beats(era, teamSection[REC_ERA])) return;
        Enter(teamSection[REC_ERA], p, era, team, league_.Year, true);
        if (subSection && Beats(era, subSection[REC_ERA])) Enter(subSection[REC_ERA], p, era, team, league_.Year, true);
    }

    const CLeague& league_;
    CRecordBook& book_;
};

} // namespace

// For example, 162 games × 3.1 = 502.2, rounded to 502.
int RecapQualifyingAtBats(const CLeague& league) { return RoundToInt(league.GamesPerTeam * 3.1); }

// Loads the record book once, passes every valid team through it, and saves it once at the end.
void UpdateSeasonRecords(const CLeague& league) {
    auto book = std::make_unique<CRecordBook>();
    book->Load();
    CSeasonRecordPass pass(league, *book);
    for (int n = 1; n <= league.ValidTeamCount(); ++n) pass.Team(n);
    book->Save();
}
