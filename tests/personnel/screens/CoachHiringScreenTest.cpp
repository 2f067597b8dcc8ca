// The coach hiring screen driven as a user drives it, on a copy of the
// shipped league in its hiring period, and the coach list's geometry.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "display/Drawing.h"
#include "display/Input.h"
#include "personnel/CoachHiring.h"
#include "personnel/screens/CoachHiringScreen.h"
#include "personnel/screens/CoachList.h"
#include "personnel/screens/CoachOfferScreen.h"
#include "personnel/screens/CoachPopups.h"
#include "platform/Random.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/MoneyText.h"
#include "records/Team.h"
#include "records/NameTables.h"
#include "records/TextHelpers.h"
#include "support/DestroyAnswers.h"
#include "support/Headless.h"
#include "support/LeagueFolderCrash.h"
#include "support/ShippedLeagueCopy.h"

namespace {

TEST(CoachListLook, SkillColoursAndPreferenceWords) {
    const int colours[11] = {2, 2, 2, 12, 12, 6, 6, 9, 9, 10, 10};
    for (int skill = 0; skill <= 10; ++skill) EXPECT_EQ(SkillColourIndex(skill), colours[skill]) << skill;
    const char* words[6] = {"", "Doesn't care.", "Money!", "Winning.", "Challenge.", ""};
    for (int p = 0; p <= 5; ++p) EXPECT_EQ(GetCoachPreferenceShort(p), words[p]);
    CCoach c;
    CopyToFixedBuffer("Joe", c.FirstName);
    CopyToFixedBuffer("McSmith", c.LastName);
    EXPECT_EQ(CoachJobPopupTitle(&c), "SELECT POSITION FOR J. MCSMITH");
    EXPECT_EQ(CoachJobPopupTitle(nullptr), "SELECT POSITION");
}

class CoachHiringScreenTest : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
        std::filesystem::create_directories(LeagueSubPath(fname::kNewsFolder, ""));
        plat::SeedRandom(4);
        g_League.CoachSystemOn = 1;
        g_League.InCoachHiring = 1;
        g_League.CoachHiringRound = 1;
        g_League.ComputerOffersMade = 0;
    }

    // Makes `count` free coaches from the first records (or new ones).
    void FreeCoaches(int count) {
        const int existing = LoadCoachCount();
        for (int id = 1; id <= count; ++id) {
            CCoach c;
            if (id <= existing) c.Load(id);
            c.CoachId = id;
            c.Job = COACH_JOB_HITTING;
            c.HittingCoachSkill = 5;
            c.Motivation = 2;
            c.Available = 1;
            c.Deleted = 0;
            c.Salary = c.OfferingTeam = c.ContractYears = 0;
            c.Save(id);
        }
        // Everybody else keeps his job.
        for (int id = count + 1; id <= existing; ++id) {
            CCoach c;
            c.Load(id);
            c.Available = 0;
            c.Save(id);
        }
        if (existing < count) SaveCoachCount(count);
    }

    // The first human-managed team (the screen's signing team), else team 1.
    static int SigningTeam() {
        for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
            CTeam t;
            t.Load(n);
            if (t.IsHumanControlled) return n;
        }
        return 1;
    }

    HeadlessDisplay screen_;
};

TEST_F(CoachHiringScreenTest, ListGeometryForFewAndManyCoaches) {
    struct Case {
        int coaches, thumb;
    };
    for (const Case c : {Case{20, 360}, Case{50, 144}, Case{2000, 15}}) {
        FreeCoaches(c.coaches);
        CCoachList list(25, 200, 575, 20);
        EXPECT_EQ(list.Count(), c.coaches);
        EXPECT_EQ(list.ThumbSize, c.thumb) << c.coaches;
        EXPECT_EQ(list.TrackLength, 360);
        if (c.coaches == 50) {
            list.PageDown();
            EXPECT_EQ(list.TopIndex, 20);
            list.PageDown();
            EXPECT_EQ(list.TopIndex, 30);  // near the end: the last page
        }
        // A click right of the preference column's start names nobody.
        list.TopIndex = 0;
        EXPECT_EQ(list.HitTestAt(100, 215), list.Coaches[0]->CoachId);
        EXPECT_EQ(list.HitTestAt(575 - 40, 215), 0);
        EXPECT_EQ(list.HitTestAt(100, 205), 0);  // row edges excluded
    }
}

// The longest words of each column stay apart ("Above AverageFair" once).
TEST_F(CoachHiringScreenTest, ListColumnsKeepTheirTextsApart) {
    FreeCoaches(2);
    for (int id = 1; id <= 2; ++id) {
        CCoach c;
        c.Load(id);
        CopyToFixedBuffer("Vandenberghe-Whitfield", c.LastName, 15);
        c.Job = COACH_JOB_HITTING;
        c.HittingCoachSkill = 7;   // "Above Average"
        c.PitchingCoachSkill = 7;
        c.Save(id);
    }
    CCoachList list(25, 200, 575, 20);
    screen_.ClearTexts();
    list.Draw();
    ASSERT_TRUE(screen_.HasText(GetTenStepWord(7)));
    EXPECT_EQ(screen_.TextOverlaps(), std::vector<std::string>{});
}

TEST_F(CoachHiringScreenTest, AnOfferBecomesTheCoachsStandingOffer) {
    FreeCoaches(3);
    // The signing team: the first human-managed one, its hitting coach job vacant.
    int signing = 1;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam t;
        t.Load(n);
        if (t.IsHumanControlled) {
            signing = n;
            break;
        }
    }
    CTeam team;
    team.Load(signing);
    team.StaffIds[STAFF_HITTING_COACH - 1] = 0;
    team.Save(signing);

    screen_.RightClick(100, 215);   // the first coach
    screen_.Click(460, 403);        // "Yearly Salary:"
    screen_.Type("900000");
    screen_.Key(KEY_ENTER);
    screen_.Click(460, 428);        // "Contract Length:"
    screen_.Type("3");
    screen_.Key(KEY_ENTER);
    screen_.Click(510, 535);        // "SUBMIT OFFER"
    screen_.Click(510, 330);        // "Hitting Coach"
    screen_.MoveMouse(300, 300);
    screen_.Key(KEY_ESCAPE);        // leaves the screen
    RunCoachHiringScreen();
    EXPECT_EQ(g_ScreenCommand, 2010);
    EXPECT_TRUE(screen_.HasText("MAKE CONTRACT OFFER"));
    EXPECT_TRUE(screen_.HasText("SUBMIT OFFER"));
    CCoach coach;
    coach.Load(1);
    EXPECT_EQ(coach.OfferingTeam, signing);
    EXPECT_EQ(coach.OfferedRole, STAFF_HITTING_COACH);
    EXPECT_EQ(coach.Salary, 900000);
    EXPECT_EQ(coach.ContractYears, 3);
    EXPECT_EQ(coach.Available, 1);
    EXPECT_TRUE(screen_.HasText("OFFERED: " + ReadFixedBuffer(coach.FirstName) + " " + ReadFixedBuffer(coach.LastName) +
                                ", Age: " + std::to_string(coach.Age) + " Years (" +
                                std::to_string(coach.Experience) + " Exp)"));
    screen_.SaveScreen("coach-hiring");
}

// The salary typed into the offer: more than a salary holds is refused with
// a word naming the most and the available money, never cut to fit; less than
// the minimum with the minimum, the offer kept as it was. Within the salary's
// range, more than the money is taken (the club hears of it after the deal).
// A window close at the word ends the popup with the quit, never as an answer.
TEST_F(CoachHiringScreenTest, TheSalaryPromptRefusesMoreThanASalaryHolds) {
    FreeCoaches(1);
    CTeam team;
    team.Load(1);
    team.TeamNumber = 1;
    CCoach coach;
    coach.Load(1);
    coach.CoachId = 1;
    const int available = team.GetSpendingRoom(false);
    ASSERT_GT(available, 100000);
    const std::string most = "The most is $ 2147.483.647 !";
    const std::string minimum = "The minimum is $ 100.000 !";
    struct Case {
        const char* Name;
        std::string Typed;
        bool CloseAtWord;
        std::string Word;  // empty: taken
    };
    const Case cases[] = {
        {"past what a salary holds", "99999999999", false, most},
        {"a dollar past what a salary holds", "2147483648", false, most},
        {"the most a salary holds", "2147483647", false, ""},
        {"a dollar more than the money", std::to_string(available + 1LL), false, ""},
        {"a dollar under the minimum", "99999", false, minimum},
        {"the minimum", "100000", false, ""},
        {"past what a salary holds, the window closed at the word", "99999999999", true, most},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        screen_.ClearTexts();
        screen_.Click(460, 403);  // "Yearly Salary:"
        screen_.Type(c.Typed);
        screen_.Key(KEY_ENTER);
        const bool refused = !c.Word.empty();
        if (c.CloseAtWord) screen_.CloseWindow();
        else if (refused) screen_.Key(KEY_ENTER);  // the word's OK
        screen_.Key(KEY_ESCAPE);                    // Cancel
        RunCoachOfferScreen(team, coach);
        for (const std::string& word : {most, minimum}) EXPECT_EQ(screen_.HasText(word), word == c.Word) << word;
        if (c.Word == most) {
            EXPECT_TRUE(screen_.HasText("Available money: $ " + FormatThousands(available)));
        }
        if (!refused) {
            EXPECT_TRUE(screen_.HasText(DollarText(std::stoi(c.Typed))));
        } else {
            EXPECT_FALSE(screen_.HasText("$2147.483.647"));
        }
        EXPECT_EQ(g_ScreenCommand, c.CloseAtWord ? CMD_QUIT : 0);
        // The close comes last: the Escape queued after it is left.
        if (c.CloseAtWord) EXPECT_GT(screen_.PendingInput(), 0u) << "the Escape after the close was taken";
        TakeCloseRequest();
        ClearScreenCommand();
    }
}

TEST_F(CoachHiringScreenTest, RoundCommandsInOrder) {
    FreeCoaches(5);
    screen_.Click(300, 700);  // "Finish Round" before the computer offered
    screen_.MoveMouse(300, 300);
    screen_.Key(KEY_ENTER);   // the notice
    screen_.Click(115, 700);  // "Computer Offers"
    screen_.MoveMouse(300, 300);
    screen_.Click(435, 460);  // "made their offers?" Yes
    screen_.Click(115, 700);  // again
    screen_.MoveMouse(300, 300);
    screen_.Key(KEY_ENTER);
    screen_.Click(300, 700);  // "Finish Round"
    screen_.MoveMouse(300, 300);
    int escapes = 0;
    screen_.SetIdleInput([&] {
        if (++escapes > 50) return false;
        screen_.Key(KEY_ESCAPE);  // signing notices, then the screen
        return true;
    });
    RunCoachHiringScreen();
    EXPECT_TRUE(screen_.HasText("The computer hasn't offered yet!"));
    EXPECT_TRUE(screen_.HasText("The computer has already offered!"));
    EXPECT_TRUE(screen_.HasText("Round: 2/5"));
    EXPECT_EQ(g_League.CoachHiringRound, 2);
    EXPECT_EQ(g_League.ComputerOffersMade, 0);
}

// The staff panel: an offer standing for one job, another vacant, the
// rest filled. No band of a line below cuts a title or the offer.
TEST_F(CoachHiringScreenTest, TheStaffPanelCutsNoLine) {
    FreeCoaches(3);
    const int signing = SigningTeam();
    CTeam team;
    team.Load(signing);
    team.StaffIds[STAFF_HITTING_COACH - 1] = 0;
    team.StaffIds[STAFF_PITCHING_COACH - 1] = 0;
    team.Save(signing);
    CCoach offered;
    offered.Load(1);
    offered.OfferingTeam = signing;
    offered.OfferedRole = STAFF_HITTING_COACH;
    offered.Salary = 500000;
    offered.ContractYears = 2;
    offered.Save(1);
    screen_.Key(KEY_ESCAPE);
    RunCoachHiringScreen();
    EXPECT_TRUE(screen_.HasText("HITTING COACH:"));
    EXPECT_TRUE(screen_.HasText("A MINOR LEAGUE MANAGER:"));
    EXPECT_TRUE(screen_.HasText("NONE"));
    const DrawnText* offer = nullptr;
    for (const DrawnText& t : screen_.Texts())
        if (t.Text.starts_with("OFFERED: ")) offer = &t;
    ASSERT_NE(offer, nullptr);
    // The titles and the offer stand on the light panel: the dark band of
    // the lines below starts under their whole cell (looked at right of every
    // text, where only panel and bands are).
    const auto dark = [this](int y) {
        const plat::Rgb p = screen_.Pixel(995, y);
        return p.r + p.g + p.b < 3 * 110;
    };
    int onPanel = 0;
    for (const HeadlessDisplay::PlacedText& t : screen_.VisibleTexts()) {
        if (t.Drawn.X != 620 || t.Drawn.Font != 5 || t.Drawn.Colour == COLOUR_WHITE) continue;
        ++onPanel;
        for (int y = t.Top; y < t.Top + t.Height; ++y) EXPECT_FALSE(dark(y)) << t.Drawn.Text << " row " << y - t.Top;
    }
    EXPECT_EQ(onPanel, 7);  // six titles and the offer
    EXPECT_EQ(screen_.TextsCut(), std::vector<std::string>{});
    EXPECT_EQ(screen_.TextOverlaps(), std::vector<std::string>{});
    EXPECT_EQ(screen_.TextsOffScreen(), std::vector<std::string>{});
    screen_.SaveScreen("coach-hiring-staff");
}

// "Finish all Rounds" (and the last "Finish Round"): every notice of the
// rounds shows over the panel as it stands, not the round the button was
// pressed in.
TEST_F(CoachHiringScreenTest, TheRoundsNoticesShowNoStaleRound) {
    for (const bool all : {true, false}) {
        SCOPED_TRACE(all ? "Finish all Rounds" : "Finish Round");
        FreeCoaches(5);
        g_League.InCoachHiring = 1;
        g_League.CoachHiringRound = all ? 2 : 5;
        g_League.ComputerOffersMade = all ? 0 : 1;
        screen_.ClearTexts();
        screen_.Click(all ? 485 : 300, 700);
        screen_.MoveMouse(300, 300);
        if (all) screen_.Click(435, 460);  // "Are you sure?" Yes
        std::vector<std::string> stale;
        bool over = false;
        int looks = 0;
        screen_.SetIdleInput([&] {
            if (++looks > 80) return false;
            for (const HeadlessDisplay::PlacedText& t : screen_.VisibleTexts()) {
                if (t.Drawn.Text.starts_with("Round: ")) stale.push_back(t.Drawn.Text);
                over = over || t.Drawn.Text == "The coaches hiring period is over!";
            }
            screen_.Key(KEY_ESCAPE);  // the notices, then the screen
            return true;
        });
        RunCoachHiringScreen();
        screen_.SetIdleInput({});
        EXPECT_TRUE(over);
        EXPECT_EQ(g_League.InCoachHiring, 0);
        EXPECT_EQ(stale, std::vector<std::string>{});
    }
    screen_.SaveScreen("coach-hiring-over");
}

// "Computer Offers" places the computer's offers of the round, which stand
// (the human teams' wait for "Finish Round"), and "Finish all Rounds"
// closes every round left, the human teams' offers included: only a click
// on Yes does either. Escape, once or twice, Enter and No leave the league
// folder as it was.
TEST_F(CoachHiringScreenTest, ComputerOffersAndFinishAllRoundsTakeOnlyAClickOnYes) {
    FreeCoaches(5);
    const struct {
        const char* name;
        int x;  // the button's, in the bottom row
        std::string question;
        std::function<bool()> done;
    } questions[] = {
        {"Computer Offers", 115, "Have all human controlled teams",
         [] { return g_League.ComputerOffersMade == 1 && g_League.CoachHiringRound == 1; }},
        {"Finish all Rounds", 485, "Are you sure?",
         [] { return g_League.InCoachHiring == 0 && g_League.CoachHiringRound == kCoachHiringRounds + 1; }},
    };
    for (const auto& q : questions) {
        SCOPED_TRACE(q.name);
        ASSERT_TRUE(g_League.Save());
        const FolderFiles files = FolderFilesOf(LeagueFolderPath(), CrashScope::EveryFile);
        for (const SDestroyAnswer& a : DestroyAnswers()) {
            SCOPED_TRACE(a.Name);
            const bool yes = a.Yes;
            screen_.ClearTexts();
            screen_.Click(q.x, 700);
            screen_.MoveMouse(300, 300);
            QueueDestroyAnswer(screen_, a);
            screen_.QuitWhenIdle();  // the notices, then the screen
            RunCoachHiringScreen();
            EXPECT_TRUE(screen_.HasText(q.question));
            EXPECT_EQ(q.done(), yes);
            EXPECT_EQ(FolderFilesOf(LeagueFolderPath(), CrashScope::EveryFile) == files, !yes);
        }
    }
    CLeague saved;
    saved.Load();
    EXPECT_EQ(saved.InCoachHiring, 0);
}

TEST_F(CoachHiringScreenTest, OutsideThePeriodThePoolIsAdministered) {
    g_League.InCoachHiring = 0;
    FreeCoaches(4);
    // Escape is No: every free coach stays.
    screen_.Click(300, 725);  // "Delete all Coaches"
    screen_.MoveMouse(300, 300);
    screen_.Key(KEY_ESCAPE);  // "Are you sure ?"
    screen_.Key(KEY_ESCAPE);
    RunCoachHiringScreen();
    EXPECT_TRUE(screen_.HasText("This will delete ALL free agent coaches!"));
    EXPECT_EQ(CCoachList(25, 200, 575, 20).Count(), 4);

    screen_.Click(300, 725);
    screen_.MoveMouse(300, 300);
    screen_.Click(435, 460);  // Yes
    screen_.MoveMouse(300, 300);
    screen_.Key(KEY_ESCAPE);
    RunCoachHiringScreen();
    EXPECT_TRUE(screen_.HasText("Create Coach"));
    EXPECT_FALSE(screen_.HasText("Round: 1/5"));
    CCoachList list(25, 200, 575, 20);
    EXPECT_EQ(list.Count(), 0);
    CCoach c;
    c.Load(1);
    EXPECT_EQ(c.Deleted, 1);
}

} // namespace
