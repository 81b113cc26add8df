#pragma once

#include "platform/console.h"

namespace tovrik {

// The two text rows under the drawing area in which the programs talk to the user, in white.
inline constexpr int COMMAND_ROW = 27;
inline constexpr int STATUS_ROW = 28;
inline constexpr Attribute TEXT_ATTRIBUTE = 1;

inline void clear_both_rows(Console& console) {
    console.clear_text_row(COMMAND_ROW);
    console.clear_text_row(STATUS_ROW);
}

}  // namespace tovrik
