#pragma once

#include "shared/machine.h"
#include "view/view_entry.h"

// A pass projects the whole model, and so leaves the screen coordinates that the renderers and the
// decorations work from.

namespace tovrik {

enum class PassEnd { IN_VIEW, IN_HUB };

// These two need the working coordinates absolute, and leave them relative.
PassEnd run_new_view_pass(Machine& machine, ViewSource source);
PassEnd run_stored_view_pass(Machine& machine);

// The end of every pass: draws the ten groups from points that are already prepared.
PassEnd draw_groups(Screen& screen, SharedState& state);

// Makes the working coordinates absolute again.
void restore_points(SharedState& state);

void compute_group_ranges(LineGroupTable& groups);

}  // namespace tovrik
