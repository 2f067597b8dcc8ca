/*
 * These tests show how TItemArray handles ownership. Adding, growing, inserting, removing or
 * shrinking an array never deletes the objects it points to. Only DeleteAll deletes them, skipping
 * null entries, and then empties the array.
 */
#include <gtest/gtest.h>

#include "records/ItemArray.h"

namespace {
// Counted adjusts the caller's counter in its constructor and destructor, so the counter always
// equals the number of live objects.
struct Counted : CObject {
    explicit Counted(int& alive) : alive_(alive) { ++alive_; }
    ~Counted() override { --alive_; }
    int& alive_;
};
} // namespace

TEST(ItemArray, DeleteAllDeletesNonNullElementsOnly) {
    int alive = 0;
    TItemArray<Counted> owner;
    owner.DeleteAll();
    EXPECT_EQ(owner.GetSize(), 0);
    owner.Add(new Counted(alive));
    // Growing a one-entry array to index 3 fills indices 1 and 2 with null.
    owner.SetAtGrow(3, new Counted(alive));  // entries 1 and 2 stay null
    EXPECT_EQ(owner.GetSize(), 4);
    EXPECT_EQ(owner.GetAt(1), nullptr);
    EXPECT_EQ(alive, 2);
    owner.DeleteAll();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(owner.GetSize(), 0);
}

TEST(ItemArray, ArraysNeverDeleteWhatTheyHold) {
    int alive = 0;
    TItemArray<Counted> owner;
    for (int i = 0; i < 3; ++i) owner.Add(new Counted(alive));
    {
        TItemArray<Counted> view;
        for (int i = 0; i < 3; ++i) view.Add(owner[i]);
        view.SetSize(0);
    }
    EXPECT_EQ(alive, 3);
    EXPECT_EQ(owner.GetAt(2)->alive_, 3);
    owner.DeleteAll();
    EXPECT_EQ(alive, 0);
}

TEST(ItemArray, IntItemStartsAtZeroAndEditsKeepOrder) {
    CIntItemArray numbers;
    numbers.Add(new CIntItem);
    EXPECT_EQ(numbers[0]->Value, 0);
    auto* two = new CIntItem;
    two->Value = 2;
    numbers.InsertAt(0, two);
    EXPECT_EQ(numbers[0]->Value, 2);
    numbers.RemoveAt(0);
    EXPECT_EQ(numbers[0]->Value, 0);
    // RemoveAt only drops the pointer, so the test deletes the object itself.
    delete two;
    EXPECT_EQ(numbers.GetAt(5), nullptr);
    numbers.DeleteAll();
}
