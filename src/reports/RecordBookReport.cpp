// The record book report: one line per record, "label value, holder (year,
// team)" or, for a single-game record, "(month/day/year, team)".
#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "records/League.h"
#include "records/NameText.h"
#include "records/RecordBook.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "reports/HistoryReports.h"
#include "reports/ReportFile.h"
#include "teams/TeamLookups.h"

namespace {

// Kind indexes the RecordEntry array of a book section. A positive Decimals prints RateValue with
// that many places; 0 prints CountValue. SingleGame puts month and day before the year.
struct ReportLine {
    const char* Label;
    int Kind;
    int Decimals;  // 0: the whole-number value
    bool SingleGame;
};

// Sixteen lines. The first twelve, through Hitting Streak, are reused for each team, so reordering
// them changes the team sections too.
constexpr ReportLine kSubLeagueBatting[] = {
    {"3   Batting Average : ", REC_BATTING_AVERAGE, 3, false}, {"3   Homeruns        : ", REC_HOME_RUNS, 0, false},
    {"3   Runs Batted In  : ", REC_RBI, 0, false},             {"3   At Bats         : ", REC_AT_BATS, 0, false},
    {"3   Hits            : ", REC_HITS, 0, false},            {"3   Doubles         : ", REC_DOUBLES, 0, false},
    {"3   Triples         : ", REC_TRIPLES, 0, false},         {"3   Runs            : ", REC_RUNS, 0, false},
    {"3   Bases On Balls  : ", REC_WALKS, 0, false},           {"3   Strikeouts      : ", REC_STRIKEOUTS, 0, false},
    {"3   Stolen Bases    : ", REC_STOLEN_BASES, 0, false},    {"3   Hitting Streak  : ", REC_HITTING_STREAK, 0, false},
    {"3   Rookie AVG      : ", REC_ROOKIE_AVERAGE, 3, false},  {"3   Rookie Hits     : ", REC_ROOKIE_HITS, 0, false},
    {"3   Rookie Homeruns : ", REC_ROOKIE_HOME_RUNS, 0, false}, {"3   Rookie RBI      : ", REC_ROOKIE_RBI, 0, false},
};

// The last two are single-game records inside the season table, so their lines carry month and
// day.
constexpr ReportLine kSubLeaguePitching[] = {
    {"3   ERA             : ", REC_ERA, 2, false},
    {"3   Games           : ", REC_GAMES, 0, false},
    {"3   Games Started   : ", REC_GAMES_STARTED, 0, false},
    {"3   Wins            : ", REC_WINS, 0, false},
    {"3   Losses          : ", REC_LOSSES, 0, false},
    {"3   Saves           : ", REC_SAVES, 0, false},
    {"3   Bases On Balls  : ", REC_WALKS_ALLOWED, 0, false},
    {"3   Strikeouts      : ", REC_PITCHER_STRIKEOUTS, 0, false},
    {"3   Rookie Wins     : ", REC_ROOKIE_WINS, 0, false},
    {"3   Rookie Saves    : ", REC_ROOKIE_SAVES, 0, false},
    {"3   Rookie K's      : ", REC_ROOKIE_STRIKEOUTS, 0, false},
    {"3   BB's in one Game: ", REC_WALKS_IN_GAME, 0, true},
    {"3   K's in one Game : ", REC_STRIKEOUTS_IN_GAME, 0, true},
};

constexpr ReportLine kSubLeagueSingleGame[] = {
    {"3   At Bats X-Innings : ", REC_AT_BATS_IN_EXTRA_INNING_GAME, 0, true},
    {"3   At Bats 9 Innings : ", REC_AT_BATS_IN_GAME, 0, true},
    {"3   Hits X-Innings    : ", REC_HITS_IN_EXTRA_INNING_GAME, 0, true},
    {"3   Hits 9 Innings    : ", REC_HITS_IN_GAME, 0, true},
    {"3   Doubles           : ", REC_DOUBLES_IN_GAME, 0, true},
    {"3   Triples           : ", REC_TRIPLES_IN_GAME, 0, true},
    {"3   Homeruns          : ", REC_HOME_RUNS_IN_GAME, 0, true},
    {"3   RBI               : ", REC_RBI_IN_GAME, 0, true},
    {"3   Runs              : ", REC_RUNS_IN_GAME, 0, true},
    {"3   Stolen Bases      : ", REC_STOLEN_BASES_IN_GAME, 0, true},
    {"3   Bases On Balls    : ", REC_BATTER_WALKS_IN_GAME, 0, true},
    {"3   Strikeouts        : ", REC_BATTER_STRIKEOUTS_IN_GAME, 0, true},
};

// The sub-league's first twelve batting lines, then the rookie homeruns.
constexpr ReportLine kTeamBattingRookie = {"3   Rookie Homeruns : ", REC_ROOKIE_HOME_RUNS, 0, false};
// It must not exceed the sixteen entries of kSubLeagueBatting, since span::first needs at least
// that many. With 12, the teams get Batting Average through Hitting Streak and no rookie AVG, hits
// or RBI.
constexpr int kTeamBattingShared = 12;

// The team pitching lines have no games started, no rookie records and no walks-in-a-game line.
constexpr ReportLine kTeamPitching[] = {
    {"3   ERA             : ", REC_ERA, 2, false},
    {"3   Games           : ", REC_GAMES, 0, false},
    {"3   Wins            : ", REC_WINS, 0, false},
    {"3   Losses          : ", REC_LOSSES, 0, false},
    {"3   Saves           : ", REC_SAVES, 0, false},
    {"3   Bases On Balls  : ", REC_WALKS_ALLOWED, 0, false},
    {"3   Strikeouts      : ", REC_PITCHER_STRIKEOUTS, 0, false},
    {"3   K's in one Game : ", REC_STRIKEOUTS_IN_GAME, 0, true},
};

// A line reads "label value, holder (when, team)". With Decimals 0 and CountValue 58 the value is
// "58". For a single-game record, "when" becomes month "/" day "/" year instead of the year alone.
std::string RecordLine(const ReportLine& line, const RecordEntry& entry) {
    const std::string value =
        line.Decimals > 0 ? FormatDecimal(entry.RateValue, line.Decimals) : IntToString(entry.CountValue);
    std::string when = IntToString(entry.RecordYear);
    if (line.SingleGame)
        when = JoinText(IntToString(entry.RecordMonth), "/", IntToString(entry.RecordDay), "/", when);
    return JoinText(std::string(line.Label), value, ", ", ReadFixedBuffer(entry.HolderName), " (", when, ", ",
                    ReadFixedBuffer(entry.HolderTeam), ")");
}

void WriteLines(CReportText& report, std::span<const ReportLine> lines, const RecordEntry* section) {
    // Lines come out in table order, not Kind order; every Kind listed must be a valid index into
    // the section.
    for (const ReportLine& line : lines) report.Line(RecordLine(line, section[line.Kind]));
}

void Heading(CReportText& report, const std::string& name, const char* what) {
    report.Line(JoinText(std::string("6  "), name, what));
}

} // namespace

// A title, then three blocks per sub-league, then two blocks per team, each team or sub-league
// opened by a blank line and a rule.
bool WriteRecordBookReport() {
    CReportText report;
    report.Line();
    report.Line("6 RECORD BOOK :");
    // A damaged book would be shown in part, as if the rest had no records.
    if (const std::optional<std::string> problem = RecordBookFileProblem()) {
        report.Line();
        // When the book file has a problem, only its description is shown, and the book is never
        // loaded.
        report.Line(JoinText(std::string("3   "), *problem));
        report.Line("3   The record book is not shown.");
        // The short report is still saved, and Save's result is what the caller gets.
        return report.Save();
    }
    auto book = std::make_unique<CRecordBook>();
    book->Load();
    // The count is held between 0 and the number of sub-league sections the book has, so s never
    // indexes past SubLeagueSections.
    const int subLeagues = std::clamp(g_League.ValidSubLeagueCount(), 0, kRecordBookSubLeagues);
    for (int s = 0; s < subLeagues; ++s) {
        const std::string name = ReadNameField(g_League.SubLeagues[s].Name);
        const RecordEntry* section = book->SubLeagueSections[s];
        report.Line();
        report.Rule();
        Heading(report, name, " Batting Single Season Records :");
        WriteLines(report, kSubLeagueBatting, section);
        report.Line();
        Heading(report, name, " Pitching Single Season Records :");
        WriteLines(report, kSubLeaguePitching, section);
        report.Line();
        Heading(report, name, " Batting Single Game Records :");
        WriteLines(report, kSubLeagueSingleGame, section);
    }
    // The book has sections for teams 1 to 40 only.
    const int teams = std::min(g_League.ValidTeamCount(), kRecordBookTeams);
    // Team numbers start at 1, while TeamSections starts at 0, hence the index t - 1.
    for (int t = 1; t <= teams; ++t) {
        const std::string name = GetTeamNameById(t);
        const RecordEntry* section = book->TeamSections[t - 1];
        report.Line();
        report.Rule();
        Heading(report, name, " Batting Single Season Records :");
        WriteLines(report, std::span(kSubLeagueBatting).first(kTeamBattingShared), section);
        // The rookie homeruns line is read from the team's own section after the twelve shared
        // lines.
        report.Line(RecordLine(kTeamBattingRookie, section[kTeamBattingRookie.Kind]));
        report.Line();
        Heading(report, name, " Pitching Single Season Records :");
        WriteLines(report, kTeamPitching, section);
    }
    // The report is saved whole once every section has been added.
    return report.Save();
}
