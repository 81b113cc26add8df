#pragma once

#include "platform/screen.h"
#include "shared/shared_state.h"

// Hatching, framing lines and ladders are all rungs between two rails: rung k of n joins the points
// k/n of the way along each.

namespace tovrik {

// Point numbers.
struct Rails {
    float start1, end1;
    float start2, end2;
};

// Rungs from edge a1-a2 to edge b1-b2.
inline Rails first_direction(Corners c) { return {c.a1, c.b1, c.a2, c.b2}; }

// Rungs from edge a1-b1 to edge a2-b2.
inline Rails second_direction(Corners c) { return {c.a1, c.a2, c.b1, c.b2}; }

// The renderers multiply first and the ladders divide first. The two can differ in the last bit,
// and so by a pixel.
enum class Interpolation { MULTIPLY_FIRST, DIVIDE_FIRST };

template <typename Position>
Position interpolate(Position start, Position end, double k, double n, Interpolation order) {
    if (order == Interpolation::MULTIPLY_FIRST) return (end - start) * k / n + start;
    return (end - start) / n * k + start;
}

// Calls `visit(from, to)` for the rungs 0 to `n`, spaced evenly on the screen.
void for_each_screen_rung(const PointTable& points, Rails rails, float n, Interpolation order,
                          auto visit) {
    const ScreenPoint start1 = points.on_screen(rails.start1), end1 = points.on_screen(rails.end1);
    const ScreenPoint start2 = points.on_screen(rails.start2), end2 = points.on_screen(rails.end2);
    for (double k = 0; k <= n; ++k) {
        const auto along = [&](ScreenPoint start, ScreenPoint end) {
            return ScreenPoint{to_single(interpolate<double>(start.x, end.x, k, n, order)),
                               to_single(interpolate<double>(start.y, end.y, k, n, order))};
        };
        visit(along(start1, end1), along(start2, end2));
    }
}

// Draws those rungs in the current colour.
void draw_screen_rungs(Screen& screen, const PointTable& points, Rails rails, float n,
                       Interpolation order);

// Draws rungs spaced evenly in the model, so that they crowd with distance. `n` is a whole number,
// at most `FRAMING_COUNT_MAX`. The rungs take the place of any model lines from line 801 on.
void draw_perspective_rungs(Screen& screen, SharedState& state, Rails rails, float n,
                            Interpolation order);

}  // namespace tovrik
