#pragma once

#include "platform/screen.h"
#include "shared/shared_state.h"

namespace tovrik {

// Puts the face's corners into `quad_corner` in the order with the shortest outline on the screen,
// which is the one that does not cross itself.
void choose_outline_order(SharedState& state, int face);

// Leaves the outline through `quad_corner`, and all that it encloses, in the fill colour.
void fill_face_area(Screen& screen, const SharedState& state, Attribute pre_fill_colour,
                    Attribute fill_colour);

}  // namespace tovrik
