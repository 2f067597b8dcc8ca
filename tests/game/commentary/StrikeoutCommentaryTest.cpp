// Strike three called or swinging, doubtful calls and ejections, and the
// notes after a strikeout.
#include <gtest/gtest.h>

#include "game/EventCodes.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/PlayTestGame.h"
#include "records/RecordBook.h"

namespace {

// Every case reports this one strikeout event, so the cases differ only in the game state they set
// and the draws they script.
const int kStrikeout = MakeEventCode(EVT_STRIKEOUT);

// Shared state for a called third strike: with no record book no record note can follow, and one
// strikeout this inning keeps the side note away; the ejection case needs three for the
// strike-out-the-side line.
void Called(PlayTestGame& t) {
    t.game->CalledThirdStrike = true;
    t.game->RecordBook = nullptr;
    t.game->PitcherStrikeoutsThisInning = 1;
}

// The swinging counterpart of Called, differing only in the third-strike flag.
void Swinging(PlayTestGame& t) {
    t.game->CalledThirdStrike = false;
    t.game->RecordBook = nullptr;
    t.game->PitcherStrikeoutsThisInning = 1;
}

// Each case gives a name, a state setter, the report, the scripted draws and the lines the writer
// must produce from them.
TEST(StrikeoutCommentary, CalledThirdStrikes) {
    RunWriterCases({
        {"corner with the prefix", Called, Report(kStrikeout),
         DrawScript().Coin(true).Append(PrePitchDraws()).Int(10, 100).Int(2, 20).Int(2, 30).Int(4, 6).LastNameForm(),
         {kPrePitchLine, "he sends a strike on the outside corner...", "and Pitts strikes him out looking..."}},
        {"perfect pitch, then how he went down",
         [](PlayTestGame& t) {
             Called(t);
             // The trailing Coin(false) of this script is that coin, and the expected lines hold
             // no count note.
             t.game->Pitcher->GamePitchingLine.Strikeouts = 5;  // the sixth: a count note on a coin
         },
         Report(kStrikeout),
         DrawScript().Coin(false).Append(PrePitchDraws()).Int(1, 100).Int(1, 20).Int(2, 30).Int(11, 11).Int(6, 6)
             .LastNameForm().Coin(false),
         {kPrePitchLine, "he hits the black of the outside corner...", "Baker was fooled by that pitch..."}},
        {"ejection is a doubtful call whatever was drawn",
         [](PlayTestGame& t) {
             Called(t);
             // With this flag set the call comes out as the doubtful one, Baker shaking his head,
             // whatever the call draw was.
             t.game->EjectedForArguing = true;
             // Two already, so this call makes three.
             t.game->DoubtfulStrikeCalls = 2;
             // A count of three here brings the strike-out-the-side line.
             t.game->PitcherStrikeoutsThisInning = 3;
             // Eight before this one, so the expected line is K number 9.
             t.game->Pitcher->GamePitchingLine.Strikeouts = 8;
             // Three before, so this is his fourth of the game, which brings the golden sombrero
             // lines.
             t.batter->GameBattingLine.Strikeouts = 3;
         },
         Report(kStrikeout),
         DrawScript().Coin(false).Append(PrePitchDraws()).Int(50, 100).Int(2, 20).Int(2, 30)
             .Int(9, 9).LastNameForm()   // the call
             .Int(3, 4)                  // third doubtful call: the umpiring remark
             .Int(7, 10).LastNameForm()  // reaction above 5
             .Int(3, 3).Int(1, 3).Int(2, 5)
             .LastNameForm()             // the side
             .Int(2, 3).LastNameForm()   // the ninth strikeout: no coin
             .LastNameForm().Coin(true).Int(1, 5),
         {kPrePitchLine, "strike three called!! Baker shakes his head.", "This guy is umping in the majors?",
          "Baker wants to talk to the ump...", "now here they go!", "And the ump throws him out of the game!!", "WOW!",
          "Pitts strikes out the side!", "That`s K number 9 for Pitts.", "Baker has struck out four times...",
          "that`s the golden sombrero!", "Holy Cow!!"}},
    });
}

// In the first case the batter already has two strikeouts, so this third one brings the hat-trick
// lines.
TEST(StrikeoutCommentary, SwingingStrikeouts) {
    RunWriterCases({
        {"named miss, then he", [](PlayTestGame& t) { Swinging(t); t.batter->GameBattingLine.Strikeouts = 2; },
         Report(kStrikeout),
         PrePitchDraws().Int(1, 10).Int(3, 10).LastNameForm().Int(13, 16).Coin(false).Int(1, 5),
         {kPrePitchLine, "Baker foul tipped it into the catcher's mitt for strike 3.", "He goes down swinging...",
          "Baker has struck out three times...", "that`s the hat-trick!"}},
        {"half swing without the name", Swinging, Report(kStrikeout),
         PrePitchDraws().Int(10, 10).Int(1, 4).Int(2, 3).Coin(true).Int(2, 5).LastNameForm(),
         {kPrePitchLine, "He checks his swing...", "but the ump says he went to far...", "and Baker strikes out..."}},
        {"the batter's name is drawn even when the pitcher gets the line", Swinging, Report(kStrikeout),
         PrePitchDraws().Int(7, 10).Append(SwingDraws()).Coin(false).Coin(false).Int(4, 5).LastNameForm(),
         {kPrePitchLine, kSwingLine, "and missed!", "Pitts strikes him out..."}},
    });
}

// The book is static so the setters below can point the game at it without capturing it; clearing
// it first drops entries from an earlier run.
TEST(StrikeoutCommentary, RecordNotes) {
    static CRecordBook book;
    book.Clear();
    // A club season record of 30 strikeouts; its holder is overwritten per case at the end of the
    // setter.
    book.TeamEntry(2, REC_PITCHER_STRIKEOUTS)->CountValue = 30;
    book.TeamEntry(2, REC_PITCHER_STRIKEOUTS)->HolderId = 999;
    // The league season record also stands at 30, so matching the club record matches it too; the
    // rookie mark of 50 stays out of reach.
    book.SubLeagueEntry(0, REC_PITCHER_STRIKEOUTS)->CountValue = 30;
    book.SubLeagueEntry(0, REC_ROOKIE_STRIKEOUTS)->CountValue = 50;
    book.SubLeagueEntry(0, REC_STRIKEOUTS_IN_GAME)->CountValue = 7;
    book.SubLeagueEntry(0, REC_STRIKEOUTS_IN_GAME)->HolderId = 999;
    const auto setUp = [](bool exhibition, int holder) {
        return [exhibition, holder](PlayTestGame& t) {
            Called(t);
            t.game->RecordBook = &book;
            t.game->IsExhibition = exhibition;
            t.game->HomeTeam()->TeamNumber = 2;
            t.game->HomeTeam()->SubLeague = 0;
            // This strikeout takes him to 30 for the season, equal to the club and league records,
            // which the first case's name counts as setting them.
            t.game->Pitcher->SeasonPitching.Strikeouts = 29;
            // Likewise this is his seventh of the game, equal to the league game record of seven,
            // which brings the game-record lines in both non-exhibition cases.
            t.game->Pitcher->GamePitchingLine.Strikeouts = 6;
            // 999 is another player; 101 is, by the second case's name, the pitcher himself, which
            // drops both season notes but keeps the game note.
            book.TeamEntry(2, REC_PITCHER_STRIKEOUTS)->HolderId = holder;
        };
    };
    // The draws of the called strike itself; cases append what their notes take: two draws with
    // every note, one with only the game note, none in an exhibition.
    const DrawScript pitch =
        DrawScript().Coin(false).Append(PrePitchDraws()).Int(21, 100).Int(2, 20).Int(2, 30).Int(1, 6).LastNameForm()
            .Coin(false);
    const std::vector<std::string> downLooking = {kPrePitchLine, "he paints the outside corner...",
                                                  "Baker goes down looking..."};
    std::vector<std::string> withRecords = downLooking;
    // Club season record, league season record, its exclamation, then the game record and its
    // exclamation, in that order.
    for (const char* line : {"He has set a new team record for K's in a season!!", "That's even a new league record!!!",
                             "Holy Cow!!", "That's a new league record for K's in a game!!!", "Unbelievable!"})
        withRecords.push_back(line);
    std::vector<std::string> gameRecordOnly = downLooking;
    gameRecordOnly.push_back("That's a new league record for K's in a game!!!");
    gameRecordOnly.push_back("Unbelievable!");

    RunWriterCases({
        {"tying the club record sets it", setUp(false, 999), Report(kStrikeout),
         DrawScript(pitch).Int(1, 5).Int(4, 5), withRecords},
        {"no note for the holder himself", setUp(false, 101), Report(kStrikeout), DrawScript(pitch).Int(4, 5),
         gameRecordOnly},
        {"no record notes in an exhibition", setUp(true, 999), Report(kStrikeout), pitch, downLooking},
    });
}

} // namespace
