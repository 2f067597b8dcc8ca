#include "shell/SeasonChange.h"

#include "display/Boxes.h"
#include "import/PlayerImport.h"
#include "import/screens/ImportBoxView.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/PlayerFiles.h"
#include "records/SpecialEvents.h"
#include "season/NextYear.h"
#include "season/SeasonReset.h"
#include "season/SeasonView.h"

namespace {

// What the change of year asks and shows: the rookie question, its notices
// and wait boxes, in the toolkit's boxes.
class CBoxSeasonView : public ISeasonView {
public:
    bool AskYesNo(const std::string& first, const std::string& second) override { return ::AskYesNo(first, second); }
    void ShowNotice(const std::string& first, const std::string& second) override { ::ShowNotice(first, second); }
    void ShowNotice3(const std::string& first, const std::string& second, const std::string& third) override {
        ::ShowNotice3(first, second, third);
    }
    void ShowWaitBox(const std::string& text) override { ::ShowWaitBox(text); }
    void ShowProgressBox(const std::string& text, double percent) override { ::ShowProgressBox(text, percent); }
    bool ImportRealRookies() override {
        CImportBoxView view;
        return ImportHistoricalRookies(view);
    }
};

} // namespace

bool RunProceedToNextYear() {
    CBoxSeasonView view;
    SeasonViewScope scope(view);
    const long long readBacks = LeagueReadBacks();
    const CSpecialEventsRecord events = g_SpecialEvents ? g_SpecialEvents->Record() : CSpecialEventsRecord{};
    if (AdvanceToNextYear(g_League)) return true;
    // Nothing of the step reached the folder (its files were named as they
    // failed): the folder holds last season still. A commit that failed read
    // the league back; a step that stopped before its commit left the league
    // in memory part way into the new year, and it is read back here as the
    // commit would have: the special events as the step found them, the
    // session's settings kept.
    if (LeagueReadBacks() == readBacks) {
        ShowWaitBox(kLoadingLeagueText);
        ReloadLeagueFromFolder();
        if (g_SpecialEvents) g_SpecialEvents->Record() = events;
    }
    ShowNotice("The new year could not be saved.", "The league stays at the end of its season.");
    return true;
}

bool RunResetSeason() {
    ResetSeason(g_League, false, true);
    return true;
}
