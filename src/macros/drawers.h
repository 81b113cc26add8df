#pragma once

#include "platform/screen.h"
#include "shared/shared_state.h"

// Each draws one entry of its section from the section tables, over the picture and at the
// coordinates that the view's last pass left.

namespace tovrik {

void draw_range_grids(Screen& screen, SharedState& state, int entry);
void draw_face_grid(Screen& screen, SharedState& state, int entry);
void draw_screen_ladder(Screen& screen, SharedState& state, int entry);
void draw_perspective_ladder(Screen& screen, SharedState& state, int entry);
void draw_point_lines(Screen& screen, SharedState& state, int entry);

}  // namespace tovrik
