/*
 * Takes the model from absolute coordinates to a drawn picture. The two pass functions settle the
 * eye in their own way and then share project_model. Its order matters: the image plane needs the
 * relative eye, and the up reference needs the plane. The working coordinates stay relative
 * afterwards, so restore_points has to run before the next full pass.
 */
#include "view/passes.h"

#include "view/drawing_area.h"
#include "view/line_group.h"
#include "view/projection.h"

namespace tovrik {
namespace {

void for_each_point_in_use(const ModelLayout& layout, auto visit) {
    const auto visit_block = [&](int first, double extent) {
        // With first 201 and an extent of 100 this visits 201 to 300; an extent of 0 visits
        // nothing.
        for (int p = first; p <= first - 1 + extent; ++p) visit(p);
    };
    if (layout.point_layout_mode == POINT_LAYOUT_FLAT) {
        visit_block(1, layout.point_extent_all);
        return;
    }
    visit_block(1, layout.point_extent_1);
    // Any other layout that is not flat skips the block at 201, whatever its extent says.
    if (layout.point_layout_mode == POINT_LAYOUT_FOUR_BLOCKS) {
        visit_block(201, layout.point_extent_201);
    }
    visit_block(401, layout.point_extent_401);
    visit_block(601, layout.point_extent_601);
}

void prepare_points(SharedState& state) {
    PointTable& points = state.points;
    for_each_point_in_use(state.layout, [&](int p) {
        // The subtraction works in place, so a second run without restore_points would shift the
        // points twice. The prepared copy is taken afterwards and is therefore relative too.
        points.set_work(p, points.work(p) - state.view.focal());
        points.set_prepared(p, points.work(p));
    });
}

// The point one unit above the focal point tells every projection which way is up.
void project_up_reference(SharedState& state) {
    state.points.set_work(UP_REFERENCE_POINT, {0, 0, 1});
    state.hand_over.current_point = UP_REFERENCE_POINT;
    // project_point stores the hit before it reads the up reference, so this point is measured
    // against itself: its cosine is 1 within rounding and its image_u is 0.
    project_point(state.points, state.view, UP_REFERENCE_POINT, ENGINE_FORM_VIEW);
    state.view.up_ref_done = 1;
}

PassEnd project_model(Screen& screen, SharedState& state) {
    make_eye_relative(state.view);
    prepare_points(state);
    compute_image_plane(state.view);
    project_up_reference(state);
    return draw_groups(screen, state);
}

PassEnd end_of_pass_rule(HandOver& hand_over) {
    // Tested first, so a pass after a load stays in the view and leaves a waiting show_return
    // untouched.
    if (hand_over.load_return_mode == LOAD_RETURN_VIEW) {
        hand_over.redraw_mode = REDRAW_NEW_VIEW;
        return PassEnd::IN_VIEW;
    }
    if (hand_over.redraw_mode == REDRAW_HIDDEN || hand_over.show_return == 1) {
        hand_over.redraw_mode = REDRAW_NEW_VIEW;
        hand_over.show_return = 0;
        return PassEnd::IN_HUB;
    }
    if (hand_over.redraw_mode == REDRAW_SHOWN) hand_over.redraw_mode = REDRAW_NEW_VIEW;
    return PassEnd::IN_VIEW;
}

}  // namespace

PassEnd run_new_view_pass(Machine& machine, ViewSource source) {
    machine.state.view.up_ref_done = 0;
    enter_view(machine.console, machine.state, source);
    return project_model(machine.screen, machine.state);
}

PassEnd run_stored_view_pass(Machine& machine) {
    ViewSettings& view = machine.state.view;
    // make_eye_relative saves the eye after its subtraction, so the eye put back here is the
    // relative one.
    view.set_eye(view.eye_saved());
    view.up_ref_done = 0;
    return project_model(machine.screen, machine.state);
}

PassEnd draw_groups(Screen& screen, SharedState& state) {
    screen.set_view_port(DRAWING_AREA);
    if (state.hand_over.redraw_mode == REDRAW_NEW_VIEW) {
        clear_drawing_area(screen, state.view.fill_colour);
    }
    // The loop counts in the shared current_group itself, because draw_line_group takes its group
    // from there.
    float& group = state.groups.current_group;
    for (group = 1; group <= LAST_MODEL_GROUP; ++group) {
        if (state.groups.group_line_count[group] == 0) continue;
        screen.set_colour(state.groups.group_colour[group]);
        draw_line_group(screen, state, ENGINE_FORM_VIEW);
    }
    return end_of_pass_rule(state.hand_over);
}

void restore_points(SharedState& state) {
    PointTable& points = state.points;
    for_each_point_in_use(state.layout, [&](int p) { points.set_work(p, points.model(p)); });
}

void compute_group_ranges(LineGroupTable& groups) {
    for (int group = 1; group <= LAST_MODEL_GROUP; ++group) {
        // An empty group ends one line before it starts: if 12 lines lie before both it and the
        // next group, its range is 13 to 12.
        groups.group_first_line[group] = groups.lines_before(group) + 1;
        groups.group_last_line[group] = groups.lines_before(group + 1);
    }
}

}  // namespace tovrik
