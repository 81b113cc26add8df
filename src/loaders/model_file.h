#pragma once

#include "loaders/loader_kind.h"
#include "platform/text_file.h"
#include "shared/shared_state.h"

namespace tovrik {

// Reads a model file into a cleared model. `first_unclosed_slot` moves on as each block of boxes is
// closed, so after a failure it tells how much of the model is whole.
void read_model_file(TextFile& file, const LoaderKind& kind, SharedState& state);

}  // namespace tovrik
