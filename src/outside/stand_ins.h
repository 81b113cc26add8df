#pragma once

#include "shared/machine.h"

namespace tovrik {

// The menus offer programs of the same family that are not part of this system. This adds a
// stand-in for each, which does none of its work but goes where the caller expects it to go.
void add_stand_ins(ProgramTable<Machine>& programs);

}  // namespace tovrik
