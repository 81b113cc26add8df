#pragma once

#include "platform/console.h"
#include "shared/shared_state.h"

namespace tovrik {

enum class ViewSource { TYPED, CODE };

// Takes a new view, with the eye still absolute. The very first one is the default view and asks
// nothing; an answer that is no view code leads to the typed entry.
void enter_view(Console& console, SharedState& state, ViewSource source);

// Nudges an absolute view away from the zeros and coincidences that have no up direction.
void normalise_view(ViewSettings& view);

void make_eye_relative(ViewSettings& view);

}  // namespace tovrik
