#pragma once
// "Schedule": one month of the team's season as a calendar, Sunday to
// Saturday, with the opponent of each game day, the result of a played game
// and a button for its box score. The page changes nothing.
#include <string>

#include "teams/screens/TeamPage.h"

struct CGameSlot;

// The left edge of a weekday's column (1 Monday .. 7 Sunday): Sunday 90,
// Monday 210, .. Saturday 810.
int ScheduleColumnX(int weekday);
// "vs XYZ" / "at XYZ", and for a played game "Win 5-4", "Loss 4-5 (10)"
// from the team's side.
std::string ScheduleOpponentText(const CGameSlot& game, int team, const std::string& opponentAbbreviation);
std::string ScheduleResultText(const CGameSlot& game, int team);

constexpr int CMD_BOX_SCORE_BASE = 10000;  // + game id

class CTeamScheduleScreen : public CTeamPage {
public:
    CTeamScheduleScreen(CTeam& team, int month);
    void Draw() override;

    int Month;

protected:
    void OnCommand(int command) override;

private:
    void DrawDay(int day, int weekday, int top);
};
