/*
 * Checks the projection against worked numbers, against an independent camera and at the places
 * where a formula would divide by zero, without starting any program. In the fixture look_from has
 * to come first, as it sets the image plane and the up reference for that eye. project then
 * follows a single point to the screen, while draw sends a whole line through the line group. Both
 * leave their intermediate values in the shared tables, where the tests read them.
 */
#include "view/projection.h"

#include <random>

#include "renderers/rails.h"
#include "support/rig.h"
#include "view/line_group.h"
#include "view/view_entry.h"

namespace tovrik {
namespace {

// The focal point is the origin and the typed magnifier is 1.
struct Projection : testing::Test {
    void look_from(Vec3 eye) {
        state.view.set_eye(eye);
        // The view keeps ten times the typed magnifier, so this matches the 1 that is passed to
        // seen_at.
        state.view.magnifier = 10;
        compute_image_plane(state.view);
        // The reference goes through the projection itself and depends on the plane, so it is
        // projected anew for each eye, after compute_image_plane.
        points.set_work(UP_REFERENCE_POINT, {0, 0, 1});
        project_point(points, state.view, UP_REFERENCE_POINT, ENGINE_FORM_VIEW);
    }

    ScreenPoint project(Vec3 point, EngineForm form = ENGINE_FORM_VIEW) {
        // Slot 1 is used again by each call, so values read from it afterwards belong to the
        // latest point.
        points.set_work(1, point);
        project_point(points, state.view, 1, form);
        map_to_screen(points, state.view, 1);
        return points.on_screen(1);
    }

    // From point `first` to the next one.
    void draw(Vec3 from, Vec3 to, int first = 1) {
        for (int p = first; const Vec3& end : {from, to}) {
            points.set_work(p, end);
            points.set_prepared(p, end);
            // Slots from FIRST_SCRATCH_SLOT on get work and prepared coordinates only, so a caller
            // can try a line both with and without created points.
            if (p < FIRST_SCRATCH_SLOT) points.create_point(p, end);
            ++p;
        }
        state.lines.line_from[1] = to_single(first);
        state.lines.line_to[1] = to_single(first + 1);
        state.groups.group_first_line[0] = state.groups.group_last_line[0] = 1;
        draw_line_group(screen, state, ENGINE_FORM_GENERATOR);
    }

    SharedState state;
    PointTable& points = state.points;
    Screen screen;
};

MATCHER_P2(IsAbout, expected, tolerance, "") {
    *result_listener << arg.x << ", " << arg.y << " against " << expected.x << ", " << expected.y;
    // A tolerance of 0 demands an exact match, and a coordinate that is not a number fails because
    // the comparison is then false.
    return std::hypot(arg.x - expected.x, arg.y - expected.y) <= tolerance;
}

TEST_F(Projection, MatchesTheWorkedExample) {
    look_from({0.1, -10, 5});
    // The centre is on the line of sight, at (0.94 * 100.01 + 0.95 * 25) / 125.01 = 0.942 of the
    // way to the eye. That gives 0.942 * -10 = -9.42 and 0.942 * 5 = 4.71.
    EXPECT_LT(length(state.view.plane_centre() - Vec3{0.0942, -9.42, 4.71}), 1e-4);
    EXPECT_LT(length(points.hit(1001) - Vec3{0.09396, -9.39583, 4.75833}), 1e-5);
    EXPECT_THAT(project({1, 0, 0}), IsAbout(ScreenPoint{328.82f, 208.04f}, 0.01));
    EXPECT_NEAR(points.hit_cos[1], -0.00447, 1e-5);
    EXPECT_THAT(project({0, 0, 1}), IsAbout(ScreenPoint{320, 199.79f}, 0.01));
    // The point is straight above the focal point, so its sideways position must be exactly zero
    // and not just close to it.
    EXPECT_EQ(points.image_u[1], 0);
    EXPECT_THAT(project({2, 3, -1}), IsAbout(ScreenPoint{334.00f, 204.98f}, 0.01));
}

TEST_F(Projection, AgreesWithAPinholeCameraFromEverySide) {
    std::mt19937 random{2};
    std::uniform_real_distribution<double> any{-30, 30};
    for (int trial = 0; trial < 500; ++trial) {
        // The eye is at least 120 from the origin, which puts the plane at least 0.94 * 120 =
        // 112.8 away. The points stay within 52 of the origin, so none gets behind the plane.
        const Vec3 eye{120 * std::cos(trial), 120 * std::sin(trial), 4 * any(random)};
        const Vec3 point{any(random), any(random), any(random)};
        look_from(eye);
        ASSERT_THAT(project(point), IsAbout(seen_at(point, eye, {}, 1), 0.5));
    }
}

// A compiler that keeps a stored value at the wider precision moves pixels.
TEST_F(Projection, ComputesTheRadiusFromTheHitAsStored) {
    look_from({1700, -1100, 900});
    // About a hundred values of x give many different roundings, so a radius taken from unrounded
    // values is unlikely to match them all.
    for (double x = 1; x < 2; x += 0.01) {
        project({x, 1, 1});
        ASSERT_EQ(points.hit_radius[1],
                  to_single(length(points.hit(1) - state.view.plane_centre())));
    }
}

TEST_F(Projection, TheGeneratorFormSnapsMorePointsToTheCentreLine) {
    look_from({0, -100, 0});
    // One unit covers 6 / 100 * 152 = 9.12 pixels here, so 0.1 is 0.912 to the right of the
    // centre. The other form must drop that entirely.
    EXPECT_NEAR(project({0.1, 0, 10}, ENGINE_FORM_VIEW).x, 320.912, 0.01);
    EXPECT_EQ(project({0.1, 0, 10}, ENGINE_FORM_GENERATOR).x, 320);
}

TEST_F(Projection, WhatWouldDivideByZeroLandsOnTheCentre) {
    look_from({0, -100, 0});
    // The first point is the focal point itself. The second is level with the eye, so the line
    // from the eye to it runs parallel to the plane and never meets it.
    for (const Vec3 point : {Vec3{0, 0, 0}, {5, -100, 5}}) {
        EXPECT_THAT(project(point), IsAbout(ScreenPoint{320, 208}, 0.0));
        EXPECT_EQ(points.hit_cos[1], 1);
    }
}

// The plane is y = -94, and each step along these lines is one unit.
TEST_F(Projection, AnEndBehindThePlaneSlidesToTheFirstStepInFront) {
    look_from({0, -100, 0});
    const Vec3 near{1, -199.5, 1}, far{1, 99.5, 1};
    // From -199.5 the steps pass -94.5 and then reach -93.5, the first value in front of -94. From
    // 99.5 they come down to the same -93.5.
    const ScreenPoint slid = seen_at({1, -93.5, 1}, {0, -100, 0}, {}, 1);
    for (const int first : {1, FIRST_SCRATCH_SLOT}) {
        draw(near, far, first);
        EXPECT_THAT(points.on_screen(first), IsAbout(slid, 0.01));
        // Only the place on the screen slides; the point's own coordinates must survive the cut.
        EXPECT_EQ(points.work(first), near);
        draw(far, near, first);
        EXPECT_THAT(points.on_screen(first + 1), IsAbout(slid, 0.01));
    }
    EXPECT_EQ(screen.at(nearest_pixel(slid)), 15);
}

// The same steps, along rungs at x = 1 and x = -1. Either rail may be the one behind the plane.
TEST_F(Projection, GeneratedLinesAreCutAtThePlaneToo) {
    for (const Rails rails : {Rails{1, 2, 3, 4}, Rails{3, 4, 1, 2}}) {
        // The state is assigned in place, so `points` still refers to it. Clearing the screen as
        // well keeps the first order's pixels from passing for the second's.
        state = {};
        screen.clear_view_port();
        look_from({0, -100, 0});
        points.set_work(1, {1, -199.5, 1});
        points.set_work(2, {-3, -199.5, 1});
        points.set_work(3, {1, 99.5, 1});
        points.set_work(4, {-3, 99.5, 1});
        draw_perspective_rungs(screen, state, rails, 2, Interpolation::DIVIDE_FIRST);
        for (const Vec3 end : {Vec3{1, -93.5, 1}, {1, 99.5, 1}, {-1, -93.5, 1}, {-1, 99.5, 1}}) {
            EXPECT_EQ(screen.at(nearest_pixel(seen_at(end, {0, -100, 0}, {}, 1))), 15)
                << testing::PrintToString(end);
        }
    }
}

TEST_F(Projection, ALineWhollyBehindThePlaneIsMarkedAndSkipped) {
    look_from({0, -100, 0});
    // Both ends are beyond y = -94, though the first is still in front of the eye at -100. The 999
    // marks the first end, and the second is expected to stay at 0.
    draw({1, -95, 1}, {2, -300, 2});
    EXPECT_EQ(points.screen_y[1], 999);
    EXPECT_EQ(points.screen_y[2], 0);
    EXPECT_EQ(points.work(1), (Vec3{1, -95, 1}));
    EXPECT_EQ(picture_of(screen).count(15), 0);
}

TEST(Normalising, NudgesZerosAndCoincidences) {
    // In the last row the eye's zeros become 0.1 before x is scaled by 0.997, and the focal
    // point's zeros become 0.0001. The comparison below is exact, so the factors are written in
    // single precision.
    const std::array<Vec3, 4> cases[] = {
        // eye and focal point as typed, and then as kept
        {{{5, 5, 5}, {5, 5, 5}, {5 * 0.997f, 5 * 0.999f, 5}, {5, 5, 5}}},
        {{{5, 9, 7}, {5, 2, 7}, {5 * 0.998f, 9, 7}, {5, 2, 7}}},
        {{{2, 4, 6}, {1, 2, 3}, {2 * 0.997f, 4 * 0.999f, 6}, {1, 2, 3}}},
        {{{2, 5, 6}, {1, 2, 3}, {2 * 0.998f, 5, 6}, {1, 2, 3}}},
        {{{0, 0, 10}, {0, 0, 0}, {0.1f * 0.997f, 0.1f, 10}, {0.0001f, 0.0001f, 0.0001f}}},
    };
    for (const auto& [eye, focal, kept_eye, kept_focal] : cases) {
        ViewSettings view;
        view.set_eye(eye);
        store(focal, view.focal_x, view.focal_y, view.focal_z);
        normalise_view(view);
        EXPECT_EQ(view.eye(), kept_eye);
        EXPECT_EQ(view.focal(), kept_focal);
    }
}

}  // namespace
}  // namespace tovrik
