#pragma once

#include <SDL.h>

#include <deque>

#include "platform/terminal.h"

namespace tovrik {

// Turns SDL's events into keys, and keeps them until they are read.
class Keyboard {
public:
    void handle(const SDL_Event& event);

    bool has_key() const { return !keys_.empty(); }
    Key take_key();

private:
    void press(const SDL_Keysym& key);
    void type(std::string_view text);

    std::deque<Key> keys_;
    bool keypad_is_down_ = false;
};

}  // namespace tovrik
