#pragma once
// What the batting and pitching conversions share in filling a player's 25
// history slots from database rows.
#include <string>

#include "records/Player.h"
#include "records/TextHelpers.h"

// Hands out the slot of each row's season: a season other than the last
// one seen takes the next slot; -1 once all 25 are taken.
class CHistorySlotCursor {
public:
    int SlotFor(int year) {
        if (slot_ < 0 || year != year_) {
            year_ = year;
            ++slot_;
        }
        return slot_ < kHistorySlots ? slot_ : -1;
    }

private:
    int slot_ = -1;
    int year_ = 0;
};

// The slot's team text, a blank and the team code in capitals added, cut
// to the field's 15 characters.
template <std::size_t N>
void AppendHistoryTeam(char (&teams)[N], const std::string& team) {
    CopyToFixedBuffer(ReadFixedBuffer(teams) + " " + ToUpperText(team), teams);
}

// Slots whose year is not 0.
template <typename Slot>
int CountUsedSlots(const Slot (&slots)[kHistorySlots]) {
    int used = 0;
    for (const Slot& slot : slots) used += slot.Year != 0 ? 1 : 0;
    return used;
}
