/*
 * Turns the selected leader list into the list file's text. BuildCategoryText makes one pass per
 * written section: GatherCandidates loads the scope's teams, lets the section copy its line into
 * each player's scratch line, and keeps the players IsQualified admits. The candidates are then
 * sorted with the list's predicate, and the first RowCount become rows through LeaderRow.
 * SplitIndex and TeamGames are set on the object before each judgement, because IsQualified reads
 * them from there.
 */
#include "history/LeaderLists.h"

#include <algorithm>

#include "platform/AtomicFile.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// Blanks behind the text up to the length (a longer text is unchanged).
void FillTo(std::string& text, std::size_t length) {
    if (text.size() < length) text.append(length - text.size(), ' ');
}

// The team's abbreviation as the rows show it: five characters, a zero
// byte becoming a blank.
void CopyListAbbreviation(const CTeam& team, CPlayer& player) {
    // Covers the whole scratch field, so zero bytes and positions past the team's abbreviation
    // both become blanks and the field holds no terminator; LeaderRow reads a fixed three
    // characters from it.
    for (std::size_t i = 0; i < sizeof player.ScratchTeamAbbreviation; ++i) {
        const char c = i < sizeof team.Abbreviation ? team.Abbreviation[i] : '\0';
        player.ScratchTeamAbbreviation[i] = c == '\0' ? ' ' : c;
    }
}

// No sections means one pass with a null section. Otherwise the count is clamped to 1..available,
// so a count of 0 writes the first section and a count of 9 with 8 sections writes all 8.
int SectionsWritten(const LeaderCategory& category) {
    const int available = static_cast<int>(category.Sections.size());
    if (available == 0) return 1;
    if (!category.SectionCount) return available;
    return std::clamp(category.SectionCount(g_League), 1, available);
}

} // namespace

// Before April the two week sections; from April on Month - 1, capped at 8, so month 6 gives 5
// sections and month 10 gives 8.
int LeaderPeriodSectionCount(const CLeague& league) {
    if (league.Month < 4) return 2;
    return std::min(league.Month - 1, 8);
}

// The batting table is searched first and the first match returns, so a pair repeated in the
// pitching and fielding table is never found there.
const LeaderCategory* FindLeaderCategory(int group, int category) {
    for (const auto table : {BattingLeaderCategories(), PitchingAndFieldingLeaderCategories()})
        for (const LeaderCategory& c : table)
            if (c.Group == group && c.Category == category) return &c;
    return nullptr;
}

const LeaderList* FindLeaderList(const LeaderCategory& category, int statIndex) {
    for (const LeaderList& list : category.Lists)
        if (list.StatIndex == statIndex) return &list;
    return nullptr;
}

std::string LeaderScopeTitle(const CLeague& league, int scope) {
    if (scope == 0) return "6 Combined League Leaders ";
    const CSubLeague* sub = scope == 1 || scope == 2 ? league.GetSubLeague(scope - 1) : nullptr;
    if (!sub) return {};
    return "6 " + ReadNameField(sub->Name) + " League Leaders ";
}

// Sub-league bounds are clamped to 1..ValidTeamCount, so bounds 0 and 20 in a league of 16 valid
// teams give {1, 16}. An unknown scope or a missing sub-league returns the default {1, 0}, which
// gathers no team.
LeaderTeamRange LeaderScopeTeams(const CLeague& league, int scope) {
    const int teams = league.ValidTeamCount();
    if (scope == 0) return {1, teams};
    const CSubLeague* sub = scope == 1 || scope == 2 ? league.GetSubLeague(scope - 1) : nullptr;
    if (!sub) return {};
    return {std::max<int>(sub->FirstTeam, 1), std::min<int>(sub->LastTeam, teams)};
}

// The place part is filled to 8 characters: place 3 gives "3  3. " (6 characters) plus two blanks,
// and a wider place is kept whole and shifts the rest of the row.
std::string LeaderRow(int place, const CPlayer& player, const LeaderList& list) {
    std::string row = "3  " + IntToString(place) + ". ";
    FillTo(row, 8);
    // A player without a first name shows his last name alone.
    const std::string first = ReadNameField(player.FirstName);
    if (!first.empty()) row += first.substr(0, 1) + ". ";
    row += ReadNameField(player.LastName);
    row += ' ';
    row += NameText(std::string(player.ScratchTeamAbbreviation, 3));
    FillTo(row, static_cast<std::size_t>(std::max(list.NameColumnEnd, 0)));
    for (const LeaderColumn& column : list.Columns) {
        if (!column.Value) break;
        std::string value = column.Value(player);
        if (value.size() < static_cast<std::size_t>(std::max(column.Width, 0)))
            value.insert(0, static_cast<std::size_t>(column.Width) - value.size(), ' ');
        row += value;
        row += ' ';
    }
    row += '\n';
    return row;
}

std::string LeaderListFilePath() { return LeagueSubPath(fname::kNewsFolder, fname::kLeaderList); }

// TeamGames is set per team before that team's players are judged. Fill runs before IsQualified,
// so split minimums read the section's line. Empty player slots are skipped.
void CLeaderLists::GatherCandidates(const LeaderCategory& category, const LeaderSection* section) {
    Candidates.RemoveAll();
    const LeaderTeamRange range = LeaderScopeTeams(g_League, LeagueScope);
    for (int n = range.First; n <= range.Last; ++n) {
        CTeam team;
        team.Load(n);
        TeamGames = section && section->TeamGames ? section->TeamGames(team) : team.GamesPlayed;
        team.BuildPlayerList();
        for (int i = 0; i < team.Players.GetSize(); ++i) {
            CPlayer* player = team.Players[i];
            if (!player) continue;
            if (section && section->Fill) section->Fill(*player);
            CopyListAbbreviation(team, *player);
            if (category.EveryPlayer || IsQualified(*player)) Candidates.Add(player);
        }
    }
}

std::string CLeaderLists::BuildText() {
    const LeaderCategory* category = FindLeaderCategory(Group, Category);
    return category ? BuildCategoryText(*category) : std::string();
}

std::string CLeaderLists::BuildCategoryText(const LeaderCategory& category) {
    std::string text;
    const int sections = SectionsWritten(category);
    for (int s = 0; s < sections; ++s) {
        SplitIndex = s;
        const LeaderSection* section = category.Sections.empty() ? nullptr : &category.Sections[s];
        if (s > 0) text += "~\n";
        text += LeaderScopeTitle(g_League, LeagueScope);
        if (section && section->NameLeads) text += section->Name;
        GatherCandidates(category, section);
        const LeaderList* list = FindLeaderList(category, StatIndex);
        // A category with no list for StatIndex leaves this section with only its scope title (and
        // a leading section name), with no line end.
        if (!list) continue;
        text += list->Title;
        if (section && !section->NameLeads) {
            text += section->Name;
            text += ':';
        }
        if (category.TitleEnd) text += category.TitleEnd(*this);
        text += "\n\n";
        text += list->Header;
        text += '\n';
        // Sorting runs only after the whole scope is gathered; a RowCount of 0 or below writes no
        // rows.
        ShellSortArray<CPlayer>(Candidates, list->Predicate);
        const int rows = std::min(Candidates.GetSize(), RowCount);
        for (int i = 0; i < rows; ++i) text += LeaderRow(i + 1, *Candidates[i], *list);
    }
    return text;
}

bool CLeaderLists::WriteListFile() { return plat::SaveFileAtomically(LeaderListFilePath(), BuildText()); }
