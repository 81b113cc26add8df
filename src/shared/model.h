#pragma once

#include "platform/pixel.h"
#include "shared/table.h"
#include "shared/vec3.h"

// The model's records. Box n owns point slots 10n + 1 to 10n + 10 and face slots 10n + 1 to
// 10n + 6; twenty boxes make a block of 200 slots, whose lines are one line group.

namespace tovrik {

inline constexpr int POINT_CAPACITY = 1001;
inline constexpr int FACE_CAPACITY = 801;
inline constexpr int LAST_MODEL_SLOT = 800;
inline constexpr int FIRST_SCRATCH_SLOT = 801;  // the first generated point, and line
inline constexpr int UP_REFERENCE_POINT = 1001;
inline constexpr int LAST_MODEL_GROUP = 10;
inline constexpr int SCRATCH_GROUP = 11;  // the generated lines
inline constexpr int SLOTS_PER_BOX = 10;
inline constexpr int BOXES_PER_BLOCK = 20;
inline constexpr int BOX_COUNT = 80;
inline constexpr float FRAMING_COUNT_MAX = 100;
inline constexpr float NOT_DRAWN_MARK = 999;  // `screen_y` of a line end behind the image plane

using PerPoint = Table<POINT_CAPACITY>;
using PerFace = Table<FACE_CAPACITY>;
using FramingTable = Table<999>;

struct LineTable {
    Table<2000> line_from, line_to;
};

struct PointTable {
    // Absolute, as built.
    PerPoint model_x, model_y, model_z;
    // Absolute after a build; relative to the focal point after a pass.
    PerPoint work_x, work_y, work_z;
    // Relative, and never moved by clipping.
    PerPoint prepared_x, prepared_y, prepared_z;
    // Where the line from the eye meets the image plane: relative; as a distance from the plane's
    // centre and the cosine of the angle from straight up; and as up (v) and across (u).
    PerPoint hit_x, hit_y, hit_z;
    PerPoint hit_radius, hit_cos;
    PerPoint image_v, image_u;
    PerPoint screen_x, screen_y;

    Vec3 model(auto p) const { return {model_x[p], model_y[p], model_z[p]}; }
    Vec3 work(auto p) const { return {work_x[p], work_y[p], work_z[p]}; }
    Vec3 prepared(auto p) const { return {prepared_x[p], prepared_y[p], prepared_z[p]}; }
    Vec3 hit(auto p) const { return {hit_x[p], hit_y[p], hit_z[p]}; }
    ScreenPoint on_screen(auto p) const { return {screen_x[p], screen_y[p]}; }

    void set_work(auto p, Vec3 v) { store(v, work_x[p], work_y[p], work_z[p]); }
    void set_prepared(auto p, Vec3 v) { store(v, prepared_x[p], prepared_y[p], prepared_z[p]); }
    void set_hit(auto p, Vec3 v) { store(v, hit_x[p], hit_y[p], hit_z[p]); }

    void create_point(auto p, Vec3 absolute) {
        set_work(p, absolute);
        store(absolute, model_x[p], model_y[p], model_z[p]);
    }
};

// The lines of groups 1 to 10 lie back to back from line 1.
struct LineGroupTable {
    Table<15> group_first_line, group_last_line;
    Table<LAST_MODEL_GROUP> group_line_count, group_colour;
    float current_group = 0;

    float lines_before(int group) const {
        double sum = 0;
        for (int g = 1; g < group; ++g) sum += group_line_count[g];
        return to_single(sum);
    }
};

// Point numbers. The edges a1-a2 and b1-b2 point the same way, so the outline is a1, a2, b2, b1.
struct Corners {
    float a1, a2, b1, b2;

    bool operator==(const Corners&) const = default;
};

struct FaceTable {
    PerFace corner_a1, corner_a2, corner_b1, corner_b2;
    PerFace face_colour;
    PerFace face_side;    // 1 to 4 round its box, 5 below, 6 on top
    PerFace face_turn;    // quarter turns
    PerFace face_facing;  // the side it looks towards after the turn
    FramingTable face_framing1, face_framing2;

    Corners corners(auto f) const {
        return {corner_a1[f], corner_a2[f], corner_b1[f], corner_b2[f]};
    }
    void set_corners(auto f, Corners corners) {
        corner_a1[f] = corners.a1;
        corner_a2[f] = corners.a2;
        corner_b1[f] = corners.b1;
        corner_b2[f] = corners.b2;
    }
    bool is_empty(int f) const { return corners(f) == Corners{}; }
};

struct CubeTable {
    Table<BOX_COUNT> cube_colour;
    Table<801> cube_turn;
};

inline constexpr float POINT_LAYOUT_BUILTIN = 1;      // the blocks from slots 1, 401 and 601
inline constexpr float POINT_LAYOUT_FOUR_BLOCKS = 2;  // and the one from slot 201
inline constexpr float POINT_LAYOUT_FLAT = 3;         // `point_extent_all` slots from slot 1

// Which point slots a pass prepares. An extent counts the slots in use from the one it names.
struct ModelLayout {
    float point_layout_mode = 0;
    float point_extent_1 = 0, point_extent_201 = 0, point_extent_401 = 0, point_extent_601 = 0;
    float point_extent_all = 0;
    float point_extent_spare = 0;
    // Past the model, unless a load failed: then the blocks from this slot on were never closed.
    float first_unclosed_slot = LAST_MODEL_SLOT + 1;
};

// The bookkeeping of a build, which stays behind afterwards.
struct ModelBuildScratch {
    float next_point_slot = 0, next_line = 0;
    float cube_x1 = 0, cube_y1 = 0, cube_z1 = 0;
    float cube_x2 = 0, cube_y2 = 0, cube_z2 = 0;
    float cube_corner_c1 = 0;
    float row_step = 0, row_last_index = 0, row_turn = 0, row_colour = 0;
    float framing_index = 0, framing_value = 0;
    float palette_index = 0;

    Vec3 cube_corner_1() const { return {cube_x1, cube_y1, cube_z1}; }
    Vec3 cube_corner_2() const { return {cube_x2, cube_y2, cube_z2}; }
};

}  // namespace tovrik
