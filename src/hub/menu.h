#pragma once

#include "shared/machine.h"

namespace tovrik {

// Takes the hub's commands until one of them leaves it.
NextProgram hub_menu_loop(Machine& machine);

}  // namespace tovrik
