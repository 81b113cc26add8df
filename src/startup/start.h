#pragma once

#include "shared/machine.h"

namespace tovrik {

// START: fills the shared state from the settings and the palette file, and starts the view.
NextProgram run_start(Machine& machine);

}  // namespace tovrik
