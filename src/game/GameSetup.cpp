// Building a game from two team numbers: teams, park, roster checks,
// starting pitchers and lineups, and the counters of the starters.
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/PostGame.h"
#include "game/GameView.h"
#include "game/boxscore/BoxScorePaths.h"
#include "records/Coach.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/FileNames.h"
#include "records/Park.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/RecordBook.h"
#include "records/Sorting.h"
#include "records/Team.h"

// Builds one game from two team numbers and carries it up to the first pitch. The constructor
// loads both sides, uses the home team's park, checks the rosters and runs the options screen. It
// then repeats choosing both starting pitchers and both lineups until the pregame screen stops
// sending the user back. PrepareSideForPlay turns each lineup into fielders and credits the
// starters' game counts. Most helpers read the shared WorkTeam, so each caller sets it first, and
// pitchers must be chosen before lineups because a lineup depends on the opposing pitcher's hand
// and places its own pitcher.
bool IsInGameLineup(int playerId, const CTeam& team) {
    for (const CLineupSpot& spot : team.GameLineup)
        if (spot.PlayerId == playerId) return true;
    return false;
}

// Loads a whole team record only to read its control flag; nothing loaded here is kept.
bool IsTeamHumanControlled(int teamNumber) {
    CTeam team;
    team.Load(teamNumber);
    return team.IsHumanControlled != 0;
}

// Called only for exhibitions from LoadSide: every player on the loaded team starts the game
// available, with no pitches counted over the last five days. Null entries in the player list are
// skipped.
void ClearTeamGameStatuses(CTeam& team) {
    for (CPlayer* p : PlayersIn(team.Players)) {
        if (!p) continue;
        std::fill(std::begin(p->PitchesLast5Days), std::end(p->PitchesLast5Days), 0);
        p->GameStatus = GAME_STATUS_AVAILABLE;
    }
}

// Sinks the player at 1-based spot spotNumber while the hitter below has a higher BattingValue.
// Example: a substitute worth 40 in spot 3 and a hitter worth 60 in spot 4 swap; the substitute
// then stops against a 30 in spot 5. The pair can go no lower than spots 6 and 7, and the loop
// stops if either id is not on the team.
void MoveSubstituteDown(int spotNumber, CTeam& team) {
    // Spot numbers count from 1; the upper spot of a pair is at most the 6th.
    for (int upper = spotNumber; upper >= 1 && upper <= 6; ++upper) {
        const CPlayer* a = team.FindPlayer(team.GameLineup[upper - 1].PlayerId);
        const CPlayer* b = team.FindPlayer(team.GameLineup[upper].PlayerId);
        if (!a || !b || a->BattingValue >= b->BattingValue) return;
        std::swap(team.GameLineup[upper - 1], team.GameLineup[upper]);
    }
}

namespace {

// The first lineup position (2..9, 10 with the DH) that no spot holds; 0 when all are held.
int FindMissingPosition(const CTeam& team, bool useDH) {
    const int last = useDH ? POS_DH : POS_RIGHT_FIELD;
    for (int pos = POS_CATCHER; pos <= last; ++pos) {
        bool held = false;
        for (const CLineupSpot& spot : team.GameLineup) held = held || spot.Position == pos;
        if (!held) return pos;
    }
    return 0;
}

// Rotation spots count from 1 to 5; a spot out of range or holding id 0 gives null.
CPlayer* RotationPitcher(const CTeam& team, int spot) {
    if (spot < 1 || spot > 5) return nullptr;
    const int id = team.Rotation[spot - 1];
    return id ? team.FindPlayer(id) : nullptr;
}

// Index of the depth chart or stored lineup against a pitcher, with or without the DH.
int ChartIndex(const CPlayer* opposingPitcher, bool useDH) {
    // A missing pitcher counts as right-handed, and any Throws value other than 'R' counts as
    // left. A left-hander with the DH gives DEPTH_VS_LHP + 1.
    const bool leftHander = opposingPitcher && opposingPitcher->Throws != 'R';
    return (leftHander ? DEPTH_VS_LHP : DEPTH_VS_RHP) + (useDH ? 1 : 0);
}

// Uses the steady clock, so the value only has meaning as a difference, as with ScoreboardTime.
long long NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

CGame::CGame(int homeTeamNumber, int awayTeamNumber, CGameView& view, bool exhibition, int gameKey)
    : View(&view), OwnView(&view) {
    IsOutOfTownGame = false;
    ShowScoreboard = false;
    MonthIndex = LeagueMonthIndex();

    GameKey = gameKey;
    IsExhibition = exhibition;
    // The all-star game ignores the team numbers passed in. It uses the two teams numbered just
    // past the league's teams, and a coin flip decides which one is home. With 28 teams these are
    // 29 and 30.
    if (gameKey == GAME_KEY_ALL_STAR) {
        IsExhibition = true;
        const int first = g_League.TeamCount + 1;
        if (CoinFlip()) {
            homeTeamNumber = first;
            awayTeamNumber = first + 1;
        } else {
            homeTeamNumber = first + 1;
            awayTeamNumber = first;
        }
    }

    // Taken before the play-by-play log is made anew: a dropped game puts
    // that back too.
    if (CanBeDropped()) TracesBefore = std::make_unique<CGameTraces>(gameKey);
    // The play-by-play log of this game key is recreated empty for each game.
    LogFile = plat::CreateTextFileAnew(GameLogPath(gameKey), "w+t");
    Norms = MakeNormsPlayable(SLeagueNorms{g_League.NormAverage, g_League.NormAtBats, g_League.NormPlateAppearances,
                                           g_League.NormHits, g_League.NormDoubles, g_League.NormTriples,
                                           g_League.NormHomeRuns, g_League.NormWalks, g_League.NormStrikeouts,
                                           g_League.NormHitByPitch});

    // IsExhibition must already be final here, because LoadSide calls CanBeDropped, which reads
    // it. Each LoadSide call also leaves WorkTeam pointing at the side it loaded.
    LoadSide(SIDE_AWAY, awayTeamNumber);
    LoadSide(SIDE_HOME, homeTeamNumber);

    // The park is always the home team's, so it can only be chosen after the home side is loaded.
    UsePark(HomeTeam()->HomePark);
    RecordBook = g_RecordBook.get();

    // A roster that fails the check ends setup early, before CanBePlayed is set true and before
    // staff, pitchers or lineups exist.
    if (!CheckRosters()) return;

    CanBePlayed = true;
    AwayTeam()->LoadStaff();
    HomeTeam()->LoadStaff();
    // The DH rule follows the home team alone.
    UseDH = HomeTeam()->UsesDh != 0;
    ShowScoreboard = IsDisplayed();
    View->RunGameOptionsScreen(*this);
    // The options screen runs before this, so an exhibition hides the scoreboard whatever that
    // screen set.
    if (IsExhibition) ShowScoreboard = false;

    CTeam* scoutTeam = HomeTeam();
    // The scouting director comes from the home team unless only the away side takes human
    // substitutions.
    if (!HumanSubstitutions[SIDE_HOME] && HumanSubstitutions[SIDE_AWAY]) scoutTeam = AwayTeam();
    Scout = scoutTeam->FindStaff(STAFF_SCOUTING_DIRECTOR);

    CreateOutOfTownGames();

    SettingUp = true;
    PlayerOfGame = nullptr;
    LeadState = 2;
    CommentaryRow = 1;
    Inning = 1;
    InningsPlayed = 1;
    IsPostseasonGame = IsPostseason() && !IsExhibition;
    if (IsDisplayed()) {
        View->ShowWaitBox("Calculating league leaders...");
        ComputeLeaderRanks();
    }
    BattingOrderIndex[SIDE_AWAY] = BattingOrderIndex[SIDE_HOME] = 0;
    BattingSide = SIDE_AWAY;
    FieldingSide = SIDE_HOME;
    // Series standing is set up only for postseason games that are not exhibitions.
    if (IsPostseason() && !IsExhibition) SetUpPostseasonSeries();
    std::fill(std::begin(DefensiveChanges), std::end(DefensiveChanges), 0);

    bool backToLineups = false;
    // Both starters are chosen before either lineup, because SetUpLineup reads the other side's
    // pitcher for the platoon chart. Each pass starts again from the stored lineups, so going back
    // from the pregame screen discards the lineups built on the previous pass.
    do {
        ChooseStartingPitcher(SIDE_HOME);
        ChooseStartingPitcher(SIDE_AWAY);
        SetUpLineup(SIDE_HOME);
        SetUpLineup(SIDE_AWAY);
        for (int side : {SIDE_AWAY, SIDE_HOME})
            if (HumanSubstitutions[side]) View->RunLineupScreen(*this, side);
        ComputeHotColdForm();
        backToLineups = View->RunPregameScreen(*this);
    } while (backToLineups);

    // The starters are recorded only after the loop, so only the final choice is marked as in the
    // lineup.
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        StartingPitcher[side] = TeamOfSide(side)->GameFielders[POS_PITCHER];
        if (StartingPitcher[side]) StartingPitcher[side]->GameStatus = GAME_STATUS_IN_LINEUP;
    }
    PrepareSideForPlay(SIDE_HOME);
    PrepareSideForPlay(SIDE_AWAY);
    // Checked after PrepareSideForPlay, because that is what fills GameFielders from the lineup
    // spots.
    if (CanBePlayed && !CheckLineupsFilled()) CanBePlayed = false;

    WorkTeam = BattingTeam();
    // The away side bats first, starting with the first spot in its order.
    Batter = SpotPlayer(BattingTeam(), BattingOrderIndex[BattingSide]);
    Pitcher = FieldingTeam()->GameFielders[POS_PITCHER];
    SettingUp = false;
    ComputeAttendance();
    IsOver = false;

    if (g_League.GenerateGameLogs) {
        WriteLogLine("~");
        LogInningHeader(0);
    }
    // The scoreboard first updates four seconds after setup ends.
    ScoreboardTime = NowMilliseconds() + 4000;
}

// Park keeps the loaded values. MatchupPark is a copy in which every average, extra-base and
// home-run factor at or below zero becomes 100, so a blank park factor plays as neutral.
void CGame::UsePark(int parkNumber) {
    Park = std::make_unique<CPark>();
    Park->Load(parkNumber);
    MatchupPark = *Park;
    for (std::int16_t* f : {&MatchupPark.AvgFactorVsRight, &MatchupPark.DoublesFactor, &MatchupPark.TriplesFactor,
                            &MatchupPark.HrFactorVsRight, &MatchupPark.AvgFactorVsLeft, &MatchupPark.HrFactorVsLeft})
        if (*f <= 0) *f = 100;
    View->LoadParkPictures(*this);
}

// Reads IsExhibition, so it gives a different answer before and after the exhibition flag is set.
bool CGame::CanBeDropped() const { return IsExhibition || IsAllStarDayToday() || IsDisplayed() || MayJumpIn(); }

// Both teams go into one snapshot, which is created on the first call. Traces are added only when
// the constructor created TracesBefore.
void CGame::KeepBeforePlay(const CTeam& team) {
    if (!PlayersBefore) PlayersBefore = std::make_unique<CPlayerSnapshot>();
    PlayersBefore->Add(team);
    if (TracesBefore) TracesBefore->Add(team);
}

void CGame::LoadSide(int side, int teamNumber) {
    Teams[side] = std::make_unique<CTeam>();
    CTeam* team = Teams[side].get();
    team->Load(teamNumber);
    team->BuildActiveList();
    // A game whose counts can be dropped keeps its players before its first
    // pitch: an exhibition, a game of the all-star day, and a game that can
    // be quit (a shown one, or a hidden one the user may jump into). A hidden
    // league game that can only play to its end keeps its counts and copies
    // nothing.
    if (CanBeDropped()) KeepBeforePlay(*team);
    if (IsExhibition) ClearTeamGameStatuses(*team);
    WorkTeam = team;
    // A side is human only in a displayed game; a hidden game runs both sides by the computer. The
    // one flag sets all four kinds of control.
    const bool human = team->IsHumanControlled && IsDisplayed();
    HumanOffense[side] = HumanDefense[side] = HumanSubstitutions[side] = HumanBaserunning[side] = human;
}

// Both sides are checked for too many players before either is checked for none, and only the
// first failing side is reported. The limit line appears in both notices.
bool CGame::CheckRosters() {
    const std::string limitLine = "The maximum is " + std::to_string(g_League.RosterLimit) + "! ";
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        const CTeam* team = TeamOfSide(side);
        if (team->Players.GetSize() > g_League.RosterLimit) {
            ShowSetupNotice(std::string(FixedFieldView(team->Name)) + " has too many players on the roster.",
                            limitLine);
            return false;
        }
    }
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        const CTeam* team = TeamOfSide(side);
        if (team->Players.IsEmpty()) {
            ShowSetupNotice(std::string(FixedFieldView(team->Name)) + " has no players on the roster.", limitLine);
            return false;
        }
    }
    return true;
}

void CGame::SetUpPostseasonSeries() {
    // The round is clamped only to index the playoff tables; PlayoffRound keeps the league's raw
    // value.
    const int round = std::clamp<int>(g_League.PlayoffRound, 1, kMaxPlayoffRounds);
    PlayoffRound = g_League.PlayoffRound;
    const int length = g_League.PlayoffBestOf[round - 1];
    // Wins needed is a majority of the series: best of 7 needs 4, best of 5 needs 3.
    SeriesWinsNeeded = length / 2 + 1;
    const int away = AwayTeam()->TeamNumber;
    // Finds the series that holds the away team and reads each team's wins by its slot. If no
    // series holds it, the win counts keep whatever they held before.
    for (int s = 0; s < kPlayoffSeries; ++s) {
        const int first = g_League.PlayoffTeams[s][0][round - 1];
        const int second = g_League.PlayoffTeams[s][1][round - 1];
        if (first != away && second != away) continue;
        const int firstWins = g_League.PlayoffWins[s][0][round - 1];
        const int secondWins = g_League.PlayoffWins[s][1][round - 1];
        AwaySeriesWins = first == away ? firstWins : secondWins;
        HomeSeriesWins = first == away ? secondWins : firstWins;
        break;
    }
    SeriesGameNumber = AwaySeriesWins + HomeSeriesWins + 1;
    // Example: in a best of 7 at 3 wins each, the game number is 3 + 3 + 1 = 7, which equals the
    // length, so this is the deciding game.
    IsDecidingGame = length == SeriesGameNumber;
}

void CGame::ChooseStartingPitcher(int side) {
    // Cleared on each pass of the constructor's loop, so redone choices do not pile up.
    PitchersUsed[side].clear();
    CTeam* team = TeamOfSide(side);
    WorkTeam = team;
    CPlayer* starter = nullptr;
    // A human side gets its next rotation pitcher as is, or no one if he is injured. It gets no
    // replacement here and no late-season override.
    if (HumanSubstitutions[side]) {
        starter = RotationPitcher(*team, team->NextStarter);
        if (starter && starter->GameStatus == GAME_STATUS_INJURED) starter = nullptr;
        team->GameFielders[POS_PITCHER] = starter;
    } else {
        // The spot starter can only take the turn of the last rotation spot, and only when the
        // team has one; RandomInt against SpotStartPct decides between them.
        if (team->NextStarter == team->RotationSize && team->SpotStarter) {
            starter = RandomInt(100) < team->SpotStartPct ? team->FindPlayer(team->SpotStarter)
                                                          : RotationPitcher(*team, team->NextStarter);
        } else {
            starter = RotationPitcher(*team, team->NextStarter);
        }
        // From the second-to-last game of the season on, and in the postseason, the earlier choice
        // is dropped. The first available pitcher among the top rotation spots starts, and
        // NextStarter moves to his spot. If none is available, the choice is left to
        // CheckStartingPitcher.
        if (IsPostseason() || team->GamesPlayed >= g_League.GamesPerTeam - 1) {
            starter = nullptr;
            for (int spot = 1; spot <= kLateSeasonRotationSpots; ++spot) {
                CPlayer* p = RotationPitcher(*team, spot);
                if (p && p->GameStatus == GAME_STATUS_AVAILABLE) {
                    starter = p;
                    team->NextStarter = static_cast<std::uint8_t>(spot);
                    break;
                }
            }
        }
        team->GameFielders[POS_PITCHER] = starter;
        CheckStartingPitcher(side);
        // Read back because CheckStartingPitcher may have replaced the pitcher.
        starter = team->GameFielders[POS_PITCHER];
    }
    if (starter) PitchersUsed[side].push_back(starter);
}

void CGame::CheckStartingPitcher(int side) {
    if (HumanSubstitutions[side]) return;
    CTeam* team = TeamOfSide(side);
    const CPlayer* p = team->GameFielders[POS_PITCHER];
    // A day-to-day pitcher is replaced once his effectiveness falls below 85. A loss of 20 gives
    // 80 and he is replaced; a loss of 15 gives exactly 85 and he starts.
    const bool replace = !p || p->GameStatus == GAME_STATUS_INJURED ||
                         (p->GameStatus == GAME_STATUS_DAY_TO_DAY && 100 - p->EffectivenessLoss < 85);
    if (!replace) return;
    WorkTeam = team;
    const int id = ChooseSetupPlayer(POS_PITCHER);
    team->GameFielders[POS_PITCHER] = id ? team->FindPlayer(id) : nullptr;
}

void CGame::SetUpLineup(int side) {
    CTeam* team = TeamOfSide(side);
    WorkTeam = team;
    // Human control is switched off again for hidden games, even though LoadSide already gives
    // hidden games no human control.
    if (!IsDisplayed()) HumanOffense[side] = HumanDefense[side] = HumanSubstitutions[side] = HumanBaserunning[side] = false;
    CloserMode[side] = false;
    const CPlayer* opposing = TeamOfSide(1 - side)->GameFielders[POS_PITCHER];
    const CLineup& stored = team->Lineups[ChartIndex(opposing, UseDH)];
    // The game lineup starts as a copy of the stored lineup for the opposing pitcher's hand and
    // the DH rule.
    std::copy(std::begin(stored.Spots), std::end(stored.Spots), std::begin(team->GameLineup));

    // A human side only has its injured players blanked and its pitcher placed. Its holes are left
    // for the lineup screen, and CheckLineupsFilled later stops a game that is still incomplete.
    if (HumanSubstitutions[side]) {
        PlaceStartingPitcherInLineup(side, false);
        for (CLineupSpot& spot : team->GameLineup) {
            const CPlayer* p = spot.PlayerId ? team->FindPlayer(spot.PlayerId) : nullptr;
            if (p && p->GameStatus == GAME_STATUS_INJURED) spot = CLineupSpot{};
        }
        return;
    }
    // Regulars get rest days only in the regular season. Holes are filled after resting, so a
    // substitute who is already in the lineup is never taken twice.
    if (!IsPostseason()) RestRegulars(side, opposing ? opposing->Throws : 'R');
    FillLineupHoles();
    PlaceStartingPitcherInLineup(side, true);
}

void CGame::RestRegulars(int side, int opposingThrows) {
    CTeam* team = TeamOfSide(side);
    const bool leftHander = opposingThrows != 'R';
    // Uses the same chart choice as ChartIndex: left-handed chart for anything but 'R', plus one
    // with the DH.
    const CDepthChart& chart = team->DepthCharts[(leftHander ? DEPTH_VS_LHP : DEPTH_VS_RHP) + (UseDH ? 1 : 0)];
    // Only the player in a slot is replaced; the slot keeps its position. Each slot is given to at
    // most the first utility player who wins his roll, and slots whose position lies outside the
    // depth chart are skipped.
    for (int spot = 0; spot < 9; ++spot) {
        CLineupSpot& slot = team->GameLineup[spot];
        if (!slot.PlayerId || slot.Position >= kDepthChartPositions) continue;
        // Entries 3 to 5 of the row: the utility players with their share of starts.
        for (int entry = 2; entry < kDepthChartEntries; ++entry) {
            const CDepthChartEntry& e = chart.Positions[slot.Position][entry];
            if (e.PlayerId == 0) continue;
            CPlayer* regular = team->FindPlayer(slot.PlayerId);
            if (!regular) continue;
            // A regular who is playing hurt also sits on a coin flip, even when the utility player
            // loses his StartPct roll.
            const bool starts = RandomInt(100) + 1 <= e.StartPct || (regular->PlayingHurt && CoinFlip());
            if (!starts || IsInGameLineup(e.PlayerId, *team)) continue;
            slot.PlayerId = e.PlayerId;
            regular->RestingToday = 1;
            // A substitute in the third, fourth or fifth spot sinks below better hitters; the
            // index is turned into the 1-based number MoveSubstituteDown expects.
            if (spot >= 2 && spot <= 4) MoveSubstituteDown(spot + 1, *team);
            break;
        }
    }
}

void CGame::PlaceStartingPitcherInLineup(int side, bool computer) {
    CTeam* team = TeamOfSide(side);
    if (UseDH) {
        // 100 lies outside the nine spots and marks that the pitcher does not bat.
        PitcherSpot[side] = 100;
        return;
    }
    // The last spot without a position (or, for the computer, without a
    // player) bats the pitcher; a stored lineup with nine fielders gives up its
    // last spot.
    int spot = 8;
    for (int s = 8; s >= 0; --s) {
        const CLineupSpot& slot = team->GameLineup[s];
        if (slot.Position == POS_NONE || (computer && slot.PlayerId == 0)) {
            spot = s;
            break;
        }
    }
    const CPlayer* starter = team->GameFielders[POS_PITCHER];
    // Only the pitcher's id and position go into the spot. GameFielders keeps the pitcher himself,
    // and an empty mound leaves id 0.
    team->GameLineup[spot].PlayerId = starter ? static_cast<std::uint16_t>(starter->PlayerId) : 0;
    team->GameLineup[spot].Position = POS_PITCHER;
    PitcherSpot[side] = spot;
}

bool CGame::CheckLineupsFilled() {
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        const CTeam* team = TeamOfSide(side);
        // A side is complete only with a pitcher, a player in each of the nine spots, and every
        // field position, including the DH when it is used. The first incomplete side is reported.
        bool filled = team->GameFielders[POS_PITCHER] != nullptr;
        for (int s = 0; s < 9; ++s) filled = filled && SpotPlayer(team, s) != nullptr;
        for (int pos = POS_CATCHER; pos <= (UseDH ? POS_DH : POS_RIGHT_FIELD); ++pos)
            filled = filled && team->GameFielders[pos] != nullptr;
        if (!filled) {
            ShowSetupNotice(std::string(FixedFieldView(team->Name)) + " cannot field a complete lineup.",
                            "The game cannot be played.");
            return false;
        }
    }
    return true;
}

void CGame::FillLineupHoles() {
    // Uses WorkTeam, so the caller must point it at the side being filled.
    CTeam* team = WorkTeam;
    // Injured players leave the stored lineup, and so does an id the team
    // does not have (a hand-edited or foreign record).
    for (CLineupSpot& spot : team->GameLineup) {
        if (spot.PlayerId == 0) continue;
        const CPlayer* p = team->FindPlayer(spot.PlayerId);
        if (!p || p->GameStatus == GAME_STATUS_INJURED) spot = CLineupSpot{};
    }
    // Each pass puts the lowest missing position into the first spot with neither player nor
    // position. A spot is used up even if ChooseSetupPlayer returns 0, so the loop ends once
    // positions or empty spots run out.
    for (int missing = FindMissingPosition(*team, UseDH); missing; missing = FindMissingPosition(*team, UseDH)) {
        CLineupSpot* empty = nullptr;
        for (CLineupSpot& spot : team->GameLineup)
            if (spot.PlayerId == 0 && spot.Position == POS_NONE) {
                empty = &spot;
                break;
            }
        if (!empty) return;
        empty->PlayerId = static_cast<std::uint16_t>(ChooseSetupPlayer(missing));
        empty->Position = static_cast<std::uint8_t>(missing);
    }
}

int CGame::ChooseSetupPlayer(int position) {
    CTeam* team = WorkTeam;
    // A position outside 0 to 10 is replaced by a random one.
    if (position > 10 || position < 0) position = RandomInt(8) + 1;
    auto first = [&](auto&& test) -> int {
        for (const CPlayer* p : PlayersIn(team->Players))
            if (p && test(*p)) return p->PlayerId;
        return 0;
    };
    auto available = [](const CPlayer& p) { return p.GameStatus == GAME_STATUS_AVAILABLE; };
    auto outsideRotation = [&](const CPlayer& p) { return IsNotInRotation(*team, p.PlayerId); };

    // Pitcher search, in order: an available starter outside the rotation; an available pitcher
    // with role below 3 outside the rotation; any pitcher who is not injured; any pitcher; and
    // finally any available player.
    if (position < 2) {
        int id = first([&](const CPlayer& p) { return available(p) && p.DurationAsStarter != 0 && outsideRotation(p); });
        if (!id)
            id = first([&](const CPlayer& p) {
                return available(p) && p.IsPitcher && p.PitcherRole < 3 && outsideRotation(p);
            });
        if (!id) id = first([](const CPlayer& p) { return p.IsPitcher && p.GameStatus != GAME_STATUS_INJURED; });
        if (!id) id = first([](const CPlayer& p) { return p.IsPitcher != 0; });
        if (!id) id = first(available);
        return id;
    }

    // The team's own pitcher is never taken for the field: with the designated
    // hitter he holds no batting slot, so "not in the lineup" does not keep him out.
    const CPlayer* mound = team->GameFielders[POS_PITCHER];
    auto offTheMound = [mound](const CPlayer& p) { return &p != mound; };

    // Depth-chart utility players first, by the hand of the batting side's pitcher.
    const CPlayer* battingPitcher = BattingTeam() ? BattingTeam()->GameFielders[POS_PITCHER] : nullptr;
    const CDepthChart& chart = team->DepthCharts[ChartIndex(battingPitcher, UseDH)];
    // Only entries from the third on are tried, and the first one that is available, not on the
    // mound and not already in the lineup is taken.
    for (int entry = 2; entry < kDepthChartEntries; ++entry) {
        const int id = chart.Positions[position][entry].PlayerId;
        const CPlayer* p = id ? team->FindPlayer(id) : nullptr;
        if (p && available(*p) && offTheMound(*p) && !IsInGameLineup(id, *team)) return id;
    }

    // Any player can fill the DH; a fielding spot needs a positive range at that position.
    auto canPlay = [position](const CPlayer& p) { return position == POS_DH || p.FieldingRange[position] > 0; };
    auto bench = [&](const CPlayer& p) {
        return offTheMound(p) && !IsInGameLineup(p.PlayerId, *team) &&
               (p.GameStatus == GAME_STATUS_AVAILABLE || p.GameStatus == GAME_STATUS_DAY_TO_DAY);
    };
    // The tiers loosen in order: non-pitchers who can field the position, then any non-pitcher,
    // then anyone on the bench. Available and day-to-day players both count as bench.
    const std::function<bool(const CPlayer&)> tiers[] = {
        [&](const CPlayer& p) { return bench(p) && !p.IsPitcher && canPlay(p); },
        [&](const CPlayer& p) { return bench(p) && !p.IsPitcher; },
        [&](const CPlayer& p) { return bench(p); },
    };
    for (const auto& tier : tiers) {
        // WorkList is scratch space on the team. It is emptied before it is filled and again
        // before returning, so no other user sees these entries.
        team->WorkList.SetSize(0);
        for (CPlayer* p : PlayersIn(team->Players))
            if (p && tier(*p)) team->WorkList.Add(p);
        if (team->WorkList.IsEmpty()) continue;
        // The sort reads the global direction flag, so it is set on each call.
        g_SortDescending = 1;
        ShellSortArray<CPlayer>(team->WorkList, ComparePlayersByValue);
        const int id = team->WorkList.GetAt(0)->PlayerId;
        team->WorkList.SetSize(0);
        return id;
    }
    // When every tier is empty, the first player not on the mound and not in the lineup is taken,
    // whatever his status; 0 means no one at all.
    return first([&](const CPlayer& p) { return offTheMound(p) && !IsInGameLineup(p.PlayerId, *team); });
}

void CGame::PrepareSideForPlay(int side) {
    CTeam* team = TeamOfSide(side);
    // WorkTeam must be this side for SetPitchLimit to tell starters from relievers.
    WorkTeam = team;
    const bool postseason = IsPostseason();
    for (int s = 0; s < 9; ++s) {
        const CLineupSpot& slot = team->GameLineup[s];
        // Without the DH the lineup's pitcher slot is also copied here; that slot holds the same
        // starter.
        if (slot.Position >= POS_CATCHER && slot.Position <= POS_DH)
            team->GameFielders[slot.Position] = team->FindPlayer(slot.PlayerId);
    }
    for (int pos = POS_PITCHER; pos <= POS_DH; ++pos) {
        CPlayer* p = team->GameFielders[pos];
        if (!p) continue;
        p->GamePosition = static_cast<std::uint8_t>(pos);
        p->PositionsPlayed[0] = static_cast<std::uint16_t>(pos);
    }

    // Postseason starts go to the postseason line alone. Regular-season starts go to the game,
    // season, month, fielding-at-pitcher and home or away lines.
    if (CPlayer* starter = team->GameFielders[POS_PITCHER]) {
        ++starter->ThisWeekPitching.Games;
        ++starter->ThisWeekPitching.GamesStarted;
        if (postseason) {
            ++starter->PostseasonPitching.Games;
            ++starter->PostseasonPitching.GamesStarted;
        } else {
            ++starter->GamePitchingLine.Games;
            ++starter->GamePitchingLine.GamesStarted;
            ++starter->SeasonPitching.Games;
            ++starter->SeasonPitching.GamesStarted;
            ++starter->FieldingByPosition[POS_PITCHER].Games;
            ++starter->FieldingByPosition[POS_PITCHER].GamesStarted;
            ++starter->MonthPitching[MonthIndex].Games;
            ++starter->MonthPitching[MonthIndex].GamesStarted;
            SplitPitchingLine& place = side == SIDE_HOME ? starter->HomePitching : starter->AwayPitching;
            ++place.Games;
            ++place.GamesStarted;
        }
        if (WarmupRule) starter->WarmedUp = 1;
    }

    // Every pitcher on the staff gets a fresh limit, not only the starter.
    for (CPlayer* p : PlayersIn(team->Players))
        if (p && p->IsPitcher) SetPitchLimit(p);

    // Records who began the game in each spot, as the first entry of that spot's history.
    for (int s = 0; s < 9; ++s)
        if (CPlayer* p = SpotPlayer(team, s)) SpotPlayers[side][s].push_back(p);

    MarkLineupStatuses(team);

    for (int s = 0; s < 9; ++s) {
        CPlayer* p = SpotPlayer(team, s);
        if (!p) continue;
        ++p->ThisWeekBatting.Games;
        if (postseason) {
            ++p->PostseasonBatting.Games;
            continue;
        }
        ++p->SeasonBatting.Games;
        ++p->SeasonBatting.GamesStarted;
        ++p->MonthBatting[MonthIndex].Games;
        ++(side == SIDE_HOME ? p->HomeBatting : p->AwayBatting).Games;
        // Fielding games are credited only for catcher through right field. The pitcher's fielding
        // start was counted above, and the DH fields nowhere.
        if (p->GamePosition != POS_PITCHER && p->GamePosition != POS_DH && p->GamePosition >= POS_CATCHER &&
            p->GamePosition <= POS_RIGHT_FIELD) {
            ++p->FieldingByPosition[p->GamePosition].Games;
            ++p->FieldingByPosition[p->GamePosition].GamesStarted;
        }
    }
}

// ---- Managerial tendencies and pitch limits ----

void CGame::CopyManagerTendencies() {
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        const CTeam* team = TeamOfSide(side);
        WorkTeam = TeamOfSide(side);
        StealTendency[side] = team->Tendencies[TENDENCY_STEALING];
        SacBuntTendency[side] = team->Tendencies[TENDENCY_SAC_BUNT];
        HookTendency[side] = team->Tendencies[TENDENCY_HOOK];
        PitchAroundTendency[side] = team->Tendencies[TENDENCY_PITCH_AROUND];
        IntentionalWalkTendency[side] = team->Tendencies[5];
        // Maps the team setting -2 to 2 onto 1, 3, 4, 6 and 10. Any other value leaves the side's
        // earlier hit-and-run value in place.
        switch (team->Tendencies[TENDENCY_HIT_AND_RUN]) {
            case -2: HitAndRunTendency[side] = 1; break;
            case -1: HitAndRunTendency[side] = 3; break;
            case 0: HitAndRunTendency[side] = 4; break;
            case 1: HitAndRunTendency[side] = 6; break;
            case 2: HitAndRunTendency[side] = 10; break;
            default: break;
        }
    }
}

// Looks only at days 2 to 4 of the last five and returns the first one with more than 20 pitches,
// or 0 if there is none. Days 0 and 1 are not checked.
int FindRecentHeavyOuting(const CPlayer& pitcher) {
    for (int day = 2; day <= 4; ++day)
        if (pitcher.PitchesLast5Days[day] > 20) return day;
    return 0;
}

// A null pitcher is left alone; the result is always true.
bool CGame::SetPitchLimit(CPlayer* pitcher) {
    if (!pitcher) return true;
    const CEra* era = g_League.CurrentEra.get();
    double f = 1.0;
    // A missing era counts as -1 and, like any value not listed, gives a factor of 1.0.
    switch (era ? era->PitcherEndurance : -1) {
        case -2: f = 0.9; break;
        case 0: f = 1.07; break;
        case 1: f = 1.15; break;
        case 2: f = 1.3; break;
        default: f = 1.0; break;
    }
    int w = 0;
    // w is the total of the pitcher's pitches over the last five days.
    for (std::uint8_t pitches : pitcher->PitchesLast5Days) w += pitches;

    struct SDurationRow {
        int ReliefA, ReliefB, StartA, StartB;
    };
    static constexpr SDurationRow kTable[6] = {
        {70, 120, 40, 60}, {35, 45, 90, 180}, {40, 55, 100, 190},
        {50, 65, 110, 210}, {60, 80, 120, 230}, {75, 90, 135, 250},
    };
    // With no WorkTeam, every pitcher is treated as a reliever.
    const bool reliever = !WorkTeam || IsNotInRotation(*WorkTeam, pitcher->PlayerId);
    const int d = reliever ? pitcher->DurationAsReliever : pitcher->DurationAsStarter;
    int limit = pitcher->PitchLimit;
    // A duration outside 0 to 5 keeps the pitcher's stored limit.
    if (d >= 0 && d <= 5) {
        const SDurationRow& row = kTable[d];
        // The limit is the lower of two bounds, each scaled by the era and moved by a random
        // amount. The second bound also subtracts recent pitches, and for starters 20 times the
        // day of a heavy outing. Example: a starter with duration 3, factor 1.0 and no recent work
        // gets about min(110, 210), so about 110. With 90 recent pitches and a heavy day 2, the
        // second bound is about 210 - 90 - 40 = 80.
        const int l1 = RoundToInt((reliever ? row.ReliefA : row.StartA) * f) + RandomInt(10) - 5;
        int l2 = RoundToInt((reliever ? row.ReliefB : row.StartB) * f) - w + RandomInt(10) - 5;
        if (!reliever) l2 -= 20 * FindRecentHeavyOuting(*pitcher);
        limit = std::min(l1, l2);
    }
    // A reliever's limit never ends below 15. A starter's limit becomes 15 only if it falls to 0
    // or below.
    if (reliever && limit <= 14) limit = 15;
    if (!reliever && limit <= 0) limit = 15;
    pitcher->PitchLimit = static_cast<std::uint16_t>(limit);
    return true;
}
