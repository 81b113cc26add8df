/*
 * Lets the user place one point by hand, in two halves with a trip to the view between them. The
 * first half asks for a slot and coordinates until the point passes the plane test, then stores
 * the number and a flag in the hand-over and leaves for the main program. When the hub opens again
 * it finds the flag and calls the second half, which asks for a colour and draws the dot.
 */
#include "hub/point_entry.h"

#include <cmath>

#include "view/projection.h"

namespace tovrik {
namespace {

constexpr Cell PROMPT{COMMAND_ROW, 2};

// Blanks the whole row afterwards, since an answer can reach its end.
float ask(Console& console, std::string_view prompt) {
    const float answer = console.input_number(PROMPT, prompt);
    console.clear_text_row(PROMPT.row);
    return answer;
}

float ask_point_number(Console& console) {
    float number = ask(console, "POINT # ");
    // Removes the message that a rejected point left there.
    console.clear_text_row(STATUS_ROW);
    // The upper limit is tested unrounded and the lower one rounded: 800.4 is refused, while -0.4
    // rounds to zero and passes.
    while (number > LAST_MODEL_SLOT || std::nearbyint(number) < 0) {
        number = ask(console, "max is #800  ");
    }
    return number;
}

Vec3 ask_coordinates(Console& console) {
    const float x = ask(console, "X ");
    const float y = ask(console, "Y ");
    const float z = ask(console, "Z ");
    return {x, y, z};
}

// Stricter than the projection, which takes a point on the plane itself.
bool is_on_or_behind_plane(Vec3 relative, Vec3 plane_centre) {
    // Both vectors start at the focal point. With the plane's centre at (0, 0, 10) the limit is
    // 100: a point at depth 10 gives 100 and is refused, one at depth 9 gives 90 and passes.
    return dot(relative, plane_centre) >= dot(plane_centre, plane_centre);
}

float ask_point_colour(Console& console) {
    for (;;) {
        // Asks again until the answer is in range; nothing is rounded first, so 0.9 is refused.
        const float point_colour = ask(console, "COLOR (1-15 ONLY) ");
        if (point_colour >= 1 && point_colour <= LAST_ATTRIBUTE) return point_colour;
    }
}

}  // namespace

Outcome enter_point(Machine& machine) {
    Console& console = machine.console;
    SharedState& state = machine.state;
    // A reference into the hand-over, so the number outlasts this program and colour_entered_point
    // can read it.
    float& point = state.hand_over.entered_point;

    console.clear_text_row(COMMAND_ROW, 78);
    for (;;) {
        point = ask_point_number(console);
        // Stored relative to the focal point, as the plane test below needs it.
        state.points.set_work(point, ask_coordinates(console) - state.view.focal());
        if (!is_on_or_behind_plane(state.points.work(point), state.view.plane_centre())) break;
        console.print_line({STATUS_ROW, 3}, "THAT POINT WAS BEHIND THE IMAGE PLANE.  TRY ANOTHER.");
    }
    state.hand_over.current_point = point;
    state.hand_over.single_point_mode = 1;
    return machine.hand_over_to_program(MAIN_PROGRAM);
}

void colour_entered_point(Machine& machine) {
    SharedState& state = machine.state;
    const int point = round_to_int16(state.hand_over.entered_point);
    map_to_screen(state.points, state.view, point);
    machine.screen.set_colour(ask_point_colour(machine.console));
    // A line from the point to itself draws the single dot.
    machine.screen.draw_line(state.points.on_screen(point), state.points.on_screen(point));
}

}  // namespace tovrik
