#pragma once

#include <array>
#include <string_view>

namespace tovrik {

enum class RowAxis { X, Y };

struct LoaderKind {
    std::string_view data_type;
    RowAxis row_axis;
    int boxes_per_row;
    bool has_box_list;  // in place of the rows of the last block
};

inline constexpr auto LOADERS = std::to_array<LoaderKind>({
    {"VY", RowAxis::Y, 10, false},
    {"VX", RowAxis::X, 10, false},
    {"OY", RowAxis::Y, 20, true},
});

}  // namespace tovrik
