#pragma once
// The judges of the forgery sweep (ImportedFieldTableTest.cpp): a forgery the
// import took is judged by the function of its field's class, which says
// whether a game of this league could have given the league that record, and
// when not, why.
#include <cstddef>
#include <string>

#include "game/ResultExport.h"
#include "platform/Random.h"
#include "records/Player.h"
#include "records/Team.h"
#include "season/gameimport/ImportedFieldTable.h"

namespace gameimport {

// Every draw the same: the engine's routines run at one point of their
// range.
class CConstantDraws : public plat::IDrawSource {
public:
    explicit CConstantDraws(int draw) : draw_(draw) {}
    int Draw(int) override { return draw_; }

private:
    int draw_;
};

// One forgery: a value written into one cell of one field of one record of
// the file.
struct SForgery {
    bool Team = false;
    int Record = 0;  // index of the target (player or team section)
    const SRecordField* Field = nullptr;
    std::size_t Cell = 0;  // offset of the value forged
    int Value = 0;         // 0 one step up, 1 the maximum, 2 zero
};

// The records a judge compares: a player's or a team's, as bytes of the
// record the forgery's target has (PlayerRecord or CTeamRecord).
struct SJudgedRecords {
    const unsigned char* LeagueBefore;  // the league's, before any import
    const unsigned char* HonestFile;    // the honest file's
    const unsigned char* ForgedFile;    // the forged file's
    const unsigned char* HonestAfter;   // the league's after the honest file
    const unsigned char* LeagueAfter;   // the league's after the forged file
};

// Everything known of one forgery the import took.
struct STakenForgery {
    const SForgery& Forgery;
    SJudgedRecords Records;
    const SGameResultFile& HonestGame;    // the honest file whole: the game's lines
    const SGameResultFile& ForgedGame;    // the forged file whole
    const CExportedGameLine* Line;        // the target player's game line; null for a team

    const PlayerRecord& Player(const unsigned char* record) const {
        return *reinterpret_cast<const PlayerRecord*>(record);
    }
    const CTeamRecord& Team(const unsigned char* record) const {
        return *reinterpret_cast<const CTeamRecord*>(record);
    }
    // Whether the forged field's bytes are the same in both records.
    bool FieldEqual(const unsigned char* a, const unsigned char* b) const;
};

// Each judge: true when the taken forgery is one its class allows; false
// with why it is not.
using ForgeryJudge = bool (*)(const STakenForgery& taken, std::string& why);

bool JudgeFixedForgery(const STakenForgery& taken, std::string& why);    // derived, unchanged
bool JudgeOutcomeForgery(const STakenForgery& taken, std::string& why);  // outcome
bool JudgeRuleForgery(const STakenForgery& taken, std::string& why);     // rule
bool JudgeSettingForgery(const STakenForgery& taken, std::string& why);  // setting

// The judge of a field's class.
ForgeryJudge JudgeOf(EFieldClass fieldClass);

} // namespace gameimport
