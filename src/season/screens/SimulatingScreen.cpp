/*
 * Paints the screen shown while the season is simulated and supplies CSimulatingView, the
 * ISeasonView that the day simulation drives. DrawRunScreen paints the background and a header
 * with the league date. Below it, it paints either each sub-league's standings or, during the
 * postseason, the playoff bracket. The standings path loads one division's teams into
 * g_SimulatingTeams, ranks them with ComputeDivisionStandings, draws their rows and empties the
 * list before the next division. Most view methods forward to display helpers; the challenge-score
 * popup first repaints the header as stopped.
 */
#include "season/screens/SimulatingScreen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "season/Standings.h"
#include "season/screens/ChallengeScoreScreen.h"

// DrawRunScreen empties this list on entry and DrawStandings empties it after each division, so it
// holds teams only while one division is drawn.
CTeamList g_SimulatingTeams;

namespace {

// Before September the last column shows the last ten games; from September on it shows the magic
// number, both in its head and in each row.
constexpr int kSeptember = 9;
// A name longer than 14 characters is painted in font 8 instead of font 6.
constexpr int kLongNameLength = 14;
// The heads of a division's rows, each over its column (the figures are
// right-aligned at these offsets), so that none runs into the panel beside.
struct SColumnHead {
    int X;
    const char* Text;
};
// Offsets are from the sub-league panel's left x; anchor 2, set before they are painted, aligns
// them on the right like the figures beneath.
constexpr SColumnHead kColumnHeads[] = {{180, "W"}, {220, "L"}, {290, "PCT."}, {350, "GB"}, {405, "Streak"}};
constexpr SColumnHead kLastTenHead{455, "Last 10"}, kMagicHead{450, "Magic #"};

void DrawColumnHeads(int x, int y) {
    SetText(11, 6, 0);
    PaintText(x + 10, y, "Team");
    SetTextAnchor(2);
    for (const SColumnHead& head : kColumnHeads) PaintText(x + head.X, y, head.Text);
    const SColumnHead& last = g_League.Month < kSeptember ? kLastTenHead : kMagicHead;
    PaintText(x + last.X, y, last.Text);
}

void Panel(int tile, int x, int y, int width, int height, int alpha) {
    SelectPanelTile(tile);
    DrawPanel(x, y, width, height, alpha);
}

// Slots hold team numbers 1..kMaxTeams; 0 or any out-of-range value counts as an empty slot.
bool IsTeamNumber(int n) { return n >= 1 && n <= kMaxTeams; }

// The clamp keeps the division loops inside the DivisionTeams and DivisionNames arrays; a negative
// count gives no divisions.
int DivisionCount(const CSubLeague& sub) { return std::clamp<int>(sub.DivisionCount, 0, kMaxDivisions); }

// Counts the filled slots wherever they sit, so gaps between slots do not shorten the count.
int TeamsIn(const CSubLeague& sub, int division) {
    int n = 0;
    for (int slot = 0; slot < kDivisionSlots; ++slot) n += IsTeamNumber(sub.DivisionTeams[division][slot]);
    return n;
}

std::string DateText() {
    return GetWeekdayName(g_League.Weekday) + ", " + std::to_string(g_League.Month) + "/" +
           std::to_string(g_League.Day) + "/" + std::to_string(g_League.Year);
}

void DrawTeamRow(const CTeam& team, int x, int y) {
    DrawTranslucentTexture(g_ButtonFace, x, y, 470, 20, 220);
    const std::string name = ReadFixedBuffer(team.Name);
    SetText(name.size() > kLongNameLength ? 8 : 6, team.IsHumanControlled ? COLOUR_DARK_RED : 1, 0);
    PaintText(x + 10, y + 1, name);
    SetText(6, 1, 2);
    PaintText(x + 180, y + 1, std::to_string(team.Wins));
    PaintText(x + 220, y + 1, std::to_string(team.Losses));
    PaintText(x + 290, y + 1, FormatDecimal(team.WinningPercentage, 3));
    PaintText(x + 350, y + 1, FormatGamesBehind(team.GamesBehind));
    PaintText(x + 405, y + 1, FormatStreak(team.Streak));
    if (g_League.Month < kSeptember)
        PaintText(x + 455, y + 1, FormatLastTen(team.LastTen));
    else
        PaintText(x + 450, y + 1, FormatMagicNumber(team.MagicNumber));
}

void DrawStandings() {
    // Every sub-league panel gets one height, the largest needed: 40 for the title, plus 30 per
    // division heading and 21 per team row. Two divisions of five teams give 40 + 2 × (30 + 105) =
    // 310, and 15 is added on each pass.
    const int subLeagues = g_League.ValidSubLeagueCount();
    int height = 0;
    for (int s = 0; s < subLeagues; ++s) {
        const CSubLeague& sub = g_League.SubLeagues[s];
        int panel = 40;
        for (int d = 0; d < DivisionCount(sub); ++d) panel += 30 + 21 * TeamsIn(sub, d);
        height = std::max(height, panel) + 15;
    }
    int x = 25;
    // Sub-leagues are painted side by side, 500 pixels apart.
    for (int s = 0; s < subLeagues; ++s) {
        const CSubLeague& sub = g_League.SubLeagues[s];
        int y = 120;
        Panel(14, x - 10, y - 5, 490, height, 150);
        SetText(2, 6, 6);
        PaintShadowText(x + 235, y, ReadFixedBuffer(sub.Name));
        const int divisions = DivisionCount(sub);
        // Divisions are painted from the last index down to 0. Only the first one painted gets the
        // 40-pixel drop and the column heads, which push its rows 15 pixels lower.
        for (int d = divisions - 1; d >= 0; --d) {
            y += d == divisions - 1 ? 40 : 30;
            SetText(2, 6, 6);
            PaintShadowText(x + 235, y - 10, ReadFixedBuffer(sub.DivisionNames[d]));
            if (d == divisions - 1) {
                DrawColumnHeads(x, y + 19);
                y += 15;
            }
            for (int slot = 0; slot < kDivisionSlots; ++slot) {
                const int n = sub.DivisionTeams[d][slot];
                if (!IsTeamNumber(n)) continue;
                // Ownership moves into g_SimulatingTeams through release; the DeleteAll after the
                // rows frees each team.
                auto team = std::make_unique<CTeam>();
                team->Load(n);
                // The number is set from the slot after Load, so each row's team carries the
                // slot's number.
                team->TeamNumber = static_cast<std::uint8_t>(n);
                g_SimulatingTeams.Add(team.release());
            }
            // Only this division's teams are in the list, so the ranking and the order of the rows
            // are per division.
            ComputeDivisionStandings(g_SimulatingTeams, true);
            for (int i = 0; i < g_SimulatingTeams.GetSize(); ++i) {
                y += 21;
                DrawTeamRow(*g_SimulatingTeams[i], x, y);
            }
            g_SimulatingTeams.DeleteAll();
        }
        x += 500;
    }
}

void DrawSeriesRow(const CTeam& team, int wins, int x, int y) {
    Panel(1, x + 10, y - 10, 230, 30, 220);
    SetText(5, COLOUR_WHITE, 0);
    PaintText(x + 20, y - 2, ReadFixedBuffer(team.Name));
    SetTextColourIndex(6);
    PaintText(x + 150, y - 2, std::to_string(wins));
}

std::unique_ptr<CTeam> LoadTeam(int n) {
    auto team = std::make_unique<CTeam>();
    if (IsTeamNumber(n)) team->Load(n);
    return team;
}

void DrawBracket() {
    // begun is the number of round columns painted; rounds is the total, used only to find the
    // final round for the winner box.
    const int begun = std::clamp<int>(g_League.PlayoffRound, 0, kMaxPlayoffRounds);
    const int rounds = std::clamp<int>(g_League.PlayoffRoundCount, 0, kMaxPlayoffRounds);
    int x = 20, y = 220, gap = 2;
    for (int r = 0; r < begun; ++r) {
        Panel(14, x, 120, 250, 500, 200);
        SetText(5, 6, 6);
        PaintText(x + 125, 130, ReadFixedBuffer(g_League.PlayoffRoundNames[r]));
        SetText(1, COLOUR_WHITE, 6);
        PaintText(x + 125, 150, "(Best of " + std::to_string(g_League.PlayoffBestOf[r]) + ")");
        g_DrawColour = 12;
        DrawLineSegment(x + 5, 170, x + 245, 170);
        for (int s = 0; s < kPlayoffSeries; ++s) {
            const int first = g_League.PlayoffTeams[s][0][r];
            // A first team of 0 marks a series that has no entry in this round.
            if (first == 0) continue;
            const int second = g_League.PlayoffTeams[s][1][r];
            int upper = 0, lower = 1;
            // From the second round on, when the first team did not play in this series slot the
            // round before, the order is swapped. The other team is then painted above it, and
            // each win count is read with the same index, so it stays with its team.
            if (r > 0 && g_League.PlayoffTeams[s][0][r - 1] != first && g_League.PlayoffTeams[s][1][r - 1] != first)
                std::swap(upper, lower);
            const int numbers[2] = {first, second};
            // LoadTeam leaves the team unloaded when the number is outside 1..kMaxTeams.
            DrawSeriesRow(*LoadTeam(numbers[upper]), g_League.PlayoffWins[s][upper][r], x, y);
            // Spacing widens each round. In round 0 (gap 2) the second row is 42 below the first
            // and the next series 55 further down. In round 1 (gap 5) those are 95 and 100. In
            // round 2 (gap 55) they are 195 and 145.
            y += 50 * r + gap + 40;
            DrawSeriesRow(*LoadTeam(numbers[lower]), g_League.PlayoffWins[s][lower][r], x, y);
            y += 45 * r + 55;
        }
        x += 260;
        // The next column starts lower: 243 after round 0, and 25 × 2 + 218 + 20 = 288 after round
        // 1.
        y = 25 * (r + 1) + 218;
        if (r == 0) {
            gap = 5;
        } else {
            y += 20;
            gap = 55;
        }
        // The winner box appears only once the season is over, in the column after the final
        // round. It sits 5 pixels to the left at y = 115 × r + 140, so 370 when the final is round
        // 2.
        if (g_League.SeasonOver && r == rounds - 1) {
            x -= 5;
            y = 115 * r + 140;
            const auto champion = LoadTeam(g_League.ChampionTeam);
            Panel(14, x, y - 10, 220, 60, 220);
            SetText(5, COLOUR_WHITE, 6);
            PaintShadowText(x + 110, y, "WINNER");
            SetText(2, 6, 6);
            PaintText(x + 110, y + 17, ReadFixedBuffer(champion->Name));
        }
    }
}

} // namespace

namespace {

void DrawRunScreen(bool running) {
    // The list is emptied first so that the standings start from no teams.
    g_SimulatingTeams.DeleteAll();
    BeginScreenUpdate();
    // The full background is repainted, which also wipes any result strip from the previous frame.
    BlitSurface(g_BackgroundPicture, 0, 0, 1024, 768, 1000);
    Panel(1, 360, 35, 300, 70, 190);
    SetText(5, 6, 6);
    PaintShadowText(510, 45, running ? "SIMULATING" : "SIMULATION STOPPED");
    SetTextColourIndex(10);
    PaintText(510, 65, "DATE: " + DateText());
    SetText(1, COLOUR_WHITE, 6);
    if (running) PaintText(510, 85, "(Press SPACE to interrupt)");
    if (g_League.InPostseason)
        DrawBracket();
    else
        DrawStandings();
    EndScreenUpdate();
}

} // namespace

void DrawSimulatingScreen() { DrawRunScreen(true); }
void DrawStoppedSimulationScreen() { DrawRunScreen(false); }

void DrawGameResultStrip(const SGameResultStrip& strip) {
    Panel(100, 180, 690, 660, 60, 255);
    g_DrawColour = 1;
    for (int side = 0; side < 2; ++side) {
        const int y = side == 0 ? 700 : 725;
        // Side 0 is painted on the upper line (700) and side 1 on the lower (725); a WinningSide
        // of any other value paints both sides as losers.
        const bool won = strip.WinningSide == side;
        SetText(6, won ? COLOUR_DARK_GREEN : COLOUR_DARK_RED, 0);
        PaintText(220, y, strip.ClubName[side]);
        SetTextColourIndex(0);
        PaintText(395, y, std::to_string(strip.Runs[side]));
        SetText(5, 1, 0);
        PaintText(455, y, won ? "W:" : "L:");
        PaintText(475, y, won ? strip.WinningPitcher : strip.LosingPitcher);
        // The save is painted only on the winner's line, and only when a saving pitcher is named.
        if (won && !strip.SavingPitcher.empty()) PaintText(670, y, strip.SavingPitcher);
    }
    // Only extra-inning games show their innings, e.g. "(12)" between the two score lines.
    if (strip.Innings >= 10) {
        SetText(1, 1, 0);
        PaintText(423, 713, JoinText("(", std::to_string(strip.Innings), ")"));
    }
}

void CSimulatingView::ShowProgress() { DrawSimulatingScreen(); }
void CSimulatingView::ShowGameResult(const SGameResultStrip& strip) { DrawGameResultStrip(strip); }
void CSimulatingView::Present() { PresentBackBuffer(); }
// A close interrupts the run as a key does, and then goes on up.
// It looks without waiting: the run goes on at once when no key came.
bool CSimulatingView::PollInterruptKey() { return PumpOneMessage(0) != 0 || CloseRequested(); }
bool CSimulatingView::AskYesNo(const std::string& first, const std::string& second) {
    return ::AskYesNo(first, second);
}
void CSimulatingView::ShowNotice(const std::string& first, const std::string& second) { ::ShowNotice(first, second); }
void CSimulatingView::ShowNotice3(const std::string& first, const std::string& second, const std::string& third) {
    ::ShowNotice3(first, second, third);
}
void CSimulatingView::ShowWaitBox(const std::string& text) { ::ShowWaitBox(text); }
void CSimulatingView::ShowProgressBox(const std::string& text, double percent) { ::ShowProgressBox(text, percent); }
void CSimulatingView::Wait(int milliseconds) { WaitMilliseconds(milliseconds); }
void CSimulatingView::ShowChallengeScore(const std::string& teamName, int score, bool champion) {
    // The run waits for the popup: no key interrupts it meanwhile.
    DrawStoppedSimulationScreen();
    ::ShowChallengeScore(teamName, score, champion);
}

// When shown, the visible game view is returned; otherwise the hidden one, which shows a jump-in
// game on ScreenGame.
CGameView& CSimulatingView::GameView(bool shown) {
    return shown ? static_cast<CGameView&>(ScreenGame) : static_cast<CGameView&>(HiddenGame);
}
