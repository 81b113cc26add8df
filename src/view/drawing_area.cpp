#include "view/drawing_area.h"

#include <array>
#include <cstdio>

namespace tovrik {
namespace {

constexpr double DARK_GREY = palette_value(20, 20, 20);

}  // namespace

void set_palette_and_view(Screen& screen, SharedState& state) {
    // The counter is borrowed from the decorations, which reset it before they use it.
    float& attribute = state.macro.face_grid_cursor;
    for (attribute = 1; attribute <= LAST_ATTRIBUTE; ++attribute) {
        screen.set_palette_entry(round_to_int16(attribute),
                                 round_to_int32(state.palette.palette_colour[attribute]));
    }
    screen.set_palette_entry(0, round_to_int32(DARK_GREY));
    screen.set_view_port(DRAWING_AREA);
}

void clear_drawing_area(Screen& screen, float fill) {
    screen.clear_view_port();
    screen.set_view_port(DRAWING_AREA, to_attribute(fill));
}

void draw_colour_chart(Screen& screen) {
    const auto draw_with = [&](const char* pattern, int number) {
        std::array<char, 24> text{};
        std::snprintf(text.data(), text.size(), pattern, number);
        screen.draw_command_string(text.data());
    };
    for (int k = 1; k <= LAST_ATTRIBUTE; ++k) {
        const int top = 18 + 25 * (k - 1) + 5 * ((k - 1) / 5);  // in groups of five
        // The flood would stop at any attribute 2 that the picture has inside the frame.
        screen.fill_rectangle({2, top + 1, 20, top + 19}, 0);
        screen.draw_command_string("C2 ");
        draw_with("BM 1,%3d", top);
        screen.draw_command_string("D20R20 U20L20 BF2");
        draw_with("P%2d,2 ", k);
    }
}

}  // namespace tovrik
