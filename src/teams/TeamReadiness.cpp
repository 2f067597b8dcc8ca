#include "teams/TeamReadiness.h"

#include <algorithm>

#include "records/Era.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "teams/AutoStaff.h"
#include "teams/LineupVariants.h"
#include "teams/RosterLevels.h"
#include "teams/RosterMoves.h"

namespace {

// The spot holds a pitcher of the active roster: one the day can start.
bool HoldsActivePitcher(const CTeam& team, int spot) {
    const int id = team.Rotation[spot - 1];
    const CPlayer* player = LeaguePlayer(id);
    return player && player->IsPitcher && SlotsHold(team, kActiveSlots, id);
}

constexpr int kRotationSpots = 5;

// The rotation spot whose starter pitches the next game.
int NextStarterSpot(const CTeam& team) {
    return team.NextStarter >= 1 && team.NextStarter <= kRotationSpots ? team.NextStarter : 1;
}

// The spots in use: 1 to the rotation's size.
int SpotsInUse(const CTeam& team) { return std::clamp<int>(team.RotationSize, 1, kRotationSpots); }

std::vector<std::string> CannotPlayLinesFor(const CTeam& team, const std::vector<std::string>& missing) {
    if (missing.empty()) return {};
    std::string what;
    for (const std::string& item : missing) AppendText(what, what.empty() ? "" : ", ", item);
    // Short of players unless the only lack is the starter.
    const bool shortOfPlayers = missing.size() > 1 || missing.front() != kNoStartingPitcher;
    // A starter lacking alone is mended on the pitching staff page, in the
    // order that fills the spot (Auto-Staff fills none it has no starter for).
    return {JoinText(ReadFixedBuffer(team.Name), " cannot play:"), JoinText(what, "!"),
            shortOfPlayers ? "Move a player up on the team menu's \"Transactions\" page."
                           : RotationFillingWay(team)};
}

std::string SpotsText(const std::vector<int>& spots) {
    std::string text;
    for (std::size_t i = 0; i < spots.size(); ++i)
        AppendText(text, i == 0 ? "" : i + 1 == spots.size() ? " and " : ", ", std::to_string(spots[i]));
    return text;
}

// The spots empty now that were not before the step.
std::vector<int> EmptiedSpots(const CTeam& team, const std::vector<int>& emptyBefore) {
    std::vector<int> emptied = EmptyRotationSpotNumbers(team);
    std::erase_if(emptied, [&](int spot) {
        return std::find(emptyBefore.begin(), emptyBefore.end(), spot) != emptyBefore.end();
    });
    return emptied;
}

} // namespace

std::vector<std::string> MissingToPlay(CTeam& team, int rosterLimit) {
    std::vector<std::string> missing;
    team.BuildActiveList();
    const int needed = std::min(rosterLimit, kPlayingRosterSize);
    const int active = team.Players.GetSize();
    if (active < needed)
        missing.push_back(JoinText(std::to_string(active), " of ", std::to_string(needed), " active players"));
    // The next starter must be an active pitcher of the rotation.
    if (!HoldsActivePitcher(team, NextStarterSpot(team))) missing.push_back(kNoStartingPitcher);
    return missing;
}

std::vector<std::string> CannotPlayLines(CTeam& team, int rosterLimit) {
    return CannotPlayLinesFor(team, MissingToPlay(team, rosterLimit));
}

std::string RotationFillingWay(int size, int fills, int room) {
    if (fills >= size) return "Click \"Generate Auto-Staff\" on the team menu's \"Pitching staff\" page.";
    const int lacking = size - fills;
    const std::string starters = lacking == 1 ? "a starter" : JoinText(std::to_string(lacking), " starters");
    // A full active roster refuses a starter moved up: room is made first.
    const int down = std::max(lacking - std::max(room, 0), 0);
    const std::string sendDown =
        down == 0 ? "" : JoinText("Send ", down == 1 ? "a player" : JoinText(std::to_string(down), " players"),
                                  " down and move ");
    // The page's "Rotation Size" goes no lower than the smallest rotation.
    // (Worded so that no page's or button's name breaks over two rows, and
    // the longer way that sends players down still fits the notice box.)
    const std::string first =
        fills >= kRotationMin
            ? JoinText(" up on \"Transactions\" or set \"Rotation Size\" to ", std::to_string(fills))
            : down == 0 ? " up on the team menu's \"Transactions\" page" : " up on \"Transactions\"";
    if (down != 0)
        return JoinText(sendDown, starters, first, ", then click \"Generate Auto-Staff\" on \"Pitching staff\".");
    return JoinText("Move ", starters, first, " first, and then click \"Generate Auto-Staff\" on \"Pitching staff\".");
}

std::string RotationFillingWay(const CTeam& team) {
    return RotationFillingWay(SpotsInUse(team), RotationSpotsAutoStaffFills(team), ActiveRosterRoom(team));
}

std::vector<int> EmptyRotationSpotNumbers(const CTeam& team) {
    std::vector<int> empty;
    for (int spot = 1; spot <= SpotsInUse(team); ++spot)
        if (!HoldsActivePitcher(team, spot)) empty.push_back(spot);
    return empty;
}

std::string EmptyRotationSpots(const CTeam& team) { return SpotsText(EmptyRotationSpotNumbers(team)); }

std::vector<std::string> EmptyRotationLines(const CTeam& team, const std::vector<int>& emptyBefore) {
    const std::vector<int> emptied = EmptiedSpots(team, emptyBefore);
    if (emptied.empty()) return {};
    return {JoinText(ReadFixedBuffer(team.Name), "'s rotation lacks starters:"),
            JoinText("no pitcher in spot", emptied.size() == 1 ? " " : "s ", SpotsText(emptied), "!"),
            RotationFillingWay(team)};
}

std::vector<std::vector<std::string>> StepNotices(CTeam& team, int rosterLimit, const std::vector<int>& emptyBefore) {
    std::vector<std::string> missing = MissingToPlay(team, rosterLimit);
    const std::vector<int> emptied = EmptiedSpots(team, emptyBefore);
    if (std::find(emptied.begin(), emptied.end(), NextStarterSpot(team)) != emptied.end())
        std::erase(missing, std::string(kNoStartingPitcher));
    std::vector<std::vector<std::string>> notices;
    if (std::vector<std::string> lines = CannotPlayLinesFor(team, missing); !lines.empty())
        notices.push_back(std::move(lines));
    if (std::vector<std::string> rotation = EmptyRotationLines(team, emptyBefore); !rotation.empty())
        notices.push_back(std::move(rotation));
    return notices;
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
