/*
 * Prints the view's numbers on a menu row, framed by one of two sets of texts, and waits for a
 * key. An empty Outcome sends control back to the menu loop; only the closing screen can end the
 * system.
 */
#include "hub/value_display.h"

#include "platform/letter_case.h"
#include "view/status_row.h"

namespace tovrik {
namespace {

constexpr ValueLine DISPLAY_LINE{"", "  ", "       ", "     ", "     E - escape"};
constexpr ValueLine CLOSING_LINE{"", " ", "     ", "     ", ""};
constexpr std::string_view CLOSING_NOTE =
    "  NOTE VALUES for .cap files.   S - SAVE PALETTE   <enter> - exit ";

}  // namespace

Outcome show_view_values(Machine& machine) {
    Console& console = machine.console;
    console.clear_text_row(COMMAND_ROW, 77);
    print_view_values(console, {COMMAND_ROW, 1}, machine.state.view, DISPLAY_LINE);
    console.wait_for_key();
    return std::nullopt;
}

Outcome show_closing_screen(Machine& machine) {
    Console& console = machine.console;
    console.print_line({COMMAND_ROW, 1}, CLOSING_NOTE);
    console.clear_text_row(STATUS_ROW, 73);
    print_view_values(console, {STATUS_ROW, 6}, machine.state.view, CLOSING_LINE);
    if (!matches_word(console.wait_for_key(), "S")) return quit_system();

    // The note on the command row goes when the menu is shown again and clears both rows.
    console.clear_text_row(STATUS_ROW, 77);
    return std::nullopt;
}

}  // namespace tovrik
