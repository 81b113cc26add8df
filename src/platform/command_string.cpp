/*
 * Runs a string of drawing commands, each a letter with the numbers it takes, against the screen's
 * pen. `Commands` hands out letters and numbers and keeps `rest_` either empty or starting at
 * something other than a separator, so the loop can end on `done`. The pen's place and colour stay
 * in the screen and carry over to the next string.
 */
#include <charconv>
#include <cstdint>

#include "platform/screen.h"

namespace tovrik {
namespace {

// Takes a command string apart; blanks and commas only separate.
class Commands {
public:
    explicit Commands(std::string_view text) : rest_{text} { skip(0); }

    bool done() const { return rest_.empty(); }

    char letter() {
        const char letter = rest_.front();
        skip(1);
        return letter;
    }

    // The value has to fit 16 bits: 32767 is read, 32768 is a type mismatch, as is a missing
    // number.
    int number() {
        std::int16_t value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) fail(ERROR_TYPE_MISMATCH);
        skip(end - rest_.data());
        return value;
    }

private:
    void skip(std::size_t count) {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,", count), rest_.size()));
    }

    std::string_view rest_;
};

Pixel destination(char move, Pixel from, Commands& commands) {
    const int n = commands.number();
    switch (move) {
        case 'M': return {n, commands.number()};
        case 'U': return {from.x, from.y - n};
        case 'D': return {from.x, from.y + n};
        case 'L': return {from.x - n, from.y};
        case 'R': return {from.x + n, from.y};
        case 'F': return {from.x + n, from.y + n};
        default: fail(ERROR_TYPE_MISMATCH);
    }
}

}  // namespace

void Screen::draw_command_string(std::string_view text) {
    // In "BM10,20 R5" the B lifts the pen for the M alone, so only the line from 10,20 to 15,20 is
    // drawn.
    bool lifted = false;
    for (Commands commands{text}; !commands.done();) {
        const char letter = commands.letter();
        if (letter == 'B') {
            lifted = true;
        } else if (letter == 'C') {
            pen_.colour = to_attribute(commands.number());
        } else if (letter == 'P') {
            // Read in its own statement, since the order in which arguments are evaluated is not
            // fixed.
            const Attribute fill = to_attribute(commands.number());
            flood_fill(pen_.place, fill, to_attribute(commands.number()));
        } else {
            const Pixel to = destination(letter, pen_.place, commands);
            if (!lifted) trace_line({pen_.place, to}, pen_.colour);
            pen_.place = to;
            lifted = false;
        }
    }
}

}  // namespace tovrik
