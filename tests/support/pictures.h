/*
 * Turns the screen into values that a test can compare, count and print, and works out by other
 * means where a point should appear. GoogleTest finds the PrintTo overloads when an expectation
 * fails.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <vector>

#include "platform/screen.h"
#include "shared/vec3.h"
#include "view/drawing_area.h"

namespace tovrik {

// The step is 25 rows, but 30 after the fifth and the tenth swatch.
inline constexpr int SWATCH_TOPS[] = {18,  43,  68,  93,  118, 148, 173, 198,
                                      223, 248, 278, 303, 328, 353, 378};

// The drawing area to the right of the colour chart.
struct Picture {
    std::vector<Attribute> pixels;

    bool operator==(const Picture&) const = default;
    auto count(int colour) const { return std::ranges::count(pixels, colour); }
    std::set<int> colours() const { return {pixels.begin(), pixels.end()}; }
};

inline Picture picture_of(const Screen& screen) {
    constexpr int RIGHT_OF_CHART = 22;
    Picture picture;
    for (int y = 0; y <= DRAWING_AREA.bottom; ++y) {
        const auto row = screen.pixels().subspan(y * SCREEN_WIDTH, SCREEN_WIDTH);
        picture.pixels.insert(picture.pixels.end(), row.begin() + RIGHT_OF_CHART, row.end());
    }
    return picture;
}

inline void PrintTo(const Picture& picture, std::ostream* out) {
    // A set yields each colour once and in rising order, so five pixels of colour 8 print as 5x8.
    for (const int colour : picture.colours())
        *out << picture.count(colour) << "x" << colour << ' ';
}

inline void PrintTo(const Vec3& v, std::ostream* out) { *out << v.x << ", " << v.y << ", " << v.z; }

// Where an ordinary pinhole camera with z up sees a point: a check on the projection that shares
// none of its formulas.
inline ScreenPoint seen_at(Vec3 point, Vec3 eye, Vec3 focal, double typed_magnifier) {
    const Vec3 e = eye - focal;
    const Vec3 back = e / length(e);
    // This vector has no length when the eye is straight above or below the focal point, so such
    // an eye must not be passed.
    const Vec3 level{-back.y, back.x, 0};
    const Vec3 right = level / length(level);
    const Vec3 raised = Vec3{0, 0, 1} - back * back.z;
    const Vec3 up = raised / length(raised);

    // For an eye at (0, -100, 0) and a focal point at the origin this is 100 - 94 = 6. A unit at
    // the focal point then covers 6 / 100 * 152 = 9.12 pixels.
    const double eye_to_plane = length(e) - dot(back, {0.94 * e.x, 0.94 * e.y, 0.95 * e.z});
    const double scale = eye_to_plane / dot(eye - point, back) * typed_magnifier * 152;
    return {to_single(320 + dot(point - eye, right) * scale),
            to_single(208 - dot(point - eye, up) * scale)};
}

}  // namespace tovrik
