// The byte layout that .bmp and .ico pictures share: little-endian header
// fields, and pixel rows padded to whole 32-bit words. One definition for the
// reader, the generator that writes the files and the test that checks them.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace tessimo::assets {

// The unsigned little-endian field of `bytes` bytes (1..4) at `at`.
inline std::uint32_t ReadLe(const QByteArray& b, qsizetype at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | std::uint8_t(b[at + i]);
    }
    return v;
}

// Bytes in one stored row of `width` pixels at `bits` bits per pixel.
constexpr int Stride(int width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

} // namespace tessimo::assets
