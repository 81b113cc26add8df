#include "startup/box_builder.h"

#include <utility>

namespace tovrik {
namespace {

// The corners of a box, as offsets from its first point slot:
//
//       3 -------- 5       z   y
//      /|         /|       |  /
//     1 -------- 7 |       | /
//     | 2 -------|-4       |/
//     |/         |/        +---- x
//     0 -------- 6
constexpr std::pair<float, float> EDGES[] = {
    {0, 1}, {2, 3}, {4, 5}, {6, 7},  // upright
    {0, 2}, {2, 4}, {4, 6}, {6, 0},  // round the bottom
    {1, 3}, {3, 5}, {5, 7}, {7, 1},  // round the top
};

constexpr Corners SIDES[] = {
    {0, 1, 2, 3},  // x = x1
    {2, 3, 4, 5},  // y = y2
    {4, 5, 6, 7},  // x = x2
    {6, 7, 0, 1},  // y = y1
    {0, 2, 6, 4},  // z = z1
    {1, 3, 7, 5},  // z = z2
};
constexpr float LAST_UPRIGHT_SIDE = 4;
constexpr int SPARE_POINTS = 2;

}  // namespace

void BoxBuilder::start_cube_group(const Block& block) {
    move_to_box(block.first_box);
    state_.build.next_line = state_.groups.lines_before(block.group) + 1;
}

void BoxBuilder::move_to_box(int box_number) {
    state_.build.next_point_slot = next_face_slot_ = to_single(box_number * SLOTS_PER_BOX + 1);
}

void BoxBuilder::build_cube(float colour, float turn) {
    const float c0 = state_.build.next_point_slot;
    state_.hand_over.entered_point = c0;  // free for this whenever no point is being entered
    state_.build.cube_corner_c1 = c0 + 1;
    add_points();
    add_edges(c0);
    add_faces(c0, colour, turn);
}

void BoxBuilder::close_cube_group(const Block& block) {
    ModelBuildScratch& build = state_.build;
    build.next_point_slot -= 1;
    build.next_line -= 1;
    state_.groups.group_line_count[block.group] =
        build.next_line - state_.groups.lines_before(block.group);
    state_.layout.*block.point_extent =
        build.next_point_slot - to_single(block.first_box * SLOTS_PER_BOX);
}

// Only corner 5 is the second corner as given. The others add the rounded size to the first, which
// can differ from it in the last place.
void BoxBuilder::add_points() {
    ModelBuildScratch& build = state_.build;
    float dx, dy, dz;
    store(build.cube_corner_2() - build.cube_corner_1(), dx, dy, dz);

    const auto [x, y, z] = build.cube_corner_1();
    const Vec3 corners[] = {
        {x, y, z},           {x, y, z + dz},        {x, y + dy, z}, {x, y + dy, z + dz},
        {x + dx, y + dy, z}, build.cube_corner_2(), {x + dx, y, z}, {x + dx, y, z + dz},
    };
    for (const Vec3& corner : corners) state_.points.create_point(build.next_point_slot++, corner);
    for (int i = 0; i < SPARE_POINTS; ++i) state_.points.set_work(build.next_point_slot++, {});
}

void BoxBuilder::add_edges(float c0) {
    for (const auto& [from, to] : EDGES) {
        const float line = state_.build.next_line++;
        state_.lines.line_from[line] = c0 + from;
        state_.lines.line_to[line] = c0 + to;
    }
}

void BoxBuilder::add_faces(float c0, float colour, float turn) {
    FaceTable& faces = state_.faces;
    float side = 1;
    for (const auto& [a1, a2, b1, b2] : SIDES) {
        const float face = next_face_slot_ + side - 1;
        faces.set_corners(face, {c0 + a1, c0 + a2, c0 + b1, c0 + b2});
        faces.face_colour[face] = colour;
        faces.face_side[face] = side;
        faces.face_turn[face] = side <= LAST_UPRIGHT_SIDE ? turn : 0;
        ++side;
    }
    next_face_slot_ += SLOTS_PER_BOX;
}

}  // namespace tovrik
