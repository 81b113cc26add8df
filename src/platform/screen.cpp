/*
 * Keeps a picture of one attribute a pixel, row after row, and a palette that gives those
 * attributes their colours. Changing the palette leaves the pixels alone. Fills go through one
 * routine that clips to the view port, which itself is held to the screen, so they stay inside the
 * buffer.
 */
#include "platform/screen.h"

#include <algorithm>
#include <utility>

#include "platform/font.h"

namespace tovrik {
namespace {

Rectangle overlap(Rectangle a, Rectangle b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// Repeating the top bits takes level 63 to full brightness.
std::uint8_t channel_of(std::int32_t byte) {
    // The top two bits of the byte are dropped; level 32 then becomes 128 | 2 = 130.
    const int level = byte & 63;
    return static_cast<std::uint8_t>(level << 2 | level >> 4);
}

}  // namespace

Screen::Screen(std::function<void()> on_progress) : on_progress_{std::move(on_progress)} {
    set_graphics_mode();
}

void Screen::set_graphics_mode() {
    pixels_.assign(SCREEN_WIDTH * SCREEN_HEIGHT, 0);
    view_port_ = WHOLE_SCREEN;
    colour_ = LAST_ATTRIBUTE;
    pen_ = {};
    reset_palette();
}

// The default colours are a ramp from black to white.
void Screen::reset_palette() {
    for (int attribute = 0; attribute <= LAST_ATTRIBUTE; ++attribute) {
        // Each attribute is 17 brighter than the one before: 0, 17, 34, up to 255.
        const auto grey = static_cast<std::uint8_t>(attribute * 255 / LAST_ATTRIBUTE);
        palette_[attribute] = {grey, grey, grey};
    }
}

void Screen::set_palette_entry(int attribute, std::int32_t value) {
    palette_[to_attribute(attribute)] = {channel_of(value), channel_of(value >> 8),
                                         channel_of(value >> 16)};
}

void Screen::set_view_port(Rectangle area, std::optional<Attribute> fill) {
    view_port_ = overlap(area, WHOLE_SCREEN);
    if (fill) fill_rectangle(view_port_, *fill);
}

void Screen::clear_view_port() { fill_rectangle(view_port_, 0); }

void Screen::fill_rectangle(Rectangle area, Attribute fill) {
    area = overlap(area, view_port_);
    // Areas that do not overlap leave right below left or bottom above top; the loop itself
    // handles the second case.
    if (area.left > area.right) return;
    for (int y = area.top; y <= area.bottom; ++y) {
        std::fill(row(y) + area.left, row(y) + area.right + 1, fill);
    }
}

void Screen::draw_character(Pixel corner, char character) {
    const Glyph& glyph = glyph_of(character);
    for (int y = 0; y < GLYPH_HEIGHT; ++y) {
        // Nothing clips here, so the whole 8 by 16 cell must lie on the screen.
        Attribute* const cell_row = row(corner.y + y) + corner.x;
        for (int x = 0; x < GLYPH_WIDTH; ++x) cell_row[x] = (glyph[y] >> x & 1) ? colour_ : 0;
    }
}

}  // namespace tovrik
