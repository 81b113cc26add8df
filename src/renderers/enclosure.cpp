#include "renderers/enclosure.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace tovrik {
namespace {

constexpr int NO_CROSSING = INT_MAX;

// The first pixel of row `y` that is not to the left of the edge. An edge owns its upper end but
// not its lower, so that every row has an even number of crossings.
int crossing(Pixel upper, Pixel lower, int y) {
    if (upper.y > lower.y) std::swap(upper, lower);
    if (y < upper.y || y >= lower.y) return NO_CROSSING;

    const std::int64_t height = std::int64_t{lower.y} - upper.y;
    const std::int64_t across = (std::int64_t{lower.x} - upper.x) * (std::int64_t{y} - upper.y);
    const std::int64_t rounded_up = across / height + (across % height > 0 ? 1 : 0);
    return static_cast<int>(upper.x + rounded_up);
}

}  // namespace

bool Enclosure::contains(Pixel pixel) const {
    const auto passed = [&](int x) { return x <= pixel.x; };
    return std::ranges::count_if(crossings(pixel.y), passed) % 2 == 1;
}

void Enclosure::fill(Screen& screen, Attribute colour) const {
    const auto [highest, lowest] = std::ranges::minmax(corners_, {}, &Pixel::y);
    const int bottom = std::min(lowest.y, screen.view_port().bottom);
    for (int y = std::max(highest.y, screen.view_port().top); y <= bottom; ++y) {
        const auto x = crossings(y);
        screen.fill_rectangle({x[0], y, x[1] - 1, y}, colour);
        screen.fill_rectangle({x[2], y, x[3] - 1, y}, colour);
    }
}

std::array<int, 4> Enclosure::crossings(int y) const {
    std::array<int, 4> x{};
    for (int i = 0; i < 4; ++i) x[i] = crossing(corners_[i], corners_[(i + 1) % 4], y);
    std::ranges::sort(x);
    return x;
}

}  // namespace tovrik
