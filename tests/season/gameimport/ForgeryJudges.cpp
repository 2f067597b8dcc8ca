/*
 * Maps each field class to its judge, with derived and unchanged fields sharing the fixed judge,
 * and gives the judges one byte comparison over the forged field.
 */
#include "season/gameimport/ForgeryJudges.h"

#include <cstring>

namespace gameimport {

bool STakenForgery::FieldEqual(const unsigned char* a, const unsigned char* b) const {
    const SRecordField& field = *Forgery.Field;
    // Compares bytes Begin up to End of each record; a field from 8 to 12 compares four bytes.
    return std::memcmp(a + field.Begin, b + field.Begin, field.End - field.Begin) == 0;
}

ForgeryJudge JudgeOf(EFieldClass fieldClass) {
    switch (fieldClass) {
    case EFieldClass::Derived:
    case EFieldClass::Unchanged: return JudgeFixedForgery;
    case EFieldClass::Outcome: return JudgeOutcomeForgery;
    case EFieldClass::Rule: return JudgeRuleForgery;
    case EFieldClass::Setting: return JudgeSettingForgery;
    }
    // A class value outside the listed cases falls back to the fixed judge.
    return JudgeFixedForgery;
}

} // namespace gameimport
