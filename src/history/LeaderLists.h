#pragma once
// The league leader lists: one list at a time, written as text into
// "news/ll.txt" of the open league for the leaders screen to show.
//
// Every list is a row of one table (LeaderList): its title, header line,
// sort predicate, name column end and value columns. The lists of one
// (group, category) form a LeaderCategory, which may repeat its list once
// per section (a split or a period: "vs. LHP", "Last Week"), copying the
// section's line into the player's scratch line before he is judged. One
// writer (CLeaderLists::BuildText) turns any category of the table into the
// file: the scope title, the gathering of the qualified players team by
// team, the sort, and the rows.
//
// A row: "3  " and the place, ". ", blanks to 8 characters; the initial, ". ",
// the last name, a blank and three characters of the team's abbreviation;
// blanks to the list's name column end; per column the value right-aligned
// in its width and one blank; the line end.
#include <cstddef>
#include <span>
#include <string>

#include "records/ItemArray.h"

class CLeague;
class CLeaderLists;
class CPlayer;
class CTeam;

// Groups of the leaders screen.
inline constexpr int kLeaderBatting = 0;
inline constexpr int kLeaderPitching = 1;
inline constexpr int kLeaderFielding = 2;

// The longest row of columns a list may have.
inline constexpr std::size_t kMaxLeaderColumns = 12;

// One value column: the value as text, right-aligned in Width (a longer text
// is written whole), then one blank. Value null ends a list's columns.
struct LeaderColumn {
    int Width = 0;
    std::string (*Value)(const CPlayer&) = nullptr;
};

using LeaderPredicate = int (*)(const CPlayer* first, const CPlayer* second);

// One leader list of a category, chosen by the screen's stat index.
struct LeaderList {
    int StatIndex;
    // Completes the scope title's line, without its line end. In a category
    // with sections it is the list's name, followed by the section's name
    // and ":" ("Batting Average " + "vs. LHP" + ":").
    const char* Title;
    const char* Header;  // without its line end
    LeaderPredicate Predicate;
    int NameColumnEnd;   // the rank and name part is filled to this length
    LeaderColumn Columns[kMaxLeaderColumns];
};

// One section of a category that repeats its list: its name in the title and
// the line it copies into the player's scratch line.
struct LeaderSection {
    const char* Name;
    void (*Fill)(CPlayer&);
    // The name stands between the scope title and the list's title as it is
    // (" against RHB "), instead of after the list's name with ":".
    bool NameLeads = false;
    // The games base of the section's qualification for a team, in place of
    // its games played (its home games); null: the games played.
    int (*TeamGames)(const CTeam&) = nullptr;
};

struct LeaderCategory {
    int Group;
    int Category;
    std::span<const LeaderList> Lists;
    // Empty: one section, the list's title as it stands.
    std::span<const LeaderSection> Sections;
    // How many of the sections are written (the first n), from the league's
    // date; null: all of them.
    int (*SectionCount)(const CLeague&) = nullptr;
    // Every player of the organisations takes part: no qualification.
    bool EveryPlayer = false;
    // Text written right after each list's title (and section name), from
    // the settings (a position's name); null: none.
    std::string (*TitleEnd)(const CLeaderLists&) = nullptr;
};

// The sections of a Weekly/Monthly category written at the league's date:
// the two weeks before April, then the weeks and the months from April up to
// the current one (September/October from September on): 2 to 8.
int LeaderPeriodSectionCount(const CLeague& league);

// The categories of the table, by group and category.
std::span<const LeaderCategory> BattingLeaderCategories();
// The pitching and fielding categories (history/PitchingFieldingLeaderLists.cpp).
std::span<const LeaderCategory> PitchingAndFieldingLeaderCategories();
// The category of a selection, or null when the table has none.
const LeaderCategory* FindLeaderCategory(int group, int category);
// The list of a stat index within its category, or null.
const LeaderList* FindLeaderList(const LeaderCategory& category, int statIndex);

// "6 Combined League Leaders " for scope 0; "6 " + the sub-league's name +
// " League Leaders " for scope 1 and 2; empty for any other scope.
std::string LeaderScopeTitle(const CLeague& league, int scope);
// The team numbers of a scope, both ends included (first > last: none);
// never outside the league's teams.
struct LeaderTeamRange {
    int First = 1, Last = 0;
};
LeaderTeamRange LeaderScopeTeams(const CLeague& league, int scope);
// One row of a list, line end included.
std::string LeaderRow(int place, const CPlayer& player, const LeaderList& list);

// "news/ll.txt" of the open league.
std::string LeaderListFilePath();

// The settings of the leaders screen and the state of one build. The screen
// derives from it; tests drive it directly.
class CLeaderLists : public CObject {
public:
    CLeaderLists() = default;
    ~CLeaderLists() override { Candidates.RemoveAll(); }
    CLeaderLists(const CLeaderLists&) = delete;
    CLeaderLists& operator=(const CLeaderLists&) = delete;

    // The selection and the settings, as the screen starts.
    int Group = kLeaderBatting;
    int Category = 0;
    int StatIndex = 0;
    int LeagueScope = 0;     // 0 combined, 1 first sub-league, 2 second
    int QualifierMode = 1;   // 0 all; 1 qualified ("Starters"); 2 "Relievers"
    int RowCount = 15;
    int PositionFilter = 0;  // 0 every position, else a position code 1..10
    bool RookiesOnly = false;

    // Set while a build gathers: the games played by the team being gathered
    // (the qualification's base) and the section being written.
    int TeamGames = 0;
    int SplitIndex = 0;
    // The players of the list being written, sorted once the list is; they
    // belong to g_Players.
    CPlayerArray Candidates;

    // Whether the player takes part in the selected list (the qualification
    // rules). In pitching category 4, board 0, with a qualifier mode on, it
    // first replaces TeamGames with the length of the section's period.
    bool IsQualified(const CPlayer& player);

    // The file's text for the current selection: empty when the table has no
    // category for it.
    std::string BuildText();
    // The text of one category for the current stat index: per section the
    // scope title, then the list (title, empty line, header, rows) when the
    // category has one for the stat index.
    std::string BuildCategoryText(const LeaderCategory& category);
    // Writes BuildText into the list file; false when it could not be
    // written (the file then keeps what it held).
    bool WriteListFile();

    // Fills Candidates for one section of a category (its line copied into
    // each player first): the teams of the scope in ascending number, each
    // player of the organisation in slot order.
    void GatherCandidates(const LeaderCategory& category, const LeaderSection* section);
};
