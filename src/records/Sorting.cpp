/*
 * Holds the process-wide sort direction and position, and the text comparison and zero-bounded
 * field views that text predicates use.
 */
#include "records/Sorting.h"

#include <cstring>

int32_t g_SortDescending = 1;
int32_t g_SortPosition = 1;

int CompareSortTexts(std::string_view first, std::string_view second) {
    // char_traits<char> compares as unsigned char, which is the byte order wanted.
    const int order = first.compare(second);
    // Equal texts give 0 either way; "Lee" against "Leeds" gives -1 only when ascending.
    if (g_SortDescending == 1) return order > 0 ? -1 : 0;
    return order < 0 ? -1 : 0;
}

std::string_view FixedFieldView(const char* field, std::size_t n) {
    const void* zero = std::memchr(field, 0, n);
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : n;
    return {field, length};
}
