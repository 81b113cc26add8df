#pragma once

#include <array>

#include "platform/errors.h"
#include "platform/rounding.h"

namespace tovrik {

// Singles numbered from 0 to `UPPER_BOUND`, all 0 at first. An index that is not a whole number is
// rounded, and every index is checked.
template <int UPPER_BOUND>
class Table {
public:
    float& operator[](int index) { return values_[checked(index)]; }
    float operator[](int index) const { return values_[checked(index)]; }
    float& operator[](double index) { return (*this)[round_to_int16(index)]; }
    float operator[](double index) const { return (*this)[round_to_int16(index)]; }

private:
    static int checked(int index) {
        if (index < 0 || index > UPPER_BOUND) fail(ERROR_SUBSCRIPT_OUT_OF_RANGE);
        return index;
    }

    std::array<float, UPPER_BOUND + 1> values_{};
};

}  // namespace tovrik
