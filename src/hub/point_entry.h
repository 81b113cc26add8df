#pragma once

#include "shared/machine.h"

namespace tovrik {

// Asks for a point until it lies in front of the image plane, and sends it to the view.
Outcome enter_point(Machine& machine);

// When the view has projected the point: asks for a colour and draws the dot.
void colour_entered_point(Machine& machine);

}  // namespace tovrik
