/*
 * Converts singles to and from text without regard to the locale: to_chars ignores it, and the
 * parsing stream is given the classic one.
 */
#include "platform/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace tovrik {

std::string format_number(float value) {
    std::array<char, 32> digits{};
    // Seven digits hide the error of a single: 0.1f widens to 0.100000001..., yet comes out as "
    // 0.1 ".
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                       double{std::abs(value)}, std::chars_format::general, 7);
    return std::string{value < 0 ? "-" : " "}.append(digits.data(), written.ptr).append(" ");
}

std::optional<float> parse_number(std::string_view text) {
    text = trim_blanks(text);
    if (text.empty()) return 0.0f;

    std::istringstream stream{std::string{text}};
    stream.imbue(std::locale::classic());
    float value = 0;
    stream >> value;
    // Reading must have reached the end of the text: "12 7" stops at the inner blank and gives
    // nullopt.
    if (!stream.eof()) return std::nullopt;
    if (!stream.fail()) return value;

    // A stream reports an overflow by failing with the largest value of that sign.
    using Limits = std::numeric_limits<float>;
    if (std::abs(value) >= Limits::max()) return std::copysign(Limits::infinity(), value);
    return std::nullopt;
}

// The result points into the caller's characters, so it must not outlive them.
std::string_view trim_blanks(std::string_view text) {
    constexpr std::string_view BLANKS = " \t";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

}  // namespace tovrik
