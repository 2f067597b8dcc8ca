#include "records/ItemArray.h"

void CItemArray::DeleteAll() {
    // Delete while the array still holds the elements; no destructor may
    // touch the array being emptied, so iterate by index over a stable size.
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
        delete items_[i];
        items_[i] = nullptr;
    }
    SetSize(0);
}
