// The highlights of an imported game, one player's lines at a time: big
// games, the cycle, career milestones, complete-game feats, hitting streaks
// and the injuries of the game, into the team and league news, the injury
// news and the feat lists.
#include "season/gameimport/ImportedMilestones.h"

#include <string>

#include "game/InGameInjuries.h"
#include "game/InjuryTable.h"
#include "game/stats/GameText.h"
#include "history/LeagueHistoryLogs.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "season/gameimport/ImportNews.h"

namespace {

// A career total, and the text that follows the player's name when he reaches it.
struct SMilestone {
    int Count;
    const char* Text;
};
// A line is posted when the career total before the game is one short of the count. After two
// homers that leave him at 501, his total before the game was 499, so the 500 line goes out.
constexpr SMilestone kHomeRunMilestones[] = {{500, " hits his 500th career homer !!"},
                                             {600, " hits his 600th career homer !!"},
                                             {700, " hits his 700th career homer !!"},
                                             {800, " hits his 800th career homer !!"}};
// The same rule applies to career hits, with the game's hits taken off the career total.
constexpr SMilestone kHitMilestones[] = {{2000, " gets his 2000th career hit !!"},
                                         {2500, " gets his 2500th career hit !!"},
                                         {3000, " gets his 3000th career hit !!"},
                                         {3500, " gets his 3500th career hit !!"},
                                         {4000, " gets his 4000th career hit !!"}};
// The complete-game feats need a nine-inning game and nine innings pitched by the player, so an
// extra-inning game gives none.
constexpr int kRegulationInnings = 9;

// Builds one player's news from his exported game line and his league record. It holds references
// to the player, the line and his team, so it lives only while CheckImportedMilestones runs it.
// Each news line goes into the team object it was given, and that function saves it.
class CPlayerHighlights {
public:
    CPlayerHighlights(const CPlayer& p, const CExportedGameLine& line, CTeam& own, const CTeam& opponent, int innings)
        : p_(p), b_(line.Batting), k_(line.Pitching), line_(line), own_(own), innings_(innings),
          name_(JoinText(ReadFixedBuffer(p.FirstName), " ", ReadFixedBuffer(p.LastName))),
          opponent_(ReadFixedBuffer(opponent.Name)), abbreviation_(ReadFixedBuffer(own.Abbreviation)) {}

    // HomeRuns draws once for every player, while RunsBattedIn, Strikeouts and Injury flip coins
    // only when they build a text. The number and order of draws therefore follow the player's
    // line and the order of these calls.
    void Run() {
        const int hits = b_.Hits;
        if (hits > 3) Team(JoinText(" has ", std::to_string(hits), " hits against ", opponent_, "."));
        // Singles are the hits left after the extra-base hits, and the cycle needs at least one
        // hit of each kind. For example, 4 hits with one double, one triple and one homer leave 1
        // single, which completes it.
        if (hits - b_.Doubles - b_.Triples - b_.HomeRuns > 0 && b_.Doubles > 0 && b_.Triples > 0 && b_.HomeRuns > 0) {
            Team(JoinText(" hits for the cycle againts ", opponent_, " !"));
            League(JoinText(" hits for the cycle againts ", opponent_, " !"));
        }
        // The career totals already count this game, so the game's own homers and hits are taken
        // off to get the total he began with.
        if (b_.HomeRuns > 0) Milestones(kHomeRunMilestones, GetCareerHomeRuns(p_) - b_.HomeRuns);
        if (hits > 0) Milestones(kHitMilestones, GetCareerHits(p_) - hits);
        // Six or more hits also go to the league news and the six-hit list.
        if (hits > 5) {
            League(JoinText(" has ", std::to_string(hits), " hits againts ", opponent_, "."));
            AppendSixHitLog(SixHitLine(LeagueDateText(), hits, b_.AtBats, name_, abbreviation_, b_.HomeRuns, b_.RunsBattedIn));
        }
        HomeRuns();
        RunsBattedIn();
        if (b_.Runs > 3) Team(JoinText(" scores ", std::to_string(b_.Runs), " runs againts ", opponent_, "."));
        Strikeouts();
        if (innings_ == kRegulationInnings && k_.Innings == kRegulationInnings) CompleteGame();
        // Streak news comes only from a game with a hit.
        if (hits > 0) HittingStreak();
        if (line_.InjuredInGame) Injury();
    }

private:
    void Team(const std::string& text) { PostImportNews(own_, ImportNews::Team, JoinText("1    ", name_, text)); }
    void League(const std::string& text) {
        PostImportNews(own_, ImportNews::League, JoinText("1    ", abbreviation_, ": ", name_, text));
    }
    void Injury(const std::string& teamLine, const std::string& leagueLine) {
        PostImportNews(own_, ImportNews::TeamInjuries, teamLine);
        PostImportNews(own_, ImportNews::LeagueInjuries, leagueLine);
    }

    // Told only to a player who began the game one short of the milestone.
    template <std::size_t N>
    void Milestones(const SMilestone (&milestones)[N], int before) {
        for (const SMilestone& m : milestones)
            if (before == m.Count - 1) League(m.Text);
    }

    // The verb is drawn before any test, even for a player with no homer. Two or more homers go to
    // the team news; three or more also go to the league news and the three-homer list.
    void HomeRuns() {
        static constexpr const char* kVerbs[3] = {"slams", "hits", "crushes"};
        const char* verb = kVerbs[RandomInt(3) - 1];  // drawn for every player
        const std::string text = JoinText(" ", verb, " ", std::to_string(b_.HomeRuns), " homers againts ", opponent_, ".");
        if (b_.HomeRuns > 1) Team(text);
        if (b_.HomeRuns <= 2) return;
        League(text);
        AppendThreeHomerLog(ThreeHomerLine(LeagueDateText(), b_.HomeRuns, name_, abbreviation_, b_.RunsBattedIn));
    }

    // Each call of text flips a new coin, so with eight or more runs batted in, the team line and
    // the league line may be worded differently. Five or more go to the team news, eight or more
    // also to the league news.
    void RunsBattedIn() {
        const std::string rbi = std::to_string(b_.RunsBattedIn);
        const auto text = [&] {
            return CoinFlip() ? JoinText(" drives in ", rbi, " runs against ", opponent_, ".")
                              : JoinText(" has ", rbi, " RBI againts ", opponent_, ".");
        };
        if (b_.RunsBattedIn > 4) Team(text());
        if (b_.RunsBattedIn > 7) League(text());
    }

    // Built like RunsBattedIn. Eleven or more strikeouts go to the team news. Fifteen or more also
    // go to the league news and the fifteen-strikeout list, together with the line's innings,
    // thirds, hits, earned runs and walks.
    void Strikeouts() {
        const std::string k = std::to_string(k_.Strikeouts);
        const auto text = [&] {
            return CoinFlip() ? JoinText(" strikes out ", k, " againts ", opponent_, ".")
                              : JoinText(" fans ", k, " batters againts ", opponent_, ".");
        };
        if (k_.Strikeouts > 10) Team(text());
        if (k_.Strikeouts <= 14) return;
        League(text());
        AppendFifteenStrikeoutLog(FifteenStrikeoutLine(LeagueDateText(), k_.Strikeouts, name_, abbreviation_, k_.Innings,
                                                       k_.Thirds, k_.Hits, k_.EarnedRuns, k_.Walks));
    }

    // A scoreless game of one to five hits is a shutout for the team news, and for the league news
    // too at one or two hits. A hitless game is a no-hitter when there was a walk, a hit batsman
    // or more than 27 batters faced. It is a perfect game when none of these happened, no run
    // scored and exactly 27 batters faced him. For example, no hits, one walk and 28 faced give a
    // no-hitter.
    void CompleteGame() {
        const std::string against = JoinText(" against ", opponent_, " !!");
        if (k_.Runs == 0 && k_.Hits >= 1 && k_.Hits <= 5) {
            const std::string text = JoinText(" pitches a ", std::to_string(k_.Hits), "-hit shutout", against);
            Team(text);
            if (k_.Hits < 3) League(text);
            return;
        }
        if (k_.Hits != 0) return;
        const bool noHitter = k_.Walks > 0 || k_.HitBatsmen > 0 || k_.BattersFaced > 27;
        const bool perfect = !noHitter && k_.Runs == 0 && k_.BattersFaced == 27;
        if (!noHitter && !perfect) return;
        const std::string text = JoinText(perfect ? " pitches a PERFECT GAME" : " pitches a NO-HITTER", against);
        Team(text);
        League(text);
        AppendNoHitterLog(NoHitterLine(LeagueDateText(), name_, abbreviation_, k_.Strikeouts, k_.Walks, perfect));
    }

    // Reads the streaks from the league record with this game counted. A streak that equals the
    // career best gets its team line from 20 games on and is called a career high; any other
    // streak gets its team line from 16 games. The league news hears of either from 30 games.
    void HittingStreak() {
        const int current = p_.CurrentHittingStreak, longest = p_.LongestCareerHittingStreak;
        if (longest == current) {
            if (current > 19)
                Team(JoinText(" extends his hitting streak to a career high ", std::to_string(longest), " games !"));
        } else if (current > 15) {
            Team(JoinText(" extends his hitting streak to ", std::to_string(current), " games !"));
        }
        if (current > 29) League(JoinText(" extends his hitting streak to ", std::to_string(current), " games !"));
    }

    // The cause line goes out only when the cause has text, and the diagnosis and duration only
    // for a known injury type above zero. Playing hurt is tested before the season-ending and
    // career-ending durations, so a player who plays hurt is reported day-to-day whatever his
    // days.
    void Injury() {
        const std::string cause = InjuryCauseText(line_.InjuryCause);
        if (!cause.empty()) Injury(JoinText("1   ", name_, cause), JoinText("1   ", abbreviation_, ": ", name_, cause));
        const CInjuryType* type = FindInjuryType(p_.InjuryType);
        if (p_.InjuryType > 0 && type) {
            // The league injury feed gets the same text with a wider indent.
            const auto both = [&](const std::string& text) { Injury("1   " + text, "1              " + text); };
            both(JoinText("Diagnosis : ", type->GetName(), "."));
            const std::string days = FormatInjuryDuration(p_.InjuryDays);
            if (p_.PlayingHurt)
                both(JoinText("He is day-to-day, but full recovery will take ", days, "."));
            else if (p_.InjuryDays == kInjuryOutForSeason)
                both("He is definitely out for the season !");
            else if (p_.InjuryDays == kInjuryCareerOver)
                both("This is a career ending injury for him !!!");
            else
                both(CoinFlip() ? JoinText("He is out for about ", days, ".") : JoinText("He will be OK in about ", days, "."));
        }
        // A blank line closes the player's entry in both injury feeds, and it is posted even when
        // nothing else was.
        Injury(" ", " ");
    }

    const CPlayer& p_;
    const SplitBattingLine& b_;
    const SplitPitchingLine& k_;
    const CExportedGameLine& line_;
    CTeam& own_;
    int innings_;
    std::string name_, opponent_, abbreviation_;
};

} // namespace

// Does nothing without a parsed file. Both teams are loaded into local copies that collect the
// news. The away side's lines run first, with the home team as opponent, then the home side's
// lines. The game's innings, not each pitcher's, feed the complete-game check.
void CheckImportedMilestones(const SImportedGame& game) {
    if (!game.File) return;
    CTeam teams[2];
    teams[0].Load(game.AwayTeam);
    teams[1].Load(game.HomeTeam);
    // Indexed like teams: 0 is the away side, 1 the home side.
    const SExportedTeam* sections[2] = {&game.File->Away, &game.File->Home};
    for (int side = 0; side < 2; ++side)
        for (const CExportedGameLine& line : sections[side]->Lines)
            CPlayerHighlights(*g_Players[line.PlayerId - 1], line, teams[side], teams[1 - side], game.Innings).Run();
    // The teams are saved only after every player's lines have run, so the news of both sides
    // lands in the saved teams.
    teams[0].SaveInPlace();
    teams[1].SaveInPlace();
}
