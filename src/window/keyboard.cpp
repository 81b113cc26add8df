#include "window/keyboard.h"

#include <optional>
#include <utility>

namespace tovrik {
namespace {

// The keypad types numbers whatever Num Lock says, and its decimal key is a point in every layout.
std::optional<char> keypad_character(SDL_Scancode code) {
    if (code < SDL_SCANCODE_KP_1 || code > SDL_SCANCODE_KP_PERIOD) return std::nullopt;
    return "1234567890."[code - SDL_SCANCODE_KP_1];
}

// Keys that type nothing but still answer "press spacebar". No modifier or lock is among them.
bool is_other_key(const SDL_Keysym& key) {
    if (key.mod & (KMOD_ALT | KMOD_GUI)) return false;  // meant for the desktop
    const SDL_Scancode code = key.scancode;
    return key.sym == SDLK_ESCAPE || key.sym == SDLK_TAB ||
           (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) ||
           (code >= SDL_SCANCODE_INSERT && code <= SDL_SCANCODE_UP);
}

}  // namespace

void Keyboard::handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) press(event.key.keysym);
    if (event.type == SDL_KEYUP) keypad_is_down_ = false;
    if (event.type == SDL_TEXTINPUT && !keypad_is_down_) type(event.text.text);
}

Key Keyboard::take_key() {
    if (keys_.empty()) return {};
    Key key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

// Ordinary characters are not taken here: they follow as text, in the user's layout.
void Keyboard::press(const SDL_Keysym& key) {
    const auto digit = keypad_character(key.scancode);
    keypad_is_down_ = digit.has_value();
    if (digit) {
        keys_.emplace_back(1, *digit);
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        keys_.emplace_back(KEY_ENTER);
    } else if (key.sym == SDLK_BACKSPACE) {
        keys_.emplace_back(KEY_BACKSPACE);
    } else if (is_other_key(key)) {
        keys_.emplace_back(KEY_OTHER);
    }
}

void Keyboard::type(std::string_view text) {
    for (const char byte : text) {
        if (keys_.empty() || !continues_character(byte)) keys_.emplace_back();
        keys_.back() += byte;
    }
}

}  // namespace tovrik
