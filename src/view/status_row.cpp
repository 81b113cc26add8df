/*
 * Prints the eye, the focal point and the magnifier of a view on one text row. The layout comes
 * from a ValueLine, so a caller can print the same values with other texts. show_status_full
 * refreshes the displayed copies and then calls show_status_row, which prints them unchanged.
 */
#include "view/status_row.h"

#include "view/drawing_area.h"

namespace tovrik {
namespace {

constexpr ValueLine STATUS_LINE{" P ", "  ", "    F ", "       M ", ""};

void print_point(Console& console, Vec3 point, std::string_view separator) {
    console.print_number(to_single(point.x));
    console.print_text(separator);
    console.print_number(to_single(point.y));
    console.print_text(separator);
    console.print_number(to_single(point.z));
}

}  // namespace

void print_view_values(Console& console, Cell start, const ViewSettings& view,
                       const ValueLine& texts) {
    console.locate_cursor(start);
    console.print_text(texts.before_eye);
    print_point(console, view.eye_shown(), texts.between_coordinates);
    console.print_text(texts.before_focal_point);
    print_point(console, view.focal(), texts.between_coordinates);
    console.print_text(texts.before_magnifier);
    console.print_number(view.magnifier_shown);
    console.print_text(texts.ending);
    console.end_line();
}

void show_status_full(Machine& machine) {
    machine.console.clear_text_row(COMMAND_ROW);
    draw_colour_chart(machine.screen);

    ViewSettings& view = machine.state.view;
    // The saved eye is relative, so the focal point is added back: (99, -202, 296) with focal
    // point (1, 2, 4) shows as 100, -200, 300.
    store(view.eye_saved() + view.focal(), view.eye_shown_x, view.eye_shown_y, view.eye_shown_z);
    // Undoes the factor of ten from enter_view, so a stored 50 shows as 5.
    view.magnifier_shown = view.magnifier * 0.1f;
    view.magnifier_shown_copy = view.magnifier_shown;
    show_status_row(machine);
}

void show_status_row(Machine& machine) {
    machine.screen.set_colour(TEXT_ATTRIBUTE);
    clear_both_rows(machine.console);
    print_view_values(machine.console, {STATUS_ROW, 2}, machine.state.view, STATUS_LINE);
}

}  // namespace tovrik
