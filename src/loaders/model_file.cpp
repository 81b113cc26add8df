/*
 * Reads a model file by searching for its keys and building boxes from the numbers that follow
 * each one. The header comes first, then four blocks of boxes, given in rows or, for one kind of
 * loader, a list in the last block, and finally two framing tables. Corners, turns and colours
 * pass through the shared build scratch, from which the box builder takes the corners. Any failure
 * leaves by an exception, and the layout then tells which blocks were closed.
 */
#include "loaders/model_file.h"

#include <string>

#include "startup/box_builder.h"
#include "startup/key_search.h"

namespace tovrik {
namespace {

constexpr int BOX_LIST_END = 999;
constexpr float FRAMING_END = 999;
constexpr int FIRST_LIST_BOX = 60;

// Each entry holds the first box, the colour group and the layout member for the block's extent.
constexpr Block BLOCKS[] = {
    {0, 6, &ModelLayout::point_extent_1},
    {20, 7, &ModelLayout::point_extent_201},
    {40, 8, &ModelLayout::point_extent_401},
    {60, 9, &ModelLayout::point_extent_601},
};

// Gives a two-digit number: box 0 makes AUTOCUBE00: and box 20 makes AUTOCUBE20:.
std::string row_key(int first_box) {
    return std::string{"AUTOCUBE"}.append(std::to_string(first_box / 10)).append("0:");
}

void read_model_header(KeySearch& search, SharedState& state) {
    search.find_key("LIGHTDARK:")
        .read_numbers(state.render.lightdark_minus, state.render.lightdark_plus);

    TextFile& wires = search.find_key("WIRECOLORS:");
    wires.read_numbers(state.view.fill_colour);
    // The four group colours follow the fill colour, in the order of the blocks.
    for (const Block& block : BLOCKS) wires.read_numbers(state.groups.group_colour[block.group]);

    TextFile& begin_end = search.find_key("BEGIN-END:");
    for (int i = 1; i <= 6; ++i) begin_end.read_numbers(state.hand_over.begin_end[i]);
}

void read_box_corners(TextFile& file, ModelBuildScratch& build) {
    file.read_numbers(build.cube_x1, build.cube_y1, build.cube_z1);
    file.read_numbers(build.cube_x2, build.cube_y2, build.cube_z2);
}

// The boxes are placed by repeated addition from one step before the first, rounding as it goes.
void read_box_row(TextFile& file, const LoaderKind& kind, int first_box, ModelBuildScratch& build,
                  BoxBuilder& builder) {
    const bool along_x = kind.row_axis == RowAxis::X;
    read_box_corners(file, build);
    const float step = file.read_number_field();
    if (along_x) build.row_step = step;
    file.read_numbers(build.row_last_index, build.row_turn, build.row_colour);

    const auto move_by = [&](float distance) {
        (along_x ? build.cube_x1 : build.cube_y1) += distance;
        (along_x ? build.cube_x2 : build.cube_y2) += distance;
    };
    // The loop moves before it builds, so one step back puts the first box where the file says:
    // with a start of 5 and a step of 3, the edge goes to 2 and then to 5, 8, 11.
    move_by(-step);
    // The file gives the number of the last box, not a count: a row from 20 with last index 22 has
    // three boxes, and one with 19 has none.
    for (int box_number = first_box; box_number <= double{build.row_last_index}; ++box_number) {
        // With ten boxes to a row that starts at 20, boxes 20 to 29 are built and box 30 raises
        // the error.
        if (box_number == first_box + kind.boxes_per_row) fail(ERROR_SUBSCRIPT_OUT_OF_RANGE);
        move_by(step);
        builder.build_cube(build.row_colour, build.row_turn);
    }
}

void read_box_list(TextFile& file, SharedState& state, BoxBuilder& builder) {
    for (int box_number = FIRST_LIST_BOX; box_number < BOX_COUNT; ++box_number) {
        float& turn = state.cubes.cube_turn[box_number];
        float& colour = state.cubes.cube_colour[box_number];
        const int list_marker = file.read_integer_field();
        read_box_corners(file, state.build);
        file.read_numbers(turn, colour);
        // Tested only after the whole entry has been read, so the end marker needs its corners,
        // turn and colour as well. A full list ends without a marker.
        if (list_marker == BOX_LIST_END) return;
        builder.build_cube(colour, turn);
    }
}

// A range strides from box to box, so it reaches the same side of each.
void read_framing_table(TextFile& file, FramingTable& counts, ModelBuildScratch& build) {
    for (;;) {
        float from, to;
        file.read_numbers(from, to, build.framing_value);
        // The end is marked in the third number, so the closing entry also needs a from and a to.
        if (build.framing_value == FRAMING_END) break;
        float& face = build.framing_index;
        // From 3 to 23, for example, sets faces 3, 13 and 23.
        for (face = from; face <= to; face += SLOTS_PER_BOX) counts[face] = build.framing_value;
    }
    build.framing_value = 0;
}

}  // namespace

void read_model_file(TextFile& file, const LoaderKind& kind, SharedState& state) {
    KeySearch search{file};
    read_model_header(search, state);

    BoxBuilder builder{state};
    search.find_key(row_key(0));
    for (const Block& block : BLOCKS) {
        const int next_block = block.first_box + BOXES_PER_BLOCK;
        builder.start_cube_group(block);
        for (int box = block.first_box; box < next_block; box += kind.boxes_per_row) {
            builder.move_to_box(box);
            // This kind takes 20 boxes at a time, so the list stands for the whole last block.
            if (kind.has_box_list && box == FIRST_LIST_BOX) {
                read_box_list(file, state, builder);
            } else {
                read_box_row(file, kind, box, state.build, builder);
            }
            // A block is closed only when the key of the next one has been found.
            const int next_row = box + kind.boxes_per_row;
            // The last row has no key after it to look for.
            if (next_row < BOX_COUNT) search.find_key(row_key(next_row));
        }
        builder.close_cube_group(block);
        // Moves on only after the block is closed: after boxes 0 to 19 it becomes 201.
        state.layout.first_unclosed_slot = to_single(next_block * SLOTS_PER_BOX + 1);
    }

    // By now every block is closed, so an error in the framing tables costs no faces.
    read_framing_table(search.find_key("AUTOFRAMING1:"), state.faces.face_framing1, state.build);
    read_framing_table(search.find_key("AUTOFRAMING2:"), state.faces.face_framing2, state.build);
}

}  // namespace tovrik
