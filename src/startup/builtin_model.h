#pragma once

#include "shared/shared_state.h"

namespace tovrik {

// Builds the axis glyph, which the view shows until a model is loaded.
void build_builtin_model(SharedState& state);

}  // namespace tovrik
