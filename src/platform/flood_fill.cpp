#include <algorithm>
#include <vector>

#include "platform/screen.h"

namespace tovrik {
namespace {

// Widens the open pixel at `seed` to the whole run of open pixels that it lies in.
Rectangle run_around(const Attribute* row, Pixel seed, Rectangle bounds, Attribute border) {
    int left = seed.x;
    while (left > bounds.left && row[left - 1] != border) --left;
    const Attribute* const end = std::find(row + seed.x, row + bounds.right + 1, border);
    return {left, seed.y, static_cast<int>(end - row) - 1, seed.y};
}

}  // namespace

// Each run that is found takes the border attribute at first, which marks it as visited; the fill
// attribute cannot do that, since the flood passes through pixels that have it already.
void Screen::flood_fill(Pixel seed, Attribute fill, Attribute border) {
    if (!view_port_.contains(seed)) return;

    std::vector<Rectangle> runs;
    const auto claim_runs = [&](int y, int left, int right) {
        if (y < view_port_.top || y > view_port_.bottom) return;
        const Attribute* const line = row(y);
        for (int x = left; x <= right; ++x) {
            if (line[x] == border) continue;
            runs.push_back(run_around(line, {x, y}, view_port_, border));
            fill_rectangle(runs.back(), border);
            x = runs.back().right;
        }
    };

    claim_runs(seed.y, seed.x, seed.x);
    for (std::size_t next = 0; next < runs.size(); ++next) {
        const Rectangle run = runs[next];
        claim_runs(run.top - 1, run.left, run.right);
        claim_runs(run.top + 1, run.left, run.right);
    }
    if (fill == border) return;
    for (const Rectangle& run : runs) fill_rectangle(run, fill);
}

}  // namespace tovrik
