/*
 * Opens the window, runs the programs from the launcher on, and reports a failure on the error
 * stream and in the exit code.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "programs/programs.h"
#include "window/window.h"

int main() {
    using namespace tovrik;

    // The system writes nothing, so there is nothing to finish first.
    std::signal(SIGINT, [](int) { std::_Exit(EXIT_SUCCESS); });

    try {
        const std::unique_ptr<Terminal> window = open_window();
        // The machine uses the window, so it is declared second and destroyed first.
        Machine machine{*window, "."};
        machine.programs = all_programs();
        const auto failure = run_programs(machine, LAUNCHER_PROGRAM);
        if (!failure) return EXIT_SUCCESS;
        std::cerr << *failure << '\n';
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
