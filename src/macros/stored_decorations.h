#pragma once

#include "shared/machine.h"

namespace tovrik {

// ZEMBO-G: draws the decorations stored for the model last loaded. It needs the macro player's
// file number and tables, so it ends a macro that is waiting.
NextProgram run_stored_decorations(Machine& machine);

}  // namespace tovrik
