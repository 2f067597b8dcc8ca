// Every way the rotation's notice can give (with the players a full roster
// sends down first) is read whole in the notice box:
// nothing of it is left out, and no page's or button's name is broken over
// two rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/NoticeText.h"
#include "support/Headless.h"
#include "teams/TeamReadiness.h"

namespace {

TEST(RotationNoticeLayout, EveryWayIsReadWholeInTheBox) {
    HeadlessDisplay screen;
    const std::vector<std::string> names = {"\"Generate Auto-Staff\"", "\"Pitching staff\"", "\"Transactions\"",
                                            "\"Rotation Size\""};
    for (int size = 3; size <= 5; ++size)
        for (int fills = 0; fills <= size; ++fills)
            for (int room = 0; room <= size - fills; ++room) {
                const std::string way = RotationFillingWay(size, fills, room);
                SCOPED_TRACE(way);
                const NoticeLayout layout = LayOutNoticeLines(
                    {"Port Saint Lucienne's rotation lacks starters:", "no pitcher in spots 1, 2, 3, 4 and 5!", way});
                std::string shown;
                for (const NoticeRow& row : layout.Rows) {
                    EXPECT_EQ(row.Text.find("..."), std::string::npos) << row.Text;
                    shown += (shown.empty() ? "" : " ") + row.Text;
                }
                EXPECT_NE(shown.find(way), std::string::npos);
                for (const std::string& name : names) {
                    if (way.find(name) == std::string::npos) continue;
                    bool whole = false;
                    for (const NoticeRow& row : layout.Rows) whole = whole || row.Text.find(name) != std::string::npos;
                    EXPECT_TRUE(whole) << name;
                }
            }
}

} // namespace
