#include "macros/drawers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "renderers/face_lines.h"
#include "renderers/rails.h"

namespace tovrik {
namespace {

// A count from a file, by which a rail is to be divided on the screen.
float checked_steps(float count) {
    if (count == 0) fail(ERROR_DIVISION_BY_ZERO);
    if (count > INT16_MAX) fail(ERROR_OVERFLOW);
    return count;
}

Rails rails_of(const MacroTables& tables, int entry) {
    return {tables.rail1_start[entry], tables.rail1_end[entry], tables.rail2_start[entry],
            tables.rail2_end[entry]};
}

// The view does not project a block that a failed load left unclosed, so its points have no place
// on the screen. If an entry names one, this shuts the view port for as long as it lives: the entry
// draws nothing, and yet a bad one gives its error.
class UnclosedBlockMask {
public:
    UnclosedBlockMask(Screen& screen, const ModelLayout& layout,
                      std::initializer_list<float> points)
        : screen_{screen}, view_port_{screen.view_port()} {
        const auto is_unclosed = [&](float point) {
            const float slot = std::nearbyint(point);
            return slot >= layout.first_unclosed_slot && slot <= LAST_MODEL_SLOT;
        };
        if (std::ranges::any_of(points, is_unclosed)) screen.set_view_port(NO_PIXELS);
    }
    UnclosedBlockMask(Screen& screen, const ModelLayout& layout, Rails rails)
        : UnclosedBlockMask{screen, layout, {rails.start1, rails.end1, rails.start2, rails.end2}} {}
    ~UnclosedBlockMask() { screen_.set_view_port(view_port_); }

private:
    static constexpr Rectangle NO_PIXELS{0, 0, -1, -1};

    Screen& screen_;
    Rectangle view_port_;
};

// The colours of a range of faces. With a step of 1, 0 or -1 they begin at the start colour and
// stop at the ends of the palette.
class ColourRamp {
public:
    ColourRamp(float start, float step) : colour_{start - 1}, step_{step} {
        if (step < 0) colour_ += 2;
        if (step == 0) colour_ += 1;
    }

    float next() {
        colour_ += step_;
        if (colour_ == 0) colour_ = 1;
        if (colour_ == 16) colour_ = 15;
        return colour_;
    }

private:
    float colour_;
    float step_;
};

}  // namespace

void draw_range_grids(Screen& screen, SharedState& state, int entry) {
    const MacroTables& tables = state.sections;
    const float last_face = tables.range_last_face[entry];
    const float step = tables.range_face_step[entry];
    ColourRamp colours{tables.range_colour[entry], tables.range_colour_step[entry]};

    float face = tables.range_first_face[entry] - step;
    while ((face += step) <= last_face) {
        const float next_face = face + step;
        if (!(next_face > face)) fail(ERROR_SUBSCRIPT_OUT_OF_RANGE);
        screen.set_colour(colours.next());
        screen.note_progress();

        // A step of a small fraction names a face over and over, and only its last grid would show.
        if (next_face <= last_face && std::nearbyint(next_face) == std::nearbyint(face)) continue;
        hatch_face(screen, state.points, state.faces.corners(face),
                   checked_steps(state.render.fill_steps));
    }
}

void draw_face_grid(Screen& screen, SharedState& state, int entry) {
    screen.set_colour(state.sections.entry_colour[entry]);
    const Corners corners = state.faces.corners(state.sections.grid_face[entry]);
    hatch_face(screen, state.points, corners, checked_steps(state.macro.face_grid_steps),
               FamilyOrder::SECOND_THEN_FIRST);
}

void draw_screen_ladder(Screen& screen, SharedState& state, int entry) {
    const MacroTables& tables = state.sections;
    screen.set_colour(tables.entry_colour[entry]);
    const float rungs = checked_steps(tables.rung_count[entry]);
    const Rails rails = rails_of(tables, entry);
    const UnclosedBlockMask mask{screen, state.layout, rails};
    draw_screen_rungs(screen, state.points, rails, rungs, Interpolation::DIVIDE_FIRST);
}

void draw_perspective_ladder(Screen& screen, SharedState& state, int entry) {
    const MacroTables& tables = state.sections;
    screen.set_colour(tables.entry_colour[entry]);
    const float rungs = std::nearbyint(tables.rung_count[entry]);
    if (rungs > FRAMING_COUNT_MAX) fail(ERROR_SUBSCRIPT_OUT_OF_RANGE);
    const Rails rails = rails_of(tables, entry);
    const UnclosedBlockMask mask{screen, state.layout, rails};
    draw_perspective_rungs(screen, state, rails, rungs, Interpolation::DIVIDE_FIRST);
}

void draw_point_lines(Screen& screen, SharedState& state, int entry) {
    const MacroTables& tables = state.sections;
    screen.set_colour(tables.entry_colour[entry]);
    const float a = tables.line_point_a[entry], b = tables.line_point_b[entry];
    const UnclosedBlockMask mask{screen, state.layout, {a, b}};
    screen.draw_line(state.points.on_screen(a), state.points.on_screen(b));
}

}  // namespace tovrik
