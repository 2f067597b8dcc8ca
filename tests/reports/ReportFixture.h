#pragma once
// A league folder with a "news" folder, hand-made players and one team, for
// the report writers; the report file is read back as lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "reports/ReportFile.h"
#include "support/TempFolder.h"
#include "support/TempLeagueFolder.h"

class ReportTest : public TempLeagueTest {
protected:
    ReportTest() : TempLeagueTest("test.lg", {"news"}) {}

    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
        g_League.Year = 2001;
        g_League.Month = 6;
        g_League.GamesPerTeam = 162;
        CopyToFixedBuffer("Boston", team_.Name);
        CopyToFixedBuffer("Beans", team_.Nickname);
    }
    void TearDown() override {
        team_.Players.SetSize(0);
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    // A player of the league (id = place in g_Players + 1) in the next free
    // organisation slot.
    CPlayer& NewPlayer(const std::string& first, const std::string& last) {
        auto* p = new CPlayer();
        g_Players.Add(p);
        p->PlayerId = static_cast<std::int16_t>(g_Players.GetSize());
        CopyToFixedBuffer(first, p->FirstName);
        CopyToFixedBuffer(last, p->LastName);
        p->Age = 27;
        p->Bats = p->Throws = 'R';
        for (auto& slot : team_.PlayerSlots)
            if (slot == 0) {
                slot = static_cast<std::uint16_t>(p->PlayerId);
                break;
            }
        return *p;
    }
    void PutAt(const CPlayer& p, CSlotRange range) {
        for (int s = range.First; s < range.End; ++s)
            if (team_.PlayerSlots[s] == 0) {
                team_.PlayerSlots[s] = static_cast<std::uint16_t>(p.PlayerId);
                return;
            }
    }

    static std::vector<std::string> Report() { return FileLines(ReportFilePath()); }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static int IndexOf(const std::vector<std::string>& lines, const std::string& line) {
        const auto at = std::find(lines.begin(), lines.end(), line);
        return at == lines.end() ? -1 : static_cast<int>(at - lines.begin());
    }
    // The player's link target, which starts each line that names him.
    static std::string LinkTarget(const CPlayer& p) { return JoinText("\xA7", std::to_string(p.PlayerId), ".htm"); }
    // Lines that name the player (his link target), in order.
    static int CountRows(const std::vector<std::string>& lines, const CPlayer& p) {
        const std::string target = LinkTarget(p);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.rfind(target, 0) == 0;
        }));
    }

    CTeam team_;
};
