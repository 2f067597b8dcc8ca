// No step writes a league folder that is not open, and a step whose commit
// fails is told, naming the file, with the folder and the league in memory
// as before the step.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "MainLoopFixture.h"
#include "platform/FileErrors.h"
#include "records/FileNames.h"
#include "personnel/CoachHiring.h"
#include "personnel/DraftPicks.h"
#include "personnel/DraftState.h"
#include "personnel/FreeAgency.h"
#include "players/PlayerGeneration.h"
#include "records/GlobalPools.h"
#include "records/HeldRecordFiles.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/LeagueCommit.h"
#include "records/LeagueState.h"
#include "records/SpecialEvents.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/FantasyDraft.h"
#include "season/SeasonReset.h"
#include "setup/CommissionerActions.h"
#include "setup/ScheduleGenerator.h"
#include "setup/screens/ScheduleEditorScreen.h"
#include "shell/Commands.h"
#include "shell/LeagueSession.h"
#include "shell/MainLoop.h"
#include "shell/MainMenu.h"
#include "support/CaseNames.h"
#include "support/FileErrorLog.h"
#include "teams/LeaguePasses.h"
#include "teams/RosterLevels.h"
#include "teams/TradeProposal.h"

namespace {

namespace fs = std::filesystem;

using Snapshot = std::map<std::string, std::string>;

// Every entry under a folder by its path there: the bytes of a file, a mark
// for a folder.
Snapshot TakeSnapshot(const std::string& folder) {
    Snapshot entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        entries[name] = entry.is_regular_file() ? ReadWholeFile(entry.path().string()) : "a folder";
    }
    return entries;
}

// The names of the entries that differ; empty when none does.
std::string Differences(const Snapshot& before, const Snapshot& after) {
    std::string names;
    for (const auto& [name, bytes] : before)
        if (!after.contains(name) || after.at(name) != bytes) names += " " + name;
    for (const auto& [name, bytes] : after)
        if (!before.contains(name)) names += " " + name + " (new)";
    return names;
}

// Teams 1 and 2 swap the first players of their organisations (none
// without a league: the trade is refused).
CTradeProposal FirstPlayersTrade() {
    CTradeProposal trade;
    CTeam proposing, receiving;
    proposing.Load(1);
    receiving.Load(2);
    trade.ProposingTeam = 1;
    trade.ReceivingTeam = 2;
    trade.Offered[0] = proposing.PlayerSlots[kOrganisationSlots.First];
    trade.Requested[0] = receiving.PlayerSlots[kOrganisationSlots.First];
    return trade;
}

// What each League Setup action runs (the screen's own code runs these).
struct SetupAction {
    const char* name;
    std::function<bool()> run;
    const char* failing;  // a file the action's step writes
};

void PrintTo(const SetupAction& action, std::ostream* out) { *out << action.name; }

const SetupAction kSetupActions[] = {
    {"a league commit", [] { return CommitLeague(); }, fname::kCommitJournal},
    {"Set all Teams to HUMAN", [] { return SetAllTeamsHumanControlled(g_League, true); }, fname::kTeams},
    {"Set all Teams to CPU", [] { return SetAllTeamsHumanControlled(g_League, false); }, fname::kTeams},
    {"Set all Scouts to Average", [] { return SetAllScoutsToAverage(); }, fname::kCommitJournal},
    {"Change Era", [] { return ChangeEra(g_League); }, fname::kTeams},
    {"Edit Era", [] { return ApplyEraRotationToTeams(g_League); }, fname::kTeams},
    {"Designated Hitter", [] { return ToggleDesignatedHitter(g_League, 0); }, fname::kTeams},
    {"RESET League", [] { return ResetSeason(g_League, false, true); }, "news/lnews.txt"},
    {"Reset Release All Draft", [] { return StartOffseason(); }, fname::kDraft},
    {"Run Computer Manager", [] { return CommitAsOneStep([] { UpdateComputerRosters(g_League); }); },
     fname::kCommitJournal},
    {"Adjust Team Markets", [] { return CommitAsOneStep([] { g_League.InitTeamFinances(); }); }, fname::kTeams},
    {"Init Spring Training",
     [] {
         return CommitAsOneStep([] {
             g_League.ResetSpringPlans();
             g_League.SpringTrainingOpen = 1;
         });
     },
     fname::kSpring},
    {"a trade from the trade screen", [] { return CarryOutTrade(FirstPlayersTrade()); }, fname::kCommitJournal},
    {"a trade offer accepted", [] { return AnswerTradeOffer(1, FirstPlayersTrade(), true); }, fname::kCommitJournal},
    {"a free-agency round",
     [] {
         g_League.InFreeAgency = 1;
         BuildFreeAgentPool();
         CTeam work;
         return RunFreeAgencyStep([&work] { return MakeComputerOffers(work, 1) && ResolveRound(work, 1); });
     },
     fname::kCommitJournal},
    {"the coaches' computer offers",
     [] {
         g_League.InCoachHiring = 1;
         return CommitAsOneStep(MakeComputerCoachOffers);
     },
     fname::kCommitJournal},
    {"the draft to its end",
     [] {
         CDraftState draft;
         draft.RandomizeOrder();
         draft.Round = draft.PickIndex = draft.Rounds = 1;
         draft.IsStarted = 1;
         return DraftAsOneStep(draft, [&draft] {
             CDraftPicks picks(draft);
             picks.BuildPool();
             picks.DraftToEnd();
         });
     },
     fname::kDraft},
};

std::string LeagueBytes() {
    const CLeagueRecord& record = g_League;
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

std::string PlayerBytes() {
    std::string bytes;
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (const CPlayer* p = g_Players[i]) bytes.append(reinterpret_cast<const char*>(&p->Body()), sizeof(PlayerRecord));
    return bytes;
}

class LeagueStepRefusalTest : public MainLoopFixture, public ::testing::WithParamInterface<SetupAction> {
protected:
    void SetUp() override {
        MainLoopFixture::SetUp();
        if (IsSkipped()) return;
        CopyBuiltProgramFiles({fname::kEras});
    }

    // The shipped league damaged (a torn last player), then the start: the
    // program runs without a league.
    HeadlessDisplay& StartWithoutALeague() {
        const std::string players = LeaguePath(fname::kPlayers);
        fs::resize_file(players, fs::file_size(players) - 100);
        HeadlessDisplay& screen = StartDisplay();
        ResetLeagueObjects();
        screen.Key(KEY_ENTER);  // "... is damaged and was not opened."
        EXPECT_FALSE(OpenStartLeague());
        EXPECT_TRUE(screen.HasText("The program runs without a league."));
        EXPECT_FALSE(LeagueIsOpen());
        return screen;
    }
};

TEST_P(LeagueStepRefusalTest, WithoutAnOpenLeagueTheStepWritesNothingIntoTheRefusedLeague) {
    StartWithoutALeague();
    const Snapshot before = TakeSnapshot(LeagueFolderPath());
    FileErrorLog errors;
    EXPECT_FALSE(GetParam().run());
    EXPECT_TRUE(errors.Mentions("no league is open"));
    EXPECT_EQ(Differences(before, TakeSnapshot(LeagueFolderPath())), "");
}

// The HTML export's settings, held in memory only, as the user set them.
struct HtmlSettings {
    const char* folder = "mysite";
    const char* text = "#101010";
    const char* background = "#202020";
    const char* link = "#303030";
};

void SetHtmlSettings(const HtmlSettings& html) {
    CopyToFixedBuffer(html.folder, g_League.HtmlFolder);
    CopyToFixedBuffer(html.text, g_League.HtmlTextColour);
    CopyToFixedBuffer(html.background, g_League.HtmlBackgroundColour);
    CopyToFixedBuffer(html.link, g_League.HtmlLinkColour);
}

void ExpectHtmlSettings(const HtmlSettings& html) {
    EXPECT_EQ(ReadFixedBuffer(g_League.HtmlFolder), html.folder);
    EXPECT_EQ(ReadFixedBuffer(g_League.HtmlTextColour), html.text);
    EXPECT_EQ(ReadFixedBuffer(g_League.HtmlBackgroundColour), html.background);
    EXPECT_EQ(ReadFixedBuffer(g_League.HtmlLinkColour), html.link);
}

// A folder where a file of the step goes: the step is refused naming the
// file, and the folder and the league in memory are as before it, the
// settings held in memory only (the HTML export's) as the user set them.
TEST_P(LeagueStepRefusalTest, AStepWhoseCommitFailsIsToldAndLeavesTheLeagueAsBefore) {
    OpenWithDisplay();
    const Snapshot original = TakeSnapshot(LeagueFolderPath());
    const std::string failing = LeaguePath(GetParam().failing), aside = ProgramPath("aside");
    const bool there = fs::exists(failing);
    if (there) fs::rename(failing, aside);
    fs::create_directories(failing + "/inside");
    const Snapshot before = TakeSnapshot(LeagueFolderPath());
    const std::string league = LeagueBytes(), players = PlayerBytes();
    g_SpecialEvents->Cycles = 3;  // in memory only, as between two saves
    SetHtmlSettings({});

    FileErrorLog errors;
    EXPECT_FALSE(GetParam().run());
    EXPECT_TRUE(errors.Mentions(GetParam().failing));
    EXPECT_EQ(g_SpecialEvents->Cycles, 3);
    ExpectHtmlSettings({});
    EXPECT_EQ(Differences(before, TakeSnapshot(LeagueFolderPath())), "");
    EXPECT_TRUE(LeagueBytes() == league) << "the league record in memory changed";
    EXPECT_TRUE(PlayerBytes() == players) << "the players in memory changed";

    // Nothing of the step waits in memory for a later save either.
    fs::remove_all(failing);
    if (there) fs::rename(aside, failing);
    ASSERT_TRUE(SaveOpenLeague());
    const Snapshot saved = TakeSnapshot(LeagueFolderPath());
    for (const char* name : {fname::kTeams, fname::kTeams2, fname::kCoaches, fname::kDraft, fname::kSpring})
        EXPECT_TRUE((saved.contains(name) ? saved.at(name) : "") == (original.contains(name) ? original.at(name) : ""))
            << name << " holds changes of the failed step";
}

INSTANTIATE_TEST_SUITE_P(EachSetupAction, LeagueStepRefusalTest, ::testing::ValuesIn(kSetupActions),
                         [](const auto& info) { return CaseName(info.param.name); });

// Every command of the League menu is refused with a word while no league
// is open, and the refused league stays as it is.
class NoLeagueMenuTest : public LeagueStepRefusalTest {};

TEST_F(NoLeagueMenuTest, EveryLeagueMenuCommandIsRefused) {
    HeadlessDisplay& screen = StartWithoutALeague();
    const Snapshot before = TakeSnapshot(LeagueFolderPath());
    CMainScreen main;
    BuildMainMenu();
    int refused = 0;
    const CPullDownMenu& league = *g_MenuBar->Menus[1];
    for (int i = 0; i < league.Items.GetSize(); ++i) {
        const int command = league.Items[i]->Command;
        if (command == -1 || command == CMD_REDRAW) continue;  // a line, the standings
        ChooseMenuItem(screen, 1, i);
        screen.Key(KEY_ENTER);  // the notice
        ++refused;
    }
    ChooseMenuItem(screen, 0, 1);  // File > "Save League": writes nothing, and is no refusal
    QuitWithEscapes(screen);
    RunMainScreen(main);
    int told = 0;
    for (const DrawnText& t : screen.Texts()) told += t.Text == kNoLeagueOpenText;
    EXPECT_EQ(told, 2 * refused);  // each notice is drawn twice: Save League was not refused
    EXPECT_GE(refused, 10);
    EXPECT_EQ(Differences(before, TakeSnapshot(LeagueFolderPath())), "");
}

// A trade carried out while a run holds the record files joins the run: the
// league's files change with the run's commit, never in the middle of the
// run (the news logs take their lines as the run's own do).
TEST_F(NoLeagueMenuTest, AStepWithinARunIsCommittedWithTheRun) {
    OpenWithDisplay();
    const auto leagueFiles = [] {
        Snapshot files = TakeSnapshot(LeagueFolderPath());
        std::erase_if(files, [](const auto& entry) { return entry.first.starts_with(fname::kNewsFolder); });
        return files;
    };
    const Snapshot before = leagueFiles();
    const CTradeProposal trade = FirstPlayersTrade();
    {
        const CHeldRecordFiles run = HoldSeasonRunFiles();
        EXPECT_TRUE(CarryOutTrade(trade));
        EXPECT_EQ(Differences(before, leagueFiles()), "");
        ASSERT_TRUE(CommitLeague());
    }
    const Snapshot after = leagueFiles();
    EXPECT_NE(after.at(fname::kTeams), before.at(fname::kTeams));
    EXPECT_NE(after.at(fname::kPlayers), before.at(fname::kPlayers));
    CTeam receiving;
    receiving.Load(2);
    EXPECT_TRUE(SlotsHold(receiving, kOrganisationSlots, trade.Offered[0]));
}

// Players made within a step (a draft's farm players) wait for its commit,
// each with an id of his own, and reach "players.dat" with their count.
TEST_F(NoLeagueMenuTest, PlayersMadeWithinAStepGetTheirOwnIdsAndWaitForItsCommit) {
    OpenWithDisplay();
    const std::string players = ReadWholeFile(LeaguePath(fname::kPlayers));
    const int size = g_Players.GetSize();
    CLeagueStep step;
    int last = 0;
    for (int made = 0; last <= size && made <= size; ++made) last = GeneratePlayer()->PlayerId;  // the empty slots first
    const int next = GeneratePlayer()->PlayerId;
    EXPECT_EQ(last, size + 1);
    EXPECT_EQ(next, size + 2);
    EXPECT_TRUE(ReadWholeFile(LeaguePath(fname::kPlayers)) == players) << "players.dat written within the step";
    ASSERT_TRUE(step.Commit());
    EXPECT_EQ(LoadPlayerCount(), size + 2);
}

// After a failed step the draft, the free-agent pool and an answered offer
// are the folder's again: the draft's state read back, the pool built from
// the players read back, the offer still open.
TEST_F(NoLeagueMenuTest, AFailedStepLeavesTheDraftThePoolAndTheOfferAsTheFolderHoldsThem) {
    OpenWithDisplay();
    CDraftState draft;
    draft.RandomizeOrder();
    draft.Round = draft.PickIndex = draft.Rounds = 1;
    ASSERT_TRUE(draft.Save());
    CTradeProposal offer = FirstPlayersTrade();
    ASSERT_TRUE(offer.Write(1) && WriteTradeProposalCount(1));
    BuildFreeAgentPool();
    const int pool = g_FreeAgentPool.GetSize();
    ASSERT_GT(pool, 0);
    fs::create_directories(LeaguePath(fname::kCommitJournal) + "/inside");

    EXPECT_FALSE(DraftAsOneStep(draft, [&draft] { draft.Round = 2; }));
    EXPECT_EQ(draft.Round, 1);
    EXPECT_FALSE(RunFreeAgencyStep([] { return true; }));
    EXPECT_EQ(g_FreeAgentPool.GetSize(), pool);
    EXPECT_FALSE(AnswerTradeOffer(1, offer, false));
    fs::remove_all(LeaguePath(fname::kCommitJournal));
    ASSERT_TRUE(offer.Read(1));
    EXPECT_FALSE(offer.IsClosed);
    ASSERT_TRUE(AnswerTradeOffer(1, offer, false));
    ASSERT_TRUE(offer.Read(1));
    EXPECT_TRUE(offer.IsClosed);
}

// "Reset,Release All,Draft" of the League Setup menu whose step fails: no
// word of success, and the league stays out of the draft.
TEST_F(NoLeagueMenuTest, AFailedOffseasonStartTellsNoSuccess) {
    HeadlessDisplay& screen = OpenWithDisplay();
    const std::string draft = LeaguePath(fname::kDraft);
    fs::remove(draft);
    fs::create_directories(draft + "/inside");
    CMainScreen main;
    main.BuildDisplaySelector();
    main.Draw();  // the standings keep their places in "Teams.dat" first
    const Snapshot before = TakeSnapshot(LeagueFolderPath());
    FileErrorLog errors;
    BuildMainMenu();
    ChooseMenuItem(screen, 1, ItemIndex(1, "League Setup"));
    ChooseMenuItem(screen, 3, 8);     // League Setup > "Reset,Release All,Draft"
    ClickAndSettle(screen, 435, 460);  // "Are you sure?" Yes
    screen.Key(KEY_ESCAPE);            // leaves League Setup
    QuitWithEscapes(screen);
    RunMainScreen(main);
    EXPECT_TRUE(screen.HasText("PREPARING LEAGUE ..."));
    EXPECT_TRUE(errors.Mentions(fname::kDraft));
    EXPECT_FALSE(screen.HasText("You can now start your draft !"));
    EXPECT_EQ(g_League.InitialDraft, 0);
    EXPECT_EQ(Differences(before, TakeSnapshot(LeagueFolderPath())), "");
}

// The schedule generator runs in one step: a schedule it refuses is told, and
// one it makes reaches the folder with the league.
TEST_F(NoLeagueMenuTest, TheScheduleGeneratorTellsARefusalAndCommitsASchedule) {
    HeadlessDisplay& screen = OpenWithDisplay();
    const std::string schedule = ReadWholeFile(LeaguePath(fname::kSchedule));
    for (const int games : {0, 162}) {
        screen.ClearTexts();
        CScheduleGenerator generator;
        generator.NumberOfGames = games;
        DrawScheduleGeneratorDialog(generator);
        ClickAndSettle(screen, 510, 487);  // "CONTINUE"
        if (games == 0) screen.Key(KEY_ENTER);  // the refusal
        RunScheduleGeneratorDialog(generator);
        EXPECT_EQ(screen.HasText("Every league needs an even number"), games == 0) << games << " games";
        EXPECT_EQ(ReadWholeFile(LeaguePath(fname::kSchedule)) != schedule, games != 0) << games << " games";
    }
}

} // namespace
