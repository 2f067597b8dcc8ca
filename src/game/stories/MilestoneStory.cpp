// The frame of every milestone story and the hit and home-run milestones.
#include "game/stories/MilestoneStory.h"

#include "game/Game.h"
#include "game/stories/GameStory.h"
#include "game/stories/GameStoryFacts.h"
#include "game/stories/HitDescriptions.h"
#include "game/stories/MilestoneCareer.h"
#include "game/stories/MilestoneStoryParts.h"
#include "news/StoryPhrases.h"
#include "news/StoryText.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// Filled from the frame's map built in WriteMilestoneStory. <Nth> always appends 'th', so a count
// of 3000 gives '3000th'.
constexpr std::string_view kHitHeadlines[] = {
    "<full name> collects <Nth> hit against <opponent>",
    "<full name> ropes <Nth> career hit",
    "<team's> <full name> gets milestone hit",
    "<full name> has <Nth> career hits",
    "<full name> stars with <Nth> career hit",
    "<team's> laces <Nth> career hit",
};
constexpr std::string_view kHitLeads[] = {
    "<team's> <position> <full name> joined some elite company today, collecting his <Nth> career hit!",
    "<team's> players had every reason to congratulate <full name>, who reached a milestone today, collecting his "
    "<Nth> career hit!",
    "<team's> <position> <full name> had already some highlights in his career, and today he added another one, "
    "getting his <Nth> career hit.",
    "<team's> <position> <full name> was in good mood after the game against <opponent>, and he had every reason "
    "as he made some history while collecting his <Nth> career hit.",
    "<full name> got a standing ovation from <attendance> fans in <home team>, who witnessed his <Nth> career hit.",
    "<team's> <full name> showed a smile on his face after he got his <Nth> career hit against <opponent> on "
    "<weekday>.",
};
// Only these rows use the hit word, inning and outs word, which WriteHitMilestone sets after the
// lead is written.
constexpr std::string_view kHitDescriptions[] = {
    "He hit a <hit word> in the <inning> off <pitcher> for number <N>.",
    "His hit in the <inning> inning was a <hit word> off <pitcher>.",
    "With <outs word> in the <inning> inning, <first name> drilled a <hit word>, causing a standing ovation from "
    "the crowd.",
};
// By hit type 1 to 3, then a home run by the runs that scored (1 to 4).
constexpr std::string_view kHitWords[] = {"single", "double", "triple"};
// Indexed by the runs that scored, 1 to 4: 4 runs give 'grand slam'.
constexpr std::string_view kMilestoneHomerWords[] = {"solo homerun", "two run homerun", "three run homerun",
                                                     "grand slam"};
// Indexed by outs plus one, so 0 outs is entry 1 and 2 outs is 'two outs'.
constexpr std::string_view kOutsWords[] = {"no outs", "one out", "two outs"};
// A hit story gets the Hall of Fame line only at this career count or above; home-run stories
// always get it.
constexpr int kHallOfFameHits = 3000;

constexpr std::string_view kHomeRunHeadlines[] = {
    "<full name> slams <Nth> homerun",
    "<full name> ropes <Nth> career homerun",
    "<team's> <full name> crushes homerun #<N>",
    "<full name> unloads, hits number <N>",
    "<full name> stars with <Nth> career homerun",
    "<team's> <full name> belts <Nth> career homerun",
};
constexpr std::string_view kHomeRunLeads[] = {
    "<team's> <position> <full name> made baseball history today, collecting his <Nth> career homerun!",
    "<team's> players had every reason to congratulate <full name>, who reached a milestone today, slamming his "
    "<Nth> career longball!",
    "<team's> <position> <full name> had already some highlights in his career, and today he added a historic one, "
    "unloading for his <Nth> career homerun.",
    "<team's> <position> <full name> was in good mood after the game against <opponent>, and he had every reason "
    "as he made baseball history while collecting his <Nth> career homerun.",
    "<full name> got a standing ovation from <attendance> fans in <home team>, who witnessed his historic <Nth> "
    "career homerun.",
    "<team's> <full name> showed a smile on his face after he belted his <Nth> career homerun against <opponent> on "
    "<weekday>.",
};
// Field, distance, inning and homer word come from the at-bat log entry read in
// WriteHomeRunMilestone.
constexpr std::string_view kHomeRunDescriptions[] = {
    "The historic drive, a <homer word> off <pitcher> in the <inning> inning, landed an estimated <distance> feet "
    "from home plate.",
    "He hit number <N> in the <inning> inning, a shot estimated <distance> at feet which cleared the wall in "
    "<field>.",
    "A pitch from <pitcher> in the <inning> inning left his bat for a <homer word>, landing <distance> feet from "
    "home plate in <field>.",
    "His historic shot, off <pitcher> in the <inning> inning, was a <homer word> and cleared the fence in <field>.",
    "A <distance> feet drive to <field> marked his <Nth> career bomb, a <homer word> off <pitcher> in the <inning> "
    "inning.",
    "In the <inning> inning he unloaded his <Nth> blast off <pitcher>.",
    "His monumental drive, a <homer word> off <pitcher> in the <inning> inning, cleared the fence in <field>.",
};
constexpr std::string_view kHomeRunWords[] = {"solo homerun", "two-run homerun", "three-run homerun", "GRAND SLAM"};
// Nine zones, numbered 1 to 9, and several zones share a word.
constexpr std::string_view kFieldWords[] = {"left field",  "left field",  "left-center", "center field", "right-center",
                                            "right field", "right field", "left-center", "right-center"};

constexpr const char* kReservedPlace = "The VELK Hall of Fame has already reserved a place for this great player.";
constexpr const char* kNoSecret = "It's no secret that he will once be in the VELK Hall of Fame!";

// Entry n (from 1) of a word table, empty outside it.
template <std::size_t N>
std::string WordOf(const std::string_view (&words)[N], int n) {
    // The index is 1-based: n = 4 in a four-entry table gives the last word. A zero, a negative or
    // an oversized n gives an empty string, which leaves its placeholder blank.
    return n >= 1 && n <= static_cast<int>(N) ? std::string(words[n - 1]) : std::string();
}

// The career sentence and the quote stand together, before the
// description on heads, after it on tails.
template <typename Description>
void CareerAndDescription(void (*career)(const CPlayer&), const CPlayer& player, Description describe) {
    // One coin decides both spots, so the career line and the quote always appear together, either
    // before or after the description.
    const bool first = CoinFlip() == 1;
    if (first) {
        career(player);
        // The batter's quote serves both the hit and the home-run milestones.
        AppendMilestoneHitQuote(player);
    }
    describe();
    if (!first) {
        career(player);
        AppendMilestoneHitQuote(player);
    }
}

void WriteHitMilestone(CGameStory& entry, const SMilestoneStory& s, CPlaceholders& values) {
    // Headline and lead are drawn before the hit-specific keys are set, so they can use only the
    // frame's keys.
    entry.Headline(DrawRow(kHitHeadlines, values));
    AppendStoryText(Dateline(s.Game));
    AppendStoryText(DrawRow(kHitLeads, values));
    const int row = RandomInt(static_cast<int>(std::size(kHitDescriptions)));
    const std::int32_t* hit = s.Player.MilestoneHit;  // kind, inning, outs, runs, pitcher id
    // A home run is worded by the runs scored (hit[3] = 4 gives 'grand slam'). Any other kind
    // indexes the single/double/triple table by its own value, 1 to 3.
    values.SetText("hit word", hit[0] == PA_HOME_RUN ? WordOf(kMilestoneHomerWords, hit[3]) : WordOf(kHitWords, hit[0]));
    values.SetText("inning", OrdinalNumber(hit[1]));
    // Outs run 0 to 2 and are shifted for the 1-based table, so hit[2] = 1 gives 'one out'.
    values.SetText("outs word", WordOf(kOutsWords, hit[2] + 1));
    CareerAndDescription(AppendCareerSummaryForHits, s.Player,
                         [&] { AppendStoryText(FillTemplate(TableRow(kHitDescriptions, row), values)); });
    // Only at 3000 or more hits, so a 2000-hit story ends without this line.
    if (s.Count >= kHallOfFameHits) AppendHallOfFameLine(kReservedPlace, kNoSecret);
}

void WriteHomeRunMilestone(CGameStory& entry, const SMilestoneStory& s, CPlaceholders& values) {
    entry.Headline(DrawRow(kHomeRunHeadlines, values));
    AppendStoryText(Dateline(s.Game));
    AppendStoryText(DrawRow(kHomeRunLeads, values));
    const SAtBatLog& log = AtBatLogOf(s.Game, s.Player);
    const int atBat = s.Player.GameBattingLine.AtBats;
    // Reads the log slot numbered by his at-bat count in this game, which is his latest at-bat. A
    // count of 0, or one at or beyond kAtBatLogEntries, yields a value-initialized entry instead
    // of a read outside the log.
    const SAtBatLogEntry record = atBat >= 1 && atBat < kAtBatLogEntries ? log[static_cast<std::size_t>(atBat)]
                                                                          : SAtBatLogEntry{};
    values.SetText("field", WordOf(kFieldWords, record.HomeRunZone));
    values.SetText("inning", OrdinalNumber(record.Inning));
    values.SetText("distance", IntToString(record.HomeRunDistance));
    // RunnersScored 1 to 4 picks from 'solo homerun' through 'GRAND SLAM'.
    values.SetText("homer word", WordOf(kHomeRunWords, record.RunnersScored));
    CareerAndDescription(AppendCareerSummaryForHomeRuns, s.Player,
                         [&] { AppendStoryText(DrawRow(kHomeRunDescriptions, values)); });
    // Every home-run milestone ends with the Hall of Fame line, whatever the count.
    AppendHallOfFameLine(kReservedPlace, kNoSecret);
}

} // namespace

// Heads appends the first text, tails the second.
void AppendHallOfFameLine(const char* heads, const char* tails) { AppendStoryText(CoinFlip() ? heads : tails); }

// Both conditions must hold: a game that does not keep its counts, or any postseason game, gives
// false.
bool MilestonesCount(const CGame& game) { return game.KeepsItsCounts() && !game.IsPostseason(); }

void WriteMilestoneStory(int kind, CGame& game, CPlayer& player, CPlayer* pitcher) {
    // Kinds outside 1 to 3 write nothing.
    if (kind < MILESTONE_STORY_HITS || kind > MILESTONE_STORY_WINS) return;
    const int side = SideOfPlayer(game, player);
    // A player found on neither side of this game gets no story, and no entry is created.
    if (side < 0) return;
    CGameStory entry(player.PlayerId, game.TeamOfSide(side)->TeamNumber);
    entry.FlushLeftovers();
    // The count is chosen by kind and already includes this game, so today's 3000th hit reads
    // 3000.
    const int count = kind == MILESTONE_STORY_HITS        ? GetCareerHits(player)
                      : kind == MILESTONE_STORY_HOME_RUNS ? GetCareerHomeRuns(player)
                                                          : GetCareerWins(player);
    // Team is the player's side and Opponent is side 1 - side. The struct holds references, so it
    // lives only for this call.
    const SMilestoneStory story{game, player, *game.TeamOfSide(side), *game.TeamOfSide(1 - side), count};

    // The lambdas capture player, story, game and pitcher by reference or pointer, so this map is
    // valid only inside this call. A null pitcher gives an empty <pitcher>.
    CPlaceholders values{
        {"full name", [&player] { return GetPlayerFullName(player); }},
        {"first name", [&player] { return GetPlayerFirstName(player); }},
        {"last name", [&player] { return GetPlayerLastName(player); }},
        {"team's", [&story] { return GetTeamNamePossessive(story.Team); }},
        {"position", [&player] { return PositionWord(player.Position); }},
        {"opponent", [&story] { return GetTeamName(story.Opponent); }},
        {"home team", [&game] { return GetTeamName(*game.HomeTeam()); }},
        {"attendance", [&game] { return IntToString(game.Attendance); }},
        {"weekday", [] { return GetWeekdayName(g_League.Weekday); }},
        {"N", [count] { return IntToString(count); }},
        {"Nth", [count] { return JoinText(IntToString(count), "th"); }},
        {"pitcher", [pitcher] { return pitcher ? GetPlayerFullName(*pitcher) : std::string(); }},
    };
    // Each writer adds its own headline, dateline and body; the frame only closes the entry
    // afterwards.
    if (kind == MILESTONE_STORY_HITS)
        WriteHitMilestone(entry, story, values);
    else if (kind == MILESTONE_STORY_HOME_RUNS)
        WriteHomeRunMilestone(entry, story, values);
    else
        WriteWinMilestone(entry, story, values);
    // Runs for every kind that got past the checks above.
    entry.Finish();
}
