#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PlayerScreenFixture.h"
#include "players/screens/ContractOfferScreen.h"
#include "players/screens/PlayerScreen.h"
#include "support/FileErrorLog.h"
#include "teams/Contracts.h"

namespace {

// Buttons of the popup with the salary panel (the minor-league form has
// none and its submit button higher up).
constexpr int kSalaryX = 460, kSalaryY = 453;
constexpr int kYearsX = 460, kYearsY = 478;
constexpr int kMinorSubmitX = 510, kMinorSubmitY = 497;
constexpr int kOfferExtensionX = 175, kOfferExtensionY = 690;

class ContractOfferScreenUse : public PlayerScreenTest {
protected:
    void SetUp() override {
        PlayerScreenTest::SetUp();
        if (!Loaded()) return;
        g_League.InFreeAgency = 0;
        Team().Cash = 100'000'000;
    }
    // A listed player of the team that does (or does not) only qualify for a
    // minor-league contract, on a major-league contract without extension.
    CPlayer* Listed(bool minorLeaguer) {
        for (int i = 0; i < Team().Players.GetSize(); ++i) {
            CPlayer* p = Team().Players.GetAt(i);
            if (!p || QualifiesForMinorLeagueContract(*p) != minorLeaguer) continue;
            p->HasMajorContract() = 1;
            p->Extension = CContractDemand{};
            return p;
        }
        return nullptr;
    }
};

TEST_F(ContractOfferScreenUse, SalaryAndLengthBelowTheMinimumAreRefused) {
    if (!Loaded()) return;
    CPlayer* p = Listed(false);
    ASSERT_NE(p, nullptr);
    CContractOfferScreen offer(Team(), *p, true);
    offer.Draw();
    Screen().Click(kSalaryX, kSalaryY);
    Answer("99999");
    Screen().Key(KEY_ESCAPE);  // the notice
    Screen().Click(kYearsX, kYearsY);
    Answer("");
    Screen().Key(KEY_ESCAPE);
    Screen().Click(kSalaryX, kSalaryY);
    Answer("1500000");
    Screen().Key(KEY_ESCAPE);  // the popup
    offer.Run();
    EXPECT_EQ(g_ScreenCommand, 0);
    EXPECT_TRUE(Screen().HasText("MAKE CONTRACT OFFER"));
    EXPECT_TRUE(Screen().HasText("EXTENTION OFFER"));
    EXPECT_TRUE(Screen().HasText("The minimum is $ 100.000 !"));
    EXPECT_TRUE(Screen().HasText("The minimum is 1 year !"));
    EXPECT_TRUE(Screen().HasText("$1.500.000"));
    EXPECT_EQ(offer.Talk.Offer.Salary, 1'500'000);
    EXPECT_EQ(offer.Talk.Offer.Years, 0);
    EXPECT_FALSE(offer.Talk.IsOfferMade);
    EXPECT_EQ(p->ExtensionSalary(), 0);  // cancelled: nothing agreed
    Screen().SaveScreen("contract-offer");
}

TEST_F(ContractOfferScreenUse, MinorLeaguerSignsHisExtensionFromThePlayerScreen) {
    if (!Loaded()) return;
    CPlayer* p = Listed(true);
    if (!p) GTEST_SKIP() << "no minor-league player on team 1";
    Screen().Click(kOfferExtensionX, kOfferExtensionY);
    Screen().Click(kMinorSubmitX, kMinorSubmitY);
    Screen().RightClick(500, 300);
    ShowPlayerScreen(*p, &Team());
    EXPECT_TRUE(Screen().HasText("I will agree to a minor league contract."));
    EXPECT_TRUE(Screen().HasText("SIGN EXTENTION"));
    EXPECT_EQ(p->Extension.IsMinorLeagueDeal, 1);
    // The screen shows the agreed extension and no further offer.
    EXPECT_TRUE(Screen().HasText("EXTENTION"));
    EXPECT_NE(TeamTransactions().find("has been signed to a contract extention,"), std::string::npos);
    const std::string stored = StoredRecord(p->PlayerId);
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(kPlayerRecordSize));
    EXPECT_EQ(stored[11664], 1);  // the extension block's minor-league flag
}

// The talks, his record and the team's are one step: one whose commit fails
// (a folder at the journal) is told, writes none of it, and reads the league
// and the team back, so the extension is not agreed in memory either.
TEST_F(ContractOfferScreenUse, AnExtensionWhoseStepFailsIsToldAndReadBack) {
    if (!Loaded()) return;
    CPlayer* p = Listed(true);
    if (!p) GTEST_SKIP() << "no minor-league player on team 1";
    const int id = p->PlayerId;
    const std::string before = StoredRecord(id);
    const std::string transactions = TeamTransactions();
    const std::filesystem::path journal = LeaguePath(fname::kCommitJournal);
    std::filesystem::create_directory(journal);
    {
        FileErrorLog errors;
        Screen().Click(kOfferExtensionX, kOfferExtensionY);
        Screen().Click(kMinorSubmitX, kMinorSubmitY);
        Screen().RightClick(500, 300);
        EXPECT_FALSE(ShowPlayerScreen(*p, &Team()));  // p is stale from here on
        EXPECT_TRUE(errors.Mentions(fname::kCommitJournal));
    }
    std::filesystem::remove(journal);
    EXPECT_EQ(StoredRecord(id), before);
    EXPECT_EQ(TeamTransactions(), transactions);
    const CPlayer* again = Team().FindPlayer(id);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Extension.IsMinorLeagueDeal, 0);
}

TEST_F(ContractOfferScreenUse, ClosingTheWindowInThePopupLeavesEverything) {
    if (!Loaded()) return;
    CPlayer* p = Listed(false);
    ASSERT_NE(p, nullptr);
    const std::string before = StoredRecord(p->PlayerId);
    const std::string transactions = TeamTransactions();
    Screen().Click(kOfferExtensionX, kOfferExtensionY);
    Screen().CloseWindow();
    EXPECT_TRUE(ShowPlayerScreen(*p, &Team()));  // nothing read back
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    EXPECT_EQ(TeamTransactions(), transactions);
    EXPECT_TRUE(Screen().HasText("MAKE CONTRACT OFFER"));
    EXPECT_EQ(StoredRecord(p->PlayerId), before);
}

} // namespace
