// Strike three, called or swinging, the arguments that may follow a doubtful
// call, and the notes after a strikeout.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/RecordBook.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// Where a called third strike was: the upper bound of v (0..99) of each line.
struct PitchLocation {
    // An inclusive upper bound. Entries are scanned in order and the first with v <= UpTo wins: v
    // = 45 passes 19 and 39 and lands on "on the inside corner..." (UpTo 49).
    int UpTo;
    const char* Text;
    // Only the two plain corner lines have it, so they alone can read "he sends a strike on the
    // outside corner...".
    bool TakesPrefix;  // may be told as "he sends a strike " + the text
};
// The bounds rise from 19 to 99 with no gap, so every v in 0..99 matches exactly one line.
constexpr PitchLocation kLocations[] = {
    {19, "on the outside corner...", true},      {39, "he paints the outside corner...", false},
    {49, "on the inside corner...", true},       {59, "he paints the inside corner...", false},
    {64, "a low-inside strike...", false},       {69, "a low-outside strike...", false},
    {74, "a high-inside strike...", false},      {79, "a high-outside strike...", false},
    {85, "down the middle...", false},           {92, "right down the pipe...", false},
    {99, "right in there...", false},
};

// Told only when v ends at 100.
constexpr const char* kPerfectPitches[] = {
    "that is right over the meat of the plate...",
    "that one was right over the heart of the plate...",
    "and that was a beauty, right down the pipe...",
    "right on the black...",
    "beautiful pitch on the outside corner...",
    "at the knees, inside corner...",
    "at the knees, outside corner...",
    "perfectly placed pitch on the corner...",
    "a perfect pitch, low and away on the black...",
    "right through there...",
    "he hits the black of the outside corner...",
};

// {} is the batter's commentary name.
constexpr const char* kDoubtfulCalls[] = {
    "the ump gives a delayed strike call.",
    "Whew! That was a risky call, strike three!",
    "I don't know about that, ump calls strike 3!",
    "the ump just made a gutsy call, strike 3!",
    "he called a high strike 3 on that one!",
    "he's living on the edge with that call, strike 3!",
    "the ump is living dangerously tonight. Strike 3!",
    "strike threeee! And {} thought that was a ball.",
    "strike three called!! {} shakes his head.",
};

// Added only from the third doubtful call of the game on.
constexpr const char* kUmpiringRemarks[] = {
    "The ump has definitely missed a couple tonight.",
    "The umpiring has been controversial to say the least.",
    "This guy is umping in the majors?",
    "That ump is really making some bad calls today.",
};

constexpr const char* kReactions[] = {
    "{} is standing in the box in disbelief.",
    "The batter seems to be really upset!",
    "Man, {} is going wild!",
    "Boy, is {} angry!",
    "The batter is more than upset now!",
    "{} shouts something toward the ump...",
    "{} wants to talk to the ump...",
    "{} turns toward the ump and starts to shout...",
    "{} is saying something to the ump...",
    "{} let's the ump know that he is mad at him...",
};

constexpr const char* kIgnored[] = {
    "but the man in blue ignores him.",
    "but the ump just turns away.",
    "the ump doesn't notice it, though.",
    "the umpire doesn't seem to care.",
    "but the man in blue wants no discussions.",
};

// Used only when EjectedForArguing is set, each followed by an ejection line.
constexpr const char* kArguments[] = {"and he must have said something real ugly!", "they get into each other!",
                                      "now here they go!"};
constexpr const char* kEjections[] = {"And the ump throws him out of the game!!",
                                      "The man in blue throws him out of the game!!",
                                      "And he get's thrown out of the game!!"};

// {} is the batter's commentary name, except in line 4 (the pitcher's).
constexpr const char* kLookingEndings[] = {
    "{} goes down looking...",
    "and {} strikes out looking...",
    "and {} is rung up...",
    "and {} strikes him out looking...",
    "and {} heads back to the dugout...",
    "{} was fooled by that pitch...",
};

// Each is put after "he " or the batter's name and a space, so each starts in lower case.
constexpr const char* kMisses[] = {
    "swings and misses!",
    "misses the offering!",
    "swings too early...",
    "swings too late...",
    "takes a cut at a ball outside the zone...",
    "cuts and misses the offering!",
    "was way behind that pitch...",
    "was badly fooled by that pitch...",
    "was totally fooled by that pitch.",
    "had a horrendous looking swing at that!",
    "swung at a rotten pitch.",
    "was caught off balance by that throw.",
    "foul tipped it into the catcher's mitt for strike 3.",
    "went fishing on that one, strike 3!",
    "swings way too late.",
    "couldn't hold up on that beauty!",
};

std::string BatterName(CGame& game) { return GetCommentaryName(game.Batter); }
std::string PitcherName(CGame& game) { return GetCommentaryName(game.Pitcher); }

// The doubtful call is counted before any line is added, so the remark test sees the new count:
// the third call, count 3, is the first to get a remark.
void AddDoubtfulCall(CGame& game) {
    ++game.DoubtfulStrikeCalls;
    // Fill gets the name as a callable, used in place of {}.
    const auto batter = [&] { return BatterName(game); };
    AddCommentaryLine(game, Fill(PickRandom(kDoubtfulCalls), batter));
    if (game.DoubtfulStrikeCalls > 2) AddCommentaryLine(game, PickRandom(kUmpiringRemarks));
    const int reaction = RandomInt(10);
    AddCommentaryLine(game, Fill(kReactions[reaction - 1], batter));
    // Reactions 1 to 5 stop here; only 6 to 10 go on to the umpire's response.
    if (reaction <= 5) return;
    // EjectedForArguing chooses between the umpire ignoring him and the argument with the
    // ejection.
    if (!game.EjectedForArguing) {
        AddCommentaryLine(game, PickRandom(kIgnored));
    } else {
        AddCommentaryLine(game, PickRandom(kArguments));
        AddCommentaryLine(game, PickRandom(kEjections));
        AddExclamation(game);
    }
}

// The pitcher's strikeout count in this game, and the record notes.
void AddStrikeoutCountNote(CGame& game, int n) {
    // The count is told from the 9th strikeout on, on a coin flip for the 6th to 8th, and never
    // below 6.
    if (!(n > 8 || (n > 5 && CoinFlip()))) return;
    const std::string count = IntToString(n);
    // RandomInt(3) yields 1..3, so 3 falls to the default line with the pitcher's full name.
    switch (RandomInt(3)) {
    case 1: AddCommentaryLine(game, PitcherName(game) + " has struck out " + count + " today."); break;
    case 2: AddCommentaryLine(game, "That`s K number " + count + " for " + PitcherName(game) + "."); break;
    default: AddCommentaryLine(game, FullName(game.Pitcher) + " has fanned " + count + " men today."); break;
    }
    // Past 10 strikeouts an exclamation follows the count.
    if (n > 10) AddExclamation(game);
}

// True when the entry is someone else's and the value reaches it.
bool Reaches(const RecordEntry* entry, const CPlayer& pitcher, int value) {
    // A null entry never counts, nor does the pitcher's own record, so a mark he already holds is
    // not told again; equalling the value counts as reaching it.
    return entry && entry->HolderId != pitcher.PlayerId && value >= entry->CountValue;
}

// n is the game strikeout count with the one being told included.
void AddRecordNotes(CGame& game, int n) {
    const CPlayer& pitcher = *game.Pitcher;
    const CTeam* team = game.FieldingTeam();
    const CRecordBook* book = game.RecordBook;
    // Exhibition games, and games with no fielding team or no record book, get no record notes.
    if (game.IsExhibition || !team || !book) return;
    // Each check uses s + 1, adding the strikeout being told to the season total, as n adds 1 to
    // the game line. E.g. s = 250 against a team entry of 251 held by another man is told as a new
    // team record.
    const int s = pitcher.SeasonPitching.Strikeouts;

    const RecordEntry* teamSeason = book->TeamEntry(team->TeamNumber, REC_PITCHER_STRIKEOUTS);
    // Season records are noted only past 20 strikeouts. The league line checks only the value
    // against the league entry, with no holder test.
    if (s > 20 && Reaches(teamSeason, pitcher, s + 1)) {
        AddCommentaryLine(game, "He has set a new team record for K's in a season!!");
        const RecordEntry* leagueSeason = book->SubLeagueEntry(team->SubLeague, REC_PITCHER_STRIKEOUTS);
        if (leagueSeason && s + 1 >= leagueSeason->CountValue) AddCommentaryLine(game, "That's even a new league record!!!");
        AddExclamation(game);
    }
    const RecordEntry* rookie = book->SubLeagueEntry(team->SubLeague, REC_ROOKIE_STRIKEOUTS);
    // Career innings minus this season's innings are the innings from earlier seasons; 25 or fewer
    // counts as a rookie here.
    const int earlierInnings = GetCareerInningsPitched(pitcher) - pitcher.SeasonPitching.Innings;
    if (s > 20 && earlierInnings <= 25 && Reaches(rookie, pitcher, s + 1)) {
        AddCommentaryLine(game, "That's a new league rookie record for K's in a season!!!");
        AddExclamation(game);
    }
    const RecordEntry* inGame = book->SubLeagueEntry(team->SubLeague, REC_STRIKEOUTS_IN_GAME);
    // n - 1 > 5 means only a 7th or later strikeout in the game can set the game record.
    if (n - 1 > 5 && Reaches(inGame, pitcher, n)) {
        AddCommentaryLine(game, "That's a new league record for K's in a game!!!");
        AddExclamation(game);
    }
}

void AddBatterNote(CGame& game) {
    // Game strikeouts plus this one: 3, 4 and 5 get named lines; any other count, and a missing
    // batter (k = 0), get none.
    const int k = game.Batter ? game.Batter->GameBattingLine.Strikeouts + 1 : 0;
    if (k == 3) {
        AddCommentaryLine(game, LastName(game.Batter) + " has struck out three times...");
        AddCommentaryLine(game, "that`s the hat-trick!");
    } else if (k == 4) {
        AddCommentaryLine(game, BatterName(game) + " has struck out four times...");
        AddCommentaryLine(game, "that`s the golden sombrero!");
        if (CoinFlip()) AddExclamation(game);
    } else if (k == 5) {
        AddCommentaryLine(game, LastName(game.Batter) + " has struck out five times...");
        AddCommentaryLine(game, "that`s the platinum sombrero! Unbelieveable!!");
    }
}

} // namespace

// CalledThirdStrike chooses the telling; both ways end in AddStrikeoutNotes.
void CommentStrikeout(CGame& game) {
    if (game.CalledThirdStrike) CommentCalledStrikeThree(game);
    else CommentSwingingStrikeThree(game);
}

void CommentCalledStrikeThree(CGame& game) {
    // The prefix coin is flipped before the location is drawn, and it matters only for the two
    // lines with TakesPrefix.
    const bool prefix = CoinFlip();
    CommentNextPitch(game);
    // v starts in 0..99 for a location. A 1-in-20 draw makes it 100, a perfect pitch; then a
    // 1-in-30 draw or an ejection makes it 101, a doubtful call, so 101 overrides 100.
    int v = RandomInt(100) - 1;
    if (RandomInt(20) == 1) v = 100;
    if (RandomInt(30) == 1) v = 101;
    if (game.EjectedForArguing) v = 101;

    if (v < 100) {
        for (const PitchLocation& location : kLocations) {
            if (v > location.UpTo) continue;
            const std::string text = location.Text;
            AddCommentaryLine(game, location.TakesPrefix && prefix ? "he sends a strike " + text : text);
            break;
        }
    } else if (v == 100) {
        AddCommentaryLine(game, PickRandom(kPerfectPitches));
    } else {
        AddDoubtfulCall(game);
    }
    // A doubtful call (101) gets no looking ending, because its own lines tell the call.
    if (v <= 100) {
        // ending 1..6 picks kLookingEndings[ending - 1]; ending 4 is the line about the pitcher,
        // so the pitcher's name goes in.
        const int ending = RandomInt(6);
        const auto name = [&] { return ending == 4 ? PitcherName(game) : BatterName(game); };
        AddCommentaryLine(game, Fill(kLookingEndings[ending - 1], name));
    }
    AddStrikeoutNotes(game);
}

void CommentSwingingStrikeThree(CGame& game) {
    CommentNextPitch(game);
    // v in 0..9: 0 to 5, six in ten, is a miss line; 6 to 8 a swing and a miss; 9 a checked swing.
    const int v = RandomInt(10) - 1;
    bool named = false;  // a line began with the batter's name: the last line says he
    if (v <= 5) {
        std::string subject = "he ";
        // Nine draws in ten tell the miss with the batter's name.
        if (RandomInt(10) != 1) {
            subject = BatterName(game) + " ";
            named = true;
        }
        AddCommentaryLine(game, subject + PickRandom(kMisses));
    } else if (v <= 8) {
        AddSwingLine(game);
        AddCommentaryLine(game, CoinFlip() ? "nothing but air!" : "and missed!");
    } else {
        std::string subject = "He ";
        // Three draws in four tell the checked swing with the batter's name.
        if (RandomInt(4) != 1) {
            subject = BatterName(game) + " ";
            named = true;
        }
        switch (RandomInt(3)) {
        case 1:
            AddCommentaryLine(game, subject + "tries to hold up...");
            AddCommentaryLine(game, "but the ump says he went around.");
            break;
        case 2:
            AddCommentaryLine(game, subject + "checks his swing...");
            AddCommentaryLine(game, "but the ump says he went to far...");
            break;
        default:
            AddCommentaryLine(game, subject + "checks his swing...");
            AddCommentaryLine(game, "but he went around...");
            break;
        }
    }

    // Once the batter is named, the closing line calls him he, capitalised when no "and " leads
    // it.
    const std::string and_ = CoinFlip() ? "and " : "";
    // w in 0..4. Cases 3 and 4 name the pitcher instead, whether or not the batter was named.
    const int w = RandomInt(5) - 1;
    const std::string subject = named ? (and_.empty() ? "He" : "he") : BatterName(game);
    switch (w) {
    case 0: AddCommentaryLine(game, and_ + subject + " goes down swinging..."); break;
    case 1: AddCommentaryLine(game, and_ + subject + " strikes out..."); break;
    case 2: AddCommentaryLine(game, and_ + subject + " is fanned..."); break;
    case 3: AddCommentaryLine(game, and_ + LastName(game.Pitcher) + " strikes him out..."); break;
    default: AddCommentaryLine(game, and_ + PitcherName(game) + " gets the K..."); break;
    }
    AddStrikeoutNotes(game);
}

// Needs a pitcher. PitcherStrikeoutsThisInning is compared with 3 as it stands, while the game
// line gets +1 for this strikeout; the notes follow in a fixed order: side, count, records,
// batter.
void AddStrikeoutNotes(CGame& game) {
    if (!game.Pitcher) return;
    if (game.PitcherStrikeoutsThisInning == 3) AddCommentaryLine(game, PitcherName(game) + " strikes out the side!");
    const int n = game.Pitcher->GamePitchingLine.Strikeouts + 1;
    AddStrikeoutCountNote(game, n);
    AddRecordNotes(game, n);
    AddBatterNote(game);
}
