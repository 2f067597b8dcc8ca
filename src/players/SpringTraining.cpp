/*
 * Applies one spring's training plan to a player by comparing each area's plan points with a
 * neutral level of 5. More points than that can raise the matching rating group; fewer can lower
 * it. The coach's quality sets the odds that a session takes. The entry point sends pitchers and
 * batters to separate routines, and each routine runs the same steps in the same order. It checks
 * the plan's position or role, clamps the points, scores the coach, gives young players small
 * point bonuses, and may try a move to a new position or role. It then trains defense or stamina,
 * the rating areas and general growth, and finally recomputes the derived ratings. The routines
 * change the caller's plan in place, and each visible change is added to the team's development
 * news.
 */
#include "players/SpringTraining.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "players/DevelopmentProfile.h"
#include "players/RatingSteps.h"
#include "records/Coach.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TrainingPlan.h"

namespace {

constexpr int kNeutralPoints = 5;

// Every message is the player's first and last name followed by the text, so each text starts with
// a space or an apostrophe to join the name.
void News(const CPlayer& p, CTeam& team, const std::string& text) {
    team.AppendDevelopmentNews("1     " + ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName) + text);
}

// Keeps a draw bound or step count positive when the points are zero or negative.
int AtLeastOne(int x) { return std::max(x, 1); }

// Attempts at a new position or role: fewer for the young; one less on a coin.
int TriesByAge(const CPlayer& p) {
    // Age 27 gives 3 tries, or 2 if the coin lands; a lower count gives a better chance that the
    // draw returns 1.
    int tries = p.Age < 25 ? 2 : (p.Age < 30 ? 3 : 4);
    if (CoinFlip()) --tries;
    return tries;
}

// A better coach raises the bound of the good draw and lowers the bound of the poor draw. With a =
// 10 the bounds are 40 and 20; with a = 1 they are 31 and 29.
bool GoodSession(int a) { return RandomInt(a + 30) > 5; }
bool PoorSession(int a) { return RandomInt(30 - a) > 5; }

using StepRoutine = void (*)(int group, double step, CPlayer&, CTeam&);

// Growth passes only for players past 24, as many as the coach's draw gives
// less one; then the pull-back of rates above their bands for everybody.
void GeneralGrowth(CPlayer& p, CTeam& team, int a, StepRoutine raise, StepRoutine lower) {
    // A draw of n ≤ 1 gives no growth passes; the pull-back still runs.
    const int n = RandomInt(a);
    if (p.Age > 24)
        for (int pass = 0; pass < n - 1; ++pass)
            for (int g = 1; g <= kRatingGroupCount; ++g)
                if (CanRaiseRatingGroup(p, g)) raise(g, 1, p, team);
    for (int g = 1; g <= kRatingGroupCount; ++g)
        if (CanLowerRatingGroup(p, g)) lower(g, 1, p, team);
}

void LearnPosition(CPlayer& p, CTeam& team, int pos, int tries) {
    // A player who already has range above 1 at the position always succeeds, so the draw matters
    // only for new or weak positions.
    const bool learned = RandomInt(tries) == 1 || p.FieldingRange[pos] > 1;
    if (!learned) {
        News(p, team, " was not able to adjust to " + GetPositionName(pos) + ".");
        return;
    }
    // A range of 0 marks a position the player has never played, so it is seeded from the fielding
    // rating and held to 1..5.
    if (p.FieldingRange[pos] == 0)
        p.FieldingRange[pos] = static_cast<std::uint8_t>(std::clamp(GetFieldingRating(p, pos), 1, 5));
    if (pos == POS_CATCHER && p.CatcherArm == 0) p.CatcherArm = static_cast<std::uint8_t>(RandomInt(2));
    if (pos >= POS_LEFT_FIELD && pos <= POS_RIGHT_FIELD && p.OutfieldArm == 0)
        p.OutfieldArm = static_cast<std::uint8_t>(RandomInt(2));
    p.Position = static_cast<std::int16_t>(pos);
    News(p, team, " now plays " + GetPositionName(pos) + ".");
}

void TrainDefense(CPlayer& p, CTeam& team, int points) {
    const int pos = p.Position;
    // A designated hitter has no fielding range to train.
    if (pos < POS_PITCHER || pos > POS_RIGHT_FIELD) return;
    const bool outfield = pos > POS_SHORTSTOP;
    // Points of 7 pass only when the draw is at most 2, so more points give better odds.
    if (points > kNeutralPoints && p.FieldingRange[pos] < 5) {
        if (RandomInt(5) > points - kNeutralPoints) return;
        ++p.FieldingRange[pos];
        if (p.FieldingPct[pos] < 0.997 && CoinFlip()) p.FieldingPct[pos] += 0.002;
        if (pos == POS_CATCHER && p.CatcherArm < 5 && RandomInt(3) == 1) ++p.CatcherArm;
        if (outfield && p.OutfieldArm < 5 && RandomInt(3) == 1) ++p.OutfieldArm;
        News(p, team, " improves his defense at " + GetPositionName(pos) + ".");
    } else if (points < kNeutralPoints && p.FieldingRange[pos] > 0) {
        // Fewer points make a loss likelier. Points of 1 or below, including negatives, give a
        // bound of 1.
        if (RandomInt(AtLeastOne(points)) != 1) return;
        --p.FieldingRange[pos];
        if (pos == POS_CATCHER && p.CatcherArm > 1 && RandomInt(3) == 1) --p.CatcherArm;
        if (outfield && p.OutfieldArm > 1 && RandomInt(3) == 1) --p.OutfieldArm;
        if (p.FieldingPct[pos] > 0.9 && CoinFlip()) p.FieldingPct[pos] -= 0.002;
        News(p, team, " defense at " + GetPositionName(pos) + " suffers.");
    }
}

// Must run after every rating change, because the display ratings and values are built from the
// rates changed above.
void Finish(CPlayer& p) {
    ComputeDisplayRatings(p);
    ComputePlayerValues(p);
}

// Points come from a file: any integer is taken, but held to a range in
// which the sums and differences below cannot overflow.
constexpr int kMostPoints = 1000;
void HoldPointsInRange(CTrainingPlan& plan) {
    for (std::int32_t* points : {&plan.PureStuff, &plan.Control, &plan.Velocity, &plan.ContactHitting, &plan.Power,
                                 &plan.StrikeZoneJudgement, &plan.Defense, &plan.Stamina})
        *points = std::clamp(*points, -kMostPoints, kMostPoints);
}

// Runs before the points are clamped, so a refused plan leaves both the player and the plan
// unchanged.
void RefusePlan(CPlayer& p, CTeam& team) {
    News(p, team, "'s training plan names no known position or role; it is not used.");
}

} // namespace

// Yields 5 when coaching is off, 1 when no coach of the needed kind is on staff, and otherwise the
// coach's skill held to 1..10.
int SpringCoachQuality(const CPlayer& p, const CTeam& team) {
    if (!g_League.CoachSystemOn) return 5;
    const CCoach* coach = team.FindStaff(p.IsPitcher ? STAFF_PITCHING_COACH : STAFF_HITTING_COACH);
    if (!coach) return 1;
    return std::clamp(p.IsPitcher ? coach->PitchingCoachSkill : coach->HittingCoachSkill, 1, 10);
}

void TrainBatterInSpring(CPlayer& p, CTeam& team, CTrainingPlan& plan) {
    // A value of 0 requests no position change; values above the last fielding position are
    // refused.
    if (plan.LearnNew < 0 || plan.LearnNew > POS_RIGHT_FIELD) return RefusePlan(p, team);
    HoldPointsInRange(plan);
    const int a = SpringCoachQuality(p, team);
    // Players below peak age get 0 or 1 extra point per hitting area, and these are added to the
    // caller's plan.
    if (p.Age < PeakAge(p)) {
        plan.ContactHitting += CoinFlip();
        plan.Power += CoinFlip();
        plan.StrikeZoneJudgement += CoinFlip();
    }
    const int tries = TriesByAge(p);
    if (plan.LearnNew > 0) LearnPosition(p, team, plan.LearnNew, tries);
    TrainDefense(p, team, plan.Defense);

    const SplitBattingLine& r = p.BattingRates;
    const int contact = plan.ContactHitting;
    // Both draws are taken before the session check, so the random stream moves on even when the
    // session fails.
    if (r.Average < 0.37 && contact > kNeutralPoints) {
        const int x = RandomInt(contact - kNeutralPoints);
        const int y = RandomInt(2);
        if (GoodSession(a)) {
            RaiseBatterRatings(RATING_GROUP_HITS, x, p, team);
            RaiseBatterRatings(RATING_GROUP_DOUBLES, y, p, team);
            News(p, team, " has good batting practice sessions!");
        }
    } else if (r.Average > 0.15 && contact < kNeutralPoints) {
        const int x = RandomInt(kNeutralPoints - contact);
        const int y = RandomInt(2);
        if (PoorSession(a)) {
            LowerBatterRatings(RATING_GROUP_HITS, x, p, team);
            LowerBatterRatings(RATING_GROUP_HITS, y, p, team);
            News(p, team, " has poor batting practice sessions.");
        }
    }

    const int power = plan.Power;
    if (r.HomeRuns < 50 && power > kNeutralPoints) {
        // Points of 9 give a draw bounded by 4, which is halved. A draw of 1 halves to 0 and is
        // raised to 1, so a good session always moves at least one step.
        const int x = AtLeastOne(RandomInt(power - kNeutralPoints) / 2);
        if (GoodSession(a)) {
            RaiseBatterRatings(RATING_GROUP_HOMERS, x, p, team);
            News(p, team, " displays more power in batting practice!");
        }
    } else if (r.HomeRuns > 5 && power < kNeutralPoints) {
        const int x = AtLeastOne(RandomInt(kNeutralPoints - power) / 2);
        if (PoorSession(a)) {
            LowerBatterRatings(RATING_GROUP_HOMERS, x, p, team);
            News(p, team, " seems to have lost some power.");
        }
    }

    const int zone = plan.StrikeZoneJudgement;
    // Unlike contact and power, this area has no limit from the batter's current rates.
    if (zone > kNeutralPoints) {
        int x = RandomInt(zone - kNeutralPoints);
        if (CoinFlip()) x /= 2;
        x = AtLeastOne(x);
        const int y = RandomInt(5);
        if (GoodSession(a)) {
            RaiseBatterRatings(RATING_GROUP_WALKS, x, p, team);
            RaiseBatterRatings(RATING_GROUP_STRIKEOUTS, y, p, team);
            News(p, team, " showed good strike zone judgement!");
        }
    } else if (zone < kNeutralPoints) {
        int x = RandomInt(kNeutralPoints - zone);
        if (CoinFlip()) x /= 2;
        x = AtLeastOne(x);
        if (PoorSession(a)) {
            LowerBatterRatings(RATING_GROUP_WALKS, x, p, team);
            LowerBatterRatings(RATING_GROUP_WALKS, x, p, team);
            News(p, team, " displayed poor strike zone judgement!");
        }
    }

    GeneralGrowth(p, team, a, RaiseBatterRatings, LowerBatterRatings);
    Finish(p);
}

void TrainPitcherInSpring(CPlayer& p, CTeam& team, CTrainingPlan& plan) {
    // Role 1 is handled as a starter and roles 2..3 as relievers; 0 requests no change.
    if (plan.LearnNew < 0 || plan.LearnNew > 3) return RefusePlan(p, team);
    HoldPointsInRange(plan);
    const int a = SpringCoachQuality(p, team);
    const int tries = TriesByAge(p);
    if (p.Age < PeakAge(p)) {
        plan.Control += CoinFlip();
        plan.Velocity += CoinFlip();
        plan.PureStuff += CoinFlip();
    }
    const int role = plan.LearnNew;
    if (role > 0) {
        // The role always changes on a successful draw, with no check of the current role. A role
        // the pitcher has never held has a stamina of 0, which is seeded with a small draw.
        if (RandomInt(tries) == 1) {
            p.PitcherRole = static_cast<std::uint8_t>(role);
            News(p, team, " is now a " + GetPitcherRoleName(role) + ".");
            if (role > 1 && p.DurationAsReliever == 0) p.DurationAsReliever = static_cast<std::uint8_t>(RandomInt(2));
            if (role == 1 && p.DurationAsStarter == 0) p.DurationAsStarter = static_cast<std::uint8_t>(RandomInt(2));
        } else {
            News(p, team, " was not able to adjust to " + GetPitcherRoleName(role) + ".");
        }
    }

    // The choice is made after any role change, so stamina trains the role the pitcher now holds.
    std::uint8_t& duration = p.PitcherRole == 1 ? p.DurationAsStarter : p.DurationAsReliever;
    if (plan.Stamina > kNeutralPoints && duration < 5) {
        // Stamina of 7 succeeds when the draw is at most 2.
        if (RandomInt(5) <= plan.Stamina - kNeutralPoints) {
            ++duration;
            News(p, team, " improves his stamina.");
        }
    } else if (plan.Stamina < kNeutralPoints && duration > 1) {
        if (RandomInt(5) <= kNeutralPoints - plan.Stamina) {
            --duration;
            News(p, team, " loses some stamina.");
        }
    }

    // A pitcher turning starter suffers more from neglected areas. Each area
    // moves hits allowed and one more group; the draws of the second step
    // differ by area.
    const int starterExtra = role == 1 ? 6 : 0;
    const int controlExtra = role == 1 ? 7 : 0;
    const double avg = p.PitchingRates.OpponentAverage;
    auto train = [&](int points, int secondGroup, int goodDraw, bool goodMinusOne, int poorDraw, int poorXExtra,
                     int poorYExtra, const char* good, const char* poor) {
        // The two rate windows overlap, so the points alone choose the path, and exactly 5 points
        // does nothing.
        if (avg > 0.15 && points > kNeutralPoints) {
            const int x = RandomInt(points - kNeutralPoints);
            const int y = RandomInt(goodDraw) - (goodMinusOne ? 1 : 0);
            if (GoodSession(a)) {
                RaisePitcherRatings(RATING_GROUP_HITS, x, p, team);
                RaisePitcherRatings(secondGroup, y, p, team);
                News(p, team, good);
            }
        } else if (avg < 0.37 && points < kNeutralPoints) {
            const int x = RandomInt(kNeutralPoints - points) + poorXExtra;
            const int y = RandomInt(poorDraw) + poorYExtra;
            if (PoorSession(a)) {
                LowerPitcherRatings(RATING_GROUP_HITS, x, p, team);
                LowerPitcherRatings(secondGroup, y, p, team);
                News(p, team, poor);
            }
        }
    };
    // On good sessions the homer step is one less than its draw; on poor sessions it is the plain
    // draw.
    train(plan.PureStuff, RATING_GROUP_HOMERS, 2, true, 2, starterExtra, 0, " has good pitching sessions!",
          " has poor pitching sessions.");
    train(plan.Velocity, RATING_GROUP_STRIKEOUTS, 10, false, 10, starterExtra, 0,
          " has increased his throwing velocity!", " has lost some throwing velocity.");
    // Control alone adds its extra to both the hits and walks losses, 7 each for a requested
    // starter.
    train(plan.Control, RATING_GROUP_WALKS, 5, false, 5, controlExtra, controlExtra, " has improved his control!",
          " has lost some control.");

    GeneralGrowth(p, team, a, RaisePitcherRatings, LowerPitcherRatings);
    Finish(p);
}

// The IsPitcher flag alone picks the routine, and with it which LearnNew values are accepted and
// which fields the plan reads.
void TrainPlayerInSpring(CPlayer& player, CTeam& team, CTrainingPlan& plan) {
    if (player.IsPitcher)
        TrainPitcherInSpring(player, team, plan);
    else
        TrainBatterInSpring(player, team, plan);
}
