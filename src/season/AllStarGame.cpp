/*
 * For each sub-league, builds an all-star squad as a new team record and fills it from candidates.
 * ListCandidates scores every healthy player of the sub-league's teams with AllStarScore and sorts
 * them best first. PickSquad fills the squad pass by pass from that ranking, and AnnounceSquad
 * writes league and team news. ListCandidates stores each player's home team in ScratchTeam, which
 * AnnounceSquad reads and then resets, so the order candidates, pick, announce must hold. The
 * squad is arranged by AutoManage and saved under its own team number.
 */
#include "season/AllStarGame.h"

#include <array>
#include <memory>
#include <string>

#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/LeagueTeams.h"
#include "season/SeasonView.h"
#include "teams/TeamLookups.h"

namespace {

// This is the number of squad slots AnnounceSquad reads. The quotas in kPasses add up to it (12
// pitchers + 13 position players).
constexpr int kSquadSize = 25;

enum class EPick { Starter, MiddleReliever, Closer, Position, Outfield, Infield };

struct SPass {
    EPick Pick;
    int Position;  // for EPick::Position
    int Quota;
};

// 5 starters, 5 middle relievers, 2 closers, then the position players.
constexpr std::array<SPass, 14> kPasses{{
    {EPick::Starter, 0, 5},
    {EPick::MiddleReliever, 0, 5},
    {EPick::Closer, 0, 2},
    {EPick::Position, POS_CATCHER, 2},
    {EPick::Position, POS_FIRST_BASE, 1},
    {EPick::Position, POS_SECOND_BASE, 1},
    {EPick::Position, POS_THIRD_BASE, 1},
    {EPick::Position, POS_SHORTSTOP, 1},
    {EPick::Position, POS_LEFT_FIELD, 1},
    {EPick::Position, POS_CENTER_FIELD, 1},
    {EPick::Position, POS_RIGHT_FIELD, 1},
    {EPick::Position, POS_FIRST_BASE, 1},
    {EPick::Outfield, 0, 2},
    {EPick::Infield, 0, 1},
}};

// Pitcher roles 1, 2 and 3 go to the starter, middle-reliever and closer passes. The outfield and
// infield ranges depend on the order of the POS_ constants.
bool Matches(const SPass& pass, const CPlayer& p) {
    switch (pass.Pick) {
    case EPick::Starter: return p.PitcherRole == 1;
    case EPick::MiddleReliever: return p.PitcherRole == 2;
    case EPick::Closer: return p.PitcherRole == 3;
    case EPick::Position: return p.Position == pass.Position;
    case EPick::Outfield: return p.Position >= POS_LEFT_FIELD;
    case EPick::Infield: return p.Position >= POS_SECOND_BASE && p.Position <= POS_SHORTSTOP;
    }
    return false;
}

// An ERA of 0 becomes 0.1 to avoid dividing by zero, giving the largest ERA part: 4 / 0.1 * 40 =
// 1600.
double EraForScore(double era) { return era == 0 ? 0.1 : era; }

bool IsHurt(const CPlayer& p) { return p.GameStatus == GAMESTATUS_INJURED || p.InjuryDays > 0; }

std::string Name(const CPlayer& p) { return ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName); }

std::unique_ptr<CTeam> MakeSquad(const CLeague& league, int s, const CSubLeague& sub) {
    auto squad = std::make_unique<CTeam>();
    const std::string abbreviation = ReadFixedBuffer(sub.Abbreviation);
    CopyToFixedBuffer(abbreviation + " Allstars", squad->Name);
    CopyToFixedBuffer(abbreviation, squad->Abbreviation);
    // Squads are numbered after the league's teams: sub-league 0 gets TeamCount + 1 and sub-league
    // 1 gets TeamCount + 2.
    squad->TeamNumber = static_cast<std::uint8_t>(league.TeamCount + s + 1);
    squad->NextStarter = 1;
    squad->UsesDh = sub.UsesDh;
    // A park of the sub-league, never its last team's; one team has one park.
    const int span = sub.LastTeam - sub.FirstTeam;
    squad->HomePark = static_cast<std::uint8_t>(span > 0 ? RandomInt(span) + sub.FirstTeam - 1 : sub.FirstTeam);
    squad->SubLeague = static_cast<std::uint8_t>(s);
    return squad;
}

// The sub-league's healthy qualified players, best first.
void ListCandidates(const CLeague& league, int s, CPlayerArray& candidates) {
    for (int n : SubLeagueTeamNumbers(league, s)) {
        const std::unique_ptr<CTeam> team = LoadLeagueTeam(n);
        team->BuildPlayerList();
        for (int i = 0; i < team->Players.GetSize(); ++i) {
            CPlayer& p = *team->Players[i];
            // Records the player's team so AnnounceSquad can name it and write the team's news.
            p.ScratchTeam = n;
            p.IsFreeAgent = 0;
            const double score = AllStarScore(p, team->GamesPlayed);
            // A negative score marks a pitcher who missed his role's qualification. Hurt players
            // are also left out.
            if (score < 0 || IsHurt(p)) continue;
            p.SelectionScore = score;
            candidates.Add(&p);
        }
    }
    // The shared sort flag is set first so the sort puts the highest SelectionScore first.
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(candidates, ComparePlayersBySelectionScore);
}

void PickSquad(const CPlayerArray& candidates, CTeam& squad) {
    for (const SPass& pass : kPasses) {
        int taken = 0;
        for (int i = 0; i < candidates.GetSize() && taken < pass.Quota; ++i) {
            const CPlayer& p = *candidates[i];
            // Only a successful AddAllStarPlayer counts toward the quota, so a failed add lets the
            // next candidate take the place. If candidates run out, the quota stays short.
            if (!Matches(pass, p) || !FindPlayerInRoster(squad, p.PlayerId)) continue;
            if (squad.AddAllStarPlayer(p.PlayerId)) ++taken;
        }
    }
}

void AnnounceSquad(CLeague& league, const CSubLeague& sub, const CTeam& squad) {
    league.AppendNews("6  These players were selected for the " + ReadFixedBuffer(sub.Abbreviation) +
                      " VELK-Allstar Team :");
    for (int slot = 0; slot < kSquadSize; ++slot) {
        const int id = squad.PlayerSlots[slot];
        // Slots hold ids counted from 1 into g_Players. An empty or out-of-range slot is skipped.
        if (id < 1 || id > g_Players.GetSize()) continue;
        CPlayer& p = *g_Players[id - 1];
        const std::string who = GetPositionAbbreviation(p.Position) + " " + Name(p);
        league.AppendNews("1     " + who + " from " + GetTeamNameById(p.ScratchTeam));
        // The team is loaded, given its news item and saved once for each selected player, so a
        // team with three all-stars is saved three times.
        if (p.ScratchTeam > 0) {
            const std::unique_ptr<CTeam> team = LoadLeagueTeam(p.ScratchTeam);
            team->AppendNews("1     " + who + " will play in the VELK-Allstar game !");
            team->Save(p.ScratchTeam);
        }
        p.ScratchTeam = 0;
    }
    league.AppendNews("");
}

} // namespace

double AllStarScore(const CPlayer& p, int teamGames) {
    if (!p.IsPitcher) {
        const BattingLine& l = p.SeasonBatting;
        // Batters score (H + HR + RBI) * (AVG + SLG) * 1.3. For example, 100 H, 20 HR, 60 RBI,
        // .300 AVG and .500 SLG give 180 * 0.8 * 1.3 = 187.2.
        return (l.Hits + l.HomeRuns + l.RunsBattedIn) * (l.Average + l.SluggingPct) * 1.3;
    }
    const PitchingLine& l = p.SeasonPitching;
    // An ERA of 4.00 gives 40 here and 2.00 gives 80, so a lower ERA scores more.
    const double eraPart = 4 / EraForScore(l.Era) * 40;
    const int reliefInnings = l.Innings - l.StarterInnings;
    switch (p.PitcherRole) {
    case 1:
        // A starter needs at least one inning per team game. For example, 60 team games need 60
        // innings.
        if (l.Innings < teamGames) return -1;
        return eraPart + 20.0 * l.Wins - 5.0 * l.Losses + 5.0 * l.Shutouts;
    case 2:
        // Relievers count only innings outside starts and need a third of the team's games. For
        // example, 60 games need 19.8, so 20 innings.
        if (reliefInnings < 0.33 * teamGames) return -1;
        return eraPart + 5.0 * l.Wins - 5.0 * l.Losses;
    case 3:
        if (reliefInnings < 0.33 * teamGames) return -1;
        return eraPart + 20.0 * l.Saves - 5.0 * l.Losses;
    default:
        return -1;
    }
}

// The squads are team records pointing at league players: the game puts
// those players back itself when it ends, so nothing is saved for it here.
void PrepareAllStarGame(CLeague& league) {
    // The wait box is shown before any team is loaded.
    CurrentSeasonView().ShowWaitBox("PREPARING ALLSTAR GAME");
    for (int s = 0; s < league.ValidSubLeagueCount(); ++s) {
        const CSubLeague& sub = league.SubLeagues[s];
        const std::unique_ptr<CTeam> squad = MakeSquad(league, s, sub);
        CPlayerArray candidates;
        ListCandidates(league, s, candidates);
        PickSquad(candidates, *squad);
        candidates.SetSize(0);
        AnnounceSquad(league, sub, *squad);
        // AutoManage runs before Save, so the stored squad is already arranged for the game.
        squad->AutoManage();
        squad->Save(squad->TeamNumber);
    }
}
