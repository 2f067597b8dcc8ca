// PROVISIONAL until the news store arrives.
#include <fstream>

#include "game/stories/GameStory.h"
#include "game/stories/StoryPhrases.h"
#include "news/StoryCount.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {
// The line being built by AppendWords; it moves to g_lines once it passes 50 characters.
std::string g_current;
// Finished lines, each ended by a newline, waiting for Finish to write them.
std::string g_lines;
std::string g_headline;
// Wraps before adding a word only when the current line is already over 50 characters, so a line
// can run past 50 by one word; e.g. a 48-character line still takes a 10-character word.
void AppendWords(const std::string& text) {
    // The trailing space gives the last word a space to find, so b is not npos for it.
    std::string t = text + " ";
    std::size_t i = 0;
    while (i < t.size()) {
        std::size_t b = t.find(' ', i);
        std::string w = t.substr(i, b - i);
        if (g_current.size() > 50) {
            g_lines += g_current + "\n";
            g_current.clear();
        }
        g_current += w + " ";
        i = b + 1;
        if (i < t.size() && t[i] == ' ') break;
    }
}
} // namespace

std::string GetPlayerFullName(const CPlayer& p) { return ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName); }
std::string GetPlayerFirstName(const CPlayer& p) { return ReadFixedBuffer(p.FirstName); }
std::string GetPlayerLastName(const CPlayer& p) { return ReadFixedBuffer(p.LastName); }
std::string GetTeamName(const CTeam& t) { return ReadFixedBuffer(t.Name); }
std::string GetTeamNamePossessive(const CTeam& t) {
    std::string n = GetTeamName(t);
    // Adds only an apostrophe after a final 's', e.g. Owls becomes Owls', and 's otherwise.
    return n + (!n.empty() && n.back() == 's' ? "'" : "'s");
}
// Loads the team record just to reach its sub-league; an unknown sub-league gives an empty name.
std::string GetTeamLeagueName(int teamNumber) {
    CTeam t;
    t.Load(teamNumber);
    const CSubLeague* s = g_League.GetSubLeague(t.SubLeague);
    return s ? ReadFixedBuffer(s->Name) : std::string();
}
// Any throwing hand other than 'R' counts as left: half the calls say left-hander, the rest split
// between southpaw and lefty.
std::string HandednessWord(const CPlayer& p) {
    if (p.Throws == 'R') return "right-hander";
    if (CoinFlip()) return "left-hander";
    return CoinFlip() ? "southpaw" : "lefty";
}
std::string OrdinalNumber(int n) { return IntToString(n) + GetOrdinalSuffix(n); }
std::string TodayWeekdayName() { return GetWeekdayName(g_League.Weekday); }
std::string PositionWord(int position) {
    static const char* const kWords[] = {"pitcher", "catcher", "first baseman", "second baseman", "third baseman",
                                         "shortstop", "leftfielder", "centerfielder", "rightfielder",
                                         "designated hitter", "pinch hitter"};
    // Positions 1 to 11 map into the table; anything else gives an empty word.
    return position >= 1 && position <= 11 ? kWords[position - 1] : "";
}
std::string WonLostRecordText(const CPlayer& p) {
    return "(" + IntToString(p.SeasonPitching.Wins) + "-" + IntToString(p.SeasonPitching.Losses) + ")";
}

// The story number is one past the stored count; Finish writes it back so the next story gets the
// next number.
CGameStory::CGameStory(int playerId, int teamNumber)
    : number_(ReadStoryCount() + 1), day_(g_League.CurrentDay), playerId_(playerId), teamNumber_(teamNumber) {}
CGameStory::~CGameStory() { Finish(); }
// Opens without append, so it starts a fresh story file and must come before BlankLine and Finish,
// which append.
void CGameStory::Headline(const std::string& text) {
    std::ofstream(LeagueSubPath("news", "story" + std::to_string(number_) + ".txt")) << text << "\n";
}
void CGameStory::BlankLine() {
    std::ofstream(LeagueSubPath("news", "story" + std::to_string(number_) + ".txt"), std::ios::app) << " \n";
}
void AppendStoryText(const std::string& text) { AppendWords(text); }
// The finished_ guard makes the destructor's call do nothing after an explicit Finish, so the text
// and the count are not written twice.
void CGameStory::Finish() {
    if (finished_) return;
    finished_ = true;
    std::ofstream f(LeagueSubPath("news", "story" + std::to_string(number_) + ".txt"), std::ios::app);
    f << g_lines;
    if (!g_current.empty()) f << g_current << "\n";
    // Clearing the shared buffers keeps this story's text out of the next story.
    g_lines.clear();
    g_current.clear();
    (void)day_;
    (void)playerId_;
    (void)teamNumber_;
    WriteStoryCount(number_);
}
