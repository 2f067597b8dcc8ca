// Creating a new league from the "CREATE NEW LEAGUE" screen, on copies of
// the built program folder's templates in a temporary program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "display/Input.h"
#include "personnel/DraftPicks.h"
#include "personnel/DraftState.h"
#include "platform/Random.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/PlayerFiles.h"
#include "records/ScheduleDay.h"
#include "records/SpecialEvents.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "shell/CustomLeague.h"
#include "shell/NewLeagueScreen.h"
#include "support/Headless.h"
#include "support/NewLeagueTemplates.h"
#include "support/TempFolder.h"
#include "teams/RosterLevels.h"

namespace {

namespace fs = std::filesystem;

class NewLeagueTest : public NewLeagueTemplatesTest {
protected:
    // Every test here starts from the fixture's temporary program folder, where "old.lg" is the
    // open league; the constructor's argument is passed on unchanged.
    NewLeagueTest() : NewLeagueTemplatesTest(2001) {}

    fs::path Program() const { return ProgramDir(); }
    // Counts only the top-level entries of the program folder (folders, files and links alike,
    // without descending). A refused or failed creation must leave this count as it was, so
    // neither a league folder nor a building folder may remain.
    std::size_t EntriesOfProgramFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(Program()), fs::directory_iterator{}));
    }

    HeadlessDisplay screen_;
};

// The clicks and keys are all given before CreateNewLeague runs, in the order its dialogs will ask
// for them: the name field, the typed name, Enter, the generate button, then No to the draft
// question.
TEST_F(NewLeagueTest, CareerLeagueFromTheScreenHoldsTheWholeLeagueAndOpensIt) {
    screen_.Click(330, 420);  // "League Name:"
    screen_.Type("Test");
    screen_.Key(KEY_ENTER);
    screen_.Click(430, 500);  // "GENERATE LEAGUE"
    screen_.Click(585, 460);  // "Start league with a draft ?": No
    CreateNewLeague();

    // CMD_REDRAW is what a successful creation leaves; the refusal tests below expect 0 instead,
    // meaning the screen stays open.
    EXPECT_EQ(g_ScreenCommand, CMD_REDRAW);
    EXPECT_TRUE(screen_.HasText("Start league with a draft ?"));
    EXPECT_EQ(g_League.InitialDraft, 0);
    const fs::path league = Program() / "Test.lg";
    for (const char* name : {fname::kLeague, fname::kTeams, fname::kTeams2, fname::kCoaches, fname::kSchedule,
                             fname::kPlayers, fname::kParks, fname::kParkConfig, fname::kRecords})
        EXPECT_TRUE(fs::is_regular_file(league / name)) << name;
    // Logos are numbered from 1 through 30 inclusive, one file per number.
    for (int n = 1; n <= 30; ++n)
        EXPECT_TRUE(fs::is_regular_file(league / fname::kLogosFolder / ("logo" + std::to_string(n) + ".bmp"))) << n;
    // Each of the three subfolders is seeded with an info.txt holding exactly "INFO\n".
    for (const char* sub : {fname::kNewsFolder, fname::kBoxFolder, fname::kExchangeFolder})
        EXPECT_EQ(ReadWholeFile((league / sub / "info.txt").string()), "INFO\n") << sub;

    EXPECT_EQ(g_LeagueFolder, "Test.lg");
    EXPECT_EQ(ReadFixedBuffer(g_League.Name), "Test");
    // A career league's serial falls within 1..99999, while the challenge test expects one above
    // 100000, so the serial alone tells the two kinds apart.
    EXPECT_GE(g_League.LeagueSerial, 1);
    EXPECT_LE(g_League.LeagueSerial, 99999);
    EXPECT_EQ(g_League.ChallengeLeague, 0);
    EXPECT_EQ(g_League.NoticeInjuries, 1);
    EXPECT_EQ(g_League.SimulateMinors, 1);
    // The players held in memory must match the count saved in the new league's files.
    EXPECT_EQ(g_Players.GetSize(), LoadPlayerCount());
    EXPECT_GT(g_Players.GetSize(), 0);
    // The league before was saved into its own folder.
    EXPECT_EQ(fs::file_size(Program() / "old.lg" / fname::kLeague), kLeagueFileSize);
}

// A career league that starts with a draft: every player waits in the pool,
// and the computer's draft gives every team a legal organisation.
TEST_F(NewLeagueTest, CareerLeagueStartedWithADraftIsDraftedByTheComputer) {
    CNewLeagueScreen screen;
    screen.LeagueName = "Drafted";
    // The Yes click is given before CreateCareerLeague, which then meets the draft question and
    // consumes it.
    screen_.Click(435, 460);  // "Start league with a draft ?": Yes (Escape would be No)
    screen.CreateCareerLeague();
    ASSERT_EQ(g_LeagueFolder, "Drafted.lg");
    EXPECT_EQ(g_League.InitialDraft, 1);
    // With a draft ahead, every filled player slot must be a free agent, so the whole player list
    // forms the draft pool.
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        if (!g_Players[i]->IsEmptySlot) {
            ASSERT_EQ(g_Players[i]->IsFreeAgent, 1) << i;
        }
    }

    // The draft state is read back from the new league's files; its round count must be the
    // fantasy draft's.
    CDraftState state;
    ASSERT_TRUE(state.Load());
    EXPECT_EQ(state.Rounds, kFantasyDraftRounds);
    CDraftPicks picks(state);
    picks.BuildPool();
    // BuildPool must run before DraftToEnd, which lets the computer pick for every team until the
    // draft is over.
    picks.DraftToEnd();
    EXPECT_TRUE(state.IsOver);
    // Finishing the draft clears InitialDraft, which creation had set to 1.
    EXPECT_EQ(g_League.InitialDraft, 0);
    // set::insert reports false in .second for an id already present, so a player found in two
    // organisations fails the check.
    std::set<int> owned;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        // Each team must hold at least one player per draft round in its organisation slots.
        EXPECT_GE(CountFilledSlots(team, kOrganisationSlots), kFantasyDraftRounds) << n;
        EXPECT_GT(team.CountActive(), 0) << n;
        EXPECT_LE(team.CountActive(), g_League.RosterLimit) << n;
        // The slot range is half-open, First up to but not including End; an id of 0 marks an
        // empty slot.
        for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) {
            const int id = team.PlayerSlots[slot];
            if (id != 0) {
                EXPECT_TRUE(owned.insert(id).second) << id;
            }
        }
    }
}

TEST_F(NewLeagueTest, ChallengeLeagueGivesTheChosenTeamToTheUser) {
    CNewLeagueScreen screen;
    screen.LeagueName = "Challenge";
    screen.ChallengeMode = 1;
    screen_.Click(585, 460);  // no draft
    // The team button click comes after the No to the draft, matching the order in which the
    // challenge creation asks.
    screen_.Click(240, 236);  // the first team button of the chooser
    screen.CreateCareerLeague();

    ASSERT_EQ(g_LeagueFolder, "Challenge.lg");
    EXPECT_GT(g_League.LeagueSerial, 100000);
    EXPECT_EQ(g_League.ChallengeLeague, 1);
    ASSERT_GE(g_League.ChallengeTeam, 1);
    // ChallengeTeam is a 1-based team number, so it must lie between 1 and TeamCount.
    ASSERT_LE(g_League.ChallengeTeam, g_League.TeamCount);
    CTeam team;
    team.Load(g_League.ChallengeTeam);
    EXPECT_EQ(team.IsHumanControlled, 1);
}

// Each refusal says its real reason, and the screen stays open with what
// was typed.
TEST_F(NewLeagueTest, UnusableOrTakenNamesCreateNothingAndKeepTheOpenLeague) {
    // Each obstacle is made before the entries are counted, so the count already includes them.
    fs::create_directory(Program() / "Taken.lg");
    // Files of the user's at a league's name: a plain one, one no one may
    // read, a link to nothing.
    WriteWholeFile((Program() / "Plain.lg").string(), "mine");
    WriteWholeFile((Program() / "Locked.lg").string(), "mine");
    // With no permissions the file cannot be read, yet it must still count as a taken name.
    fs::permissions(Program() / "Locked.lg", fs::perms::none);
    // A dangling link also occupies the name, even though nothing exists at its target.
    fs::create_symlink(Program() / "nowhere", Program() / "Link.lg");
    const std::size_t entries = EntriesOfProgramFolder();
    struct Case {
        std::string name;
        const char* reason;
    };
    const char* kSeparators = "A league name cannot hold / \\ : or ..";
    // The cases cover each forbidden character, a bare "..", four kinds of taken name and a
    // 200-character name. "LOCKED" is refused against "Locked.lg", so the taken-name check ignores
    // letter case.
    const Case cases[] = {{"../Escape", kSeparators}, {"a/b", kSeparators}, {"..", kSeparators},
                          {"x\\y", kSeparators},      {"c:d", kSeparators},
                          {"Taken", "A league of that name already exists."},
                          {"Plain", "A league of that name already exists."},
                          {"LOCKED", "A league of that name already exists."},
                          {"Link", "A league of that name already exists."},
                          {std::string(200, 'N'), "The name is too long."}};
    // Every case runs on both the career and the custom page: ten cases times two pages, twenty
    // runs in all.
    for (const int type : {kLeagueTypeCareer, kLeagueTypeCustom})
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " on page " + std::to_string(type));
        screen_.ClearTexts();
        // Enter is given ahead so that it dismisses the refusal notice that Generate shows.
        screen_.Key(KEY_ENTER);  // the notice
        CNewLeagueScreen screen;
        screen.LeagueType = type;
        screen.LeagueName = c.name;
        screen.Generate();
        EXPECT_TRUE(screen_.HasText("The league was not created."));
        EXPECT_TRUE(screen_.HasText(c.reason));
        EXPECT_EQ(g_ScreenCommand, 0);  // the screen stays open
        // The typed name must survive the refusal unchanged, so the user can correct it.
        EXPECT_EQ(screen.LeagueName, c.name);
        EXPECT_EQ(g_LeagueFolder, "old.lg");
        EXPECT_EQ(EntriesOfProgramFolder(), entries);
    }
    // "../Escape" must not have created a league in the folder above the program folder.
    EXPECT_FALSE(fs::exists(Program().parent_path() / "Escape.lg"));
    EXPECT_EQ(ReadWholeFile((Program() / "Plain.lg").string()), "mine");
    // Nothing of the open league was written either.
    EXPECT_FALSE(fs::exists(Program() / "old.lg" / fname::kLeague));
}

// A name as long as the league's field stays on its panel (which ends at
// x 710) on each page that shows it: whole, in a smaller font where it must,
// or with its middle left out ("...") when even that is too wide.
TEST_F(NewLeagueTest, ANameThatFillsItsFieldStaysOnItsPanel) {
    // The second name is as long as CLeague::Name allows, made of wide W letters, so on some pages
    // it can only be shown shortened.
    for (const std::string& name : {std::string("Roadtest League With A Ra"), std::string(sizeof(CLeague::Name), 'W')}) {
        for (const int type : {kLeagueTypeCareer, kLeagueTypeCustom, kLeagueTypeHistoric}) {
            SCOPED_TRACE(name + " on page " + std::to_string(type));
            CNewLeagueScreen screen;
            screen.LeagueName = name;
            screen.LeagueType = type;
            screen_.ClearTexts();
            screen.Draw();
            // The screen is saved under a name that includes the page type, one image per page.
            screen_.SaveScreen("new-league-full-name-" + std::to_string(type));
            bool drawn = false;
            for (const auto& t : screen_.VisibleTexts())
                if (t.Drawn.Text == name || (t.Drawn.Text.starts_with("WWW") && t.Drawn.Text.find("...") != std::string::npos)) {
                    drawn = true;
                    EXPECT_LE(t.Left + t.Width, 710);
                }
            EXPECT_TRUE(drawn);
            // TextsCut must be empty: no text on the page was clipped.
            EXPECT_EQ(screen_.TextsCut(), std::vector<std::string>{});
        }
    }
}

// An accented name keeps its own encoding in the league, while its folder
// is named in UTF-8, as the file system expects, and lists back as the name.
TEST_F(NewLeagueTest, AccentedNamesMakeUtf8Folders) {
    CNewLeagueScreen screen;
    // The name holds é as the single byte E9, and the folder must come out as the UTF-8 pair C3
    // A9.
    screen.LeagueName = "R\xE9" "cord";
    screen_.Click(585, 460);  // no draft
    screen.CreateCareerLeague();
    EXPECT_EQ(g_LeagueFolder, "R\xC3\xA9" "cord.lg");
    EXPECT_TRUE(fs::is_directory(Program() / "R\xC3\xA9" "cord.lg"));
    EXPECT_EQ(ReadFixedBuffer(g_League.Name), "R\xE9" "cord");
    // LeagueFolderLabel converts the UTF-8 folder name back into the league's own single-byte
    // encoding.
    EXPECT_EQ(LeagueFolderLabel(g_LeagueFolder), "R\xE9" "cord.lg");
}

// A typed team count above what a division holds is limited, and the user
// is told so.
TEST_F(NewLeagueTest, ALimitedTeamCountIsTold) {
    CNewLeagueScreen screen;
    screen.LeagueType = kLeagueTypeCustom;
    // "999" and Enter fill the field; the second Enter dismisses the notice. ActOn(21) then
    // applies the typed value to that field.
    screen_.Type("999");
    screen_.Key(KEY_ENTER);
    screen_.Key(KEY_ENTER);  // the notice
    screen.ActOn(21);        // the first division of the first league
    // Both expectations together show that kMaxTeamsPerDivision is 10: 999 is cut down to it.
    EXPECT_EQ(screen.TeamsPerDivision[0][0], kMaxTeamsPerDivision);
    EXPECT_TRUE(screen_.HasText("The number was limited to 10."));
}

// Nothing of the new league is left, not even its building, and the
// screen stays open.
TEST_F(NewLeagueTest, MissingTemplateRemovesTheHalfMadeFolder) {
    const std::size_t entries = EntriesOfProgramFolder();
    struct Case {
        int type;
        const char* missing;
    };
    // Career creation needs logo17.bmp and custom creation needs the parks template, so each case
    // removes one file that its page copies.
    for (const Case& c : {Case{kLeagueTypeCareer, "logo17.bmp"}, Case{kLeagueTypeCustom, fname::kParks}}) {
        SCOPED_TRACE(c.missing);
        const fs::path missing = Program() / fname::kCreateFolder / c.missing;
        // The template is moved aside and moved back right after Generate, before any check, so
        // that later cases and tests still find it.
        fs::rename(missing, Program() / "aside");
        screen_.ClearTexts();
        screen_.Key(KEY_ENTER);
        CNewLeagueScreen screen;
        screen.LeagueType = c.type;
        screen.LeagueName = "Broken";
        screen.Generate();
        fs::rename(Program() / "aside", missing);
        EXPECT_TRUE(screen_.HasText(std::string("Could not create ") + c.missing));
        EXPECT_EQ(g_ScreenCommand, 0);  // the screen stays open
        EXPECT_EQ(EntriesOfProgramFolder(), entries);
        EXPECT_EQ(g_LeagueFolder, "old.lg");
        EXPECT_EQ(ReadFixedBuffer(g_League.Name), "Old League");
    }
}

// teams holds the team count for each sub-league (first index) and division (second index); line1
// and line2 are the two lines of the refusal notice.
struct StructureCase {
    const char* what;
    int leagues, divisions;
    int teams[2][3];
    const char* line1;
    const char* line2;
};

TEST_F(NewLeagueTest, CustomStructuresThatCannotBePlayedAreRefused) {
    // "48 teams" comes from 2 leagues × 3 divisions × 8 teams, above the limit of 40. In "odd
    // sub-league", 5 + 4 = 9 teams is odd. In "empty division" the zero falls inside a division in
    // use, while the trailing 4 of that row lies beyond the two divisions.
    const StructureCase cases[] = {
        {"odd sub-league", 1, 2, {{5, 4, 0}, {4, 4, 4}}, "Each league has to have", "an even number of teams !"},
        {"48 teams", 2, 3, {{8, 8, 8}, {8, 8, 8}}, " Too many teams !", "Max. 40 teams are allowed."},
        {"empty division", 2, 2, {{4, 0, 4}, {2, 2, 4}}, "Each division has to have", "at least one team !"},
        {"negative count", 1, 2, {{-2, 4, 0}, {4, 4, 4}}, "Each division has to have", "at least one team !"},
    };
    const std::size_t entries = EntriesOfProgramFolder();
    for (const StructureCase& c : cases) {
        SCOPED_TRACE(c.what);
        CNewLeagueScreen screen;
        screen.LeagueType = kLeagueTypeCustom;
        screen.LeagueCount = c.leagues;
        screen.DivisionsPerLeague = c.divisions;
        for (int s = 0; s < 2; ++s)
            for (int d = 0; d < 3; ++d) screen.TeamsPerDivision[s][d] = c.teams[s][d];
        screen_.ClearTexts();
        screen_.Key(KEY_ENTER);
        screen.Generate();
        EXPECT_TRUE(screen_.HasText(c.line1));
        EXPECT_TRUE(screen_.HasText(c.line2));
        EXPECT_EQ(g_ScreenCommand, 0);
        EXPECT_EQ(EntriesOfProgramFolder(), entries);
    }
}

// Only divisions up to DivisionsPerLeague and sub-leagues up to LeagueCount are summed: 3 + 3 = 6,
// which is even. The 7 and the 5 are ignored.
TEST_F(NewLeagueTest, OddCountsOfAnUnusedSubLeagueDoNotCount) {
    CNewLeagueScreen screen;
    screen.LeagueCount = 1;
    screen.DivisionsPerLeague = 2;
    screen.TeamsPerDivision[0][0] = 3;
    screen.TeamsPerDivision[0][1] = 3;
    screen.TeamsPerDivision[0][2] = 7;  // beyond the divisions in use
    screen.TeamsPerDivision[1][0] = 5;
    EXPECT_TRUE(screen.CheckCustomStructure());
    EXPECT_EQ(screen.CustomTeamCount(), 6);
}

TEST_F(NewLeagueTest, CustomLeagueWithGeneratedPlayersHasItsTeamsStaffAndNoSchedule) {
    CNewLeagueScreen screen;
    screen.LeagueType = kLeagueTypeCustom;
    screen.LeagueName = "Custom";
    // No per-division counts are set, yet 16 teams result, with league 2's second division
    // starting at team 13: four teams per division.
    screen.LeagueCount = 2;
    screen.DivisionsPerLeague = 2;
    screen.PlayersMode = kPlayersFictional;
    screen.BlankRecordBook = 1;
    screen.StartingYear = 2010;
    screen_.Key(KEY_ENTER);  // the closing notice
    screen.Generate();

    EXPECT_EQ(g_ScreenCommand, CMD_REDRAW);
    EXPECT_TRUE(screen_.HasText("Now generate a schedule. Please go to"));
    ASSERT_EQ(g_LeagueFolder, "Custom.lg");
    // With BlankRecordBook set, no records file is written.
    EXPECT_FALSE(fs::exists(Program() / "Custom.lg" / fname::kRecords));
    EXPECT_EQ(g_League.TeamCount, 16);
    EXPECT_EQ(g_League.SubLeagueCount, 2);
    EXPECT_EQ(g_League.Year, 2010);
    EXPECT_EQ(g_League.CurrentDay, 91);
    EXPECT_EQ(g_League.FinancesOn, 1);
    EXPECT_EQ(g_League.NextGameId, 1);
    EXPECT_EQ(g_League.PlayoffRoundCount, 2);
    EXPECT_EQ(ReadFixedBuffer(g_League.PlayoffRoundNames[1]), "World Championship");
    // 42 players per team gives 16 × 42 = 672; coaches are 6 per team plus 24 more, 16 × 6 + 24 =
    // 120.
    EXPECT_EQ(LoadPlayerCount(), 16 * 42);
    EXPECT_EQ(g_Players.GetSize(), 16 * 42);
    EXPECT_EQ(LoadCoachCount(), 16 * 6 + 24);
    EXPECT_TRUE(screen_.HasText("INITIALIZING DRAFT"));
    EXPECT_EQ(g_League.InitialDraft, 1);

    // Teams 1..8 make "League 1" division by division, 9..16 "League 2".
    const CSubLeague& second = g_League.SubLeagues[1];
    EXPECT_EQ(second.FirstTeam, 9);
    EXPECT_EQ(second.LastTeam, 16);
    EXPECT_EQ(second.DivisionTeams[1][0], 13);
    EXPECT_EQ(ReadFixedBuffer(second.Abbreviation), "L2");
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        CTeam team;
        team.Load(n);
        EXPECT_EQ(team.TeamNumber, n);
        EXPECT_EQ(team.SubLeague, n <= 8 ? 0 : 1);
        EXPECT_EQ(team.HomePark, 31);
        EXPECT_EQ(team.RotationSize, 5);
        EXPECT_FALSE(ReadFixedBuffer(team.Name).empty());
        // Each team's abbreviation must be derived from its own name by CityAbbreviation.
        EXPECT_EQ(ReadFixedBuffer(team.Abbreviation), CityAbbreviation(ReadFixedBuffer(team.Name)));
        // The staff went to the coach market for the hiring period before the draft.
        for (int role = 0; role < kStaffRoleCount; ++role) EXPECT_EQ(team.StaffIds[role], 0);
        EXPECT_EQ(CountFilledSlots(team, kOrganisationSlots), 0);
        EXPECT_EQ(team.TicketPrice, 7);
    }
    // Every game slot of every day of the year must hold game id 0, meaning no schedule exists
    // until the user makes one.
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CGameSlot& slot : day.Games) ASSERT_EQ(slot.GameId, 0) << "day " << d;
    }
}

TEST_F(NewLeagueTest, TooFewCitiesAreReportedBeforeAnythingIsCreated) {
    // Five lines, one a lone comma and one empty, must still come out as too few cities for the
    // four teams asked for.
    WriteWholeFile((Program() / fname::kCities).string(), "Alpha\nBeta\n,\n\nGamma\n");
    CNewLeagueScreen screen;
    screen.LeagueName = "Small";
    screen.LeagueCount = 1;
    screen.DivisionsPerLeague = 1;
    screen.TeamsPerDivision[0][0] = 4;
    screen.PlayersMode = kPlayersNone;
    screen_.Key(KEY_ENTER);
    screen.CreateCustomLeague();
    EXPECT_TRUE(screen_.HasText("\"cities.dat\" holds too few cities"));
    EXPECT_FALSE(fs::exists(Program() / "Small.lg"));
    EXPECT_EQ(g_LeagueFolder, "old.lg");
}

TEST(CustomLeagueParts, PostseasonFormatFollowsTheStructure) {
    const struct {
        int leagues, divisions, rounds;
        int bestOf[3];
        const char* first;
    } cases[] = {{1, 1, 0, {0, 0, 0}, ""},
                 {1, 2, 1, {7, 0, 0}, "World Championship"},
                 {1, 3, 2, {7, 7, 0}, "League Series"},
                 {2, 1, 1, {7, 0, 0}, "World Championship"},
                 {2, 2, 2, {7, 7, 0}, "League Series"},
                 {2, 3, 3, {5, 7, 7}, "Divisional Series"}};
    for (const auto& c : cases) {
        // Before the call, fields inside the postseason block are filled with stale values, and a
        // marker byte is placed just past it. The call must clear the former and leave the marker
        // alone.
        CLeagueRecord league{};
        league.PlayoffRound = 3;
        league.PlayoffTeams[1][1][2] = 9;
        CopyToFixedBuffer("Old round", league.PlayoffRoundNames[3], 40);
        league.CommissionerPassword[0] = 0x55;  // just past the postseason block
        // Example: 2 leagues × 3 divisions gives 3 rounds, best of 5, 7 and 7, starting with
        // "Divisional Series"; 1 league with 1 division gives no rounds and an empty name.
        SetPostseasonFormat(league, c.leagues, c.divisions);
        EXPECT_EQ(league.PlayoffRoundCount, c.rounds);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(league.PlayoffBestOf[r], c.bestOf[r]);
        EXPECT_EQ(ReadFixedBuffer(league.PlayoffRoundNames[0]), c.first);
        EXPECT_EQ(league.PlayoffRound, 0);
        EXPECT_EQ(league.PlayoffTeams[1][1][2], 0);
        // Round name 3 lies past the region the call rewrites, so its old text survives.
        EXPECT_EQ(ReadFixedBuffer(league.PlayoffRoundNames[3]), "Old round");  // beyond offset 130
        EXPECT_EQ(league.CommissionerPassword[0], 0x55);
    }
}

TEST(CustomLeagueParts, AbbreviationAndCityDraws) {
    EXPECT_EQ(CityAbbreviation("Boston"), "BOS");
    EXPECT_EQ(CityAbbreviation("La"), "LA");
    // The single-byte é (E9) becomes É (C9) in the same encoding, and "La" stays two letters
    // because the name is shorter than three.
    EXPECT_EQ(CityAbbreviation("\xe9vry"), "\xc9VR");
    // Each draw is the kind (0 gives the first 50 names) and then the index.
    plat::ScriptRandomDraws({0, 0, 32767, 32767, 0, 32767});
    EXPECT_EQ(DrawCityIndex(80), 0);   // first kind, first name
    EXPECT_EQ(DrawCityIndex(80), 79);  // any name, the last
    EXPECT_EQ(DrawCityIndex(20), 19);  // first kind keeps within the 20 left
    plat::ClearScriptedDraws();
}

TEST(NewLeagueScreenInput, TypedNumbers) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"12", 12}, {"  -3x", -3}, {"+7", 7}, {"", 0}, {"abc", 0}, {"2001 ", 2001},
                 {"99999999999999", 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(ParseTypedNumber(c.text), c.value) << c.text;
}

} // namespace
