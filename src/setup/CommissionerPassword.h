#pragma once
// The commissioner password of an internet league: when it is asked and how
// a new one is accepted. The prompts are the screen's business.
#include <string>

class CLeague;

// A password is set when the stored field decodes to a text.
bool HasCommissionerPassword(const CLeague& league);
// The password guards the commissioner's commands only in internet league
// mode and only when one is set.
bool IsCommissionerPasswordAsked(const CLeague& league);
// The typed answer matches the stored password exactly; an empty answer or
// an empty stored password matches nothing.
bool IsCommissionerPassword(const CLeague& league, const std::string& answer);

enum class PasswordChange { Accepted, Mismatch, TooLong };
// The new password typed twice: two different texts are refused, so is a
// text longer than 10 characters; otherwise it is stored (an empty one
// clears the password).
PasswordChange ChangeCommissionerPassword(CLeague& league, const std::string& typed, const std::string& again);
