/*
 * Reads one section of decorations into the shared tables and draws it from there, with SECTIONS
 * tying each kind to its reader, drawer, cursor and reload state. Reading leaves `record_index`
 * one past the last entry, and drawing stops at that mark. The sections reuse `record_index` and
 * some of the tables, so each must be drawn before the next is read.
 */
#include "macros/sections.h"

#include "macros/drawers.h"

namespace tovrik {
namespace {

// Reads the fields in the order of the template arguments. The end record is read at full width
// too: a ladder's takes six numbers, even though its first is 0.
template <auto FIRST, auto... REST>
float read_into(TextFile& file, MacroTables& tables, int index) {
    (tables.*FIRST)[index] = file.read_number_field();
    (((tables.*REST)[index] = file.read_number_field()), ...);
    return (tables.*FIRST)[index];
}

using T = MacroTables;
constexpr auto read_range = read_into<&T::range_first_face, &T::range_last_face,
                                      &T::range_face_step, &T::range_colour, &T::range_colour_step>;
constexpr auto read_grid = read_into<&T::grid_face, &T::entry_colour>;
constexpr auto read_ladder = read_into<&T::rail1_start, &T::rail2_start, &T::rail1_end,
                                       &T::rail2_end, &T::rung_count, &T::entry_colour>;
constexpr auto read_line = read_into<&T::line_point_a, &T::line_point_b, &T::entry_colour>;

}  // namespace

const std::array<MacroSection, 5> SECTIONS{{
    {read_range, draw_range_grids, &MacroProgress::range_grid_cursor, MACRO_STATE_RANGE_GRIDS_PASS},
    {read_grid, draw_face_grid, &MacroProgress::face_grid_cursor, MACRO_STATE_FACE_GRIDS_PASS},
    {read_ladder, draw_screen_ladder, &MacroProgress::screen_ladder_cursor,
     MACRO_STATE_SCREEN_LADDERS_PASS},
    {read_ladder, draw_perspective_ladder, &MacroProgress::perspective_ladder_cursor,
     MACRO_STATE_PERSPECTIVE_LADDERS_PASS},
    {read_line, draw_point_lines, &MacroProgress::point_line_cursor, MACRO_STATE_POINT_LINES_PASS},
}};

// Three entries and the end record leave `record_index` at 4; an empty section leaves it at 1 and
// gives false.
bool read_macro_section(TextFile& file, SharedState& state, const MacroSection& section) {
    file.read_text_field();  // the label
    float& index = state.macro.record_index;
    index = 1;
    while (section.read_record(file, state.sections, round_to_int16(index)) != 0) ++index;
    return index > 1;
}

void apply_grid_divisions(SharedState& state, const MacroSection& section) {
    if (section.reload_state == MACRO_STATE_RANGE_GRIDS_PASS)
        state.render.fill_steps = state.macro.grid1_divisions;
    if (section.reload_state == MACRO_STATE_FACE_GRIDS_PASS)
        state.macro.face_grid_steps = state.macro.grid2_divisions;
}

// With `record_index` at 4 and the cursor at 0 this draws entries 1, 2 and 3.
void draw_section(Screen& screen, SharedState& state, const MacroSection& section, float& cursor) {
    while (++cursor < state.macro.record_index) {
        section.draw_entry(screen, state, round_to_int16(cursor));
    }
    cursor = 0;
}

}  // namespace tovrik
