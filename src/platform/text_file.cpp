/*
 * Hands out the fields of a data file in order, as text, single or integer. The number readers
 * build on the text reader, which moves the position past each field and notes where it began. A
 * failure uses that start to name the line.
 */
#include "platform/text_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/number_text.h"

namespace tovrik {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xef\xbb\xbf";
constexpr char CTRL_Z = '\x1a';

std::string_view unquoted(std::string_view field) {
    const bool quoted = field.size() >= 2 && field.front() == '"' && field.back() == '"';
    return quoted ? field.substr(1, field.size() - 2) : field;
}

}  // namespace

TextFile::TextFile(std::string name, std::string contents)
    : name_{std::move(name)}, contents_{std::move(contents)} {
    // Text ends at the first Ctrl-Z; without one, find gives npos and min keeps the full size.
    contents_.resize(std::min(contents_.find(CTRL_Z), contents_.size()));
    if (contents_.starts_with(BYTE_ORDER_MARK)) position_ = BYTE_ORDER_MARK.size();
}

std::string TextFile::read_text_field() {
    const std::string_view text = contents_;
    const std::size_t start = text.find_first_not_of(" \t\r\n", position_);
    if (start == text.npos) fail(ERROR_INPUT_PAST_END_OF_FILE, place());

    // Line ends before a field are skipped but commas are not, so "1,,2" has an empty middle
    // field, which reads as the number 0.
    const std::size_t end = std::min(text.find_first_of(",\r\n", start), text.size());
    field_start_ = start;
    // This steps over the separator, and may land one past the end, where the next search finds
    // nothing.
    position_ = end + 1;
    return std::string{unquoted(trim_blanks(text.substr(start, end - start)))};
}

float TextFile::read_number_field() {
    const auto value = parse_number(read_text_field());
    if (!value) fail(ERROR_TYPE_MISMATCH, place());
    if (std::isinf(*value)) fail(ERROR_OVERFLOW, place());
    return *value;
}

int TextFile::read_integer_field() {
    const float value = std::nearbyint(read_number_field());
    if (value < INT16_MIN || value > INT16_MAX) fail(ERROR_OVERFLOW, place());
    return static_cast<int>(value);
}

// The file's name and the line of the field last read.
std::string TextFile::place() const {
    int line = 1;
    for (std::size_t i = 0; i < field_start_; ++i) {
        // A CR LF pair counts once, at its LF; a lone CR counts by itself.
        if (contents_[i] == '\n' || (contents_[i] == '\r' && contents_[i + 1] != '\n')) ++line;
    }
    return name_ + ", line " + std::to_string(line);
}

}  // namespace tovrik
