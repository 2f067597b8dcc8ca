// A step that fails reads the league in memory back from its folder, or
// opens the league before again, and keeps what the user set for the
// session in memory only: the web site's folder and colours, the historical
// import's settings and database folder, and the special events counted
// since the last save.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "display/Input.h"
#include "platform/FileErrors.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/SpecialEvents.h"
#include "records/TextHelpers.h"
#include "shell/NewLeagueScreen.h"
#include "shell/SeasonChange.h"
#include "support/CaseNames.h"
#include "support/FileErrorLog.h"
#include "support/Headless.h"
#include "support/NewLeagueTemplates.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBuildingPrefix = "newleague.tmp-";
constexpr const char* kNewYearNotSaved = "The new year could not be saved.";

// A folder where a file goes, so that its save (or read) fails.
void PutFolderAt(const fs::path& file) {
    fs::remove(file);
    fs::create_directories(file / "inside");
}

struct FailedStep {
    const char* name;
    std::function<void(HeadlessDisplay&)> obstruct;  // before the step
    std::function<void(HeadlessDisplay&)> run;       // with the answers it asks for scripted
    const char* told;                                // the program's word of the failure
    const char* failing;                             // what the file layer named
};

void PrintTo(const FailedStep& step, std::ostream* out) { *out << step.name; }

void ProceedToNextYear(HeadlessDisplay& screen) {
    fs::create_directory(LeaguePath(fname::kNewsFolder));  // where its logs go
    screen.Key(KEY_ENTER);  // the notice of the failure
    RunProceedToNextYear();
}

// The building's commit journal is a folder, made as soon as the league
// being built is open: its commit fails and the league before opens again.
void CareerLeagueWhoseCommitFails(HeadlessDisplay& screen) {
    bool obstructed = false;
    plat::SetFileOperationHook([&](long long) {
        if (obstructed || !g_LeagueFolder.starts_with(kBuildingPrefix)) return;
        obstructed = true;
        PutFolderAt(fs::path(ProgramPath(g_LeagueFolder)) / fname::kCommitJournal);
    });
    screen.Click(585, 460);  // "Start league with a draft ?": No
    screen.Key(KEY_ENTER);   // the notice of the failure
    CNewLeagueScreen newLeague;
    newLeague.LeagueName = "Career";
    EXPECT_FALSE(newLeague.CreateCareerLeague());
    plat::SetFileOperationHook({});
    EXPECT_TRUE(obstructed);
}

const FailedStep kFailedSteps[] = {
    // The step's commit fails and reads the league back itself.
    {"a change of year whose commit fails",
     [](HeadlessDisplay&) { PutFolderAt(LeaguePath(fname::kCommitJournal)); }, ProceedToNextYear, kNewYearNotSaved,
     fname::kCommitJournal},
    {"a change of year on a full disk", [](HeadlessDisplay&) { plat::FailFileWritesFromNth(1); }, ProceedToNextYear,
     kNewYearNotSaved, "No space left on device"},
    // The step stops before its commit (the retired players cannot be
    // read): the change of year reads the league back.
    {"a change of year whose retired players cannot be read",
     [](HeadlessDisplay&) { PutFolderAt(LeaguePath(fname::kRetired)); }, ProceedToNextYear, kNewYearNotSaved,
     fname::kRetired},
    {"a new career league whose commit fails", [](HeadlessDisplay&) {}, CareerLeagueWhoseCommitFails,
     "The new league could not be saved.", fname::kCommitJournal},
};

class FailedStepSettingsTest : public NewLeagueTemplatesTest, public ::testing::WithParamInterface<FailedStep> {
protected:
    FailedStepSettingsTest() : NewLeagueTemplatesTest(2011) {}
    void TearDown() override {
        plat::FailFileWritesFromNth(0);
        plat::SetFileOperationHook({});
        NewLeagueTemplatesTest::TearDown();
    }

    HeadlessDisplay screen_;
};

TEST_P(FailedStepSettingsTest, TheFailureIsToldAndTheSessionsSettingsStay) {
    OpenSavedOldLeague();
    const int year = g_League.Year;
    const int players = g_Players.GetSize();
    CopyToFixedBuffer("mysite/", g_League.HtmlFolder);
    CopyToFixedBuffer("#101010", g_League.HtmlTextColour);
    CopyToFixedBuffer("#202020", g_League.HtmlBackgroundColour);
    CopyToFixedBuffer("#303030", g_League.HtmlLinkColour);
    g_League.ImportAdjustHitterAtBats = 55;
    g_League.DatabaseFolder = "mydb";
    const CLeagueSettings settings = g_League.Settings();
    g_SpecialEvents->Cycles = 3;  // in memory only, as between two saves

    FileErrorLog errors;
    GetParam().obstruct(screen_);
    GetParam().run(screen_);
    plat::FailFileWritesFromNth(0);  // the disk has room again for what follows

    EXPECT_TRUE(screen_.HasText(GetParam().told));
    EXPECT_TRUE(errors.Mentions(GetParam().failing));
    EXPECT_EQ(ReadFixedBuffer(g_League.HtmlFolder), "mysite/");
    EXPECT_EQ(ReadFixedBuffer(g_League.HtmlTextColour), "#101010");
    EXPECT_EQ(ReadFixedBuffer(g_League.HtmlBackgroundColour), "#202020");
    EXPECT_EQ(ReadFixedBuffer(g_League.HtmlLinkColour), "#303030");
    EXPECT_EQ(g_League.ImportAdjustHitterAtBats, 55);
    EXPECT_EQ(g_League.DatabaseFolder, "mydb");
    EXPECT_TRUE(g_League.Settings() == settings) << "another setting held in memory changed";
    EXPECT_EQ(g_SpecialEvents->Cycles, 3);
    // The league in memory is the one its folder holds.
    EXPECT_EQ(g_LeagueFolder, "old.lg");
    EXPECT_EQ(ReadFixedBuffer(g_League.Name), "Old League");
    EXPECT_EQ(g_League.Year, year);
    EXPECT_EQ(g_Players.GetSize(), players);
}

INSTANTIATE_TEST_SUITE_P(EachFailedStep, FailedStepSettingsTest, ::testing::ValuesIn(kFailedSteps),
                         [](const auto& info) { return CaseName(info.param.name); });

} // namespace
