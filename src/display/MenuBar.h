#pragma once
// Menu bars and their pull-down menus. A title opens its menu when the mouse
// rests on it; a click on an item puts the item's command into
// g_ScreenCommand. An open menu is drawn straight onto the back buffer and
// the pixels under it are kept in g_SaveUnder until it closes. At most one
// menu of all bars is open (g_OpenMenu).
#include <string>

#include "records/ItemArray.h"

class CMenuItem : public CObject {
public:
    CMenuItem(int command, std::string text, int x, int y, int width, int height);

    // With the menu texture behind it (when the menu opens).
    void Draw();
    // Only the text, over what is there.
    void DrawPlain();
    void DrawHighlighted();
    bool Contains(int mx, int my) const;

    int Command;       // -1 for an item added with command 0
    std::string Text;  // empty: a separator line
    int X, Y, Width, Height;
    bool Highlighted = false;

private:
    void DrawText(int colour);
};
using CMenuItemArray = TItemArray<CMenuItem>;

class CPullDownMenu : public CObject {
public:
    CPullDownMenu(int x, int y, int width, int itemHeight, std::string title);
    ~CPullDownMenu() override;
    CPullDownMenu(const CPullDownMenu&) = delete;
    CPullDownMenu& operator=(const CPullDownMenu&) = delete;

    // Text "" with command 0 adds a separator.
    void AddItem(const std::string& text, int command);
    void Open();
    // Puts the saved pixels back; does not present.
    void Close();
    // The hover step with the mouse position of the last message.
    void Update();
    void DrawTitle();
    // Bottom of the open menu's box (exclusive of the save-under's slack).
    int BoxHeight() const;

    bool IsOpen = false;
    int X, Y, Width, ItemHeight;
    std::string Title;
    CMenuItemArray Items;  // owned
};
using CPullDownMenuArray = TItemArray<CPullDownMenu>;

class CMenuBar : public CObject {
public:
    CMenuBar(int left, int top, int right, int bottom);
    ~CMenuBar() override;
    CMenuBar(const CMenuBar&) = delete;
    CMenuBar& operator=(const CMenuBar&) = delete;

    // Appends a menu whose title cell is `width` wide; returns it for its
    // items. Leaves no menu open (g_OpenMenu = null).
    CPullDownMenu* AddMenu(const std::string& title, int width);
    void Draw();
    // Every modal loop calls it once per pass.
    void Update();
    // A screen's click handler calls it on a left click.
    void TakeChoice();

    int Left, Right, Top, Bottom;
    int NextMenuX;
    int Height;
    CPullDownMenuArray Menus;  // owned
};

// The main menu bar (built by the shell) and the one open menu of any bar.
extern CMenuBar* g_MenuBar;
extern CPullDownMenu* g_OpenMenu;

// Closes the open menu of any bar, if one is, putting back what lay under it.
void CloseOpenMenu();
