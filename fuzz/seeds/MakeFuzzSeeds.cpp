// Seeds for the fuzz targets, made from the shipped league of the built
// program folder: files of the right size and with the values a league
// holds, so that fuzzing starts past the first checks of each reader.
//
//   make_fuzz_seeds <program folder> <seed folder>
// writes <seed folder>/<target>/<seed> for each target it has a seed for.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "personnel/DraftState.h"
#include "personnel/TrainingPlans.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/PlayerFiles.h"
#include "records/SpecialEvents.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/ChallengeScore.h"
#include "teams/TeamExchange.h"
#include "teams/TradeProposal.h"

namespace fs = std::filesystem;

namespace {

std::string g_SeedFolder;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The seed is cut to the target's longest input.
void Seed(const std::string& target, const std::string& name, const std::string& bytes, std::size_t maxLength) {
    if (bytes.empty()) {
        std::fprintf(stderr, "make_fuzz_seeds: no bytes for %s/%s\n", target.c_str(), name.c_str());
        std::exit(1);
    }
    fs::create_directories(fs::path(g_SeedFolder) / target);
    std::ofstream(fs::path(g_SeedFolder) / target / name, std::ios::binary) << bytes.substr(0, maxLength);
}

void SeedFile(const std::string& target, const std::string& name, const std::string& path, std::size_t maxLength) {
    Seed(target, name, ReadAll(path), maxLength);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <program folder> <seed folder>\n");
        return 2;
    }
    const fs::path game = argv[1];
    g_SeedFolder = argv[2];
    const fs::path work = fs::path(g_SeedFolder) / "work";
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy(game / fname::kFallbackLeague, work / fname::kFallbackLeague, fs::copy_options::recursive);
    g_ProgramDir = work.string();
    g_LeagueFolder = fname::kFallbackLeague;
    g_League.Load();
    LoadAllPlayers();

    SeedFile("eras_file", "shipped", (game / fname::kEras).string(), 600);
    SeedFile("bmp_picture", "logo", (game / fname::kCreateFolder / "logo1.bmp").string(), 70000);

    CTeam team;
    team.Load(1);
    team.TeamNumber = 1;
    team.LoadStaff();
    if (ExportTeam(team) != TeamExchangeResult::Done) return 1;
    SeedFile("team_exchange_file", "team1", TeamExchangePath(1), 3100);

    // The plans the coaching staffs propose for every team's players.
    CTrainingPlanSet plans;
    plans.Plans.resize(static_cast<std::size_t>(g_Players.GetSize()));
    for (std::size_t i = 0; i < plans.Plans.size(); ++i) {
        CTrainingPlanRecord& plan = plans.Plans[i];
        plan = CTrainingPlanRecord{};
        plan.PlanPlayerId = static_cast<std::int32_t>(i + 1);
        for (std::int32_t* area : {&plan.PureStuff, &plan.Control, &plan.Velocity, &plan.ContactHitting, &plan.Power,
                                   &plan.StrikeZoneJudgement, &plan.Defense, &plan.Stamina})
            *area = 5;
    }
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam staffTeam;
        staffTeam.Load(n);
        staffTeam.BuildRoster();
        AskCoachingStaff(plans, staffTeam);
    }
    if (!plans.Save()) return 1;
    SeedFile("spring_file", "staff_plans", LeaguePath(fname::kSpring), 2000);

    // The feats of a season: the latest holders are players of the league.
    team.BuildRoster();
    const int batter = team.Players.GetSize() > 0 ? team.Players.GetAt(0)->PlayerId : 1;
    CSpecialEvents events;
    events.MultiHomerGames = 14;
    events.Cycles = 2;
    events.LastMultiHomerPlayerId = events.LastCyclePlayerId = batter;
    events.LastMultiHomerDay = events.LastCycleDay = g_League.Day;
    events.LastMultiHomerMonth = events.LastCycleMonth = g_League.Month;
    events.LastMultiHomerYear = events.LastCycleYear = g_League.Year;
    if (!events.Save()) return 1;
    SeedFile("special_file", "season", LeaguePath(fname::kSpecial), 400);

    CDraftState draft;
    draft.RandomizeOrder();
    draft.Round = 1;
    draft.PickIndex = 1;
    draft.Rounds = kAmateurDraftRounds;
    draft.IsSerpentine = draft.IsStarted = draft.IsAmateur = 1;
    if (!draft.Save()) return 1;
    SeedFile("draft_file", "amateur_round1", LeaguePath(fname::kDraft), 400);

    CChallengeScore score;
    CopyToFixedBuffer(ReadFixedBuffer(team.Name) + " (" + std::to_string(g_League.Year) + ")", score.Title);
    score.WinsSlot = 17;
    score.Slots[17] = 95;
    if (!score.Save()) return 1;
    SeedFile("score_file", "title", ChallengeScorePath(), 4300);

    // Two proposals between the first teams, of players the fuzz league has.
    CTradeProposal proposal;
    proposal.ProposingTeam = 1;
    proposal.ReceivingTeam = 2;
    proposal.DayStamp = g_League.CurrentDay;
    proposal.Offered[0] = 3;
    proposal.Requested[0] = 11;
    proposal.Requested[1] = 12;
    if (!proposal.Write(1) || !proposal.Write(2) || !WriteTradeProposalCount(2)) return 1;
    SeedFile("trade_file", "two_proposals", LeaguePath(fname::kTrades), 1300);

    g_Players.DeleteAll();
    fs::remove_all(work);
    return 0;
}
