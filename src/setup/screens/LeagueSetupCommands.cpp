// What the League Setup page and menu do: option edits, names and
// thresholds, the commissioner's actions and the editors it opens.
#include <algorithm>
#include <optional>
#include <string>

#include "display/Boxes.h"
#include "display/Input.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/Password.h"
#include "records/TextHelpers.h"
#include "season/FantasyDraft.h"
#include "season/SeasonReset.h"
#include "season/Standings.h"
#include "setup/CommissionerActions.h"
#include "setup/CommissionerPassword.h"
#include "setup/LeagueTotals.h"
#include "personnel/screens/FreeAgentAdminScreen.h"
#include "setup/screens/LeagueSetupCodes.h"
#include "setup/screens/BallparkEditorScreen.h"
#include "setup/screens/EraEditorScreen.h"
#include "setup/screens/LeagueSetupScreen.h"
#include "setup/screens/LeagueStructureScreen.h"
#include "setup/screens/PlayerSearchScreen.h"
#include "setup/screens/ScheduleEditorScreen.h"
#include "teams/LeaguePasses.h"

namespace {

// Indexed by value - 1 in FrequencyWord, so a five-point option value of 1 shows "VERY LOW" and 5
// shows "VERY HIGH".
constexpr const char* kFrequencyWords[] = {"VERY LOW", "LOW", "NORMAL", "HIGH", "VERY HIGH"};

// Any nonzero flag becomes 0 and 0 becomes 1, so a flag stored as 2 turns off on the first press.
void Toggle(std::uint8_t& flag) { flag = flag ? 0 : 1; }

// The guard of the commissioner's protected commands.
bool CheckCommissionerPassword() {
    // When the league does not ask for the password, every protected command passes. When it does,
    // a wrong entry shows a notice and the caller skips the action.
    if (!IsCommissionerPasswordAsked(g_League)) return true;
    if (IsCommissionerPassword(g_League, AskText("Please enter Password:", "", kPasswordMaxLength))) return true;
    ShowNotice("Incorrect Password !", "");
    return false;
}

// A window close leaves the field unchanged. Otherwise the typed text is copied into the fixed
// buffer within fieldSize.
void AskName(const std::string& prompt, const std::string& second, char* field, int fieldSize, int width) {
    // The prompt takes no more than the name may hold and says so.
    const auto typed = AskNameUnlessClosed(prompt, second, static_cast<std::size_t>(std::min(width, fieldSize)));
    if (typed) CopyToFixedBuffer(*typed, field, fieldSize);
}

// The typed number for a field of 32 bits (the league's totals and
// settings); nothing when a window close cancelled the prompt.
std::optional<int> AskNumber(const std::string& prompt, const std::string& second = "",
                             std::size_t length = TypedNumberLengthOf<std::int32_t>()) {
    // Null when the prompt was closed. Any other text, even an empty one, is handed to
    // ReadTypedNumber.
    const auto typed = AskTextUnlessClosed(prompt, second, length);
    if (!typed) return std::nullopt;
    return ReadTypedNumber(*typed);
}

// Stores the typed number; a close stores nothing.
template <class Field>
void AskNumberInto(Field& field, const std::string& prompt) {
    // The prompt length comes from the field's own type. The typed value is then narrowed to that
    // type.
    if (const auto n = AskNumber(prompt, "", TypedNumberLengthOf<Field>())) field = static_cast<Field>(*n);
}

// Used for the Hall of Fame average and ERA thresholds. A close leaves the field unchanged, and
// the parsed decimal is converted to the field's type.
template <class Field>
void AskDecimalInto(Field& field, const std::string& prompt, const std::string& second) {
    if (const auto typed = AskTextUnlessClosed(prompt, second, kTypedDecimalLength))
        field = static_cast<Field>(ReadTypedDecimal(*typed));
}

// The old password is checked only when one is set. Both new entries are taken before the close
// test, so a close during either prompt changes nothing. The outcome (mismatch, too long,
// accepted) is decided by ChangeCommissionerPassword.
void ChangePassword() {
    if (HasCommissionerPassword(g_League) &&
        !IsCommissionerPassword(g_League, AskText("Enter old Password:", "", kPasswordMaxLength))) {
        ShowNotice("Incorrect Password !", "");
        return;
    }
    const std::string typed = AskText("Enter new Password:", "(Max. 10 characters)", kPasswordMaxLength);
    const std::string again = AskText("Please enter it again:", "(Max. 10 characters)", kPasswordMaxLength);
    if (CloseRequested()) return;  // a close never clears the password
    switch (ChangeCommissionerPassword(g_League, typed, again)) {
    case PasswordChange::Mismatch: ShowNotice("Verification failed !", "Please try again."); break;
    case PasswordChange::TooLong: ShowNotice("The maximum length of the", "password is 10 characters."); break;
    case PasswordChange::Accepted: ShowNotice("Password accepted !", ""); break;
    }
}

} // namespace

// The setup menu's own editor codes 2101..2104 lie between the two ranges. They are therefore
// handled by OnCommand and do not end the page.
bool IsSetupEndingCommand(int command) {
    return (command >= 2000 && command <= 2029) || (command >= 2200 && command <= 2299) || command == CMD_BACK ||
           command == CMD_QUIT;
}

// Values outside 1..5 give an empty string, so an unset option shows a blank.
std::string FrequencyWord(int value) { return value >= 1 && value <= 5 ? kFrequencyWords[value - 1] : ""; }

// The four handlers are tried in order with short-circuit, so the first one to claim a command
// wins. A claimed command is cleared and the options are redrawn. Editor commands keep whatever
// the editor left in g_ScreenCommand, so the Run loop can end on it. An unknown command is just
// cleared.
void CLeagueSetupScreen::OnCommand(int command) {
    const bool handled = OnOptionCommand(command) || OnNameCommand(command) || OnThresholdCommand(command) ||
                         OnCommissionerCommand(command);
    if (handled) {
        g_ScreenCommand = 0;
        DrawOptions();
        return;
    }
    // An editor leaves the command it ended on for the loop's end test.
    if (OnEditorCommand(command)) return;
    g_ScreenCommand = 0;
}

// Claims league options, the cash maximum and the totals. Some cases claim the command even when
// they change nothing: the financial toggle in a challenge league, a closed prompt, or a cash
// entry of zero or less (a close reads as 0).
bool CLeagueSetupScreen::OnOptionCommand(int command) {
    const bool challenge = g_League.ChallengeLeague != 0;
    switch (command) {
    case kSetupFinancialSystem:
        if (!challenge) Toggle(g_League.FinancesOn);
        return true;
    case kSetupInjuries: Toggle(g_League.InjuriesOn()); return true;
    case kSetupComputerTrades: Toggle(g_League.ComputerTradesOn()); return true;
    case kSetupSimulateMinors: Toggle(g_League.SimulateMinors); return true;
    case kSetupTradingFrequency: g_League.TradeFrequency = CLeague::StepFivePointOption(g_League.TradeFrequency); return true;
    case kSetupInjuryFrequency:
        g_League.InjuryFrequency = CLeague::StepFivePointOption(g_League.InjuryFrequency);
        return true;
    case kSetupTeamCashMaximum: {
        const int cash = AskNumber("Enter Maximum Cash:", "(Cash > 0)").value_or(0);
        if (cash > 0) g_League.TeamCashMaximum = cash;
        return true;
    }
    default: break;
    }
    // Each total is found by its command code in kLeagueTotalEntries. A closed prompt still claims
    // the command but stores nothing.
    for (const SLeagueTotalEntry& entry : kLeagueTotalEntries) {
        if (entry.Command != command) continue;
        if (const auto n = AskNumber(entry.Prompt)) StoreLeagueTotal(g_League, entry, *n);
        return true;
    }
    return false;
}

// Decodes 100 x sub-league + offset. Example: 203 gives s = 1 and offset 3, so d = 1, which is
// division 1 of the second sub-league. Example: 110 gives s = 0 and offset 10, which toggles the
// first sub-league's designated hitter. Offset 2 is caught as the abbreviation before d is tried,
// and offset 10 gives d = 8, which is beyond the divisions. Codes 300 and up give s = 2 and skip
// this block.
bool CLeagueSetupScreen::OnNameCommand(int command) {
    const int s = command / 100 - 1;  // sub-league 0 or 1
    const int offset = command % 100;
    // A sub-league beyond the league's valid count is not edited. Its code falls through to the
    // round and award checks below.
    if ((s == 0 || s == 1) && s < g_League.ValidSubLeagueCount()) {
        CSubLeague& sub = g_League.SubLeagues[s];
        if (offset == kSetupNameOffset) {
            AskName("Enter new name:", "", sub.Name, sizeof sub.Name, kSubLeagueNameWidth);
            return true;
        }
        if (offset == kSetupAbbreviationOffset) {
            AskName("Enter new abbreviation:", "(Max. 3 characters)", sub.Abbreviation, sizeof sub.Abbreviation,
                    kAbbreviationWidth);
            return true;
        }
        const int d = offset - kSetupAbbreviationOffset;
        if (d >= 1 && d <= kSetupDivisionNames) {
            AskName("Enter new name:", "", sub.DivisionNames[d - 1], sizeof sub.DivisionNames[d - 1],
                    kDivisionNameWidth);
            return true;
        }
        if (offset == kSetupDesignatedHitterOffset) {
            ToggleDesignatedHitter(g_League, s);
            return true;
        }
    }
    // Play-off round codes are kSetupPlayoffRoundBase + 1..kMaxPlayoffRounds, each stored in
    // PlayoffRoundNames[round - 1].
    const int round = command - kSetupPlayoffRoundBase;
    if (round >= 1 && round <= kMaxPlayoffRounds) {
        AskName("Enter new name:", "", g_League.PlayoffRoundNames[round - 1], sizeof g_League.PlayoffRoundNames[0],
                kPlayoffRoundNameWidth);
        return true;
    }
    // The three award codes are checked last. Any other code is left for the next handler.
    char* award = command == kSetupBatterAward    ? g_League.BatterAwardName
                  : command == kSetupPitcherAward ? g_League.PitcherAwardName
                  : command == kSetupRookieAward  ? g_League.RookieAwardName
                                                  : nullptr;
    if (!award) return false;
    AskName("Enter new name:", "", award, sizeof g_League.BatterAwardName, kAwardNameWidth);
    return true;
}

// Counts are typed as integers sized to each field. The average and ERA are typed as decimals with
// an example line.
bool CLeagueSetupScreen::OnThresholdCommand(int command) {
    switch (command) {
    case kSetupHofHits: AskNumberInto(g_League.HofHits, "Enter number of hits:"); return true;
    case kSetupHofHomeRuns: AskNumberInto(g_League.HofHomeRuns, "Enter number of HR:"); return true;
    case kSetupHofHitsWithAverage: AskNumberInto(g_League.HofHitsWithAverage, "Enter number of hits:"); return true;
    case kSetupHofAverage:
        AskDecimalInto(g_League.HofAverage, "Enter batting AVG:", "Example: 0.310");
        return true;
    case kSetupHofWins: AskNumberInto(g_League.HofWins, "Enter number of Wins:"); return true;
    case kSetupHofSaves: AskNumberInto(g_League.HofSaves, "Enter number of Saves:"); return true;
    case kSetupHofWinsWithEra: AskNumberInto(g_League.HofWinsWithEra, "Enter number of Wins:"); return true;
    case kSetupHofEra: AskDecimalInto(g_League.HofEra, "Enter ERA:", "Example: 3.50"); return true;
    default: return false;
    }
}

// The reset, the computer manager, the injury reset, the all-teams settings, the totals, the era
// commands and the finders ask for no password. The Release All draft, turning Internet mode off,
// the coach system and the scouts reset check it first.
bool CLeagueSetupScreen::OnCommissionerCommand(int command) {
    const bool challenge = g_League.ChallengeLeague != 0;
    switch (command) {
    case kSetupResetLeague:
        if (AskYesNoToDestroy("Are you sure?", "")) {
            ShowWaitBox("RESETTING LEAGUE ...");
            ResetSeason(g_League, false, true);
        }
        return true;
    case kSetupRunComputerManager:
        ShowWaitBox("RUNNING AUTOMANAGER ...");
        CommitAsOneStep([] { UpdateComputerRosters(g_League); });
        return true;
    case kSetupReleaseAllForDraft:
        if (CheckCommissionerPassword() && AskYesNoToDestroy("Are you sure?", "")) {
            ShowWaitBox("PREPARING LEAGUE ...");
            // A step that did not reach the folder was told, naming the file.
            if (!StartOffseason()) return true;
            // The League menu now offers the draft; the setup menu goes.
            if (buildMainMenu_) buildMainMenu_();
            ShowNotice("You can now start your draft !", "(Select 'Initial Draft' from the league menu.)");
        }
        return true;
    case kSetupResetInjuries: ResetInjuriesAndFatigue(); return true;
    case kSetupLeagueMode:
        // In a challenge league the mode is not toggled, but regular players are still marked and
        // rosters updated, all in one commit step.
        CommitAsOneStep([challenge] {
            if (!challenge) Toggle(g_League.ReplayMode);
            MarkRegularPlayers(g_League);
            UpdateComputerRosters(g_League);
        });
        return true;
    case kSetupInternetMode:
        // Turning Internet mode on needs no password; turning it off does.
        if (!g_League.InternetLeague) g_League.InternetLeague = 1;
        else if (CheckCommissionerPassword()) g_League.InternetLeague = 0;
        return true;
    case kSetupCoachSystem:
        // The password is asked before the challenge test, so a challenge league still prompts but
        // then changes nothing.
        if (!CheckCommissionerPassword() || challenge) return true;
        // Only switching the system off asks for confirmation. Switching it off also ends any
        // coach hiring in progress.
        if (g_League.CoachSystemOn &&
            !AskYesNoToDestroy("Are you sure?", "This will disable the coaches/scouts system!"))
            return true;
        Toggle(g_League.CoachSystemOn);
        if (!g_League.CoachSystemOn) g_League.InCoachHiring = 0;
        return true;
    case kSetupAllTeamsHuman: SetAllTeamsHumanControlled(g_League, true); return true;
    case kSetupAllTeamsComputer: SetAllTeamsHumanControlled(g_League, false); return true;
    case kSetupRecalculateTotals: ComputeBattingTotals(g_League); return true;
    case kSetupChangeEra: ChangeEra(g_League); return true;
    case kSetupCommissionerPassword: ChangePassword(); return true;
    case kSetupAdjustMarkets:
        ShowWaitBox("ADJUSTING");
        CommitAsOneStep([] { g_League.InitTeamFinances(); });
        return true;
    case kSetupEraseCareerStats:
        if (AskYesNoToDestroy("ARE YOU SURE?", "")) EraseCareerStats();
        return true;
    case kSetupInitSpringTraining:
        if (!CheckCommissionerPassword()) return true;
        ShowWaitBox("Init Spring Training...");
        // The plans and the league's open spring training reach the folder together.
        if (CommitAsOneStep([] {
                g_League.ResetSpringPlans();
                g_League.SpringTrainingOpen = 1;
            }))
            ShowNotice("DONE!", "");
        return true;
    case kSetupScoutsAverage:
        if (CheckCommissionerPassword() && AskYesNoToDestroy("Are you sure?", "")) SetAllScoutsToAverage();
        return true;
    case kSetupFillMinors:
        if (AskYesNoToDestroy("Are you sure?", ""))
            FillAllMinorLeagueTeams(g_League, [](const char* text) { ShowWaitBox(text); });
        return true;
    case kSetupEditEra:
        // The rotation is applied to the teams whether the editor saved or reloaded the era.
        RunEraEditor();
        ApplyEraRotationToTeams(g_League);
        return true;
    case kSetupFindByName: RunPlayerNameSearch(); return true;
    case kSetupFindByRatings: RunPlayerRatingsSearch(); return true;
    default: return false;
    }
}

// These editors run their own loops. On return, g_ScreenCommand holds whatever ended them, and Run
// tests it as a possible ending command.
bool CLeagueSetupScreen::OnEditorCommand(int command) {
    switch (command) {
    case kSetupEditSchedule:
        RunScheduleEditorScreen(buildMainMenu_);
        return true;
    // The free-agent pool as League > Free Agents shows it; like the schedule
    // editor, it leaves with its command.
    case kSetupEditFreeAgents:
        // The main menu is rebuilt here, before the free-agent screen, because
        // RunFreeAgentAdminScreen takes no menu builder. The schedule, structure and ballpark
        // editors are passed the builder instead.
        if (buildMainMenu_) buildMainMenu_();
        RunFreeAgentAdminScreen();
        return true;
    case kSetupEditStructure:
        RunLeagueStructureScreen(buildMainMenu_);
        return true;
    case kSetupEditBallpark:
        RunBallparkEditorScreen(buildMainMenu_);
        return true;
    default: return false;
    }
}
