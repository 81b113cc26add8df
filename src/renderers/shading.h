#pragma once

#include "shared/shared_state.h"

namespace tovrik {

// Which way a face looks once its box's quarter turns are applied. An odd side or turn leaves the
// facing as it was.
void compute_facing(FaceTable& faces, int face);

// Moves the stored colour of a face that looks towards the shade or the light. Nothing undoes
// this but loading the model again.
void shade_face(FaceTable& faces, const RenderSettings& settings, int face);

// The next attribute up, for framing lines and the pre-fill; for the last one, the next down.
Attribute neighbour_of(Attribute colour);

}  // namespace tovrik
