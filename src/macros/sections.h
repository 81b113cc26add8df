#pragma once

#include <array>

#include "platform/screen.h"
#include "platform/text_file.h"
#include "shared/shared_state.h"

namespace tovrik {

// A kind of decoration: in a file it is a label, records of numbers, and an end record whose first
// number is 0.
struct MacroSection {
    // Reads a record into the tables, and returns its first number.
    float (*read_record)(TextFile&, MacroTables&, int index);
    void (*draw_entry)(Screen&, SharedState&, int index);
    float MacroProgress::*cursor;
    // What the macro player leaves in `macro_state` while the model is reloaded for the section.
    float reload_state;
};

// In the order of a file.
extern const std::array<MacroSection, 5> SECTIONS;

// Tells whether the section has any entries.
bool read_macro_section(TextFile& file, SharedState& state, const MacroSection& section);

// Gives a section of grids the step count that the file set for it.
void apply_grid_divisions(SharedState& state, const MacroSection& section);

// Draws the section last read. `cursor` counts the entries, from 0 and back to 0.
void draw_section(Screen& screen, SharedState& state, const MacroSection& section, float& cursor);

}  // namespace tovrik
