#include "view/drawing_area.h"

#include <array>
#include <cstdio>

namespace tovrik {

void set_palette_and_view(Screen& screen, SharedState& state) {
    float& attribute = state.macro.face_grid_cursor;
    for (attribute = 1; attribute <= LAST_ATTRIBUTE; ++attribute) {
        screen.set_palette_entry(round_to_int16(attribute),
                                 round_to_int32(state.palette.palette_colour[attribute]));
    }
    set_dark_grey(screen);
    screen.set_view_port(DRAWING_AREA);
}

void set_dark_grey(Screen& screen) {
    screen.set_palette_entry(0, round_to_int32(palette_value(20, 20, 20)));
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
        screen.draw_command_string("C2 ");
        draw_with("BM 1,%3d", top);
        screen.draw_command_string("D20R20 U20L20 BF2");
        draw_with("P%2d,2 ", k);
    }
}

}  // namespace tovrik
