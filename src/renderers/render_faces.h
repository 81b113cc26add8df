#pragma once

#include "renderers/renderer_params.h"
#include "shared/machine.h"

// The renderers paint the faces far to near over the picture, at the screen coordinates that the
// view's last pass left.

namespace tovrik {

NextProgram render_faces(Machine& machine, const RendererParams& params);
NextProgram render_faces_two_pass(Machine& machine);

// To the macro that asked for the picture, or else to the hub.
NextProgram return_from_renderer(const Machine& machine);

}  // namespace tovrik
