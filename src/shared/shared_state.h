#pragma once

#include <array>
#include <string>

#include "shared/hand_over.h"
#include "shared/model.h"
#include "shared/view_settings.h"

namespace tovrik {

// What the renderers measure and sort. Nothing clears it: an empty slot keeps what an earlier
// render left there, and the sort can see that. The corner distances are kept only for other
// programs of the family to read.
struct DepthSortScratch {
    PerFace face_dist_a1, face_dist_a2, face_dist_b1, face_dist_b2;
    PerFace face_depth_key;
    PerFace face_draw_order;  // rank to face slot
    // The tie rule's farthest-corner distance: set 1 for the nearest key, set 2 for the farthest.
    PerFace face_far_dist_1, far_copy1_a1, far_copy1_a2, far_copy1_b1, far_copy1_b2;
    PerFace face_far_dist_2, far_copy2_a1, far_copy2_a2, far_copy2_b1, far_copy2_b2;
};

struct RenderScratch {
    PerFace quad_corner;  // 1 to 4: the face being filled, in outline order
    float frame_rail1_start = 0, frame_rail1_end = 0;
    float frame_rail2_start = 0, frame_rail2_end = 0;
};

struct RenderSettings {
    float lightdark_minus = 0, lightdark_plus = 0;  // the facings drawn one attribute down and up
    float fill_steps = 0;
    float gradient_start = 0;
};

struct MacroProgress {
    float range_grid_cursor = 0, face_grid_cursor = 0;
    float screen_ladder_cursor = 0, perspective_ladder_cursor = 0;
    float point_line_cursor = 0, point_line_cursor_stored = 0;
    float record_index = 0;  // after a section is read, the number of its end record
    float grid1_divisions = 0, grid2_divisions = 0;
    float face_grid_steps = 0;
    std::string macro_data_type, macro_data_name;
};

// The records of the decoration section last read.
struct MacroTables {
    Table<100> range_first_face, range_last_face, range_face_step, range_colour;
    Table<20> range_colour_step;
    Table<100> grid_face;
    Table<100> entry_colour;
    Table<100> rail1_start, rail1_end, rail2_start, rail2_end;
    Table<200> rung_count;
    Table<100> line_point_a, line_point_b;
};

struct BlockCapacities {
    float point_capacity = 0, face_capacity = 0;
};

// Everything that the programs know in common. Every number in it is a single, be it a coordinate,
// an index, a colour or a flag. Some, such as the copies and the capacities, are only written here:
// they are there for the outside programs to read.
struct SharedState {
    LineTable lines;
    PointTable points;
    LineGroupTable groups;
    FaceTable faces;
    CubeTable cubes;
    ModelLayout layout;
    ModelBuildScratch build;

    Palette palette;
    ViewSettings view;
    std::array<ViewPreset, STORED_VIEWS.size()> view_preset;

    DepthSortScratch depths;
    RenderScratch render_scratch;
    RenderSettings render;

    MacroProgress macro;
    MacroTables sections;

    HandOver hand_over;
    BlockCapacities capacities;
};

}  // namespace tovrik
