// Makes the program folder's league data from the authored sources in data/:
// the name lists, cities, injury table and eras of the program folder, the
// templates of a new career league in "create" (league, teams with their
// whole organisations, coaches, players, parks, schedule, record book) and,
// when the program folder has none yet, the shipped league "car2001.lg".
//   tool_make_league <source folder> <program folder>
// Everything goes through the program's own records and generators with a
// fixed seed, so two builds give the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "league/LeagueData.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "players/CoachGeneration.h"
#include "players/NameLists.h"
#include "players/PlayerGeneration.h"
#include "records/Era.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/MatchupRates.h"
#include "records/Park.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/Random.h"
#include "records/RecordBook.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "setup/ScheduleGenerator.h"

namespace fs = std::filesystem;
using namespace leaguedata;

namespace {

constexpr int kTeamCount = 30;
constexpr int kParkCount = 31;
// Divisions of the two sub-leagues (each sub-league needs an even count).
constexpr int kDivisionSizes[2][3] = {{5, 5, 4}, {5, 6, 5}};
constexpr int kOpeningDay = 91;      // April 1
constexpr int kOpeningWeekday = 4;   // the league's weekday counter on opening day
constexpr int kModernEra = 5;

void Fail(const std::string& message) { throw std::runtime_error(message); }

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) Fail("cannot write " + path);
    out << text;
}

// ---------------------------------------------------------- program folder

// A name list in the program's format, its names as the reader keeps them.
void WriteNameList(const std::string& source, const std::string& target) {
    CNameEntryArray list;
    std::int32_t total = 0;
    LoadNameList(source, list, total);
    if (list.GetSize() == 0) Fail("empty name list " + source);
    std::string text;
    for (int i = 0; i < list.GetSize(); ++i)
        text += ReadFixedBuffer(list.GetAt(i)->Name) + " " + std::to_string(list.GetAt(i)->Weight) + "\n";
    text += "#\n";
    list.DeleteAll();
    WriteText(target, text);
}

void WriteProgramFiles(const std::string& data) {
    WriteNameList(data + "/names.txt", ProgramPath(fname::kLastNames));
    WriteNameList(data + "/fnames.txt", ProgramPath(fname::kFirstNames));

    std::string cities;
    for (const std::string& city : ReadLines(data + "/cities.txt", true)) cities += city + "\n";
    WriteText(ProgramPath(fname::kCities), cities);

    if (!plat::CopyFile(data + "/injury.txt", ProgramPath(fname::kInjuryTable))) Fail("cannot copy injury.txt");

    const std::vector<EraSource> eras = ReadEras(data);
    if (eras.size() != static_cast<std::size_t>(kEraCount)) Fail("eras.txt must hold five eras");
    fs::remove(ProgramPath(fname::kEras));
    CEra reserved;
    reserved.Save(0);
    for (int n = 1; n <= kEraCount; ++n) {
        const EraSource& source = eras[static_cast<std::size_t>(n - 1)];
        CEra era;
        CopyToFixedBuffer(source.name, era.EraName);
        era.PitcherEndurance = source.endurance;
        era.HitAndRun = source.hitAndRun;
        era.Bunting = source.bunting;
        era.UseRelievers = source.relievers;
        era.TypicalRotation = source.rotation;
        era.PinchHitting = source.pinchHitting;
        era.Save(n);
    }
}

// ---------------------------------------------------------- league record

void SetUpLeague(const std::vector<EraSource>& eras) {
    CLeagueRecord& l = g_League.Record();
    l = CLeagueRecord{};
    CopyToFixedBuffer("Career League", l.Name);
    l.CurrentDay = kOpeningDay;
    l.Day = 1;
    l.Month = 4;
    l.Year = kLeagueYear;
    l.Weekday = kOpeningWeekday;
    l.NextGameId = 1;
    l.SeasonStartDay = kOpeningDay;
    l.TeamCount = kTeamCount;
    l.SubLeagueCount = 2;
    l.RosterLimit = 25;
    l.FinancesOn = 1;
    l.PlayoffRoundCount = 3;
    l.PlayoffBestOf[0] = 5;
    l.PlayoffBestOf[1] = 7;
    l.PlayoffBestOf[2] = 7;
    CopyToFixedBuffer("Divisional Series", l.PlayoffRoundNames[0]);
    CopyToFixedBuffer("League Series", l.PlayoffRoundNames[1]);
    CopyToFixedBuffer("World Championship", l.PlayoffRoundNames[2]);
    CopyToFixedBuffer("Pitcher of the Year", l.PitcherAwardName);
    CopyToFixedBuffer("Batter of the Year", l.BatterAwardName);
    CopyToFixedBuffer("Rookie of the Year", l.RookieAwardName);
    // A season run stops only for the rare feats; the common ones (five
    // hits, nine RBI, three homers, eighteen strikeouts) come up every few
    // days. The simulation options switch any of them on.
    l.JumpHitlessInnings = 1;
    l.JumpHit3000 = 1;
    l.JumpHomer500 = 1;
    l.NoticeInjuries = 1;
    l.NoticeTradeOffers = 1;

    const char* names[2] = {"Coastal League", "Prairie League"};
    const char* abbreviations[2] = {"CL", "PL"};
    const char* divisions[3] = {"East", "Central", "West"};
    int next = 1;
    for (int s = 0; s < 2; ++s) {
        CSubLeague& sub = l.SubLeagues[s];
        CopyToFixedBuffer(names[s], sub.Name);
        CopyToFixedBuffer(abbreviations[s], sub.Abbreviation);
        sub.FirstTeam = static_cast<std::uint8_t>(next);
        for (int d = 0; d < 3; ++d) {
            CopyToFixedBuffer(divisions[d], sub.DivisionNames[d]);
            for (int place = 0; place < kDivisionSizes[s][d]; ++place)
                sub.DivisionTeams[d][place] = static_cast<std::uint8_t>(next++);
        }
        sub.LastTeam = static_cast<std::uint8_t>(next - 1);
        sub.DivisionCount = 3;
        sub.UsesDh = s == 0 ? 1 : 0;
    }
    g_League.InjuriesOn() = 1;
    g_League.ComputerTradesOn() = 1;

    l.HofHits = 3000;
    l.HofHomeRuns = 500;
    l.HofHitsWithAverage = 2500;
    l.HofAverage = 0.300;
    l.HofWins = 300;
    l.HofSaves = 400;
    l.HofWinsWithEra = 200;
    l.HofEra = 3.00;
    l.FreeAgentRound = 1;
    l.SimulateMinors = 1;
    l.TeamCashMaximum = 40000000;
    l.CoachHiringRound = 1;
    l.CoachSystemOn = 1;
    l.TradeFrequency = 3;
    l.EraNumber = kModernEra;
    l.PlayByPlaySpeed = 3;
    l.InjuryFrequency = 3;
    g_League.CurrentEra->Load(kModernEra);
    if (eras.size() < static_cast<std::size_t>(kModernEra)) Fail("missing era");
}

int SubLeagueOfTeam(int team) {
    for (int s = 0; s < 2; ++s)
        if (team >= g_League.SubLeagues[s].FirstTeam && team <= g_League.SubLeagues[s].LastTeam) return s;
    return 0;
}

// ---------------------------------------------------------- teams

void WriteTeams(const std::vector<TeamSource>& teams) {
    if (teams.size() != static_cast<std::size_t>(kTeamCount)) Fail("teams.txt must hold 30 teams");
    for (int n = 1; n <= kTeamCount; ++n) {
        const TeamSource& source = teams[static_cast<std::size_t>(n - 1)];
        CTeam team;
        CopyToFixedBuffer(source.city, team.Name);
        CopyToFixedBuffer(source.nickname, team.Nickname);
        CopyToFixedBuffer(source.affiliateA, team.LevelAName);
        CopyToFixedBuffer(source.affiliateAA, team.LevelAAName);
        CopyToFixedBuffer(source.affiliateAAA, team.LevelAAAName);
        CopyToFixedBuffer(source.abbreviation, team.Abbreviation);
        team.TeamNumber = static_cast<std::uint8_t>(n);
        team.RotationSize = static_cast<std::uint8_t>(g_League.CurrentEra->TypicalRotation);
        team.NextStarter = 1;
        team.SubLeague = static_cast<std::uint8_t>(SubLeagueOfTeam(n));
        team.UsesDh = g_League.SubLeagues[team.SubLeague].UsesDh;
        team.HomePark = static_cast<std::uint8_t>(n);
        team.Market = static_cast<std::uint8_t>(source.market);
        team.FanLoyalty = static_cast<std::uint8_t>(source.fanLoyalty);
        team.TicketPrice = 7;
        team.TotalAttendanceLastYear = source.attendance;
        team.AttendanceRevenueLastYear = source.attendance * team.TicketPrice;
        team.Cash = 5000000;
        team.Save(n);
    }
}

// ---------------------------------------------------------- players

// The 25 places of an active roster a first draft fills: pitchers by role
// (codes 11-13), position players by position, and bench places any
// position player may take.
struct RosterNeeds {
    int byCode[14] = {};
    int bench = 4;
    RosterNeeds() {
        byCode[kCodeStartingPitcher] = 5;
        byCode[kCodeMiddleReliever] = 6;
        byCode[kCodeCloser] = 1;
        byCode[POS_CATCHER] = 2;
        for (int p = POS_FIRST_BASE; p <= POS_RIGHT_FIELD; ++p) byCode[p] = 1;
    }
    static int CodeOf(const CPlayer& p) { return p.IsPitcher ? 10 + std::clamp<int>(p.PitcherRole, 1, 3) : p.Position; }
    bool Wants(const CPlayer& p) const { return byCode[CodeOf(p)] > 0 || (!p.IsPitcher && bench > 0); }
    void Take(const CPlayer& p) {
        int& need = byCode[CodeOf(p)];
        if (need > 0) --need;
        else --bench;
    }
};

// The generated players of a new league go to the teams in a snake draft by
// value, each team taking the best player it still has a place for; the
// rest stay free agents.
void DraftActiveRosters() {
    std::vector<CPlayer*> pool;
    for (int i = 0; i < g_Players.GetSize(); ++i) pool.push_back(g_Players.GetAt(i));
    std::stable_sort(pool.begin(), pool.end(), [](const CPlayer* a, const CPlayer* b) { return a->Value > b->Value; });
    std::vector<bool> taken(pool.size(), false);
    std::vector<RosterNeeds> needs(kTeamCount + 1);
    std::vector<CTeam> teams(kTeamCount + 1);
    for (int n = 1; n <= kTeamCount; ++n) teams[static_cast<std::size_t>(n)].Load(n);

    const int rounds = g_League.RosterLimit;
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < kTeamCount; ++k) {
            const int n = round % 2 == 0 ? k + 1 : kTeamCount - k;
            RosterNeeds& need = needs[static_cast<std::size_t>(n)];
            for (std::size_t i = 0; i < pool.size(); ++i) {
                if (taken[i] || !need.Wants(*pool[i])) continue;
                taken[i] = true;
                need.Take(*pool[i]);
                teams[static_cast<std::size_t>(n)].AddPlayer(pool[i]->PlayerId);
                break;
            }
        }
    }
    for (int n = 1; n <= kTeamCount; ++n) teams[static_cast<std::size_t>(n)].Save(n);
}

// ---------------------------------------------------------- batting norms
//
// The game draws each outcome of a plate appearance with weight batter rate x
// pitcher rate / league rate (OutcomeModel). Averaged over the plate
// appearances of a season that is B x P / N, where B is the batters' rate
// weighted by the plate appearances they get and P the pitchers' rate
// weighted by the batters they face. The league plays its norms when
// N = sqrt(B x P), so the norms are measured that way: every batter by his
// place in the lineups the computer sets (the bench and the pitchers' own
// turns at bat by the share they get), every pitcher by his role, each of
// them with the handed line the game uses against the other side's mix.

// One player's rates in the game's terms: average and strikeouts per at-bat,
// extra-base hits per hit, walks and hit batsmen per plate appearance.
struct SRates {
    double Average = 0, Doubles = 0, Triples = 0, HomeRuns = 0, Strikeouts = 0, Walks = 0, HitByPitch = 0;
};

double Share(int part, int whole) { return static_cast<double>(part) / std::max(whole, 1); }

SRates RatesOf(const SplitBattingLine& l) {
    return {l.Average,           Share(l.Doubles, l.Hits),          Share(l.Triples, l.Hits),
            Share(l.HomeRuns, l.Hits), Share(l.Strikeouts, l.AtBats), Share(l.Walks, l.PlateAppearances),
            Share(l.HitByPitch, l.PlateAppearances)};
}

SRates RatesOf(const SplitPitchingLine& l) {
    return {l.OpponentAverage,   Share(l.Doubles, l.Hits),          Share(l.Triples, l.Hits),
            Share(l.HomeRuns, l.Hits), Share(l.Strikeouts, l.AtBats), Share(l.Walks, l.BattersFaced),
            Share(l.HitBatsmen, l.BattersFaced)};
}

// Rates averaged over plate appearances; the kinds of hit over the hits.
class CMeanRates {
public:
    void Add(double weight, const SRates& r) {
        if (weight <= 0) return;
        const double hits = weight * r.Average;
        weight_ += weight;
        hits_ += hits;
        sum_.Average += weight * r.Average;
        sum_.Doubles += hits * r.Doubles;
        sum_.Triples += hits * r.Triples;
        sum_.HomeRuns += hits * r.HomeRuns;
        sum_.Strikeouts += weight * r.Strikeouts;
        sum_.Walks += weight * r.Walks;
        sum_.HitByPitch += weight * r.HitByPitch;
    }
    SRates Mean() const {
        if (weight_ <= 0) Fail("no playing time on the active rosters");
        const double hits = std::max(hits_, 1e-9);
        return {sum_.Average / weight_, sum_.Doubles / hits,     sum_.Triples / hits,   sum_.HomeRuns / hits,
                sum_.Strikeouts / weight_, sum_.Walks / weight_, sum_.HitByPitch / weight_};
    }

private:
    double weight_ = 0, hits_ = 0;
    SRates sum_;
};

// The playing-time shares below are measured from 600 games of this league
// between computer managers (plate appearances by batting spot and by who
// took them, batters faced by staff role); they change only when the
// computer manager's use of the bench and the bullpen changes.
// Plate appearances per game of each batting-order spot.
constexpr double kSpotPlateAppearances[9] = {4.85, 4.74, 4.63, 4.53, 4.42, 4.30, 4.20, 4.09, 4.10};
// Share of the plate appearances of a position player's spot that go to the
// bench (the regulars' rest days, pinch hitters and runners, injuries), and
// of the pitcher's spot to his pinch hitters.
constexpr double kBenchShare = 0.115;
constexpr double kPitcherSpotPinchShare = 0.35;
// Share of a team's batters faced by its starters, and of the bullpen's by
// role (the computer manager's choice of relievers gives the middle
// relievers most of the bullpen's work; the second closer and the mop-up men
// did not pitch at all in the games measured).
constexpr double kRotationShare = 0.683;
constexpr double kCloserShare = 0.037, kSetupShare = 0.08, kMiddleShare = 0.20, kMopupShare = 0.0;

struct SPitcherTime {
    CPlayer* Pitcher;
    double Weight;  // batters faced, as a share of one team's
};

// The pitchers of a team and the share of its batters faced each gets.
std::vector<SPitcherTime> PitchingTime(const CTeam& team) {
    std::vector<SPitcherTime> time;
    auto addGroup = [&](const std::uint16_t* ids, int count, double share) {
        std::vector<CPlayer*> group;
        for (int i = 0; i < count; ++i)
            if (CPlayer* p = ids[i] ? team.FindPlayer(ids[i]) : nullptr) group.push_back(p);
        for (CPlayer* p : group) time.push_back({p, share / static_cast<double>(group.size())});
    };
    addGroup(team.Rotation, std::clamp<int>(team.RotationSize, 1, 5), kRotationShare);
    addGroup(team.Closers, 1, kCloserShare);
    addGroup(team.SetupRelievers, 4, kSetupShare);
    addGroup(team.MiddleRelievers, 4, kMiddleShare);
    addGroup(team.MopupRelievers, 3, kMopupShare);
    return time;
}

struct SBatterTime {
    CPlayer* Batter;
    double VsRight;  // plate appearances per game against right-handed pitchers
    double VsLeft;
};

// A team's batters and their plate appearances per game: the lineups of its
// own league's rule (with or without the designated hitter) by the hand of
// the starter, the bench and the pitchers by their shares.
std::vector<SBatterTime> BattingTime(const CTeam& team, double leftStarters) {
    std::vector<SBatterTime> time;
    auto add = [&](CPlayer* p, bool vsLeft, double pa) {
        auto it = std::find_if(time.begin(), time.end(), [p](const SBatterTime& t) { return t.Batter == p; });
        if (it == time.end()) it = time.insert(time.end(), SBatterTime{p, 0, 0});
        (vsLeft ? it->VsLeft : it->VsRight) += pa;
    };
    std::vector<CPlayer*> bench, starters;
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        CPlayer* p = team.Players.GetAt(i);
        if (!p->IsPitcher) bench.push_back(p);
    }
    for (const std::uint16_t id : team.Rotation)
        if (CPlayer* p = id ? team.FindPlayer(id) : nullptr) starters.push_back(p);

    for (const bool vsLeft : {false, true}) {
        const double handShare = vsLeft ? leftStarters : 1.0 - leftStarters;
        const int variant = vsLeft ? (team.UsesDh ? DEPTH_VS_LHP_DH : DEPTH_VS_LHP)
                                   : (team.UsesDh ? DEPTH_VS_RHP_DH : DEPTH_VS_RHP);
        double benchPa = 0;
        for (int s = 0; s < 9; ++s) {
            const double pa = kSpotPlateAppearances[s] * handShare;
            CPlayer* p = team.FindPlayer(team.Lineups[variant].Spots[s].PlayerId);
            if (p && !p->IsPitcher) {
                add(p, vsLeft, pa * (1.0 - kBenchShare));
                benchPa += pa * kBenchShare;
            } else if (!starters.empty()) {  // the pitcher's spot
                for (CPlayer* starter : starters)
                    add(starter, vsLeft, pa * (1.0 - kPitcherSpotPinchShare) / static_cast<double>(starters.size()));
                benchPa += pa * kPitcherSpotPinchShare;
            }
        }
        std::vector<CPlayer*> reserves;
        for (CPlayer* p : bench)
            if (std::none_of(std::begin(team.Lineups[variant].Spots), std::end(team.Lineups[variant].Spots),
                             [p](const CLineupSpot& s) { return s.PlayerId == p->PlayerId; }))
                reserves.push_back(p);
        if (reserves.empty()) reserves = bench;
        for (CPlayer* p : reserves) add(p, vsLeft, benchPa / static_cast<double>(reserves.size()));
    }
    return time;
}

// The league's batting norms, as totals of a season of 5,500 at-bats per team.
void SetBattingNorms() {
    std::vector<CTeam> teams(kTeamCount);
    for (int n = 1; n <= kTeamCount; ++n) {
        teams[static_cast<std::size_t>(n - 1)].Load(n);
        teams[static_cast<std::size_t>(n - 1)].BuildActiveList();
    }

    // Who pitches how much, and so the share of left-handed starters.
    std::vector<SPitcherTime> pitching;
    double starts = 0, leftStarts = 0;
    for (const CTeam& team : teams)
        for (const SPitcherTime& t : PitchingTime(team)) {
            pitching.push_back(t);
            if (std::find(std::begin(team.Rotation), std::end(team.Rotation), t.Pitcher->PlayerId) ==
                std::end(team.Rotation))
                continue;
            starts += t.Weight;
            if (t.Pitcher->Throws == 'L') leftStarts += t.Weight;
        }
    if (starts <= 0) Fail("no starting pitchers on the active rosters");
    const double leftStarters = leftStarts / starts;

    // The batters against the hand of the pitcher; the share of the plate
    // appearances taken from the left side of the plate against each hand.
    CMeanRates batters;
    double allPa = 0, leftVsRight = 0, leftVsLeft = 0;
    for (const CTeam& team : teams)
        for (const SBatterTime& t : BattingTime(team, leftStarters)) {
            CPlayer& p = *t.Batter;
            ComputeMatchupRates(p, 0, 0, nullptr);
            batters.Add(t.VsRight, RatesOf(p.SplitBatting));
            ComputeMatchupRates(p, 1, 0, nullptr);
            batters.Add(t.VsLeft, RatesOf(p.SplitBatting));
            allPa += t.VsRight + t.VsLeft;
            if (p.Bats == 'L' || p.Bats == 'S') leftVsRight += t.VsRight;
            if (p.Bats == 'L') leftVsLeft += t.VsLeft;
        }
    if (allPa <= 0) Fail("no batters on the active rosters");

    // The pitchers against the side of the batters they face.
    CMeanRates pitchers;
    const double vsRightShare = 1.0 - leftStarters, vsLeftShare = leftStarters;
    for (const SPitcherTime& t : pitching) {
        CPlayer& p = *t.Pitcher;
        const double leftBatters = (p.Throws == 'L' ? leftVsLeft / (allPa * vsLeftShare)
                                                    : leftVsRight / (allPa * vsRightShare));
        const double left = std::clamp(std::isfinite(leftBatters) ? leftBatters : 0.0, 0.0, 1.0);
        ComputeMatchupRates(p, 1, 0, nullptr);
        pitchers.Add(t.Weight * left, RatesOf(p.SplitPitching));
        ComputeMatchupRates(p, 0, 0, nullptr);
        pitchers.Add(t.Weight * (1.0 - left), RatesOf(p.SplitPitching));
    }
    for (CTeam& team : teams) team.Players.SetSize(0);

    const SRates b = batters.Mean(), p = pitchers.Mean();
    auto norm = [](double batter, double pitcher) { return std::sqrt(batter * pitcher); };
    const double average = norm(b.Average, p.Average);
    const double walks = norm(b.Walks, p.Walks), hitByPitch = norm(b.HitByPitch, p.HitByPitch);
    if (walks + hitByPitch >= 0.5) Fail("implausible walk rates on the active rosters");

    CLeagueRecord& l = g_League.Record();
    l.NormAtBats = 5500 * kTeamCount;
    const double atBats = l.NormAtBats, plateAppearances = atBats / (1.0 - walks - hitByPitch);
    l.NormHits = RoundToInt(average * atBats);
    l.NormDoubles = RoundToInt(norm(b.Doubles, p.Doubles) * l.NormHits);
    l.NormTriples = RoundToInt(norm(b.Triples, p.Triples) * l.NormHits);
    l.NormHomeRuns = RoundToInt(norm(b.HomeRuns, p.HomeRuns) * l.NormHits);
    l.NormStrikeouts = RoundToInt(norm(b.Strikeouts, p.Strikeouts) * atBats);
    l.NormWalks = RoundToInt(walks * plateAppearances);
    l.NormHitByPitch = RoundToInt(hitByPitch * plateAppearances);
    l.NormPlateAppearances = l.NormAtBats + l.NormWalks + l.NormHitByPitch;
    l.NormAverage = static_cast<double>(l.NormHits) / l.NormAtBats;
    std::printf("make_league: norms per PA-weighted batter x BF-weighted pitcher: AVG %.3f x %.3f, HR/H %.3f x "
                "%.3f, BB/PA %.3f x %.3f, HBP/PA %.4f x %.4f, 3B/H %.3f x %.3f\n",
                b.Average, p.Average, b.HomeRuns, p.HomeRuns, b.Walks, p.Walks, b.HitByPitch, p.HitByPitch,
                b.Triples, p.Triples);
}

void MakePlayers() {
    GenerateInitialPlayers(kTeamCount);
    LoadAllPlayers();
    DraftActiveRosters();
    for (int n = 1; n <= kTeamCount; ++n) {
        CTeam team;
        team.Load(n);
        FillFarmSystem(team);
        team.BuildRoster();
        team.AutoManage();
        team.Save(n);
    }
    if (!SaveAllPlayers()) Fail("cannot write players.dat");
    SetBattingNorms();
}

// ---------------------------------------------------------- parks

void SetFieldLayout(CPark& park) {
    // Screen points of the figures' boxes over the field picture (see
    // FieldLayout): fielders 1-9, runners 11-13, batters 14-15. The game
    // screen's menu panel starts at y 640: the batters stand just above the
    // plate and the catcher's box (35 high) sits on it, ending above the
    // menu's heading.
    static constexpr int kPoints[16][2] = {
        {0, 0},     {437, 500}, {437, 600}, {640, 400}, {545, 330}, {235, 400}, {330, 330}, {230, 210},
        {437, 150}, {645, 210}, {0, 0},     {550, 448}, {437, 375}, {320, 448}, {345, 563}, {530, 563}};
    for (int i = 0; i < 16; ++i) {
        park.PointX[i] = static_cast<std::int16_t>(kPoints[i][0]);
        park.PointY[i] = static_cast<std::int16_t>(kPoints[i][1]);
    }
    park.PointX[16] = static_cast<std::int16_t>(kFieldLayout.x);
    park.PointY[16] = static_cast<std::int16_t>(kFieldLayout.y);
    park.PointX[17] = static_cast<std::int16_t>(kFieldLayout.width);
    park.PointY[17] = static_cast<std::int16_t>(kFieldLayout.height);
}

void WriteParks(const std::vector<ParkSource>& parks) {
    if (parks.size() != static_cast<std::size_t>(kParkCount)) Fail("parks.txt must hold 31 parks");
    for (int n = 1; n <= kParkCount; ++n) {
        const ParkSource& source = parks[static_cast<std::size_t>(n - 1)];
        CPark park;
        CopyToFixedBuffer(source.name, park.Name);
        CopyToFixedBuffer(ParkPictureName(n), park.PictureFile);
        CopyToFixedBuffer(FieldPictureName(source.surface), park.FieldPictureFile);
        for (int i = 0; i < 7; ++i) {
            park.FenceDistance[i] = static_cast<std::int16_t>(source.fences[i]);
            park.WallHeight[i] = static_cast<std::int16_t>(source.walls[i]);
        }
        park.AvgFactorVsRight = static_cast<std::int16_t>(source.avgRight);
        park.DoublesFactor = static_cast<std::int16_t>(source.doubles);
        park.TriplesFactor = static_cast<std::int16_t>(source.triples);
        park.HrFactorVsRight = static_cast<std::int16_t>(source.hrRight);
        park.AvgFactorVsLeft = static_cast<std::int16_t>(source.avgLeft);
        park.HrFactorVsLeft = static_cast<std::int16_t>(source.hrLeft);
        park.ComputeSummaryFactors();
        park.ParkType = static_cast<std::int16_t>(source.type);
        park.Surface = static_cast<std::int16_t>(source.surface);
        park.Capacity = source.capacity;
        SetFieldLayout(park);
        park.Save(n);
    }
    SaveParkCount(kParkCount);
}

// ---------------------------------------------------------- schedule

// Every day of the year with its date; the weekday follows the league's own
// counter, which stands at 4 on opening day.
void WriteCalendar() {
    static constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int dayOfYear = 1;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= kMonthLengths[month - 1]; ++day, ++dayOfYear) {
            CScheduleDay record;
            record.Day = day;
            record.Month = month;
            record.Year = kLeagueYear;
            record.DayNumber = dayOfYear;
            const int shift = ((dayOfYear - kOpeningDay) % 7 + 7) % 7;
            record.Weekday = static_cast<std::uint8_t>((kOpeningWeekday - 1 + shift) % 7 + 1);
            record.Save(dayOfYear);
        }
}

void WriteSchedule() {
    WriteCalendar();
    CScheduleGenerator generator;
    if (!generator.Generate()) Fail("the schedule could not be generated");
}

// ---------------------------------------------------------- the folders

void BuildTemplates(const std::string& data) {
    const std::string create = ProgramPath(fname::kCreateFolder);
    fs::remove_all(create);
    fs::create_directories(create);
    g_LeagueFolder = fname::kCreateFolder;

    SetUpLeague(ReadEras(data));
    WriteTeams(ReadTeams(data));
    GenerateAllCoaches();
    MakePlayers();
    WriteParks(ReadParks(data));
    WriteSchedule();
    g_League.InitTeamFinances();
    CRecordBook().Save();
    g_League.Save();
    g_Players.DeleteAll();
}

// The shipped league: a copy of the templates as a new career league gets
// it. A folder that exists already may hold a league in play and is kept.
void BuildShippedLeague() {
    const std::string folder = ProgramPath(kShippedLeagueFolder);
    if (fs::exists(folder)) return;
    fs::create_directories(folder);
    for (const char* name : {fname::kLeague, fname::kTeams, fname::kTeams2, fname::kCoaches, fname::kSchedule,
                             fname::kPlayers, fname::kParks, fname::kParkConfig, fname::kRecords})
        if (!plat::CopyFile(plat::Join(ProgramPath(fname::kCreateFolder), name), plat::Join(folder, name)))
            Fail(std::string("cannot copy ") + name);
    for (const char* sub : {fname::kNewsFolder, fname::kBoxFolder, fname::kLogosFolder, fname::kExchangeFolder})
        fs::create_directories(plat::Join(folder, sub));
    for (const char* sub : {fname::kNewsFolder, fname::kBoxFolder, fname::kExchangeFolder})
        WriteText(plat::Join(folder, sub, "info.txt"), "INFO\n");

    g_LeagueFolder = kShippedLeagueFolder;
    g_League.Load();
    CopyToFixedBuffer("Career League 2001", g_League.Name, 25);
    g_League.LeagueSerial = RandomInt(99999);
    g_League.Save();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source folder> <program folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::string data = plat::Join(argv[1], "data");
        g_ProgramDir = argv[2];
        fs::create_directories(g_ProgramDir);
        plat::SeedRandom(kLeagueSeed);
        WriteProgramFiles(data);
        BuildTemplates(data);
        BuildShippedLeague();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_league: %s\n", e.what());
        return 1;
    }
    return 0;
}
