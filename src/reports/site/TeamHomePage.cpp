// The home page of a team on the league web site: the roster report with
// the season's key statistics, then the lineups, the pitching staff and the
// links to the team's other pages.
#include <span>

#include "records/League.h"
#include "records/NameTables.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "reports/ReportFile.h"
#include "reports/TeamRosterBlocks.h"
#include "reports/site/SitePages.h"
#include "reports/site/SiteWriters.h"

namespace {

// Every lineup and staff cell, linked or bare, is padded to this width so the position names after
// lineup cells line up.
constexpr std::size_t kStaffCellWidth = 38;

// Fills the batting heading's AVG, HR, RBI and SB columns. The pad widths must match that heading.
std::string BatterColumns(const CPlayer& p) {
    const BattingLine& b = p.SeasonBatting;
    return PadLeft(FormatDecimal(b.Average, 3), 5) + " " + PadLeft(Count(b.HomeRuns), 3) + " " +
           PadLeft(Count(b.RunsBattedIn), 3) + " " + PadLeft(Count(b.StolenBases), 2) + " ";
}

std::string BullpenColumns(const CPlayer& p) {
    const PitchingLine& l = p.SeasonPitching;
    return PadLeft(FormatDecimal(l.Era, 2), 5) + " " + PadLeft(Count(l.Wins), 2) + " " + PadLeft(Count(l.Losses), 2) +
           " " + PadLeft(Count(l.Saves), 2) + " ";
}

// Starters reuse the bullpen cells (ERA W L S), then add the CG and SHO columns of the pitching
// heading.
std::string StarterColumns(const CPlayer& p) {
    const PitchingLine& l = p.SeasonPitching;
    return BullpenColumns(p) + PadLeft(Count(l.CompleteGames), 2) + " " + PadLeft(Count(l.Shutouts), 3) + " ";
}

// Gives WriteRosterBlock the batting and pitching heading lines and the three column writers. Each
// writer's widths must keep to its heading.
constexpr SRosterColumns kPageColumns = {
    "3  No Name                 Pos   Birthdate   Bats Throws   AVG  HR RBI SB",
    "3  No Name                 Pos   Birthdate   Bats Throws   ERA  W  L  S CG SHO",
    BatterColumns,
    StarterColumns,
    BullpenColumns,
};

// A lineup spot or staff slot: linked to the player's page when he is on
// the active roster, else the bare number.
std::string StaffCell(const CTeam& team, int playerId, int number, bool bats) {
    // Id 0 is an empty slot and is not looked up. Like a player FindPlayer does not return, it
    // shows only the bare number.
    const CPlayer* p = playerId == 0 ? nullptr : team.FindPlayer(playerId);
    if (!p) return PadRight("  " + Count(number) + ") ", kStaffCellWidth);
    // Lineups show the batting hand and staff lists the throwing hand, each as one character.
    const char hand = static_cast<char>(bats ? p->Bats : p->Throws);
    return PlayerLinkCell(*p, "  " + Count(number) + ")  " + std::string(1, hand) + " " + ReadNameField(p->FirstName) +
                                  " " + ReadNameField(p->LastName),
                          kStaffCellWidth);
}

// Indexed like team.Lineups, so heading l belongs to lineup l.
constexpr const char* kLineupHeadings[kDepthChartCount] = {
    "6  LINEUP VS RHP :", "6  LINEUP VS RHP+DH :", "6  LINEUP VS LHP :", "6  LINEUP VS LHP+DH :"};

void WriteLineups(CReportText& page, const CTeam& team) {
    for (int l = 0; l < kDepthChartCount; ++l) {
        page.Line(kLineupHeadings[l]);
        // Each lineup has nine spots, numbered from 1 on the page.
        for (int spot = 0; spot < 9; ++spot) {
            const CLineupSpot& s = team.Lineups[l].Spots[spot];
            page.Line(StaffCell(team, s.PlayerId, spot + 1, true) + "  " + GetPositionName(s.Position));
        }
        page.Line();
    }
    page.Line();
}

// A staff list to print: its heading, the slot ids in order, and whether an empty or unknown slot
// still gets a bare numbered line.
struct SStaffGroup {
    const char* Heading;
    std::span<const std::uint16_t> Slots;
    bool EmptySlotsShown;
};

void WritePitchingStaff(CReportText& page, const CTeam& team) {
    // Only the rotation shows empty slots. Reliever groups skip id 0 and players FindPlayer does
    // not return, but numbering still follows the slot index: with middle slot 2 empty, the lines
    // read 1) and 3). Setup men are cut to the first three slots.
    const SStaffGroup groups[] = {
        {"6  STARTING ROTATION :", team.Rotation, true},
        {"6  MOPUP RELIEVER :", team.MopupRelievers, false},
        {"6  MIDDLE RELIEVER :", team.MiddleRelievers, false},
        {"6  SETUP MEN :", std::span<const std::uint16_t>(team.SetupRelievers).first(3), false},
        {"6  CLOSER :", team.Closers, false},
    };
    for (const SStaffGroup& group : groups) {
        page.Line(group.Heading);
        for (std::size_t i = 0; i < group.Slots.size(); ++i) {
            const int id = group.Slots[i];
            if (!group.EmptySlotsShown && (id == 0 || !team.FindPlayer(id))) continue;
            page.Line(StaffCell(team, id, static_cast<int>(i) + 1, false));
        }
        page.Line();
    }
}

struct SPageLink {
    const char* Suffix;
    const char* Visible;
    // A pointer to a CLeague byte. The link is written when that byte in g_League is non-zero, or
    // always when the pointer is null.
    std::uint8_t CLeague::*Option;  // null: always
};

constexpr SPageLink kReportLinks[] = {
    {"rr.htm", "   Ratings Report", nullptr},
    {"pr.htm", "   Top Prospects Report", nullptr},
    {"b.htm", "   Batting Stats", &CLeague::IncludeBattingReport},
    {"p.htm", "   Pitching Stats", &CLeague::IncludePitchingReport},
    {"f.htm", "   Fielding Stats", &CLeague::IncludeFieldingReport},
    {"m.htm", "   Minor League Report", &CLeague::IncludeTeamReports},
    {"sa.htm", "   Team Salary Report", &CLeague::IncludeTeamReports},
    {"fi.htm", "   Team Financial Report", &CLeague::IncludeTeamReports},
    {"co.htm", "   Team Coaching Staff Report", &CLeague::IncludeTeamReports},
};

struct SNewsLink {
    const char* Log;
    const char* Visible;
};
// The page order of the team news links. "this" is not here; WritePageLinks adds it under its own
// option as Team History.
constexpr SNewsLink kNewsLinks[] = {
    {"tnews", "   General News"},
    {"tinj", "   Injury News"},
    {"ttrans", "   Transactions News"},
    {"tdev", "   Player Development"},
};

void WriteNewsLink(CReportText& page, const char* log, int team, const char* visible) {
    // Builds the log's page name from its log name and team number. For example, "tnews" and team
    // 12 give "tnews12.htm".
    page.Line(SiteLinkLine(log + Count(team) + ".htm", kSiteLinkWidth, visible));
}

void WritePageLinks(CReportText& page, int team) {
    page.Rule();
    page.Line("6 AVAILABLE REPORTS :");
    for (const SPageLink& link : kReportLinks)
        if (!link.Option || g_League.*link.Option)
            page.Line(SiteLinkLine(TeamPageName(team, link.Suffix), kSiteLinkWidth, link.Visible));
    if (g_League.IncludeTeamNews) {
        page.Rule();
        page.Line("6 TEAM NEWS :");
        for (const SNewsLink& link : kNewsLinks) WriteNewsLink(page, link.Log, team, link.Visible);
    }
    if (g_League.IncludeTeamHistory) WriteNewsLink(page, "this", team, "   Team History");
}

} // namespace

bool WriteTeamPage(CTeam& team, bool reportLinks) {
    CReportText page;
    // The roster is sorted before the roster block is written. BuildActiveList then runs before
    // the lineups and staff, whose cells link only the players FindPlayer returns.
    SortActiveRosterByPosition(team);
    WriteRosterHeaderBlock(page, team, " Pages :");
    WriteRosterBlock(page, team.Players, kPageColumns);
    WriteDisabledListBlock(page, team);
    page.Rule();
    team.BuildActiveList();
    WriteLineups(page, team);
    WritePitchingStaff(page, team);
    // Without links, BuildRoster runs instead, so the team's list ends up as the header describes
    // for that case.
    if (reportLinks) WritePageLinks(page, team.TeamNumber);
    else team.BuildRoster();
    return page.Save();
}
