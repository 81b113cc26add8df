#include "renderers/rails.h"

#include <algorithm>
#include <climits>

#include "view/line_group.h"

namespace tovrik {
namespace {

// No end turns back along its rail, so the first and the last rung bound all the others.
bool all_miss(Rectangle area, std::optional<PixelLine> first, std::optional<PixelLine> last) {
    if (!first || !last) return false;
    const auto [left, right] = std::minmax({first->from.x, first->to.x, last->from.x, last->to.x});
    const auto [top, bottom] = std::minmax({first->from.y, first->to.y, last->from.y, last->to.y});
    return right < area.left || left > area.right || bottom < area.top || top > area.bottom;
}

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

void draw_screen_rungs(Screen& screen, const PointTable& points, Rails rails, float n,
                       Interpolation order) {
    if (n < 0) return;
    const ScreenRungs rungs{points, rails, n, order};
    const int last = static_cast<int>(n);
    if (all_miss(screen.view_port(), rungs.rung(0), rungs.rung(last))) return;

    // Most rungs of a fine hatch round to the same pixels as the one before.
    PixelLine previous{{INT_MAX, 0}, {0, 0}};  // out of reach, and so like no rung
    for (int k = 0; k <= last; ++k) {
        const auto rung = rungs.rung(k);
        if (!rung || *rung == previous) continue;
        screen.draw_line(*rung);
        previous = *rung;
    }
}

void draw_perspective_rungs(Screen& screen, SharedState& state, Rails rails, float n,
                            Interpolation order) {
    generate_rail_lines(screen, state, rails, n, order);
    save_generated_points(state);
    draw_line_group(screen, state, ENGINE_FORM_GENERATOR);
}

}  // namespace tovrik
