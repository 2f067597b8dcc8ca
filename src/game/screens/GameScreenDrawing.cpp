// The game screen drawn in one pass from the state of the game: the field
// with every fielder, runner and the batter at the park's spots, the line
// score, the out-of-town scoreboard, the batting lineup, the pitcher and
// batter panels, the fixed buttons and the menu of the current prompt.
#include <algorithm>

#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "game/Game.h"
#include "game/screens/GameScreen.h"
#include "game/screens/GameScreenMenus.h"
#include "game/screens/ScreenGameView.h"
#include "records/TeamNames.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// Palette indexes of the screen.
constexpr int kBlack = 0, kDarkBlue = 1, kRed = 2, kLightGrey = 4, kRule = 5, kYellow = 6, kCyan = 7;
// The lineup panel is light: its green and red are the dark ones.
constexpr int kGreen = COLOUR_DARK_GREEN, kDarkRed = COLOUR_DARK_RED;
constexpr int kLightGreen = 9, kLightBlue = 10, kOrange = 12, kWhite = COLOUR_WHITE;
constexpr int kLeft = 0, kRight = 2, kCentre = 6;

// Sets font, colour and anchor on every call and leaves them set, so later bare PaintText calls,
// such as the HR and RBI heads of the lineup, inherit them.
void Text(int x, int y, int font, int colour, int anchor, const std::string& text, bool shadow = false) {
    SetFontNumber(font);
    SetTextColourIndex(colour);
    SetTextAnchor(anchor);
    if (shadow)
        PaintShadowText(x, y, text);
    else
        PaintText(x, y, text);
}

void Panel(int tile, int x, int y, int width, int height, int alpha) {
    SelectPanelTile(tile);
    DrawPanel(x, y, width, height, alpha);
}

// Leaves g_DrawColour set for the draws that follow.
void Rule(int colour, int x1, int y1, int x2, int y2) {
    g_DrawColour = colour;
    DrawLineSegment(x1, y1, x2, y2);
}

// A zero hand gives an empty string; any other byte becomes one character, so 'R' gives "R".
std::string Hand(std::uint8_t hand) { return hand ? std::string(1, static_cast<char>(hand)) : std::string(); }
std::string First(const CPlayer& p) { return ReadFixedBuffer(p.FirstName); }
std::string Last(const CPlayer& p) { return ReadFixedBuffer(p.LastName); }
// Gives the first initial and the last name, so John Smith gives "J. Smith"; an empty first name
// gives the last name alone.
std::string ShortName(const CPlayer& p) {
    const std::string first = First(p);
    return (first.empty() ? std::string() : first.substr(0, 1) + ". ") + Last(p);
}
std::string Grade(int level) { return GetLetterGrade(level); }
std::string TeamLabel(const CTeam& team) {
    return TeamNicknameOrName(team);
}
// Only ASCII a to z change; every other byte passes through.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}
// Form status 1 draws orange and status 2 draws the caller's cold colour; any other status keeps
// the normal colour.
int FormColour(const CPlayer& p, int normal, int cold) {
    if (p.FormStatus == 1) return kOrange;
    if (p.FormStatus == 2) return cold;
    return normal;
}

// "6", "6.1", "6.2": whole innings and the thirds.
std::string Innings(int innings, int thirds) {
    // Thirds of 0 drop the fraction, so (6, 0) gives "6" and (6, 2) gives "6.2".
    return thirds > 0 ? JoinText(std::to_string(innings), ".", std::to_string(thirds)) : std::to_string(innings);
}

// The label of the second statistics row: this season while the postseason
// runs, else the real-life season of a replay league or the previous year.
std::string SecondRowLabel() {
    // Checked in this order, so a replay league in its postseason still reads "Season".
    if (g_League.InPostseason) return "Season";
    if (g_League.ReplayMode) return "Real";
    return std::to_string(g_League.Year - 1);
}

// A today row skips ERA, G, W, L and S, so the zeros passed for them are never drawn. The other
// five columns line up with the headers at y 507.
void PitchingRow(int y, int colour, const std::string& label, double era, int g, int w, int l, int s, int innings,
                 int thirds, int hits, int er, int bb, int k, bool today) {
    Text(705, y, 1, kYellow, kLeft, label, true);
    SetTextColourIndex(colour);
    SetTextAnchor(kRight);
    if (!today) {
        PaintText(780, y, FormatDecimal(era, 2));
        PaintText(803, y, std::to_string(g));
        PaintText(826, y, std::to_string(w));
        PaintText(849, y, std::to_string(l));
        PaintText(872, y, std::to_string(s));
    }
    PaintText(909, y, Innings(innings, thirds));
    PaintText(936, y, std::to_string(hits));
    PaintText(963, y, std::to_string(er));
    PaintText(990, y, std::to_string(bb));
    PaintText(1017, y, std::to_string(k));
}

template <typename Line>
void SeasonPitchingRow(int y, int colour, const std::string& label, const Line& l) {
    PitchingRow(y, colour, label, l.Era, l.Games, l.Wins, l.Losses, l.Saves, l.Innings, l.Thirds, l.Hits,
                l.EarnedRuns, l.Walks, l.Strikeouts, false);
}

template <typename Line>
void BattingRow(int y, int colour, const std::string& label, const Line& l, bool today) {
    Text(705, y, 1, kYellow, kLeft, label, true);
    SetTextColourIndex(colour);
    SetTextAnchor(kRight);
    // A today row leaves AVG blank. The nine counts sit at the xs positions, under the header
    // columns at y 629.
    if (!today) PaintText(780, y, FormatAverage(l.Average));
    const int values[] = {l.AtBats, l.Hits, l.Doubles, l.Triples, l.HomeRuns, l.RunsBattedIn, l.Runs, l.Walks,
                          l.Strikeouts};
    const int xs[] = {807, 834, 856, 878, 900, 927, 954, 981, 1008};
    for (int i = 0; i < 9; ++i) PaintText(xs[i], y, std::to_string(values[i]));
}

void Headers(int y, std::initializer_list<std::pair<int, const char*>> columns) {
    SetFontNumber(1);
    SetTextColourIndex(kLightBlue);
    SetTextAnchor(kRight);
    for (const auto& [x, text] : columns) PaintText(x, y, text);
}

} // namespace

// A leading "0." loses its zero, so 0.3 reads ".300", while 1.0 keeps "1.000".
std::string FormatAverage(double average) {
    std::string text = FormatDecimal(average, 3);
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    return text;
}

// Keeps nine columns that end at the inning: 12 gives 4, showing 4 to 12, and any inning up to 9
// gives 1.
int LineScoreFirstInning(int inning) { return inning > 9 ? inning - 8 : 1; }

// A game that ended with a bottom half has turned to the next inning,
// which is never played.
int LineScoreLastInning(const CGame& game) {
    // For example, a game won in the bottom of the 9th stands at inning 10 with the away side up,
    // so the line score shows through the 9th.
    return game.IsOver && game.BattingSide == SIDE_AWAY ? game.Inning - 1 : game.Inning;
}

int GameScreenTop() { return g_FullScreen ? 10 : 35; }
int LineScoreTop() { return g_FullScreen ? 10 : 30; }

// Colours by value: below 2 red, 2 to 3 orange, 4 to 5 yellow, 6 to 8 light green, and 9 and up
// cyan. The anchor is whatever the caller set.
void PaintGameRating(int x, int y, int value) {
    int colour = kCyan;
    if (value < 2) colour = kRed;
    else if (value <= 3) colour = kOrange;
    else if (value <= 5) colour = kYellow;
    else if (value <= 8) colour = kLightGreen;
    SetTextColourIndex(colour);
    PaintText(x, y, std::to_string(value));
}

namespace {

// A column of the rating panels: its head and the element of the ratings
// record, which keeps them as [AVG or H, 2B, 3B, HR, SO, BB].
struct SRatingColumn {
    // X is the right edge of both the head and the rating; Element indexes the six-entry ratings
    // array.
    int X;
    const char* Head;
    int Element;
};
// The pitcher's columns take elements 0, 3, 5 and 4 of PitchingRatings, in that order across.
constexpr SRatingColumn kPitcherRatingColumns[] = {{805, "HA", 0}, {830, "HR", 3}, {855, "BB", 5}, {880, "K", 4}};
constexpr SRatingColumn kBatterRatingColumns[] = {{780, "AVG", 0}, {803, "2B", 1}, {826, "3B", 2},
                                                  {849, "HR", 3},  {872, "BB", 5}, {900, "K", 4}};

// The heads at headY and each rating 17 pixels below, right-aligned.
template <std::size_t N>
void PaintRatingColumns(int headY, const SRatingColumn (&columns)[N], const std::uint8_t (&ratings)[6]) {
    for (const SRatingColumn& c : columns) {
        Text(c.X, headY, 1, kLightBlue, kRight, c.Head);
        SetTextAnchor(kRight);
        PaintGameRating(c.X, headY + 17, ratings[c.Element]);
    }
}

} // namespace

// Appends to Buttons. The order of the calls fixes each button's index, which the focus and
// kFixedGameButtons rely on.
void CScreenGameView::AddButton(int left, int top, int right, int bottom, int command, const std::string& caption) {
    Buttons.Add(new CScreenButton(left, top, right, bottom, command, caption));
}

// Rebuilds the whole screen and its button list from the game. The six fixed buttons are added
// first, so indexes 0 to 5 hold them, and the menu items follow. The line score and the scoreboard
// are drawn last, over the top strip.
void CScreenGameView::DrawGameScreen(CGame& game) {
    const int y0 = GameScreenTop();
    const int mode = game.MenuMode;
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    // The park's points 16 and 17 place the field picture. Without a park or a loaded picture,
    // only the background shows.
    if (game.Park && fieldPicture_)
        BlitSurface(fieldPicture_, game.Park->PointX[16], game.Park->PointY[16], game.Park->PointX[17],
                    game.Park->PointY[17], 0);
    Buttons.DeleteAll();

    // The fixed buttons.
    Panel(10, 865, y0 - 5, 150, 105, 200);
    AddButton(870, y0, 1010, y0 + 20, CMD_GAME_QUIT, "Quit Game");
    AddButton(870, y0 + 25, 1010, y0 + 45, CMD_GAME_SIMULATE, "Simulate");
    AddButton(870, y0 + 50, 1010, y0 + 70, CMD_GAME_BOX_SCORE, "Box Score");
    AddButton(870, y0 + 75, 1010, y0 + 95, CMD_GAME_REPLAY, "Replay PbP");
    Panel(10, 8, y0 - 5, 142, 105, 200);
    AddButton(15, y0, 145, y0 + 45, CMD_GAME_OFFENSIVE_ROSTER, "Offensive Roster");
    AddButton(15, y0 + 50, 145, y0 + 95, CMD_GAME_DEFENSIVE_ROSTER, "Defensive Roster");

    // The menu of the prompt.
    if (mode >= MENU_PITCHING && mode <= MENU_CONTINUE) {
        // Only menu modes from MENU_PITCHING to MENU_CONTINUE get a panel. The continue prompt has
        // no heading and a single button that sends TACTIC_PITCH.
        Panel(mode == MENU_OFFENSE ? 1 : 14, 333, 640, 364, 120, 200);
        if (mode != MENU_CONTINUE)
            Text(515, 643, 1, mode == MENU_OFFENSE ? kCyan : kYellow, kCentre, GameMenuHeading(game, mode));
        if (mode == MENU_CONTINUE) {
            AddButton(340, 675, 690, 700, TACTIC_PITCH, "1) Continue");
        } else {
            // Items sit on a grid of 175 by 22 pixels, so column 1, row 2 gives a button from x
            // 520 to 685 at y 704.
            for (const SGameMenuItem& item : GameMenuItems(game, mode))
                AddButton(345 + 175 * item.Column, 660 + 22 * item.Row, 510 + 175 * item.Column,
                          660 + 22 * item.Row + 20, item.Command, item.Caption);
        }
    }
    // Only the menu items are left-aligned; the six fixed buttons keep their default.
    if (Buttons.GetSize() > kFixedGameButtons)
        for (int i = kFixedGameButtons; i < Buttons.GetSize(); ++i) Buttons[i]->AlignLeft = true;

    // The batting team's lineup.
    const CTeam* batting = game.BattingTeam();
    if (batting) {
        DrawTeamLogo(batting->TeamNumber, 80, 575, 150, 150);
        Panel(19, 7, 485, 323, 275, 215);
        Text(170, 492, 14, kDarkBlue, kCentre, Upper(TeamLabel(*batting)) + " LINEUP");
        Text(30, 515, 1, kBlack, kLeft, "Name");
        Text(165, 515, 1, kGreen, kLeft, "Pos");
        Text(195, 515, 1, kDarkBlue, kLeft, "Bats");
        Text(260, 515, 1, kBlack, kRight, "AVG");
        PaintText(290, 515, "HR");
        PaintText(325, 515, "RBI");
        // Draws nine rules, one under each lineup row, 25 pixels apart from y 535.
        for (int i = 0; i < 9; ++i) Rule(kRule, 9, 535 + 25 * i, 330, 535 + 25 * i);
        for (int i = 0; i < 9; ++i) {
            const int y = 537 + 25 * i;
            Text(12, y, 14, kDarkRed, kLeft, std::to_string(i + 1));
            // The batter's row framed, not shaded: a darker row would hide
            // the green positions and navy hands on the light panel.
            if (i == game.BattingOrderIndex[game.BattingSide]) {
                g_DrawColour = kRed;
                DrawBoxOutline(9, y - 2, 330, y + 23);
                DrawBoxOutline(10, y - 1, 329, y + 22);
            }
            // An empty spot keeps its number, rule and frame but draws no player data.
            const CPlayer* p = CGame::SpotPlayer(batting, i);
            if (!p) continue;
            Text(30, y, 14, FormColour(*p, kBlack, kDarkBlue), kLeft, ShortName(*p));
            Text(165, y, 14, kGreen, kLeft, GetPositionAbbreviation(batting->GameLineup[i].Position));
            Text(200, y, 14, kDarkBlue, kLeft, Hand(p->Bats));
            SetTextColourIndex(kBlack);
            SetTextAnchor(kRight);
            // A postseason game shows the postseason line, and any other game shows the season
            // line.
            if (game.IsPostseasonGame) {
                PaintText(260, y, FormatAverage(p->PostseasonBatting.Average));
                PaintText(290, y, std::to_string(p->PostseasonBatting.HomeRuns));
                PaintText(325, y, std::to_string(p->PostseasonBatting.RunsBattedIn));
            } else {
                PaintText(260, y, FormatAverage(p->SeasonBatting.Average));
                PaintText(290, y, std::to_string(p->SeasonBatting.HomeRuns));
                PaintText(325, y, std::to_string(p->SeasonBatting.RunsBattedIn));
            }
        }
    }

    // The pitcher.
    const std::string firstRow = game.IsPostseasonGame ? "Posts." : "Season";
    Panel(1, 700, 485, 320, 275, 200);
    if (const CPlayer* p = game.Pitcher) {
        Text(865, 488, 5, kWhite, kCentre, "Pitcher: " + First(*p) + " " + Last(*p) + "  (" + Hand(p->Throws) + ")");
        Rule(kRule, 702, 505, 1020, 505);
        Headers(507, {{780, "ERA"}, {803, "G"}, {826, "W"}, {849, "L"}, {872, "S"}, {909, "IP"}, {936, "HA"},
                      {963, "ER"}, {990, "BB"}, {1017, "K"}});
        // The first row follows the game, postseason or season. The second row follows the league:
        // during the postseason it is the season line labelled "Season", otherwise last year's
        // line labelled "Real" or the previous year.
        if (game.IsPostseasonGame)
            SeasonPitchingRow(522, kWhite, firstRow, p->PostseasonPitching);
        else
            SeasonPitchingRow(522, kWhite, firstRow, p->SeasonPitching);
        if (g_League.InPostseason)
            SeasonPitchingRow(537, kLightGrey, SecondRowLabel(), p->SeasonPitching);
        else
            SeasonPitchingRow(537, kLightGrey, SecondRowLabel(), p->LastYearPitching);
        const SplitPitchingLine& today = p->GamePitchingLine;
        // Today passes zeros for the season-only columns, which PitchingRow skips.
        PitchingRow(552, kWhite, "Today", 0, 0, 0, 0, 0, today.Innings, today.Thirds, today.Hits, today.EarnedRuns,
                    today.Walks, today.Strikeouts, true);
        Headers(572, {{780, "ERA"}, {910, "rHA"}, {940, "lHA"}, {970, "Dur"}, {1000, "Hold"}});
        Text(705, 589, 1, kYellow, kLeft, "Ratings", true);
        SetTextAnchor(kRight);
        PaintGameRating(780, 589, p->EraRating);
        // Puts the heads at y 572 and the ratings at 589, the same rows as the ERA and split
        // columns beside them.
        PaintRatingColumns(572, kPitcherRatingColumns, p->PitchingRatings);
        PaintGameRating(910, 589, p->PitchingRatingsVsRight[0]);
        PaintGameRating(940, 589, p->PitchingRatingsVsLeft[0]);
        // Duration shows the starter grade while the fielding side has used one pitcher, and the
        // reliever grade once a second one has come in.
        const bool onlyPitcher = game.PitchersUsed[game.FieldingSide].size() == 1;
        PaintText(970, 589, Grade(onlyPitcher ? p->DurationAsStarter : p->DurationAsReliever));
        PaintText(1000, 589, Grade(p->HoldingRunners));
        Rule(kLightGrey, 702, 609, 1020, 609);
    }

    // The batter.
    if (const CPlayer* b = game.Batter) {
        Text(865, 612, 5, kWhite, kCentre,
             "Batter: " + GetPositionAbbreviation(b->GamePosition) + " " + First(*b) + " " + Last(*b) + "  (" +
                 Hand(b->Bats) + ")");
        Rule(kRule, 702, 627, 1020, 627);
        Headers(629, {{780, "AVG"}, {807, "AB"}, {834, "H"}, {856, "2B"}, {878, "3B"}, {900, "HR"}, {927, "RBI"},
                      {954, "R"}, {981, "BB"}, {1008, "K"}});
        if (game.IsPostseasonGame)
            BattingRow(644, kWhite, firstRow, b->PostseasonBatting, false);
        else
            BattingRow(644, kWhite, firstRow, b->SeasonBatting, false);
        if (g_League.InPostseason)
            BattingRow(659, kLightGrey, SecondRowLabel(), b->SeasonBatting, false);
        else
            BattingRow(659, kLightGrey, SecondRowLabel(), b->LastYearBatting, false);
        BattingRow(674, kWhite, "Today", b->GameBattingLine, true);
        Headers(694, {{928, "rH"}, {956, "rHR"}, {984, "lH"}, {1012, "lHR"}});
        Text(705, 709, 1, kYellow, kLeft, "Ratings", true);
        SetTextAnchor(kRight);
        PaintRatingColumns(694, kBatterRatingColumns, b->BattingRatings);
        PaintGameRating(928, 709, b->BattingRatingsVsRight[0]);
        // Element 3 of each split line is read for the rHR and lHR columns, beside element 0 for
        // rH and lH.
        PaintGameRating(956, 709, b->BattingRatingsVsRight[3]);
        PaintGameRating(984, 709, b->BattingRatingsVsLeft[0]);
        PaintGameRating(1012, 709, b->BattingRatingsVsLeft[3]);
        Text(735, 726, 1, kYellow, kLeft, "Speed");
        Text(815, 726, 1, kWhite, kLeft, ":   " + Grade(b->Speed));
        Text(855, 726, 1, kYellow, kLeft, "Stealing");
        Text(935, 726, 1, kWhite, kLeft, ":   " + Grade(b->StealingAbility));
        Text(735, 741, 1, kYellow, kLeft, "Sac Bunt");
        Text(815, 741, 1, kWhite, kLeft, ":   " + Grade(b->SacrificeBunt));
        Text(855, 741, 1, kYellow, kLeft, "Bunt for Hit");
        Text(935, 741, 1, kWhite, kLeft, ":   " + Grade(b->BuntForHit));
    }

    if (game.Park) {
        const CPark& park = *game.Park;
        // The batter at the plate, in the box of the side he hits from.
        if (const CPlayer* b = game.Batter) {
            // A switch hitter stands in the right box only against a left-handed pitcher; with no
            // pitcher he takes the left box, spot 15.
            const bool fromRight = b->Bats == 'R' || (b->Bats == 'S' && game.Pitcher && game.Pitcher->Throws == 'L');
            const int spot = fromRight ? 14 : 15;
            Panel(1, park.PointX[spot], park.PointY[spot], 150, 25, 220);
            Text(park.PointX[spot] + 75, park.PointY[spot] + 5, 1, FormColour(*b, kWhite, kLightBlue), kCentre,
                 ShortName(*b));
        }
        // The fielders.
        for (int pos = 1; pos <= 9; ++pos) {
            // Positions 1 to 9 also serve as the park's point indexes for the fielders, and an
            // empty position draws nothing.
            const CPlayer* f = game.GetFielder(pos);
            if (!f) continue;
            const int x = park.PointX[pos], y = park.PointY[pos];
            if (pos == POS_PITCHER) {
                Panel(14, x - 10, y, 170, 35, 200);
                // A pitcher counts as tired only when a limit is set and passed, so a limit of 0
                // never turns the name red.
                const bool tired = f->PitchLimit > 0 && f->PitchesThrown > f->PitchLimit;
                Text(x + 75, y + 4, 1, tired ? kRed : kWhite, kCentre, Hand(f->Throws) + "   " + First(*f) + " " + Last(*f),
                     true);
                Text(x + 75, y + 18, 1, kCyan, kCentre,
                     "ERA: " + FormatDecimal(f->SeasonPitching.Era, 2) + ", Pitches: " + std::to_string(f->PitchesThrown) +
                         "/" + std::to_string(f->StrikesThrown),
                     true);
                continue;
            }
            Panel(14, x, y, 150, 35, 200);
            Text(x + 75, y + 4, 1, kWhite, kCentre, GetPositionAbbreviation(pos) + " " + ShortName(*f), true);
            std::string second;
            const std::string pct = FormatAverage(f->FieldingPct[pos]);
            // The catcher's line shows arm and passed balls. Positions up to shortstop get range
            // and fielding percentage, and higher positions add the outfield arm.
            if (pos == POS_CATCHER)
                second = "ARM: " + Grade(f->CatcherArm) + "  PB: " + std::to_string(f->PassedBalls);
            else if (pos <= POS_SHORTSTOP)
                second = "RANGE: " + Grade(f->FieldingRange[pos]) + "  PCT: " + pct;
            else
                second = "R: " + Grade(f->FieldingRange[pos]) + "  PCT: " + pct + "  A: " + Grade(f->OutfieldArm);
            Text(x + 75, y + 18, 1, kYellow, kCentre, second, true);
        }
        // The runners.
        const CPlayer* runners[] = {game.RunnerOnFirst, game.RunnerOnSecond, game.RunnerOnThird};
        for (int base = 0; base < 3; ++base) {
            const CPlayer* r = runners[base];
            if (!r) continue;
            // Bases one to three use the park's points 11 to 13.
            const int x = park.PointX[11 + base], y = park.PointY[11 + base];
            Panel(1, x, y, 150, 35, 220);
            Text(x + 75, y + 4, 1, kWhite, kCentre, ShortName(*r));
            Text(x + 75, y + 18, 1, kLightBlue, kCentre,
                 "Speed: " + Grade(r->Speed) + " Steal: " + Grade(r->StealingAbility) +
                     " SB: " + std::to_string(r->SeasonBatting.StolenBases));
        }
    }

    // The buttons are drawn after the panels so they sit on top.
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    DrawLineScore(game);
    DrawOutOfTownScoreboard(game);
    // A full draw clears the flag, so the next ClearCommentaryBox fades the screen again.
    game.CommentaryBoxFaded = false;
    SetTextColourIndex(kWhite);
    SetTextAnchor(kLeft);
    SetFontNumber(1);
    EndScreenUpdate();

    // The focus goes to the first menu item when a menu is shown, and otherwise to Quit Game at
    // index 0. The size check covers an empty list.
    FocusIndex = Buttons.GetSize() > kFixedGameButtons ? kFixedGameButtons : 0;
    if (Buttons.GetSize() > 0) Buttons[FocusIndex]->Focus();
}

void CScreenGameView::DrawLineScore(CGame& game) {
    const int top = LineScoreTop();
    Panel(0, 165, top, 550, 67, 200);
    // The rows, like the totals below, are indexed by the side value.
    const int rows[2] = {top + 21, top + 42};
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        const CTeam* team = game.TeamOfSide(side);
        if (!team) continue;
        // Once the game is over no side bats, whichever half ended it.
        const bool bats = !game.IsOver && game.BattingSide == side;
        Text(285, rows[side], 14, bats ? kYellow : kWhite, kRight, JoinText(bats ? "*" : "", TeamLabel(*team)));
    }
    // The last column is capped at MAX_LINE_SCORE_INNINGS - 1, the highest inning row read from
    // RunsByInning. The first column follows from it, so a last of 12 gives columns 4 to 12.
    const int last = std::min(LineScoreLastInning(game), MAX_LINE_SCORE_INNINGS - 1);
    const int first = LineScoreFirstInning(last);
    SetFontNumber(14);
    SetTextAnchor(kRight);
    SetTextColourIndex(kYellow);
    // The nine inning heads are always drawn, so in the 3rd they read 1 to 9 while runs fill only
    // three columns.
    for (int k = 0; k < 9; ++k) PaintText(315 + 25 * k, top + 3, std::to_string(first + k));
    int x = 315;
    // In the current inning the half at bat is yellow, and a half without runs yet is left blank.
    // With the away side up and no runs the loop stops before either row; while the away side bats
    // the home row stays blank.
    for (int i = first; i <= last; ++i, x += 25) {
        const bool current = i == game.Inning;
        const int* runs = game.RunsByInning[i];
        const bool awayBats = game.BattingSide == SIDE_AWAY;
        if (current && awayBats && runs[SIDE_AWAY] == 0) break;
        SetTextColourIndex(current && awayBats ? kYellow : kWhite);
        PaintText(x, rows[SIDE_AWAY], std::to_string(runs[SIDE_AWAY]));
        if (current && !awayBats && runs[SIDE_HOME] == 0) break;
        if (!(current && awayBats)) {
            SetTextColourIndex(current ? kYellow : kWhite);
            PaintText(x, rows[SIDE_HOME], std::to_string(runs[SIDE_HOME]));
        }
    }
    SetTextColourIndex(kYellow);
    PaintText(550, top + 3, "R");
    PaintText(580, top + 3, "H");
    PaintText(610, top + 3, "E");
    SetTextColourIndex(kWhite);
    // Totals come from the game's running counts, not from the innings shown, so they stay
    // complete when early innings scroll off.
    const int totals[2][3] = {{game.AwayRuns, game.AwayHits, game.AwayErrors},
                              {game.HomeRuns, game.HomeHits, game.HomeErrors}};
    for (int side : {SIDE_AWAY, SIDE_HOME})
        for (int c = 0; c < 3; ++c) PaintText(550 + 30 * c, rows[side], std::to_string(totals[side][c]));
    SetTextColourIndex(kYellow);
    PaintText(660, top + 3, "B");
    PaintText(680, top + 3, "S");
    PaintText(700, top + 3, "O");
    SetTextColourIndex(kWhite);
    // The count sits in the away row, under B, S and O.
    PaintText(660, rows[SIDE_AWAY], std::to_string(game.Balls));
    PaintText(680, rows[SIDE_AWAY], std::to_string(game.Strikes));
    PaintText(700, rows[SIDE_AWAY], std::to_string(game.Outs));
}

void CScreenGameView::DrawOutOfTownScoreboard(CGame& game) {
    const int slot = game.ScoreboardIndex;
    // Nothing is drawn unless the scoreboard is on and the slot holds a game with both teams.
    if (!game.ShowScoreboard || slot < 0 || slot >= kOutOfTownSlots || !game.OutOfTownGames[slot]) return;
    const CGame& other = *game.OutOfTownGames[slot];
    if (!other.AwayTeam() || !other.HomeTeam()) return;
    const int top = LineScoreTop();
    Panel(0, 720, top, 125, 67, 255);
    Text(725, top + 5, 5, kYellow, kLeft, "Elsewhere:");
    const int rows[2] = {top + 21, top + 35};
    const int totals[2][3] = {{other.AwayRuns, other.AwayHits, other.AwayErrors},
                              {other.HomeRuns, other.HomeHits, other.HomeErrors}};
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        Text(725, rows[side], 1, kWhite, kLeft, ReadFixedBuffer(other.TeamOfSide(side)->Abbreviation));
        SetTextAnchor(kRight);
        for (int c = 0; c < 3; ++c) PaintText(770 + 20 * c, rows[side], std::to_string(totals[side][c]));
    }
    // A finished game shows F; otherwise the inning and its suffix stand on the row of the side at
    // bat.
    if (other.IsOver)
        Text(827, top + 35, 1, kCyan, kRight, "F");
    else
        Text(837, rows[other.BattingSide == SIDE_HOME ? SIDE_HOME : SIDE_AWAY], 1, kCyan, kRight,
             std::to_string(other.Inning) + GetOrdinalSuffix(other.Inning));
    Text(842, top + 50, 1, kLightGrey, kRight, "Click for boxscores");
    SetTextAnchor(kLeft);
    SetTextColourIndex(kWhite);
    // Presents the back buffer itself, even when DrawGameScreen calls it before EndScreenUpdate.
    PresentBackBuffer();
}
