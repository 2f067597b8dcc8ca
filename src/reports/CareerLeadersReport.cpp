// The career leaders board: the top 25 of retired and active players
// together in each career category.
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "history/RetiredPlayersFile.h"
#include "records/GlobalPools.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/PlayerSortPredicates.h"
#include "records/PlayerStats.h"
#include "records/Sorting.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "reports/HistoryReports.h"
#include "reports/ReportFile.h"

namespace {

// Rows printed for each category; a shorter list prints only the players it has.
constexpr int kTopRows = 25;
// Entry floors: career at-bats for the average list, career innings for the ERA list, and a much
// lower innings floor for the pitching counting lists.
constexpr int kAverageAtBats = 2000;
constexpr int kEraInnings = 1000;
constexpr int kPitchingTotalsInnings = 10;

using Predicate = int (*)(const CPlayer*, const CPlayer*);
using ValueText = std::string (*)(const CPlayer&);

// One leaderboard: its report heading, the predicate that orders the list, and the text printed
// after each player's name.
struct Category {
    const char* Heading;
    Predicate Sort;
    ValueText Value;
};

std::string Padded(int value) { return PadLeft(IntToString(value), 4); }
// The won-lost text, such as "212-148"; it is the WINS value and also appears inside each ERA
// line.
std::string WinsAndLosses(const CPlayer& p) {
    return JoinText(IntToString(GetCareerWins(p)), "-", IntToString(GetCareerLosses(p)));
}

const Category kAverage = {"6  BATTING AVG TOP 25 (Minimum 2000 AB)", ComparePlayersByCareerBattingAverage,
                           [](const CPlayer& p) { return PadLeft(FormatDecimal(GetCareerBattingAverage(p), 3), 4); }};

const Category kBattingTotals[] = {
    {"6  HITS TOP 25", ComparePlayersByCareerHits, [](const CPlayer& p) { return Padded(GetCareerHits(p)); }},
    {"6  HOMERUNS TOP 25", ComparePlayersByCareerHomeRuns,
     [](const CPlayer& p) { return Padded(GetCareerHomeRuns(p)); }},
    {"6  RBI TOP 25", ComparePlayersByCareerRunsBattedIn,
     [](const CPlayer& p) { return Padded(GetCareerRunsBattedIn(p)); }},
    {"6  DOUBLES TOP 25", ComparePlayersByCareerDoubles, [](const CPlayer& p) { return Padded(GetCareerDoubles(p)); }},
    {"6  TRIPLES TOP 25", ComparePlayersByCareerTriples, [](const CPlayer& p) { return Padded(GetCareerTriples(p)); }},
    {"6  BASES ON BALLS TOP 25", ComparePlayersByCareerWalks, [](const CPlayer& p) { return Padded(GetCareerWalks(p)); }},
    {"6  RUNS TOP 25", ComparePlayersByCareerRuns, [](const CPlayer& p) { return Padded(GetCareerRuns(p)); }},
    {"6  STOLEN BASES TOP 25", ComparePlayersByCareerStolenBases,
     [](const CPlayer& p) { return Padded(GetCareerStolenBases(p)); }},
};

// The ERA line follows the two-decimal ERA with the pitcher's won-lost record in parentheses.
const Category kEra = {"6  ERA TOP 25  (Minimum 1000 IP)", ComparePlayersByCareerEarnedRunAverage,
                       [](const CPlayer& p) {
                           return JoinText(PadLeft(FormatDecimal(GetCareerEarnedRunAverage(p), 2), 4), "   (",
                                           PadLeft(WinsAndLosses(p), 7), ")");
                       }};

// The counting pitching categories; WINS prints the won-lost text itself rather than a padded
// single number.
const Category kPitchingTotals[] = {
    {"6  WINS TOP 25", ComparePlayersByCareerWins, WinsAndLosses},
    {"6  STRIKEOUTS TOP 25", ComparePlayersByCareerPitcherStrikeouts,
     [](const CPlayer& p) { return Padded(GetCareerPitcherStrikeouts(p)); }},
    {"6  COMPLETE GAMES TOP 25", ComparePlayersByCareerCompleteGames,
     [](const CPlayer& p) { return Padded(GetCareerCompleteGames(p)); }},
    {"6  SHUTOUTS TOP 25", ComparePlayersByCareerShutouts,
     [](const CPlayer& p) { return Padded(GetCareerShutouts(p)); }},
    {"6  SAVES TOP 25", ComparePlayersByCareerSaves, [](const CPlayer& p) { return Padded(GetCareerSaves(p)); }},
};

// The retired players (read once) and copies of the active players, which
// every list copies again: the lists own their players and the league's
// players are never changed.
class CCareerPool {
public:
    // The retired file is checked first; when it has a problem the pool holds only active players
    // and the report says so at the top.
    CCareerPool() : problem_(RetiredFileProblem()) {
        if (!problem_) ReadPlayerFile(RetiredFilePath(), retired_, kMaxPlayerRecords, false);
    }
    ~CCareerPool() { retired_.DeleteAll(); }
    // Copying is deleted because the destructor deletes the retired players, and two pools would
    // delete the same players twice.
    CCareerPool(const CCareerPool&) = delete;
    CCareerPool& operator=(const CCareerPool&) = delete;

    // Retired players first, in file order, then active ones by id.
    template <typename Test>
    void Gather(CPlayerArray& list, Test passes) const {
        // Deletes the copies an earlier Gather left in the list, so one list can be refilled for
        // each group of categories.
        list.DeleteAll();
        for (int i = 0; i < retired_.GetSize(); ++i)
            if (passes(*retired_[i])) list.Add(Copy(*retired_[i]));
        // Empty slots of g_Players are skipped.
        for (int i = 0; i < g_Players.GetSize(); ++i)
            if (const CPlayer* p = g_Players[i]; p && !p->IsEmptySlot && passes(*p)) list.Add(Copy(*p));
    }

    // What is wrong with "retired.dat" when it could not be read.
    const std::optional<std::string>& Problem() const { return problem_; }

private:
    // Only the record body is copied into a new player, so sorting and deleting a list never
    // touches the league's or the pool's own objects.
    static CPlayer* Copy(const CPlayer& from) {
        auto* p = new CPlayer;
        p->Body() = from.Body();
        return p;
    }
    std::optional<std::string> problem_;
    CPlayerArray retired_;
};

std::string Row(int rank, const CPlayer& p, const std::string& value) {
    std::string row = JoinText(std::string("3   "), IntToString(rank), ")");
    row = PadRight(row, 7);
    AppendText(row, " ", ReadNameField(p.FirstName), " ", ReadNameField(p.LastName));
    // An active player gets the asterisk that the title's key explains.
    if (!p.IsRetired) row += " *";
    return PadRight(row, 30) + value;
}

void Section(CReportText& report, CPlayerArray& list, const Category& category) {
    // Each section sorts the shared list in place with its own predicate, in the direction the
    // caller set in g_SortDescending.
    ShellSortArray(list, category.Sort);
    report.Line();
    report.Line(category.Heading);
    // Ranks are positions after sorting, so players who tie still get consecutive ranks.
    for (int i = 0; i < list.GetSize() && i < kTopRows; ++i) report.Line(Row(i + 1, *list[i], category.Value(*list[i])));
}

void Title(CReportText& report, const char* title) {
    report.Line(title);
    report.Line();
    report.Line("1     (* = still active)");
    report.Line();
}

} // namespace

bool WriteCareerLeadersReport() {
    const CCareerPool pool;
    CPlayerArray list;
    CReportText report;
    if (pool.Problem()) {
        report.Line(JoinText(std::string("3   "), *pool.Problem()));
        report.Line("3   The retired players are left out.");
        report.Line();
    }

    // The average list admits only players with at least 2000 career at-bats, while the batting
    // totals below use every non-pitcher, so the average list is gathered and printed first.
    pool.Gather(list, [](const CPlayer& p) { return GetCareerAtBats(p) >= kAverageAtBats; });
    Title(report, "2  Career Batting Leaders ");
    // Descending, so the highest average and the biggest totals lead.
    g_SortDescending = 1;
    Section(report, list, kAverage);
    pool.Gather(list, [](const CPlayer& p) { return !p.IsPitcher; });
    for (const Category& c : kBattingTotals) Section(report, list, c);

    pool.Gather(list, [](const CPlayer& p) { return GetCareerInningsPitched(p) >= kEraInnings; });
    report.Line();
    report.Rule();
    Title(report, "2  Career Pitching Leaders ");
    // ERA sorts ascending so the lowest ERA leads; the counting categories below switch back to
    // descending.
    g_SortDescending = 0;
    Section(report, list, kEra);
    // Pitching totals take everyone with at least 10 career innings, a wider set than the ERA
    // list.
    pool.Gather(list, [](const CPlayer& p) { return GetCareerInningsPitched(p) >= kPitchingTotalsInnings; });
    g_SortDescending = 1;
    for (const Category& c : kPitchingTotals) Section(report, list, c);
    // The copies in the last list are deleted here; the pool's destructor frees the retired
    // players.
    list.DeleteAll();
    return report.Save();
}
