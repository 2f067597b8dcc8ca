/*
 * Lets the user edit one ballpark record on screen and check its coordinates on a test page. The
 * constructor loads park ParkNumber into Park, SelectBallpark builds a menu of every park, and
 * Draw rebuilds Buttons for either the editor page or the test page. Run polls the menus, mouse
 * and keys, hands each resulting g_ScreenCommand to OnCommand, and redraws. OnCommand prompts for
 * a value and writes it into Park. Park is saved as one step when another park is chosen, when a
 * picture is set and when the screen is destroyed.
 */
#include "setup/screens/BallparkEditorScreen.h"

#include <algorithm>
#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/ScreenButton.h"
#include "display/ScreenPictures.h"
#include "display/Text.h"
#include "platform/Files.h"
#include "records/NameTables.h"
#include "records/TextHelpers.h"
#include "setup/ParkEditing.h"

namespace {

// Command numbers of the page's buttons; the ranged ones add an index, e.g. the centerfield wall
// (index 3) is 24, the Y of point 5 is 205 and park 12 of the menu is 312. The rows of kFactorRows
// use 5 to 10.
enum : int {
    kName = 1,
    kType = 2,
    kSurface = 3,
    kCapacity = 4,
    kFenceBase = 11,  // + 0..6
    kWallBase = 21,   // + 0..6
    kPicture = 50,
    kFieldPicture = 51,
    kTestPage = 99,
    kPointXBase = 100,  // + point
    kPointYBase = 200,  // + point
    kParkChoiceBase = 300,  // + park
};

// Menu commands for parks above this number are ignored by ChoosePark.
constexpr int kMaxChosenPark = 100;
constexpr const char* kTypeNames[] = {"Open Ballpark", "Dome", "Retractable Roof"};
constexpr const char* kSurfaceNames[] = {"Grass", "Astro Turf"};
constexpr const char* kDimensionLabels[] = {"Leftfield Line:", "Leftfield:",  "Left-Centerfield:",
                                            "Centerfield:",    "Right-Centerfield:", "Rightfield:",
                                            "Rightfield Line:"};
constexpr const char* kOtherPointLabels[] = {"Runner on 1st:", "Runner on 2nd:", "Runner on 3rd:", "RH Batter:",
                                             "LH Batter:",     "Field Start:",   "Field Dimensions:"};

// A split factor of the factors panel.
struct FactorRow {
    int Command, Top;
    const char* Caption;
    // A pointer to the CPark member, so one loop both draws and edits every row.
    std::int16_t CPark::*Field;
    const char* Prompt;
};
constexpr FactorRow kFactorRows[] = {
    {5, 215, "Doubles:", &CPark::DoublesFactor, "Enter 2B factor:"},
    {6, 240, "Triples:", &CPark::TriplesFactor, "Enter 3B factor:"},
    {7, 290, "AVG of RHB:", &CPark::AvgFactorVsRight, "Enter AVG vs R factor:"},
    {8, 315, "HR of RHB:", &CPark::HrFactorVsRight, "Enter HR vs R factor:"},
    {9, 340, "AVG of LHB:", &CPark::AvgFactorVsLeft, "Enter AVG vs L factor:"},
    {10, 365, "HR of LHB:", &CPark::HrFactorVsLeft, "Enter HR vs L factor:"},
};

// Out-of-range values print as empty text, e.g. a park type of 5.
const char* Word(const char* const* words, int count, int value) { return value >= 0 && value < count ? words[value] : ""; }

// The typed number of at most `length` characters; nothing when a window
// close cancelled the prompt.
std::optional<int> AskNumber(const std::string& prompt, const std::string& hint, std::size_t length) {
    const auto typed = AskTextUnlessClosed(prompt, hint, length);
    if (!typed) return std::nullopt;
    return ReadTypedNumber(*typed);
}

void Label(int x, int y, const std::string& text, int font = 5, int colour = COLOUR_WHITE) {
    SetText(font, colour, 0);
    PaintText(x, y, text);
}

} // namespace

CBallparkEditorScreen::CBallparkEditorScreen() { LoadParkFresh(Park, ParkNumber); }

CBallparkEditorScreen::~CBallparkEditorScreen() {
    // Edits made on the screen are saved when it goes away.
    SaveParkAsOneStep(Park, ParkNumber);
    Buttons.DeleteAll();
}

void CBallparkEditorScreen::SelectBallpark() {
    MenuBar = std::make_unique<CMenuBar>(735, 90, 950, 107);
    CPullDownMenu* menu = MenuBar->AddMenu("Select Ballpark", 215);
    // Each park record is loaded only to read its name; choosing it sends kParkChoiceBase plus its
    // number.
    for (int n = 1; n <= LoadParkCount(); ++n) {
        CPark park;
        LoadParkFresh(park, n);
        menu->AddItem(ReadFixedBuffer(park.Name), kParkChoiceBase + n);
    }
}

void CBallparkEditorScreen::ChoosePark(int n) {
    if (n < 1 || n > kMaxChosenPark) return;
    // The current park is saved before another replaces it, so its edits are kept.
    SaveParkAsOneStep(Park, ParkNumber);
    ParkNumber = n;
    LoadParkFresh(Park, n);
    LoadParkBackground(n);
}

void CBallparkEditorScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    // The buttons are rebuilt on each draw, so the set always matches the page shown; focus then
    // returns to the first one.
    Buttons.DeleteAll();
    if (TestPage) DrawTestPage();
    else DrawEditorPage();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    EndScreenUpdate();
    Focus = 0;
    if (!Buttons.IsEmpty()) Buttons[0]->Focus();
}

void CBallparkEditorScreen::DrawEditorPage() {
    auto add = [this](int left, int top, int right, int bottom, int command, const std::string& caption) {
        Buttons.Add(new CScreenButton(left, top, right, bottom, command, caption));
    };
    SelectPanelTile(1);
    DrawFramedPanel(20, 60, 980, 670, 200);
    SelectPanelTile(14);
    DrawPanel(50, 80, 920, 65, 220);
    DrawPanel(50, 155, 340, 250, 200);
    DrawPanel(425, 155, 255, 250, 200);
    DrawPanel(715, 155, 255, 250, 200);
    DrawPanel(50, 420, 920, 45, 220);
    DrawPanel(50, 480, 920, 235, 220);

    add(70, 90, 190, 110, kName, "Ballpark Name:");
    Label(200, 93, ReadFixedBuffer(Park.Name));
    add(70, 115, 190, 135, kType, "Type:");
    Label(200, 118, Word(kTypeNames, 3, Park.ParkType));
    add(445, 115, 565, 135, kSurface, "Surface:");
    Label(575, 118, Word(kSurfaceNames, 2, Park.Surface));
    add(735, 115, 855, 135, kCapacity, "Capacity:");
    Label(865, 118, std::to_string(Park.Capacity));

    // AVG and Homeruns are labels without buttons; after each split-factor edit OnCommand calls
    // ComputeSummaryFactors.
    Label(70, 165, "Ballpark Factors (100=Average):", 6, 6);
    Label(70, 193, "AVG:", 6);
    Label(180, 193, std::to_string(Park.AvgFactor), 6);
    Label(70, 268, "Homeruns:", 6);
    Label(180, 268, std::to_string(Park.HrFactor), 6);
    for (const FactorRow& row : kFactorRows) {
        add(70, row.Top, 170, row.Top + 20, row.Command, row.Caption);
        Label(180, row.Top + 3, std::to_string(Park.*row.Field));
    }

    Label(445, 165, "Outfield Dimensions:", 6, 6);
    Label(735, 165, "Wall Heights:", 6, 6);
    for (int k = 0; k < 7; ++k) {
        // Seven rows 29 pixels apart: k 3, centerfield, sits at 279.
        const int top = 192 + 29 * k;
        add(445, top, 585, top + 20, kFenceBase + k, kDimensionLabels[k]);
        Label(595, top + 3, std::to_string(Park.FenceDistance[k]) + " ft");
        add(735, top, 875, top + 20, kWallBase + k, kDimensionLabels[k]);
        Label(885, top + 3, std::to_string(Park.WallHeight[k]) + " ft");
    }

    add(70, 430, 320, 455, kPicture, "Picture File:");
    Label(330, 436, ToUpperText(ReadFixedBuffer(Park.PictureFile)));
    add(510, 430, 760, 455, kFieldPicture, "In-Game Field Picture:");
    Label(770, 436, ToUpperText(ReadFixedBuffer(Park.FieldPictureFile)));

    SetText(6, 6, 6);
    PaintShadowText(510, 490, "COORDINATES OF FIELD AND PLAYERS (Dimensions: 1024x768)");
    auto pointRow = [&](int j, int top, int labelX, const std::string& label, int buttonX) {
        Label(labelX, top + 3, label, 5, 6);
        // The kFieldDimensionsPoint row edits the field picture's width and height instead of a
        // position.
        const bool dimensions = j == kFieldDimensionsPoint;
        add(buttonX, top, buttonX + 50, top + 20, kPointXBase + j, dimensions ? "Width:" : "X:");
        Label(buttonX + 60, top + 3, std::to_string(Park.PointX[j]));
        add(buttonX + 100, top, buttonX + 150, top + 20, kPointYBase + j, dimensions ? "Height:" : "Y:");
        Label(buttonX + 160, top + 3, std::to_string(Park.PointY[j]));
    };
    // Points 1-9 are the fielding positions and 11-17 the other points; e.g. point 14 is labelled
    // "RH Batter:".
    for (int j = 1; j <= 9; ++j) pointRow(j, 510 + 22 * (j - 1), 70, GetPositionName(j) + ":", 170);
    for (int j = 11; j <= 17; ++j) pointRow(j, 510 + 22 * (j - 11), 420, kOtherPointLabels[j - 11], 550);
    add(790, 510, 940, 664, kTestPage, "TEST COORDINATES");

    if (g_MenuBar) g_MenuBar->Draw();
    if (MenuBar) MenuBar->Draw();
}

void CBallparkEditorScreen::DrawTestPage() {
    // Width and height are clamped to at least 1 pixel each.
    const int width = std::max<int>(Park.PointX[kFieldDimensionsPoint], 1);
    const int height = std::max<int>(Park.PointY[kFieldDimensionsPoint], 1);
    // The picture is drawn only when its name is accepted and a scaled picture comes back, with
    // its corner at point 16, Field Start.
    const std::string field = ReadFixedBuffer(Park.FieldPictureFile);
    // Read and scaled once while the file is unchanged, however large.
    if (CheckPictureName(field) == PictureNameCheck::Accepted)
        if (const plat::Surface* picture = ScaledPicture(GraphicsPath(field), width, height))
            BlitSurface(*picture, Park.PointX[16], Park.PointY[16], width, height, 0);
    // The top panels sit 20 pixels higher in full-screen mode.
    const int t = g_FullScreen ? 10 : 30;
    struct Fixed {
        int X, Y, Width, Height, Alpha, Tile;
    };
    const Fixed fixed[] = {{865, t - 5, 150, 105, 200, 10}, {8, t - 5, 142, 105, 200, 10}, {720, t, 125, 67, 255, 0},
                           {165, t, 550, 67, 200, 0},       {333, 670, 364, 90, 200, 14},  {7, 485, 323, 275, 215, 19},
                           {700, 485, 320, 275, 200, 1}};
    for (const Fixed& f : fixed) {
        SelectPanelTile(f.Tile);
        DrawPanel(f.X, f.Y, f.Width, f.Height, f.Alpha);
    }
    // Each box is 150 pixels wide at its point, with its text at x + 75, half that width.
    auto box = [this](int point, int tile, int boxHeight, int alpha, const std::string& text, int textY, bool shadow) {
        const int x = Park.PointX[point], y = Park.PointY[point];
        SelectPanelTile(tile);
        DrawPanel(x, y, 150, boxHeight, alpha);
        SetText(1, COLOUR_WHITE, 6);
        if (shadow) PaintShadowText(x + 75, y + textY, text);
        else PaintText(x + 75, y + textY, text);
    };
    box(14, 14, 25, 220, "RH Batter", 5, false);
    box(15, 14, 25, 220, "LH Batter", 5, false);
    box(2, 14, 35, 200, "Catcher", 11, true);
    for (int j = 3; j <= 9; ++j) box(j, 14, 35, 200, GetPositionName(j), 11, true);
    box(11, 1, 35, 220, "Runner 1st Base", 11, false);
    box(12, 1, 35, 220, "Runner 2nd Base", 11, false);
    box(13, 1, 35, 220, "Runner 3rd Base", 11, false);
    // The pitcher's box is drawn last, on top of any box it overlaps.
    box(1, 14, 35, 200, "Pitcher", 11, true);
    // The test page's only button toggles back through kTestPage.
    Buttons.Add(new CScreenButton(410, 700, 610, 730, kTestPage, "RETURN TO EDITOR"));
}

void CBallparkEditorScreen::Run() {
    for (;;) {
        g_ScreenCommand = 0;
        // The menu bars are updated and take clicks only on the editor page, where they are drawn.
        if (!TestPage) {
            if (g_MenuBar) g_MenuBar->Update();
            if (MenuBar) MenuBar->Update();
        }
        if (PollLeftClick()) {
            if (!TestPage && g_MenuBar) g_MenuBar->TakeChoice();
            // A click goes to the main menu first, to the park menu only when that chose nothing,
            // and to the buttons only when neither did.
            if (!TestPage && g_ScreenCommand == 0 && MenuBar) MenuBar->TakeChoice();
            if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
        }
        if (g_ScreenCommand == 0) {
            // Keys are read only when no click gave a command: Escape means back, the arrows move
            // the focus.
            const int key = PumpOneMessage();
            if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
            else if (key == KEY_LEFT || key == KEY_UP) FocusPreviousButton(Buttons, Focus);
            else if (key == KEY_RIGHT || key == KEY_DOWN) FocusNextButton(Buttons, Focus);
        }
        const int command = g_ScreenCommand;
        // Commands 2000-2299, back and quit end the screen with g_ScreenCommand still set; any
        // other command is carried out and the screen redrawn.
        if ((command >= 2000 && command <= 2299) || command == CMD_BACK || command == CMD_QUIT) return;
        if (command == 0) continue;
        OnCommand(command);
        g_ScreenCommand = 0;
        Draw();
    }
}

void CBallparkEditorScreen::AskPicture(bool fieldPicture) {
    // The name must pass CheckPictureName and exist in the graphics folder; otherwise a notice
    // shows and the park is left untouched.
    const auto answer = AskTextUnlessClosed("Enter File Name: ", "(Must be in \\GRAPHICS folder)",
                                            static_cast<std::size_t>(kParkPictureNameWidth));
    if (!answer) return;
    const std::string& typed = *answer;
    switch (CheckPictureName(typed)) {
    case PictureNameCheck::TooLong: ShowNotice("The file name is too long.", "(Max. 20 characters)"); return;
    case PictureNameCheck::NotPlain: ShowNotice("FILE NOT FOUND !", ""); return;
    case PictureNameCheck::Accepted: break;
    }
    if (!plat::FileExists(GraphicsPath(typed))) {
        ShowNotice("FILE NOT FOUND !", "");
        return;
    }
    char* field = fieldPicture ? Park.FieldPictureFile : Park.PictureFile;
    CopyToFixedBuffer(typed, field, kParkPictureNameWidth);
    // A new picture is saved at once, and a new ballpark picture also reloads the background.
    SaveParkAsOneStep(Park, ParkNumber);
    if (!fieldPicture) LoadParkBackground(ParkNumber);
}

void CBallparkEditorScreen::OnCommand(int command) {
    for (const FactorRow& row : kFactorRows) {
        if (row.Command != command) continue;
        // The typed value goes through ParkFieldValue; the summary factors are recomputed even
        // when the prompt was cancelled.
        if (const auto n = AskNumber(row.Prompt, "(1-200)", TypedNumberLength(200))) Park.*row.Field = ParkFieldValue(*n);
        Park.ComputeSummaryFactors();
        return;
    }
    if (command >= kFenceBase && command < kFenceBase + 7) {
        if (const auto n = AskNumber("Enter distance:", "(In feet)", TypedNumberLengthOf<std::int16_t>()))
            Park.FenceDistance[command - kFenceBase] = ParkFieldValue(*n);
    } else if (command >= kWallBase && command < kWallBase + 7) {
        if (const auto n = AskNumber("Enter height:", "(In feet)", TypedNumberLengthOf<std::int16_t>()))
            Park.WallHeight[command - kWallBase] = ParkFieldValue(*n);
    } else if (command > kPointXBase && command < kPointXBase + kParkPointCount) {
        const int j = command - kPointXBase;
        if (const auto n = AskNumber("Enter X-Coordinate:", "(Range between 0 and 1024)", TypedNumberLength(1024)))
            Park.PointX[j] = ParkPointX(j, *n);
    } else if (command > kPointYBase && command < kPointYBase + kParkPointCount) {
        const int j = command - kPointYBase;
        if (const auto n = AskNumber("Enter Y-Coordinate:", "(Range between 0 and 768)", TypedNumberLength(768)))
            Park.PointY[j] = ParkPointY(j, *n);
    } else if (command > kParkChoiceBase && command <= kParkChoiceBase + kMaxChosenPark) {
        ChoosePark(command - kParkChoiceBase);
    } else {
        switch (command) {
        case kName:
            if (const auto name = AskNameUnlessClosed("Enter new name:", "", std::min<std::size_t>(40, sizeof Park.Name)))
                CopyToFixedBuffer(*name, Park.Name, sizeof Park.Name);
            break;
        // Type cycles 0, 1, 2, 0 and surface 0, 1, 0; a value out of range restarts at 0.
        case kType: Park.ParkType = static_cast<std::int16_t>(Park.ParkType >= 2 || Park.ParkType < 0 ? 0 : Park.ParkType + 1); break;
        case kSurface: Park.Surface = static_cast<std::int16_t>(Park.Surface >= 1 || Park.Surface < 0 ? 0 : Park.Surface + 1); break;
        case kCapacity:
            if (const auto n = AskNumber("Enter seating capacity:", "", TypedNumberLength(kMaxParkCapacity))) Park.Capacity = *n;
            break;
        case kPicture: AskPicture(false); break;
        case kFieldPicture: AskPicture(true); break;
        case kTestPage: TestPage = !TestPage; break;
        default: break;
        }
    }
}

void RunBallparkEditorScreen(void (*buildMainMenu)()) {
    // The first background shown is park 1's; the editor is destroyed on return, which saves its
    // park.
    if (buildMainMenu) buildMainMenu();
    auto editor = std::make_unique<CBallparkEditorScreen>();
    editor->SelectBallpark();
    LoadParkBackground(1);
    editor->Draw();
    editor->Run();
}
