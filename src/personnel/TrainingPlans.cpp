/*
 * Keeps each player's spring-training plan in memory, loaded from the league's Spring file where
 * record i belongs to player id i and record 0 is empty. For computer teams, the coaching staff
 * reworks plans still at the default, and RunSpringTraining then trains every team's players by
 * their plans. A team's plans can be exported to an exchange file and imported back; an import is
 * checked in full before any plan changes.
 */
#include "personnel/TrainingPlans.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "personnel/PeriodView.h"
#include "platform/AtomicFile.h"
#include "platform/Files.h"
#include "players/SpringTraining.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// Plans are copied as raw bytes, both in the league file and in the exchange file.
constexpr int kPlanSize = static_cast<int>(sizeof(CTrainingPlanRecord));
constexpr std::int32_t kNeutralPoints = 5;
// Ratings entries read by the coaching staff.
constexpr int kAvg = 0, kHomeRuns = 3, kStrikeouts = 4, kWalks = 5;

using AreaField = std::int32_t CTrainingPlanRecord::*;
// The order of each array sets the area index 0..3 that PlanArea and PlanAreaValue use.
constexpr AreaField kBatterAreas[4] = {&CTrainingPlanRecord::ContactHitting, &CTrainingPlanRecord::Power,
                                       &CTrainingPlanRecord::StrikeZoneJudgement, &CTrainingPlanRecord::Defense};
constexpr AreaField kPitcherAreas[4] = {&CTrainingPlanRecord::PureStuff, &CTrainingPlanRecord::Velocity,
                                        &CTrainingPlanRecord::Control, &CTrainingPlanRecord::Stamina};

// Player ids are 1-based into g_Players. Ids outside the pool give null, and such players count as
// batters.
const CPlayer* PlayerOf(int playerId) {
    return playerId >= 1 && playerId <= g_Players.GetSize() ? g_Players[playerId - 1] : nullptr;
}

bool IsPitcherId(int playerId) {
    const CPlayer* p = PlayerOf(playerId);
    return p && p->IsPitcher;
}

CTrainingPlanRecord DefaultPlan(int playerId) {
    CTrainingPlanRecord plan{};
    plan.PlanPlayerId = playerId;
    for (AreaField f : IsPitcherId(playerId) ? kPitcherAreas : kBatterAreas) plan.*f = kNeutralPoints;
    return plan;
}

// Only the four areas are compared, so a plan with a lesson but default areas still counts as
// default.
bool AtDefault(const CTrainingPlanRecord& plan, bool pitcher) {
    for (int a = 0; a < 4; ++a)
        if (PlanAreaValue(plan, pitcher, a) != kNeutralPoints) return false;
    return true;
}

// Rules of the coaching staff. A coin is drawn only once the rule's ratings
// hold; a draw (RandomInt(3) == 2) is made before anything is tested.
void ProposePitcherPlan(CTrainingPlanRecord& plan, const CPlayer& p) {
    // Every rule moves points between areas without changing their total. Example: pitcher ratings
    // avg 6, walks 3 and strikeouts 4 can fire the second and fourth rules, turning 5/5/5/5
    // (stuff, velocity, control, stamina) into 3/5/7/5, still 20.
    const int avg = p.PitchingRatings[kAvg], k = p.PitchingRatings[kStrikeouts], bb = p.PitchingRatings[kWalks];
    if (p.PitcherRole == 1 && p.DurationAsStarter == 1 && avg >= 5 && CoinFlip()) {
        plan.PureStuff -= 1, plan.Velocity -= 1, plan.Stamina += 2;
    }
    if (avg >= 6 && bb < 5 && CoinFlip()) plan.PureStuff -= 1, plan.Velocity -= 1, plan.Control += 2;
    if (bb >= 7 && avg <= 5 && CoinFlip()) plan.PureStuff += 1, plan.Velocity += 1, plan.Control -= 2;
    if (k < 5 && avg >= 6 && CoinFlip()) plan.PureStuff -= 1, plan.Velocity += 1;
    if (RandomInt(3) == 2) plan.PureStuff += 1, plan.Velocity -= 1;
}

void ProposeBatterPlan(CTrainingPlanRecord& plan, const CPlayer& p) {
    const int avg = p.BattingRatings[kAvg], hr = p.BattingRatings[kHomeRuns], bb = p.BattingRatings[kWalks];
    // Only players with a fielding position 1..9 can get the defensive rules, and only they have
    // their FieldingRange read.
    const bool fields = p.Position >= 1 && p.Position <= 9;
    const int range = fields ? p.FieldingRange[p.Position] : 0;
    if (fields && range == 1 && CoinFlip()) plan.ContactHitting -= 1, plan.StrikeZoneJudgement -= 1, plan.Defense += 2;
    if (fields && range == 2 && CoinFlip()) plan.StrikeZoneJudgement -= 1, plan.Defense += 1;
    if (avg <= 4 && hr >= 7 && CoinFlip()) plan.Power -= 1, plan.ContactHitting += 1;
    if (avg >= 6 && hr < 4 && CoinFlip()) plan.ContactHitting -= 1, plan.Power += 1;
    if (bb < 4 && avg >= 6 && CoinFlip()) plan.StrikeZoneJudgement += 2, plan.ContactHitting -= 2;
    // Here the draw is made before the ratings are tested, so it is used up even when they fail.
    // Like every batter rule, this keeps the four areas' total unchanged.
    if (RandomInt(3) == 2 && avg > hr && hr >= 5 && p.Age > 24) plan.ContactHitting -= 1, plan.Power += 1;
    if (RandomInt(3) == 2 && avg < hr && avg < 6 && p.Age > 24) plan.ContactHitting += 1, plan.Power -= 1;
    if (avg <= 4 && bb >= 5 && CoinFlip()) plan.StrikeZoneJudgement -= 2, plan.ContactHitting += 2;
}

// Empty slots are skipped, so id 0 never counts as a member.
bool InOrganisation(const CTeam& team, int playerId) {
    for (int s = kOrganisationSlots.First; s < kOrganisationSlots.End; ++s)
        if (team.PlayerSlots[s] != 0 && team.PlayerSlots[s] == playerId) return true;
    return false;
}

} // namespace

// Returns a pointer into the caller's plan, or null for an area outside 0..3.
std::int32_t* PlanArea(CTrainingPlanRecord& plan, bool pitcher, int area) {
    if (area < 0 || area > 3) return nullptr;
    return &(plan.*(pitcher ? kPitcherAreas : kBatterAreas)[area]);
}

std::int32_t PlanAreaValue(const CTrainingPlanRecord& plan, bool pitcher, int area) {
    if (area < 0 || area > 3) return 0;
    return plan.*(pitcher ? kPitcherAreas : kBatterAreas)[area];
}

// Summed as long long and clamped, so huge values from an imported file cannot overflow the int
// result. A default plan leaves kTrainingPoints minus 20.
int PointsLeft(const CTrainingPlanRecord& plan, bool pitcher) {
    long long left = kTrainingPoints;
    for (int a = 0; a < 4; ++a) left -= PlanAreaValue(plan, pitcher, a);
    if (plan.LearnNew > 0) left -= kLessonCost;
    return static_cast<int>(std::clamp<long long>(left, -1'000'000'000LL, 1'000'000'000LL));
}

// Lesson 0 means no lesson. Pitchers may take 1..3 and batters 2..9.
bool IsValidLesson(int lesson, bool pitcher) {
    if (lesson == 0) return true;
    return pitcher ? lesson >= 1 && lesson <= 3 : lesson >= 2 && lesson <= 9;
}

// Gives one plan per player of g_Players. With no file, bytes stays empty and every plan is the
// default. A short file is cut to the bytes actually read.
void CTrainingPlanSet::Load() {
    const int count = g_Players.GetSize();
    Plans.assign(static_cast<std::size_t>(count), CTrainingPlanRecord{});
    std::vector<char> bytes;
    if (plat::RecordFile file = plat::RecordFile::OpenForRead(LeaguePath(fname::kSpring))) {
        bytes.resize(static_cast<std::size_t>(count + 1) * kPlanSize);
        bytes.resize(file.Read(bytes.data(), bytes.size()));
    }
    for (int id = 1; id <= count; ++id) {
        const std::size_t at = static_cast<std::size_t>(id) * kPlanSize;
        CTrainingPlanRecord& plan = Plans[static_cast<std::size_t>(id - 1)];
        // A player without a stored plan (created after the plans were reset)
        // trains by the default one, not by a plan of zeros.
        if (at + kPlanSize > bytes.size()) {
            plan = DefaultPlan(id);
            continue;
        }
        std::memcpy(&plan, bytes.data() + at, kPlanSize);
        // A record stored under another player's id is not trusted, and the default replaces it.
        if (plan.PlanPlayerId != id) plan = DefaultPlan(id);
        // A lesson of the wrong kind never reaches spring training.
        if (!IsValidLesson(plan.LearnNew, IsPitcherId(id))) plan.LearnNew = 0;
    }
}

// Record 0 is left as zeros, so plan i lands at the same offset Load reads it from.
bool CTrainingPlanSet::Save() const {
    std::string bytes(static_cast<std::size_t>(Size() + 1) * kPlanSize, '\0');
    for (int i = 0; i < Size(); ++i)
        std::memcpy(bytes.data() + static_cast<std::size_t>(i + 1) * kPlanSize, &Plans[static_cast<std::size_t>(i)],
                    kPlanSize);
    return plat::SaveFileAtomically(LeaguePath(fname::kSpring), bytes);
}

CTrainingPlanRecord* CTrainingPlanSet::GetPlan(int playerId) {
    return playerId >= 1 && playerId <= Size() ? &Plans[static_cast<std::size_t>(playerId - 1)] : nullptr;
}

const CTrainingPlanRecord* CTrainingPlanSet::GetPlan(int playerId) const {
    return playerId >= 1 && playerId <= Size() ? &Plans[static_cast<std::size_t>(playerId - 1)] : nullptr;
}

// Returns 0 for an id without a plan.
int CTrainingPlanSet::GetPointsLeft(int playerId) const {
    const CTrainingPlanRecord* plan = GetPlan(playerId);
    return plan ? PointsLeft(*plan, IsPitcherId(playerId)) : 0;
}

// Only plans still at the default are reworked, so a plan a person edited, or one the staff
// already changed, is left as it is. The team's Players must already be built.
void AskCoachingStaff(CTrainingPlanSet& plans, CTeam& team) {
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        const CPlayer* p = team.Players.GetAt(i);
        CTrainingPlanRecord* plan = p ? plans.GetPlan(p->PlayerId) : nullptr;
        if (!plan || !AtDefault(*plan, p->IsPitcher != 0)) continue;
        if (p->IsPitcher) ProposePitcherPlan(*plan, *p);
        else ProposeBatterPlan(*plan, *p);
    }
}

void RunSpringTraining(CTrainingPlanSet& plans, CPeriodView& view, SpringPlayerSave playerSave) {
    for (int t = 1; t <= g_League.ValidTeamCount(); ++t) {
        view.Wait("Spring Training");
        CTeam team;
        team.Load(t);
        team.AppendDevelopmentNews("2 SPRING TRAINING NEWS:");
        team.AppendDevelopmentNews(" ");
        team.BuildRoster();
        if (!team.IsHumanControlled) AskCoachingStaff(plans, team);
        // Training runs on a copy of the record, and the copy is written back afterwards so any
        // change the training makes to the plan stays in the set.
        for (int i = 0; i < team.Players.GetSize(); ++i) {
            CPlayer* p = team.Players.GetAt(i);
            CTrainingPlanRecord* record = p ? plans.GetPlan(p->PlayerId) : nullptr;
            if (!record) continue;
            CTrainingPlan plan;
            plan.Record() = *record;
            TrainPlayerInSpring(*p, team, plan);
            *record = plan.Record();
        }
        // With another save mode, the players' records are not saved here, only the team.
        if (playerSave == SpringPlayerSave::PerTeam) team.SavePlayers();
        team.Save(t);
        if (team.IsHumanControlled &&
            view.Ask("Display spring training", "news from " + ReadFixedBuffer(team.Name) + "?"))
            view.ShowTextFile("League News", LeagueSubPath(fname::kNewsFolder, "tdev" + std::to_string(t) + ".txt"));
    }
    // The flag is cleared only after every team has trained.
    g_League.SpringTrainingOpen = 0;
    g_League.Save();
}

std::string TrainingPlanExchangePath(int teamNumber) {
    return LeagueSubPath(fname::kExchangeFolder, "TEAMST" + std::to_string(teamNumber) + ".EXP");
}

// File layout: a 4-byte count, then one plan record per player, in the order of the team's player
// list. A player without a plan is written as a zero record, which an import would reject.
bool ExportTeamPlan(const CTrainingPlanSet& plans, int teamNumber, CPeriodView& view) {
    const std::string path = TrainingPlanExchangePath(teamNumber);
    CTeam team;
    team.Load(teamNumber);
    team.BuildPlayerList();
    std::string bytes(4, '\0');
    const std::int32_t count = team.Players.GetSize();
    std::memcpy(bytes.data(), &count, 4);
    for (int i = 0; i < count; ++i) {
        const CPlayer* p = team.Players.GetAt(i);
        const CTrainingPlanRecord* plan = p ? plans.GetPlan(p->PlayerId) : nullptr;
        CTrainingPlanRecord out = plan ? *plan : CTrainingPlanRecord{};
        bytes.append(reinterpret_cast<const char*>(&out), kPlanSize);
    }
    const std::string folder = LeagueSubPath(fname::kExchangeFolder, "");
    if (!plat::FolderExists(folder)) plat::CreateFolder(folder);
    if (!plat::SaveFileAtomically(path, bytes)) {
        view.Notice("Could not create file :", path);
        return false;
    }
    view.Notice("Export done :", path);
    return true;
}

// Any bad record rejects the whole file and returns an empty list with the error set. Each plan
// must name a player of this team's organisation and must keep all eight area fields, including
// those of the other kind, within 0..kTrainingPoints. Bytes past the counted records are ignored.
std::vector<CTrainingPlanRecord> ParseTrainingPlanExchange(const std::string& bytes, const CTeam& team,
                                                           const CTrainingPlanSet& plans, std::string& error) {
    std::vector<CTrainingPlanRecord> records;
    error.clear();
    std::int32_t count = 0;
    if (bytes.size() < 4) {
        error = "The file is too short.";
        return {};
    }
    std::memcpy(&count, bytes.data(), 4);
    if (count < 0 || count > kOrganisationSlots.End ||
        bytes.size() < 4 + static_cast<std::size_t>(count) * kPlanSize) {
        error = "The count does not fit the file.";
        return {};
    }
    for (int k = 0; k < count; ++k) {
        CTrainingPlanRecord r;
        std::memcpy(&r, bytes.data() + 4 + static_cast<std::size_t>(k) * kPlanSize, kPlanSize);
        if (!plans.GetPlan(r.PlanPlayerId) || !InOrganisation(team, r.PlanPlayerId)) {
            error = "A plan names a player of another team.";
            return {};
        }
        const bool pitcher = IsPitcherId(r.PlanPlayerId);
        bool areasValid = true;
        for (AreaField f : kBatterAreas) areasValid = areasValid && r.*f >= 0 && r.*f <= kTrainingPoints;
        for (AreaField f : kPitcherAreas) areasValid = areasValid && r.*f >= 0 && r.*f <= kTrainingPoints;
        if (!areasValid || !IsValidLesson(r.LearnNew, pitcher) || PointsLeft(r, pitcher) < 0) {
            error = "A plan is out of range.";
            return {};
        }
        records.push_back(r);
    }
    return records;
}

bool ImportTeamPlan(CTrainingPlanSet& plans, int teamNumber, CPeriodView& view) {
    const std::string path = TrainingPlanExchangePath(teamNumber);
    std::string bytes;
    // Room for the count and a full organisation of records, plus 4096 bytes of slack.
    const std::size_t maxSize = 4 + static_cast<std::size_t>(kOrganisationSlots.End) * kPlanSize + 4096;
    if (!plat::FileExists(path) || !plat::ReadSmallFile(path, maxSize, bytes)) {
        view.Notice("Could not open :", path);
        return false;
    }
    CTeam team;
    team.Load(teamNumber);
    std::string error;
    const std::vector<CTrainingPlanRecord> records = ParseTrainingPlanExchange(bytes, team, plans, error);
    if (!error.empty()) {
        view.Notice("Invalid training plan file : " + path, error + " No plan was changed.");
        return false;
    }
    // Plans are written only after the whole file has passed, so an import changes all of them or
    // none. GetPlan cannot be null here because the parse checked every id, and if an id appears
    // twice its later record wins.
    for (const CTrainingPlanRecord& r : records) *plans.GetPlan(r.PlanPlayerId) = r;
    return true;
}
