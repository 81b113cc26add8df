#pragma once

#include <string_view>

#include "shared/machine.h"

namespace tovrik {

// The program with which the system starts.
inline constexpr std::string_view LAUNCHER_PROGRAM = "TOVRIK.EXE";

// The system's 22 programs, and the stand-ins for those outside it.
ProgramTable<Machine> all_programs();

}  // namespace tovrik
