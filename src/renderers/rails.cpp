#include "renderers/rails.h"

#include <optional>

#include "view/line_group.h"

namespace tovrik {
namespace {

// Draws the last rung straight from the screen coordinates, and makes the others the scratch group.
void generate_rail_lines(Screen& screen, SharedState& state, Rails rails, float n,
                         Interpolation order) {
    PointTable& points = state.points;
    state.groups.current_group = SCRATCH_GROUP;
    screen.draw_line(points.on_screen(rails.end1), points.on_screen(rails.end2));
    state.groups.group_first_line[SCRATCH_GROUP] = FIRST_SCRATCH_SLOT;
    state.groups.group_last_line[SCRATCH_GROUP] = LAST_MODEL_SLOT + n;

    const auto divide_rail = [&](float start, float end, float first_point, auto& line_ends) {
        for (float k = 0; k < n; ++k) {
            points.set_work(first_point + k,
                            interpolate(points.work(start), points.work(end), k, n, order));
            line_ends[FIRST_SCRATCH_SLOT + k] = first_point + k;
        }
    };
    divide_rail(rails.start1, rails.end1, FIRST_SCRATCH_SLOT, state.lines.line_from);
    divide_rail(rails.start2, rails.end2, FIRST_SCRATCH_SLOT + n, state.lines.line_to);
}

}  // namespace

// Most rungs of a fine hatch round to the same pixels as the one before, and need no drawing.
void draw_screen_rungs(Screen& screen, const PointTable& points, Rails rails, float n,
                       Interpolation order) {
    std::optional<Pixel> last_start, last_end;
    for_each_screen_rung(points, rails, n, order, [&](ScreenPoint from, ScreenPoint to) {
        const auto start = nearest_pixel(from);
        const auto end = nearest_pixel(to);
        if (!start || !end || (start == last_start && end == last_end)) return;
        screen.draw_pixel_line(*start, *end);
        last_start = start;
        last_end = end;
    });
}

void draw_perspective_rungs(Screen& screen, SharedState& state, Rails rails, float n,
                            Interpolation order) {
    generate_rail_lines(screen, state, rails, n, order);
    save_generated_points(state);
    draw_line_group(screen, state, ENGINE_FORM_GENERATOR);
}

}  // namespace tovrik
