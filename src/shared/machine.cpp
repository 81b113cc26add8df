#include "shared/machine.h"

namespace tovrik {

NextProgram reload_trip(Machine& machine, float macro_state) {
    HandOver& hand_over = machine.state.hand_over;
    hand_over.macro_state = macro_state;
    hand_over.load_return_mode = LOAD_RETURN_HUB;
    hand_over.redraw_mode = REDRAW_HIDDEN;
    return machine.hand_over_to_program(hand_over.loader_program());
}

std::optional<std::string> run_programs(Machine& machine, std::string_view first) {
    NextProgram current{std::string{first}};
    try {
        while (!current.name.empty()) {
            machine.screen.note_progress();
            // A copy, because the table may change while the program runs.
            const auto run = machine.programs.find(current.name).run;
            current = run(machine);
        }
    } catch (const RunTimeError& error) {
        return platform_message(current.name, error);
    } catch (const TerminalClosed&) {
        // As good an end as "QT".
    }
    return std::nullopt;
}

}  // namespace tovrik
