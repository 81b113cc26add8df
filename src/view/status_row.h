#pragma once

#include <string_view>

#include "shared/machine.h"

namespace tovrik {

// The texts around the seven numbers of a view.
struct ValueLine {
    std::string_view before_eye;
    std::string_view between_coordinates;
    std::string_view before_focal_point;
    std::string_view before_magnifier;
    std::string_view ending;
};

void print_view_values(Console& console, Cell start, const ViewSettings& view,
                       const ValueLine& texts);

// Draws the chart and brings the displayed values up to date before it shows them.
void show_status_full(Machine& machine);

// Shows the values as they stand.
void show_status_row(Machine& machine);

}  // namespace tovrik
