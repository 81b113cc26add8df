#pragma once

#include "loaders/loader_kind.h"
#include "shared/machine.h"

namespace tovrik {

// Builds the model named by the hand-over variables and sends it through the transform program to
// the view. A bad file is reported, and the view gets the blocks that were complete.
NextProgram run_loader(Machine& machine, const LoaderKind& kind);

// Leaves a model of four empty blocks, none of them closed.
void clear_model(SharedState& state);

}  // namespace tovrik
