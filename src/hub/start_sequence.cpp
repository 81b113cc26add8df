/*
 * Decides, each time the hub starts, whether control goes straight on to another program or the
 * menu opens. The macro state is looked at first, then the code of a pending program, both kept in
 * the hand-over variables so that they survive the change of program. The menu is reached only
 * when neither sends control elsewhere.
 */
#include "hub/start_sequence.h"

#include <algorithm>

#include "hub/menu.h"
#include "hub/pending_programs.h"
#include "hub/point_entry.h"
#include "view/drawing_area.h"

namespace tovrik {
namespace {

constexpr float FORWARDED_STATES[] = {
    MACRO_STATE_WIREFRAME_PASS,           MACRO_STATE_RANGE_GRIDS_PASS,
    MACRO_STATE_FACE_GRIDS_PASS,          MACRO_STATE_SCREEN_LADDERS_PASS,
    MACRO_STATE_PERSPECTIVE_LADDERS_PASS, MACRO_STATE_POINT_LINES_PASS,
};

Outcome macro_forward(Machine& machine) {
    if (std::ranges::count(FORWARDED_STATES, machine.state.hand_over.macro_state) == 0) {
        return std::nullopt;
    }
    return machine.hand_over_to_program(MACRO_PLAYER_PROGRAM);
}

// A code that names no program stays stored.
Outcome pending_dispatch(Machine& machine) {
    float& code = machine.state.hand_over.pending_program;
    const auto pending = std::ranges::find(PENDING_PROGRAMS, code, &PendingProgram::code);
    if (pending == PENDING_PROGRAMS.end()) return std::nullopt;
    // Cleared before leaving, or the hub would start the same painter again on its next run.
    code = PENDING_NONE;
    return machine.hand_over_to_program(std::string{pending->word} + ".EXE");
}

NextProgram open_menu(Machine& machine) {
    HandOver& hand_over = machine.state.hand_over;
    clear_both_rows(machine.console);
    if (hand_over.chart_shown == 1) draw_colour_chart(machine.screen);
    // Done on the first opening only, so a later H or S choice is kept.
    if (hand_over.hide_label_set == 0) {
        hand_over.hide_label_set = 1;
        hand_over.hide_show = WORD_NEITHER;
    }
    // Comes before the menu loop, because the colour question uses the command row too.
    if (take_flag(hand_over.single_point_mode)) colour_entered_point(machine);
    return hub_menu_loop(machine);
}

}  // namespace

NextProgram hub_start_sequence(Machine& machine) {
    float& macro_state = machine.state.hand_over.macro_state;
    if (const Outcome player = macro_forward(machine)) return *player;
    // This run ends before the pending code is looked at, so the code is still stored when the
    // reload is over.
    if (macro_state == MACRO_STATE_RENDER_REQUESTED) {
        return reload_trip(machine, MACRO_STATE_RENDER_LOADING);
    }

    // The second start of a render request: the palette and view are left alone, and the pending
    // painter can start below.
    if (macro_state == MACRO_STATE_RENDER_LOADING) {
        macro_state = MACRO_STATE_RENDER_RUNNING;
    } else {
        set_palette_and_view(machine.screen, machine.state);
    }
    if (const Outcome painter = pending_dispatch(machine)) return *painter;
    return open_menu(machine);
}

}  // namespace tovrik
