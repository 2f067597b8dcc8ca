#pragma once
// A trade proposal: up to five players one team gives for up to five of
// another's. Proposals of computer teams to human-managed teams wait in
// "Trade.dat" (a 60-byte header whose first int32 is the count, then record
// n at n x 60) until the manager answers, another trade takes one of their
// players, they are more than seven days old or August comes.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "records/ItemArray.h"

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

class CTeam;

inline constexpr int kTradeSlots = 5;
inline constexpr int kTradeRecordSize = 60;
inline constexpr int TRADE_SIDE_OFFERED = 1;    // the proposing team's players
inline constexpr int TRADE_SIDE_REQUESTED = 2;  // the receiving team's players
// A proposal older than this many days closes at the end of a day.
inline constexpr int kTradeProposalLifeDays = 7;

struct CTradeProposalRecord {
    std::int32_t Offered[kTradeSlots];    // player ids; 0 = empty slot, in any order
    std::int32_t Requested[kTradeSlots];
    std::int32_t DayStamp;                // day of the year the proposal was filed
    std::int32_t Unused44;
    std::int32_t ProposingTeam;           // team numbers
    std::int32_t ReceivingTeam;
    std::uint8_t IsClosed;
    std::uint8_t Unused57[3];
};

static_assert(sizeof(CTradeProposalRecord) == kTradeRecordSize);
static_assert(std::is_standard_layout_v<CTradeProposalRecord> && std::is_trivially_copyable_v<CTradeProposalRecord>);
static_assert(offsetof(CTradeProposalRecord, Requested) == 20);
static_assert(offsetof(CTradeProposalRecord, DayStamp) == 40);
static_assert(offsetof(CTradeProposalRecord, ProposingTeam) == 48);
static_assert(offsetof(CTradeProposalRecord, ReceivingTeam) == 52);
static_assert(offsetof(CTradeProposalRecord, IsClosed) == 56);

struct CTradeEvaluation;

class CTradeProposal : public CObject, public CTradeProposalRecord {
public:
    CTradeProposal() : CTradeProposalRecord{} {}

    CTradeProposalRecord& Record() { return *this; }
    const CTradeProposalRecord& Record() const { return *this; }

    // Record n (1..count) of "Trade.dat". Read leaves the object as it was
    // and returns false when the file is missing, the record is not whole
    // or it names a team or player the league does not have.
    bool Read(int n);
    bool Write(int n) const;

    // True when the id is not among the five of the side (TRADE_SIDE_OFFERED
    // tests the offered ids, any other side the requested ones).
    bool IsFreeOf(int playerId, int side) const;
    // Filled slots of a side.
    int CountOffered() const;
    int CountRequested() const;
    // Puts the id into the first empty slot of the side; false when full.
    bool AddToSide(int playerId, int side);

    // Carries the trade out: transaction lines, the players change
    // organisations, computer teams rearrange, both teams are saved, and
    // every open proposal sharing a player is closed. Nothing happens (false)
    // for a proposal without two different teams or without players on both
    // sides, or when a player no longer belongs to the team that gives him.
    bool Execute() const;

    // The receiving team's answer (trade evaluation); see TradeEvaluation.h.
    CTradeEvaluation Evaluate() const;
};

// The count of "Trade.dat", clamped to the records the file holds; 0 when
// the file is missing or shorter than its count field.
int ReadTradeProposalCount();
bool WriteTradeProposalCount(int count);

// True when no open record of "Trade.dat" names the player on either side.
bool IsPlayerFreeOfTradeProposals(int playerId);
// False when a record, open or closed, has the same two teams and the same
// first offered and first requested ids.
bool IsNewTradeProposal(const CTradeProposal& proposal);
// While one is open, those two walks read "Trade.dat" once and keep its
// records until a proposal or the count is written through this file. Only
// for searches during which nothing else writes "Trade.dat".
class CTradeProposalReadScope {
public:
    CTradeProposalReadScope();
    ~CTradeProposalReadScope();
    CTradeProposalReadScope(const CTradeProposalReadScope&) = delete;
    CTradeProposalReadScope& operator=(const CTradeProposalReadScope&) = delete;
};
// The end of a day (after the date advanced): closes every open proposal
// more than seven days old, and every one from August on.
void ExpireTradeProposals();
// Files a computer team's proposal: a human-managed receiving team finds it
// waiting (announced when the league asks for it), a computer-managed one
// takes it at once. The teams are the caller's, loaded and current.
void SubmitTradeProposal(std::unique_ptr<CTradeProposal> proposal, const CTeam& receiving, const CTeam& proposing);

// A person's trades, each as one league step (records/LeagueCommit.h): the
// teams, the players and "Trade.dat" reach the folder together. False when
// the trade was not carried out or the step's commit failed (told by the
// file layer, naming the file; the league read back from its folder).
// The trade screen's "Complete Trade":
bool CarryOutTrade(const CTradeProposal& proposal);
// An offer of "Trade.dat" answered in its popup: accepted, the trade is
// carried out; accepted or declined, record n is closed, in the same step.
bool AnswerTradeOffer(int n, const CTradeProposal& proposal, bool accept);

// What the engine shows a person about trades; the interface tier installs
// one, hidden play has none.
class CTradeView {
public:
    virtual ~CTradeView() = default;
    // A proposal to a human-managed team has been filed and the league asks
    // to be told of such offers.
    virtual void IncomingOffer(int receivingTeam, int proposingTeam) = 0;
    // The off-season trade rounds are running.
    virtual void OffseasonTradesRunning() = 0;
};
// The installed view, or null. Not owned.
CTradeView* GetTradeView();
void SetTradeView(CTradeView* view);
