#include "renderers/area_fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "renderers/enclosure.h"

namespace tovrik {
namespace {

using Outline = std::array<ScreenPoint, 4>;

Outline outline_of(const SharedState& state) {
    const auto corner = [&](int i) {
        return state.points.on_screen(state.render_scratch.quad_corner[i]);
    };
    return {corner(1), corner(2), corner(3), corner(4)};
}

float distance(ScreenPoint a, ScreenPoint b) {
    const double dx = double{a.x} - b.x;
    const double dy = double{a.y} - b.y;
    return to_single(std::sqrt(dx * dx + dy * dy));
}

float path_length(ScreenPoint a, ScreenPoint b, ScreenPoint c, ScreenPoint d) {
    return to_single(double{distance(a, b)} + distance(b, c) + distance(c, d) + distance(d, a));
}

ScreenPoint centre_of(const Outline& q) {
    return {to_single((double{q[0].x} + q[1].x + q[2].x + q[3].x) / 4),
            to_single((double{q[0].y} + q[1].y + q[2].y + q[3].y) / 4)};
}

// An outline with a corner out of reach is not drawn whole, and so encloses nothing.
std::optional<Enclosure> enclosure_of(const Outline& outline) {
    if (!std::ranges::all_of(outline, is_in_reach)) return std::nullopt;
    std::array<Pixel, 4> corners{};
    std::ranges::transform(outline, corners.begin(), nearest_pixel);
    return Enclosure{corners};
}

}  // namespace

void choose_outline_order(SharedState& state, int face) {
    PerFace& quad_corner = state.render_scratch.quad_corner;
    const Corners corners = state.faces.corners(face);
    quad_corner[1] = corners.a1;
    quad_corner[2] = corners.a2;
    quad_corner[3] = corners.b1;
    quad_corner[4] = corners.b2;

    const auto [a1, a2, b1, b2] = outline_of(state);
    const float len1 = path_length(a1, a2, b1, b2);
    const float len2 = path_length(a1, a2, b2, b1);
    const float len3 = path_length(a1, b1, a2, b2);
    if (len1 < len2 && len1 < len3) return;
    std::swap(quad_corner[3], quad_corner[len2 < len3 ? 4 : 2]);
}

void fill_face_area(Screen& screen, const SharedState& state, Attribute pre_fill_colour,
                    Attribute fill_colour) {
    const Outline outline = outline_of(state);
    const auto enclosure = enclosure_of(outline);
    const ScreenPoint seed = centre_of(outline);
    // The seed of a thin face can round to a pixel outside it, from where a flood has no bounds.
    const bool floods = enclosure && enclosure->contains(nearest_pixel(seed));

    for (const Attribute colour : {pre_fill_colour, fill_colour}) {
        screen.set_colour(colour);
        for (int i = 0; i < 4; ++i) screen.draw_line(outline[i], outline[(i + 1) % 4]);
        if (floods) screen.flood_fill(nearest_pixel(seed), colour, colour);
    }
    // This is what guarantees the result. The floods alone miss what older pixels in their colours
    // wall off, and all of a face whose seed is off the screen.
    if (enclosure) enclosure->fill(screen, fill_colour);
}

}  // namespace tovrik
