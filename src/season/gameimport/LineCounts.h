#pragma once
// A count of a statistics line known by its place and width (one or two
// bytes, unsigned), so that tables of counts can be read and written by one
// piece of code whatever line they belong to.
#include <cstddef>
#include <cstdint>
#include <cstring>

struct SLineCount {
    std::size_t Offset;
    std::size_t Size;
};
#define VELK_LINE_COUNT(Line, field) SLineCount{offsetof(Line, field), sizeof(Line::field)}

inline std::uint32_t ReadLineCount(const void* line, const SLineCount& count) {
    std::uint32_t value = 0;  // little-endian: the low bytes take the field
    std::memcpy(&value, static_cast<const unsigned char*>(line) + count.Offset, count.Size);
    return value;
}
inline void WriteLineCount(void* line, const SLineCount& count, std::uint32_t value) {
    std::memcpy(static_cast<unsigned char*>(line) + count.Offset, &value, count.Size);
}
