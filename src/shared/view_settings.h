#pragma once

#include <array>
#include <string_view>

#include "shared/table.h"
#include "shared/vec3.h"

namespace tovrik {

struct Palette {
    Table<LAST_ATTRIBUTE> palette_colour;
    Table<LAST_ATTRIBUTE> palette_red, palette_green, palette_blue;
};

struct ViewSettings {
    // Absolute while a view is entered, then relative to the focal point.
    float eye_x = 0, eye_y = 0, eye_z = 0;
    float eye_is_relative = 0;
    float eye_saved_x = 0, eye_saved_y = 0, eye_saved_z = 0;
    // Always absolute: the origin of the relative frame.
    float focal_x = 0, focal_y = 0, focal_z = 0;
    // Ten times the number that the user types.
    float magnifier = 0, magnifier_copy = 0;
    // In pixels; positive is up and to the right.
    float shift_v = 0, shift_h = 0;

    // The absolute eye and the typed magnifier, as the status row last showed them.
    float eye_shown_x = 0, eye_shown_y = 0, eye_shown_z = 0;
    float magnifier_shown = 0, magnifier_shown_copy = 0;

    // A point of the image plane, and where the line of sight crosses it; both relative.
    float plane_point_x = 0, plane_point_y = 0, plane_point_z = 0;
    float plane_centre_x = 0, plane_centre_y = 0, plane_centre_z = 0;
    float up_ref_done = 0;  // 1 once the up reference is projected for this view

    float fill_colour = 0, background_colour = 0;

    Vec3 eye() const { return {eye_x, eye_y, eye_z}; }
    Vec3 eye_saved() const { return {eye_saved_x, eye_saved_y, eye_saved_z}; }
    Vec3 eye_shown() const { return {eye_shown_x, eye_shown_y, eye_shown_z}; }
    Vec3 focal() const { return {focal_x, focal_y, focal_z}; }
    Vec3 plane_point() const { return {plane_point_x, plane_point_y, plane_point_z}; }
    Vec3 plane_centre() const { return {plane_centre_x, plane_centre_y, plane_centre_z}; }

    void set_eye(Vec3 v) { store(v, eye_x, eye_y, eye_z); }
    void save_eye() { store(eye(), eye_saved_x, eye_saved_y, eye_saved_z); }
};

struct ViewPreset {
    float eye_offset_x = 0, eye_offset_y = 0, eye_offset_z = 0;  // from the focal point
    float preset_focal_x = 0, preset_focal_y = 0, preset_focal_z = 0;
    float preset_magnifier = 0;  // as the user would type it
    float preset_shift_v = 0, preset_shift_h = 0;

    Vec3 eye_offset() const { return {eye_offset_x, eye_offset_y, eye_offset_z}; }
    Vec3 focal() const { return {preset_focal_x, preset_focal_y, preset_focal_z}; }
};

struct StoredViewName {
    std::string_view key;   // in the settings file
    std::string_view code;  // at the keyboard
};

inline constexpr auto STORED_VIEWS = std::to_array<StoredViewName>({
    {"HighZ(full)", "ZF"},
    {"HighZ(zoom)", "ZZ"},
    {"FarX(full)", "XF"},
    {"FarX(zoom)", "XZ"},
    {"FarY(full)", "YF"},
    {"FarY(zoom)", "YZ"},
    {"Perspective1", "1"},
    {"Perspective2", "2"},
    {"Perspective3", "3"},
    {"Perspective4", "4"},
    {"Perspective5", "5"},
    {"Perspective6", "6"},
});

}  // namespace tovrik
