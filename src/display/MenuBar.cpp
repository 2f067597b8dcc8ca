/*
 * Draws and runs the menu bars: a bar lays its menus' title cells out left to right, and each menu
 * stacks its items in rows below its title. Every pass of a modal loop calls CMenuBar::Update,
 * which opens a menu when the mouse is over its title, closes it when the mouse wanders off, and
 * moves the single highlight. A left click then goes to TakeChoice, which waits for the release
 * and writes the command. While a menu is open, the back-buffer pixels under its box sit in
 * g_SaveUnder and go back on Close, and g_OpenMenu tracks the one open menu that Update and
 * CloseOpenMenu close.
 */
#include "display/MenuBar.h"

#include <utility>

#include "display/CoveredAreas.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "records/League.h"
#include "records/TextHelpers.h"

CMenuBar* g_MenuBar = nullptr;
CPullDownMenu* g_OpenMenu = nullptr;

namespace {

// The bar of windowed mode ends here and names the league.
constexpr int kWindowedBarRight = 1022;

} // namespace

CMenuItem::CMenuItem(int command, std::string text, int x, int y, int width, int height)
    : Command(command), Text(std::move(text)), X(x), Y(y), Width(width), Height(height) {}

void CMenuItem::DrawText(int colour) {
    SetFontNumber(1);
    SetTextAnchor(0);
    SetTextColourIndex(colour);
    if (Text.empty()) {
        g_DrawColour = 4;
        DrawLineSegment(X + 1, Y + 8, X + Width - 1, Y + 8);
    } else {
        PaintText(X + 10, Y + 1, Text);
    }
}

void CMenuItem::Draw() {
    DrawTranslucentTexture(g_MenuTexture, X, Y, Width, Height, 235);
    DrawText(0);
}

void CMenuItem::DrawPlain() { DrawText(0); }
void CMenuItem::DrawHighlighted() { DrawText(12); }

bool CMenuItem::Contains(int mx, int my) const {
    // The right edge is inclusive and the bottom edge is not. An item at Y 20 with height 20
    // covers rows 20 to 39, so stacked items never both contain a point.
    return X <= mx && mx <= X + Width && Y <= my && my <= Y + Height - 1;
}

CPullDownMenu::CPullDownMenu(int x, int y, int width, int itemHeight, std::string title)
    : X(x), Y(y), Width(width), ItemHeight(itemHeight), Title(std::move(title)) {}

CPullDownMenu::~CPullDownMenu() {
    if (g_OpenMenu == this) g_OpenMenu = nullptr;
    Items.DeleteAll();
}

void CPullDownMenu::AddItem(const std::string& text, int command) {
    // Row 0 is the title, so with Y 0 and item height 20 the first item goes at 20 and the second
    // at 40.
    const int y = Y + ItemHeight * (Items.GetSize() + 1);
    Items.Add(new CMenuItem(command == 0 ? -1 : command, text, X, y, Width, ItemHeight));
}

// This is the title row, the item rows and 2 pixels of outline. For example, three items of height
// 20 give 82. The same height is used to save and to restore, so the two always match.
int CPullDownMenu::BoxHeight() const { return ItemHeight * (Items.GetSize() + 1) + 2; }

void CPullDownMenu::Open() {
    if (IsOpen) return;
    // The box is width + 1 by BoxHeight, copied to 0, 0 of the 800 x 750 save-under.
    g_SaveUnder.CopyRect(g_BackBuffer, {X, Y, Width + 1, BoxHeight()}, 0, 0);
    for (int i = 0; i < Items.GetSize(); ++i) Items.GetAt(i)->Draw();
    g_DrawColour = 5;
    DrawBoxOutline(X, Y + ItemHeight - 1, X + Width, Y + ItemHeight * (Items.GetSize() + 1));
    PresentBackBuffer();
    IsOpen = true;
}

void CPullDownMenu::Close() {
    IsOpen = false;
    g_BackBuffer.CopyRect(g_SaveUnder, {0, 0, Width + 1, BoxHeight()}, X, Y);
    ReportCoveredArea(X, Y, Width + 1, BoxHeight(), 255);
    for (int i = 0; i < Items.GetSize(); ++i) Items.GetAt(i)->Highlighted = false;
}

void CPullDownMenu::Update() {
    const int mx = MouseX();
    const int my = MouseY();
    if (IsOpen) {
        // The menu stays open up to 30 pixels below its last item. With Y 0, height 20 and three
        // items, the mouse may go down to row 110.
        const int slackBottom = Y + ItemHeight * (Items.GetSize() + 1) + 30;
        if (mx < X || mx > X + Width || my > slackBottom || my < Y) {
            Close();
            g_OpenMenu = nullptr;
            PresentBackBuffer();
            return;
        }
    } else if (X + 1 <= mx && mx <= X + Width - 1 && Y <= my && my <= Y + ItemHeight) {
        // Another menu that is open is closed first, so only one set of saved pixels is ever in
        // use.
        if (g_OpenMenu) g_OpenMenu->Close();
        g_OpenMenu = this;
        Open();
        PresentBackBuffer();
    }
    if (!IsOpen) return;
    for (int i = 0; i < Items.GetSize(); ++i) {
        CMenuItem* item = Items.GetAt(i);
        // Only a move onto a new item redraws anything. Staying on the highlighted item does
        // nothing.
        if (!item->Contains(mx, my) || item->Highlighted) continue;
        for (int j = 0; j < Items.GetSize(); ++j) {
            CMenuItem* other = Items.GetAt(j);
            if (!other->Highlighted) continue;
            other->DrawPlain();
            other->Highlighted = false;
        }
        item->Highlighted = true;
        item->DrawHighlighted();
        PresentBackBuffer();
    }
}

void CPullDownMenu::DrawTitle() {
    g_DrawColour = 1;
    DrawLineSegment(X + Width, Y, X + Width, Y + ItemHeight);
    SetFontNumber(1);
    SetTextColourIndex(0);
    SetTextAnchor(6);
    PaintText(X + Width / 2, Y + 2, Title);
}

CMenuBar::CMenuBar(int left, int top, int right, int bottom)
    : Left(left), Right(right), Top(top), Bottom(bottom), NextMenuX(left), Height(bottom - top) {}

CMenuBar::~CMenuBar() { Menus.DeleteAll(); }

CPullDownMenu* CMenuBar::AddMenu(const std::string& title, int width) {
    auto* menu = new CPullDownMenu(NextMenuX, Top, width, Height, title);
    Menus.Add(menu);
    NextMenuX += width;
    // No menu is open after this, even if one was before the bar was rebuilt.
    g_OpenMenu = nullptr;
    return menu;
}

void CMenuBar::Draw() {
    g_DrawColour = COLOUR_WHITE;
    FillBox(Left, Top, Right, Bottom);
    // Only a bar ending at 1022 shows the league name, right-aligned at 1000.
    if (Right == kWindowedBarRight) {
        SetFontNumber(1);
        SetTextColourIndex(1);
        SetTextAnchor(2);
        PaintText(1000, Top + 1, "LEAGUE: " + ReadFixedBuffer(g_League.Name));
    }
    for (int i = 0; i < Menus.GetSize(); ++i) Menus.GetAt(i)->DrawTitle();
}

void CMenuBar::Update() {
    for (int i = 0; i < Menus.GetSize(); ++i) Menus.GetAt(i)->Update();
}

void CMenuBar::TakeChoice() {
    for (int i = 0; i < Menus.GetSize(); ++i) {
        CPullDownMenu* menu = Menus.GetAt(i);
        if (!menu->IsOpen) continue;
        for (int j = 0; j < menu->Items.GetSize(); ++j) {
            CMenuItem* item = menu->Items.GetAt(j);
            if (!item->Contains(MouseX(), MouseY())) continue;
            WaitLeftRelease();
            // The command is taken only if the release also falls on the same item. Releasing
            // elsewhere leaves 0, and an item added with command 0 gives -1.
            g_ScreenCommand = item->Contains(MouseX(), MouseY()) ? item->Command : 0;
            menu->IsOpen = false;
            g_OpenMenu = nullptr;
            menu->Close();
            PresentBackBuffer();
            return;
        }
    }
}

void CloseOpenMenu() {
    if (!g_OpenMenu) return;
    g_OpenMenu->Close();
    g_OpenMenu = nullptr;
    // Unlike CPullDownMenu::Close, this presents the restored pixels.
    PresentBackBuffer();
}
