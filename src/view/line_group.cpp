#include "view/line_group.h"

namespace tovrik {
namespace {

constexpr int CLIP_STEPS = 299;

// A generated point has no base copy to come back from.
void restore_work_point(SharedState& state, int p) {
    PointTable& points = state.points;
    const bool generated = p >= FIRST_SCRATCH_SLOT && p < UP_REFERENCE_POINT;
    points.set_work(p, generated ? points.prepared(p) : points.model(p) - state.view.focal());
}

// Slides `end` one step towards `other`. False when the line has no step left.
bool pull_in_endpoint(PointTable& points, int end, int other, int& clip_steps) {
    if (--clip_steps == 0) return false;
    const Vec3 anchor = points.work(other);
    points.set_work(end, (points.prepared(end) - anchor) * clip_steps / CLIP_STEPS + anchor);
    return true;
}

// Projects `end` from the first position that is in front. False when there is none.
bool project_end(SharedState& state, int end, int other, int& clip_steps, EngineForm form) {
    PointTable& points = state.points;
    state.hand_over.current_point = to_single(end);
    while (!is_in_front(points.work(end), state.view.plane_centre())) {
        if (!pull_in_endpoint(points, end, other, clip_steps)) {
            restore_work_point(state, end);
            points.screen_y[end] = NOT_DRAWN_MARK;
            return false;
        }
    }
    project_point(points, state.view, end, form);
    restore_work_point(state, end);
    return true;
}

// Lets the hide/show word overrule the redraw mode, and tells whether a line is to be drawn.
bool apply_hide_show(HandOver& hand_over) {
    if (hand_over.temp_lines_mode == 1) return true;
    if (hand_over.hide_show == WORD_HIDE) hand_over.redraw_mode = REDRAW_HIDDEN;
    if (hand_over.hide_show == WORD_SHOW) {
        hand_over.redraw_mode = REDRAW_SHOWN;
        hand_over.show_return = 1;
    }
    return hand_over.redraw_mode != REDRAW_HIDDEN;
}

}  // namespace

void draw_line_group(Screen& screen, SharedState& state, EngineForm form) {
    const LineGroupTable& groups = state.groups;
    const float last = groups.group_last_line[groups.current_group];
    for (float line = groups.group_first_line[groups.current_group]; line <= last; ++line) {
        const int from = round_to_int16(state.lines.line_from[line]);
        const int to = round_to_int16(state.lines.line_to[line]);

        int clip_steps = CLIP_STEPS;  // one budget for both ends
        if (!project_end(state, from, to, clip_steps, form)) continue;
        if (!project_end(state, to, from, clip_steps, form)) continue;
        map_to_screen(state.points, state.view, from);
        map_to_screen(state.points, state.view, to);

        if (form == ENGINE_FORM_GENERATOR || apply_hide_show(state.hand_over)) {
            screen.draw_line(state.points.on_screen(from), state.points.on_screen(to));
        }
    }
}

void save_generated_points(SharedState& state) {
    const double last_line = state.groups.group_last_line[state.groups.current_group];
    const double last_point = last_line * 2 - LAST_MODEL_SLOT;
    for (int p = FIRST_SCRATCH_SLOT; p <= last_point; ++p) {
        state.points.set_prepared(p, state.points.work(p));
    }
}

}  // namespace tovrik
