#pragma once

#include <string>
#include <string_view>

namespace tovrik {

// Only the ASCII letters change, whatever the locale.
inline std::string lower_case(std::string_view text) {
    std::string lowered{text};
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

inline bool same_ignoring_case(std::string_view a, std::string_view b) {
    return lower_case(a) == lower_case(b);
}

// Commands and codes are taken all in upper case or all in lower case, never mixed.
inline bool matches_word(std::string_view typed, std::string_view upper_case_word) {
    return typed == upper_case_word || typed == lower_case(upper_case_word);
}

}  // namespace tovrik
