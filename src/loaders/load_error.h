#pragma once

#include <string_view>

#include "platform/console.h"
#include "platform/errors.h"

namespace tovrik {

// Shows the notice on the command row, in the current colour, until any key is pressed.
void show_notice(Console& console, std::string_view notice);

void report_load_error(Console& console, const RunTimeError& error);

}  // namespace tovrik
