#pragma once

#include <array>
#include <cstdint>

namespace tovrik {

inline constexpr int GLYPH_WIDTH = 8;
inline constexpr int GLYPH_HEIGHT = 16;

// One byte a row from the top down; bit 0 is the leftmost pixel.
using Glyph = std::array<std::uint8_t, GLYPH_HEIGHT>;

constexpr bool has_glyph(char character) { return character >= ' ' && character <= '~'; }

// The character must have a glyph.
const Glyph& glyph_of(char character);

}  // namespace tovrik
