#pragma once
// "Depth charts": the active roster's position players beside the chart of
// one variant (vs. RHP, vs. RHP+DH, vs. LHP, vs. LHP+DH) and one position:
// the starter, the defensive replacement and three utility players with
// their share of starts, filled by drag and drop.
#include "teams/screens/TeamTablePage.h"

struct CDepthChartEntry;

constexpr int kDepthSpotCount = 5;

// The top of a spot's row (0 outside 1..5).
int GetDepthSpotTop(int spot);

class CDepthChartScreen : public CTeamTablePage {
public:
    explicit CDepthChartScreen(CTeam& team);

    void Draw() override;
    void DrawChart();

    int GetSpotPlayer(int spot) const override;
    // Utility spots (3 to 5) then ask for the share of starts.
    void SetSpotPlayer(int spot, int playerId) override;
    void ClearSpot(int spot) override;
    void MoveSpot(int from, int to) override;
    int HitTestSpot(int x, int y) const override;
    int HitTestSpotForViewer(int x, int y) const override;

    int Variant = 0;   // 0..3
    int Position = 2;  // 2 catcher .. 10 designated hitter

protected:
    void BeforeLeftClick() override;
    void OnPageCommand(int command) override;

private:
    CDepthChartEntry* Entry(int spot);
    const CDepthChartEntry* Entry(int spot) const;
    int HitTest(int x, int y, int right) const;
};
