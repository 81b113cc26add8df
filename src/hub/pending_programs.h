#pragma once

#include <array>
#include <string_view>

#include "shared/hand_over.h"

namespace tovrik {

// A program that paints a model, and so has to wait until one has been loaded and projected. The
// menu word that asks for it is also its name.
struct PendingProgram {
    std::string_view word;
    float code;
};

inline constexpr auto PENDING_PROGRAMS = std::to_array<PendingProgram>({
    {"T1", PENDING_OUTSIDE_1},
    {"T2", PENDING_OUTSIDE_2},
    {"T3", PENDING_OUTSIDE_3},
    {"U1", PENDING_OUTSIDE_4},
    {"U2", PENDING_OUTSIDE_5},
    {"U3", PENDING_OUTSIDE_6},
    {"TB1", PENDING_COLOUR_HATCH_NEAREST},
    {"TB2", PENDING_COLOUR_HATCH_FARTHEST},
    {"TB3", PENDING_COLOUR_HATCH_MEAN},
    {"UB1", PENDING_HIDDEN_HATCH_NEAREST},
    {"UB2", PENDING_HIDDEN_HATCH_FARTHEST},
    {"UB3", PENDING_HIDDEN_HATCH_MEAN},
    {"TR1", PENDING_COLOUR_AREA_NEAREST},
    {"TR2", PENDING_COLOUR_AREA_FARTHEST},
    {"TR3", PENDING_COLOUR_AREA_MEAN},
    {"UR1", PENDING_HIDDEN_AREA_NEAREST},
    {"UR2", PENDING_HIDDEN_AREA_FARTHEST},
    {"UR3", PENDING_HIDDEN_AREA_MEAN},
    {"YT1", PENDING_OUTSIDE_22},
    {"ZT1", PENDING_TWO_PASS_HATCH},
});

}  // namespace tovrik
