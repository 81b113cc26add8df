#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every locale.

namespace tovrik {

// A blank or "-", at most seven significant digits, and a blank.
std::string format_number(float value);

// The decimal number that `text` holds, with nothing but blanks around it. A blank text is 0, and
// a number too large for a single is infinite.
std::optional<float> parse_number(std::string_view text);

std::string_view trim_blanks(std::string_view text);

}  // namespace tovrik
