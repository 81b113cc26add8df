#pragma once

#include "platform/screen.h"
#include "shared/shared_state.h"
#include "view/projection.h"

namespace tovrik {

// Projects, clips and draws the lines of `current_group` in the current colour. In the view form
// the hide/show word and the redraw mode decide whether the lines are drawn or only projected.
void draw_line_group(Screen& screen, SharedState& state, EngineForm form);

// Gives the generated points of `current_group` the prepared copies that clipping needs.
void save_generated_points(SharedState& state);

}  // namespace tovrik
