#pragma once
// The state of the draft that is running or was run last: the order of the
// teams, the round and the pick on the clock, the number of rounds and the
// mode. On disk it is "draft.dat" (300 bytes, written whole); the draft log
// is "news/draftlog.txt".
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "records/ItemArray.h"

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

inline constexpr int kDraftOrderSlots = 70;
inline constexpr int kDraftFileSize = 300;
inline constexpr int kFantasyDraftRounds = 40;
inline constexpr int kAmateurDraftRounds = 5;

struct CDraftStateRecord {
    std::int32_t Order[kDraftOrderSlots];  // slot k - 1 holds the team picking k-th in a forward round
    std::int32_t Round;                    // from 1
    std::int32_t PickIndex;                // the slot on the clock, 1-based
    std::int32_t Rounds;
    std::uint8_t IsSerpentine;
    std::uint8_t IsStarted;
    std::uint8_t IsReversed;
    std::uint8_t IsOver;
    std::uint8_t IsCareerLeague;  // fantasy draft: rank by value plus potential
    std::uint8_t IsAmateur;
    std::uint8_t Reserved298[2];
};

static_assert(sizeof(CDraftStateRecord) == kDraftFileSize);
static_assert(std::is_standard_layout_v<CDraftStateRecord> && std::is_trivially_copyable_v<CDraftStateRecord>);
static_assert(offsetof(CDraftStateRecord, Round) == 280);
static_assert(offsetof(CDraftStateRecord, PickIndex) == 284);
static_assert(offsetof(CDraftStateRecord, Rounds) == 288);
static_assert(offsetof(CDraftStateRecord, IsSerpentine) == 292);
static_assert(offsetof(CDraftStateRecord, IsAmateur) == 297);

// What the end of a draft asks or tells a person; the interface tier
// installs one, a draft run without it takes the defaults.
class CDraftView {
public:
    virtual ~CDraftView() = default;
    // The amateur draft is over.
    virtual void AmateurDraftOver() = 0;
    // Whether the minor leagues of a new league are filled with fictional players.
    virtual bool FillMinorLeagues() = 0;
};
CDraftView* GetDraftView();
void SetDraftView(CDraftView* view);

class CDraftState : public CObject, public CDraftStateRecord {
public:
    CDraftState() : CDraftStateRecord{} {}

    CDraftStateRecord& Record() { return *this; }
    const CDraftStateRecord& Record() const { return *this; }

    // Reads "draft.dat". False, with the state untouched, when the file is
    // missing; false with a message naming the file when it is damaged (a
    // wrong size, a round, pick or team number out of range).
    bool Load(std::string* error = nullptr);
    bool Save() const;

    // The team number on the clock, or 0 for a pick index without a team.
    int TeamOnTheClock() const;
    bool IsTeamUnplaced(int team) const;
    // Every team of the league once, in a random order; slots after the
    // team count empty.
    void RandomizeOrder();
    // Moves on to the next pick (the pick already recorded); a new round
    // logs its header; the end of the rounds, or of the draftable players,
    // ends the draft.
    void AdvancePick();

    static void AppendLog(const std::string& line);
    // Empties the draft log and writes its first round header.
    static void StartLog();
};

// Whether any player of the league can still be drafted.
bool HasNoDraftablePlayers();
bool IsDraftable(const class CPlayer& player);
