#pragma once

#include <optional>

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

// The rungs 0 to `n`, spaced evenly on the screen.
class ScreenRungs {
public:
    ScreenRungs(const PointTable& points, Rails rails, float n, Interpolation order)
        : start1_{widen(points.on_screen(rails.start1))},
          end1_{widen(points.on_screen(rails.end1))},
          start2_{widen(points.on_screen(rails.start2))},
          end2_{widen(points.on_screen(rails.end2))},
          n_{n},
          order_{order} {}

    // Nothing if an end is out of reach.
    std::optional<PixelLine> rung(int k) const {
        return nearest_line(narrow(interpolate(start1_, end1_, k, n_, order_)),
                            narrow(interpolate(start2_, end2_, k, n_, order_)));
    }

private:
    // A fine hatch spends most of its time dividing, and this divides x and y in one go.
    using XY [[gnu::vector_size(16)]] = double;

    static XY widen(ScreenPoint point) { return XY{point.x, point.y}; }
    static ScreenPoint narrow(XY point) { return {to_single(point[0]), to_single(point[1])}; }

    XY start1_, end1_, start2_, end2_;
    double n_;
    Interpolation order_;
};

// Draws those rungs in the current colour. `n` is not 0, and at most 32767.
void draw_screen_rungs(Screen& screen, const PointTable& points, Rails rails, float n,
                       Interpolation order);

// Draws rungs spaced evenly in the model, so that they crowd with distance. `n` is a whole number,
// at most `FRAMING_COUNT_MAX`. The rungs take the place of any model lines from line 801 on.
void draw_perspective_rungs(Screen& screen, SharedState& state, Rails rails, float n,
                            Interpolation order);

}  // namespace tovrik
