#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/pixel.h"
#include "platform/rounding.h"

namespace tovrik {

inline constexpr int SCREEN_WIDTH = 640;
inline constexpr int SCREEN_HEIGHT = 480;
inline constexpr Rectangle WHOLE_SCREEN{0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1};

// A palette value from its three levels, each 0 to 63.
constexpr double palette_value(double red, double green, double blue) {
    return 65536 * blue + 256 * green + red;
}

// A colour as a modern display takes it, each channel 0 to 255.
struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    bool operator==(const Rgb&) const = default;
};

// The picture in memory, one attribute a pixel, and the operations that draw on it. Everything but
// text is clipped by the view port.
class Screen {
public:
    // `on_progress` is called every so often while drawing goes on.
    explicit Screen(std::function<void()> on_progress = [] {});

    void set_graphics_mode();
    void reset_palette();
    void set_palette_entry(int attribute, std::int32_t value);
    void set_view_port(Rectangle area, std::optional<Attribute> fill = std::nullopt);
    void clear_view_port();
    void set_colour(double colour) { colour_ = to_attribute(colour); }

    // Sets both ends and one pixel for each step along the longer axis: the same pixels from either
    // end, however the line is clipped. An end that is out of reach draws nothing.
    void draw_line(ScreenPoint from, ScreenPoint to);
    void draw_line(const PixelLine& line) { trace_line(line, colour_); }

    void fill_rectangle(Rectangle area, Attribute fill);

    // Paints all that is 4-connected to the seed through pixels other than `border`.
    void flood_fill(Pixel seed, Attribute fill, Attribute border);

    // Pen commands: "C n" takes a colour; "M x,y" goes to a pixel; "U n", "D n", "L n" and "R n" go
    // up, down, left and right; "F n" goes down and right; "B" lifts the pen for the next move;
    // "P fill,border" floods from the pen. The pen keeps its place and colour between strings.
    void draw_command_string(std::string_view text);

    // An opaque character cell in the current colour; `corner` is its top left pixel.
    void draw_character(Pixel corner, char character);

    // Counts one small piece of work towards the next call of `on_progress`.
    void note_progress() {
        if (++work_done_ % WORK_PER_REPORT == 0) on_progress_();
    }

    Attribute at(Pixel p) const { return pixels_.at(offset_of(p)); }
    std::span<const Attribute> pixels() const { return pixels_; }
    const std::array<Rgb, 16>& palette() const { return palette_; }
    Rectangle view_port() const { return view_port_; }
    Attribute colour() const { return colour_; }

private:
    static constexpr unsigned WORK_PER_REPORT = 256;

    struct Pen {
        Pixel place{0, 0};
        Attribute colour = LAST_ATTRIBUTE;
    };

    static int offset_of(Pixel p) { return p.y * SCREEN_WIDTH + p.x; }
    Attribute* row(int y) { return &pixels_[offset_of({0, y})]; }
    void trace_line(const PixelLine& line, Attribute colour);

    std::vector<Attribute> pixels_;
    std::array<Rgb, 16> palette_{};
    Rectangle view_port_ = WHOLE_SCREEN;
    Attribute colour_ = LAST_ATTRIBUTE;
    Pen pen_;
    std::function<void()> on_progress_;
    unsigned work_done_ = 0;
};

}  // namespace tovrik
