#include "teams/TeamReadiness.h"

#include <algorithm>

#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "teams/LineupVariants.h"

std::vector<std::string> MissingToPlay(CTeam& team, int rosterLimit) {
    std::vector<std::string> missing;
    team.BuildActiveList();
    const int needed = std::min(rosterLimit, kPlayingRosterSize);
    const int active = team.Players.GetSize();
    if (active < needed)
        missing.push_back(JoinText(std::to_string(active), " of ", std::to_string(needed), " active players"));
    // The next starter must be an active pitcher of the rotation.
    const int spot = team.NextStarter >= 1 && team.NextStarter <= 5 ? team.NextStarter : 1;
    const CPlayer* starter = team.FindPlayer(team.Rotation[spot - 1]);
    if (!starter || !starter->IsPitcher) missing.push_back(kNoStartingPitcher);
    return missing;
}

std::vector<std::string> CannotPlayLines(CTeam& team, int rosterLimit) {
    const std::vector<std::string> missing = MissingToPlay(team, rosterLimit);
    if (missing.empty()) return {};
    std::string what;
    for (const std::string& item : missing) AppendText(what, what.empty() ? "" : ", ", item);
    // Short of players unless the only lack is the starter.
    const bool shortOfPlayers = missing.size() > 1 || missing.front() != kNoStartingPitcher;
    return {JoinText(ReadFixedBuffer(team.Name), " cannot play:"), JoinText(what, "!"),
            shortOfPlayers ? "Move a player up on the team menu's \"Transactions\" page."
                           : "Set the rotation on the team menu's \"Pitching staff\" page."};
}

std::string EmptyRotationSpots(CTeam& team) {
    team.BuildActiveList();
    std::vector<int> empty;
    const int size = std::clamp<int>(team.RotationSize, 1, 5);
    for (int spot = 1; spot <= size; ++spot) {
        const CPlayer* starter = team.FindPlayer(team.Rotation[spot - 1]);
        if (!starter || !starter->IsPitcher) empty.push_back(spot);
    }
    std::string spots;
    for (std::size_t i = 0; i < empty.size(); ++i)
        AppendText(spots, i == 0 ? "" : i + 1 == empty.size() ? " and " : ", ", std::to_string(empty[i]));
    return spots;
}

std::vector<std::string> EmptyRotationLines(CTeam& team) {
    const std::string spots = EmptyRotationSpots(team);
    if (spots.empty()) return {};
    const bool one = spots.find(' ') == std::string::npos;
    return {JoinText(ReadFixedBuffer(team.Name), "'s rotation lacks starters:"),
            JoinText("no pitcher in spot", one ? " " : "s ", spots, "!"),
            "Click \"Generate Auto-Staff\" on the team menu's \"Pitching staff\" page."};
}

std::string EmptyLineupSpots(CTeam& team) {
    team.BuildActiveList();
    std::string spots;
    for (int variant = DEPTH_VS_RHP; variant <= DEPTH_VS_LHP_DH; ++variant) {
        const CLineup& lineup = team.Lineups[variant];
        const int last = LineupVariantUsesDh(variant) ? POS_DESIGNATED_HITTER : POS_RIGHT_FIELD;
        int empty = 0;
        for (int position = POS_CATCHER; position <= last; ++position) {
            const bool held = std::any_of(std::begin(lineup.Spots), std::end(lineup.Spots), [&](const CLineupSpot& s) {
                return s.Position == position && s.PlayerId != 0 && team.FindPlayer(s.PlayerId);
            });
            empty += held ? 0 : 1;
        }
        // "vs. RHP" names the lineup on its page; here the hand is enough.
        if (empty > 0)
            AppendText(spots, spots.empty() ? "empty lineup spots: " : ", ",
                       JoinText(std::string(LineupVariantName(variant)).substr(4), " ", std::to_string(empty)));
    }
    return spots;
}
