#pragma once

#include <array>

#include "platform/screen.h"

namespace tovrik {

// The pixels whose centres lie inside a quadrilateral. One whose centre is on an edge may count
// either way: the outline covers it.
class Enclosure {
public:
    explicit Enclosure(const std::array<Pixel, 4>& corners) : corners_{corners} {}

    bool contains(Pixel pixel) const;
    void fill(Screen& screen, Attribute colour) const;

private:
    // Row `y` is inside from the first x up to but not including the second, and again from the
    // third to the fourth.
    std::array<int, 4> crossings(int y) const;

    std::array<Pixel, 4> corners_;
};

}  // namespace tovrik
