// The new season tells each human manager what his team lacks: the
// readiness the day's run asks for, and the stored lineups' empty spots, and
// the pages of the team's menu that fill them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/SeasonOpeningNotice.h"
#include "season/SeasonView.h"
#include "support/ShippedLeagueCopy.h"

namespace {

// Records each three-line notice joined by '|', so one string comparison checks all three lines
// and their order.
class CNoticeRecorder : public ISeasonView {
public:
    void ShowNotice3(const std::string& first, const std::string& second, const std::string& third) override {
        Shown.push_back(first + "|" + second + "|" + third);
    }
    std::vector<std::string> Shown;
};

class SeasonOpeningNoticeTest : public ShippedLeagueCopy {
protected:
    // Every team is made computer-managed and saved, so only the teams a test marks as human can
    // receive notices.
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
        for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
            CTeam team;
            team.Load(n);
            team.IsHumanControlled = 0;
            team.Save(n);
        }
    }
    // The shortstop of the lineup against right-handers.
    static int Shortstop(const CTeamRecord& team) {
        // Returns 0 when no spot in that lineup is at shortstop.
        for (const CLineupSpot& spot : team.Lineups[DEPTH_VS_RHP].Spots)
            if (spot.Position == POS_SHORTSTOP) return spot.PlayerId;
        return 0;
    }
    // The lineups he holds a position in, one spot each.
    static std::string SpotsOfShortstop(const CTeamRecord& team) {
        // Labels for lineups 0 to 3 in that order, as the expected text names them.
        const char* hands[] = {"RHP", "RHP+DH", "LHP", "LHP+DH"};
        std::string spots;
        // Each lineup that has him at a position adds "<label> 1", since his leaving empties
        // exactly one spot there.
        for (int v = 0; v < 4; ++v)
            for (const CLineupSpot& spot : team.Lineups[v].Spots)
                if (spot.PlayerId == Shortstop(team) && spot.Position != 0)
                    spots += (spots.empty() ? "empty lineup spots: " : ", ") + std::string(hands[v]) + " 1";
        return spots;
    }
};

TEST_F(SeasonOpeningNoticeTest, TheLinesNameTheShortRosterTheStarterAndEachLineupsEmptySpots) {
    CTeam loaded;
    loaded.Load(1);
    // A copy of the unchanged record, restored before every case so changes do not pile up.
    const CTeamRecord original = loaded.Record();
    ASSERT_NE(Shortstop(original), 0);
    const std::string lacks = ReadFixedBuffer(original.Name) + " lacks for the new season:";
    const std::string under = "Fix it under \"Teams\", then the team's ";
    struct Case {
        const char* Name;
        std::function<void(CTeam&)> Change;
        std::vector<std::string> Lines;
    };
    // An unchanged team expects no lines at all. An empty spot counts whether only its player id
    // is cleared (the right fielder) or the whole spot is reset (designated hitter and catcher
    // give "LHP+DH 2").
    const Case cases[] = {
        {"whole", [](CTeam&) {}, {}},
        {"the right fielder of the lineup against right-handers",
         [](CTeam& t) {
             for (CLineupSpot& spot : t.Lineups[DEPTH_VS_RHP].Spots)
                 if (spot.Position == POS_RIGHT_FIELD) spot.PlayerId = 0;
         },
         {lacks, "empty lineup spots: RHP 1", under + "\"Lineups\" page."}},
        {"the designated hitter and the catcher against left-handers",
         [](CTeam& t) {
             for (CLineupSpot& spot : t.Lineups[DEPTH_VS_LHP_DH].Spots)
                 if (spot.Position == POS_DESIGNATED_HITTER || spot.Position == POS_CATCHER) spot = CLineupSpot{};
         },
         {lacks, "empty lineup spots: LHP+DH 2", under + "\"Lineups\" page."}},
        {"no starter", [](CTeam& t) { t.Rotation[t.NextStarter - 1] = 0; },
         {lacks, "no starting pitcher", under + "\"Pitching staff\" page."}},
        {"no starter, the catcher against right-handers",
         [](CTeam& t) {
             // NextStarter is 1-based, so this empties the rotation slot of the next game's
             // starter.
             t.Rotation[t.NextStarter - 1] = 0;
             for (CLineupSpot& spot : t.Lineups[DEPTH_VS_RHP].Spots)
                 if (spot.Position == POS_CATCHER) spot = CLineupSpot{};
         },
         {lacks, "no starting pitcher, empty lineup spots: RHP 1",
          under + "\"Pitching staff\" and \"Lineups\" pages."}},
        {"the shortstop against right-handers left the active roster",
         [](CTeam& t) {
             // Removing him from the player slots drops the count to 24 of the league's 25 and
             // empties his spot in every lineup that held him. That is why the expected line is
             // built from SpotsOfShortstop of the original.
             for (std::uint16_t& id : t.PlayerSlots)
                 if (id == Shortstop(t)) id = 0;
         },
         {lacks, "24 of 25 active players, " + SpotsOfShortstop(original),
          under + "\"Transactions\" and \"Lineups\" pages."}},
    };
    for (const Case& c : cases) {
        CTeam team;
        team.Load(1);
        team.Record() = original;
        c.Change(team);
        // The roster limit comes from the league, which is why 25 appears in the expected text.
        EXPECT_EQ(SeasonOpeningLines(team, g_League.RosterLimit), c.Lines) << c.Name;
    }
}

// Only human-managed teams that lack something hear of it, once each.
TEST_F(SeasonOpeningNoticeTest, EachHumanManagerWhoseTeamLacksSomethingIsToldOnce) {
    // Team 2 is human-managed and has no starter, so it is the only one that should be told. Team
    // 3 is human but lacks nothing, and team 4 lacks a starter but is not human.
    for (const int n : {2, 3, 4}) {
        CTeam team;
        team.Load(n);
        team.IsHumanControlled = n != 4 ? 1 : 0;
        if (n != 3) team.Rotation[team.NextStarter - 1] = 0;
        team.Save(n);
    }
    CNoticeRecorder view;
    // While the scope lives, the season's notices go to the recorder.
    const SeasonViewScope scope(view);
    TellManagersWhatTheirTeamsLack(g_League);
    CTeam second;
    second.Load(2);
    EXPECT_EQ(view.Shown, std::vector<std::string>{ReadFixedBuffer(second.Name) +
                                                   " lacks for the new season:|no starting pitcher|"
                                                   "Fix it under \"Teams\", then the team's \"Pitching staff\" page."});
}

} // namespace
