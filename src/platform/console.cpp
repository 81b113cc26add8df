/*
 * Keeps a grid of the characters last printed and draws each one on the screen as a glyph.
 * Printing, wiping and the echo of typed text all end in `put`, so the grid and the picture change
 * together. `cursor_` may stand one past the last column or row: the first means that the next
 * character wraps, the second that printed text is dropped. Input goes through `edit_line`, which
 * takes keys from `next_key` until Enter.
 */
#include "platform/console.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/number_text.h"

namespace tovrik {
namespace {

Pixel corner_of(Cell cell) {
    return {(cell.column - 1) * GLYPH_WIDTH, (cell.row - 1) * GLYPH_HEIGHT};
}

// One cell for each character; those that the font lacks show as "?".
std::string cells_of(std::string_view text) {
    std::string cells;
    for (const char byte : text) {
        if (!continues_character(byte)) cells += has_glyph(byte) ? byte : '?';
    }
    return cells;
}

bool types_text(const Key& key) {
    return has_glyph(key.front()) || static_cast<unsigned char>(key.front()) >= 0x80;
}

// Drops the trailing bytes of a multi-byte character and then its first byte, so one backspace
// removes one whole character.
void erase_last_character(std::string& line) {
    while (!line.empty() && continues_character(line.back())) line.pop_back();
    if (!line.empty()) line.pop_back();
}

}  // namespace

Console::Console(Screen& screen, Terminal& terminal) : screen_{screen}, terminal_{terminal} {}

void Console::reset() {
    rows_.fill({});
    cursor_ = {1, 1};
}

void Console::locate_cursor(Cell cell) {
    cursor_ = {std::clamp(cell.row, 1, TEXT_ROWS), std::clamp(cell.column, 1, TEXT_COLUMNS)};
}

void Console::print_text(std::string_view text) {
    for (const char character : cells_of(text)) {
        // The wrap waits for the next character, so text that just fills a row spills nothing.
        const bool wraps = cursor_.column > TEXT_COLUMNS;
        if (wraps) end_line();
        if (cursor_.row > TEXT_ROWS) return;

        // A spill begins with the wrap, and grows for as long as the text runs on from its end.
        int& spilled = rows_[cursor_.row - 1].spilled;
        if (wraps || (spilled > 0 && cursor_.column == spilled + 1)) {
            spilled = std::max(spilled, cursor_.column);
        }
        put(cursor_, character);
        ++cursor_.column;
    }
}

void Console::print_number(float value) { print_text(format_number(value)); }

// The row is held at `TEXT_ROWS` + 1 however many lines follow, which `print_text` takes as off
// the screen.
void Console::end_line() { cursor_ = {std::min(cursor_.row, TEXT_ROWS) + 1, 1}; }

void Console::print_line(Cell start, std::string_view text) {
    locate_cursor(start);
    print_text(text);
    end_line();
}

void Console::clear_text_row(int row, int blanks, int first_column) {
    print_line({row, first_column}, std::string(blanks, ' '));
    for (int below = row + 1; below <= TEXT_ROWS && rows_[below - 1].spilled > 0; ++below) {
        wipe({below, 1}, std::exchange(rows_[below - 1].spilled, 0));
    }
}

std::string Console::input_text(Cell start, std::string_view prompt) {
    print_prompt(start, prompt);
    std::string line = edit_line();
    end_line();
    return line;
}

float Console::input_number(Cell start, std::string_view prompt) {
    print_prompt(start, prompt);
    for (;;) {
        const std::string line = edit_line();
        if (const auto value = parse_number(line); value && std::isfinite(*value)) {
            end_line();
            return *value;
        }
        // The cursor has not moved since the prompt, so the rejected entry is wiped in place;
        // cells past the row's end are ignored by `put`.
        wipe(cursor_, static_cast<int>(cells_of(line).size()));
    }
}

void Console::put(Cell cell, char character) {
    if (cell.row > TEXT_ROWS || cell.column > TEXT_COLUMNS) return;
    rows_[cell.row - 1].text[cell.column - 1] = character;
    screen_.draw_character(corner_of(cell), character);
}

void Console::wipe(Cell start, int count) {
    for (int i = 0; i < count; ++i) put({start.row, start.column + i}, ' ');
}

void Console::print_prompt(Cell start, std::string_view prompt) {
    locate_cursor(start);
    print_text(prompt.empty() ? "? " : prompt);
}

// The echo starts at the cursor, which stays there. A line too long for the row shows its end.
std::string Console::edit_line() {
    const std::size_t room = TEXT_COLUMNS + 1 - cursor_.column;
    std::string line;
    int shown = 0;
    for (;;) {
        const int typing_column = std::min(cursor_.column + shown, TEXT_COLUMNS);
        const Key key = next_key(corner_of({cursor_.row, typing_column}));
        if (key == KEY_ENTER) return line;
        if (key == KEY_BACKSPACE) erase_last_character(line);
        if (types_text(key)) line += key;

        constexpr std::size_t LONGEST_CHARACTER = 4;
        // Only the tail that can be seen is turned into cells. With 10 cells of room the last 40
        // bytes hold at least 10 characters, even if the cut falls inside one.
        const std::size_t tail = std::min(line.size(), room * LONGEST_CHARACTER);
        const std::string cells = cells_of(std::string_view{line}.substr(line.size() - tail));
        wipe(cursor_, shown);
        shown = static_cast<int>(std::min(cells.size(), room));
        for (int i = 0; i < shown; ++i) {
            // With 12 cells typed and room for 10, the first one shown is `cells[2]`.
            put({cursor_.row, cursor_.column + i}, cells[cells.size() - shown + i]);
        }
    }
}

// Never returns an empty key, which `types_text` relies on when it looks at the first byte.
Key Console::next_key(std::optional<Pixel> cursor) {
    for (;;) {
        if (Key key = terminal_.read_key(); !key.empty()) return key;
        terminal_.await_key(screen_, cursor);
    }
}

}  // namespace tovrik
