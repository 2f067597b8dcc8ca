/*
 * Builds the rows of the free-agent, team ratings and top prospects tables from column tables run
 * through ValueCells, choosing the cells by layout kind (actual or talent) and by whether the row
 * is a pitcher's. WriteRatingsSection walks one player list for either kind. BuildScoutedRoster
 * refills a team's list and, with the coach system on, lays the scouting director's view over each
 * player, so it has to run before the rows are written for those ratings to show.
 */
#include "reports/RatingsTables.h"

#include "game/stats/GameText.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/ScoutingView.h"
#include "records/Team.h"
#include "reports/ReportFile.h"

namespace {

using Column = ReportColumn<CPlayer>;

// Positions outside 1 to 9 give a range of 0, which still goes through GetLetterGrade.
int RangeAtPrimaryPosition(const CPlayer& p) {
    return p.Position >= 1 && p.Position <= 9 ? p.FieldingRange[p.Position] : 0;
}

std::string PositionCell(const CPlayer& p) { return PadLeft(GetPositionAbbreviation(p.Position), 3) + "  "; }
std::string RoleCell(const CPlayer& p) { return PadLeft(GetPitcherRoleAbbreviation(p.PitcherRole), 4) + "  "; }

// The last two cells read index 5 before index 4, so the row follows the heads (AVG 2B 3B HR BB
// K), not the array's order.
const Column kActualBatter[] = {
    {3, [](const CPlayer& p) { return Count(p.BattingRatings[0]); }},
    {2, [](const CPlayer& p) { return Count(p.BattingRatings[1]); }},
    {2, [](const CPlayer& p) { return Count(p.BattingRatings[2]); }},
    {2, [](const CPlayer& p) { return Count(p.BattingRatings[3]); }},
    {2, [](const CPlayer& p) { return Count(p.BattingRatings[5]); }},
    {2, [](const CPlayer& p) { return Count(p.BattingRatings[4]); }},
};

// Indexes 0, 3 and 5 fill the HITS, HOMERS and WALKS heads of the talent batter table.
const Column kTalentBatter[] = {
    {9, [](const CPlayer& p) { return GetFiveStepWord(p.BattingTalent[0]); }},
    {9, [](const CPlayer& p) { return GetFiveStepWord(p.BattingTalent[3]); }},
    {9, [](const CPlayer& p) { return GetFiveStepWord(p.BattingTalent[5]); }},
};

// Speed, stealing and range close both batter rows.
std::string RunningAndRange(const CPlayer& p, std::size_t rangeWidth) {
    return PadLeft(GetLetterGrade(p.Speed), 3) + " " + PadLeft(GetLetterGrade(p.StealingAbility), 4) + " " +
           PadLeft(GetLetterGrade(RangeAtPrimaryPosition(p)), rangeWidth) + " ";
}

// The ERA rating comes first, then indexes 0, 3, 5 and 4 under AVG HR BB K, then both durations as
// letter grades.
const Column kActualPitcher[] = {
    {3, [](const CPlayer& p) { return Count(p.EraRating); }},
    {3, [](const CPlayer& p) { return Count(p.PitchingRatings[0]); }},
    {2, [](const CPlayer& p) { return Count(p.PitchingRatings[3]); }},
    {2, [](const CPlayer& p) { return Count(p.PitchingRatings[5]); }},
    {2, [](const CPlayer& p) { return Count(p.PitchingRatings[4]); }},
    {3, [](const CPlayer& p) { return GetLetterGrade(p.DurationAsStarter); }},
    {4, [](const CPlayer& p) { return GetLetterGrade(p.DurationAsReliever); }},
};

const Column kTalentPitcher[] = {
    {9, [](const CPlayer& p) { return GetFiveStepWord(p.PitchingTalent[0]); }},
    {9, [](const CPlayer& p) { return GetFiveStepWord(p.PitchingTalent[3]); }},
    {9, [](const CPlayer& p) { return GetFiveStepWord(p.PitchingTalent[5]); }},
    {9, [](const CPlayer& p) { return GetFiveStepWord(p.PitchingTalent[4]); }},
    {3, [](const CPlayer& p) {
         // The talent table has one DUR column, so role 1 shows the starter's duration and any
         // other role shows the reliever's.
         return GetLetterGrade(p.PitcherRole == 1 ? p.DurationAsStarter : p.DurationAsReliever);
     }},
};

// Pitcher rows open with the role cell and have no running or range cells; batter rows open with
// the position and close with speed, stealing and range.
std::string RatingsCells(const CPlayer& p, const RatingsLayout& layout, bool pitcher) {
    const bool actual = layout.Kind == RatingsKind::Actual;
    if (pitcher) return RoleCell(p) + (actual ? ValueCells(p, kActualPitcher) : ValueCells(p, kTalentPitcher));
    return PositionCell(p) + (actual ? ValueCells(p, kActualBatter) : ValueCells(p, kTalentBatter)) +
           RunningAndRange(p, layout.RangeWidth);
}

} // namespace

void WriteRatingsSection(CReportText& report, const RatingsSection& section, const RatingsLayout& layout,
                         const CPlayerArray& players, bool pitchers) {
    report.Line(section.Title);
    report.Line(section.Group);
    report.Line(section.Columns);
    // A negative MaxEntries means the whole list; otherwise at most that many list places are
    // looked at, counting both kinds. With MaxEntries 25 and 40 players, only places 1 to 25 are
    // read, so the batter table can have fewer than 25 rows.
    const int entries = layout.MaxEntries < 0 ? players.GetSize() : std::min(layout.MaxEntries, players.GetSize());
    for (int i = 0; i < entries; ++i) {
        const CPlayer& p = *players[i];
        if ((p.IsPitcher != 0) != pitchers) continue;
        // The rank is the place in the mixed list, not the row count, so players of the other kind
        // leave gaps in the numbers.
        const std::string lead = layout.Ranked ? "  " + Count(i + 1) + ") " : "  ";
        // The name cell is padded to NameWidth counting its hidden link; the age and the ratings
        // cells follow it.
        report.Line(PlayerLinkCell(p, lead + InitialAndLastName(p), layout.NameWidth) + Count(p.Age) + " " +
                    RatingsCells(p, layout, pitchers));
    }
}

void BuildScoutedRoster(CTeam& team) {
    team.BuildRoster();
    if (!g_League.CoachSystemOn) return;  // every team sees the ratings as they stand
    const CCoach* director = team.FindStaff(STAFF_SCOUTING_DIRECTOR);
    // The view is applied to every player BuildRoster just put in team.Players, so the order of
    // the two steps matters.
    for (int i = 0; i < team.Players.GetSize(); ++i) ApplyScoutingView(*team.Players[i], director);
}
