/*
 * Creates new players through one pipeline, MakePlayer. It sets the global switches g_NoStarTalent
 * and g_StarProspect, then draws a name, number and birth date. It then generates ratings for a
 * drawn or given position, splits the lines by hand, and derives ratings, values and personality.
 * The public generators add a kind's handicap or farm-level fit, pick an id, place the object in
 * g_Players and save it. Initial players are saved and deleted instead, and fill-ins are written
 * into the caller's object without being stored or saved.
 */
#include "players/PlayerGeneration.h"

#include <algorithm>

#include <initializer_list>

#include "players/NameLists.h"
#include "players/RatingGenerators.h"
#include "records/CountFields.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/MatchupRates.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/PlayerRatings.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/Contracts.h"
#include "teams/RosterLevels.h"

namespace {
int RI(int n) { return RandomInt(n); }

enum class Kind { Rookie, Initial, Farm, Requested, RequestedYoungster };

constexpr const char* kGeneratingPlayers = "GENERATING PLAYERS";
constexpr const char* kGeneratingRookies = "GENERATING ROOKIES";

// Upper bounds of r = RI(1120) for catcher .. right fielder; above the last
// a pitcher is drawn.
constexpr int kRookiePositionBounds[8] = {90, 165, 247, 317, 380, 455, 525, 600};
constexpr int kInitialPositionBounds[8] = {90, 165, 240, 310, 370, 445, 515, 590};

// With the rookie bounds, r = 200 is above 165 and at most 247, giving POS_CATCHER + 2; the eight
// bounds map to consecutive position numbers from POS_CATCHER.
int DrawPosition(const int (&bounds)[8]) {
    const int r = RI(1120);
    for (int i = 0; i < 8; ++i)
        if (r <= bounds[i]) return POS_CATCHER + i;
    return POS_PITCHER;
}

// Three draws of RI(10), each adding a year on a 1.
int YoungerByChance(int birthYear) {
    // Each of the three draws that comes up 1 adds a year, so the player ends up to three years
    // younger.
    for (int i = 0; i < 3; ++i)
        if (RI(10) == 1) ++birthYear;
    return birthYear;
}

void SetBirthDayAndAge(CPlayer& p) {
    // The day is drawn within the month already stored, and the age follows from the full date, so
    // month and year must be set first.
    StoreCount(p.BirthDay, RI(DaysInMonth(p.BirthMonth)));
    StoreCount(p.Age, AgeOnLeagueDate(p.BirthYear, p.BirthMonth, p.BirthDay));
}

void DrawInjuryRating(CPlayer& p) {
    // A q of 4 or less gives rating 0, 90 or more gives 2, and anything between gives 1.
    const int q = RI(100);
    p.InjuryRating = static_cast<std::int16_t>(q <= 4 ? 0 : q >= 90 ? 2 : 1);
}

void SplitRates(CPlayer& p) {
    if (p.IsPitcher)
        SplitPitchingRates(p);
    else
        SplitBattingRates(p);
}

void ApplyInitialContract(CPlayer& p, const ContractRules& rules) {
    if (rules.salaryDemand) p.Contract = rules.salaryDemand(p, 0);
    // The demand is raised by 15% rounded to ten thousands: 1,000,000 becomes 1,150,000. A player
    // under five years of service and worth under 290 is then set to 100,000 whatever the demand.
    // A player worth over 400 has a one-in-four draw of the asking contract replacing the whole
    // block.
    p.Salary() += RoundToTenThousand(p.Salary() * 0.15);
    if (p.YearsOfService < 5 && p.Value < 290) p.Salary() = 100000;
    if (p.Value > 400 && RI(4) == 1 && rules.askingContract) p.Contract = rules.askingContract(p, 0);
    p.YearsLeft() = RI(4);
}

// The pipeline shared by the rookie, initial and farm kinds up to the
// kind-specific step after the ratings.
CPlayer* MakePlayer(Kind kind, int code, const ContractRules* contracts) {
    const int year = g_League.Year;
    // The no-star switch is set on RI(20) above 11 for a rookie, on a coin flip for an initial
    // player, and for a farm player only on the closer's code. A requested player never gets it,
    // and farm and requested kinds also clear the star-prospect switch.
    if (kind == Kind::Rookie) g_NoStarTalent = RI(20) <= 11 ? 0 : 1;
    if (kind == Kind::Initial) {
        g_NoStarTalent = 0;
        if (CoinFlip()) g_NoStarTalent = 1;
    }
    if (kind == Kind::Farm) {
        g_NoStarTalent = code == kCodeCloser ? 1 : 0;
        g_StarProspect = 0;
    }
    const bool requested = kind == Kind::Requested || kind == Kind::RequestedYoungster;
    if (requested) {
        g_NoStarTalent = 0;
        g_StarProspect = 0;
    }

    auto* p = new CPlayer;
    CopyToFixedBuffer(PickSurname(), p->LastName, kNameWidth);
    CopyToFixedBuffer(PickFirstName(), p->FirstName, kNameWidth);
    StoreCount(p->UniformNumber, RI(100));
    StoreCount(p->BirthMonth, RI(12));
    int birthYear = 0;
    switch (kind) {
    case Kind::Rookie:
        birthYear = year - 20 - RI(4);
        if (RI(10) <= 4) birthYear = year - 19;
        break;
    case Kind::Initial:
        birthYear = CoinFlip() ? year - 34 + RI(10) : year - 40 + RI(20);
        birthYear = YoungerByChance(birthYear);
        break;
    case Kind::Farm: birthYear = YoungerByChance(year - 22 - RI(3)); break;
    case Kind::RequestedYoungster: birthYear = YoungerByChance(year - 20 - RI(3)); break;
    case Kind::Requested: birthYear = YoungerByChance(year - 38 + RI(20)); break;
    }
    StoreCount(p->BirthYear, birthYear);
    p->YearsOfService = 0;
    if (kind == Kind::Requested) StoreCount(p->YearsOfService, 2 + RI(5));
    SetBirthDayAndAge(*p);
    // This needs the age, so it follows SetBirthDayAndAge: age 30 gives 8 years of service, and
    // age 22 or less gives 1.
    if (kind == Kind::Initial) StoreCount(p->YearsOfService, p->Age - 22 < 1 ? 1 : p->Age - 22);

    if (kind != Kind::Farm && !requested) {
        // One draw in 30 makes a star prospect, and a rookie star also has the no-star switch
        // cleared; farm and requested kinds keep the switches set above.
        if (RI(30) == 1) {
            g_StarProspect = 1;
            if (kind == Kind::Rookie) g_NoStarTalent = 0;
        } else {
            g_StarProspect = 0;
        }
    }

    if (kind == Kind::Farm) {
        // Codes 11..13 are pitcher roles and reach GeneratePitcher as 1..3; lower codes are field
        // positions.
        if (code >= kCodeStartingPitcher)
            GeneratePitcher(*p, code - 10);
        else
            GeneratePositionRatings(*p, code);
    } else if (requested) {
        // The position asked for, or a drawn one; anything else gives none.
        if (code == kRandomPositionChoice) GeneratePositionRatings(*p, DrawPosition(kInitialPositionBounds));
        else if (code >= POS_PITCHER && code <= POS_RIGHT_FIELD) GeneratePositionRatings(*p, code);
    } else {
        GeneratePositionRatings(*p, DrawPosition(kind == Kind::Rookie ? kRookiePositionBounds : kInitialPositionBounds));
    }
    p->IsPitcher = p->Position == POS_PITCHER ? 1 : 0;
    p->IsRegular = 1;
    SplitRates(*p);
    DrawInjuryRating(*p);
    ComputeDisplayRatings(*p);
    ComputeFiveStepRatings(*p);
    ComputePlayerValues(*p);

    // An initial player's demand is priced as in the first free-agent round.
    const std::uint8_t savedFreeAgency = g_League.InFreeAgency;
    if (kind == Kind::Initial) {
        g_League.InFreeAgency = 1;
        g_League.FreeAgentRound = 1;
    }
    DrawPersonality(*p);
    if (kind == Kind::Initial) {
        ApplyInitialContract(*p, *contracts);
        g_League.InFreeAgency = savedFreeAgency;
    }
    return p;
}

// Puts the player at element id - 1 of g_Players, deleting what was there.
// An id beyond the end is reached through empty slots, so that id N stays
// element N - 1.
void StorePlayer(CPlayer* p, int id) {
    // With 3 players in memory and id 7, empty slots for ids 4, 5 and 6 are added and the player
    // becomes element 6. With id 2, the old element 1 is deleted and replaced.
    while (g_Players.GetSize() < id - 1) {
        auto* gap = new CPlayer;
        gap->MarkEmptySlot(g_Players.GetSize() + 1);
        g_Players.Add(gap);
    }
    if (id > g_Players.GetSize()) {
        g_Players.Add(p);
        return;
    }
    delete g_Players.GetAt(id - 1);
    g_Players.SetAt(id - 1, p);
}

void FinishAndSave(CPlayer& p, int id, bool minorLeagueContract) {
    // Every generated player leaves as a free agent in a filled slot; a farm player also has the
    // major-contract flag cleared.
    StoreCount(p.PlayerId, id);
    p.IsFreeAgent = 1;
    if (minorLeagueContract) p.HasMajorContract() = 0;
    p.IsEmptySlot = 0;
    p.Save(id);  // within a run or a league step, the commit saves him
}
} // namespace

void DrawPersonality(CPlayer& p) {
    // Desire to win is 2 only for a player worth over 370 who draws 1 from RI(3); otherwise a 1
    // from RI(5) gives 1. Loyalty tries 1 first, then 2.
    p.DesireToWin = 0;
    if (p.Value > 370 && RandomInt(3) == 1)
        p.DesireToWin = 2;
    else if (RandomInt(5) == 1)
        p.DesireToWin = 1;
    p.Loyalty = 0;
    if (RandomInt(3) == 1)
        p.Loyalty = 1;
    else if (RandomInt(5) == 1)
        p.Loyalty = 2;
}


ContractRules LeagueContractRules() { return ContractRules{ComputeSalaryDemand, ComputeAskingContract}; }

int DaysInMonth(int month) {
    switch (month) {
    case 2: return 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
    }
}

int AgeOnLeagueDate(int birthYear, int birthMonth, int birthDay) {
    int age = g_League.Year - birthYear;
    // The age drops by one before the birthday is reached: league date 3/1/2000 and birth date
    // 3/2/1980 give 19.
    if (g_League.Month < birthMonth || (g_League.Month == birthMonth && g_League.Day < birthDay)) --age;
    return age;
}

CPlayer* GenerateRequestedPlayer(bool youngster, int choice) {
    CPlayer* p = MakePlayer(youngster ? Kind::RequestedYoungster : Kind::Requested, choice, nullptr);
    // A youngster gets the rookie handicap and his derived numbers are computed again; an
    // established player keeps MakePlayer's.
    if (youngster) {
        ApplyRookieHandicap(*p);
        ComputeDisplayRatings(*p);
        ComputePlayerValues(*p);
    }
    // Always a new id at the end, so two players made in a row are neighbours.
    const int id = std::max(g_Players.GetSize(), LoadPlayerCount()) + 1;
    SavePlayerCount(id);
    StorePlayer(p, id);
    FinishAndSave(*p, id, false);
    return p;
}

int FindFreePlayerSlot() {
    // An empty slot is reused under its own id, since element i has id i + 1, and the file count
    // is left unchanged.
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (const CPlayer* p = g_Players.GetAt(i); p && p->IsEmptySlot) return i + 1;
    // The players in memory count too: within a run or a step the file's
    // count waits for the commit.
    const int id = std::max(g_Players.GetSize(), LoadPlayerCount()) + 1;
    SavePlayerCount(id);
    return id;
}

CPlayer* GeneratePlayer() {
    CPlayer* p = MakePlayer(Kind::Rookie, 0, nullptr);
    ApplyRookieHandicap(*p);
    ComputeDisplayRatings(*p);
    ComputePlayerValues(*p);
    const int id = FindFreePlayerSlot();
    StorePlayer(p, id);
    FinishAndSave(*p, id, false);
    return p;
}

void GenerateRookies(const GenerationProgress& progress) {
    NameListBatch names;
    const int count = kRookiesPerTeam * g_League.TeamCount;
    // Progress is reported once per team, on every fifth rookie: with 20 teams, rookie 5 reports 5
    // per cent.
    for (int i = 1; i <= count; ++i) {
        if (i % kRookiesPerTeam == 0 && progress) progress(RoundToInt(100.0 * i / count), kGeneratingRookies);
        GeneratePlayer();
    }
}

void GenerateInitialPlayer(int id, const ContractRules& contracts) {
    CPlayer* p = MakePlayer(Kind::Initial, 0, &contracts);
    FinishAndSave(*p, id, false);
    delete p;
}

void GenerateInitialPlayers(int teamCount, const ContractRules& contracts, const GenerationProgress& progress) {
    if (teamCount < 1) return;
    g_NoStarTalent = 0;
    NameListBatch names;
    const int count = kInitialPlayersPerTeam * teamCount;
    int step = 0;
    for (int i = 1; i <= count; ++i) {
        // Progress is reported every teamCount players, so the step reaches 42 on the last one:
        // with 10 teams, player 10 reports step 1 at 2 per cent.
        if (i % teamCount == 0) {
            ++step;
            if (progress) progress(RoundToInt(100.0 * step / kInitialPlayersPerTeam), kGeneratingPlayers);
        }
        GenerateInitialPlayer(i, contracts);
    }
    SavePlayerCount(count);
}

CPlayer* GenerateFarmPlayer(int code, int rosterLevel, CTeam* team, const FarmLevelRules& rules) {
    const bool fieldPosition = code >= POS_CATCHER && code <= POS_RIGHT_FIELD;
    const bool pitcher = code >= kCodeStartingPitcher && code <= kCodeCloser;
    if (!fieldPosition && !pitcher) return nullptr;
    CPlayer* p = MakePlayer(Kind::Farm, code, nullptr);
    const CCoach* scout = team ? team->FindStaff(STAFF_SCOUTING_DIRECTOR) : nullptr;
    // The fit runs before the ratings and values are derived again, and reads the team's scouting
    // director when there is a team.
    FitPlayerToFarmLevel(*p, rosterLevel, scout, rules);
    ComputeDisplayRatings(*p);
    ComputePlayerValues(*p);
    const int id = FindFreePlayerSlot();
    StorePlayer(p, id);
    FinishAndSave(*p, id, true);
    return p;
}

void FillFarmSystem(CTeam& team, const std::function<void(const char* text)>& showWaitBox,
                    const FarmLevelRules& rules) {
    // Each level's quota, in the order the players are made.
    struct Quota {
        int code, count;
    };
    static constexpr Quota kQuotas[] = {{kCodeStartingPitcher, 5}, {kCodeMiddleReliever, 5}, {kCodeCloser, 1},
                                        {POS_CATCHER, 2},          {POS_FIRST_BASE, 1},      {POS_SECOND_BASE, 1},
                                        {POS_THIRD_BASE, 1},       {POS_SHORTSTOP, 1},       {POS_LEFT_FIELD, 1},
                                        {POS_CENTER_FIELD, 1},     {POS_RIGHT_FIELD, 1}};
    g_NoStarTalent = 0;
    g_StarProspect = 0;
    if (showWaitBox) showWaitBox(kGeneratingPlayers);
    NameListBatch names;
    team.LoadStaff();
    // For each level, the team's Players list is rebuilt with that level's roster, then counted by
    // roster position code, the same numbers the quotas use.
    for (int level : {kRosterLevelAAA, kRosterLevelAA, kRosterLevelA}) {
        if (level == kRosterLevelAAA) team.BuildLevelAAAList();
        else if (level == kRosterLevelAA) team.BuildLevelAAList();
        else team.BuildLevelAList();
        int held[14] = {};
        for (int i = 0; i < team.Players.GetSize(); ++i) {
            const int position = GetRosterPosition(*team.Players.GetAt(i));
            if (position >= 0 && position < 14) ++held[position];
        }
        for (const Quota& quota : kQuotas)
            for (int n = held[quota.code]; n < quota.count; ++n) {
                CPlayer* p = GenerateFarmPlayer(quota.code, level, &team, rules);
                team.AddPlayer(p->PlayerId);
            }
    }
    team.Players.SetSize(0);
    team.AutoManageMinorLeagues();
}

void GenerateFillInPlayer(int farmLevel, int code, int id, CPlayer& p) {
    g_StarProspect = 0;
    StoreCount(p.UniformNumber, RI(100));
    StoreCount(p.BirthMonth, RI(12));
    StoreCount(p.BirthYear, YoungerByChance(g_League.Year - 20 - RI(3)));
    SetBirthDayAndAge(p);
    if (code >= POS_CATCHER && code <= POS_RIGHT_FIELD) {
        GeneratePositionRatings(p, code);
        p.IsPitcher = 0;
    } else if (code >= kCodeStartingPitcher && code <= kCodeCloser) {
        GeneratePitcher(p, code - 10);
        p.IsPitcher = 1;
    }
    p.IsRegular = 1;
    SplitRates(p);
    DrawInjuryRating(p);
    // The talent steps read the overall lines completed from the split
    // ones; every display rating is computed once, after the handicap.
    ComputeMatchupRates(p, 0, 0, nullptr);
    ComputeFiveStepRatings(p);
    // A level outside 1..3 is not scaled, and the player keeps his unhandicapped lines.
    if (ScaleToFillInLevel(p, farmLevel)) {
        ComputeDisplayRatings(p);
        // Of the values computation only what is not zeroed below stays:
        // a pitcher's scratch lines of the overall matchup and his ERA
        // rating (a batter's scratch lines are already where it leaves them).
        if (p.IsPitcher) {
            ComputeMatchupRates(p, 1, 1, nullptr);
            RateSplitEra(p);
        }
    } else {
        ComputeDisplayRatings(p);
    }
    // The twelve value fields: a fill-in ranks below every real player.
    for (std::uint16_t* value : {&p.Value, &p.ValueVsLeft, &p.ValueVsRight, &p.BattingValue, &p.BattingValueVsLeft,
                                 &p.BattingValueVsRight, &p.BaserunningValue, &p.PotentialValue, &p.ValuePlusPotential,
                                 &p.AdjustedValue, &p.AdjustedValueVsRight, &p.AdjustedValueVsLeft})
        *value = 0;
    // The id is stored, but the player is neither placed in g_Players nor saved.
    StoreCount(p.PlayerId, id);
}
