#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/font.h"
#include "platform/screen.h"
#include "platform/terminal.h"

namespace tovrik {

inline constexpr int TEXT_ROWS = SCREEN_HEIGHT / GLYPH_HEIGHT;
inline constexpr int TEXT_COLUMNS = SCREEN_WIDTH / GLYPH_WIDTH;

// Rows and columns count from 1.
struct Cell {
    int row;
    int column;
};

// Text on the screen, and what the user types. Text that passes the last column goes on in the next
// row; the screen never scrolls.
class Console {
public:
    Console(Screen& screen, Terminal& terminal);

    // For a screen that has just been blanked.
    void reset();

    void locate_cursor(Cell cell);
    void print_text(std::string_view text);
    void print_number(float value);
    void end_line();
    void print_line(Cell start, std::string_view text);

    // Prints a line of blanks, and wipes whatever the row had spilled into the rows below.
    void clear_text_row(int row, int blanks = TEXT_COLUMNS, int first_column = 1);

    // Shows the prompt ("? " for an empty one) and takes a line up to Enter.
    std::string input_text(Cell start, std::string_view prompt);

    // Asks until the line is empty, which is 0, or holds a finite number.
    float input_number(Cell start, std::string_view prompt);

    Key wait_for_key() { return next_key(std::nullopt); }

    // What was last printed in each cell of the row.
    const std::string& row_text(int row) const { return rows_.at(row - 1).text; }

private:
    struct Row {
        std::string text = std::string(TEXT_COLUMNS, ' ');
        int spilled = 0;  // cells taken by text that began in the row above
    };

    void put(Cell cell, char character);
    void wipe(Cell start, int count);
    void print_prompt(Cell start, std::string_view prompt);
    std::string edit_line();
    Key next_key(std::optional<Pixel> cursor);

    Screen& screen_;
    Terminal& terminal_;
    std::array<Row, TEXT_ROWS> rows_;
    Cell cursor_{1, 1};  // may stand one past the last column or row
};

}  // namespace tovrik
