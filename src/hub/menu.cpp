/*
 * Shows the hub's two menu rows, reads a word and obeys it, over and over, until a command names
 * the next program. A word is looked up first among the pending programs, which need a model
 * loaded before they can start, and then in a table of commands. Each command returns an Outcome:
 * an empty one brings the menu back, and a filled one ends the loop. Whatever the next program
 * needs to know is left in the shared hand-over variables before control goes to it.
 */
#include "hub/menu.h"

#include "hub/pending_programs.h"
#include "hub/point_entry.h"
#include "hub/value_display.h"
#include "platform/letter_case.h"
#include "view/data_type_dialogue.h"
#include "view/drawing_area.h"

namespace tovrik {
namespace {

// The gaps are part of the layout, because show_menu prints over them: G stands in column 11 and
// U1 in column 23, which leaves ten blank columns between for the model's label at 13. The text
// does not decide what is accepted; TB1 and FILL work without being listed.
constexpr std::string_view FIRST_MENU_LINE =
    " H-S      G           U1 U2 U3 UT   T1 T2 T3 TT   ZT1 YT1   Q  J J1 J2 K K1 K2  ";
constexpr std::string_view SECOND_MENU_LINE =
    " SQ SK SJ   C F L P A    ZA ZG   SC SS    GP SP CH    V  CV  CLS    QT";

// The return mode is stored before the dialogue, so it is in place whichever program comes next. A
// load that comes back to the hub asks for a hidden redraw, any other for a shown one.
Outcome load_model(Machine& machine, float load_return_mode) {
    machine.state.hand_over.load_return_mode = load_return_mode;
    const float redraw_mode = load_return_mode == LOAD_RETURN_HUB ? REDRAW_HIDDEN : REDRAW_SHOWN;
    return ask_data_type(machine, HUB_DIALOGUE, redraw_mode);
}

// P, Q and SQ start the same program and differ only in the mode stored here.
Outcome start_plane(Machine& machine, float plane_mode) {
    machine.state.hand_over.plane_mode = plane_mode;
    return machine.hand_over_to_program("PLANE.EXE");
}

// Many words end here and nothing is stored to tell them apart; the typed word itself is still in
// the hand-over's command_text.
Outcome start_routines(Machine& machine) { return machine.hand_over_to_program("ROUTINES.EXE"); }

// The step count lies in the shared render state and is not put back afterwards.
Outcome start_fine_routines(Machine& machine) {
    machine.state.render.fill_steps = 400;
    return start_routines(machine);
}

Outcome start_macro(Machine& machine) {
    machine.console.clear_text_row(STATUS_ROW);
    machine.state.hand_over.macro_name = machine.console.input_text({STATUS_ROW, 65}, "macro #");
    machine.console.clear_text_row(STATUS_ROW);
    return machine.hand_over_to_program(MACRO_PLAYER_PROGRAM);
}

Outcome clear_to(Machine& machine, float colour) {
    clear_drawing_area(machine.screen, colour);
    return std::nullopt;
}

// The word is not acted on here: it is kept in the hand-over, and show_menu prints it beside H-S.
Outcome set_hide_show(Machine& machine, std::string_view word) {
    machine.state.hand_over.hide_show = word;
    return std::nullopt;
}

// The flag makes open_menu draw the chart again whenever the hub restarts.
Outcome show_chart(Machine& machine) {
    machine.state.hand_over.chart_shown = 1;
    draw_colour_chart(machine.screen);
    return std::nullopt;
}

Outcome hide_chart(Machine& machine) {
    machine.state.hand_over.chart_shown = 0;
    machine.screen.clear_view_port();
    return std::nullopt;
}

// The handler is a plain function pointer, so the lambdas capture nothing. Those that hand over
// directly spell out the Outcome return type, because the pointer type must match exactly.
struct Command {
    std::string_view word;
    Outcome (*obey)(Machine&);
};

// Beside these, each of the pending programs is a word.
constexpr Command COMMANDS[] = {
    {"TT", [](Machine& m) -> Outcome { return m.hand_over_to_program("T.EXE"); }},
    {"UT", [](Machine& m) -> Outcome { return m.hand_over_to_program("U.EXE"); }},
    {"CV", [](Machine& m) { return load_model(m, LOAD_RETURN_VIEW); }},
    {"P", [](Machine& m) { return start_plane(m, PLANE_MODE_P); }},
    {"Q", [](Machine& m) { return start_plane(m, PLANE_MODE_Q); }},
    {"SQ", [](Machine& m) { return start_plane(m, PLANE_MODE_SQ); }},
    {"F", [](Machine& m) -> Outcome { return m.hand_over_to_program("FRAME.EXE"); }},
    {"L", start_routines},
    {"A", enter_point},
    {"C", start_routines},
    {"K", start_routines},
    {"K1", start_routines},
    {"K2", start_routines},
    {"J", start_routines},
    {"J1", start_routines},
    {"J2", start_routines},
    {"SK", start_fine_routines},
    {"SJ", start_fine_routines},
    {"SP", start_routines},
    {"GP", start_routines},
    {"SC", start_routines},
    {"SS", start_routines},
    {"V", show_view_values},
    {"CH", [](Machine& m) -> Outcome { return m.hand_over_to_program("COLOR.EXE"); }},
    {"QT", show_closing_screen},
    {"CLS", [](Machine& m) { return clear_to(m, m.state.view.background_colour); }},
    {"FILL", [](Machine& m) { return clear_to(m, m.state.view.fill_colour); }},
    {"H", [](Machine& m) { return set_hide_show(m, WORD_HIDE); }},
    {"S", [](Machine& m) { return set_hide_show(m, WORD_SHOW); }},
    {"G", [](Machine& m) { return load_model(m, LOAD_RETURN_HUB); }},
    {"ZG", [](Machine& m) -> Outcome { return m.hand_over_to_program("ZEMBO-G.EXE"); }},
    {"ZA", start_macro},
    {"SCHT", show_chart},
    {"HCHT", hide_chart},
};

// For a pending program only the code is stored, and the model is loaded first. ZT1, for example,
// leaves its code here, and pending_dispatch starts ZT1.EXE when the hub runs again after the
// load.
Outcome match_command(Machine& machine, std::string_view typed) {
    for (const auto& [word, code] : PENDING_PROGRAMS) {
        if (!matches_word(typed, word)) continue;
        machine.state.hand_over.pending_program = code;
        return load_model(machine, LOAD_RETURN_HUB);
    }
    for (const auto& [word, obey] : COMMANDS) {
        if (matches_word(typed, word)) return obey(machine);
    }
    // An unknown word is passed over without a message.
    return std::nullopt;
}

void show_menu(Console& console, const HandOver& hand_over) {
    clear_both_rows(console);
    console.print_line({COMMAND_ROW, 1}, FIRST_MENU_LINE);
    console.print_line({STATUS_ROW, 1}, SECOND_MENU_LINE);
    // The label and the hide/show word go on after the menu lines, which would otherwise overwrite
    // them with blanks.
    console.print_line({COMMAND_ROW, 13}, hand_over.model_label());
    console.print_line({COMMAND_ROW, 6}, hand_over.hide_show);
}

}  // namespace

NextProgram hub_menu_loop(Machine& machine) {
    HandOver& hand_over = machine.state.hand_over;
    for (;;) {
        // Set again on each round, since the commands draw on the same screen.
        machine.screen.set_colour(TEXT_ATTRIBUTE);
        show_menu(machine.console, hand_over);
        hand_over.command_text = machine.console.input_text({STATUS_ROW, 72}, "");
        // Commands that ask or print on these rows thus start with them blank.
        clear_both_rows(machine.console);
        if (const Outcome next = match_command(machine, hand_over.command_text)) return *next;
    }
}

}  // namespace tovrik
