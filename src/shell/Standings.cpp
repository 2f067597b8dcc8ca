/*
 * Lays out the main screen's standings panel in four forms: the division tables, one sub-league's
 * split-record table, the wildcard race and the playoff bracket. One LayoutPass records a hit box
 * for every team row or bracket box and paints only when asked, so drawing and mouse lookup share
 * the same geometry. Each group of teams is loaded into g_StandingsTeams, ordered by
 * ComputeGamesBehind and emptied again by TeamRows. The division and expanded tables write changed
 * team records back on every pass, drawn or not. LayoutStandings wraps the pass in one hold of the
 * team files unless a hold is already open.
 */
#include "shell/Standings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "records/FileNames.h"
#include "records/HeldRecordFiles.h"
#include "records/League.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TeamSortPredicates.h"
#include "records/TextHelpers.h"

// Filled one group at a time, by LoadDivision or by Wildcard releasing LoadTeam results into it,
// and emptied by TeamRows once that group's rows are laid out.
CTeamList g_StandingsTeams;

namespace {

// A row box is 20 high on a 21 step, so the one-pixel line between rows lies in no box and
// FindStandingsTeam answers 0 there.
constexpr int kRowHeight = 20;
constexpr int kRowStep = 21;
constexpr int kTitleFont = 2, kTitleColour = 6;
constexpr int kNameColour = 1, kHumanNameColour = COLOUR_DARK_RED;  // on light rows
// Names longer than this are drawn in font 8 instead of font 6.
constexpr int kLongNameLength = 14;
// From this month on, the standard tables show the magic number column in place of the last ten.
constexpr int kSeptember = 9;

// ---- Team loading ----

bool IsTeamNumber(int n) { return n >= 1 && n <= kMaxTeams; }

// Record n of the team files is team n, whatever its stored number says;
// a number outside the league's range gives a blank team numbered 0.
std::unique_ptr<CTeam> LoadTeam(int n) {
    auto team = std::make_unique<CTeam>();
    if (!IsTeamNumber(n)) return team;
    team->Load(n);
    team->TeamNumber = static_cast<std::uint8_t>(n);
    return team;
}

// A stored count that is negative or beyond kMaxDivisions is clamped, keeping the division loops
// within 0..kMaxDivisions.
int DivisionCount(const CSubLeague& sub) { return std::clamp<int>(sub.DivisionCount, 0, kMaxDivisions); }

// Counts only slots holding a number in 1..kMaxTeams; the result is used for panel heights only.
int OccupiedSlots(const CSubLeague& sub, int division) {
    int count = 0;
    for (int slot = 0; slot < kDivisionSlots; ++slot)
        if (IsTeamNumber(sub.DivisionTeams[division][slot])) ++count;
    return count;
}

void LoadDivision(const CSubLeague& sub, int division) { LoadDivisionTeams(g_StandingsTeams, sub, division); }

std::string TeamName(const CTeam& team) { return ReadFixedBuffer(team.Name); }

// ---- Drawing helpers ----

void Panel(int tile, int x, int y, int width, int height, int alpha) {
    SelectPanelTile(tile);
    DrawPanel(x, y, width, height, alpha);
}

void Title(int x, int y, const std::string& text, bool shadow = true) {
    SetText(kTitleFont, kTitleColour, 6);
    if (shadow) PaintShadowText(x, y, text);
    else PaintText(x, y, text);
}

// A column of a team row: its right end from the row's x and its text.
struct Column {
    int offset;
    std::string (*value)(const CTeam&);
};

std::string Wins(const CTeam& t) { return IntToString(t.Wins); }
std::string Losses(const CTeam& t) { return IntToString(t.Losses); }
std::string Percentage(const CTeam& t) { return FormatDecimal(t.WinningPercentage, 3); }
std::string GamesBehind(const CTeam& t) { return FormatGamesBehind(t.GamesBehind); }
std::string Streak(const CTeam& t) { return FormatStreak(t.Streak); }
std::string LastTen(const CTeam& t) { return FormatLastTen(t.LastTen); }
std::string Magic(const CTeam& t) { return FormatMagicNumber(t.MagicNumber); }

// Reads one byte-sized field of the team's record, named by a member pointer, so each split-record
// column needs no function of its own.
template <std::uint8_t CTeamRecord::*Field>
std::string Count(const CTeam& t) {
    return IntToString(t.*Field);
}
// Counts the last-ten entries equal to Result; the expanded table shows the count for 2 and then
// the count for 1 under its Last10 title.
template <int Result>
std::string LastTenCount(const CTeam& t) {
    return IntToString(static_cast<int>(std::count(std::begin(t.LastTen), std::end(t.LastTen), Result)));
}
std::string Average(const CTeam& t) { return FormatDecimal(t.TeamAverage, 3); }
std::string Era(const CTeam& t) { return FormatDecimal(t.TeamEra, 2); }

// After these five columns a pass adds either the last-ten or the magic column, never both.
constexpr Column kStandardColumns[] = {
    {180, Wins}, {220, Losses}, {290, Percentage}, {350, GamesBehind}, {405, Streak}};
constexpr Column kStandardLastTen{455, LastTen};
constexpr Column kStandardMagic{450, Magic};

constexpr Column kWildcardColumns[] = {
    {170, Wins}, {210, Losses}, {260, Percentage}, {320, GamesBehind}, {360, Streak}};

// These twenty columns sit under the twelve titles of kExpandedHeadings. Each two-number split is
// headed once, right-ended at its second number: Total at 197 over wins and losses, Home at 296
// over home losses.
constexpr Column kExpandedColumns[] = {
    {170, Wins},
    {197, Losses},
    {247, Percentage},
    {274, Count<&CTeamRecord::HomeWins>},
    {296, Count<&CTeamRecord::HomeLosses>},
    {323, Count<&CTeamRecord::AwayWins>},
    {345, Count<&CTeamRecord::AwayLosses>},
    {372, Count<&CTeamRecord::ExtraInningWins>},
    {394, Count<&CTeamRecord::ExtraInningLosses>},
    {421, Count<&CTeamRecord::OneRunWins>},
    {443, Count<&CTeamRecord::OneRunLosses>},
    {470, Count<&CTeamRecord::WinsVsRight>},
    {492, Count<&CTeamRecord::LossesVsRight>},
    {519, Count<&CTeamRecord::WinsVsLeft>},
    {541, Count<&CTeamRecord::LossesVsLeft>},
    {568, LastTenCount<2>},
    {590, LastTenCount<1>},
    {630, Average},
    {670, Era},
    {707, Magic},
};

// Column titles, each over its numbers (right ends from the row's x). The
// title line is laid out by columns so it lines up with the numbers in any
// font.
struct Heading {
    const char* text;
    int offset;
};
constexpr Heading kStandardHeadings[] = {{"W", 180}, {"L", 220}, {"PCT.", 290}, {"GB", 350}, {"Streak", 405}};
constexpr Heading kStandardLastTenHeading{"Last 10", 457};
constexpr Heading kStandardMagicHeading{"Magic #", 457};
constexpr Heading kWildcardHeadings[] = {{"W", 170}, {"L", 210}, {"PCT.", 260}, {"GB", 320}, {"Streak", 365}};
constexpr Heading kExpandedHeadings[] = {
    {"Total", 197}, {"Pct.", 247}, {"Home", 296},  {"Away", 345}, {"X-Inn", 394}, {"1-Run", 443},
    {"vsRHP", 492}, {"vsLHP", 541}, {"Last10", 590}, {"AVG", 630}, {"ERA", 667},  {"Magic", 712},
};
constexpr int kHeadingFont = 11;

// Team is written from the row's left edge before anchor 2 is set; every later title is then
// placed by its offset, like the numbers below it.
void DrawHeadings(int x, int y, std::initializer_list<std::span<const Heading>> groups) {
    SetText(kHeadingFont, kTitleColour, 0);
    PaintText(x + 5, y, "Team");
    SetTextAnchor(2);
    for (const auto& group : groups)
        for (const Heading& h : group) PaintText(x + h.offset, y, h.text);
}

// ---- The layout pass ----

class LayoutPass {
public:
    explicit LayoutPass(bool draw) : draw_(draw) {}

    void Standard();
    void Expanded(int subLeague);
    void Wildcard();
    void Bracket();

    std::vector<StandingsHitBox> boxes;

private:
    // Every row is recorded even when nothing is drawn, so a non-drawing pass gives the same boxes
    // for hit testing.
    void Row(const CTeam& team, int x, int y, int width) {
        boxes.push_back({x, y, x + width, y + kRowHeight, team.TeamNumber});
    }
    // dy shifts the numbers down from the row top: 1 in the standard and wildcard tables, 2 in the
    // expanded one.
    void DrawColumns(const CTeam& team, int x, int y, int width, bool colourHuman, int font, int dy,
                     const Column* begin, const Column* end, const Column* extra) const {
        if (!draw_) return;
        BlitSurface(g_ButtonFace, x, y, width, kRowHeight, 0);
        const std::string name = TeamName(team);
        // Only the standard and wildcard tables pass colourHuman; the expanded table draws every
        // name in the plain colour.
        const int nameColour = colourHuman && team.IsHumanControlled ? kHumanNameColour : kNameColour;
        SetText(name.size() > kLongNameLength ? 8 : 6, nameColour, 0);
        PaintText(x + 10, y + 1, name);
        SetText(font, kNameColour, 2);
        for (const Column* c = begin; c != end; ++c) PaintText(x + c->offset, y + dy, c->value(team));
        if (extra) PaintText(x + extra->offset, y + dy, extra->value(team));
    }
    // A row for each team of the standings table, from below y on; the
    // table is emptied after.
    void TeamRows(int x, int& y, int width, bool colourHuman, int font, int dy, const Column* begin,
                  const Column* end, const Column* extra) {
        // y is advanced before each row and left at the last row's top, so the caller's next
        // division continues from there.
        for (int i = 0; i < g_StandingsTeams.GetSize(); ++i) {
            const CTeam& team = *g_StandingsTeams[i];
            y += kRowStep;
            Row(team, x, y, width);
            DrawColumns(team, x, y, width, colourHuman, font, dy, begin, end, extra);
        }
        g_StandingsTeams.DeleteAll();
    }

    bool draw_;
};

void LayoutPass::Standard() {
    const int subLeagues = g_League.ValidSubLeagueCount();
    // Every sub-league's panel takes the tallest one's height: 40, plus 30 and 21 per occupied
    // slot for each division, plus 15. Three five-team divisions give 40 + 3 × (30 + 105) + 15 =
    // 460.
    int height = 0;
    for (int s = 0; s < subLeagues; ++s) {
        const CSubLeague& sub = g_League.SubLeagues[s];
        int need = 40;
        for (int d = 0; d < DivisionCount(sub); ++d) need += 30 + kRowStep * OccupiedSlots(sub, d);
        height = std::max(height, need);
    }
    height += 15;
    const bool magicColumn = g_League.Month >= kSeptember;
    int x = 25;
    // Sub-leagues sit side by side, 500 pixels apart, starting at x = 25.
    for (int s = 0; s < subLeagues; ++s, x += 500) {
        const CSubLeague& sub = g_League.SubLeagues[s];
        int y = 120;
        if (draw_) {
            Panel(1, x - 10, y - 5, 490, height, 150);
            Title(x + 235, y, ReadFixedBuffer(sub.Name));
        }
        bool first = true;
        // Divisions run from the last stored to the first; only the first one drawn gets 40 of gap
        // instead of 30, the column titles and 15 more below them.
        for (int d = DivisionCount(sub) - 1; d >= 0; --d) {
            y += first ? 40 : 30;
            if (draw_) Title(x + 235, y - 10, ReadFixedBuffer(sub.DivisionNames[d]));
            if (first) {
                if (draw_)
                    DrawHeadings(x, y + 19, {kStandardHeadings, {magicColumn ? &kStandardMagicHeading
                                                                             : &kStandardLastTenHeading, 1}});
                y += 15;
                first = false;
            }
            LoadDivision(sub, d);
            // This sorts and saves whether or not the pass draws, so a hit-testing pass also
            // stores games behind, magic numbers and positions.
            ComputeGamesBehind(true);
            TeamRows(x, y, 470, true, 6, 1, std::begin(kStandardColumns), std::end(kStandardColumns),
                     magicColumn ? &kStandardMagic : &kStandardLastTen);
        }
    }
}

void LayoutPass::Expanded(int subLeague) {
    // A sub-league the league does not have leaves the panel empty, and no boxes are returned.
    if (subLeague >= g_League.ValidSubLeagueCount()) return;
    const CSubLeague& sub = g_League.SubLeagues[subLeague];
    const int x = 130;
    int y = 120;
    if (draw_) {
        int height = 55;
        for (int d = 0; d < DivisionCount(sub); ++d) height += 30 + kRowStep * OccupiedSlots(sub, d);
        Panel(1, x - 10, y - 5, 780, height, 150);
        Title(x + 375, y, ReadFixedBuffer(sub.Name), false);
    }
    bool first = true;
    for (int d = DivisionCount(sub) - 1; d >= 0; --d) {
        y += first ? 40 : 30;
        if (draw_) Title(x + 375, y - 10, ReadFixedBuffer(sub.DivisionNames[d]), false);
        if (first) {
            if (draw_) DrawHeadings(x, y + 15, {kExpandedHeadings});
            y += 15;
            first = false;
        }
        LoadDivision(sub, d);
        ComputeGamesBehind(true);
        TeamRows(x, y, 750, false, 1, 2, std::begin(kExpandedColumns), std::end(kExpandedColumns), nullptr);
    }
}

void LayoutPass::Wildcard() {
    int x = 100;
    for (int s = 0; s < g_League.ValidSubLeagueCount(); ++s, x += 440) {
        const CSubLeague& sub = g_League.SubLeagues[s];
        int y = 120;
        // Emptied here because this view fills the list itself instead of through LoadDivision.
        g_StandingsTeams.DeleteAll();
        // Division leaders, and teams never placed by a division table, are out.
        for (int n = std::max<int>(sub.FirstTeam, 1); n <= std::min<int>(sub.LastTeam, kMaxTeams); ++n) {
            auto team = LoadTeam(n);
            // DivisionPosition is read as a saving ComputeGamesBehind last stored it; tied leaders
            // all hold 1, so all of them are left out.
            if (team->DivisionPosition >= 2) g_StandingsTeams.Add(team.release());
        }
        // Without save, the wildcard order changes only games behind in memory, and the stored
        // division positions and magic numbers stay as the division tables set them.
        ComputeGamesBehind(false);
        if (draw_) {
            // 70 plus 21 per team: eight teams give a 238-high panel.
            Panel(1, x - 10, y - 5, 410, g_StandingsTeams.GetSize() * kRowStep + 70, 150);
            Title(x + 175, y, ReadFixedBuffer(sub.Name) + " Wildcard");
            DrawHeadings(x, y + 34, {kWildcardHeadings});
        }
        y += 30;
        TeamRows(x, y, 390, true, 6, 1, std::begin(kWildcardColumns), std::end(kWildcardColumns), nullptr);
    }
}

void LayoutPass::Bracket() {
    // Only rounds up to the current one are drawn; both counts are clamped, so the playoff arrays
    // are indexed within kMaxPlayoffRounds.
    const int rounds = std::clamp<int>(g_League.PlayoffRoundCount, 0, kMaxPlayoffRounds);
    const int reached = std::clamp<int>(g_League.PlayoffRound, 0, rounds);
    int x = 20, y = 220, gap = 2;
    // Draws one 230-wide box at the running x and y and records its hit box whether or not it
    // draws.
    const auto box = [&](int number, int wins) {
        const auto team = LoadTeam(number);
        if (draw_) {
            Panel(1, x + 10, y - 10, 230, 30, 220);
            SetText(5, COLOUR_WHITE, 0);
            PaintText(x + 20, y - 2, TeamName(*team));
            SetTextColourIndex(6);
            PaintText(x + 150, y - 2, IntToString(wins));
        }
        boxes.push_back({x + 10, y - 10, x + 240, y + 20, team->TeamNumber});
    };
    for (int r = 0; r < reached; ++r) {
        if (draw_) {
            SetText(5, 0, 6);
            Panel(11, x, 120, 250, 500, 200);
            // The black round name and the navy "(Best of n)" on a light
            // strip: the panel is dark.
            SelectPanelTile(100);
            ShadePanel(x + 5, 126, 240, 40, 210);
            PaintText(x + 125, 130, ReadFixedBuffer(g_League.PlayoffRoundNames[r]));
            SetText(1, 1, 6);
            PaintText(x + 125, 150, "(Best of " + IntToString(g_League.PlayoffBestOf[r]) + ")");
            g_DrawColour = 12;
            DrawLineSegment(x + 5, 170, x + 245, 170);
        }
        for (int k = 0; k < kPlayoffSeries; ++k) {
            int first = g_League.PlayoffTeams[k][0][r], second = g_League.PlayoffTeams[k][1][r];
            int firstWins = g_League.PlayoffWins[k][0][r], secondWins = g_League.PlayoffWins[k][1][r];
            // A series with no first team is skipped and takes no vertical space.
            if (first == 0) continue;
            // The team that played series k of the last round goes on top.
            if (r > 0 && first != g_League.PlayoffTeams[k][0][r - 1] && first != g_League.PlayoffTeams[k][1][r - 1]) {
                std::swap(first, second);
                std::swap(firstWins, secondWins);
            }
            box(first, firstWins);
            // In round 0, with gap 2, a series' boxes sit at y 220 and 262 and the next series
            // starts at 317; later rounds widen both steps by r × 50 and r × 45.
            y += r * 50 + gap + 40;
            box(second, secondWins);
            y += r * 45 + 55;
        }
        x += 260;
        // Each new column restarts lower, so its pairs fall between the previous column's: after
        // round 0 y = 243 with gap 5, after round 1 y = 25 + 243 + 20 = 288 with gap 55.
        y = r * 25 + 243;
        if (r == 0) {
            gap = 5;
        } else {
            y += 20;
            gap = 55;
        }
        // The winner box appears only when the last round is among those reached. x has already
        // moved past that round's column, and y = r × 115 + 140, which is 370 with three rounds.
        if (g_League.SeasonOver && r == rounds - 1) {
            x -= 5;
            y = r * 115 + 140;
            const auto champion = LoadTeam(g_League.ChampionTeam);
            if (draw_) {
                Panel(1, x, y - 10, 220, 60, 220);
                SetText(5, COLOUR_WHITE, 6);
                PaintShadowText(x + 110, y, "WINNER");
                Title(x + 110, y + 17, TeamName(*champion));
            }
            boxes.push_back({x, y - 10, x + 220, y + 50, champion->TeamNumber});
            y += r * 35 + 35;
        }
    }
}

} // namespace

void ComputeGamesBehind(bool save) {
    // Each record is snapshotted before sorting, keyed by object address; the sort reorders the
    // list, not the objects, so every team still finds its snapshot.
    std::map<const CTeam*, CTeamRecord> stored;
    for (int i = 0; save && i < g_StandingsTeams.GetSize(); ++i)
        stored.emplace(g_StandingsTeams[i], g_StandingsTeams[i]->Record());
    SortDivisionByGamesBehind(g_StandingsTeams);
    const int count = g_StandingsTeams.GetSize();
    if (!save) return;
    for (int i = 0; i < count; ++i) {
        CTeam& team = *g_StandingsTeams[i];
        // A lone team keeps its stored magic number. A leader's magic number is games left minus
        // the second team's rounded games behind: with 162 games, 150 played and the second team
        // 4.5 back, 162 − 150 − 5 = 7.
        if (count > 1) {
            team.MagicNumber = static_cast<std::int16_t>(
                team.GamesBehind == 0.0
                    ? g_League.GamesPerTeam - team.GamesPlayed - RoundToInt(g_StandingsTeams[1]->GamesBehind)
                    : kNoMagicNumber);
        }
        // Teams level with the leader all get position 1; the others get their place in the sorted
        // list, so with two leaders tied, the next team is third.
        team.DivisionPosition = static_cast<std::uint8_t>(team.GamesBehind > 0 ? i + 1 : 1);
        // A team the table leaves as it is stays unwritten.
        if (std::memcmp(&team.Record(), &stored.at(&team), sizeof(CTeamRecord)) != 0) team.SaveInPlace();
    }
}

std::vector<StandingsHitBox> LayoutStandings(int view, bool draw) {
    // What the tables write back reaches the team files as one step; while
    // files are held already (a run, a failed commit's changes) it goes
    // where team records go then, to the held copy for the next commit.
    std::optional<CHeldRecordFiles> held;
    // Opens a hold only when none exists and flushes only the hold it opened; under an outer hold,
    // the writes stay pending for that hold's commit.
    if (!AnyHeldRecordFiles()) held.emplace({fname::kTeams, fname::kTeams2});
    LayoutPass pass(draw);
    g_StandingsTeams.DeleteAll();
    switch (view) {
    case STANDINGS_EXPANDED_FIRST:
    case STANDINGS_EXPANDED_SECOND:
        pass.Expanded(view - STANDINGS_EXPANDED_FIRST);
        break;
    case STANDINGS_WILDCARD:
        pass.Wildcard();
        break;
    // STANDINGS_STANDARD and any unknown view land here.
    default:
        if (g_League.InPostseason) pass.Bracket();
        else pass.Standard();
        break;
    }
    if (held) FlushHeldRecordFiles();
    return std::move(pass.boxes);
}

// Scans every box instead of stopping at the first hit, so where boxes overlap, the later one
// wins.
int FindStandingsTeam(const std::vector<StandingsHitBox>& boxes, int x, int y) {
    int team = 0;
    for (const StandingsHitBox& b : boxes)
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) team = b.team;
    return team;
}
