#include "setup/CommissionerPassword.h"

#include "records/League.h"
#include "records/Password.h"

// Judged by what the field decodes to, so a damaged field that decodes to
// nothing cannot lock the commissioner out.
bool HasCommissionerPassword(const CLeague& league) {
    return !UnscramblePassword(league.CommissionerPassword).empty();
}

bool IsCommissionerPasswordAsked(const CLeague& league) {
    return league.InternetLeague != 0 && HasCommissionerPassword(league);
}

bool IsCommissionerPassword(const CLeague& league, const std::string& answer) {
    const std::string stored = UnscramblePassword(league.CommissionerPassword);
    return !stored.empty() && answer == stored;
}

PasswordChange ChangeCommissionerPassword(CLeague& league, const std::string& typed, const std::string& again) {
    if (typed != again) return PasswordChange::Mismatch;
    if (typed.size() > static_cast<std::size_t>(kPasswordMaxLength)) return PasswordChange::TooLong;
    ScramblePassword(typed, league.CommissionerPassword);
    return PasswordChange::Accepted;
}
