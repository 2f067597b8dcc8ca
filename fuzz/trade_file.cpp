// Feeds arbitrary bytes as "Trade.dat" of a league of four teams and twenty
// players: the count never names more records than the file holds, a record
// is taken only when every team and player it names is the league's, and the
// end of a day's expiry closes proposals in place without growing the file.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FuzzMain.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/RecordIo.h"
#include "teams/TradeProposal.h"

namespace {
volatile long g_Sink = 0;
constexpr int kTeams = 4;
constexpr int kPlayers = 20;
}

VELK_FUZZ_FILE_TARGET("-max_len=1300", [](const std::uint8_t* data, std::size_t size) {
    if (g_Players.GetSize() != kPlayers) {
        g_Players.DeleteAll();
        for (int id = 1; id <= kPlayers; ++id) {
            auto* player = new CPlayer();
            player->PlayerId = static_cast<std::int16_t>(id);
            g_Players.Add(player);
        }
    }
    g_League = CLeague();
    g_League.TeamCount = kTeams;
    // The date comes from the input's first bytes, as any day of a season.
    g_League.CurrentDay = static_cast<std::int16_t>(size > 0 ? data[0] + 1 : 100);
    g_League.Month = static_cast<std::int16_t>(size > 1 ? data[1] % 12 + 1 : 5);
    const std::string path = LeaguePath(fname::kTrades);
    fuzzleague::WriteFile(path, 0, data, size);

    const int count = ReadTradeProposalCount();
    if (count < 0 || (count > 0 && std::int64_t{count + 1} * kTradeRecordSize > RecordFileSize(path))) std::abort();
    long sum = 0;
    for (int n = -1; n <= count + 1; ++n) {
        CTradeProposal proposal;
        if (!proposal.Read(n)) continue;
        if (n < 1 || n > count + 1) std::abort();
        for (int team : {proposal.ProposingTeam, proposal.ReceivingTeam})
            if (team < 1 || team > kTeams) std::abort();
        for (int i = 0; i < kTradeSlots; ++i)
            if (proposal.Offered[i] < 0 || proposal.Offered[i] > kPlayers || proposal.Requested[i] < 0 ||
                proposal.Requested[i] > kPlayers)
                std::abort();
        sum += proposal.CountOffered() + proposal.CountRequested();
    }
    sum += IsPlayerFreeOfTradeProposals(size > 2 ? data[2] % (kPlayers + 1) : 1) ? 1 : 0;
    ExpireTradeProposals();
    if (RecordFileSize(path) != static_cast<std::int64_t>(size)) std::abort();
    for (int n = 1; n <= count; ++n) {
        CTradeProposal proposal;
        if (proposal.Read(n) && !proposal.IsClosed && g_League.Month > 7) std::abort();
    }
    g_Sink = sum;
})
