#pragma once

#include <cmath>
#include <optional>

namespace tovrik {

// A position on the screen before rounding: x runs to the right and y down, in pixels.
struct ScreenPoint {
    float x;
    float y;
};

struct Pixel {
    int x;
    int y;

    bool operator==(const Pixel&) const = default;
};

// All four edges belong to the rectangle.
struct Rectangle {
    int left;
    int top;
    int right;
    int bottom;

    bool contains(Pixel p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    bool operator==(const Rectangle&) const = default;
};

// Just over a billion. Within it, the product of two differences of coordinates fits in 64 bits.
inline constexpr float PIXEL_REACH = 1 << 30;

// Nothing for a point that is out of reach or not a number.
inline std::optional<Pixel> nearest_pixel(ScreenPoint point) {
    if (!(std::abs(point.x) < PIXEL_REACH && std::abs(point.y) < PIXEL_REACH)) return std::nullopt;
    return Pixel{static_cast<int>(std::lrint(point.x)), static_cast<int>(std::lrint(point.y))};
}

}  // namespace tovrik
