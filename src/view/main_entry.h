#pragma once

#include "shared/machine.h"

namespace tovrik {

// MAIN, the view: runs the pass that the hand-over variables ask for, and then either returns to
// the hub or takes commands.
NextProgram main_entry(Machine& machine);

}  // namespace tovrik
