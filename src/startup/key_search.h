#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace tovrik {

// Finds the sections of one text file. The search only goes forwards, and skips all that is not
// the key; that is what lets a file carry notes.
class KeySearch {
public:
    explicit KeySearch(TextFile& file) : file_{file} {}

    // Returns the file, about to read the key's first value.
    TextFile& find_key(std::string_view key);

private:
    TextFile& file_;
    std::string key_field_;
};

}  // namespace tovrik
