/*
 * Carries team numbers through everything stored under them when teams are renumbered. Map turns
 * an old number into its new one, 0 for a team that is gone. The record helpers load each stored
 * record, map its team fields and write back only what changed, while MoveTeamFiles and
 * MoveRecordBookSections work from each new number back to its old one through OldNumber.
 * RemapStoredTeamNumbers runs the record helpers in turn, and RemapHeadToHead rebuilds one team's
 * table.
 */
#include "setup/TeamRenumbering.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "platform/FileStep.h"
#include "platform/Files.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/RecordBook.h"
#include "records/RecordIo.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "teams/TradeProposal.h"

namespace {

// One kind of per-team file: folder, name before the number, extension.
struct TeamFileKind {
    const char* Folder;
    const char* Prefix;
    const char* Extension;
};

// E.g. the transaction log of team 7 is "ttrans7.txt" in the news folder.
constexpr TeamFileKind kTeamFileKinds[] = {
    {fname::kNewsFolder, "this", ".txt"},  {fname::kNewsFolder, "tnews", ".txt"},
    {fname::kNewsFolder, "tinj", ".txt"},  {fname::kNewsFolder, "ttrans", ".txt"},
    {fname::kNewsFolder, "tdev", ".txt"},  {fname::kLogosFolder, "logo", ".bmp"},
};

std::string TeamFile(const TeamFileKind& kind, int team) {
    return LeagueSubPath(kind.Folder, kind.Prefix + std::to_string(team) + kind.Extension);
}

std::uint8_t MapByte(const TeamNumberMap& map, int old) { return static_cast<std::uint8_t>(map.Map(old)); }

// Sets number to its new value; true when it changed.
template <typename Number>
bool Remap(Number& number, const TeamNumberMap& map) {
    // 0 means no team and stays 0; e.g. old 5 mapped to 3 sets 5 to 3 and returns true, and a team
    // that is gone sets 0.
    if (number == 0) return false;
    const auto mapped = static_cast<Number>(map.Map(number));
    if (mapped == number) return false;
    number = mapped;
    return true;
}

void RemapSchedule(const TeamNumberMap& map) {
    for (int n = 1; n <= kDaysPerYear + 1; ++n) {
        CScheduleDay day;
        day.Load(n);
        bool changed = false;
        for (CGameSlot& game : day.Games) {
            // Free slots and the all-star game are left alone; only games between two teams are
            // mapped.
            if (game.GameId <= 0 || game.GameId == GAME_KEY_ALL_STAR) continue;
            const int home = map.Map(game.HomeTeam), away = map.Map(game.AwayTeam);
            if (home == game.HomeTeam && away == game.AwayTeam) continue;
            changed = true;
            // A game of a team that is gone leaves an empty slot.
            if (home == 0 || away == 0) game = CGameSlot{};
            else {
                game.HomeTeam = static_cast<std::uint8_t>(home);
                game.AwayTeam = static_cast<std::uint8_t>(away);
            }
        }
        // Only days with a changed game are written back.
        if (changed) day.Save(n);
    }
}

void RemapPostseason(CLeague& league, const TeamNumberMap& map) {
    // Any postseason team that is gone reads 0 afterwards.
    league.ChampionTeam = static_cast<std::int16_t>(map.Map(league.ChampionTeam));
    league.ChallengeTeam = map.Map(league.ChallengeTeam);
    for (auto& series : league.PlayoffTeams)
        for (auto& side : series)
            for (std::uint8_t& team : side) team = MapByte(map, team);
}

void RemapTradeProposals(const TeamNumberMap& map) {
    const std::string path = LeaguePath(fname::kTrades);
    const int count = ReadTradeProposalCount();
    for (int n = 1; n <= count; ++n) {
        CTradeProposalRecord record{};
        // Proposal n lies at n times the record size; one that cannot be read is skipped.
        if (!ReadRecordAt(path, static_cast<std::int64_t>(n) * kTradeRecordSize, &record, sizeof record)) continue;
        const int proposing = map.Map(record.ProposingTeam), receiving = map.Map(record.ReceivingTeam);
        if (proposing == record.ProposingTeam && receiving == record.ReceivingTeam) continue;
        record.ProposingTeam = proposing;
        record.ReceivingTeam = receiving;
        // A proposal with a gone side gets 0 for that side and is closed.
        if (proposing == 0 || receiving == 0) record.IsClosed = 1;
        WriteRecordAt(path, static_cast<std::int64_t>(n) * kTradeRecordSize, &record, sizeof record);
    }
}

void RemapCoachOffers(const TeamNumberMap& map) {
    const int count = LoadCoachCount();
    for (int n = 1; n <= count; ++n) {
        CCoach coach;
        coach.Load(n);
        if (Remap(coach.OfferingTeam, map)) coach.Save(n);
    }
}

// The open offers and the opponents of the game logs (an opponent that is
// gone reads 0, no team).
void RemapPlayer(CPlayer& player, const TeamNumberMap& map) {
    for (CContractDemand* block : {&player.Contract, &player.Extension, &player.BestOffer}) Remap(block->Team, map);
    for (int i = 0; i < player.BattingGameLogSize(); ++i) Remap(player.BattingGameLog[i].Opponent, map);
    for (int i = 0; i < player.PitchingGameLogSize(); ++i) Remap(player.PitchingGameLog[i].Opponent, map);
}

void RemapPlayers(const TeamNumberMap& map) {
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (CPlayer* player = g_Players[i]) RemapPlayer(*player, map);
}

} // namespace

void MoveTeamFiles(const TeamNumberMap& map) {
    // The loop runs to the largest of both counts and kMaxTeams, so files numbered beyond the new
    // count are removed too.
    const int last = std::max({map.OldCount, map.NewCount, kMaxTeams});
    // Every copy reads the old file: nothing is renamed before the commit.
    for (const TeamFileKind& kind : kTeamFileKinds)
        for (int n = 1; n <= last; ++n) {
            // Numbers past NewCount have no old team: with NewCount 10 the files of 12 are
            // removed, while new team 3 with OldNumber 5 gets copies of team 5's files.
            const int o = n <= map.NewCount ? map.OldNumber[static_cast<std::size_t>(n)] : 0;
            if (o == n) continue;  // the team keeps its number and its file
            const std::string target = TeamFile(kind, n);
            // A team without its own file must not inherit another team's.
            if (o != 0 && plat::FileExists(TeamFile(kind, o))) plat::FileStep::CopyInStep(TeamFile(kind, o), target);
            else if (plat::FileExists(target)) plat::FileStep::RemoveInStep(target);
        }
}

void MoveRecordBookSections(const TeamNumberMap& map) {
    auto old = std::make_unique<CRecordBook>();
    old->Load();
    auto book = std::make_unique<CRecordBook>();
    // Sub-league sections carry over unchanged; team sections start as a freshly constructed
    // book's, which a new team without an old number keeps.
    std::memcpy(book->SubLeagueSections, old->SubLeagueSections, sizeof book->SubLeagueSections);
    for (int n = 1; n <= map.NewCount && n <= kRecordBookTeams; ++n) {
        const int o = map.OldNumber[static_cast<std::size_t>(n)];
        // An old number outside the book's team range also leaves the fresh section.
        if (o >= 1 && o <= kRecordBookTeams)
            std::memcpy(book->TeamSections[n - 1], old->TeamSections[o - 1], sizeof book->TeamSections[0]);
    }
    book->Save();
}

void RemapStoredTeamNumbers(CLeague& league, const TeamNumberMap& map) {
    RemapSchedule(map);
    RemapPostseason(league, map);
    RemapTradeProposals(map);
    RemapCoachOffers(map);
    RemapPlayers(map);
}

void RemapHeadToHead(CTeam& team, const TeamNumberMap& map) {
    // Built in separate arrays so a swap, e.g. 2 and 3 trading numbers, never reads a slot already
    // overwritten; gone opponents are dropped and new numbers without an old team get 0.
    std::uint8_t wins[kMaxTeams + 1] = {}, losses[kMaxTeams + 1] = {};
    for (int o = 1; o <= kMaxTeams; ++o) {
        const int n = map.Map(o);
        if (n == 0) continue;
        wins[n] = *team.WinsAgainstTeam(o);
        losses[n] = *team.LossesAgainstTeam(o);
    }
    for (int n = 1; n <= kMaxTeams; ++n) {
        *team.WinsAgainstTeam(n) = wins[n];
        *team.LossesAgainstTeam(n) = losses[n];
    }
}
