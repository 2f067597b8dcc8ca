/*
 * Turns player and team records, numbers and codes into the words that stories use. Names come
 * from the records' name fields. The team-number forms first load a team record of their own.
 * Positions and months are looked up in fixed tables through WordOf, which gives empty text for a
 * code outside its table.
 */
#include "news/StoryPhrases.h"

#include <array>
#include <memory>

#include "records/League.h"
#include "records/NameTables.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// The word of code first + i, or empty outside the table.
template <std::size_t N>
std::string WordOf(const std::array<const char*, N>& words, int first, int code) {
    // Position 10 with first 1 gives index 9, "designated hitter"; month 0 gives -1 and month 13
    // gives 12, both outside the table and so empty text.
    const long index = static_cast<long>(code) - first;
    if (index < 0 || index >= static_cast<long>(N)) return {};
    return words[static_cast<std::size_t>(index)];
}

constexpr std::array<const char*, 11> kPositionWords = {
    "pitcher",      "catcher",       "first baseman", "second baseman",    "third baseman", "shortstop",
    "leftfielder", "centerfielder", "rightfielder",  "designated hitter", "pinch hitter"};

constexpr std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",
                                                     "May",     "June",     "July",      "August",
                                                     "September", "October", "November", "December"};

std::string Possessive(std::string name) {
    // Only a lower-case s takes the bare apostrophe: "Hawks" becomes "Hawks'", while "Red Sox"
    // becomes "Red Sox's".
    name += !name.empty() && name.back() == 's' ? "'" : "'s";
    return name;
}

// A zero-filled team with that number's record read into it (a number
// without a record leaves it zero).
std::unique_ptr<CTeam> LoadTeam(int teamNumber) {
    auto team = std::make_unique<CTeam>();
    // Numbers 0 and below skip the load, so the team is left as it was constructed.
    if (teamNumber > 0) team->Load(teamNumber);
    return team;
}

} // namespace

std::string GetPlayerFullName(const CPlayer& player) {
    return JoinText(GetPlayerFirstName(player), " ", GetPlayerLastName(player));
}
std::string GetPlayerFirstName(const CPlayer& player) { return ReadNameField(player.FirstName); }
std::string GetPlayerLastName(const CPlayer& player) { return ReadNameField(player.LastName); }

std::string GetTeamName(const CTeam& team) { return ReadNameField(team.Name); }
std::string GetTeamNamePossessive(const CTeam& team) { return Possessive(GetTeamName(team)); }
std::string GetTeamNamePossessiveById(int teamNumber) { return GetTeamNamePossessive(*LoadTeam(teamNumber)); }

std::string GetTeamLeagueName(int teamNumber) {
    const int subLeague = LoadTeam(teamNumber)->SubLeague;
    // A sub-league index outside 0 .. kMaxSubLeagues - 1 gives empty text and is never used to
    // index g_League.SubLeagues.
    if (subLeague < 0 || subLeague >= kMaxSubLeagues) return {};
    return ReadNameField(g_League.SubLeagues[subLeague].Name);
}

std::string HandednessWord(const CPlayer& player) {
    if (player.Throws == 'R') return "right-hander";
    // The second flip is drawn only when the first is not 1, so a left-hander costs one or two
    // random numbers and a right-hander none.
    if (CoinFlip() == 1) return "left-hander";
    return CoinFlip() == 1 ? "southpaw" : "lefty";
}

std::string OrdinalNumber(int n) { return JoinText(IntToString(n), GetOrdinalSuffix(n)); }
std::string TodayWeekdayName() { return GetWeekdayName(g_League.Weekday); }
std::string PositionWord(int position) { return WordOf(kPositionWords, 1, position); }

std::string WonLostRecordText(const CPlayer& player) {
    // The counts come from the season pitching totals, not from any batting record.
    return JoinText("(", std::to_string(player.SeasonPitching.Wins), "-", std::to_string(player.SeasonPitching.Losses),
                    ")");
}

std::string MonthName(int month) { return WordOf(kMonthNames, 1, month); }
