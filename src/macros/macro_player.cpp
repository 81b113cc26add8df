/*
 * Plays a macro file as a cycle of pieces, leaving whenever a piece needs another program and
 * going on with the next piece when it is started again. `play` takes the saved state, opens the
 * file for a new macro or draws the section it left for, and then reads on until a piece returns a
 * program. Between two starts the group's type and name, the tables and the record count stay in
 * the shared state, so a section is read before the reload and drawn after it.
 */
#include "macros/macro_player.h"

#include <algorithm>
#include <utility>

#include "macros/macro_error.h"
#include "macros/sections.h"
#include "platform/letter_case.h"
#include "startup/key_search.h"
#include "view/drawing_area.h"

// A group is its header, the first four decoration sections, the wire-frame section and the point
// lines. Each function that reads a piece returns the program that the piece needs, if any.

namespace tovrik {
namespace {

TextFile& macro_file(Machine& machine) { return machine.files.text_file(FILE_1); }

// The type will be started as a program, so a file must not be free to name any other.
void select_group_model(SharedState& state) {
    const std::string& type = state.macro.macro_data_type;
    const auto is_it = [&](std::string_view known) { return same_ignoring_case(type, known); };
    // The type is checked before either hand-over field is written, so a refused one leaves them
    // as they were.
    if (std::ranges::none_of(DATA_TYPES, is_it)) fail(ERROR_FILE_NOT_FOUND, type);
    state.hand_over.data_type = type;
    state.hand_over.data_name = state.macro.macro_data_name;
}

NextProgram render_request(Machine& machine, float renderer_selector) {
    select_group_model(machine.state);
    machine.state.hand_over.pending_program = renderer_selector;
    machine.state.hand_over.macro_state = MACRO_STATE_RENDER_REQUESTED;
    return machine.hand_over_to_program(HUB_PROGRAM);
}

float read_labelled_number(Machine& machine) {
    machine.state.hand_over.hide_show = WORD_HIDE;
    macro_file(machine).read_text_field();
    return macro_file(machine).read_number_field();
}

// All three text fields are read before the name is tested, so the closing GROUPEND record is read
// as three fields too. A selector of 0 asks for no render, and the player goes straight on to the
// first decorations.
Outcome read_group_header(Machine& machine) {
    TextFile& file = macro_file(machine);
    const std::string group_name = file.read_text_field();
    machine.state.macro.macro_data_type = file.read_text_field();
    machine.state.macro.macro_data_name = file.read_text_field();
    if (group_name == "GROUPEND") {
        machine.files.close_file(FILE_1);
        return machine.hand_over_to_program(HUB_PROGRAM);
    }
    const float renderer_selector = read_labelled_number(machine);
    if (renderer_selector == 0) return std::nullopt;
    return render_request(machine, renderer_selector);
}

Outcome read_decorations(Machine& machine, const MacroSection& section) {
    machine.state.hand_over.hide_show = WORD_HIDE;
    if (!read_macro_section(macro_file(machine), machine.state, section)) return std::nullopt;
    select_group_model(machine.state);
    apply_grid_divisions(machine.state, section);
    return reload_trip(machine, section.reload_state);
}

Outcome read_wire_frame_section(Machine& machine) {
    // This call sets `hide_show` to hide, so the switch to show below has to come after it.
    if (read_labelled_number(machine) == 0) return std::nullopt;
    select_group_model(machine.state);

    HandOver& hand_over = machine.state.hand_over;
    hand_over.resume_swatches = hand_over.resume_status = 0;
    hand_over.single_point_mode = hand_over.temp_lines_mode = 0;
    machine.state.view.eye_is_relative = machine.state.view.up_ref_done = 1;
    hand_over.hide_show = WORD_SHOW;
    return reload_trip(machine, MACRO_STATE_WIREFRAME_PASS);
}

// The pieces of a group in order, each known by the state in which the player comes back from it.
// The first is the header, since that is what asks for the renderer.
constexpr auto PIECES = std::to_array({
    MACRO_STATE_RENDER_RUNNING,
    MACRO_STATE_RANGE_GRIDS_PASS,
    MACRO_STATE_FACE_GRIDS_PASS,
    MACRO_STATE_SCREEN_LADDERS_PASS,
    MACRO_STATE_PERSPECTIVE_LADDERS_PASS,
    MACRO_STATE_WIREFRAME_PASS,
    MACRO_STATE_POINT_LINES_PASS,
});

// Gives null for the header and the wire-frame piece, which have no entry in SECTIONS;
// `read_piece` deals with those two before it dereferences the result.
const MacroSection* decorations_of(float piece) {
    const auto section = std::ranges::find(SECTIONS, piece, &MacroSection::reload_state);
    return section == SECTIONS.end() ? nullptr : &*section;
}

Outcome read_piece(Machine& machine, float piece) {
    if (piece == MACRO_STATE_RENDER_RUNNING) return read_group_header(machine);
    if (piece == MACRO_STATE_WIREFRAME_PASS) return read_wire_frame_section(machine);
    return read_decorations(machine, *decorations_of(piece));
}

// There is no end test: index 7 wraps to piece 0, the header of the next group, and the loop ends
// when a piece returns a program or an error is thrown.
NextProgram read_on_from(Machine& machine, std::size_t piece) {
    for (;; ++piece) {
        if (const Outcome next = read_piece(machine, PIECES[piece % PIECES.size()])) return *next;
    }
}

void open_macro(Machine& machine) {
    SharedState& state = machine.state;
    machine.files.open_file("data\\zembo-" + state.hand_over.macro_name + ".txt", FILE_1);
    KeySearch{macro_file(machine)}
        .find_key("MACROGROUPS:")
        .read_numbers(state.macro.grid1_divisions, state.macro.grid2_divisions);
}

NextProgram play(Machine& machine) {
    SharedState& state = machine.state;
    // The state is idle from here on unless a piece sets a new one, so after GROUPEND the next
    // start opens a macro afresh.
    const float left_at = std::exchange(state.hand_over.macro_state, MACRO_STATE_IDLE);
    const auto piece = std::ranges::find(PIECES, left_at);
    if (piece == PIECES.end()) {
        open_macro(machine);
        return read_on_from(machine, 0);
    }
    if (const MacroSection* section = decorations_of(left_at)) {
        draw_section(machine.screen, state, *section, state.macro.*section->cursor);
    }
    // Back from the face grids, at index 2, this reads on from index 3, the screen ladders.
    return read_on_from(machine, piece - PIECES.begin() + 1);
}

}  // namespace

NextProgram run_macro_player(Machine& machine) {
    set_palette_and_view(machine.screen, machine.state);
    // `draw_section` counts up from 0, and an error thrown in the middle of one leaves its cursor
    // part-way.
    for (const MacroSection& section : SECTIONS) machine.state.macro.*section.cursor = 0;
    try {
        return play(machine);
    } catch (const RunTimeError& error) {
        return abandon_macro(machine, error);
    }
}

}  // namespace tovrik
