/*
 * Draws the decorations of one model in a single run: it looks up the model's block in the file by
 * its label, then reads and draws the sections one after another without leaving for a reload.
 * File 1 is closed and control goes to the hub whether this succeeds or a `RunTimeError` stops it.
 */
#include "macros/stored_decorations.h"

#include "macros/macro_error.h"
#include "macros/sections.h"
#include "startup/key_search.h"

namespace tovrik {
namespace {

// Point lines count in a cursor of their own here; the other sections use the one named in
// SECTIONS.
float& cursor_of(const MacroSection& section, MacroProgress& macro) {
    const bool is_point_lines = section.cursor == &MacroProgress::point_line_cursor;
    return is_point_lines ? macro.point_line_cursor_stored : macro.*section.cursor;
}

void draw_decoration_block(TextFile& file, Screen& screen, SharedState& state) {
    MacroProgress& macro = state.macro;
    macro.macro_data_name = state.hand_over.model_label() + ".txt";
    KeySearch{file}.find_key(macro.macro_data_name);
    file.read_numbers(macro.grid1_divisions, macro.grid2_divisions);

    for (const MacroSection& section : SECTIONS) {
        // An empty section has still been read past its end record, so the file stands at the next
        // label.
        if (!read_macro_section(file, state, section)) continue;
        apply_grid_divisions(state, section);
        draw_section(screen, state, section, cursor_of(section, macro));
    }
}

}  // namespace

NextProgram run_stored_decorations(Machine& machine) {
    SharedState& state = machine.state;
    machine.files.close_file(FILE_1);
    state.hand_over.macro_state = MACRO_STATE_IDLE;
    for (const MacroSection& section : SECTIONS) cursor_of(section, state.macro) = 0;
    try {
        machine.files.open_file("data\\zembo-g.txt", FILE_1);
        draw_decoration_block(machine.files.text_file(FILE_1), machine.screen, state);
    } catch (const RunTimeError& error) {
        return abandon_macro(machine, error);
    }
    machine.files.close_file(FILE_1);
    return machine.hand_over_to_program(HUB_PROGRAM);
}

}  // namespace tovrik
