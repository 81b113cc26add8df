/*
 * Turns constant number lists into the first points, lines, faces, framing counts and boxes of the
 * shared state. Each reader takes records from the front of its list, stores them, and stops at a
 * terminator. Only the two glyph lists hold real records; the rest hold a bare terminator. Line
 * groups and box sets share the line counter in the build scratch, and each is placed after the
 * lines of the groups before it, so they are read in rising order: 1 to 5 from lists, then 6 and 7
 * from boxes.
 */
#include "startup/builtin_model.h"

#include <concepts>
#include <span>

#include "startup/box_builder.h"

namespace tovrik {
namespace {

using List = std::span<const float>;

// Every list ends with a terminator record, which is stored like any other before it is tested.
constexpr float END = 999;
constexpr float FRAMING_LIST_END = 99;

// clang-format off
constexpr float GLYPH_POINTS[] = {
     0,  0, 0,   66,  0, 0,   58, -4, 0,   58,  4, 0,  // the x axis and its arrowhead
    70, -4, 0,   70,  4, 0,   78, -4, 0,   78,  4, 0,  // the letter X
     0, 64, 0,    4, 58, 0,   -4, 58, 0,               // the tip of the y axis and its arrowhead
     6, 74, 0,    0, 74, 0,   -6, 70, 0,   -6, 78, 0,  // the letter Y
     0,  0, 0,                                         // the foot of the y axis
    END, END, END,
};
// Each pair holds two point slots, counted from 1 in the order of GLYPH_POINTS: 9, 16 joins the
// tip of the y axis to its foot.
constexpr float GLYPH_LINES[] = {
     1,  2,    2,  3,    2,  4,
     5,  8,    6,  7,
     9, 16,    9, 10,    9, 11,
    12, 13,   13, 14,   13, 15,
    END, END,
};
// clang-format on
constexpr float NO_LINES[] = {END, END};
// Colour and side must be 0 too, or the four END corners would count as a real face.
constexpr float NO_FACES[] = {END, END, END, END, 0, 0};
constexpr float NO_FRAMING[] = {FRAMING_LIST_END, FRAMING_LIST_END};
constexpr float NO_BOXES[] = {END, END, END, END, END, END, 0, 0};

constexpr List LINE_GROUPS[] = {GLYPH_LINES, NO_LINES, NO_LINES, NO_LINES, NO_LINES};
constexpr Block BOX_SET_A{40, 6, &ModelLayout::point_extent_401};
constexpr Block BOX_SET_B{60, 7, &ModelLayout::point_extent_601};
constexpr Vec3 END_POINT{END, END, END};

float read_builtin_number(List& list) {
    if (list.empty()) fail(ERROR_INPUT_PAST_END_OF_FILE);
    const float number = list.front();
    list = list.subspan(1);
    return number;
}

// The comma fold runs from left to right, so the arguments must stand in the order of the numbers
// in the record.
void read_fields(List& list, std::same_as<float> auto&... fields) {
    ((fields = read_builtin_number(list)), ...);
}

void read_points(List list, SharedState& state) {
    for (float slot = 1; slot <= LAST_MODEL_SLOT; ++slot) {
        float x, y, z;
        read_fields(list, x, y, z);
        state.points.create_point(slot, {x, y, z});
        if (state.points.model(slot) == END_POINT) {
            // The terminator sits in the slot after the last point: 16 glyph points put it in slot
            // 17, and the extent becomes 16.
            state.layout.point_extent_1 = slot - 1;
            return;
        }
    }
}

void read_line_group(List list, int group, SharedState& state) {
    const float lines_before = state.groups.lines_before(group);
    // A reference, so the shared counter stops on the terminator's line. The glyph has 11 lines
    // and stops at 12; the next group starts there and writes over the terminator.
    float& line = state.build.next_line;
    for (line = lines_before + 1;; ++line) {
        read_fields(list, state.lines.line_from[line], state.lines.line_to[line]);
        if (state.lines.line_from[line] == END && state.lines.line_to[line] == END) break;
    }
    state.groups.group_line_count[group] = line - 1 - lines_before;
}

void read_faces(List list, FaceTable& faces) {
    for (int f = 1; f <= LAST_MODEL_SLOT; ++f) {
        read_fields(list, faces.corner_a1[f], faces.corner_a2[f], faces.corner_b1[f],
                    faces.corner_b2[f], faces.face_colour[f], faces.face_side[f]);
        const bool blank = faces.face_colour[f] == 0 && faces.face_side[f] == 0;
        if (blank && faces.corners(f) == Corners{END, END, END, END}) return;
    }
}

void read_framing(List list, FramingTable& counts, ModelBuildScratch& build) {
    for (int pair = 1; pair <= LAST_MODEL_SLOT; ++pair) {
        read_fields(list, build.framing_index, build.framing_value);
        if (build.framing_index == FRAMING_LIST_END && build.framing_value == FRAMING_LIST_END) {
            return;
        }
        counts[build.framing_index] = build.framing_value;
    }
}

void read_box_set(List list, const Block& block, SharedState& state) {
    ModelBuildScratch& build = state.build;
    BoxBuilder builder{state};
    builder.start_cube_group(block);
    for (int box = block.first_box; box < block.first_box + BOXES_PER_BLOCK; ++box) {
        float& turn = state.cubes.cube_turn[box];
        float& colour = state.cubes.cube_colour[box];
        read_fields(list, build.cube_x1, build.cube_y1, build.cube_z1);
        // The record gives the turn before the colour, while build_cube takes the colour first.
        read_fields(list, build.cube_x2, build.cube_y2, build.cube_z2, turn, colour);
        const bool at_end =
            build.cube_corner_1() == END_POINT && build.cube_corner_2() == END_POINT;
        if (at_end && turn == 0 && colour == 0) break;
        builder.build_cube(colour, turn);
    }
    // Takes back the one by which both counters run ahead. With no box built, the line count and
    // the point extent both come to 0.
    builder.close_cube_group(block);
}

}  // namespace

void build_builtin_model(SharedState& state) {
    read_points(GLYPH_POINTS, state);
    for (int group = 1; const List lines : LINE_GROUPS) read_line_group(lines, group++, state);
    read_faces(NO_FACES, state.faces);
    read_framing(NO_FRAMING, state.faces.face_framing1, state.build);
    read_framing(NO_FRAMING, state.faces.face_framing2, state.build);
    read_box_set(NO_BOXES, BOX_SET_A, state);
    read_box_set(NO_BOXES, BOX_SET_B, state);
}

}  // namespace tovrik
