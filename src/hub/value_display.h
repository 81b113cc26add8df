#pragma once

#include "shared/machine.h"

namespace tovrik {

// Shows the view's numbers until any key is pressed.
Outcome show_view_values(Machine& machine);

// Shows them a last time: "S" goes back to the menu, any other key ends the system.
Outcome show_closing_screen(Machine& machine);

}  // namespace tovrik
