#pragma once

#include "platform/screen.h"
#include "shared/shared_state.h"

namespace tovrik {

inline constexpr Rectangle DRAWING_AREA{0, 0, 639, 415};

// Puts back the system's palette and view port, whatever the program before did to them.
void set_palette_and_view(Screen& screen, SharedState& state);

void clear_drawing_area(Screen& screen, float fill);

// The fifteen swatches at the left edge.
void draw_colour_chart(Screen& screen);

}  // namespace tovrik
