#pragma once

#include <string_view>

#include "shared/machine.h"

namespace tovrik {

// How the view's and the hub's dialogue differ on the screen.
struct DialogueForm {
    std::string_view name_prompt;
    int blanks_after_name;
};

inline constexpr DialogueForm VIEW_DIALOGUE{"number ", 80};
inline constexpr DialogueForm HUB_DIALOGUE{"name ", 75};

// Asks for a model and starts its loader, to be followed by a pass in `redraw_mode`. An escape
// changes nothing.
Outcome ask_data_type(Machine& machine, const DialogueForm& form, float redraw_mode);

}  // namespace tovrik
