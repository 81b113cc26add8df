/*
 * Builds the table that maps program names to the functions that run them. Loaders and renderers
 * are entered from their own lists, one program for each element, while the others are named one
 * by one. The launcher resets the shared state before it hands over.
 */
#include "programs/programs.h"

#include <string>

#include "hub/start_sequence.h"
#include "loaders/loader.h"
#include "macros/macro_player.h"
#include "macros/stored_decorations.h"
#include "outside/stand_ins.h"
#include "renderers/render_faces.h"
#include "startup/start.h"
#include "view/main_entry.h"

namespace tovrik {
namespace {

NextProgram run_launcher(Machine& machine) {
    machine.set_graphics_mode();
    machine.state = SharedState{};
    machine.state.capacities = {POINT_CAPACITY, FACE_CAPACITY};
    // The table ignores letter case, so this names the same entry as "START.EXE".
    return machine.hand_over_to_program("start.exe");
}

}  // namespace

ProgramTable<Machine> all_programs() {
    ProgramTable<Machine> programs;
    programs.add(LAUNCHER_PROGRAM, run_launcher);
    programs.add("START.EXE", run_start);
    programs.add(MAIN_PROGRAM, main_entry);
    for (const LoaderKind& kind : LOADERS) {
        // The stored function keeps a reference to the list's element, not a copy, so the element
        // must outlive the table.
        programs.add(std::string{kind.data_type} + ".EXE",
                     [&kind](Machine& machine) { return run_loader(machine, kind); });
    }
    programs.add(HUB_PROGRAM, hub_start_sequence);
    for (const Renderer& renderer : RENDERERS) {
        programs.add(renderer.program, [&renderer](Machine& machine) {
            return render_faces(machine, renderer.params);
        });
    }
    programs.add("ZT1.EXE", render_faces_two_pass);
    programs.add(MACRO_PLAYER_PROGRAM, run_macro_player);
    programs.add("ZEMBO-G.EXE", run_stored_decorations);
    add_stand_ins(programs);
    return programs;
}

}  // namespace tovrik
