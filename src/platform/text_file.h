#pragma once

#include <concepts>
#include <string>

#include "platform/errors.h"

namespace tovrik {

// A text data file, read forwards one field at a time. A field ends at a comma or a line end.
class TextFile {
public:
    TextFile(std::string name, std::string contents);

    std::string read_text_field();
    float read_number_field();
    int read_integer_field();

    void read_numbers(std::same_as<float> auto&... values) {
        ((values = read_number_field()), ...);
    }

private:
    std::string place() const;

    std::string name_;
    std::string contents_;
    std::size_t field_start_ = 0;
    std::size_t position_ = 0;
};

}  // namespace tovrik
