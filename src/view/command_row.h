#pragma once

#include "shared/machine.h"
#include "view/passes.h"

namespace tovrik {

// Goes where a pass has said: to the hub, or on in the view with a fresh status row.
Outcome finish_pass(Machine& machine, PassEnd end);

// Takes the view's commands until one of them leaves it.
NextProgram run_command_row(Machine& machine);

}  // namespace tovrik
