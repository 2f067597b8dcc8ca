// The lines after a base hit has been applied and recorded: the hit with the
// runs it drove in, the walk-off call, the batter's totals and milestones,
// back-to-back homers, the score, and the records his counts now hold. Every
// count quoted already includes the hit.
#include <cstdlib>

#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/PhraseChoice.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/RecordBook.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// HitKind values match the digit CommentOnScoring reads from EventDigits[4]. Kinds 1 to 3 index
// kHitTexts as kind - 1, and 4 takes the home-run path. RecordGroup reuses 2, 3 and 4, so a double
// or triple kind casts straight to its record group.
enum HitKind { HIT_SINGLE = 1, HIT_DOUBLE = 2, HIT_TRIPLE = 3, HIT_HOME_RUN = 4 };

// The texts of singles, doubles and triples; N marks the commentary name,
// L the last name, P the run phrase.
struct HitTexts {
    // Noun goes right after the run phrase and carries its own leading space, so "a" + "n RBI" + "
    // single" reads "a" "n RBI single", that is "an RBI single".
    const char* Noun;       // " single"
    // Only the double sets this. A walk-off double gets an extra AddExclamation after the winner
    // line.
    bool WalkOffExclaims;
    // This swaps the names between the two run-scoring texts. When true, "A ... for X!" uses the
    // last name and "That`s a ... for X." uses the commentary name. When false, it is the other
    // way round.
    bool RunsFirstUsesLast;  // the first runs-scored text names him by his last name
};
// Indexed by kind - 1, so the rows must stay in single, double, triple order. A home run never
// indexes this table.
constexpr HitTexts kHitTexts[] = {
    {" single", false, false},
    {" double", true, true},
    {" triple", false, true},
};

// A batter with at most 130 at-bats before this season.
bool IsRookie(const CPlayer& batter) { return GetCareerAtBats(batter) - batter.SeasonBatting.AtBats <= 130; }

// For one run it returns "n RBI", which turns the caller's "a" into "an RBI". For zero or fewer
// runs it returns empty, giving plain "a single". For more runs it joins the count with "-RBI" or
// "-run" through JoinText, using a space separator.
std::string RunPhrase(int runs) {
    if (runs > 1) return JoinText(" ", IntToString(runs), CoinFlip() ? "-RBI" : "-run");
    if (runs == 1) return "n RBI";
    return {};
}

std::string HomeRunPhrase(int runs) {
    static constexpr const char* kWords[] = {"homerun", "shot", "bomb", "tater", "longball", "homer"};
    // k picks one of the six words.
    int k = RandomInt(6) - 1;
    // Half the time the pick is overridden to "homerun", so that word comes up far more often than
    // the others.
    if (CoinFlip()) k = 0;
    std::string count = IntToString(runs);
    // Two or three runs are sometimes spelled out as words. Any other count stays as digits.
    if (runs == 2 && CoinFlip()) count = "two";
    else if (runs == 3 && CoinFlip()) count = "three";
    // Four runs always give "GRAND SLAM". The check comes after the word and count choices, so
    // those picks are discarded.
    if (runs == 4) return "GRAND SLAM";
    if (runs > 1) return count + "-run " + kWords[k];
    // One run, and also zero or negative counts, fall through to "solo-" plus the chosen word.
    return std::string("solo-") + kWords[k];
}

// In the regular season, the season total is told only when the TwoCoins draw passes and he has
// more than 20 RBI; otherwise nothing is added. In the postseason the first test always fails, so
// the postseason total is always told.
void AddRbiTotal(CGame& game, const CPlayer& batter) {
    if (TwoCoins() && batter.SeasonBatting.RunsBattedIn > 20 && !game.IsPostseasonGame) {
        const std::string n = IntToString(batter.SeasonBatting.RunsBattedIn);
        AddCommentaryLine(game, CoinFlip() ? "He has driven in " + n + " runs this year." : "He has " + n + " RBI this season.");
    } else if (game.IsPostseasonGame) {
        const std::string n = IntToString(batter.PostseasonBatting.RunsBattedIn);
        AddCommentaryLine(game, CoinFlip() ? "He has driven in " + n + " runs in postseason."
                                           : "He has " + n + " RBI this postseason.");
    }
}

// Singles need a 1-in-7 roll and either more than 10 season hits or a postseason game; the
// postseason game uses the postseason count. Doubles need a 1-in-3 roll, more than 5 season
// doubles, and the regular season. Triples need only the roll and the regular season, so a first
// triple can be told as "triple number 1".
void AddHitCount(CGame& game, const CPlayer& batter, int kind) {
    const bool postseason = game.IsPostseasonGame;
    const std::string last = LastName(&batter);
    if (kind == HIT_SINGLE) {
        const int n = postseason ? batter.PostseasonBatting.Hits : batter.SeasonBatting.Hits;
        if (RandomInt(7) == 1 && (batter.SeasonBatting.Hits > 10 || postseason)) {
            // A postseason single always takes the "collects hit number" wording.
            if (CoinFlip() || postseason) AddCommentaryLine(game, last + " collects hit number " + IntToString(n) + ".");
            else AddCommentaryLine(game, "That is hit number " + IntToString(n) + " for " + last + ".");
        }
    } else if (kind == HIT_DOUBLE) {
        const int n = batter.SeasonBatting.Doubles;
        if (RandomInt(3) == 1 && n > 5 && !postseason) {
            if (CoinFlip()) AddCommentaryLine(game, last + " collects his " + IntToString(n) + GetOrdinalSuffix(n) + " double this season.");
            else AddCommentaryLine(game, "That is double number " + IntToString(n) + " for " + last + ".");
        }
    } else {
        const int n = batter.SeasonBatting.Triples;
        if (RandomInt(3) == 1 && !postseason) {
            if (CoinFlip()) AddCommentaryLine(game, last + " collects triple number " + IntToString(n) + ".");
            else AddCommentaryLine(game, "That`s his " + IntToString(n) + GetOrdinalSuffix(n) + " this year.");
        }
    }
}

// ---- Record announcements ----

enum RecordGroup { GROUP_DOUBLES = HIT_DOUBLE, GROUP_TRIPLES = HIT_TRIPLE, GROUP_HOME_RUNS = HIT_HOME_RUN, GROUP_COMMON };
// Each value names one batter count. SEASON_ values read SeasonBatting and GAME_ values read
// GameBattingLine, through CountValue.
enum CountOf { SEASON_DOUBLES, GAME_DOUBLES, SEASON_TRIPLES, GAME_TRIPLES, SEASON_HOME_RUNS, GAME_HOME_RUNS,
               SEASON_RBI, GAME_RBI, SEASON_HITS, GAME_HITS };

// One announcement: the batter's count, its floor, and the team entry (or
// none) and sub-league entry it is compared with. A team record is told with
// its line and, when the league's entry falls too, LeagueLine; a league
// record alone with LeagueLine.
struct RecordRow {
    // AnnounceRecords scans the whole table and keeps only the rows of the group it was asked for.
    RecordGroup Group;
    CountOf Count;
    // Floor below which the row is skipped, even when the count would reach a thin record. For
    // example, 4 season homers are never checked against the table.
    int AtLeast;
    // When set, the row is skipped unless IsRookie holds for the batter.
    bool RookieOnly;
    // When set, the row is skipped if this hit drove in no runs.
    bool NeedsRuns;
    int TeamKind;  // -1: a league record only
    // Looked up under the batting team's sub-league.
    int LeagueKind;
    // Null on league-only rows. It is read only when TeamKind is 0 or more.
    const char* TeamLine;
    const char* LeagueLine;
};

// Shared by the rows whose league line follows a team line in the same announcement.
constexpr const char* kEvenLeague = "That is even a new league record!!!";

// Rows are told in table order. A rookie who beats both the team homer record and the team rookie
// homer record hears the overall lines first, then the rookie lines.
constexpr RecordRow kRecordRows[] = {
    {GROUP_DOUBLES, SEASON_DOUBLES, 5, false, false, REC_DOUBLES, REC_DOUBLES,
     "He has set a new team record for doubles in a season!", kEvenLeague},
    {GROUP_DOUBLES, GAME_DOUBLES, 2, false, false, -1, REC_DOUBLES_IN_GAME, nullptr,
     "That is a new league record for doubles in a game!!!"},
    {GROUP_TRIPLES, SEASON_TRIPLES, 2, false, false, REC_TRIPLES, REC_TRIPLES,
     "He has set a new team record for triples in a season!", kEvenLeague},
    {GROUP_TRIPLES, GAME_TRIPLES, 2, false, false, -1, REC_TRIPLES_IN_GAME, nullptr,
     "That is a new league record for triples in a game!!!"},
    {GROUP_HOME_RUNS, SEASON_HOME_RUNS, 5, false, false, REC_HOME_RUNS, REC_HOME_RUNS,
     "He has set a new team record for homers in a season!", kEvenLeague},
    {GROUP_HOME_RUNS, SEASON_HOME_RUNS, 5, true, false, REC_ROOKIE_HOME_RUNS, REC_ROOKIE_HOME_RUNS,
     "He has set a new team rookie record for homers in a season!", "That is even a new league rookie record!!!"},
    {GROUP_HOME_RUNS, GAME_HOME_RUNS, 2, false, false, -1, REC_HOME_RUNS_IN_GAME, nullptr,
     "That is even a new league record for HRs in a game!!!"},
    {GROUP_COMMON, SEASON_RBI, 10, false, true, REC_RBI, REC_RBI, "He has set a new team record for RBI in a season!",
     kEvenLeague},
    {GROUP_COMMON, SEASON_RBI, 10, true, true, -1, REC_ROOKIE_RBI, nullptr, kEvenLeague},
    {GROUP_COMMON, GAME_RBI, 3, false, true, -1, REC_RBI_IN_GAME, nullptr, "That is a new league record for RBI in a game!!!"},
    {GROUP_COMMON, SEASON_HITS, 10, false, false, REC_HITS, REC_HITS, "He has set a new team record for hits in a season!",
     kEvenLeague},
    {GROUP_COMMON, SEASON_HITS, 10, true, false, -1, REC_ROOKIE_HITS, nullptr,
     "That is a new league rookie record for hits in a season!!!"},
    {GROUP_COMMON, GAME_HITS, 3, false, false, -1, REC_HITS_IN_GAME, nullptr,
     "That is a new league record for hits in a game!!!"},
};

// Maps a CountOf value to the matching field of the season or game line.
int CountValue(const CPlayer& batter, CountOf count) {
    const BattingLine& season = batter.SeasonBatting;
    const SplitBattingLine& game = batter.GameBattingLine;
    switch (count) {
    case SEASON_DOUBLES: return season.Doubles;
    case GAME_DOUBLES: return game.Doubles;
    case SEASON_TRIPLES: return season.Triples;
    case GAME_TRIPLES: return game.Triples;
    case SEASON_HOME_RUNS: return season.HomeRuns;
    case GAME_HOME_RUNS: return game.HomeRuns;
    case SEASON_RBI: return season.RunsBattedIn;
    case GAME_RBI: return game.RunsBattedIn;
    case SEASON_HITS: return season.Hits;
    case GAME_HITS: return game.Hits;
    }
    // A value outside the enum yields 0. Every AtLeast floor is at least 2, so such a row is
    // always skipped.
    return 0;
}

// The batter now holds or shares the record when his count reaches it.
bool Reaches(int count, const RecordEntry* entry) { return entry && count >= entry->CountValue; }

// This runs only when game.RecordBroken is set, the game is not a postseason game, and a record
// book exists. Example: 31 season doubles against a team record of 30 and a league record of 45
// tells the team line and an exclamation, but no league line.
void AnnounceRecords(CGame& game, const CPlayer& batter, RecordGroup group, int runs) {
    const CRecordBook* book = game.RecordBook;
    if (!game.RecordBroken || game.IsPostseasonGame || !book) return;
    const CTeam* team = game.BattingTeam();
    const bool rookie = IsRookie(batter);
    for (const RecordRow& row : kRecordRows) {
        if (row.Group != group) continue;
        const int count = CountValue(batter, row.Count);
        if (count < row.AtLeast || (row.RookieOnly && !rookie) || (row.NeedsRuns && runs <= 0)) continue;
        // The league lookup happens before the branch because team rows also need it, for their
        // follow-up line.
        const bool league = Reaches(count, book->SubLeagueEntry(team->SubLeague, row.LeagueKind));
        if (row.TeamKind >= 0) {
            // The >= in Reaches means tying the team record counts, so a tie is announced like a
            // new record.
            if (!Reaches(count, book->TeamEntry(team->TeamNumber, row.TeamKind))) continue;
            AddCommentaryLine(game, row.TeamLine);
            if (league) AddCommentaryLine(game, row.LeagueLine);
        } else {
            if (!league) continue;
            AddCommentaryLine(game, row.LeagueLine);
        }
        // One exclamation per told row, after both of its lines.
        AddExclamation(game);
    }
}

// The announcements close the telling: the flag is spent whether or not
// anything was told.
void AnnounceAndClear(CGame& game, const CPlayer& batter, RecordGroup group, int runs) {
    // The common rows are always scanned once. Skipping the first call for GROUP_COMMON keeps them
    // from being told twice.
    if (group != GROUP_COMMON) AnnounceRecords(game, batter, group, runs);
    AnnounceRecords(game, batter, GROUP_COMMON, runs);
    // The flag is cleared even when AnnounceRecords returned early or told nothing.
    game.RecordBroken = false;
}

// There are three endings. A walk-off tells the winner and the streak, then returns. A run-scoring
// hit tells streak, big game, then the score or the RBI total, and returns. A hit with no runs
// goes on to the rally line, hit count and record announcements.
void CommentOnBaseHit(CGame& game, const CPlayer& batter, int kind, int runs, const std::string& phrase) {
    // kind is 1 to 3 here, because CommentOnScoring sends home runs elsewhere.
    const HitTexts& texts = kHitTexts[kind - 1];
    const std::string last = LastName(&batter);
    // The lambda delays GetCommentaryName until a chosen text actually needs it.
    const auto name = [&] { return GetCommentaryName(&batter); };

    CommentOnFirstHit(game);
    if (game.IsWalkOff()) {
        // Example: one run on a single gives "WOW! " + last name + " wins it with an RBI
        // single!!".
        AddCommentaryLine(game, CoinFlip() ? "WOW! " + last + " wins it with a" + phrase + texts.Noun + "!!"
                                           : "MAN, " + last + " has the winner with a" + phrase + texts.Noun + "!!");
        if (texts.WalkOffExclaims) AddExclamation(game);
        CommentOnHittingStreak(game);
        return;
    }
    if (runs > 0) {
        if (CoinFlip())
            AddCommentaryLine(game, "A" + phrase + texts.Noun + " for " + (texts.RunsFirstUsesLast ? last : name()) + "!");
        else
            AddCommentaryLine(game, "That`s a" + phrase + texts.Noun + " for " + (texts.RunsFirstUsesLast ? name() : last) + ".");
        CommentOnHittingStreak(game);
        CommentOnBigGame(game);
        // The score is told on a tie, in the ninth inning or later, or on a coin flip, so at least
        // half the time. Otherwise the RBI total is told.
        if (game.IsScoreTied() || CoinFlip() || game.Inning >= 9) CommentOnScore(game);
        else AddRbiTotal(game, batter);
        return;
    }

    const int batting = game.BattingSide;
    // Needs the batting side down by one to three, the ninth inning or later, and exactly one
    // runner counted.
    if (game.IsTrailingByOneToThree(batting) && game.Inning >= 9 && game.CountRunners() == 1)
        AddCommentaryLine(game, ReadFixedBuffer(game.BattingTeam()->Name) + " could start a rally here.");
    CommentOnHittingStreak(game);
    // Singles tell the big game before the hit count; doubles and triples do the reverse.
    if (kind == HIT_SINGLE) {
        CommentOnBigGame(game);
        AddHitCount(game, batter, kind);
    } else {
        AddHitCount(game, batter, kind);
        CommentOnBigGame(game);
    }
    // A single checks only the common rows. A double or triple casts to its own group, since the
    // enum values match.
    AnnounceAndClear(game, batter, kind == HIT_SINGLE ? GROUP_COMMON : static_cast<RecordGroup>(kind), runs);
}

void AddHomerCount(CGame& game, const CPlayer& batter) {
    const bool postseason = game.IsPostseasonGame;
    // Uses the postseason count in a postseason game, otherwise the season count.
    const int n = postseason ? batter.PostseasonBatting.HomeRuns : batter.SeasonBatting.HomeRuns;
    const std::string count = IntToString(n);
    const std::string ordinal = count + GetOrdinalSuffix(n);
    const char* span = postseason ? "playoffs" : "season";
    switch (RandomInt(4)) {
    case 1: AddCommentaryLine(game, "His " + ordinal + " of the " + span + "."); break;
    case 2:
        // Only this branch separates a first homer from later ones. The other cases would say, for
        // example, "That`s number 1 for him this season!".
        if (n > 1)
            AddCommentaryLine(game, "He has gone deep " + count + (postseason ? " times this postseason." : " times this year."));
        else
            AddCommentaryLine(game, postseason ? "That`s his first homer of the postseason!" : "That`s his first homer of the season!");
        break;
    case 3: AddCommentaryLine(game, "His " + ordinal + " round-tripper of the " + span + "."); break;
    default:
        AddCommentaryLine(game, "That`s number " + count + (postseason ? " for him this postseason!" : " for him this season!"));
        break;
    }
}

void AddCareerHomerMilestone(CGame& game, const CPlayer& batter) {
    // Skipped if either the game or the league is in the postseason.
    if (game.IsPostseasonGame || g_League.InPostseason) return;
    const int n = GetCareerHomeRuns(batter);
    // Only multiples of 100 from 200 to 1000 qualify. Example: 300 gives the milestone and
    // congratulations lines; 500 or more adds a third line.
    if (n < 200 || n > 1000 || n % 100 != 0) return;
    AddCommentaryLine(game, "That`s his " + IntToString(n) + GetOrdinalSuffix(n) + " career homer!!!");
    AddCommentaryLine(game, "Congratulations....");
    if (n >= 500) AddCommentaryLine(game, "What a career he is having, unbelievable!");
}

// A walk-off returns right after the winner lines and the streak, skipping the counts, milestone,
// score and records. Otherwise the record announcements always come last, after the score and
// big-game lines.
void CommentOnHomeRun(CGame& game, const CPlayer& batter, int runs) {
    const std::string phrase = HomeRunPhrase(runs);
    const std::string last = LastName(&batter);

    CommentOnFirstHit(game);
    CommentOnFirstHomer(game);
    if (game.IsWalkOff()) {
        AddCommentaryLine(game, CoinFlip() ? "WOW! " + last + " wins it with a " + phrase + "!!"
                                           : "MAN, " + last + " hits a game-winning " + phrase + "!!");
        AddCommentaryLine(game, "UNBELIEVEABLE!! What a game!");
        CommentOnHittingStreak(game);
        return;
    }
    if (CoinFlip()) AddCommentaryLine(game, "A " + phrase + " by " + last + "!!");
    else AddCommentaryLine(game, "That`s a " + phrase + " for " + GetCommentaryName(&batter) + "!");
    // Fires only when both of the last two recorded outcomes are home runs.
    if (game.PreviousOutcome == PA_HOME_RUN && game.LastOutcome == PA_HOME_RUN)
        AddCommentaryLine(game, CoinFlip() ? "BACK TO BACK HOMERS!!" : "THEY GO DEEP BACK TO BACK!");
    AddHomerCount(game, batter);
    AddCareerHomerMilestone(game, batter);
    CommentOnHittingStreak(game);
    // In the regular season this can still add nothing, because of AddRbiTotal's own gate.
    AddRbiTotal(game, batter);
    AddHomeRunDistance(game);
    CommentOnScore(game);
    CommentOnBigGame(game);
    AnnounceAndClear(game, batter, GROUP_HOME_RUNS, runs);
}

} // namespace

// Returns without commentary when there is no batter or when EventDigits[4] is outside 1 to 4. The
// runs come from RunsThisPlateAppearance.
void CommentOnScoring(CGame& game) {
    const CPlayer* batter = game.Batter;
    const int kind = game.EventDigits[4];
    if (!batter || kind < HIT_SINGLE || kind > HIT_HOME_RUN) return;
    const int runs = game.RunsThisPlateAppearance;
    // Built for every hit; a home run builds its own phrase after it.
    const std::string phrase = RunPhrase(runs);
    // Kind 4 goes to the home-run telling, which builds its own phrase from the same run count.
    // Kinds 1 to 3 use RunPhrase.
    if (kind == HIT_HOME_RUN) CommentOnHomeRun(game, *batter, runs);
    else CommentOnBaseHit(game, *batter, kind, runs, phrase);
}

void CommentOnScore(CGame& game) {
    const int batting = game.BattingSide;
    const int fielding = game.FieldingSide;
    const std::string team = ReadFixedBuffer(game.BattingTeam()->Name);
    // Taking the absolute difference lets the same string serve as a lead or a deficit.
    const std::string lead = IntToString(std::abs(game.RunsOf(batting) - game.RunsOf(fielding)));
    // A tie is told only from the third inning on.
    if (game.IsScoreTied() && game.Inning >= 3)
        AddCommentaryLine(game, CoinFlip() ? std::string("And we have a tie ballgame.")
                                           : "The game is tied at " + IntToString(game.RunsOf(batting)) + ".");
    // From the eighth inning on, a tie gets both the tie line and this one. Example: 4-4 in the
    // ninth.
    if (game.IsScoreTied() && game.Inning >= 8) AddCommentaryLine(game, "WOW, what a close game...");
    if (game.IsLeading(batting)) {
        if (CoinFlip()) AddCommentaryLine(game, team + " now leads it by " + lead + ".");
        else if (CoinFlip()) AddCommentaryLine(game, team + " now has a " + lead + "-run lead.");
        else AddCommentaryLine(game, "And " + team + " leads it by " + lead + ".");
    }
    // Fires on a coin flip when the batting side trails by one to three. Example: 2-5 gives "still
    // trails by 3 runs."
    if (game.IsTrailingByOneToThree(batting) && CoinFlip())
        AddCommentaryLine(game, team + " still trails by " + lead + " runs.");
}
