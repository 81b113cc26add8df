/*
 * Works out which way a face looks and adjusts its attribute to suit. The facing has to be
 * computed first, because shading compares it with the two light settings.
 */
#include "renderers/shading.h"

#include <cmath>

namespace tovrik {
namespace {

constexpr Attribute PREFILL_SUBSTITUTE = 14;

bool is_whole_between(float value, float low, float high) {
    return value >= low && value <= high && value == std::floor(value);
}

}  // namespace

void compute_facing(FaceTable& faces, int face) {
    const float side = faces.face_side[face];
    const float turn = faces.face_turn[face];
    if (side == 5 || side == 6) {
        faces.face_facing[face] = side;
    } else if (is_whole_between(side, 1, 4) && is_whole_between(turn, 0, 3)) {
        // Wraps round the four sides: side 3 with one turn gives 2, and side 1 with one turn gives
        // 4.
        faces.face_facing[face] = side > turn ? side - turn : side - turn + 4;
    }
}

void shade_face(FaceTable& faces, const RenderSettings& settings, int face) {
    float& colour = faces.face_colour[face];
    // Colour 0 becomes 1 before any shift, so a lit face stored as 0 ends at 2.
    if (colour == 0) colour = 1;
    if (faces.face_facing[face] == settings.lightdark_minus) colour -= 1;
    if (faces.face_facing[face] == settings.lightdark_plus) colour += 1;
}

Attribute neighbour_of(Attribute colour) {
    return colour == LAST_ATTRIBUTE ? PREFILL_SUBSTITUTE : static_cast<Attribute>(colour + 1);
}

}  // namespace tovrik
