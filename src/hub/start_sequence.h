#pragma once

#include "shared/machine.h"

namespace tovrik {

// DIDEDOD, the hub: passes on a request that is under way, or else shows its menu.
NextProgram hub_start_sequence(Machine& machine);

}  // namespace tovrik
