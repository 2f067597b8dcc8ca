#pragma once
// The league web site: every page the export options include, written into
// the site folder. Each page is made by a page writer filling the report file
// (or is one of the league's logs as it stands) and converted into HTML
// (display/HtmlPage.h), which escapes every text of the league and saves the
// page whole. Page names are the site's own (reports/site/SitePages.h), so
// nothing is written outside the folder; a link in the folder named like a
// page is replaced, never followed.
#include <string>

// The site folder of the settings (g_League.HtmlFolder): a relative folder
// lies in the program folder; an empty setting is the default folder.
std::string SiteFolderPath();
// Creates the folder and any missing folder above it; true when it exists.
bool CreateSiteFolder(const std::string& folder);

struct SSiteExportResult {
    int Pages = 0;           // pages written
    // The page the folder did not take, else the first page whose report
    // failed; empty when every page was written.
    std::string FailedPage;
    std::string Reason;  // why the folder did not take it (the file layer's words)
};
// Writes the site into an existing folder. A page whose report fails does not
// stop the export; a page the folder does not take (read-only, a full disk)
// ends it. The file layer's failures meanwhile are not reported one by one:
// the first is in the result.
SSiteExportResult ExportSitePages(const std::string& folder);

// "Master HTML Export" after the options screen: adds the trailing "/" to
// the folder setting, offers to create a missing folder, writes the site
// behind a wait box and says how it went, in one notice.
void ExportLeagueSite();
