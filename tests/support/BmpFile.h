#pragma once
// Picture files made by tests: a BMP file's bytes, to write where a logo or
// a picture is read from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// A BMP file: the file header, the 40-byte info header of a picture of the
// size and bits per pixel given, then `pixelBytes` zero bytes.
inline std::string BmpFile(std::int32_t width, std::int32_t height, std::uint16_t depth, std::size_t pixelBytes) {
    std::string bytes(54 + pixelBytes, '\0');
    const auto put = [&bytes](std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, static_cast<std::uint32_t>(bytes.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, depth, 2);
    return bytes;
}

// The same with every row of the picture in it (a negative height is a
// picture stored top down), all zero bytes: a black picture, large rather
// than forged.
inline std::string BmpFileWithEveryRow(std::int32_t width, std::int32_t height, std::uint16_t depth) {
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * depth + 31) / 32 * 4;
    return BmpFile(width, height, depth, rowBytes * static_cast<std::size_t>(std::abs(height)));
}
