#pragma once

#include <istream>

#include "platform/terminal.h"

namespace tovrik {

// A terminal without a window. Each byte of the stream is a key, and it closes when they run out.
class KeyScript : public Terminal {
public:
    explicit KeyScript(std::istream& keys) : keys_{keys} {}

    Key read_key() override {
        char key;
        return keys_.get(key) ? Key(1, key) : Key{};
    }

    void await_key(const Screen&, std::optional<Pixel>) override { throw TerminalClosed{}; }

private:
    std::istream& keys_;
};

}  // namespace tovrik
