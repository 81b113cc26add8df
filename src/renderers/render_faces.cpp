/*
 * Paints faces so that nearer ones cover farther ones, with no test per pixel. Each paint measures
 * the depths, sorts the faces into ranks, then visits the ranks from far to near, filling each
 * face and adding its lines before going on to the next. The steps hand their results on through
 * the shared state, so their order is fixed. A two-pass picture repeats the whole sequence for
 * each range of faces.
 */
#include "renderers/render_faces.h"

#include <algorithm>

#include "renderers/area_fill.h"
#include "renderers/depth_order.h"
#include "renderers/face_lines.h"
#include "renderers/shading.h"

namespace tovrik {
namespace {

constexpr Attribute HIDDEN_FILL_ATTRIBUTE = 1;
constexpr Attribute HIDDEN_PREFILL_ATTRIBUTE = 2;

void fill_face(Screen& screen, SharedState& state, const RendererParams& params, int face) {
    const bool hidden_line = params.colour_mode == COLOUR_MODE_HIDDEN;
    const Attribute colour =
        hidden_line ? HIDDEN_FILL_ATTRIBUTE : to_attribute(state.faces.face_colour[face]);
    if (params.fill_method == FILL_AREA) {
        const Attribute pre_fill = hidden_line ? HIDDEN_PREFILL_ATTRIBUTE : neighbour_of(colour);
        // The fill is not told which face to paint, so this must run first, for the same face.
        choose_outline_order(state, face);
        fill_face_area(screen, state, pre_fill, colour);
    } else {
        screen.set_colour(colour);
        hatch_face(screen, state.points, state.faces.corners(face), state.render.fill_steps);
    }
}

// Counts down before use: a start of 15 gives the first face 14 and the next 13. Once the counter
// falls below 1, the remaining faces all get 1. The result replaces the face's stored colour.
void colour_by_rank(FaceTable& faces, int face, float& rank_counter) {
    rank_counter -= 1;
    faces.face_colour[face] = std::max(rank_counter, 1.0f);
}

void draw_faces_back_to_front(Screen& screen, SharedState& state, const RendererParams& params) {
    FaceTable& faces = state.faces;
    std::vector<int> ranks = occupied_slots(faces, params);
    // Ranks arrive lowest first. With the nearest key the lowest rank holds the nearest face, so
    // ranks 1, 2, 3 must be visited as 3, 2, 1.
    if (sorts_ascending(params)) std::ranges::reverse(ranks);

    float rank_counter = state.render.gradient_start;
    for (const int rank : ranks) {
        const int face = round_to_int16(state.depths.face_draw_order[rank]);
        switch (params.colour_mode) {
            case COLOUR_MODE_FACE:
                // Shading compares the facing, and both the fill and the framing lines read the
                // shaded colour. The framing lines come last, or the fill would cover them.
                compute_facing(faces, face);
                shade_face(faces, state.render, face);
                fill_face(screen, state, params, face);
                draw_framing_lines(screen, state, face);
                break;
            case COLOUR_MODE_HIDDEN:
                fill_face(screen, state, params, face);
                outline_face_edges(screen, state.points, faces.corners(face));
                break;
            case COLOUR_MODE_RANK:
                colour_by_rank(faces, face, rank_counter);
                fill_face(screen, state, params, face);
                break;
        }
    }
}

void paint(Screen& screen, SharedState& state, const RendererParams& params) {
    if (params.colour_mode == COLOUR_MODE_FACE) screen.set_colour(state.groups.group_colour[1]);
    compute_face_depths(state, params);
    // Sorting uses up the keys, so they have to be measured afresh for every paint.
    order_faces(state, params);
    state.render.fill_steps = params.fill_steps_setting;
    draw_faces_back_to_front(screen, state, params);

    if (params.colour_mode == COLOUR_MODE_HIDDEN) {
        // These renderers leave `framing_index` one rank past the last that they visit.
        state.build.framing_index =
            to_single(sorts_ascending(params) ? params.face_first - 1 : params.face_last + 1);
        screen.set_colour(HIDDEN_FILL_ATTRIBUTE);
    }
}

}  // namespace

NextProgram render_faces(Machine& machine, const RendererParams& params) {
    paint(machine.screen, machine.state, params);
    return return_from_renderer(machine);
}

NextProgram render_faces_two_pass(Machine& machine) {
    // Depth counts only within a pass: the second paints over the first even where its faces are
    // farther away.
    for (const RendererParams& pass : TWO_PASSES) paint(machine.screen, machine.state, pass);
    return return_from_renderer(machine);
}

NextProgram return_from_renderer(const Machine& machine) {
    const bool macro_waits = machine.state.hand_over.macro_state == MACRO_STATE_RENDER_RUNNING;
    return machine.hand_over_to_program(macro_waits ? MACRO_PLAYER_PROGRAM : HUB_PROGRAM);
}

}  // namespace tovrik
