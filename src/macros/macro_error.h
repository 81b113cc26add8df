#pragma once

#include "loaders/load_error.h"
#include "shared/machine.h"

namespace tovrik {

// A slip in a macro or a decoration costs the rest of it, never the picture.
inline NextProgram abandon_macro(Machine& machine, const RunTimeError& error) {
    machine.screen.set_colour(TEXT_ATTRIBUTE);
    report_load_error(machine.console, error);
    machine.files.close_file(FILE_1);
    machine.state.hand_over.macro_state = MACRO_STATE_IDLE;
    return machine.hand_over_to_program(HUB_PROGRAM);
}

}  // namespace tovrik
