#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tovrik {

enum ColourMode {
    COLOUR_MODE_FACE,    // its own colour, shaded, with framing lines
    COLOUR_MODE_HIDDEN,  // white, with its edges drawn
    COLOUR_MODE_RANK,    // one attribute lower for each face drawn
};
enum FillMethod { FILL_AREA, FILL_HATCH };
enum DepthKey { DEPTH_KEY_NEAREST = 1, DEPTH_KEY_FARTHEST, DEPTH_KEY_MEAN };

struct RendererParams {
    ColourMode colour_mode;
    FillMethod fill_method;
    DepthKey depth_key;
    std::optional<float> tie_margin;  // without one there is no tie rule
    float fill_steps_setting;
    int face_first = 1;
    int face_last = 800;
};

struct Renderer {
    std::string_view program;
    RendererParams params;
};

// clang-format off
inline constexpr auto RENDERERS = std::to_array<Renderer>({
    // program   colours             fill        depth key           tie     steps
    {"TR1.EXE", {COLOUR_MODE_FACE,   FILL_AREA,  DEPTH_KEY_NEAREST,  -0.1f,  900}},
    {"TR2.EXE", {COLOUR_MODE_FACE,   FILL_AREA,  DEPTH_KEY_FARTHEST, +0.01f, 900}},
    {"TR3.EXE", {COLOUR_MODE_FACE,   FILL_AREA,  DEPTH_KEY_MEAN,     {},     900}},
    {"TB1.EXE", {COLOUR_MODE_FACE,   FILL_HATCH, DEPTH_KEY_NEAREST,  -0.1f,  50}},
    {"TB2.EXE", {COLOUR_MODE_FACE,   FILL_HATCH, DEPTH_KEY_FARTHEST, +0.01f, 50}},
    {"TB3.EXE", {COLOUR_MODE_FACE,   FILL_HATCH, DEPTH_KEY_MEAN,     {},     50}},
    {"UR1.EXE", {COLOUR_MODE_HIDDEN, FILL_AREA,  DEPTH_KEY_NEAREST,  -0.1f,  900}},
    {"UR2.EXE", {COLOUR_MODE_HIDDEN, FILL_AREA,  DEPTH_KEY_FARTHEST, +0.1f,  900}},
    {"UR3.EXE", {COLOUR_MODE_HIDDEN, FILL_AREA,  DEPTH_KEY_MEAN,     {},     900}},
    {"UB1.EXE", {COLOUR_MODE_HIDDEN, FILL_HATCH, DEPTH_KEY_NEAREST,  -0.1f,  50}},
    {"UB2.EXE", {COLOUR_MODE_HIDDEN, FILL_HATCH, DEPTH_KEY_FARTHEST, +0.1f,  50}},
    {"UB3.EXE", {COLOUR_MODE_HIDDEN, FILL_HATCH, DEPTH_KEY_MEAN,     {},     50}},
});

// ZT1 paints boxes 0 to 59, and then boxes 60 to 79 over them.
inline constexpr auto TWO_PASSES = std::to_array<RendererParams>({
    {COLOUR_MODE_FACE, FILL_HATCH, DEPTH_KEY_NEAREST, -0.1f, 900, 1,   598},
    {COLOUR_MODE_RANK, FILL_HATCH, DEPTH_KEY_NEAREST, {},    900, 601, 798},
});
// clang-format on

}  // namespace tovrik
