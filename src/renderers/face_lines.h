#pragma once

#include "platform/screen.h"
#include "shared/shared_state.h"

// The three ways of ruling lines on a face.

namespace tovrik {

enum class FamilyOrder { FIRST_THEN_SECOND, SECOND_THEN_FIRST };

// Two crossing families of n + 1 lines in the current colour.
void hatch_face(Screen& screen, const PointTable& points, Corners corners, float n,
                FamilyOrder order = FamilyOrder::FIRST_THEN_SECOND);

// The four edges of a hidden-line face.
void outline_face_edges(Screen& screen, const PointTable& points, Corners corners);

// The lines that the face's two framing counts ask for, in perspective and one attribute up.
void draw_framing_lines(Screen& screen, SharedState& state, int face);

}  // namespace tovrik
