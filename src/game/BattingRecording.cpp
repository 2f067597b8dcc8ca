// Every plate appearance, sacrifice and run batted in of the batter: his
// game, week, season and split lines, the pitcher's allowed counts, career
// highs in a game, the first baserunner of each side, and the averages.
#include <algorithm>

#include "game/Game.h"
#include "game/stories/MilestoneStory.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Team.h"



namespace {

// The sum is converted back to the field's own type, so a narrow counter wraps: a uint8 counter at
// 255 plus 1 reads 0.
template <typename Count>
void Add(Count& field, int value) {
    field = static_cast<Count>(field + value);
}

int TotalBasesOf(const SBattingEvent& e) { return e.single + 2 * e.dbl + 3 * e.triple + 4 * e.homer; }

// The additions every batting line receives.
void AddToLine(SplitBattingLine& l, const SBattingEvent& e) {
    Add(l.PlateAppearances, e.pa);
    Add(l.AtBats, e.ab);
    Add(l.Hits, e.h);
    Add(l.Doubles, e.dbl);
    Add(l.Triples, e.triple);
    Add(l.HomeRuns, e.homer);
    Add(l.RunsBattedIn, e.rbi);
    Add(l.Walks, e.bb);
    Add(l.Strikeouts, e.k);
    Add(l.HitByPitch, e.hbp);
    Add(l.SacrificeHits, e.sh);
    Add(l.SacrificeFlies, e.sf);
    Add(l.TotalBases, TotalBasesOf(e));
}

// Total bases are rebuilt from hits plus the extra bases of each kind. Example: 3 hits with one
// double and one homer gives 3 + 1 + 3 = 7. Rates keep their old values when the denominator is 0,
// and this on-base rate counts only hits, walks and hit-by-pitches.
void RefreshSplitLine(SplitBattingLine& l) {
    l.TotalBases = static_cast<std::uint16_t>(l.Hits + l.Doubles + 2 * l.Triples + 3 * l.HomeRuns);
    if (l.AtBats != 0) {
        l.Average = static_cast<double>(l.Hits) / l.AtBats;
        l.SluggingPct = static_cast<double>(l.TotalBases) / l.AtBats;
    }
    if (l.PlateAppearances != 0) l.OnBasePct = static_cast<double>(l.Hits + l.Walks + l.HitByPitch) / l.PlateAppearances;
}

} // namespace

// The arguments map onto SBattingEvent's members by position, so reordering either list changes
// what each count means.
void CGame::RecordBattingEvent(int pa, int ab, int h, int single, int dbl, int triple, int homer, int rbi, int bb,
                               int k, int hbp, int ibb, int ci, int gdp, int sh, int sf) {
    RecordBatting(SBattingEvent{pa, ab, h, single, dbl, triple, homer, rbi, bb, k, hbp, ibb, ci, gdp, sh, sf});
}

void CGame::RecordBatting(const SBattingEvent& e, bool checkRecords) {
    CPlayer* batter = Batter;
    if (!batter) return;

    SFirstReached& first = FirstReached[BattingSide];
    // The first runner to reach base is kept once per side. Way is the 1-based index, in the order
    // single, double, triple, homer, walk, hit-by-pitch, of the last count equal to 1. Outs are
    // capped at 2.
    if ((e.h > 0 || e.bb > 0 || e.hbp > 0) && first.PlayerId == 0) {
        first.PlayerId = batter->PlayerId;
        first.Inning = Inning;
        const int ways[6] = {e.single, e.dbl, e.triple, e.homer, e.bb, e.hbp};
        for (int i = 0; i < 6; ++i)
            if (ways[i] == 1) first.Way = i + 1;
        first.Outs = std::min(Outs, 2);
    }
    HitsByInning[LineScoreRow()][BattingSide] += e.h;

    SplitBattingLine& game = batter->GameBattingLine;
    AddToLine(game, e);

    struct SHigh {
        bool Applies;
        int Value;
        std::uint8_t& Best;
        std::uint8_t& Flag;
        const char* Text;
    };
    // Each high is checked only when this event adds to that count. Best is raised whenever the
    // game total beats it, but the note is added only from 3 upward and at most once per game,
    // which Flag marks.
    const SHigh highs[] = {
        {e.h > 0, game.Hits, batter->MostHitsInGame, batter->HitsHighThisGame, " set a career high for hits in a game!"},
        {e.rbi > 0, game.RunsBattedIn, batter->MostRbiInGame, batter->RbiHighThisGame,
         " set a career high for RBI in a game!"},
        {e.homer > 0, game.HomeRuns, batter->MostHomeRunsInGame, batter->HomeRunsHighThisGame,
         " set a career high for homeruns in a game!"},
    };
    for (const SHigh& high : highs) {
        if (!high.Applies || high.Best >= high.Value) continue;
        high.Best = static_cast<std::uint8_t>(high.Value);
        if (high.Value > 2 && high.Flag == 0) AddGameNote(FullName(*batter) + high.Text);
        high.Flag = 1;
    }

    AddToLine(batter->ThisWeekBatting, e);
    const bool home = BattingSide == SIDE_HOME;
    // Postseason events reach only the game, week and postseason lines. The season line, pitcher
    // counts and splits stay untouched.
    if (IsPostseason()) {
        AddToLine(batter->PostseasonBatting, e);
        RefreshBattingAverages(*batter, home);
        return;
    }

    if (CPlayer* pitcher = Pitcher) {
        if (e.sh != 0) Add(pitcher->SeasonPitching.SacrificeHits, e.sh);
        if (e.sf != 0) Add(pitcher->SeasonPitching.SacrificeFlies, e.sf);
        Add(pitcher->SeasonPitching.RunsBattedIn, e.rbi);
        // A switch hitter counts as batting right against a left-handed pitcher.
        const bool batsRight = batter->Bats == 'R' || (batter->Bats == 'S' && pitcher->Throws == 'L');
        Add((batsRight ? pitcher->PitchingVsRight : pitcher->PitchingVsLeft).RunsBattedIn, e.rbi);
    }

    BattingLine& season = batter->SeasonBatting;
    Add(season.PlateAppearances, e.pa);
    Add(season.AtBats, e.ab);
    Add(season.Hits, e.h);
    Add(season.Strikeouts, e.k);
    Add(season.TotalBases, TotalBasesOf(e));
    Add(season.Singles, e.single);
    Add(season.Doubles, e.dbl);
    Add(season.Triples, e.triple);
    Add(season.HomeRuns, e.homer);
    Add(season.RunsBattedIn, e.rbi);
    Add(season.Walks, e.bb);
    Add(season.HitByPitch, e.hbp);
    Add(season.SacrificeHits, e.sh);
    Add(season.SacrificeFlies, e.sf);
    Add(season.IntentionalWalks, e.ibb);
    Add(season.CatcherInterference, e.ci);
    Add(season.GroundedIntoDoublePlays, e.gdp);
    Add(season.ExtraBaseHits, e.dbl + e.triple + e.homer);

    if (!IsExhibition) {
        // The career sum is read only when a hit may have reached a milestone.
        const int careerHits = e.h != 0 ? GetCareerHits(*batter) : 0;
        if (careerHits >= 2000 && careerHits % 1000 == 0 && MilestonesCount(*this)) {
            int kind = 0;
            const int kinds[4] = {e.single, e.dbl, e.triple, e.homer};
            for (int i = 0; i < 4; ++i)
                if (kinds[i] == 1) kind = i + 1;
            batter->MilestoneHit[0] = kind;
            batter->MilestoneHit[1] = Inning;
            batter->MilestoneHit[2] = std::min(Outs, 2);
            // The runs of the play so far; a home run's batter is already among them.
            batter->MilestoneHit[3] = static_cast<int>(ScoredRunners.size());
            batter->MilestoneHit[4] = Pitcher ? Pitcher->PlayerId : 0;
            WriteMilestoneStory(MILESTONE_STORY_HITS, *this, *batter, Pitcher);
        }
        // Records are checked only outside the postseason and exhibitions, and only when
        // checkRecords is set.
        if (checkRecords) CheckBattingRecords(e);
    }

    if (RunnersInScoringPosition) AddToLine(batter->ScoringPositionBatting, e);
    if (LateAndClose) AddToLine(batter->CloseLateBatting, e);
    if (batter->GamePosition == POS_PINCH_HITTER) AddToLine(batter->PinchHittingBatting, e);
    AddToLine(home ? batter->HomeBatting : batter->AwayBatting, e);
    AddToLine(batter->MonthBatting[MonthIndex], e);
    AddToLine(Pitcher && Pitcher->Throws == 'R' ? batter->BattingVsRight : batter->BattingVsLeft, e);

    RefreshBattingAverages(*batter, home);
}

// Rebuilds the season's derived values, then the splits. RecordBatting calls it after every event.
CPlayer& RefreshBattingAverages(CPlayer& player, bool isHome) {
    BattingLine& s = player.SeasonBatting;
    s.TotalBases = static_cast<std::uint16_t>(s.Hits + s.Doubles + 2 * s.Triples + 3 * s.HomeRuns);
    s.ExtraBaseHits = static_cast<std::uint8_t>(s.Doubles + s.Triples + s.HomeRuns);
    if (s.AtBats != 0) {
        s.Average = static_cast<double>(s.Hits) / s.AtBats;
        s.SluggingPct = static_cast<double>(s.TotalBases) / s.AtBats;
    }
    // The season on-base rate also counts catcher interference and sacrifice flies in its
    // numerator, unlike the split lines.
    if (s.PlateAppearances != 0)
        s.OnBasePct = static_cast<double>(s.Hits + s.Walks + s.HitByPitch + s.CatcherInterference + s.SacrificeFlies) /
                      s.PlateAppearances;
    RefreshSplitLine(player.BattingVsLeft);
    RefreshSplitLine(player.BattingVsRight);

    const int month = LeagueMonthIndex();
    SplitBattingLine* periodLines[] = {&player.PinchHittingBatting, &player.CloseLateBatting,
                                       isHome ? &player.HomeBatting : &player.AwayBatting,
                                       &player.ScoringPositionBatting, &player.MonthBatting[month],
                                       &player.ThisWeekBatting, &player.PostseasonBatting};
    // Period lines with no plate appearances keep their stored rates.
    for (SplitBattingLine* l : periodLines)
        if (l->PlateAppearances > 0) RefreshSplitLine(*l);

    const double h = s.Hits, bb = s.Walks, hbp = s.HitByPitch, cs = s.CaughtStealing, gdp = s.GroundedIntoDoublePlays;
    const double tb = s.TotalBases, ibb = s.IntentionalWalks, sh = s.SacrificeHits, sf = s.SacrificeFlies;
    const double sb = s.StolenBases, ab = s.AtBats;
    const double rcDivisor = ab + bb + hbp + sh + sb;
    // Example: 40 at bats, 10 hits, 15 total bases and 5 walks, with everything else 0. That gives
    // 15 × (15 + 1.3) / 45 ≈ 5.43 runs created.
    if (s.PlateAppearances > 0 && rcDivisor > 0)
        s.RunsCreated = (h + bb + hbp + cs - gdp) * (tb + 0.26 * (bb - ibb + hbp) + 0.52 * (sh + sf + sb)) / rcDivisor;
    // Requiring at bats above hits keeps the outs denominator positive.
    if (ab > 0 && ab > h) s.RunsCreatedPer27 = s.RunsCreated / (ab - h + gdp + cs + sh + sf) * 27;
    s.IsolatedPower = s.SluggingPct - s.Average;
    if (ab > 0 && ab > h) s.TotalAverage = (tb + bb + hbp + sb) / (ab - h + cs + gdp);
    // Stolen-base percentage is on a 0 to 100 scale: 3 steals in 4 attempts gives 75.
    if (sb + cs > 0) s.StolenBasePct = sb / (sb + cs) * 100;
    s.Ops = s.SluggingPct + s.OnBasePct;
    return player;
}
