// Building a new league is one step: a kill at any moment of it leaves no
// new league or the whole one, and the league before whole; a failure is
// told, naming the file or folder, and leaves nothing; a start removes what
// a crash left of a building, and nothing of the user's.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "display/Input.h"
#include "platform/FileErrors.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/SpecialEvents.h"
#include "records/TextHelpers.h"
#include "shell/LeagueSession.h"
#include "shell/NewLeagueFolder.h"
#include "shell/NewLeagueScreen.h"
#include "support/FileErrorLog.h"
#include "support/Headless.h"
#include "support/LeagueFolderCrash.h"
#include "support/MinimalLeague.h"
#include "support/NewLeagueTemplates.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBuildingPrefix = "newleague.tmp-";

// Every file of the program folder's folders but the templates, by its path
// ("old.lg/league.dat"); an empty folder counts as "name/".
FolderFiles ProgramFiles(const fs::path& program) {
    FolderFiles files;
    for (const auto& entry : fs::directory_iterator(program)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || name == fname::kCreateFolder) continue;
        const FolderFiles inside = FolderFilesOf(entry.path(), CrashScope::EveryFile);
        if (inside.empty()) files[name + "/"] = "";
        for (const auto& [file, bytes] : inside) files[name + "/" + file] = bytes;
    }
    return files;
}

bool HoldsLeftover(const FolderFiles& files) {
    for (const auto& [name, bytes] : files)
        if (name.starts_with(kBuildingPrefix) || name.find(".tmp-") != std::string::npos ||
            name.find(fname::kCommitJournal) != std::string::npos)
            return true;
    return false;
}

void LinkTree(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.is_directory())
            LinkTree(entry.path(), to / entry.path().filename());
        else if (entry.is_regular_file())
            fs::create_hard_link(entry.path(), to / entry.path().filename());
    }
}

// What a child tells of the program folder a kill left.
enum Outcome { kBefore = 10, kAfter = 11, kNotOpened = 12, kLeftovers = 13, kMixed = 14 };

class NewLeagueStepTest : public NewLeagueTemplatesTest {
protected:
    NewLeagueStepTest() : NewLeagueTemplatesTest(2003) {}

    void SetUp() override {
        NewLeagueTemplatesTest::SetUp();
        if (IsSkipped()) return;
        OpenSavedOldLeague();
        before_ = ProgramFiles(Program());
    }

    fs::path Program() const { return ProgramDir(); }

    // A custom league of four teams with generated players, from the screen.
    bool BuildCustomLeague(int playersMode) {
        screen_.Key(KEY_ENTER);  // the closing notice
        CNewLeagueScreen screen;
        screen.LeagueType = kLeagueTypeCustom;
        screen.LeagueName = "Custom";
        screen.LeagueCount = 1;
        screen.DivisionsPerLeague = 1;
        screen.TeamsPerDivision[0][0] = 4;
        screen.PlayersMode = playersMode;
        return screen.CreateCustomLeague();
    }

    // The opening a start makes of the program folder as a kill now would
    // leave it: the building's leftovers removed, each league's commit
    // finished; then which state it is.
    int OpenCopyOfTheMoment(const FolderFiles& after) {
        const fs::path copy = copies_.Path() + "/program";
        const pid_t pid = fork();
        if (pid == 0) {
            inChild_ = true;
            fs::create_directory(copy);
            for (const auto& entry : fs::directory_iterator(Program()))
                if (entry.is_directory() && entry.path().filename() != fname::kCreateFolder)
                    LinkTree(entry.path(), copy / entry.path().filename());
            g_ProgramDir = copy.string();
            RemoveLeftoverNewLeagueFolders();
            for (const auto& entry : fs::directory_iterator(copy))
                if (entry.path().extension() == fname::kLeagueExtension && FinishLeagueCommit(entry.path().string()))
                    _exit(kNotOpened);
            const FolderFiles files = ProgramFiles(copy);
            if (HoldsLeftover(files)) _exit(kLeftovers);
            _exit(files == before_ ? kBefore : files == after ? kAfter : kMixed);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        fs::remove_all(copy);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    HeadlessDisplay screen_;
    FolderFiles before_;
    TempFolder copies_;
    bool inChild_ = false;
};

// Killed at the first operations, the last 30 and a spread of the rest: the
// program folder a start then opens holds the league before alone, or it
// and the whole new league, with nothing left of the building.
TEST_F(NewLeagueStepTest, AKillWhileACustomLeagueIsBuiltLeavesNoNewLeagueOrTheWholeOne) {
    // The uninterrupted building, in a child: its files and its operations.
    const std::string count = copies_.File("operations");
    if (const pid_t pid = fork(); pid == 0) {
        plat::SeedRandom(23u);
        const long long start = plat::FileOperationCount();
        if (BuildCustomLeague(kPlayersFictional)) WriteWholeFile(count, std::to_string(plat::FileOperationCount() - start));
        _exit(0);
    } else {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    const FolderFiles after = ProgramFiles(Program());
    ASSERT_TRUE(after.contains("Custom.lg/league.dat"));
    ASSERT_TRUE(after.contains("Custom.lg/players.dat"));
    EXPECT_FALSE(HoldsLeftover(after));
    const long long total = std::stoll(ReadWholeFile(count));
    fs::remove_all(Program() / "Custom.lg");
    ASSERT_TRUE(ProgramFiles(Program()) == before_);

    std::map<int, int> outcomes;
    const long long start = plat::FileOperationCount();
    plat::SetFileOperationHook([&](long long operation) {
        if (inChild_) return;
        const long long n = operation - start;
        if (n > 3 && n < total - 30 && n % 80 != 0) return;
        const int outcome = OpenCopyOfTheMoment(after);
        ++outcomes[outcome];
        EXPECT_TRUE(outcome == kBefore || outcome == kAfter) << "operation " << n << " of " << total << ": " << outcome;
    });
    plat::SeedRandom(23u);
    const bool built = BuildCustomLeague(kPlayersFictional);
    plat::SetFileOperationHook({});
    EXPECT_TRUE(built);
    EXPECT_EQ(plat::FileOperationCount() - start, total);
    EXPECT_GT(outcomes[kBefore], 0);
    EXPECT_GT(outcomes[kAfter], 0);
    EXPECT_TRUE(ProgramFiles(Program()) == after);
    EXPECT_EQ(g_LeagueFolder, "Custom.lg");
    EXPECT_FALSE(CheckLeagueToOpen("Custom.lg"));
}

// The building's commit refused, or its name taken meanwhile: told, naming
// the file or the folder; nothing of the new league is left, the folder of
// that name stays as it was, and the league before is open again, its files
// byte for byte as before.
TEST_F(NewLeagueStepTest, AFailedBuildingIsToldAndLeavesNothing) {
    struct Case {
        const char* what;
        bool beforeTheBuilding;  // else at its first file operation
        std::function<void(const fs::path& league)> obstruct;
        const char* told;
    };
    const auto journalFolder = [](const fs::path& league) {
        fs::create_directories(league / fname::kCommitJournal / "inside");
    };
    const Case cases[] = {
        {"the open league's save refused", true, journalFolder, fname::kCommitJournal},
        {"a folder where the building's commit journal goes", false, journalFolder, fname::kCommitJournal},
        {"the name taken meanwhile", false,
         [this](const fs::path&) {
             fs::create_directory(Program() / "Custom.lg");
             WriteWholeFile((Program() / "Custom.lg" / "notes.txt").string(), "mine");
         },
         "A league of that name already exists."},
        {"the name taken meanwhile by an empty folder", false,
         [this](const fs::path&) { fs::create_directory(Program() / "Custom.lg"); },
         "A league of that name already exists."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool obstructed = false;
        if (c.beforeTheBuilding) {
            c.obstruct(LeagueFolderPath());
            obstructed = true;
        }
        plat::SetFileOperationHook([&](long long) {
            if (obstructed || !g_LeagueFolder.starts_with(kBuildingPrefix)) return;
            obstructed = true;
            c.obstruct(ProgramPath(g_LeagueFolder));
        });
        FileErrorLog errors;
        screen_.ClearTexts();
        screen_.Key(KEY_ENTER);  // the notice of the failure
        CNewLeagueScreen screen;
        screen.LeagueType = kLeagueTypeCustom;
        screen.LeagueName = "Custom";
        screen.LeagueCount = 1;
        screen.DivisionsPerLeague = 1;
        screen.TeamsPerDivision[0][0] = 4;
        screen.PlayersMode = kPlayersNone;
        EXPECT_FALSE(screen.CreateCustomLeague());
        plat::SetFileOperationHook({});
        ASSERT_TRUE(obstructed);
        EXPECT_TRUE(screen_.HasText(c.told) || errors.Mentions(c.told));
        EXPECT_TRUE(screen_.HasText("The new league was not created."));

        FolderFiles expected = before_;
        if (fs::exists(Program() / "Custom.lg")) {
            if (fs::is_empty(Program() / "Custom.lg"))
                expected["Custom.lg/"] = "";
            else
                expected["Custom.lg/notes.txt"] = "mine";
        }
        EXPECT_TRUE(ProgramFiles(Program()) == expected);
        EXPECT_EQ(g_LeagueFolder, "old.lg");
        EXPECT_TRUE(LeagueIsOpen());
        EXPECT_EQ(ReadFixedBuffer(g_League.Name), "Old League");
        EXPECT_EQ(g_Players.GetSize(), 60);
        fs::remove_all(Program() / "Custom.lg");
        fs::remove_all(LeagueFolderPath() + "/" + fname::kCommitJournal);
    }
}

// A building a crash cut short is removed at the next start, whatever it
// held; a folder that only looks like one is the user's and stays.
TEST_F(NewLeagueStepTest, AStartRemovesTheBuildingsACrashLeftAndKeepsTheirLookAlikes) {
    // A building cut short, as a kill after its first saves leaves it.
    if (const pid_t pid = fork(); pid == 0) {
        CNewLeagueBuild build("Cut");
        const bool entered = build.Ok() && build.Enter();
        if (entered) g_League.Save();
        _exit(entered ? 0 : 1);
    } else {
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::string left;
    for (const auto& entry : fs::directory_iterator(Program()))
        if (entry.path().filename().string().starts_with(kBuildingPrefix)) left = entry.path().filename().string();
    ASSERT_FALSE(left.empty());
    ASSERT_TRUE(fs::is_regular_file(Program() / left / "league" / fname::kLeague));
    const std::string suffix = left.substr(std::string(kBuildingPrefix).size());

    const std::vector<std::string> removed = {left, std::string(kBuildingPrefix) + "Em9ty0"};
    fs::create_directory(Program() / removed[1]);  // cut short before its mark
    struct LookAlike {
        std::string name;
        bool copyOfTheBuilding;  // else a folder of notes
    };
    const LookAlike kept[] = {
        {"NEWLEAGUE.TMP-" + suffix, true},       {left + "x", true},
        {left + ".lg", true},                    {std::string(kBuildingPrefix) + "Qw3rty", false},
        {std::string(kBuildingPrefix) + "Mark01", true},
    };
    for (const LookAlike& l : kept) {
        if (l.copyOfTheBuilding) {
            fs::copy(Program() / left, Program() / l.name, fs::copy_options::recursive);
        } else {
            fs::create_directory(Program() / l.name);
            WriteWholeFile((Program() / l.name / "notes.txt").string(), "mine");
        }
    }
    // A mark of other words is not the program's.
    WriteWholeFile((Program() / kept[4].name / "building.mark").string(), "my mark\n");
    WriteWholeFile((Program() / (std::string(kBuildingPrefix) + "File01")).string(), "mine");
    // Folders of one file: a building cut short as its mark was written (the
    // mark's temporary file with a beginning of its words), or the user's.
    const std::string words = ReadWholeFile((Program() / left / "building.mark").string());
    struct OneFile {
        const char* folder;
        const char* file;
        std::string bytes;
        bool removed;
    };
    const OneFile oneFiles[] = {
        {"Tmp001", "building.mark.tmp-Ab12Cd", words.substr(0, 12), true},
        {"Tmp002", "building.mark.tmp-Ab12Cd", "", true},
        {"Mark02", "building.mark", words, true},
        {"Mark03", "building.mark", "my mark\n", false},
        {"Mark04", "building.mark", words + "and mine\n", false},
        {"Mark05", "building.mark", words.substr(0, 12), false},
        {"Tmp003", "building.mark.tmp-Ab12Cd", "my notes\n", false},
        {"Tmp004", "building.mark.tmp-Ab12", words.substr(0, 12), false},
        {"Tmp005", "notes.txt", "", false},
    };
    for (const OneFile& f : oneFiles) {
        fs::create_directory(Program() / (kBuildingPrefix + std::string(f.folder)));
        WriteWholeFile((Program() / (kBuildingPrefix + std::string(f.folder)) / f.file).string(), f.bytes);
    }
    // A mark that is a link to the words is none the program wrote.
    const fs::path linked = Program() / (kBuildingPrefix + std::string("Link01"));
    fs::create_directory(linked);
    WriteWholeFile((Program() / "words.txt").string(), words);
    fs::create_symlink(Program() / "words.txt", linked / "building.mark");

    ChooseStartLeague();

    EXPECT_TRUE(fs::is_symlink(linked / "building.mark"));

    for (const OneFile& f : oneFiles)
        EXPECT_EQ(fs::exists(Program() / (kBuildingPrefix + std::string(f.folder)) / f.file), !f.removed) << f.folder;
    for (const std::string& name : removed) EXPECT_FALSE(fs::exists(Program() / name)) << name;
    for (const LookAlike& l : kept) EXPECT_TRUE(fs::is_directory(Program() / l.name)) << l.name;
    EXPECT_EQ(ReadWholeFile((Program() / kept[3].name / "notes.txt").string()), "mine");
    EXPECT_EQ(ReadWholeFile((Program() / (std::string(kBuildingPrefix) + "File01")).string()), "mine");
    EXPECT_TRUE(ProgramFiles(Program()).contains("old.lg/league.dat"));
}

} // namespace
