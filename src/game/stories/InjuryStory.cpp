/*
 * Writes the news story for an injury suffered in a game. One placeholder set is filled up front
 * from the player, his team, the opponent, the game's pitcher, batter and inning, and the injury
 * type. That set then drives, in order, a headline chosen by the injury's length, a capitalised
 * team dateline, a paragraph chosen by cause, a diagnosis sentence, a season summary, and, for a
 * pitcher whose career is over, his career record. The cause paragraph comes from kCauses, indexed
 * by the injury play type. CauseBlock adds the pitcher-only placeholders just before it fills a
 * pitching text, so those values exist only inside that path.
 */
#include "game/stories/InjuryStory.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/Game.h"
#include "game/InGameInjuries.h"
#include "game/InjuryTable.h"
#include "game/stories/SeasonSummary.h"
#include "game/stories/StoryTemplate.h"
#include "news/StoryPhrases.h"
#include "news/StoryStore.h"
#include "news/StoryText.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "teams/TeamLookups.h"

namespace {

// How one cause reads: the text for an injury out for the season (for
// pitching, the one of a coin giving 1, then of a coin giving 0), and the
// texts drawn for a shorter one (one alone needs no draw).
struct SCauseTexts {
    // Text for an injury that ends the season; for the pitching cause, it is the one used when the
    // coin gives 1.
    std::string_view Season;
    // Empty in every row of kCauses except the seventh, whose texts speak of a pitcher; CauseBlock
    // takes it when the coin gives anything other than 1.
    std::string_view SeasonCoin0;
    // Up to three texts, ending at the first empty slot; the line-drive row holds a single text
    // and so needs no draw.
    std::array<std::string_view, 3> Others;
};

// Used for a career-ending injury; it has one form, so it is filled rather than drawn.
constexpr std::string_view kCareerHeadline = "Huge blow for <team's last>, career over";
// Drawn for an injury that ends the season; none of these rows needs <duration>.
constexpr std::string_view kSeasonHeadlines[] = {
    "<team's last> out for the season",
    "<team's last> severely injured, out for season",
    "Season ending injury strikes <team's last>",
};
// Drawn for every length other than career-over and out-for-season; most rows state the length
// through <duration>.
constexpr std::string_view kOtherHeadlines[] = {
    "<team's last> out for <duration>",
    "<name> out for <duration>",
    "<name> (<abbreviation>) will miss <duration>",
    "<team's last> severely injured ",
};
// By cause (the injury play type).
constexpr SCauseTexts kCauses[kInjuryPlayTypes] = {
    {"<subject> suffered a season ending injury when he was struck by a pitch from <opponent's> "
        "<pitcher>. He collapsed in pain and was helped off the field.",
     "",
     {"Being hit with a pitch is no fun at all. Especially when you get injured. <subject> will miss "
        "about <duration> after being hit by <pitcher> in the <inning> inning of the game between <team> "
        "and <opponent>.",
      "<subject> suffered a serious injury when he was struck by a pitch from <opponent's> <pitcher>. "
        "He collapsed in pain and was helped off the field. <last name> will probaby miss <duration>.",
      "<opponent's> <pitcher> drilled <subject> in the <inning> inning. He was slow getting up and had "
        "to leave the game. <name> will miss at least <duration>."}},
    {"<subject> suffered a season ending injury when he hurt himself diving for a ball. He collapsed "
        "in pain and was helped off the field.",
     "",
     {"<subject> will miss about <duration> after he hurt himself badly in the <inning> inning of the "
        "game between <team> and <opponent>. He dove for a drive off the bat of <batter>, and "
        "immediately signaled that he's not OK after hitting the ground.",
      "<team's> players were scared when they had to watch <name> suffer a serious injury when he dove "
        "for a ball in the game against <opponent>. He collapsed in pain and was helped off the field. "
        "<last name> will probaby miss <duration>.",
      "<subject> hurt himself in the <inning> inning while diving for a batted ball. He got up slowly "
        "and had to leave the game. <name> will miss at least <duration>."}},
    {"<subject> suffered a season ending injury when he hurt himself firing a ball to first base. He "
        "collapsed in pain after the throw and was helped off the field.",
     "",
     {"<subject> will miss about <duration> after he hurt himself badly in the <inning> inning of the "
        "game between <team> and <opponent>. He fielded a ball off the bat of <batter>, threw a bullet "
        "to first and immediately signaled that he's not OK.",
      "<team's> season took a blow when <name> suffered a serious injury in the game against "
        "<opponent>. He hurt his arm throwing a strike to first base. <last name> will probaby miss "
        "<duration>.",
      "<subject> hurt himself in the <inning> inning while making a routine throw to first base. He "
        "experienced serious pain and had to leave the game. <name> will miss at least <duration>."}},
    {"<subject> suffered a season ending injury when he was struck by a line drive. <batter> hit the "
        "pitch right on the money, giving <first name> no chance at all to react.",
     "",
     {"<subject> was part of a scary incident that saw the <hand> being hit by a line drive in the "
        "<inning> inning of the game between <team> and <opponent>. Team trainers immediately rushed "
        "onto the field after the frightening scene. <last name> will miss about <duration>."}},
    {"<subject> suffered a season ending injury he was bowled over in a collision at home plate. "
        "<last name> laid unconscious on the field for several minutes and had to be carried off the "
        "field. He will miss the entire season.",
     "",
     {"<subject> will miss about <duration> after being knocked unconscious in a collision at home "
        "plate, in the <inning> inning of the game between <team> and <opponent>. He was helped off the "
        "field after the incident. <last name> will miss at least <duration>.",
      "<team's> season took a blow when <name> suffered a serious injury in the game against "
        "<opponent>. He was hurt when ge got bowled over in a scary collision at home plate. <last name> "
        "will probaby miss <duration>.",
      "<subject> will miss at least <duration> after he got hurt seriously in a collision at home "
        "plate. He laid on the ground without movement for several minutes and had to be carried off the "
        "field."}},
    {"<subject> will miss the rest of the season. He injured himself running the bases in the game "
        "between <team> and <opponent>. The injury didn't seem to be serious the moment is happened. But "
        "suddenly <last name> collapsed in pain and had to be carried off the field.",
     "",
     {"<team's> season has taken a hit after one of their best players, <position> <name>, injured "
        "himself while rounding a base. He is likely to miss <duration>.",
      "<team's> <name> suffered a serious injury <weekday> in a game against <opponent>. <last name> "
        "fell down while running the bases and couldn't get up without help. He will miss probably "
        "<duration>.",
      "<subject> will miss at least <duration> after he got hurt seriously while running hard toward "
        "second base. He began limping and then fell down, causing a scary moment for his teammates. He "
        "had to be carried off the field."}},
    {"<pitcher subject> experienced probably the worst case scenario for a pitcher, a season ending "
        "injury. After pitching in the <inning> inning of the game against <opponent>, <last name> "
        "complained about serious pain in his throwing arm. He had to leave the game.",
     "<pitcher subject> will not pitch again this year, suffering a serious injury in the game "
        "against <opponent> on <weekday>.",
     {"When it rains, it pours. <pitcher subject> will not pitch for at least <duration>, handing the "
        "team a huge setback. He suffered a serious injury in a game against <opponent> where he left "
        "the field in the <inning> inning.",
      "<pitcher subject> suffered a severe injury on <weekday> and will be out for at least "
        "<duration>. In the <inning> of the game against <opponent> he experienced pain in his thrwowing "
        "arm and had to leave the game.",
      "<team> is without its <pitcher word> <name> for at least <duration>. He injured himself while "
        "throwing a pitch to <batter> in a game against <opponent>. His face showed signs of pain "
        "immediately after the ball left his hand."}},
    {"<subject> will miss the rest of the season. He injured himself sliding into 2nd base in the "
        "game between <team> and <opponent>. The injury didn't seem to be serious the moment is "
        "happened. But suddenly <last name> collapsed in pain and had to be carried off the field.",
     "",
     {"<team's> season is in jeopardy now that one of their best players, <position> <name>, injured "
        "himself while trying to setal second base. He is likely to miss <duration>.",
      "<team's> <name> suffered a serious injury <weekday> in a game against <opponent>. <last name> "
        "slid into 2nd base on a steal attemp couldn't get up without help. He will miss probably "
        "<duration>.",
      "<subject> will miss at least <duration> after he got hurt seriously while trying to steal "
        "second base. He slid into the base and immediately signaled that something happened to him. He "
        "had to be helped off the field."}},
};
// Takes the place of the cause texts when a pitching injury ends a career; it uses <hand>, <name>,
// <opponent>, <weekday> and <batter>, all set before CauseBlock runs.
constexpr std::string_view kCareerPitchingText = "It was one of baseball sadest days. <team's> <hand> <name> fell victim to a career ending "
        "injury in a game against <opponent> on <weekday>. He complained about pain after throwing a "
        "pitch to <batter>, then suddenly collapsed.";
// One row is drawn for every story, after the cause paragraph; <injury> is the injury type's name,
// or empty when the type lookup returns nothing.
constexpr std::string_view kDiagnoses[] = {
    "<injury> was the diagnosis after x-rays were taken in a near by hospital. The message shocked "
        "team mates and team officials.",
    "After x-rays were taken the diagnosis did not surprise many: <injury>. Surgery will be "
        "performed next week.",
    "Doctors examined him after the game and diagnosed a <injury> which will require surgery.",
    "After being examined by several specialists the diagnosis is clear: <injury>.",
    "After being taken to a local hospital, <last name> was examined by specialists. The diagnosis "
        "revealed the sad truth, a <injury>.",
    "<last name> was rushed to an hospital near the ballpark, where doctors took x-rays. Those "
        "revealed the serious injury, <injury>.",
    "<team> wasted no time and rushed him to an hospital. Team officials were informed later that "
        "<last name> had suffered a <injury>.",
};

// Counts the leading non-empty slots and returns a view over just those: three texts give a span
// of 3, and the line-drive row gives 1. An empty slot stops the count, so any text placed after it
// is never used.
std::span<const std::string_view> OtherTexts(const SCauseTexts& texts) {
    std::size_t n = 0;
    while (n < texts.Others.size() && !texts.Others[n].empty()) ++n;
    return {texts.Others.data(), n};
}

// days is the player's InjuryDays, compared against the two marker values; every other value is
// treated as a plain length.
std::string Headline(int days, const CPlaceholders& v) {
    if (days == kInjuryCareerOver) return FillTemplate(kCareerHeadline, v);
    if (days == kInjuryOutForSeason) return DrawRow(kSeasonHeadlines, v);
    return DrawRow(kOtherHeadlines, v);
}

// Takes v by non-const reference because a pitching injury adds <pitcher word> and <pitcher
// subject> to it. A cause outside the table returns an empty string, and the caller then appends
// no paragraph.
std::string CauseBlock(int cause, const CPlayer& player, const CTeam& team, CPlaceholders& v) {
    if (cause < 0 || cause >= kInjuryPlayTypes) return {};
    const SCauseTexts& texts = kCauses[cause];
    const int days = player.InjuryDays;
    if (cause == INJURY_PITCHING) {
        // He counts as the ace only when he is first in the team's rotation; any other pitcher is
        // described by his handedness word, so the first starter reads as the team's possessive
        // name, "ace", then his full name.
        const bool ace = player.PlayerId == team.Rotation[0];
        const std::string word = ace ? std::string("ace") : HandednessWord(player);
        v.SetText("pitcher word", word);
        v.SetText("pitcher subject", JoinText(GetTeamNamePossessive(team), " ", word, " ", GetPlayerFullName(player)));
        // Only the pitching cause has a career-over text here; for every other cause a career-over
        // injury falls through to the shorter-injury texts below.
        if (days == kInjuryCareerOver) return FillTemplate(kCareerPitchingText, v);
        // A coin of 1 takes Season; any other result takes SeasonCoin0.
        if (days == kInjuryOutForSeason) return FillTemplate(CoinFlip() == 1 ? texts.Season : texts.SeasonCoin0, v);
    } else if (days == kInjuryOutForSeason) {
        return FillTemplate(texts.Season, v);
    }
    // Reached for shorter injuries and for non-pitching career-over ones; a single text is filled
    // directly, and two or three are drawn from.
    const auto others = OtherTexts(texts);
    return others.size() == 1 ? FillTemplate(others[0], v) : DrawRow(others, v);
}

}  // namespace

// Does nothing for a player whose InjuryType is 0; otherwise it writes one complete entry, opened
// by NewStoryEntry and closed by FinishStory.
void WriteSeasonEndingInjuryStory(int cause, CPlayer& player, const CTeam& team, const CGame& game) {
    if (player.InjuryType == 0) return;
    const CTeam* away = game.AwayTeam();
    // The opponent is whichever side team is not: the home team when team is away, the away team
    // otherwise; a null result leaves the opponent names empty.
    const CTeam* opponent = away == &team ? game.HomeTeam() : away;
    // InjuryType counts from 1, so type 1 is entry 0 of g_InjuryTypes.
    const CInjuryType* type = g_InjuryTypes.GetAt(player.InjuryType - 1);

    // Values are set as fixed text here, except <hand>, which is a lambda evaluated when a
    // template is filled.
    CPlaceholders v;
    v.SetText("name", GetPlayerFullName(player));
    v.SetText("first name", GetPlayerFirstName(player));
    v.SetText("last name", GetPlayerLastName(player));
    v.SetText("team", GetTeamName(team));
    v.SetText("team's", GetTeamNamePossessive(team));
    v.SetText("opponent", opponent ? GetTeamName(*opponent) : std::string());
    v.SetText("opponent's", opponent ? GetTeamNamePossessive(*opponent) : std::string());
    v.SetText("position", PositionWord(player.Position));
    v.SetText("subject", JoinText(GetTeamNamePossessive(team), " ", PositionWord(player.Position), " ",
                                  GetPlayerFullName(player)));
    v.SetText("team's last", JoinText(GetTeamNamePossessive(team), " ", GetPlayerLastName(player)));
    v.Set("hand", [&player] { return HandednessWord(player); });
    // <pitcher> and <batter> are the game's Pitcher and Batter, which differ from the injured
    // player named by <subject>; either may be null and then reads as empty.
    v.SetText("pitcher", game.Pitcher ? GetPlayerFullName(*game.Pitcher) : std::string());
    v.SetText("batter", game.Batter ? GetPlayerFullName(*game.Batter) : std::string());
    // Written as an ordinal so the texts can say "in the <inning> inning".
    v.SetText("inning", OrdinalNumber(game.Inning));
    v.SetText("weekday", GetWeekdayName(g_League.Weekday));
    // The same InjuryDays that chooses the headline and the cause text is formatted here as the
    // length of absence.
    v.SetText("duration", FormatInjuryDuration(player.InjuryDays));
    v.SetText("injury", type ? type->GetName() : std::string());
    v.SetText("abbreviation", GetTeamAbbreviationById(team.TeamNumber));

    CStoryEntry entry = NewStoryEntry();
    entry.WriteHeadline(Headline(player.InjuryDays, v));
    // Opens the body with the team name in capitals followed by a dash, before any cause
    // paragraph.
    AppendStoryText(JoinText(ToUpperText(GetTeamName(team)), " - "));
    // When the cause is unknown the block is empty and the story goes straight to the diagnosis.
    if (const std::string block = CauseBlock(cause, player, team, v); !block.empty()) AppendStoryText(block);
    AppendStoryText(DrawRow(kDiagnoses, v));
    // The season summary needs more than 10 team games: a team with 10 played gets none, while one
    // with 11 does.
    if (team.GamesPlayed > 10) WriteSeasonSummary(player, team.TeamNumber);
    // Only a pitcher whose career ended gets this line, which gives his career wins and losses and
    // his ERA rounded to two decimals.
    if (player.IsPitcher && player.InjuryDays == kInjuryCareerOver)
        AppendStoryText(JoinText("His career featured a record of ", IntToString(GetCareerWins(player)), "-",
                                 IntToString(GetCareerLosses(player)), " with an ERA of ",
                                 FormatDecimal(GetCareerEarnedRunAverage(player), 2),
                                 ". Baseball will certainly miss this great player."));
    // Closes the entry opened by NewStoryEntry; every appended sentence above belongs to it.
    FinishStory(entry);
}
