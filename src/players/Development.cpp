/*
 * Changes a player's rating groups and talents each week and each off-season, and can collapse
 * them at any time. The weekly pass ties its odds to a coach quality a from 1 to 10. It runs a
 * sudden collapse or breakthrough, a growth step per group, a random rise or fall, extras for
 * batters or pitchers and a rare slump, then ApplyScoutingView through the coach who worked with
 * him. The off-season pass uses no coach and ends with FinishPass. Raises and lowers go through
 * the batter or pitcher routines chosen by Side.
 */
#include "players/Development.h"

#include <algorithm>
#include <vector>

#include "players/DevelopmentProfile.h"
#include "players/RatingSteps.h"
#include "records/Coach.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/Random.h"
#include "records/Team.h"
#include "teams/RosterLevels.h"
#include "records/ScoutingView.h"

namespace {

// Injury rating a declining player gets for good: prone to injury.
constexpr std::int16_t kInjuryProne = 2;
// The quality every player gets while the coach system is off.
constexpr int kCoachSystemOffQuality = 5;

using StepRoutine = void (*)(int group, double step, CPlayer&, CTeam&);

// One kind of player's raise and lower routines, so a single pass body serves both batters and
// pitchers.
struct Side {
    StepRoutine raise;
    StepRoutine lower;
};
constexpr Side kBatterSide{RaiseBatterRatings, LowerBatterRatings};
constexpr Side kPitcherSide{RaisePitcherRatings, LowerPitcherRatings};

int ClampSkill(int skill) { return std::clamp(skill, 1, 10); }

// The staff role and skill that work with a player at a farm or major level.
struct Mentor {
    int role;
    int CCoachRecord::*skill;
};
Mentor MentorAt(int level, bool pitcher) {
    if (level == ROSTER_LEVEL_ACTIVE)
        return pitcher ? Mentor{STAFF_PITCHING_COACH, &CCoachRecord::PitchingCoachSkill}
                       : Mentor{STAFF_HITTING_COACH, &CCoachRecord::HittingCoachSkill};
    // Any level other than active, AAA or AA is treated as A; CoachQualityAtLevel only calls this
    // inside the active-to-A range.
    const int role = level == ROSTER_LEVEL_AAA  ? STAFF_AAA_MANAGER
                     : level == ROSTER_LEVEL_AA ? STAFF_AA_MANAGER
                                                : STAFF_A_MANAGER;
    return Mentor{role, pitcher ? &CCoachRecord::DevelopPitchersSkill : &CCoachRecord::DevelopHittersSkill};
}

// The coach quality of DevelopmentCoachQuality for a player whose level is known.
int CoachQualityAtLevel(const CPlayer& p, const CTeam& team, int level, const CCoach** through) {
    const bool pitcher = p.IsPitcher != 0;
    const int headRole = pitcher ? STAFF_PITCHING_COACH : STAFF_HITTING_COACH;
    const CCoach* head = team.FindStaff(headRole);
    const bool onLevel = level >= ROSTER_LEVEL_ACTIVE && level <= ROSTER_LEVEL_A;

    const CCoach* mentor = nullptr;
    // If the level's staff member is missing, quality stays 1 while through falls back to the head
    // coach.
    int quality = 1;
    if (onLevel) {
        const Mentor m = MentorAt(level, pitcher);
        mentor = team.FindStaff(m.role);
        if (mentor) quality = ClampSkill(mentor->*m.skill);
    } else if (head) {
        // On the disabled list or without a level the head coach works with him.
        mentor = head;
        quality = ClampSkill(pitcher ? head->PitchingCoachSkill : head->HittingCoachSkill);
    }
    // Set even while the coach system is off; when no mentor was found it is the head coach, who
    // may be null too.
    if (through) *through = mentor ? mentor : head;
    if (!g_League.CoachSystemOn) return kCoachSystemOffQuality;
    return quality;
}

void FinishPass(CPlayer& p) {
    ComputeDisplayRatings(p);
    ComputePlayerValues(p);
}

void DevelopWeekly(CPlayer& p, CTeam& team, bool pitcher) {
    const Side side = pitcher ? kPitcherSide : kBatterSide;
    const CCoach* through = nullptr;
    // One search of the roster slots serves the coach and the growth checks.
    const int level = team.GetRosterLevel(p.PlayerId);
    const int a = CoachQualityAtLevel(p, team, level, &through);
    const int peak = PeakAge(p);
    const int type = DevelopmentType(p);

    // Sudden events.
    const bool collapses = pitcher ? p.Age <= 22 && RandomInt(10 * a + 50) == 1
                                   : p.Age < 22 && RandomInt(10 * a + 100) == 1;
    // A breakthrough is tried only when there is no collapse; a pitcher's draw shrinks from 240 at
    // a = 1 to 150 at a = 10.
    if (collapses)
        CollapsePlayerRatings(p, team);
    else if (pitcher ? p.Age < peak && RandomInt(250 - 10 * a) == 1 : p.Age <= peak && RandomInt(200 - 10 * a) == 1)
        TalentBreakthrough(p, team);

    // Step of growth and pull-back.
    int s = 0;
    // s is 1 past peak age; otherwise a draw must come up at most 40, and a higher a shrinks its
    // range, so good coaching makes growth likelier.
    if (p.Age > peak)
        s = 1;
    else if (pitcher)
        s = RandomInt(180 - 3 * a) <= 40 ? 1 : 0;
    else
        s = RandomInt(140 - 3 * a) <= 40 || (p.Age == peak - 1 && type == 3 && RandomInt(100 - 3 * a) <= 40) ? 1 : 0;

    // Growth stops early for a young player not yet fit for his level, or
    // one who is already fit for the level above his low farm team.
    for (int g = 1; g <= kRatingGroupCount; ++g) {
        // A break ends the whole loop, so every later group also skips its raise this week.
        if (CoinFlip() && p.Age < peak && !IsPlayerReadyForLevel(level, p)) break;
        // level - 1 is the next level up, so this applies only below AAA.
        if (RandomInt(3) == 1 && p.Age < peak && level > ROSTER_LEVEL_AAA && IsPlayerReadyForLevel(level - 1, p))
            break;
        if (CanRaiseRatingGroup(p, g)) side.raise(g, s, p, team);
    }
    // Every lowerable group is pulled back by the same s, which may be 0.
    for (int g = 1; g <= kRatingGroupCount; ++g)
        if (CanLowerRatingGroup(p, g)) side.lower(g, s, p, team);

    const bool inDecline = DrawDecline(p);

    const bool rises = (CoinFlip() && !inDecline) || (p.Age < peak && RandomInt(100) <= (pitcher ? 18 : 22));
    if (rises) {
        // At A level, past peak, or when fit for his level the rise always happens; otherwise a
        // coin flip decides.
        if (level == ROSTER_LEVEL_A || CoinFlip() || p.Age > peak || IsPlayerReadyForLevel(level, p)) {
            for (int g = 1; g <= kRatingGroupCount; ++g)
                if (RandomInt(115 - 2 * a) <= 10 && !CanRaiseRatingGroup(p, g)) side.raise(g, 1, p, team);
        }
    } else {
        int s2 = inDecline ? 2 : 1;
        for (int g = 1; g <= kRatingGroupCount; ++g) {
            // A fall needs a draw of at most 10, and its range grows with a: 120 at a = 10.
            const bool falls = RandomInt(2 * a + 100) <= 10 || (inDecline && CoinFlip()) ||
                               (p.GameStatus == GAMESTATUS_INJURED && RandomInt(5) == 1);
            if (!falls) continue;
            // In decline the homers group adds one to the step, and the larger step stays for
            // every later group of this loop.
            if (inDecline && g == RATING_GROUP_HOMERS) ++s2;
            side.lower(g, s2, p, team);
        }
    }

    // Extras.
    if (pitcher) {
        if (inDecline && RandomInt(10) == 1) {
            LowerPitcherDuration(p, team);
            if (CoinFlip()) LowerFieldingRange(p, team);
            // The injury rating is set for good; nothing in this file sets it back.
            p.InjuryRating = kInjuryProne;
        }
        if (RandomInt(400) == 1)
            RaisePitcherDuration(p, team);
        else if (RandomInt(400) == 1)
            LowerPitcherDuration(p, team);
    } else {
        if (inDecline && RandomInt(15) == 1) {
            LowerSpeedOrStealing(p, team);
            LowerFieldingRange(p, team);
            p.InjuryRating = kInjuryProne;
        } else if (RandomInt(300) == 1) {
            RaiseFieldingRange(p, team);
        } else if (RandomInt(300) == 1) {
            LowerFieldingRange(p, team);
        }
        if (RandomInt(400) == 1) RaiseSpeedOrStealing(p, team);
        if (RandomInt(500) == 1) LowerSpeedOrStealing(p, team);
    }
    // a = 10 gives 900 for a pitcher and 1100 for a batter; a breakthrough is tried only when the
    // slump draw fails.
    const int slumpOdds = 20 * a + (pitcher ? 700 : 900);
    if (RandomInt(slumpOdds) == 1)
        TalentSlump(p, team);
    else if (RandomInt(slumpOdds) == 1)
        TalentBreakthrough(p, team);

    // The scouting view computes the display ratings and values first, and
    // both are a function of the rates and talents alone (a second pass gives
    // the same bytes), so the week's pass is not run twice.
    ApplyScoutingView(p, through);
}

void DevelopOffseason(CPlayer& p, CTeam& team, bool pitcher) {
    const Side side = pitcher ? kPitcherSide : kBatterSide;
    const int peak = PeakAge(p);
    const int youngOdds = pitcher ? 70 : 50;

    if (RandomInt(100) == 1)
        CollapsePlayerRatings(p, team);
    else if (RandomInt(100) == 1)
        TalentBreakthrough(p, team);
    else if (p.Age < peak) {
        if (RandomInt(youngOdds) == 1)
            TalentBreakthrough(p, team);
        else if (RandomInt(youngOdds) == 1)
            CollapsePlayerRatings(p, team);
    }

    int s = 0;
    // Past peak age s stays 0 here, unlike the weekly pass, where it is 1.
    if (p.Age <= peak)
        s = RandomInt(150) <= 40 || (p.Age == peak - 1 && DevelopmentType(p) == 3 && RandomInt(100) <= 40) ? 1 : 0;

    // There are n - 1 raise passes: a batter drawing 3 gets two on the coin flip, and a draw of 1
    // gets none.
    const int n = RandomInt(pitcher ? 2 : 3);
    if (CoinFlip()) {
        for (int pass = 0; pass < n - 1; ++pass)
            for (int g = 1; g <= kRatingGroupCount; ++g)
                if (CanRaiseRatingGroup(p, g)) side.raise(g, s, p, team);
    }
    for (int g = 1; g <= kRatingGroupCount; ++g)
        if (CanLowerRatingGroup(p, g)) side.lower(g, s, p, team);
    FinishPass(p);
}

} // namespace

bool DrawDecline(const CPlayer& p) {
    const int type = DevelopmentType(p);
    if (p.Age < DeclineAge(type)) return false;
    // E.g. type 3 at age 38 gives x = 3, so both draws of RandomInt(7) - 1 must exceed 3; each
    // added year lowers x.
    const int x = 2 * type + 35 - p.Age;
    const int first = RandomInt(7) - 1;
    const int second = RandomInt(7) - 1;
    return first > x && second > x;
}

int DevelopmentCoachQuality(const CPlayer& p, const CTeam& team, const CCoach** through) {
    // Looks up the roster level itself; DevelopWeekly passes the level it already found.
    return CoachQualityAtLevel(p, team, team.GetRosterLevel(p.PlayerId), through);
}

void DevelopBatterWeekly(CPlayer& player, CTeam& team) { DevelopWeekly(player, team, false); }
void DevelopPitcherWeekly(CPlayer& player, CTeam& team) { DevelopWeekly(player, team, true); }
void DevelopBatterOffseason(CPlayer& player, CTeam& team) { DevelopOffseason(player, team, false); }
void DevelopPitcherOffseason(CPlayer& player, CTeam& team) { DevelopOffseason(player, team, true); }

void DevelopPlayerWeekly(CPlayer& player, CTeam& team) { DevelopWeekly(player, team, player.IsPitcher != 0); }
void DevelopPlayerOffseason(CPlayer& player, CTeam& team) { DevelopOffseason(player, team, player.IsPitcher != 0); }

namespace {

template <class Develop>
void DevelopOrganisation(CTeam& team, Develop develop) {
    // The roster is built first so that team.Players holds the organisation's players.
    team.BuildRoster();
    // The list is copied: development never changes the organisation, but
    // its steps must not depend on the list staying put.
    std::vector<CPlayer*> players;
    for (int i = 0; i < team.Players.GetSize(); ++i)
        if (CPlayer* p = team.Players.GetAt(i); p && !p->HoldsNoPlayer()) players.push_back(p);
    for (CPlayer* p : players) develop(*p, team);
}

} // namespace

void DevelopOrganisationWeekly(CTeam& team) { DevelopOrganisation(team, DevelopPlayerWeekly); }
void DevelopOrganisationOffseason(CTeam& team) { DevelopOrganisation(team, DevelopPlayerOffseason); }

void CollapseTalents(CPlayer& p, CTeam& team) {
    // Each of the four talent groups falls on its own coin flip; a pitcher's duration falls only
    // if two more flips both succeed.
    for (const int group : {RATING_GROUP_HITS, RATING_GROUP_HOMERS, RATING_GROUP_WALKS, RATING_GROUP_STRIKEOUTS})
        if (CoinFlip()) LowerTalent(p, group, team);
    if (p.IsPitcher && CoinFlip() && CoinFlip()) LowerPitcherDuration(p, team);
}

void CollapseRates(CPlayer& p, CTeam& team) {
    const StepRoutine lower = p.IsPitcher ? LowerPitcherRatings : LowerBatterRatings;
    // The overall rates stay as they were until the end, so a group that may
    // fall in the first pass falls in every one.
    for (int pass = 0; pass < kCollapsePasses; ++pass)
        for (int g = 1; g <= kRatingGroupCount; ++g)
            if (CanLowerRatingGroup(p, g)) lower(g, 1, p, team);
    FinishPass(p);
}

// Talents fall first, then rates, and the rates' FinishPass rebuilds the display ratings and
// values for both.
void CollapsePlayerRatings(CPlayer& p, CTeam& team) {
    CollapseTalents(p, team);
    CollapseRates(p, team);
}
