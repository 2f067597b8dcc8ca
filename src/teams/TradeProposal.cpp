// The proposal record, "Trade.dat", the carrying-out of a trade, the daily
// expiry and the filing of a computer team's proposal.
#include "teams/TradeProposal.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/RecordIo.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/RosterLevels.h"
#include "teams/TeamLookups.h"

namespace {

CTradeView* g_TradeView = nullptr;

// Far more proposals than a season files; a count read from a damaged file
// never grows the file beyond it.
constexpr std::int64_t kMaxTradeRecords = 100000;

std::string TradeFilePath() { return LeaguePath(fname::kTrades); }

std::int64_t RecordOffset(int n) { return static_cast<std::int64_t>(n) * kTradeRecordSize; }

bool IsLeagueTeamNumber(int team) { return team >= 1 && team <= g_League.ValidTeamCount(); }
bool IsKnownPlayerId(int id) { return id >= 0 && id <= g_Players.GetSize(); }

// A record from the file names only teams and players the league has.
bool IsSoundRecord(const CTradeProposalRecord& r) {
    if (!IsLeagueTeamNumber(r.ProposingTeam) || !IsLeagueTeamNumber(r.ReceivingTeam)) return false;
    return std::all_of(std::begin(r.Offered), std::end(r.Offered), IsKnownPlayerId) &&
           std::all_of(std::begin(r.Requested), std::end(r.Requested), IsKnownPlayerId);
}

bool Holds(const std::int32_t (&side)[kTradeSlots], int playerId) {
    return std::find(std::begin(side), std::end(side), playerId) != std::end(side);
}

int CountFilled(const std::int32_t (&side)[kTradeSlots]) {
    return static_cast<int>(std::count_if(std::begin(side), std::end(side), [](std::int32_t id) { return id > 0; }));
}

// The records of "Trade.dat" as one read gives them (damaged ones included;
// the walks skip them), kept while a read scope is open until this file
// writes "Trade.dat" again.
struct SFiledProposals {
    int scopes = 0;
    bool held = false;
    std::vector<CTradeProposalRecord> records;
};
SFiledProposals& FiledProposals() {
    static SFiledProposals filed;
    return filed;
}

std::vector<CTradeProposalRecord> ReadAllProposalRecords() {
    std::vector<CTradeProposalRecord> records(static_cast<std::size_t>(ReadTradeProposalCount()));
    // The count never names more records than the file holds after its header.
    if (!records.empty() &&
        !ReadRecordAt(TradeFilePath(), RecordOffset(1), records.data(), records.size() * sizeof(CTradeProposalRecord)))
        records.clear();
    return records;
}

void ProposalFileWritten() {
    SFiledProposals& filed = FiledProposals();
    filed.held = false;
    filed.records.clear();
}

// Calls visit(proposal) on every sound record of "Trade.dat" in file order,
// from one read of the file (or the copy a read scope keeps), until it
// returns false.
template <typename Visit>
void WalkFiledProposals(Visit visit) {
    SFiledProposals& filed = FiledProposals();
    std::vector<CTradeProposalRecord> fresh;
    if (filed.scopes > 0 && !filed.held) {
        filed.records = ReadAllProposalRecords();
        filed.held = true;
    }
    if (filed.scopes == 0) fresh = ReadAllProposalRecords();
    const std::vector<CTradeProposalRecord>& records = filed.scopes > 0 ? filed.records : fresh;
    CTradeProposal proposal;
    for (const CTradeProposalRecord& record : records) {
        if (!IsSoundRecord(record)) continue;
        proposal.Record() = record;
        if (!visit(static_cast<const CTradeProposal&>(proposal))) return;
    }
}

// Walks every record of "Trade.dat", reading the count again before each one
// so that records appended during the walk are included; a record that
// `change` returns true for is written back.
template <typename Change>
void RewriteEachProposal(Change change) {
    for (int n = 1; n <= ReadTradeProposalCount(); ++n) {
        CTradeProposal proposal;
        if (!proposal.Read(n)) continue;  // damaged records are left alone
        if (change(proposal)) proposal.Write(n);
    }
}

std::string PlayerName(const CPlayer& player) {
    return ReadFixedBuffer(player.FirstName) + " " + ReadFixedBuffer(player.LastName);
}

// Every id of the side in the giving team's organisation.
bool GiverHoldsAll(const CTeam& giver, const std::int32_t (&side)[kTradeSlots]) {
    return std::all_of(std::begin(side), std::end(side), [&](std::int32_t id) {
        return id <= 0 || (SlotsHold(giver, kOrganisationSlots, id) && LeaguePlayer(id) != nullptr);
    });
}

int FreeOrganisationSlots(const CTeam& team) {
    return (kOrganisationSlots.End - kOrganisationSlots.First) - CountFilledSlots(team, kOrganisationSlots);
}

// Moves one side's players from giver to taker, with a line each to the
// league's and both teams' transaction logs.
void MoveSide(const std::int32_t (&side)[kTradeSlots], CTeam& giver, CTeam& taker, CTeam& proposer,
              CTeam& receiver) {
    for (std::int32_t id : side) {
        if (id <= 0) continue;
        giver.ReleasePlayer(id, false);
        taker.AddPlayer(id);
        const CPlayer* player = LeaguePlayer(id);
        const std::string line = "1     " + GetPositionAbbreviation(player->Position) + " " + PlayerName(*player);
        g_League.AppendTransaction(line);
        proposer.AppendTransaction(line);
        receiver.AppendTransaction(line);
    }
}

} // namespace

bool CTradeProposal::Read(int n) {
    if (n < 1 || RecordFileSize(TradeFilePath()) < RecordOffset(n + 1)) return false;
    CTradeProposalRecord record{};
    if (!ReadRecordAt(TradeFilePath(), RecordOffset(n), &record, sizeof record) || !IsSoundRecord(record))
        return false;
    Record() = record;
    return true;
}

bool CTradeProposal::Write(int n) const {
    if (n < 1) return false;
    ProposalFileWritten();
    return WriteRecordNumber(TradeFilePath(), n, kMaxTradeRecords, &Record(), sizeof(CTradeProposalRecord));
}

bool CTradeProposal::IsFreeOf(int playerId, int side) const {
    return !Holds(side == TRADE_SIDE_OFFERED ? Offered : Requested, playerId);
}

int CTradeProposal::CountOffered() const { return CountFilled(Offered); }
int CTradeProposal::CountRequested() const { return CountFilled(Requested); }

bool CTradeProposal::AddToSide(int playerId, int side) {
    std::int32_t* ids = side == TRADE_SIDE_OFFERED ? Offered : Requested;
    for (int i = 0; i < kTradeSlots; ++i) {
        if (ids[i] != 0) continue;
        ids[i] = playerId;
        return true;
    }
    return false;
}

bool CTradeProposal::Execute() const {
    const int p = ProposingTeam;
    const int r = ReceivingTeam;
    const int offered = CountOffered();
    const int requested = CountRequested();
    if (!IsLeagueTeamNumber(p) || !IsLeagueTeamNumber(r) || p == r || offered == 0 || requested == 0) return false;

    auto proposer = std::make_unique<CTeam>();
    auto receiver = std::make_unique<CTeam>();
    proposer->Load(p);
    receiver->Load(r);
    proposer->TeamNumber = static_cast<std::uint8_t>(p);  // names the team's own news files
    receiver->TeamNumber = static_cast<std::uint8_t>(r);
    // A player who left his team since the proposal was made, or a team
    // without room for the players it gets, would leave a player in two
    // organisations or in none: such a trade is not carried out.
    if (!GiverHoldsAll(*proposer, Offered) || !GiverHoldsAll(*receiver, Requested)) return false;
    if (FreeOrganisationSlots(*receiver) < offered || FreeOrganisationSlots(*proposer) + offered < requested)
        return false;

    const std::string pName = ReadFixedBuffer(proposer->Name);
    const std::string rName = ReadFixedBuffer(receiver->Name);
    g_League.AppendTransaction("1  Trade between " + pName + " and " + rName + " :");
    proposer->AppendTransaction("1  Trade with " + rName + " :");
    receiver->AppendTransaction("1  Trade with " + pName + " :");
    g_League.AppendTransaction("1   " + rName + " gets :");
    proposer->AppendTransaction("1   " + rName + " gets :");
    receiver->AppendTransaction("1   We get :");
    MoveSide(Offered, *proposer, *receiver, *proposer, *receiver);
    g_League.AppendTransaction("1   " + pName + " gets :");
    receiver->AppendTransaction("1   " + pName + " gets :");
    proposer->AppendTransaction("1   We get :");
    MoveSide(Requested, *receiver, *proposer, *proposer, *receiver);
    receiver->AppendTransaction(" ");
    proposer->AppendTransaction(" ");
    g_League.AppendTransaction(" ");

    proposer->AutoManage();
    receiver->AutoManage();
    proposer->Save(p);
    receiver->Save(r);

    RewriteEachProposal([this](CTradeProposal& other) {
        if (other.IsClosed) return true;
        for (const auto* side : {&Offered, &Requested})
            for (std::int32_t id : *side)
                if (id > 0 && (!other.IsFreeOf(id, TRADE_SIDE_OFFERED) || !other.IsFreeOf(id, TRADE_SIDE_REQUESTED)))
                    other.IsClosed = 1;
        return true;
    });
    return true;
}

bool CarryOutTrade(const CTradeProposal& proposal) {
    CLeagueStep step;
    // A trade refused meanwhile changes nothing; the step still commits, so
    // a step without an open league is refused with a word.
    const bool done = proposal.Execute();
    return step.Commit() && done;
}

bool AnswerTradeOffer(int n, const CTradeProposal& proposal, bool accept) {
    CLeagueStep step;
    const bool done = !accept || proposal.Execute();
    // Accepted or declined, the offer is closed; an accepted one may have
    // been closed by the trade already, with the records sharing its players.
    CTradeProposal current;
    if (current.Read(n)) {
        current.IsClosed = 1;
        current.Write(n);
    }
    return step.Commit() && done;
}

int ReadTradeProposalCount() {
    const std::int64_t size = RecordFileSize(TradeFilePath());
    if (size < static_cast<std::int64_t>(sizeof(std::int32_t))) return 0;
    std::int32_t count = 0;
    if (!ReadRecordAt(TradeFilePath(), 0, &count, sizeof count)) return 0;
    // Never more records than the file holds after its header.
    const std::int64_t held = std::max<std::int64_t>(0, size / kTradeRecordSize - 1);
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::min(held, kMaxTradeRecords)));
}

bool WriteTradeProposalCount(int count) {
    const std::int32_t value = count;
    ProposalFileWritten();
    return WriteRecordAt(TradeFilePath(), 0, &value, sizeof value);
}

bool IsPlayerFreeOfTradeProposals(int playerId) {
    bool free = true;
    WalkFiledProposals([&](const CTradeProposal& proposal) {
        if (!proposal.IsClosed &&
            (!proposal.IsFreeOf(playerId, TRADE_SIDE_OFFERED) || !proposal.IsFreeOf(playerId, TRADE_SIDE_REQUESTED)))
            free = false;
        return free;
    });
    return free;
}

bool IsNewTradeProposal(const CTradeProposal& proposal) {
    bool isNew = true;
    WalkFiledProposals([&](const CTradeProposal& filed) {
        if (filed.ProposingTeam == proposal.ProposingTeam && filed.ReceivingTeam == proposal.ReceivingTeam &&
            filed.Offered[0] == proposal.Offered[0] && filed.Requested[0] == proposal.Requested[0])
            isNew = false;
        return isNew;
    });
    return isNew;
}

CTradeProposalReadScope::CTradeProposalReadScope() { ++FiledProposals().scopes; }

CTradeProposalReadScope::~CTradeProposalReadScope() {
    if (--FiledProposals().scopes == 0) ProposalFileWritten();
}

void ExpireTradeProposals() {
    RewriteEachProposal([](CTradeProposal& proposal) {
        if (!proposal.IsClosed &&
            // A stamp from the file may be anything: compared without adding to it.
            (proposal.DayStamp < g_League.CurrentDay - kTradeProposalLifeDays || g_League.Month > 7)) {
            proposal.IsClosed = 1;
            return true;
        }
        return false;
    });
}

void SubmitTradeProposal(std::unique_ptr<CTradeProposal> proposal, const CTeam& receiving, const CTeam& proposing) {
    if (!proposal) return;
    proposal->DayStamp = g_League.CurrentDay;
    if (!receiving.IsHumanControlled) {
        proposal->Execute();
        return;
    }
    if (!IsNewTradeProposal(*proposal)) return;
    // The record goes in before the count that includes it, so a count never
    // names a record that is not there.
    const int n = ReadTradeProposalCount() + 1;
    if (!proposal->Write(n) || !WriteTradeProposalCount(n)) return;
    if (g_League.NoticeTradeOffers) {
        // A running simulation stops after the day, and the main loop opens
        // the offers of the first team told (after its password).
        g_League.TradeOfferArrived = 1;
        g_League.StopSimulationRequest = 1;
        if (g_League.HandOffCommand != kHandOffTeamOverview) {
            g_League.HandOffCommand = kHandOffTeamOverview;
            g_League.HandOffTeam = receiving.TeamNumber;
        }
        if (g_TradeView) g_TradeView->IncomingOffer(receiving.TeamNumber, proposing.TeamNumber);
    }
}

CTradeView* GetTradeView() { return g_TradeView; }
void SetTradeView(CTradeView* view) { g_TradeView = view; }
