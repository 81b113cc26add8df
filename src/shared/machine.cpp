#include "shared/machine.h"

namespace tovrik {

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
