// Where the leaders screen puts its position buttons in each group and
// category, and that every drawing of it keeps its texts apart, inside the
// window and uncovered.
#include <map>
#include <string>

#include "display/Input.h"
#include "display/ScreenButton.h"
#include "history/LeaderFixture.h"
#include "history/screens/LeagueLeadersScreen.h"
#include "support/Headless.h"
#include "support/TextBounds.h"

namespace {

// Left and top of a button; the defaulted equality lets whole maps of places be compared in one
// EXPECT_EQ.
struct Place {
    int Left, Top;
    bool operator==(const Place&) const = default;
};

// The position buttons by caption: "All" and P to 3B in the x-380 column,
// SS to RF and DH in the x-415 column; fielding has neither "All" nor "DH".
const std::map<std::string, Place> kBattingPositions = {
    {"All", {380, 205}}, {"P", {380, 230}},  {"C", {380, 255}},  {"1B", {380, 280}},
    {"2B", {380, 305}},  {"3B", {380, 330}}, {"SS", {415, 205}}, {"LF", {415, 230}},
    {"CF", {415, 255}},  {"RF", {415, 280}}, {"DH", {415, 305}},
};
// Without "All", the pitcher takes the top place at (380, 205), and each column still steps down
// 25.
const std::map<std::string, Place> kFieldingPositions = {
    {"P", {380, 205}},  {"C", {380, 230}},  {"1B", {380, 255}}, {"2B", {380, 280}}, {"3B", {380, 305}},
    {"SS", {415, 205}}, {"LF", {415, 230}}, {"CF", {415, 255}}, {"RF", {415, 280}},
};
// The pitching cases expect this empty map, so any position button drawn in pitching fails them.
const std::map<std::string, Place> kNoPositions = {};

// Positions points at one of the maps above, which outlive every case.
struct LayoutCase {
    int Group, Category;
    const std::map<std::string, Place>* Positions;
};

// Lets gtest name a failing case by its group and category instead of dumping its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << "group " << c.Group << " category " << c.Category; }

class LeadersScreenLayout : public LeaderListTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // One batter with a .345 average and 480 plate appearances is saved on both teams, so every
    // list has a row to draw.
    void SetUp() override {
        LeaderListTest::SetUp();
        CPlayer& p = NewPlayer(1, "Al", "Abcdef");
        p.SeasonBatting.Average = 0.345;
        p.SeasonBatting.PlateAppearances = 480;
        for (int n = 1; n <= 2; ++n) Team(n).Save(n);
    }

    HeadlessDisplay screen_;
};

TEST_P(LeadersScreenLayout, PositionButtonsStandInTheirColumnsAndNoTextCollides) {
    const LayoutCase& c = GetParam();
    CLeagueLeadersScreen leaders;
    leaders.Group = c.Group;
    leaders.Category = c.Category;
    // Fielding has no "All" button, so its filter starts at 1 instead of 0.
    leaders.PositionFilter = c.Group == kLeaderFielding ? 1 : 0;
    leaders.BuildLists();
    screen_.ClearTexts();
    leaders.Draw();

    // Only commands 10 to 20, the position buttons, are kept, keyed by caption so their order in
    // Buttons does not matter.
    std::map<std::string, Place> positions;
    for (int i = 0; i < leaders.Buttons.GetSize(); ++i) {
        const CScreenButton& b = *leaders.Buttons[i];
        if (b.Command >= 10 && b.Command <= 20) positions[b.Caption] = {b.Left, b.Top};
    }
    EXPECT_EQ(positions, *c.Positions);

    ExpectTextsApartAndWhole(screen_);
    // Only category 0 of each group saves an image, giving one picture per group.
    if (c.Category == 0)
        screen_.SaveScreen("leaders-group" + std::to_string(c.Group));
}

// 8 batting categories, 7 pitching ones and a single fielding case make 16 cases.
std::vector<LayoutCase> EveryCategory() {
    std::vector<LayoutCase> cases;
    for (int category = 0; category < 8; ++category) cases.push_back({kLeaderBatting, category, &kBattingPositions});
    for (int category = 0; category < 7; ++category) cases.push_back({kLeaderPitching, category, &kNoPositions});
    cases.push_back({kLeaderFielding, 0, &kFieldingPositions});
    return cases;
}

// Names each case by group and category, such as "Pitching4"; any group that is neither batting
// nor pitching is called Fielding.
INSTANTIATE_TEST_SUITE_P(EveryGroupAndCategory, LeadersScreenLayout, ::testing::ValuesIn(EveryCategory()),
                         [](const auto& info) {
                             return std::string(info.param.Group == kLeaderBatting    ? "Batting"
                                                : info.param.Group == kLeaderPitching ? "Pitching"
                                                                                      : "Fielding") +
                                    std::to_string(info.param.Category);
                         });

} // namespace
