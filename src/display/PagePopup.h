#pragma once
// A popup over the current screen that shows a report page under a title,
// with a row of buttons and the modal loop shared by the viewers: keys
// scroll the page and move the focus, Print and HTML Export act on the
// page, Close or Escape end it. A viewer supplies its title, its buttons
// and the commands of its own buttons.
#include <memory>
#include <span>
#include <string>

#include "display/ReportPage.h"
#include "display/ScreenButton.h"
#include "platform/Surface.h"
#include "records/ItemArray.h"

struct SPopupButton {
    int Left, Top, Right, Bottom;
    int Command;
    const char* Caption;
};

// "Print", "HTML Export" and "Close" under a section viewer's page.
extern const SPopupButton kSectionViewerButtons[3];

class CPagePopup : public CObject {
public:
    // Where the popup and its report page sit.
    struct Layout {
        plat::Rect Popup{145, 100, 720, 585};
        // Opaque by default: what lies beneath (a game's commentary box)
        // must not show through the page being read.
        int Alpha = 255;
        int PageRows = 30, PageX = 155, PageY = 150, PageWidth = 700;
    };

    // The wide viewer with a "Select Section" menu over its page (a team's
    // news and reports, the league history).
    static Layout SectionViewerLayout(int alpha);

    ~CPagePopup() override;
    CPagePopup(const CPagePopup&) = delete;
    CPagePopup& operator=(const CPagePopup&) = delete;

    void Draw();
    // Returns when the popup is closed (Close or Escape), g_ScreenCommand 0.
    void Run();
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();
    void HandleMouse();

    CScreenButtonArray Buttons;  // owned; rebuilt by Draw
    int FocusIndex = 0;
    std::unique_ptr<CReportPage> Page;
    bool Faded = false;  // the screen darkens only at the first drawing

protected:
    // titlePanel: where the title's panel sits; the title is centred at x 510.
    explicit CPagePopup(plat::Rect titlePanel);
    CPagePopup(plat::Rect titlePanel, const Layout& layout);

    virtual std::string TitleText() const = 0;
    virtual std::span<const SPopupButton> ButtonRow() const = 0;
    // A command of one of the viewer's own buttons.
    virtual void OnCommand(int /*command*/) {}
    // A viewer's own widgets over the page (a section menu): drawn last,
    // hovered once per pass and offered a left click before the page.
    virtual void DrawExtras() {}
    virtual void HoverExtras() {}
    virtual void ClickExtras() {}

private:
    Layout layout_;
    plat::Rect titlePanel_;
    plat::Surface saveUnder_;  // the screen under the popup as the first drawing found it
};
