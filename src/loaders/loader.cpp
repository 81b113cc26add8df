/*
 * Loads a model in two runs of the same program. The first clears the old model, reads the file
 * and leaves for the transform program with the file still open. The second finds the
 * transform_done flag, closes the file and goes on to the main program. If reading fails, the
 * error is shown, the unfinished blocks lose their faces, and control goes to the main program
 * directly.
 */
#include "loaders/loader.h"

#include "loaders/load_error.h"
#include "loaders/model_file.h"

namespace tovrik {
namespace {

void clear_faces_from(int first_slot, FaceTable& faces) {
    for (int f = first_slot; f <= LAST_MODEL_SLOT; ++f) {
        faces.set_corners(f, {});
        faces.face_colour[f] = faces.face_side[f] = faces.face_turn[f] = faces.face_facing[f] = 0;
        faces.face_framing1[f] = faces.face_framing2[f] = 0;
    }
}

NextProgram return_from_transform(Machine& machine) {
    machine.files.close_file(FILE_2);
    return machine.hand_over_to_program(MAIN_PROGRAM);
}

// The view does not project a block that was never closed, so a renderer must not find its faces.
NextProgram error_exit(Machine& machine) {
    // With 401 as the first unclosed slot, faces 401 to 800 are emptied and the earlier ones stay.
    // If all blocks were closed, the slot lies past the end and nothing is cleared.
    clear_faces_from(round_to_int16(machine.state.layout.first_unclosed_slot), machine.state.faces);
    machine.files.close_file(FILE_2);
    return machine.hand_over_to_program(MAIN_PROGRAM);
}

NextProgram load_sequence(Machine& machine, const LoaderKind& kind) {
    HandOver& hand_over = machine.state.hand_over;
    // Has to come before the file is opened: it sets the first unclosed slot to 1, so a file that
    // cannot be opened leaves no faces of the previous model.
    clear_model(machine.state);
    try {
        machine.files.open_file("DATA\\" + hand_over.model_label() + ".txt", FILE_2);
        read_model_file(machine.files.text_file(FILE_2), kind, machine.state);
        hand_over.transform_caller = kind.data_type;
        return machine.hand_over_to_program("VORSTAL.EXE");  // which may read on in the file
    } catch (const RunTimeError& error) {
        // A macro can leave the colour 0, in which text cannot be seen.
        if (machine.screen.colour() == 0) machine.screen.set_colour(TEXT_ATTRIBUTE);
        report_load_error(machine.console, error);
        return error_exit(machine);
    }
}

}  // namespace

NextProgram run_loader(Machine& machine, const LoaderKind& kind) {
    if (take_flag(machine.state.hand_over.transform_done)) return return_from_transform(machine);
    return load_sequence(machine, kind);
}

void clear_model(SharedState& state) {
    // Assigns the whole layout, so the members not named here are reset as well.
    state.layout = {.point_layout_mode = POINT_LAYOUT_FOUR_BLOCKS, .first_unclosed_slot = 1};
    state.groups.group_line_count = {};
    clear_faces_from(1, state.faces);
    for (int slot = 1; slot <= LAST_MODEL_SLOT; ++slot) {
        state.points.create_point(slot, {});
        state.cubes.cube_turn[slot] = 0;
    }
    for (int box = 1; box <= BOX_COUNT; ++box) state.cubes.cube_colour[box] = 0;
}

}  // namespace tovrik
