/*
 * Holds the general helpers of a game in progress: side and score lookups, situation tests built
 * only from the runner pointers and the two run totals, the game-notes text, the log file and the
 * single exit for event codes. Notes build up in CurrentNoteLine across calls and move to
 * GameNotes as each line fills. The destructor runs the post-game work first and only then frees
 * the commentary and note lines.
 */
#include "game/Game.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "game/EventCodes.h"
#include "game/commentary/CommentaryLines.h"
#include "records/League.h"
#include "records/Park.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"

// The open note lines are held outside the two arrays, so they are deleted separately here.
CGame::~CGame() {
    RunPostGameWork();
    DeleteCommentaryLines(*this);
    GameNotes.DeleteAll();
    BoxNoteLines.DeleteAll();
    delete CurrentNoteLine;
    delete CurrentBoxNoteLine;
}

// ---- Sides and score ----

int CGame::LineScoreRow() const { return std::clamp(Inning, 1, MAX_LINE_SCORE_INNINGS - 1); }

CPlayer* CGame::GetFielder(int position) const {
    if (position < 1 || position > 9) return nullptr;
    const CTeam* team = FieldingTeam();
    return team ? team->GameFielders[position] : nullptr;
}

// A player id of 0 marks an empty spot and gives null without a search.
CPlayer* CGame::SpotPlayer(const CTeam* team, int spot) {
    if (!team || spot < 0 || spot > 8) return nullptr;
    const int id = team->GameLineup[spot].PlayerId;
    return id ? team->FindPlayer(id) : nullptr;
}

bool CGame::IsPostseason() const { return g_League.InPostseason != 0; }

// Months are clamped to 4..9 before the shift, so month 3 gives 0, month 7 gives 3 and month 11
// gives 5.
int LeagueMonthIndex() { return std::clamp<int>(g_League.Month, 4, 9) - 4; }

// ---- Situation predicates ----

bool CGame::AreBasesLoaded() const { return RunnerOnFirst && RunnerOnSecond && RunnerOnThird; }
bool CGame::AreBasesEmpty() const { return !RunnerOnFirst && !RunnerOnSecond && !RunnerOnThird; }
bool CGame::IsScoreTied() const { return AwayRuns == HomeRuns; }
bool CGame::IsLeading(int side) const { return RunsOf(side) > RunsOf(1 - side); }

bool CGame::IsLeadingByOneToThree(int side) const {
    const int d = RunsOf(side) - RunsOf(1 - side);
    return d >= 1 && d <= 3;
}

bool CGame::IsTrailingByOneToThree(int side) const {
    const int d = RunsOf(side) - RunsOf(1 - side);
    return d >= -3 && d <= -1;
}

// Only a gap of eight runs or more counts; seven apart is not lopsided.
bool CGame::IsLopsidedScore() const { return std::abs(HomeRuns - AwayRuns) > 7; }

bool CGame::IsCloseScore() const {
    return IsScoreTied() || IsLeadingByOneToThree(SIDE_HOME) || IsTrailingByOneToThree(SIDE_HOME);
}

// Empty bases do not count as first base open; a runner on second or third must be there.
bool CGame::IsFirstBaseOpen() const { return (RunnerOnSecond || RunnerOnThird) && !RunnerOnFirst; }

int CGame::CountRunners() const {
    return (RunnerOnFirst ? 1 : 0) + (RunnerOnSecond ? 1 : 0) + (RunnerOnThird ? 1 : 0);
}

// Never negative: a tied or trailing side gets 0, and GetDeficit mirrors it.
int CGame::GetLead(int side) const { return std::max(RunsOf(side) - RunsOf(1 - side), 0); }
int CGame::GetDeficit(int side) const { return std::max(RunsOf(1 - side) - RunsOf(side), 0); }

bool CGame::IsNextBatterWeaker() const {
    const CTeam* team = BattingTeam();
    const int index = BattingOrderIndex[BattingSide];
    const CPlayer* current = SpotPlayer(team, index);
    // The order wraps, so spot 8 is followed by spot 0; a missing player or pitcher answers false.
    const CPlayer* next = SpotPlayer(team, index >= 8 ? 0 : index + 1);
    if (!current || !next || !Pitcher) return false;
    // Any hand other than 'R' compares the ratings against left-handers.
    if (Pitcher->Throws == 'R') return next->ValueVsRight < current->ValueVsRight;
    return next->ValueVsLeft < current->ValueVsLeft;
}

bool CGame::IsWalkOff() const { return Inning >= 9 && BattingSide == SIDE_HOME && HomeRuns > AwayRuns; }

// ---- Notes and log ----

std::string GetNthWord(const std::string& text, int n) {
    // Skips n blanks and then needs a blank after the word, so "a b " with n 1 gives "b" but "a b"
    // gives nothing; AddGameNote appends a blank for this reason.
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t blank = text.find(' ', start);
        if (blank == std::string::npos) return {};
        start = blank + 1;
    }
    const std::size_t blank = text.find(' ', start);
    if (blank == std::string::npos) return {};
    return text.substr(start, blank - start);
}

namespace {
constexpr const char* kNoteLineStart = "1       ";
}

void CGame::AddGameNote(const std::string& note) {
    const std::string text = note + " ";
    if (!CurrentNoteLine) {
        CurrentNoteLine = new CGameNoteLine;
        CurrentNoteLine->Text = kNoteLineStart;
    }
    int done = 0;
    for (std::string word = GetNthWord(text, 0); !word.empty(); word = GetNthWord(text, ++done)) {
        // A line is closed only once it already runs past 80 characters, so a closed line can
        // exceed 80 by its last word.
        if (CurrentNoteLine->Text.size() > 80) {
            CurrentNoteLine->Text += "\n";
            GameNotes.Add(CurrentNoteLine);
            CurrentNoteLine = new CGameNoteLine;
            CurrentNoteLine->Text = kNoteLineStart;
        }
        CurrentNoteLine->Text += word + " ";
    }
}

void CGame::WriteLogLine(const std::string& text) {
    // A failed write loses the line and nothing else.
    if (!LogFile) return;
    // Write results are not checked.
    std::fputs(text.c_str(), LogFile.get());
    std::fputc('\n', LogFile.get());
}

// ---- Events ----

void CGame::ReportEvent(int code) {
    // For 320012 this stores 32, 0, 0, 1, 2; a pause leaves the digits of the previous code in
    // place but still reaches the tap, the log and the commentary.
    if (code != EVT_PAUSE) {
        const SEventDigits d = SplitEventCode(code);
        EventDigits[0] = d.Type;
        EventDigits[1] = d.Thousands;
        EventDigits[2] = d.Hundreds;
        EventDigits[3] = d.Tens;
        EventDigits[4] = d.Units;
    }
    if (EventTap) EventTap(code);
    WriteEventLog(code);
    if (IsDisplayed()) ShowEventCommentary(code);
}

const CPlayer& CGame::FielderOrBlank(int position) const {
    // One default-constructed player shared by every call and every game.
    static const CPlayer blank;
    const CPlayer* p = GetFielder(position);
    return p ? *p : blank;
}

std::string CGame::FullName(const CPlayer& player) {
    return std::string(FixedFieldView(player.FirstName)) + " " + std::string(FixedFieldView(player.LastName));
}
