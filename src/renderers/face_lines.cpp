/*
 * Rules lines on a face as rungs between opposite edges, one direction at a time. Hatching and
 * outlining work from the projected screen coordinates, while framing lines divide the edges in
 * the model and pass through the scratch line group, overwriting what was generated there.
 * Hatching uses whatever colour the caller has set; the other two set their own and leave it
 * current.
 */
#include "renderers/face_lines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "renderers/rails.h"
#include "renderers/shading.h"

namespace tovrik {
namespace {

constexpr Attribute HIDDEN_EDGE_ATTRIBUTE = 10;

void draw_framing_direction(Screen& screen, SharedState& state, Rails rails, float count) {
    RenderScratch& scratch = state.render_scratch;
    scratch.frame_rail1_start = rails.start1;
    scratch.frame_rail1_end = rails.end1;
    scratch.frame_rail2_start = rails.start2;
    scratch.frame_rail2_end = rails.end2;
    // Halves round to even in the default rounding mode, so 2.5 asks for 2 divisions. Only the top
    // is capped: a negative count generates no points, and just the closing edge is drawn.
    const float rail_divisions = std::min(std::nearbyint(count), FRAMING_COUNT_MAX);
    draw_perspective_rungs(screen, state, rails, rail_divisions, Interpolation::MULTIPLY_FIRST);
}

}  // namespace

void hatch_face(Screen& screen, const PointTable& points, Corners corners, float n,
                FamilyOrder order) {
    Rails families[] = {first_direction(corners), second_direction(corners)};
    if (order == FamilyOrder::SECOND_THEN_FIRST) std::swap(families[0], families[1]);
    for (const Rails& family : families) {
        draw_screen_rungs(screen, points, family, n, Interpolation::MULTIPLY_FIRST);
    }
}

void outline_face_edges(Screen& screen, const PointTable& points, Corners corners) {
    const auto [a1, a2, b1, b2] = corners;
    screen.set_colour(HIDDEN_EDGE_ATTRIBUTE);
    for (const auto& [from, to] : {std::pair{a1, a2}, {b1, b2}, {a1, b1}, {a2, b2}}) {
        screen.draw_line(points.on_screen(from), points.on_screen(to));
    }
}

// A negative count on either side leaves only the first direction.
void draw_framing_lines(Screen& screen, SharedState& state, int face) {
    const FaceTable& faces = state.faces;
    const float count1 = faces.face_framing1[face];
    const float count2 = faces.face_framing2[face];
    if (count1 == 0 && count2 == 0) return;

    screen.set_colour(neighbour_of(to_attribute(faces.face_colour[face])));
    // Counts of 0 and 3 draw the second direction alone. Counts of 0 and -2 fall back to the first
    // with a count of 0, which draws only edge b1-b2.
    const bool draws_second = count1 >= 0 && count2 > 0;
    const bool draws_first = count1 != 0 || !draws_second;
    const Corners corners = faces.corners(face);
    if (draws_first) draw_framing_direction(screen, state, first_direction(corners), count1);
    if (draws_second) draw_framing_direction(screen, state, second_direction(corners), count2);
}

}  // namespace tovrik
