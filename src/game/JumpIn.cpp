// Jumping into a hidden game: when a notable feat is under way (the league's
// "Jump into games if ..." options), a game simulated out of sight tells the
// user and is shown from its next step on.
#include <string>

#include "game/Game.h"
#include "game/GameView.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/TextHelpers.h"

namespace {

struct SJumpInNotice {
    std::string First, Second;
};

std::string Initial(const CPlayer& p) {
    const std::string first = ReadFixedBuffer(p.FirstName);
    return (first.empty() ? std::string() : first.substr(0, 1) + ". ") + ReadFixedBuffer(p.LastName);
}

// The first condition that holds, in the order the options are tested.
bool FindJumpIn(const CGame& g, SJumpInNotice& notice) {
    const CPlayer* pitcher = g.Pitcher;
    const CPlayer* batter = g.Batter;
    const auto found = [&](std::string first, std::string second) {
        notice = {std::move(first), std::move(second)};
        return true;
    };
    const int battingHits = g.BattingSide == SIDE_HOME ? g.HomeHits : g.AwayHits;
    if (pitcher && g_League.JumpHitlessInnings && g.Inning == 9 && battingHits == 0)
        return found(CGame::FullName(*pitcher), "has a no-hitter going!");
    if (pitcher && g_League.JumpEighteenStrikeouts && pitcher->GamePitchingLine.Strikeouts > 17)
        return found(CGame::FullName(*pitcher), "has already 18 K's!");
    if (!batter) return false;
    if (g_League.JumpThreeHomers && batter->GameBattingLine.HomeRuns > 2)
        return found(CGame::FullName(*batter), "has already 3 homers!");
    if (g_League.JumpFiveHits && batter->GameBattingLine.Hits > 4)
        return found(CGame::FullName(*batter), "has already 5 hits!");
    if (g_League.JumpNineRbi && batter->GameBattingLine.RunsBattedIn > 8)
        return found(CGame::FullName(*batter), "has already 9 RBI!");
    if (g_League.JumpHit3000 && GetCareerHits(*batter) == 2999)
        return found(Initial(*batter) + " has the", "chance for his 3000th hit!");
    if (g_League.JumpHomer500 && GetCareerHomeRuns(*batter) == 499)
        return found(Initial(*batter) + " has the", "chance for his 500th HR!");
    return false;
}

} // namespace

bool CGame::MayJumpIn() const {
    if (IsOutOfTownGame || !View->JumpInView()) return false;
    const CLeague& l = g_League;
    return l.JumpHitlessInnings || l.JumpEighteenStrikeouts || l.JumpThreeHomers || l.JumpFiveHits ||
           l.JumpNineRbi || l.JumpHit3000 || l.JumpHomer500;
}

void CGame::CheckJumpIn() {
    // Only a game that kept its players before its first pitch is shown: a
    // shown game can be quit, and a quit game leaves no trace.
    if (IsOutOfTownGame || IsDisplayed() || SimulatingUntil || JumpedIn || !PlayersBefore) return;
    CGameView* shown = View->JumpInView();
    if (!shown) return;
    SJumpInNotice notice;
    if (!FindJumpIn(*this, notice)) return;
    // The step loop shows the game from the next step on (the end of a
    // simulate-until run at this very inning).
    SimulatingUntil = true;
    JumpedIn = true;
    SimulateUntilInning = Inning;
    OwnView = shown;
    shown->ShowNotice(notice.First, notice.Second);
    shown->LoadParkPictures(*this);
}
