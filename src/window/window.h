#pragma once

#include <memory>

#include "platform/terminal.h"

namespace tovrik {

// The screen in a desktop window, with its keyboard. Throws std::runtime_error if there is no
// display to open it on.
std::unique_ptr<Terminal> open_window();

}  // namespace tovrik
