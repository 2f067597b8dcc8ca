#pragma once
// The pieces of the kind-0 pitching story: its facts and placeholders, the
// lead rules shared by both openings, the openings and the closing part.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "game/stories/StoryTemplate.h"
#include "records/Random.h"

class CGame;
class CPlayer;
class CTeam;
class CGameStory;

struct SPitchingStory {
    CGame& Game;
    int WinningSide;
    int LosingSide;
    CTeam& Winner;
    CTeam& Loser;
    CPlayer& Pitcher;
};

// What the lead rules look at. In the postseason the season and career
// counts take in the postseason's, so that this game counts itself.
struct SPitcherFacts {
    int CareerStarts = 0;
    int CareerShutouts = 0;
    int Age = 0;
    int EraRating = 0;
    int SeasonWins = 0;
    int SeasonShutouts = 0;
    int SeasonStarts = 0;
};
SPitcherFacts PitcherFactsOf(const CPlayer& pitcher, bool postseason);

// A lead rule: the first of a set whose test holds gives its rows, one
// drawn with RandomInt when there are several.
template <typename Row>
struct TLeadRule {
    bool (*Applies)(const SPitcherFacts& facts);
    std::span<const Row> Rows;
};

template <typename Row>
const Row& ChooseLead(std::span<const TLeadRule<Row>> rules, const SPitcherFacts& facts) {
    for (const TLeadRule<Row>& rule : rules) {
        if (!rule.Applies(facts)) continue;
        if (rule.Rows.size() == 1) return rule.Rows.front();
        return rule.Rows[static_cast<std::size_t>(RandomInt(static_cast<int>(rule.Rows.size())) - 1)];
    }
    return rules.back().Rows.front();  // the last rule of a set always applies
}

namespace lead_test {
bool FirstStart(const SPitcherFacts& f);
bool Veteran(const SPitcherFacts& f);        // 37 or older
bool Young(const SPitcherFacts& f);          // 22 or younger
bool EraAtMost4(const SPitcherFacts& f);
bool EraAtMost2(const SPitcherFacts& f);
bool FirstShutout(const SPitcherFacts& f);
bool Ace(const SPitcherFacts& f);            // rating 8 or more and 2 or more wins
bool Always(const SPitcherFacts& f);
} // namespace lead_test

// The placeholders every kind-0 text may name.
CPlaceholders PitchingPlaceholders(const SPitchingStory& story, const SPitcherFacts& facts);

// The headline, blank line, dateline, lead and the broken-up bid of a
// pitcher who allowed hits.
void WriteHitsOpening(CGameStory& entry, const SPitchingStory& story, const SPitcherFacts& facts);
// The same for a no-hitter or a perfect game.
void WriteNoHitOpening(CGameStory& entry, const SPitchingStory& story, const SPitcherFacts& facts,
                       bool perfectGame);
// One quote of the no-hit table (RandomInt(10)) or of the pitching table
// (RandomInt(20)).
std::string NoHitterQuote();
std::string PitchingQuote();
// The quote, strikeouts, batting star and closing sentence.
void WritePitchingStoryClose(const SPitchingStory& story);
