/*
 * Asks for a data type and then a name on the command row, and starts the program that loads the
 * model. An unknown type is asked for again, but the name is compared with nothing except the
 * escape word. The hand over is written only after both answers, so an escape at either question
 * leaves it as it was.
 */
#include "view/data_type_dialogue.h"

#include <algorithm>

#include "platform/letter_case.h"

namespace tovrik {
namespace {

constexpr int DIALOGUE_WIDTH = 75;

bool is_escape(std::string_view answer) { return matches_word(answer, "E"); }

bool is_data_type(std::string_view answer) {
    return std::ranges::any_of(DATA_TYPES, [&](auto type) { return matches_word(answer, type); });
}

std::string ask_type_or_escape(Console& console) {
    for (;;) {
        console.clear_text_row(COMMAND_ROW, DIALOGUE_WIDTH);
        console.print_line({COMMAND_ROW, 60}, "E - escape");
        std::string answer = console.input_text({COMMAND_ROW, 1}, "  Data type ");
        if (is_data_type(answer) || is_escape(answer)) return answer;
    }
}

}  // namespace

Outcome ask_data_type(Machine& machine, const DialogueForm& form, float redraw_mode) {
    Console& console = machine.console;
    const std::string type = ask_type_or_escape(console);
    if (is_escape(type)) {
        console.clear_text_row(COMMAND_ROW, DIALOGUE_WIDTH);
        return std::nullopt;
    }
    const std::string name = console.input_text({COMMAND_ROW, 30}, form.name_prompt);
    console.clear_text_row(COMMAND_ROW, form.blanks_after_name);
    if (is_escape(name)) return std::nullopt;

    HandOver& hand_over = machine.state.hand_over;
    hand_over.data_type = type;
    hand_over.data_name = name;
    hand_over.redraw_mode = redraw_mode;
    // The hand over names the loader, so its fields are filled before it is asked.
    return machine.hand_over_to_program(hand_over.loader_program());
}

}  // namespace tovrik
