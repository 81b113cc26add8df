#pragma once

#include <vector>

#include "renderers/renderer_params.h"
#include "shared/shared_state.h"

namespace tovrik {

// The slots of the range that hold a face, from the lowest. The sort also uses them as its ranks.
std::vector<int> occupied_slots(const FaceTable& faces, const RendererParams& params);

// Measures each face from the eye.
void compute_face_depths(SharedState& state, const RendererParams& params);

// Gives each rank its face in `face_draw_order`, using up the keys.
void order_faces(SharedState& state, const RendererParams& params);

// The nearest key sorts the nearest face into the lowest rank; the other keys the farthest.
constexpr bool sorts_ascending(const RendererParams& params) {
    return params.depth_key == DEPTH_KEY_NEAREST;
}

}  // namespace tovrik
