/*
 * Runs the end-of-day upkeep of one player and the disabled-list moves of a computer-managed team.
 * RunDailyPlayerUpkeep skips empty slots, then ages the player on his birthday, counts down injury
 * and disabled-list days, teaches positions played often, and finally shifts the pitch history and
 * sets the pitch limit and tired status. The pitcher step reads InjuryDays and PlayingHurt as the
 * injury step left them. ManageInjuredPlayers releases or lists unlisted hurt players, activates
 * healed ones from the rebuilt disabled list, and ends by rebuilding the full player list.
 */
#include "teams/DailyUpkeep.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/RosterLevels.h"

namespace {

// Injury counts above 253 are left untouched each day; only 0..253 count down.
constexpr int kLastCountedInjuryDay = 253;
// The test is strictly greater, so a position is learned on the 26th start.
constexpr int kStartsToLearnPosition = 25;

// Limits by duration rating 0..5; 0 in the reliever row marks the ratings
// whose limit the endurance factor does not scale.
constexpr int kStarterLimits[6] = {120, 180, 190, 210, 230, 250};
// Reliever ratings 1..3 keep these limits in every era; for example, rating 2 is 55 whatever the
// endurance.
constexpr int kRelieverLimits[6] = {80, 45, 55, 65, 80, 90};
constexpr bool kRelieverScaled[6] = {true, false, false, false, true, true};

// Endurance -1 and any value outside -2..2 give 1.0, which leaves the limits unscaled.
double EnduranceFactor(int endurance) {
    switch (endurance) {
        case -2: return 0.9;
        case -1: return 1.0;
        case 0: return 1.07;
        case 1: return 1.15;
        case 2: return 1.3;
        default: return 1.0;
    }
}

// The six daily counts, oldest first: the five days before and today.
std::uint8_t* RecentPitches(CPlayer& p) { return p.PitchesLast5Days; }
// The five earlier days and today are handled as one run of six counts, so shifting them moves
// today's count into the five-day window.
static_assert(offsetof(PlayerRecord, PitchesToday) == offsetof(PlayerRecord, PitchesLast5Days) + 5,
              "the six daily counts lie side by side");

} // namespace

void AdvancePlayerAgeOnBirthday(CPlayer& p) {
    if (p.BirthMonth == g_League.Month && p.BirthDay == g_League.Day) ++p.Age;
}

// A healthy player (0) also passes through here each day: 0 drops to -1 and is reset to 0, so any
// status above tired returns to available.
void UpdatePlayerInjuryDay(CPlayer& p) {
    if (p.InjuryDays >= 0 && p.InjuryDays <= kLastCountedInjuryDay) {
        --p.InjuryDays;
        if (p.InjuryDays <= 0) {
            p.InjuryDays = 0;
            if (p.GameStatus > GAMESTATUS_TIRED) p.GameStatus = GAMESTATUS_AVAILABLE;
            p.PlayingHurt = 0;
            p.EffectivenessLoss = 0;
        }
    }
    if (p.DlDaysLeft > 0) --p.DlDaysLeft;
    if (p.InjuryDays == 0) p.PlayingHurt = 0;
    // Enough starts at a position teach it.
    for (int pos = POS_PITCHER; pos <= POS_RIGHT_FIELD; ++pos) {
        // A rating clamped to 0 leaves the range unlearned, so the player is tried again the next
        // day.
        if (p.FieldingByPosition[pos].GamesStarted > kStartsToLearnPosition && p.FieldingRange[pos] == 0)
            p.FieldingRange[pos] = static_cast<std::uint8_t>(std::clamp(GetFieldingRating(p, pos), 0, 5));
    }
}

// For example, a starter with rating 3 and endurance 1 gets 210 × 1.15 = 241.5, rounded. A rating
// above 5 uses the limit for 5.
int DailyPitchLimit(const CPlayer& p, int endurance) {
    const double f = EnduranceFactor(endurance);
    if (p.PitcherRole == 1) return RoundToInt(kStarterLimits[std::min<int>(p.DurationAsStarter, 5)] * f);
    const int d = std::min<int>(p.DurationAsReliever, 5);
    return kRelieverScaled[d] ? RoundToInt(kRelieverLimits[d] * f) : kRelieverLimits[d];
}

// After the shift, days[0..4] hold the five previous days and days[5] restarts today at 0. The
// workload sums those five days. Pitching on each of days[1..3] tires a pitcher whatever his
// count.
void UpdatePitcherRest(CPlayer& p) {
    if (!p.IsPitcher) return;
    std::uint8_t* days = RecentPitches(p);  // entries 1..6 at [0..5]
    std::copy(days + 1, days + 6, days);
    days[5] = 0;
    const int workload = std::accumulate(days, days + 5, 0);
    const int daysPitched = static_cast<int>(std::count_if(days + 1, days + 4, [](int n) { return n != 0; }));
    // With no era set, endurance 0 scales by 1.07.
    const int endurance = g_League.CurrentEra ? g_League.CurrentEra->PitcherEndurance : 0;
    p.PitchLimit = static_cast<std::uint16_t>(DailyPitchLimit(p, endurance));

    // Hurt statuses are not changed by workload. A tired pitcher whose load has dropped becomes
    // available again.
    const bool canTire = p.GameStatus == GAMESTATUS_AVAILABLE || p.GameStatus == GAMESTATUS_IN_GAME ||
                         p.GameStatus == GAMESTATUS_REMOVED || p.GameStatus == GAMESTATUS_TIRED;
    if (canTire) {
        if (workload >= p.PitchLimit || daysPitched == 3)
            p.GameStatus = GAMESTATUS_TIRED;
        else if (p.GameStatus == GAMESTATUS_TIRED)
            p.GameStatus = GAMESTATUS_AVAILABLE;
    }
    // A starter needs rest after any real outing in the last three days.
    if (p.PitcherRole == 1 && p.GameStatus < GAMESTATUS_INJURED &&
        std::any_of(days + 2, days + 5, [](int n) { return n > 50; }))
        p.GameStatus = GAMESTATUS_TIRED;
    // Playing hurt overrides any tiredness set above.
    if (p.PlayingHurt) p.GameStatus = GAMESTATUS_DAY_TO_DAY;
}

// The order matters: the injury step may clear PlayingHurt before the pitcher step reads it.
void RunDailyPlayerUpkeep(CPlayer& p) {
    if (p.HoldsNoPlayer()) return;
    AdvancePlayerAgeOnBirthday(p);
    UpdatePlayerInjuryDay(p);
    UpdatePitcherRest(p);
}

int CountInjuredPlayers(const CTeam& team) {
    int count = 0;
    for (int i = 0; i < team.Players.GetSize(); ++i)
        if (const CPlayer* p = team.Players.GetAt(i); p && p->GameStatus == GAMESTATUS_INJURED) ++count;
    return count;
}

// Only a different player counts as a mate, so the same player appearing twice in the list does
// not.
bool HasPositionMate(const CPlayer& player, const CTeam& team) {
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        const CPlayer* p = team.Players.GetAt(i);
        if (p && p != &player && p->PlayerId != player.PlayerId && p->Position == player.Position) return true;
    }
    return false;
}

namespace {

// Hurt, off the disabled list and with no stay on it left: a player
// ManageInjuredPlayers moves or releases.
bool IsUnlistedHurt(const CPlayer& p, const CTeam& team) {
    const bool hurt = p.GameStatus == GAMESTATUS_INJURED || p.GameStatus == GAMESTATUS_DAY_TO_DAY;
    return hurt && p.DlDaysLeft == 0 && team.GetRosterLevel(p.PlayerId) != ROSTER_LEVEL_DL;
}

} // namespace

// Applies the same test as the release branch of ManageInjuredPlayers; a human-managed team always
// gives false.
bool ReleasesInjuredPlayers(const CTeam& team) {
    if (team.IsHumanControlled) return false;
    for (int i = 0; i < team.Players.GetSize(); ++i)
        if (const CPlayer* p = team.Players.GetAt(i);
            p && p->InjuryDays == kInjuryCareerOver && IsUnlistedHurt(*p, team))
            return true;
    return false;
}

void CTeam::ManageInjuredPlayers() {
    if (IsHumanControlled) return;
    // The injured count is taken once before any move, so listing players in the loop does not
    // change manyHurt.
    const int injured = CountInjuredPlayers(*this);
    std::vector<CPlayer*> organisation;
    for (int i = 0; i < Players.GetSize(); ++i)
        if (CPlayer* p = Players.GetAt(i)) organisation.push_back(p);

    for (CPlayer* p : organisation) {
        if (!IsUnlistedHurt(*p, *this)) continue;
        if (p->InjuryDays == kInjuryCareerOver) {
            ReleasePlayer(p->PlayerId, true);
            continue;
        }
        const bool manyHurt = injured > 2 && p->InjuryDays > 1;
        // For example, an injured player with 5 days left, a position mate and only 2 injured
        // teammates stays off the list. A day-to-day player with 12 days left is listed.
        const bool toList = p->GameStatus == GAMESTATUS_INJURED
                                ? !HasPositionMate(*p, *this) || p->InjuryDays > 7 || manyHurt
                                : p->InjuryDays > 10 || manyHurt;
        if (toList) PutOnDisabledList(p->PlayerId);
    }

    // Players now holds what BuildDisabledList builds; each of them who is healed and has no stay
    // left is activated.
    BuildDisabledList();
    std::vector<CPlayer*> listed;
    for (int i = 0; i < Players.GetSize(); ++i)
        if (CPlayer* p = Players.GetAt(i)) listed.push_back(p);
    for (CPlayer* p : listed) {
        // Both must be zero, so a healed player stays listed until his 15 days run out.
        if (p->InjuryDays != 0 || p->DlDaysLeft != 0) continue;
        RemoveFromDisabledList(p->PlayerId);
        AppendTransaction("1    " + ReadFixedBuffer(p->FirstName) + " " + ReadFixedBuffer(p->LastName) +
                          " was activated from the DL.");
    }
    // The roster management that follows works on the whole organisation.
    BuildPlayerList();
}
