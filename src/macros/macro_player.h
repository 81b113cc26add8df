#pragma once

#include "shared/machine.h"

namespace tovrik {

// ZEMBO-A: plays a macro file until it needs another program, and is started again when that one
// is done. Its place is kept in `macro_state` and in the read position of file 1.
NextProgram run_macro_player(Machine& machine);

}  // namespace tovrik
