/*
 * Runs the contract-offer popup for one coach. Draw lays the backdrop, the coach's profile, the
 * offer terms, his reply and the command buttons, rebuilding the buttons each time. Run loops on
 * commands: the salary and years prompts set the terms and redraw, and submit picks an open job
 * and then either stores the offer on the coach, in the hiring period, or signs him at once.
 * CoachReplyLine supplies the reply and, outside the period, whether the terms are accepted, which
 * decides whether Draw shows "SIGN CONTRACT".
 */
#include "personnel/screens/CoachOfferScreen.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/PopupBackdrop.h"
#include "display/ScreenButton.h"
#include "display/Text.h"
#include "personnel/CoachHiring.h"
#include "personnel/screens/CoachPopups.h"
#include "players/screens/OfferPopup.h"
#include "records/Coach.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/Contracts.h"

namespace {

constexpr plat::Rect kUnderPopup{160, 150, 700, 500};

// Evaluates with no terms (0, 0). The three refusals about the team are told, and any other
// verdict gives his demanded salary and years.
std::string DemandLine(const CCoach& c, const CTeam& team) {
    switch (EvaluateCoachOffer(c, team, 0, 0)) {
        case COACH_OFFER_DISLIKES_TEAM: return "I don't like your organization!";
        case COACH_OFFER_WANTS_SMALLER: return "I want to work for a smaller organization!";
        case COACH_OFFER_WANTS_WINNER: return "I want to work for a winning organization!";
        default:
            return "I would like $" + FormatThousands(GetCoachDemandSalary(c)) + ", for " +
                   std::to_string(GetCoachDemandYears(c)) + " years.";
    }
}

class CCoachOfferScreen {
public:
    CCoachOfferScreen(CTeam& team, CCoach& coach)
        : Team(team), Coach(coach), Backdrop(kUnderPopup) {}
    ~CCoachOfferScreen() { Buttons.DeleteAll(); }

    void Draw();
    void Run();

private:
    void Submit();
    bool ChooseOpenJob(int& job);
    // The terms' prompts; false when the window was closed at the prompt
    // or at its notice.
    bool AskSalary();
    bool AskYears();

    CTeam& Team;
    CCoach& Coach;
    CScreenButtonArray Buttons;
    int FocusIndex = 0;
    int OfferSalary = 0;
    int OfferYears = 0;
    bool IsAccepted = false;
    bool IsOfferMade = false;
    CPopupBackdrop Backdrop;
};

// Prints the label in colour 11 at x and the value in white at valueX, on the same line.
void Label(int x, int y, const std::string& label, const std::string& value, int valueX) {
    SetTextColourIndex(11);
    PaintText(x, y, label);
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(valueX, y, value);
}

void CCoachOfferScreen::Draw() {
    BeginScreenUpdate();
    Backdrop.Lay();
    DrawOfferFrame(410, 220);
    DrawPanel(220, 240, 580, 75, 230);
    SetText(7, 6, 6);
    PaintText(510, 243, ReadFixedBuffer(Coach.FirstName) + " " + ReadFixedBuffer(Coach.LastName));
    SetText(5, COLOUR_WHITE, 0);
    Label(320, 270, "Age: ", std::to_string(Coach.Age), 410);
    Label(470, 270, "Occupation: ", GetCoachJobName(Coach.Job), 570);
    Label(320, 290, "Experience: ", std::to_string(Coach.Experience), 410);
    Label(470, 290, "Preference: ", GetCoachMotivation(Coach.Motivation), 570);

    // DrawOfferTerms adds its own buttons, so without this clear each redraw would pile up another
    // set.
    Buttons.DeleteAll();
    DrawOfferTerms(Buttons, 330,
                   {ReadFixedBuffer(Team.Name), Team.GetSpendingRoom(false), "CONTRACT OFFER", OfferSalary, OfferYears},
                   false);

    // The light tile: the heading and the reply are dark text.
    SelectPanelTile(100);
    DrawPanel(320, 458, 380, 50, 230);
    SetText(5, 1, 6);
    PaintText(510, 463, "Coach commentary:");
    // CoachReplyLine writes the flag only for an offer made outside the hiring period; otherwise
    // IsAccepted keeps its earlier value.
    bool accepted = IsAccepted;
    // A new coin flip on each draw can change the wording of a refusal between redraws.
    const std::string reply = CoachReplyLine(Coach, Team, OfferSalary, OfferYears, IsOfferMade, CoinFlip(), &accepted);
    IsAccepted = accepted;
    SetText(1, 0, 6);
    PaintText(510, 483, reply);

    // In the hiring period the submit button shows once both terms are positive; outside it, only
    // after an accepting reply.
    if (g_League.InCoachHiring && OfferSalary > 0 && OfferYears > 0)
        Buttons.Add(new CScreenButton(410, 523, 610, 548, CMD_OFFER_SUBMIT, "SUBMIT OFFER"));
    else if (IsAccepted)
        Buttons.Add(new CScreenButton(410, 523, 610, 548, CMD_OFFER_SUBMIT, "SIGN CONTRACT"));
    Buttons.Add(new CScreenButton(410, 553, 610, 573, CMD_BACK, "Cancel"));
    FocusIndex = 0;
    Buttons[0]->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    EndScreenUpdate();
}

void CCoachOfferScreen::Run() {
    for (;;) {
        // Cleared each pass so a command from an earlier pass is not handled again.
        g_ScreenCommand = 0;
        TakeButtonPageInput(Buttons, FocusIndex);
        const int command = g_ScreenCommand;
        if (command == CMD_BACK || command == CMD_QUIT) break;
        if (command == CMD_OFFER_SALARY || command == CMD_OFFER_YEARS) {
            // A close at the prompt or at its notice ends the popup.
            if (!(command == CMD_OFFER_SALARY ? AskSalary() : AskYears())) break;
            Draw();
        } else if (command == CMD_OFFER_SUBMIT) {
            Submit();
            // A submission ends the popup whatever its outcome, including a refused or occupied
            // job.
            break;
        }
    }
    ClearScreenCommand();  // a close goes on up
}

// Returns false only when the prompt is closed or the notice is answered with CMD_QUIT. A refused
// amount keeps the earlier salary, and IsOfferMade turns on once both terms are set.
bool CCoachOfferScreen::AskSalary() {
    const auto typed = AskTextUnlessClosed("Enter amount of $ :", "", TypedNumberLengthOf<std::int32_t>());
    if (!typed) return false;
    // Read whole (eleven characters fit): a number past what a salary holds
    // is refused with a word, never cut to fit. Within it, an offer beyond
    // the money is the club's to make and is told after the deal.
    const long long amount = std::strtoll(typed->c_str(), nullptr, 10);
    int answer = 0;
    // Text that is not a number reads as 0 and so gets the minimum notice.
    if (amount < kMinimumSalary) answer = ShowNotice("The minimum is $ 100.000 !", "");
    else if (amount > std::numeric_limits<std::int32_t>::max())
        answer = ShowNotice("The most is $ " + FormatThousands(std::numeric_limits<std::int32_t>::max()) + " !",
                            "Available money: $ " + FormatThousands(Team.GetSpendingRoom(false)));
    else {
        OfferSalary = static_cast<int>(amount);
        if (OfferYears > 0) IsOfferMade = true;
    }
    return answer != CMD_QUIT;
}

bool CCoachOfferScreen::AskYears() {
    const auto typed = AskTextUnlessClosed("Enter Number of Years :", "", kTypedContractYearsLength);
    if (!typed) return false;
    const int years = ReadTypedNumber(*typed);
    // A refused length keeps the earlier OfferYears; the prompt ends the popup only if the notice
    // is closed.
    if (years < 1) return ShowNotice("The minimum is 1 year !", "") != CMD_QUIT;
    OfferYears = years;
    if (OfferSalary > 0) IsOfferMade = true;
    return true;
}

// A closed window in the job popup gives no job: the submission ends.
bool CCoachOfferScreen::ChooseOpenJob(int& job) {
    job = ChooseCoachJob(&Coach);
    // Jobs run from 1 to kStaffRoleCount, and StaffIds is indexed from 0. A nonzero id means the
    // role is filled.
    if (job < 1 || job > kStaffRoleCount) return false;
    if (Team.StaffIds[job - 1] != 0) {
        ShowNotice("This spot is already occupied!", "");
        return false;
    }
    return true;
}

// In the hiring period, each other coach this team has offered the same job is raised in turn.
// "Yes" withdraws that offer, and one "no" stops this offer after the questions. The offer is
// stored and saved only if the coach accepts; a refusal is dropped without a word. Outside the
// period he is hired straight away.
void CCoachOfferScreen::Submit() {
    int job = 0;
    if (!ChooseOpenJob(job)) return;
    if (g_League.InCoachHiring) {
        bool keepOthers = false;
        for (const int id : CoachesOfferedJob(Team.TeamNumber, job)) {
            // The coach on this screen is skipped, so offering him the job again asks nothing.
            if (id == Coach.CoachId) continue;
            ShowNotice("You have already offered", "this job to another coach!");
            if (AskYesNo("Withdraw other offer?", "(Clears current offer otherwise)")) {
                CCoach other;
                other.Load(id);
                other.CoachId = id;
                WithdrawCoachOffer(other);
            } else {
                keepOthers = true;
            }
        }
        if (keepOthers) return;
        if (EvaluateCoachOffer(Coach, Team, OfferSalary, OfferYears) == COACH_OFFER_ACCEPT) {
            Coach.Salary = OfferSalary;
            Coach.ContractYears = OfferYears;
            Coach.OfferedRole = job;
            Coach.OfferingTeam = Team.TeamNumber;
            Coach.Save(Coach.CoachId);
        }
    } else {
        // The sign button is offered only after an accepting reply.
        Coach.Salary = OfferSalary;
        Coach.ContractYears = OfferYears;
        // Signing outright leaves no standing offer on him.
        Coach.OfferingTeam = 0;
        Team.HireStaff(job, Coach);
        // Reloads the staff after the hire so the team's staff reflects it.
        Team.LoadStaff();
    }
    // Checked even when no deal was stored or made, since the popup ends either way.
    if (!Team.CanAffordSalary(OfferSalary, false)) ShowNotice("You cannot afford this deal !", "");
}

} // namespace

// Before an offer, or in the hiring period, it returns the demand line and leaves *accepted
// untouched. Otherwise it maps the verdict to words; accepted may be null.
std::string CoachReplyLine(const CCoach& c, const CTeam& team, int salary, int years, bool offerMade, bool coin,
                           bool* accepted) {
    if (!offerMade || g_League.InCoachHiring) return DemandLine(c, team);
    const int verdict = EvaluateCoachOffer(c, team, salary, years);
    if (accepted) *accepted = verdict == COACH_OFFER_ACCEPT;
    switch (verdict) {
        case COACH_OFFER_ACCEPT: return "That is a fine offer!";
        case COACH_OFFER_MORE_MONEY: return coin ? "I want more money!" : "The amount of $ is not enough!";
        case COACH_OFFER_TOO_MANY_YEARS:
            return coin ? "I don't want so many years!" : "I don't want to be tied up so long!";
        case COACH_OFFER_DISLIKES_TEAM: return "I don't like your organization!";
        case COACH_OFFER_WANTS_WINNER: return "I want to work for a winning organization!";
        case COACH_OFFER_WANTS_SMALLER: return "I want to work for a smaller organization!";
        default: return "";
    }
}

// Draw comes first because Run only reads input and redraws after a prompt.
void RunCoachOfferScreen(CTeam& team, CCoach& coach) {
    CCoachOfferScreen screen(team, coach);
    screen.Draw();
    screen.Run();
}
