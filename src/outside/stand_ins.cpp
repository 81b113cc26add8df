/*
 * Registers programs that only hand control on, so that a hand-over to one of these names still
 * finds something to run. Except for the first, each shows a notice and then calls the hand-back
 * that suits its callers: the renderer's return, the hub, the view or the main program.
 */
#include "outside/stand_ins.h"

#include <algorithm>
#include <string>

#include "loaders/load_error.h"
#include "loaders/loader.h"
#include "renderers/render_faces.h"

namespace tovrik {
namespace {

// Marks the transformation as done and goes back to the program named in `transform_caller`,
// without a notice.
NextProgram leave_untransformed(Machine& machine) {
    machine.state.hand_over.transform_done = 1;
    return machine.hand_over_to_program(machine.state.hand_over.transform_caller + ".EXE");
}

NextProgram back_to_hub(Machine& machine) { return machine.hand_over_to_program(HUB_PROGRAM); }

NextProgram back_to_view(Machine& machine) {
    machine.state.hand_over.resume_status = 1;
    return machine.hand_over_to_program(MAIN_PROGRAM);
}

NextProgram back_from_colours(Machine& machine) {
    const bool from_view = take_flag(machine.state.hand_over.colour_from_view);
    return from_view ? back_to_view(machine) : back_to_hub(machine);
}

NextProgram on_with_no_model(Machine& machine) {
    clear_model(machine.state);
    return machine.hand_over_to_program(MAIN_PROGRAM);
}

// The lambda copies `name` and `hand_back`, as both may be temporaries that are gone when the
// program runs. "PLANE" is registered as "PLANE.EXE" but shown without the ending, while "U.EXE"
// keeps it in both places.
void add_absent(ProgramTable<Machine>& programs, const std::string& name,
                const ProgramTable<Machine>::Program& hand_back) {
    programs.add(name.ends_with(".EXE") ? name : name + ".EXE", [=](Machine& machine) {
        machine.screen.set_colour(TEXT_ATTRIBUTE);
        machine.console.clear_text_row(COMMAND_ROW);
        show_notice(machine.console, name + " NOT INSTALLED");
        return hand_back(machine);
    });
}

}  // namespace

void add_stand_ins(ProgramTable<Machine>& programs) {
    programs.add("VORSTAL.EXE", leave_untransformed);
    for (const char* painter : {"T1", "T2", "T3", "U1", "U2", "U3", "YT1"}) {
        add_absent(programs, painter, return_from_renderer);
    }
    for (const char* tool : {"T.EXE", "U.EXE", "PLANE", "FRAME", "ROUTINES"}) {
        add_absent(programs, tool, back_to_hub);
    }
    add_absent(programs, "ARROWS", back_to_view);
    add_absent(programs, "COLOR", back_from_colours);
    for (const std::string_view type : DATA_TYPES) {
        const bool is_ours = std::ranges::count(LOADERS, type, &LoaderKind::data_type) > 0;
        if (!is_ours) add_absent(programs, std::string{type}, on_with_no_model);
    }
}

}  // namespace tovrik
