/*
 * Runs one visit to the view. The palette and view port are set first; then a resume flag leads
 * straight to the status row, or a requested pass runs and its PassEnd goes to finish_pass. If
 * that names a next program, the visit ends there, otherwise the command row takes over.
 */
#include "view/main_entry.h"

#include "view/command_row.h"
#include "view/drawing_area.h"
#include "view/line_group.h"
#include "view/passes.h"
#include "view/status_row.h"

namespace tovrik {
namespace {

void prepare_screen(Screen& screen, const HandOver& hand_over) {
    // The two small requests return to the hub without redrawing the model, so clearing here would
    // lose the picture.
    if (hand_over.single_point_mode == 0 && hand_over.temp_lines_mode == 0) {
        screen.set_colour(TEXT_ATTRIBUTE);
        screen.clear_view_port();
    }
    draw_colour_chart(screen);
}

// The hub clears the request when it has used the result.
PassEnd run_single_point_pass(SharedState& state) {
    const int point = round_to_int16(state.hand_over.current_point);
    project_point(state.points, state.view, point, ENGINE_FORM_VIEW);
    return PassEnd::IN_HUB;
}

PassEnd run_temporary_lines_pass(Screen& screen, SharedState& state) {
    save_generated_points(state);
    draw_line_group(screen, state, ENGINE_FORM_VIEW);
    // Cleared once drawn, or the next visit would take this branch again instead of a full pass.
    state.hand_over.temp_lines_mode = 0;
    return PassEnd::IN_HUB;
}

PassEnd run_requested_pass(Machine& machine) {
    SharedState& state = machine.state;
    const HandOver& hand_over = state.hand_over;
    const bool keeps_view =
        hand_over.redraw_mode == REDRAW_HIDDEN || hand_over.redraw_mode == REDRAW_SHOWN;

    if (!keeps_view) prepare_screen(machine.screen, hand_over);
    if (hand_over.single_point_mode == 1) return run_single_point_pass(state);
    if (hand_over.temp_lines_mode == 1) return run_temporary_lines_pass(machine.screen, state);

    // Both full passes walk the groups, so the line ranges are brought up to date before either
    // starts.
    compute_group_ranges(state.groups);
    if (keeps_view) return run_stored_view_pass(machine);
    return run_new_view_pass(machine, ViewSource::TYPED);
}

}  // namespace

NextProgram main_entry(Machine& machine) {
    HandOver& hand_over = machine.state.hand_over;
    set_palette_and_view(machine.screen, machine.state);

    if (take_flag(hand_over.resume_swatches)) {
        show_status_full(machine);
    } else if (take_flag(hand_over.resume_status)) {
        show_status_row(machine);
    } else if (const Outcome next = finish_pass(machine, run_requested_pass(machine))) {
        return *next;
    }
    return run_command_row(machine);
}

}  // namespace tovrik
