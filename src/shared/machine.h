#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/console_platform.h"
#include "platform/program_table.h"
#include "shared/shared_state.h"
#include "shared/text_rows.h"

namespace tovrik {

// All that survives a hand-over.
struct Machine : ConsolePlatform {
    using ConsolePlatform::ConsolePlatform;

    // What a program returns to have `name` run next. Fails if there is no such program.
    NextProgram hand_over_to_program(std::string_view name) const {
        return {programs.find(name).name};
    }

    SharedState state;
    ProgramTable<Machine> programs;
};

// What a command leads to: another program, or nothing if its own program goes on.
using Outcome = std::optional<NextProgram>;

// Has the model loaded and projected for a macro. The trip ends in the hub, at `macro_state`.
NextProgram reload_trip(Machine& machine, float macro_state);

// Runs `first` and then each program's successor, until one quits or the terminal closes. If an
// error ends the system instead, returns the message that says so.
std::optional<std::string> run_programs(Machine& machine, std::string_view first);

}  // namespace tovrik
