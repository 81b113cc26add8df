#pragma once

#include "shared/shared_state.h"

// The geometry of one point. All positions are relative to the focal point. The image plane stands
// across the line of sight, about a twentieth of the way from the eye to the focal point.

namespace tovrik {

// The view draws the model; the generator form draws framing lines and ladders.
enum EngineForm { ENGINE_FORM_VIEW, ENGINE_FORM_GENERATOR };

void compute_image_plane(ViewSettings& view);

// On the focal point's side of the image plane, or on the plane itself.
bool is_in_front(Vec3 relative, Vec3 plane_centre);

// From the working coordinates of point `p` to its hit and its image coordinates. The up reference
// must have been projected first.
void project_point(PointTable& points, const ViewSettings& view, int p, EngineForm form);

// From the image coordinates of point `p` to its place on the screen.
void map_to_screen(PointTable& points, const ViewSettings& view, int p);

}  // namespace tovrik
