#pragma once

#include "shared/shared_state.h"

namespace tovrik {

// Twenty boxes whose lines make one line group.
struct Block {
    int first_box;
    int group;
    float ModelLayout::*point_extent;
};

// Turns boxes into points, lines and faces, a block at a time.
class BoxBuilder {
public:
    explicit BoxBuilder(SharedState& state) : state_{state} {}

    void start_cube_group(const Block& block);

    // Goes on at the point and face slots of that box. Lines are always appended.
    void move_to_box(int box_number);

    // Builds the box between the two corners in the build scratch.
    void build_cube(float colour, float turn);

    // Records how many lines and point slots the block has used.
    void close_cube_group(const Block& block);

private:
    void add_points();
    void add_edges(float c0);
    void add_faces(float c0, float colour, float turn);

    SharedState& state_;
    float next_face_slot_ = 0;
};

}  // namespace tovrik
