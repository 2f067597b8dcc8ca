#pragma once
// "MASTER HTML EXPORT OPTIONS": the settings of the league web site (the
// folder, the colours, the days of box scores and what the site includes),
// shown and changed before the export. Changes stay in g_League whichever
// way the screen is left; only CONTINUE starts the export.
//
//   CHtmlExportOptionsScreen options;
//   options.Draw();
//   if (options.Run() == HTML_EXPORT_CONTINUE) ExportLeagueSite();
#include <string>

#include "display/ButtonPage.h"
#include "display/PopupBackdrop.h"

constexpr int HTML_EXPORT_CONTINUE = 1000;

// "Last <days> Days", or "NONE" for 0.
std::string BoxScoreDaysText(int days);
// The most days of box scores the site may show: a year's calendar. The
// prompt takes no more digits and refuses a larger number with a notice.
inline constexpr int kMaxBoxScoreDays = 365;

class CHtmlExportOptionsScreen : public CButtonPage {
public:
    void Draw();
    // HTML_EXPORT_CONTINUE for CONTINUE; 0 for Cancel, Escape or a window
    // close (which stays pending for the caller).
    int Run();

private:
    void Act(int command);
    // The faded screen under the framed panel and its ornate edge: each
    // drawing starts from it, so nothing of a prompt or a value shown before
    // stays under the translucent panel.
    CPopupBackdrop backdrop_{{175, 145, 670, 510}};
};

// The menu command: the screen, then the export when it ends with CONTINUE.
// Always true (the command is carried out).
bool RunHtmlExport();

// The leading decimal number of a typed answer (blanks and a sign may come
// first; 0 when there is none), held to the range of an int.
int LeadingNumber(const std::string& text);
