// The editing rules of the lineup screen: drags and drops, insertions,
// exchanges, position changes, the starter before the first pitch, pitching
// changes and the bullpen under the warm-up rule. Every refusal is a notice
// and leaves the lineup as it was.
#include <string>

#include "display/Boxes.h"
#include "display/Input.h"
#include "game/Game.h"
#include "game/screens/LineupScreen.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/screens/DragTag.h"
#include "teams/screens/PositionPicker.h"

namespace {

// ShortName gives "J. Smith" for first name "John", or just "Smith" when the first name is empty.
std::string FullName(const CPlayer& p) { return ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName); }
std::string ShortName(const CPlayer& p) {
    const std::string first = ReadFixedBuffer(p.FirstName);
    return (first.empty() ? std::string() : first.substr(0, 1) + ". ") + ReadFixedBuffer(p.LastName);
}

} // namespace

// Every matching spot is reset to a default CLineupSpot, which clears both the id and the
// position.
void RemoveFromGameLineup(CTeam& team, int playerId) {
    for (CLineupSpot& spot : team.GameLineup)
        if (spot.PlayerId == playerId) spot = CLineupSpot{};
}

// Codes above POS_DH are left alone, so several spots may share one of them.
void ClearPositionDuplicates(CTeam& team, int position) {
    if (position > POS_DH) return;
    for (CLineupSpot& spot : team.GameLineup)
        if (spot.Position == position) spot.Position = POS_NONE;
}

// Players already in the lineup and all pitchers do not count as fill-ins, so the result is true
// only when an empty spot has no eligible position player left to take it.
bool IsLineupShortOfBatters(const CTeam& team) {
    bool empty = false;
    for (const CLineupSpot& spot : team.GameLineup) empty |= spot.PlayerId == 0;
    if (!empty) return false;
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        const CPlayer* p = team.Players[i];
        if (p && !p->IsPitcher &&
            (p->GameStatus == GAME_STATUS_AVAILABLE || p->GameStatus == GAME_STATUS_DAY_TO_DAY))
            return false;
    }
    return true;
}

// The spots lie at x 685..1000, and spot i covers y 210+40i..250+40i. At a shared edge the loop
// returns the lower spot number: y = 290 gives spot 1, while y = 300 gives spot 2.
int LineupSpotAt(int x, int y) {
    if (x <= 684 || x > 1000) return 0;
    for (int i = 1; i <= 9; ++i)
        if (y >= 210 + 40 * i && y <= 250 + 40 * i) return i;
    return 0;
}

// The starter or pitcher rows (y 121..189) always count. The "Pitching:" line above them counts
// only during play under the warm-up rule, which is when the panel shows the bullpen.
bool IsOnPitcherArea(const CGame& game, int x, int y) {
    if (x < 685 || x > 1000) return false;
    if (y >= 121 && y <= 189) return true;
    return game.WarmupRule && !game.SettingUp && y >= 81 && y <= 109;
}

// These ranges lie inside the pitcher area, so a point can be both a bullpen slot and the pitcher
// panel. DropPlayer checks the slots first.
int BullpenSlotAt(int x, int y) {
    if (x <= 684 || x > 1000) return 0;
    if (y >= 131 && y <= 160) return 1;
    if (y >= 161 && y <= 189) return 2;
    return 0;
}

// Two player ids, one per slot, where 0 means the slot is empty. Writes through this pointer
// change the game's bullpen directly.
int* CLineupScreen::BullpenOfShownSide() { return Game.Bullpen[ShownSide()]; }

// Takes back one counted warm-up pitch but never goes below zero.
void CLineupScreen::StopWarming(CPlayer& p) {
    p.WarmingUp = 0;
    p.WarmedUp = 0;
    if (p.WarmupPitches > 0) --p.WarmupPitches;
}

// The picked player comes from the player list first, then a bullpen slot (only during play under
// the warm-up rule), then a lineup spot. A false result tells Run to treat the press as a click
// and open the player viewer.
bool CLineupScreen::DragPlayer() {
    if (!CanEdit()) return false;
    const bool playing = !InPregame();
    const bool bullpen = playing && Game.WarmupRule;
    const int x = MouseX(), y = MouseY();
    int playerId = PlayerList->HitTestPlayer();
    int fromBullpenSlot = 0, fromSpot = 0;
    if (!playerId && bullpen) {
        if (const int slot = BullpenSlotAt(x, y); slot && BullpenOfShownSide()[slot - 1]) {
            fromBullpenSlot = slot;
            playerId = BullpenOfShownSide()[slot - 1];
        }
    }
    if (!playerId) {
        if (const int spot = LineupSpotAt(x, y); spot && GetSpotPlayerId(spot - 1)) {
            fromSpot = spot;
            playerId = GetSpotPlayerId(spot - 1);
        }
    }
    const CPlayer* player = Team->FindPlayer(playerId);
    if (!player) return false;

    const DragResult drop = DragNameTag(ShortName(*player));
    // Returning true keeps Run from opening the viewer for a press whose window has closed.
    if (CloseRequested()) return true;  // the window closed: nothing is dropped
    // A spot press without movement changes nothing, so it ends as a plain click.
    if (fromSpot) {
        if (drop.Moved) DropFromSpot(fromSpot, drop.X, drop.Y);
    } else if (drop.Moved || fromBullpenSlot) {
        // A click on a bullpen pitcher takes him out of the bullpen as well.
        DropPlayer(playerId, fromBullpenSlot, drop.X, drop.Y);
    }
    // Any command set while the tag was dragged is dropped, so Run does not act on it.
    g_ScreenCommand = 0;
    // After a move, statuses are refreshed (which only has an effect before the first pitch)
    // before the redraw. A bullpen click redraws because its slot may have been emptied.
    if (drop.Moved) {
        RefreshStatuses();
        Draw();
    } else if (fromBullpenSlot) {
        Draw();
    }
    return drop.Moved;
}

// Before the first pitch, dropping on another spot swaps the two spots and dropping anywhere else
// empties the source spot. During play, a drop on a spot is refused and a drop elsewhere is
// ignored.
void CLineupScreen::DropFromSpot(int fromSpot, int x, int y) {
    const int target = LineupSpotAt(x, y);
    if (InPregame()) {
        if (target)
            ExchangeSpots(fromSpot - 1, target - 1);
        else
            ClearSpot(fromSpot);
        return;
    }
    if (target) ShowNotice("You cannot exchange spots.", "The game has already started!");
}

// The cases are tested in order, and the first match decides. A player from the list dropped
// anywhere but a spot, a slot or the pitcher panel changes nothing.
void CLineupScreen::DropPlayer(int playerId, int fromBullpenSlot, int x, int y) {
    CPlayer* player = Team->FindPlayer(playerId);
    if (!player) return;
    const bool playing = !InPregame();
    const bool bullpen = playing && Game.WarmupRule;
    int* slots = BullpenOfShownSide();
    const int spot = LineupSpotAt(x, y);
    const int slotUnder = bullpen ? BullpenSlotAt(x, y) : 0;
    if (!fromBullpenSlot && spot) {
        PutPlayerInSpot(spot, playerId);
        return;
    }
    if (fromBullpenSlot && slotUnder == fromBullpenSlot) {
        // Back on his own slot, or merely clicked: he leaves the bullpen
        // (below), although the slot lies on the pitcher panel.
    } else if (fromBullpenSlot && spot && !Game.UseDH) {
        PutPlayerInSpot(spot, playerId);
    } else if (!fromBullpenSlot && slotUnder) {
        if (!CanEnterGame(*player)) {
            ShowNotice("This player is not available!", "");
            return;
        }
        if (CPlayer* previous = Team->FindPlayer(slots[slotUnder - 1]); previous && previous != player)
            StopWarming(*previous);
        slots[slotUnder - 1] = playerId;
        player->WarmingUp = 1;
        return;
    } else if (fromBullpenSlot && slotUnder && slotUnder != fromBullpenSlot) {
        std::swap(slots[0], slots[1]);
        return;
    } else if (IsOnPitcherArea(Game, x, y)) {
        if (!player->IsPitcher) return;
        bool placed = false;
        if (!playing) {
            if (player->GameStatus == GAME_STATUS_INJURED) {
                ShowNotice("This player is injured!", "");
            } else {
                ChooseStarter(*player);
                placed = true;
            }
        } else if (Game.UseDH) {
            PutPlayerInSpot(kPitcherPanelSpot, playerId);
            placed = Team->GameFielders[POS_PITCHER] == player;
        } else {
            ShowNotice("Please insert pitchers into lineup", "in non-DH games!");
        }
        // The bullpen slot is freed only when the pitcher really went in.
        if (placed && fromBullpenSlot) slots[fromBullpenSlot - 1] = 0;
        return;
    }
    // This is reached by a bullpen pitcher dropped back on his own slot, merely clicked, or
    // dropped anywhere not handled above: he stops warming and his slot is emptied.
    if (fromBullpenSlot) {
        StopWarming(*player);
        slots[fromBullpenSlot - 1] = 0;
    }
}

// PitchersUsed restarts with this pitcher alone. Without the DH he takes over the first lineup
// spot held by a pitcher and keeps that spot's position. If no spot holds a pitcher, the batting
// order is unchanged.
void CLineupScreen::ChooseStarter(CPlayer& pitcher) {
    const int side = ShownSide();
    Team->GameFielders[POS_PITCHER] = &pitcher;
    Game.PitchersUsed[side].clear();
    Game.PitchersUsed[side].push_back(&pitcher);
    if (Game.UseDH) return;
    for (CLineupSpot& spot : Team->GameLineup) {
        const CPlayer* p = Team->FindPlayer(spot.PlayerId);
        if (p && p->IsPitcher) {
            spot.PlayerId = static_cast<std::uint16_t>(pitcher.PlayerId);
            return;
        }
    }
}

void CLineupScreen::PutPlayerInSpot(int spot, int playerId) {
    // Spots 1..9 are lineup spots, and kPitcherPanelSpot (10) is a pitching change from the panel.
    if (spot <= 0 || spot > kPitcherPanelSpot) return;
    CPlayer* player = Team->FindPlayer(playerId);
    if (!player) return;
    const int side = ShownSide();
    const bool playing = !InPregame();
    if (spot == kPitcherPanelSpot) {
        // With an empty spot and no batter left the pitcher would be needed
        // at the plate: such a drop changes nothing.
        if (IsLineupShortOfBatters(*Team)) return;
        if (!CanEnterGame(*player)) {
            ShowNotice("This player is not available!", "");
            return;
        }
        // The game makes the change with the preset substitute. Whether he actually takes the
        // mound is up to ChangePitcher.
        Game.HasPresetSubstitute = true;
        Game.PresetSubstitute = player;
        Game.ChangePitcher(side);
        return;
    }
    switch (player->GameStatus) {
    case GAME_STATUS_INJURED: ShowNotice("This player is injured !", ""); return;
    case GAME_STATUS_REMOVED:
    case GAME_STATUS_EJECTED: ShowNotice("This player is not available !", ""); return;
    case GAME_STATUS_IN_LINEUP: ShowNotice("This player is already playing !", ""); return;
    default: break;
    }
    int position = 0;
    // A pitcher goes in as the pitcher unless the lineup is short of batters, in which case he is
    // handled like a batter. On the batting side during play, the position is pinch runner when
    // the player he replaces is on base or an injury happened on the play, and pinch hitter
    // otherwise. Every other case asks the position picker, where 0 means cancel.
    if (player->IsPitcher && !IsLineupShortOfBatters(*Team)) {
        position = POS_PITCHER;
    } else if (playing && side == Game.BattingSide) {
        const CPlayer* current = CGame::SpotPlayer(Team, spot - 1);
        const bool onBase = current && (current == Game.RunnerOnFirst || current == Game.RunnerOnSecond ||
                                        current == Game.RunnerOnThird);
        position = Game.InjuryOnPlay || onBase ? POS_PINCH_RUNNER : POS_PINCH_HITTER;
    } else {
        position = RunPositionPicker(ShortName(*player), true, Game.UseDH);
        if (position == 0) return;
    }
    if (!AskYesNo("Insert " + FullName(*player) + " to spot #" + std::to_string(spot) + " ?", "")) return;
    // Before the first pitch the lineup is written directly. The player first leaves any other
    // spot (moving him from spot 3 to spot 5 empties spot 3), and any spot holding his new
    // position loses it.
    if (!playing) {
        RemoveFromGameLineup(*Team, playerId);
        ClearPositionDuplicates(*Team, position);
        Team->GameLineup[spot - 1].PlayerId = static_cast<std::uint16_t>(playerId);
        Team->GameLineup[spot - 1].Position = static_cast<std::uint8_t>(position);
        return;
    }
    // During play the player is new to the game: the game's substitutions
    // keep the statuses, statistics and fielders.
    ClearPositionDuplicates(*Team, position);
    if (position == POS_PITCHER) {
        Game.HasPresetSubstitute = true;
        Game.PresetSubstitute = player;
        // Recording his spot as the pitcher's batting spot lets ChangePitcher put him there.
        Game.PitcherSpot[side] = spot - 1;
        Game.ChangePitcher(side);
    } else {
        Game.PutPlayerInLineup(spot - 1, playerId, position, Team, side);
    }
}

void CLineupScreen::ChangeSpotPosition(int spot) {
    // Only spots 1..9 can be edited, and only on a side the human manages.
    if (spot < 1 || spot > 9 || !CanEdit()) return;
    CLineupSpot& s = Team->GameLineup[spot - 1];
    const bool playing = !InPregame();
    if (playing && s.Position == POS_DH) {
        ShowNotice("You cannot change the DH!", "Your pitcher would have to bat.");
        return;
    }
    const CPlayer* player = Team->FindPlayer(s.PlayerId);
    if (!player) return;
    const int position = RunPositionPicker(ShortName(*player), false, Game.UseDH);
    if (position == 0) return;
    // Before the first pitch the position is written directly and any other holder loses it.
    // During play it needs a confirmation and goes through the game's SetSlotPosition.
    if (!playing) {
        ClearPositionDuplicates(*Team, position);
        s.Position = static_cast<std::uint8_t>(position);
        return;
    }
    if (AskYesNo("Insert " + FullName(*player) + " at " + GetPositionAbbreviation(position) + " ?", ""))
        Game.SetSlotPosition(spot - 1, position, Team, ShownSide());
}

// Whole spots are swapped, positions included. Indexes outside 0..8 are ignored.
void CLineupScreen::ExchangeSpots(int a, int b) {
    if (a < 0 || a > 8 || b < 0 || b > 8) return;
    std::swap(Team->GameLineup[a], Team->GameLineup[b]);
}

void CLineupScreen::ClearSpot(int spot) {
    if (spot < 1 || spot > 9) return;
    Team->GameLineup[spot - 1] = CLineupSpot{};
}
