#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/screen.h"

namespace tovrik {

// The text that one key press types, in UTF-8. Keys that type nothing have control characters.
using Key = std::string;
inline constexpr std::string_view KEY_ENTER = "\n";
inline constexpr std::string_view KEY_BACKSPACE = "\b";
inline constexpr std::string_view KEY_OTHER = "\x1b";

constexpr bool continues_character(char utf8_byte) { return (utf8_byte & 0xc0) == 0x80; }

// Thrown by a terminal whose user has gone. It passes through every program and ends the system
// without complaint.
struct TerminalClosed {};

// The user's end of the system: a window, or a script of keys.
class Terminal {
public:
    virtual ~Terminal() = default;

    // The next key that is waiting, or "".
    virtual Key read_key() = 0;

    // Shows the screen and sleeps until there may be a key. `cursor` is the top left pixel of the
    // cell in which typed text would appear.
    virtual void await_key(const Screen& screen, std::optional<Pixel> cursor) = 0;

    // Called often while the system is busy.
    virtual void show_progress(const Screen&) {}
};

}  // namespace tovrik
