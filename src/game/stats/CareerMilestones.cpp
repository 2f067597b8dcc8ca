// After a finished league game every player of both active rosters is
// looked at once more: big hitting games, cycles, career milestones, six
// hits, multi-homer games, big RBI and run games and big strikeout games
// reach the team and league news, the feat lists, the special-events
// counters and the newspaper.
#include <memory>
#include <string>

#include "game/Game.h"
#include "game/stats/GameText.h"
#include "game/stories/HittingStory.h"
#include "game/stories/PitchingStory.h"
#include "records/CountFields.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Random.h"
#include "records/SpecialEvents.h"
#include "records/Team.h"
#include "history/LeagueHistoryLogs.h"

namespace {

// A career total to watch for and the news tail printed after the player's name when it is
// reached; each tail starts with a space for that reason.
struct SMilestone {
    int Count;
    const char* Text;
};

constexpr SMilestone kHomeRunMilestones[] = {{500, " hits his 500th career homer!!"},
                                             {600, " hits his 600th career homer!!"},
                                             {700, " hits his 700th career homer!!"},
                                             {800, " hits his 800th career homer!!"}};
constexpr SMilestone kHitMilestones[] = {{2000, " gets his 2000th career hit!!"},
                                         {2500, " gets his 2500th career hit!!"},
                                         {3000, " gets his 3000th career hit!!"},
                                         {3500, " gets his 3500th career hit!!"},
                                         {4000, " gets his 4000th career hit!!"}};

// The latest holder of a feat: player id and today's date.
void MarkLatest(std::int32_t& playerId, std::int32_t& day, std::int32_t& month, std::int32_t& year,
                const CPlayer& p) {
    playerId = p.PlayerId;
    day = g_League.Day;
    month = g_League.Month;
    year = g_League.Year;
}

// Checks one player of one side after the game. It holds references to the game, his team and him,
// so it lives only for one Run call, and won_ is fixed at construction from whether his side
// leads.
class CMilestoneCheck {
public:
    // Most players have nothing to report: the texts are made at their first use.
    CMilestoneCheck(CGame& game, int side, CPlayer& player)
        : game_(game), side_(side), team_(*game.TeamOfSide(side)), player_(player), won_(game.IsLeading(side)) {}

    // The order of the checks below is the order of the news lines. A six-hit game writes the
    // four-hit team line first, and the league line and six-hit log later. Postseason games skip
    // only the career milestone checks.
    void Run() {
        const SplitBattingLine& g = player_.GameBattingLine;
        if (g.Hits >= 4) TeamNews(" has " + std::to_string(g.Hits) + " hits" + Against() + ".");
        CheckCycleOrBigGame();
        if (!game_.IsPostseasonGame) {
            // The career sums are wanted only after a homer or a hit in this game.
            if (g.HomeRuns >= 1) CheckMilestoneList(kHomeRunMilestones, g.HomeRuns, GetCareerHomeRuns(player_));
            if (g.Hits >= 1) CheckMilestoneList(kHitMilestones, g.Hits, GetCareerHits(player_));
        }
        if (g.Hits >= 6) {
            LeagueNews(" has " + std::to_string(g.Hits) + " hits" + Against() + ".");
            AppendSixHitLog(SixHitLine(LeagueDateText(), g.Hits, g.AtBats, Name(), TeamAbbreviationOf(team_),
                                       g.HomeRuns, g.RunsBattedIn));
        }
        CheckHomeRuns();
        CheckRunsBattedIn();
        if (g.Runs >= 4) TeamNews(" scores " + std::to_string(g.Runs) + " runs" + Against() + ".");
        CheckStrikeouts();
    }

private:
    const std::string& Name() {
        if (name_.empty()) name_ = CGame::FullName(player_);
        return name_;
    }
    // The opponent is side 1 - side_, the pairing CheckCareerMilestones tests for a team before
    // building any check.
    const std::string& Against() {
        if (against_.empty()) against_ = " against " + TeamNameOf(*game_.TeamOfSide(1 - side_));
        return against_;
    }
    // League lines carry the team abbreviation because the league feed mixes all teams; team lines
    // start with the name alone.
    std::string LeagueHead() const { return "1    " + TeamAbbreviationOf(team_) + ": "; }
    void TeamNews(const std::string& text) { team_.AppendNews("1    " + Name() + text); }
    void LeagueNews(const std::string& text) { g_League.AppendNews(LeagueHead() + Name() + text); }

    // Singles are derived: 4 hits with 1 double, 1 triple and 1 homer leave 1 single, which makes
    // a cycle. A cycle returns early, so it never also gets the big-game story.
    void CheckCycleOrBigGame() {
        const SplitBattingLine& g = player_.GameBattingLine;
        const int singles = g.Hits - g.Doubles - g.Triples - g.HomeRuns;
        if (singles >= 1 && g.Doubles >= 1 && g.Triples >= 1 && g.HomeRuns >= 1) {
            CSpecialEvents* events = g_SpecialEvents.get();
            if (events) BumpCount(events->Cycles);  // a count from the file stops at its limit
            WriteHittingStory(HITTING_STORY_CYCLE, game_, player_);
            if (events)
                MarkLatest(events->LastCyclePlayerId, events->LastCycleDay, events->LastCycleMonth, events->LastCycleYear,
                           player_);
            TeamNews(" hits for the cycle" + Against() + "!");
            LeagueNews(" hits for the cycle" + Against() + "!");
            return;
        }
        // Example: 5 hits as 2 singles, 1 double and 2 homers give 2 + 2 + 0 + 8 = 12 bases, so a
        // win brings the big-game story. Three-homer games are left to the multi-homer story in
        // CheckHomeRuns.
        const int totalBases = singles + 2 * g.Doubles + 3 * g.Triples + 4 * g.HomeRuns;
        if ((g.Hits >= 6 || (g.Hits >= 5 && totalBases >= 10)) && won_ && g.HomeRuns < 3)
            WriteHittingStory(HITTING_STORY_BIG_GAME, game_, player_);
    }

    // News only for a player who began the game one short of the milestone.
    template <std::size_t N>
    void CheckMilestoneList(const SMilestone (&milestones)[N], int inGame, int career) {
        if (inGame < 1) return;
        // career - inGame is the total before this game: 501 career homers after a two-homer game
        // gives 499, one short of 500, so the 500th is announced. Each entry is tested, but one
        // total can match at most one.
        for (const SMilestone& m : milestones)
            if (career - inGame == m.Count - 1) g_League.AppendNews(LeagueHead() + Name() + m.Text);
    }

    void CheckHomeRuns() {
        static constexpr const char* kVerbs[3] = {"slams", "hits", "crushes"};
        const SplitBattingLine& g = player_.GameBattingLine;
        // The verb is drawn for every player, reported or not.
        const char* verb = kVerbs[RandomInt(3) - 1];
        // Two homers give team news only. From three on, the same text with the same verb also
        // goes to the league, followed by the count, the latest holder and the three-homer log;
        // the story needs a win.
        if (g.HomeRuns < 2) return;
        const std::string text = std::string(" ") + verb + " " + std::to_string(g.HomeRuns) + " homers" + Against() + ".";
        TeamNews(text);
        if (g.HomeRuns < 3) return;
        CSpecialEvents* events = g_SpecialEvents.get();
        if (events) BumpCount(events->MultiHomerGames);
        if (won_) WritePitchingStory(PITCHING_STORY_MULTI_HOMER, game_, &player_);
        if (events)
            MarkLatest(events->LastMultiHomerPlayerId, events->LastMultiHomerDay, events->LastMultiHomerMonth,
                       events->LastMultiHomerYear, player_);
        LeagueNews(text);
        AppendThreeHomerLog(
            ThreeHomerLine(LeagueDateText(), g.HomeRuns, Name(), TeamAbbreviationOf(team_), g.RunsBattedIn));
    }

    void CheckRunsBattedIn() {
        const int rbi = player_.GameBattingLine.RunsBattedIn;
        // Each call flips its own coin, so an eight-RBI game's team and league lines may be worded
        // differently.
        auto text = [&] {
            return CoinFlip() ? " drives in " + std::to_string(rbi) + " runs" + Against() + "."
                              : " has " + std::to_string(rbi) + " RBI" + Against() + ".";
        };
        // Five or more RBI reach the team news; eight or more reach the league as well.
        if (rbi >= 5) TeamNews(text());
        if (rbi >= 8) LeagueNews(text());
    }

    void CheckStrikeouts() {
        const SplitPitchingLine& g = player_.GamePitchingLine;
        const int k = g.Strikeouts;
        auto text = [&] {
            return CoinFlip() ? " strikes out " + std::to_string(k) + Against() + "."
                              : " fans " + std::to_string(k) + " batters" + Against() + ".";
        };
        // Eleven strikeouts give team news; fifteen or more add league news and the
        // fifteen-strikeout log with the full pitching line.
        if (k >= 11) TeamNews(text());
        if (k < 15) return;
        LeagueNews(text());
        AppendFifteenStrikeoutLog(FifteenStrikeoutLine(LeagueDateText(), k, Name(), TeamAbbreviationOf(team_),
                                                       g.Innings, g.Thirds, g.Hits, g.EarnedRuns, g.Walks));
    }

    CGame& game_;
    int side_;
    CTeam& team_;
    CPlayer& player_;
    // True when the player's side led at the end; it gates the big-game and multi-homer stories.
    bool won_;
    std::string name_;     // made by Name()
    std::string against_;  // made by Against()
};

} // namespace

// The away roster is checked before the home one, so its news comes first. A missing team on
// either side ends the whole check rather than skipping one side, and empty roster entries are
// passed over.
void CGame::CheckCareerMilestones() {
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        if (!TeamOfSide(side) || !TeamOfSide(1 - side)) return;
        for (CPlayer* p : PlayersIn(TeamOfSide(side)->Players))
            if (p) CMilestoneCheck(*this, side, *p).Run();
    }
}
