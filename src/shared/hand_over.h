#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shared/table.h"

// The variables in which one program leaves a request for a later one, and their values.

namespace tovrik {

inline constexpr std::string_view MAIN_PROGRAM = "MAIN.EXE";
inline constexpr std::string_view HUB_PROGRAM = "DIDEDOD.EXE";
inline constexpr std::string_view MACRO_PLAYER_PROGRAM = "ZEMBO-A.EXE";

// Each data type is also the name of the program that loads it.
inline constexpr auto DATA_TYPES = std::to_array<std::string_view>(
    {"I", "NX", "NY", "NZ", "WX", "WY", "WZ", "OX", "OY", "OZ", "VX", "VY", "VZ"});

inline constexpr float MACRO_STATE_IDLE = 0;
inline constexpr float MACRO_STATE_RENDER_REQUESTED = 1;
inline constexpr float MACRO_STATE_RENDER_LOADING = 2;
inline constexpr float MACRO_STATE_RENDER_RUNNING = 3;
inline constexpr float MACRO_STATE_WIREFRAME_PASS = 4;
inline constexpr float MACRO_STATE_RANGE_GRIDS_PASS = 5;
inline constexpr float MACRO_STATE_FACE_GRIDS_PASS = 6;
inline constexpr float MACRO_STATE_SCREEN_LADDERS_PASS = 7;
inline constexpr float MACRO_STATE_PERSPECTIVE_LADDERS_PASS = 8;
inline constexpr float MACRO_STATE_POINT_LINES_PASS = 9;

inline constexpr float PENDING_NONE = 0;
inline constexpr float PENDING_OUTSIDE_1 = 1;
inline constexpr float PENDING_OUTSIDE_2 = 2;
inline constexpr float PENDING_OUTSIDE_3 = 3;
inline constexpr float PENDING_OUTSIDE_4 = 4;
inline constexpr float PENDING_OUTSIDE_5 = 5;
inline constexpr float PENDING_OUTSIDE_6 = 6;
inline constexpr float PENDING_COLOUR_HATCH_NEAREST = 7;
inline constexpr float PENDING_COLOUR_HATCH_FARTHEST = 8;
inline constexpr float PENDING_COLOUR_HATCH_MEAN = 9;
inline constexpr float PENDING_HIDDEN_HATCH_NEAREST = 10;
inline constexpr float PENDING_HIDDEN_HATCH_FARTHEST = 11;
inline constexpr float PENDING_HIDDEN_HATCH_MEAN = 12;
inline constexpr float PENDING_COLOUR_AREA_NEAREST = 13;
inline constexpr float PENDING_COLOUR_AREA_FARTHEST = 14;
inline constexpr float PENDING_COLOUR_AREA_MEAN = 15;
inline constexpr float PENDING_HIDDEN_AREA_NEAREST = 16;
inline constexpr float PENDING_HIDDEN_AREA_FARTHEST = 17;
inline constexpr float PENDING_HIDDEN_AREA_MEAN = 18;
inline constexpr float PENDING_OUTSIDE_22 = 22;
inline constexpr float PENDING_TWO_PASS_HATCH = 23;

inline constexpr float LOAD_RETURN_HUB = 1;   // a hidden pass, or one under "Show", ends in the hub
inline constexpr float LOAD_RETURN_VIEW = 2;  // every pass ends at the view's command row

inline constexpr float REDRAW_NEW_VIEW = 0;  // take a new view, clear and draw
inline constexpr float REDRAW_HIDDEN = 1;    // project with the stored view, draw nothing
inline constexpr float REDRAW_SHOWN = 2;     // draw over the picture with the stored view

inline constexpr float PLANE_MODE_P = 0;
inline constexpr float PLANE_MODE_Q = 1;
inline constexpr float PLANE_MODE_SQ = 2;

inline constexpr std::string_view START_MODE_AUTO = "AUTOMA";
inline constexpr std::string_view START_MODE_PROMPT = "PROMPT";

inline constexpr std::string_view WORD_HIDE = "Hide";
inline constexpr std::string_view WORD_SHOW = "Show";
inline constexpr std::string_view WORD_NEITHER = "hide";

struct HandOver {
    // For the hub.
    float macro_state = 0;
    float pending_program = 0;
    float hide_label_set = 0;
    float chart_shown = 0;
    float entered_point = 0;

    // For the view: which pass to run, and where to go afterwards.
    std::string start_mode;
    std::string hide_show;
    float load_return_mode = 0;
    float redraw_mode = 0;
    float show_return = 0;
    float single_point_mode = 0;
    float current_point = 0;
    float temp_lines_mode = 0;
    float resume_status = 0;
    float resume_swatches = 0;

    // For the loaders and the macro player.
    std::string data_type;
    std::string data_name;
    std::string macro_name;
    float transform_done = 0;

    // For the outside programs.
    std::string transform_caller;
    Table<6> begin_end;
    std::string command_text;
    float plane_mode = 0;
    float colour_from_view = 0;

    std::string model_label() const { return data_type + "-" + data_name; }
    std::string loader_program() const { return data_type + ".exe"; }
};

// Tells whether a request flag was set, and consumes it.
inline bool take_flag(float& flag) {
    if (flag != 1) return false;
    flag = 0;
    return true;
}

}  // namespace tovrik
