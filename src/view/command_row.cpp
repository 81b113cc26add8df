/*
 * Runs the prompt loop of the view: a line is typed, obey compares it with the command words, and
 * the matching command acts. What the command returns decides what follows: an empty outcome keeps
 * the loop going, while a filled one ends it and is returned as the next program.
 */
#include "view/command_row.h"

#include "platform/letter_case.h"
#include "view/data_type_dialogue.h"
#include "view/drawing_area.h"
#include "view/status_row.h"

namespace tovrik {
namespace {

constexpr std::string_view COMMANDS = "  FC: xf xz yf yz zf zz 1-6    A  CV  SH  G  CH  EN  QT";

Outcome clear_to(Machine& machine, float colour) {
    clear_drawing_area(machine.screen, colour);
    show_status_full(machine);
    return std::nullopt;
}

Outcome change_view(Machine& machine, ViewSource source) {
    // The pass takes in an absolute eye, so the flag that marks it as relative has to be dropped
    // before it runs.
    machine.state.view.eye_is_relative = 0;
    restore_points(machine.state);
    return finish_pass(machine, run_new_view_pass(machine, source));
}

float ask_shift(Console& console, std::string_view prompt) {
    const float amount = console.input_number({COMMAND_ROW, 1}, prompt);
    console.clear_text_row(COMMAND_ROW);
    return amount;
}

Outcome shift_picture(Machine& machine) {
    const float up = ask_shift(machine.console, "  VERTICAL SHIFT");
    const float right = ask_shift(machine.console, "HORIZONTAL SHIFT");
    // Shifts add up: 10 and then -4 leaves the picture 6 above where it started.
    machine.state.view.shift_v += up;
    machine.state.view.shift_h += right;
    machine.screen.clear_view_port();
    return finish_pass(machine, draw_groups(machine.screen, machine.state));
}

Outcome change_colours(Machine& machine) {
    machine.state.hand_over.colour_from_view = 1;
    return machine.hand_over_to_program("COLOR.EXE");
}

Outcome get_model(Machine& machine) {
    Outcome loader = ask_data_type(machine, VIEW_DIALOGUE, REDRAW_SHOWN);
    // An empty outcome means that the user escaped; the view goes on, so its status row is shown
    // again.
    if (!loader) show_status_row(machine);
    return loader;
}

Outcome obey(Machine& machine, std::string_view typed) {
    const auto is = [&](std::string_view word) { return matches_word(typed, word); };
    // CLS and FILL work although COMMANDS does not list them.
    if (is("CLS")) return clear_to(machine, machine.state.view.background_colour);
    if (is("FILL")) return clear_to(machine, machine.state.view.fill_colour);
    if (is("FC")) return change_view(machine, ViewSource::CODE);
    if (is("CV")) return change_view(machine, ViewSource::TYPED);
    if (is("SH")) return shift_picture(machine);
    if (is("EN")) return machine.hand_over_to_program(HUB_PROGRAM);
    if (is("QT")) return quit_system();
    if (is("CH")) return change_colours(machine);
    if (is("A")) return machine.hand_over_to_program("ARROWS.EXE");
    if (is("G")) return get_model(machine);
    // Text that matches no word changes nothing, and the commands are shown again.
    return std::nullopt;
}

}  // namespace

Outcome finish_pass(Machine& machine, PassEnd end) {
    if (end == PassEnd::IN_HUB) return machine.hand_over_to_program(HUB_PROGRAM);
    show_status_full(machine);
    return std::nullopt;
}

NextProgram run_command_row(Machine& machine) {
    std::string& command_text = machine.state.hand_over.command_text;
    for (;;) {
        machine.screen.set_colour(TEXT_ATTRIBUTE);
        machine.console.print_line({COMMAND_ROW, 1}, COMMANDS);
        // Typed straight into the shared state, so the text outlasts this call.
        command_text = machine.console.input_text({COMMAND_ROW, 72}, "");
        machine.console.clear_text_row(COMMAND_ROW);
        if (const Outcome next = obey(machine, command_text)) return *next;
    }
}

}  // namespace tovrik
