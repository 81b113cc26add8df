#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/errors.h"

// All rounding is to the nearest integer, halves to even.

namespace tovrik {

// Where an expression, evaluated in double, is stored.
constexpr float to_single(double value) { return static_cast<float>(value); }

inline int round_to_int16(double value) {
    if (!(value >= INT16_MIN - 0.5 && value < INT16_MAX + 0.5)) fail(ERROR_OVERFLOW);
    return static_cast<int>(std::lrint(value));
}

inline std::int32_t round_to_int32(double value) {
    if (!(value >= INT32_MIN - 0.5 && value < INT32_MAX + 0.5)) fail(ERROR_OVERFLOW);
    return static_cast<std::int32_t>(std::lrint(value));
}

using Attribute = std::uint8_t;
inline constexpr Attribute LAST_ATTRIBUTE = 15;

// Any number can serve as a colour: it is rounded and held to the sixteen attributes.
inline Attribute to_attribute(double colour) {
    if (!(colour > 0)) return 0;
    return static_cast<Attribute>(std::lrint(std::min<double>(colour, LAST_ATTRIBUTE)));
}

}  // namespace tovrik
