#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/screen.h"

namespace tovrik {
namespace {

// A line and the view port as one axis sees them.
struct Axis {
    std::int64_t from;
    std::int64_t to;
    std::int64_t low;
    std::int64_t high;
    std::int64_t stride;  // how far apart two neighbours on this axis lie in memory

    std::int64_t length() const { return std::abs(to - from); }
    bool misses_view_port() const { return std::max(from, to) < low || std::min(from, to) > high; }
};

// Step i of a line lies i pixels along its longer axis and (rise * i + bias) / run pixels across
// it. That is exact in integers, so the visible steps can be found first and only those walked.
void walk_line(Attribute* pixels, Axis along, Axis across, Attribute colour) {
    if (along.from > along.to) {
        std::swap(along.from, along.to);
        std::swap(across.from, across.to);
    }
    const bool ascends = across.to >= across.from;
    const std::int64_t run = std::max<std::int64_t>(along.length(), 1);
    const std::int64_t rise = across.length();
    const std::int64_t bias = (ascends ? run : run - 1) / 2;  // a half goes to the larger side
    const auto first_step_across = [&](std::int64_t distance) {
        return (distance * run - bias + rise - 1) / rise;
    };

    std::int64_t first = std::max(along.from, along.low) - along.from;
    std::int64_t last = std::min(along.to, along.high) - along.from;
    const std::int64_t enters = ascends ? across.low - across.from : across.from - across.high;
    const std::int64_t leaves = enters + (across.high - across.low) + 1;
    if (enters > 0) first = std::max(first, first_step_across(enters));
    if (leaves <= rise) last = std::min(last, first_step_across(leaves) - 1);
    if (first > last) return;

    const std::int64_t side_step = ascends ? across.stride : -across.stride;
    const std::int64_t numerator = rise * first + bias;
    std::int64_t remainder = numerator % run;
    std::int64_t offset = (along.from + first) * along.stride + across.from * across.stride +
                          numerator / run * side_step;
    for (std::int64_t step = first; step <= last; ++step) {
        pixels[offset] = colour;
        offset += along.stride;
        remainder += rise;
        if (remainder >= run) {
            remainder -= run;
            offset += side_step;
        }
    }
}

}  // namespace

void Screen::draw_line(ScreenPoint from, ScreenPoint to) {
    if (const auto line = nearest_line(from, to)) draw_line(*line);
}

void Screen::trace_line(const PixelLine& line, Attribute colour) {
    note_progress();
    const auto& [from, to] = line;
    Axis along{from.x, to.x, view_port_.left, view_port_.right, 1};
    Axis across{from.y, to.y, view_port_.top, view_port_.bottom, SCREEN_WIDTH};
    if (along.misses_view_port() || across.misses_view_port()) return;

    if (along.length() < across.length()) std::swap(along, across);
    walk_line(pixels_.data(), along, across, colour);
}

}  // namespace tovrik
