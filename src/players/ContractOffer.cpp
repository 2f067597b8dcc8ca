/*
 * Turns the contract model's verdicts on a ContractTalk into the player's reply, names the submit
 * button, and carries out a submitted offer. A minor-league talk always agrees. An in-season offer
 * gets a verdict line. Otherwise OpeningLine picks, in a fixed order, a demand, a winning-team
 * complaint, a refusal or a stance line. Submission checks affordability, then records an accepted
 * free-agent offer as the best offer, sets an extension, or adds the player to the team, logging
 * the deal for both the team and the league.
 */
#include "players/ContractOffer.h"

#include "records/League.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "teams/Contracts.h"

namespace {

bool InFreeAgentPeriod() { return g_League.InFreeAgency != 0; }

std::string DemandSentence(int salary, int years) {
    return "I would like $" + FormatThousands(salary) + " per year, for " + IntToString(years) + " years.";
}

std::string WinningTeamLine(bool isExtension) {
    return isExtension ? "I want to play for a winning team next year." : "I want to play for a winning team this year.";
}

std::string TalksOverLine() {
    // A draw of 5 and any other value give the last line.
    switch (RandomInt(5)) {
    case 1: return "I have better things to do than talking with you again!";
    case 2: return "You had your chance!";
    case 3: return "No way, now I won't talk contract anymore with you.";
    case 4: return "Your offers make me sick. I want to test the market now.";
    default: return "Your chance is gone, I will play elsewhere next year.";
    }
}

// The line of a verdict that ends or postpones talks; empty for the others.
std::string RefusalLine(int verdict) {
    // OpeningLine treats an empty result as no refusal and moves on to the next check.
    switch (verdict) {
    case CONTRACT_WONT_SIGN_AGAIN: return "I will not sign with you again this year.";
    case CONTRACT_TALKS_OVER: return TalksOverLine();
    case CONTRACT_TOO_EARLY: return "It's too early in the season to talk about an extention!";
    case CONTRACT_NOT_FINAL_YEAR: return "I'm not in my final year. I won't talk right now.";
    default: return {};
    }
}

std::string Pick(const char* first, const char* second) { return CoinFlip() ? first : second; }

// The reply to an offer on the table outside the free-agent period.
std::string VerdictLine(ContractTalk& t) {
    const int verdict = EvaluateContractOffer(t.Player, t.Team, t.Offer, t.IsExtension);
    // Cleared before every verdict, so an accepted offer that is then changed loses its SIGN
    // caption unless it is accepted again.
    t.IsAccepted = false;
    switch (verdict) {
    case CONTRACT_ACCEPT:
        t.IsAccepted = true;
        return Pick("That's a good offer!", "OK, let's make a deal!");
    case CONTRACT_WANTS_WINNER: return WinningTeamLine(t.IsExtension);
    case CONTRACT_MORE_MONEY: return Pick("I want more money!", "The amount of $ is not enough!");
    case CONTRACT_MORE_YEARS: return Pick("I want more years!", "I want a longer contract!");
    case CONTRACT_FEWER_YEARS: return Pick("I don't want so many years!", "I don't want to be tied up so long!");
    case CONTRACT_WONT_LAST: return "I won't last that long anyway ... ";
    default: return RefusalLine(verdict);
    }
}

// Before an offer is made, or at any time in the free-agent period.
std::string OpeningLine(ContractTalk& t) {
    const CContractDemand demand = ComputeSalaryDemand(t.Player, t.IsExtension);
    const int verdict = EvaluateContractOffer(t.Player, t.Team, t.Offer, t.IsExtension);
    // In season, a new-contract talk with no offer yet always answers with the model's demand,
    // ahead of every check below.
    if (!InFreeAgentPeriod() && !t.IsExtension) return DemandSentence(demand.Salary, demand.Years);
    // Needs at least six more losses than wins: 40 wins and 46 losses give 45 < 46. It applies
    // only in extension talks or the first free-agent round.
    if (t.Team.Wins + 5 < t.Team.Losses && PlayerWantsWinningTeam(t.Player) &&
        (t.IsExtension || (InFreeAgentPeriod() && g_League.FreeAgentRound == 1)))
        return WinningTeamLine(t.IsExtension);
    // Refusals come after the winning-team check but before any softer line.
    if (std::string refusal = RefusalLine(verdict); !refusal.empty()) return refusal;
    if (PlayerWantsToTestMarket(t.Player)) return "Probably I'll test the market, but let me hear an offer.";
    if (t.IsOfferMade) return "I will consider your offer.";
    // The stance picks the line: 0 asks for an offer, 1 states the demand rounded to ten thousand,
    // and any other value states the asking contract.
    switch (GetPlayerOpeningStance(t.Player)) {
    case 0: return "Please let me hear your offer!";
    case 1: return DemandSentence(RoundToTenThousand(demand.Salary), demand.Years);
    default: {
        const CContractDemand asking = ComputeAskingContract(t.Player, t.IsExtension);
        return DemandSentence(asking.Salary, asking.Years);
    }
    }
}

std::string Terms(const CContractDemand& offer) {
    return JoinText("$", FormatThousands(offer.Salary), " per year, for ", IntToString(offer.Years), " years.");
}

std::string FullName(const CPlayer& p) { return ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName); }

void WriteExtensionLines(ContractTalk& t) {
    const std::string terms = Terms(t.Offer);
    const std::string team = ReadFixedBuffer(t.Team.Name);
    // The team's log and the league's log each get two lines; the league's lines carry the team
    // name.
    t.Team.AppendTransaction("1    " + FullName(t.Player) + " has been signed to a contract extention,");
    t.Team.AppendTransaction("1     " + terms);
    g_League.AppendTransaction("1    " + team + " : " + FullName(t.Player) + " has been signed to a contract extention,");
    g_League.AppendTransaction("1      " + terms);
}

SubmitResult AgreeExtension(ContractTalk& t) {
    t.Player.Extension = t.Offer;
    WriteExtensionLines(t);
    return SubmitResult::Done;
}

SubmitResult SignFreeAgent(ContractTalk& t) {
    const CContractDemand before = t.Player.Contract;
    t.Player.Contract = t.Offer;
    // A full organisation refuses him; he stays a free agent on his old terms.
    if (!t.Team.AddPlayer(t.Player.PlayerId)) {
        t.Player.Contract = before;
        return SubmitResult::OrganisationFull;
    }
    // Only once a place is found does he stop being a free agent and the team get saved with its
    // new lines.
    t.Player.IsFreeAgent = 0;
    const std::string terms = Terms(t.Offer);
    const std::string team = ReadFixedBuffer(t.Team.Name);
    t.Team.AppendTransaction("1     Free agent " + FullName(t.Player) + " has been signed to a contract of");
    t.Team.AppendTransaction("1     " + terms);
    g_League.AppendTransaction("1     " + team + " : Free agent " + FullName(t.Player) + " has been signed to a contract of");
    g_League.AppendTransaction("1       " + terms);
    t.Team.Save(t.Team.TeamNumber);
    return SubmitResult::Done;
}

} // namespace

ContractTalk::ContractTalk(CTeam& team, CPlayer& player, bool isExtension)
    : Team(team), Player(player), IsExtension(isExtension) {
    Offer.IsMajorContract = 1;
    if ((isExtension || !InFreeAgentPeriod()) && QualifiesForMinorLeagueContract(player)) {
        IsMinorLeagueOffer = true;
        Offer.IsMajorContract = 0;
        Offer.IsMinorLeagueDeal = 1;
    }
}

bool ContractTalk::SetSalary(int amount) {
    if (amount < kMinimumSalary) return false;
    Offer.Salary = amount;
    // IsOfferMade becomes true once both fields hold a value, and nothing here sets it back to
    // false.
    if (Offer.Years > 0) IsOfferMade = true;
    return true;
}

bool ContractTalk::SetYears(int years) {
    if (years < 1) return false;
    Offer.Years = years;
    if (Offer.Salary > 0) IsOfferMade = true;
    return true;
}

std::string ComposeContractReply(ContractTalk& talk) {
    if (talk.IsMinorLeagueOffer) return "I will agree to a minor league contract.";
    if (talk.IsOfferMade && !InFreeAgentPeriod()) return VerdictLine(talk);
    return OpeningLine(talk);
}

std::string SubmitCaption(const ContractTalk& talk) {
    // In the free-agent period any offer with both values can be submitted, accepted or not;
    // outside it, only an accepted or minor-league offer can.
    if (InFreeAgentPeriod() && talk.Offer.Salary > 0 && talk.Offer.Years > 0) return "SUBMIT OFFER";
    if (talk.IsAccepted || talk.IsMinorLeagueOffer)
        return std::string("SIGN ") + (talk.IsExtension ? "EXTENTION" : "CONTRACT");
    return {};
}

SubmitResult SubmitContractOffer(ContractTalk& t) {
    // Minor-league deals skip the affordability check: an extension is agreed, and otherwise the
    // player is signed at once.
    if (t.IsMinorLeagueOffer && t.IsExtension) return AgreeExtension(t);
    if (t.IsMinorLeagueOffer && !InFreeAgentPeriod()) return SignFreeAgent(t);
    t.Offer.IsMajorContract = 1;
    if (!t.Team.CanAffordSalary(t.Offer.Salary, t.IsExtension)) return SubmitResult::CannotAfford;
    if (InFreeAgentPeriod()) {
        // Judged as a new contract even in extension talks. An offer the model does not accept is
        // dropped, yet the result is still Done.
        if (EvaluateContractOffer(t.Player, t.Team, t.Offer, false) == CONTRACT_ACCEPT) {
            // The team number goes into the offer, so the best offer names the team that made it.
            t.Offer.Team = t.Team.TeamNumber;
            t.Player.BestOffer = t.Offer;
        }
        return SubmitResult::Done;
    }
    if (t.IsExtension) return AgreeExtension(t);
    return SignFreeAgent(t);
}
