// The story of a batter who hit three or more home runs in a game his team
// won: kind 1 of the pitching story's writer.
#include "game/Game.h"
#include "game/stories/GameStory.h"
#include "game/stories/GameStoryFacts.h"
#include "game/stories/HitDescriptions.h"
#include "game/stories/MultiHomerStory.h"
#include "news/StoryPhrases.h"
#include "news/StoryText.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/SpecialEvents.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// Only row 10 shows the count in digits; every other row uses HomerWord's text through <word>.
constexpr std::string_view kHeadlines[] = {
    "<name> homers <word> times against <opponents>",
    "<team's> <name> goes deep <word> times",
    "<team's> <name> has great day, hits <word> longballs",
    "<name> punishes <opponents> with <word> dingers",
    "<name> found the stroke, smashes <word> homers",
    "<team's> <name> clears fence <word> times",
    "<team's> <name> slams <word> taters",
    "<team's> <name> unloads <word> times",
    "<name> knocks lights out with <word> homeruns",
    "<name> slams <count> HR",
    "<name> blisters <word> bombs",
    "<name> pounds <word> dingers",
    "<name> clubs <word> rockets",
    "<name> parks <word> against <opponents>",
    "<name> on fire, crushes <word>",
};

// kInAGroove fills rows 1 and 5 of kYounger and row 5 of kVeteran. kRealStory fills row 3 of both
// tables.
constexpr std::string_view kInAGroove =
    "<name> was in a groove, and the results spoke for themselves. He powered <team> to a <W>-<L> win over "
    "<opponents> by homering <word> times.";
constexpr std::string_view kRealStory =
    "<team> beat <opponents> <W>-<L>, but that was not the real story of the game. <name> was, as he went deep "
    "<word> times.";

constexpr int kAnyYoungerRow = 6;     // rows 1 to 6 for every hitter
constexpr int kSluggerRows = 4;       // rows 7 to 10 for a hitter rated 9 or more
constexpr int kSluggerRating = 9;
constexpr int kVeteranAge = 36;
constexpr int kClosingAfterRow = 5;   // a closing paragraph follows rows 6 to 10
constexpr int kHomeRunRating = 3;     // the home-run entry of the six batting ratings

// Rows 1 to 6 are open to every hitter under 36, and rows 7 to 10 only to a slugger. Any row above
// 5 is followed by a score closing.
constexpr std::string_view kYounger[] = {
    kInAGroove,
    "<name> powered <team> to a <W>-<L> win over <opponents>. He did it in style by homering <word> times.",
    kRealStory,
    "Hitting a homerun is fine, but hitting <word> of them in one game is something special. <team's> <position> "
    "<name> accomplished that feat in a <W>-<L> win over <opponents>.",
    kInAGroove,
    "Hitting homeruns is one of the most difficult things in sports. To hit <word> of them in one game is almost "
    "sensational. <team's> <position> <name> accomplished that feat in a <W>-<L> win over <opponents>.",
    "<team's> <position> <name> showed the world why he is one of the most amazing sluggers in a <W>-<L> win over "
    "<opponents>. He almost knockes the cover off the ball, resulting in <word> homeruns.",
    "<name> can hit'em a long way, and <opponents> pitchers couldn't smile about that today. <team's> <position> "
    "unloaded <word> bombs, adding to his reputation of being one of the best power hitters in the game.",
    "<name> beat <opponents>, but he did it without mercy, playing like a one man wrecking crew. <team's> "
    "<position> slugged <word> homeruns, once again proving that he is among the elite sluggers.",
    "<team's> <position> <name> flexed his muscles and displayed his tremendous power, homering <word> times in a "
    "<W>-<L> win over <opponents>.",
};

// All ten rows are open to a hitter aged 36 or more, and several use <age> or <crowd>.
constexpr std::string_view kVeteran[] = {
    "<name> doesn't try and think about the fact that retirement is looming. He powered <team> to a <W>-<L> win "
    "over <opponents> by homering <word> times.",
    "<name> powered <team> to a <W>-<L> win over <opponents>. He did it in style by homering <word> times, and "
    "showed the crowd of <crowd> that old men can still play the ballgame.",
    kRealStory,
    "Hitting a homerun is fine, but hitting <word> of them in one game is something special. <team's> <position> "
    "<name> accomplished that feat at age <age>, in a <W>-<L> win over <opponents>.",
    kInAGroove,
    "<word> dingers in one game is certainly something special, especially for <name> who did it against "
    "<opponents>, at age <age>!",
    "Old men can't play baseball? Tell that to <name> who tonight defied logic, and slammed <word> jacks.",
    "<name> doesn't try and think about the fact that retirement is looming, today he defied time with his <word> "
    "homeruns in a <W>-<L> win over <opponents>.",
    "<team's> <name> has played the game for ages, now he's finally rewarded with such a prominent feat. He hit "
    "<word> homeruns in a <W>-<L> win over <opponents>.",
    "When you're in a zone, age does not matter. <name> showed <opponents> that he still has the thunder in his "
    "bat, driving <word> balls over the outfield wall!",
};

// Used only for exactly three homers, naming the stored last player to do it.
constexpr std::string_view kLastGame[] = {
    "<last> was the last player to hit 3 homeruns in a game, doing it <m>/<d>/<y>.",
    "On <m>/<d>/<y>, <last> was the last player to hit 3 dingers in a single game.",
};

// Three to ten in words ("FIVE" and beyond in capitals); digits beyond.
std::string HomerWord(int n) {
    // Entries start at three: n = 5 gives kWords[2], 'FIVE'. n = 11 falls past the eight words and
    // gives '11', as does any n below 3.
    static constexpr std::string_view kWords[] = {"three", "four", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN"};
    if (n >= 3 && n < 3 + static_cast<int>(std::size(kWords))) return std::string(kWords[n - 3]);
    return IntToString(n);
}

} // namespace

void WriteMultiHomerStory(CGame& game, int winningSide, CPlayer& hitter) {
    const int side = SideOfPlayer(game, hitter);
    // A hitter on neither side gets no story.
    if (side < 0) return;
    CTeam& team = *game.TeamOfSide(side);
    CTeam& opponents = *game.TeamOfSide(1 - side);
    CGameStory story(hitter.PlayerId, team.TeamNumber);
    const int homers = hitter.GameBattingLine.HomeRuns;

    // The lambdas hold hitter, team, opponents and game by reference, so values is used only
    // inside this call.
    CPlaceholders values{
        {"name", [&hitter] { return GetPlayerFullName(hitter); }},
        {"word", [homers] { return HomerWord(homers); }},
        {"count", [homers] { return IntToString(homers); }},
        {"team", [&team] { return GetTeamName(team); }},
        {"team's", [&team] { return GetTeamNamePossessive(team); }},
        {"opponents", [&opponents] { return GetTeamName(opponents); }},
        {"position", [&hitter] { return GamePositionWord(hitter); }},
        {"age", [&hitter] { return IntToString(hitter.Age); }},
        {"crowd", [&game] { return IntToString(game.Attendance); }},
    };
    // Called before any template is filled, because the leads' <W>-<L> and the closing rows are
    // not set in the list above.
    SetScoreClosingPlaceholders(values, game, winningSide, team.Wins);

    story.Headline(DrawRow(kHeadlines, values));
    story.BlankLine();
    AppendStoryText(Dateline(game));
    // Declared outside the branches because the closing paragraph below depends on which row was
    // drawn.
    int row = 0;
    // Age 36 or more draws any of the ten veteran rows. For example, RandomInt(10) = 7 gives the
    // 'Old men can't play baseball?' row, which later gets a closing.
    if (hitter.Age >= kVeteranAge) {
        row = RandomInt(static_cast<int>(std::size(kVeteran)));
        AppendStoryText(FillTemplate(TableRow(kVeteran, row), values));
    } else {
        // Under 36, a row from 1 to 6 is drawn first. A home-run rating of 9 or more has a
        // one-in-three chance to redraw into rows 7 to 10; for example, RandomInt(4) = 2 gives row
        // 8.
        row = RandomInt(kAnyYoungerRow);
        if (hitter.BattingRatings[kHomeRunRating] >= kSluggerRating && RandomInt(3) == 1)
            row = kAnyYoungerRow + RandomInt(kSluggerRows);
        AppendStoryText(FillTemplate(TableRow(kYounger, row), values));
    }

    // The description of each homer follows the lead paragraph.
    AppendHomeRunDescriptions(hitter, AtBatLogOf(game, hitter));

    const CSpecialEvents* events = g_SpecialEvents.get();
    // All checks must hold: exactly three homers, heads on the coin, a loaded events record, and a
    // stored id from 1 to the player count. The id is 1-based, hence GetAt(id - 1).
    if (homers == 3 && CoinFlip() && events && events->LastMultiHomerPlayerId > 0 &&
        events->LastMultiHomerPlayerId <= g_Players.GetSize()) {
        const CPlayer* last = g_Players.GetAt(events->LastMultiHomerPlayerId - 1);
        // A null slot yields an empty name.
        values.Set("last", [last] { return last ? GetPlayerFullName(*last) : std::string(); });
        values.SetText("m", IntToString(events->LastMultiHomerMonth));
        values.SetText("d", IntToString(events->LastMultiHomerDay));
        values.SetText("y", IntToString(events->LastMultiHomerYear));
        // The coin picks one of the two wordings.
        AppendStoryText(FillTemplate(TableRow(kLastGame, CoinFlip() ? 1 : 2), values));
    }

    // The closing appears only outside the postseason and only after rows 6 to 10 of either table.
    // Veteran row 7 gets it; younger row 4 does not.
    if (!g_League.InPostseason && row > kClosingAfterRow) AppendStoryText(DrawRow(kScoreClosings, values));
    // Runs on every path that passed the side check.
    story.Finish();
}
