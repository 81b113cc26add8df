/*
 * Puts a one-line notice on the command row and holds the program until a key is pressed; load
 * errors go the same way, with their code turned into text.
 */
#include "loaders/load_error.h"

#include <string>

#include "shared/text_rows.h"

namespace tovrik {

void show_notice(Console& console, std::string_view notice) {
    constexpr int NOTICE_WIDTH = 75;
    console.clear_text_row(COMMAND_ROW, NOTICE_WIDTH);
    console.print_line({COMMAND_ROW, 2}, std::string{notice} + "  press spacebar");
    console.wait_for_key();
    console.clear_text_row(COMMAND_ROW, NOTICE_WIDTH);
}

void report_load_error(Console& console, const RunTimeError& error) {
    show_notice(console, error_description(error.error_code));
}

}  // namespace tovrik
