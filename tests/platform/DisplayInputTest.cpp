/*
 * Tests the platform event queue: events come out in posting order, PeekEvent leaves them and
 * TakeEvent removes them, and an idle handler runs when a peek finds the queue empty.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"

namespace {

struct QueueFixture : ::testing::Test {
    // Each test starts and ends with an empty queue and no idle handler, so neither leaks into the
    // next test.
    void SetUp() override { plat::ClearEvents(); }
    void TearDown() override {
        plat::SetIdleHandler({});
        plat::ClearEvents();
    }
};

using DisplayInput = QueueFixture;

TEST_F(DisplayInput, PeekLeavesTheEventTakeRemovesIt) {
    plat::Event posted{plat::EventKind::KeyDown};
    posted.key = plat::key::Enter;
    posted.x = 7;
    plat::PostEvent(posted);
    plat::PostEvent({plat::EventKind::KeyUp});
    plat::Event e;
    ASSERT_TRUE(plat::PeekEvent(e));
    EXPECT_EQ(e.kind, plat::EventKind::KeyDown);
    ASSERT_TRUE(plat::TakeEvent(e));
    EXPECT_EQ(e.key, plat::key::Enter);
    EXPECT_EQ(e.x, 7);
    ASSERT_TRUE(plat::TakeEvent(e));
    EXPECT_EQ(e.kind, plat::EventKind::KeyUp);
    EXPECT_FALSE(plat::TakeEvent(e));
}

TEST_F(DisplayInput, IdleHandlerRunsOnEmptyQueueAndMayPost) {
    int calls = 0;
    plat::SetIdleHandler([&] {
        ++calls;
        plat::PostEvent({plat::EventKind::Close});
    });
    plat::Event e;
    // The handler posts during this peek, yet the peek still reports nothing; the posted event is
    // taken by the next call.
    EXPECT_FALSE(plat::PeekEvent(e));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(plat::TakeEvent(e));  // what the handler posted
    EXPECT_EQ(e.kind, plat::EventKind::Close);
    plat::FetchEvents();  // never calls the handler
    EXPECT_EQ(calls, 1);
}

} // namespace
