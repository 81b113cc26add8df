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

struct PixelLine {
    Pixel from;
    Pixel to;

    bool operator==(const PixelLine&) const = default;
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

inline bool is_in_reach(ScreenPoint point) {
    return std::abs(point.x) < PIXEL_REACH && std::abs(point.y) < PIXEL_REACH;
}

// The point must be in reach.
inline Pixel nearest_pixel(ScreenPoint point) {
    return {static_cast<int>(std::lrint(point.x)), static_cast<int>(std::lrint(point.y))};
}

inline std::optional<PixelLine> nearest_line(ScreenPoint from, ScreenPoint to) {
    if (!is_in_reach(from) || !is_in_reach(to)) return std::nullopt;
    return PixelLine{nearest_pixel(from), nearest_pixel(to)};
}

}  // namespace tovrik
