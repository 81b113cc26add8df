/*
 * Checks how one face is filled on the screen: the order in which its corners are joined, the
 * solid fill, the hatch and the shading. A test places four corners, runs the drawing step and
 * looks at the pixels or at the tables that the step wrote. The two randomised tests draw the same
 * thing a second time on a copy of the screen, with slow and simple code, and demand equal pixels.
 * For a solid fill the corners are placed first, then the outline order is chosen, and the area is
 * filled last.
 */
#include <random>

#include "renderers/area_fill.h"
#include "renderers/face_lines.h"
#include "renderers/shading.h"
#include "support/rig.h"

namespace tovrik {
namespace {

using Quad = std::array<ScreenPoint, 4>;
// The right and bottom edges belong to the port, so it is 48 by 40 pixels, few enough to test each
// one in every trial.
constexpr Rectangle PORT{0, 0, 47, 39};

// Face 1, with its corners a1, a2, b1 and b2 put straight on the screen.
struct Fills : testing::Test {
    void place(const Quad& corners) {
        state.faces.set_corners(1, {1, 2, 3, 4});
        for (int p = 1; p <= 4; ++p) {
            state.points.screen_x[p] = corners[p - 1].x;
            state.points.screen_y[p] = corners[p - 1].y;
        }
    }

    // The corners scatter about (24, 20), the middle of PORT, and the larger sizes reach far
    // outside it. A thinness of 0.03 squeezes them towards a line of slope 1/3: at size 25 an x of
    // 10 gives a y of 20 + 3.23, give or take 0.75.
    Quad random_quad() {
        const float size = std::array{3.f, 25.f, 80.f, 1e6f}[random() % 4];
        const float thinness = random() % 3 == 0 ? 0.03f : 1;
        std::uniform_real_distribution<float> any{-size, size};
        Quad quad{};
        for (ScreenPoint& corner : quad) {
            const float x = any(random);
            corner = {24 + x, 20 + x * (1 - thinness) / 3 + any(random) * thinness};
        }
        return quad;
    }

    SharedState state;
    Screen screen;
    // The seed is fixed, so a trial that fails comes back under the same number in the next run.
    std::mt19937 random{3};
};

// By the angle through which the outline turns about the pixel.
bool is_enclosed(Pixel p, const std::array<Pixel, 4>& outline) {
    // Each step adds the signed angle between two neighbouring corners as seen from p. A full turn
    // either way adds up to about 6.28 and a point outside to about 0, so 3 tells them apart.
    double turn = 0;
    for (int i = 0; i < 4; ++i) {
        const double ax = outline[i].x - p.x, ay = outline[i].y - p.y;
        const double bx = outline[(i + 1) % 4].x - p.x, by = outline[(i + 1) % 4].y - p.y;
        turn += std::atan2(ax * by - ay * bx, ax * bx + ay * by);
    }
    return std::abs(turn) > 3;
}

TEST_F(Fills, TheOutlineOrderIsTheShortestAndTiesGoToTheLater) {
    // In the fourth row 1-2-3-4 and 1-2-4-3 both measure 6, and the second wins. In the last row
    // every order measures 0, and 1-3-2-4 wins.
    const std::pair<Quad, std::array<float, 4>> cases[] = {
        {{{{0, 0}, {9, 0}, {0, 9}, {9, 9}}}, {1, 2, 4, 3}},
        {{{{0, 0}, {9, 0}, {9, 9}, {0, 9}}}, {1, 2, 3, 4}},
        {{{{0, 0}, {9, 9}, {9, 0}, {0, 9}}}, {1, 3, 2, 4}},
        {{{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}, {1, 2, 4, 3}},
        {{{{5, 5}, {5, 5}, {5, 5}, {5, 5}}}, {1, 3, 2, 4}},
    };
    for (const auto& [corners, order] : cases) {
        place(corners);
        choose_outline_order(state, 1);
        const PerFace& quad = state.render_scratch.quad_corner;
        EXPECT_EQ((std::array{quad[1], quad[2], quad[3], quad[4]}), order);
    }
}

TEST_F(Fills, AnAreaFillPaintsItsOutlineAndAllInsideAndNothingElse) {
    screen.set_view_port(PORT);
    for (int trial = 0; trial < 1200; ++trial) {
        // The strokes use colours 0 to 5, which include both colours given to the fill below. A
        // fill that took its border from colours already on the screen would go astray.
        for (int stroke = 0; stroke < 20; ++stroke) {
            const Quad ends = random_quad();
            screen.set_colour(random() % 6);
            screen.draw_line(ends[0], ends[1]);
        }
        place(random_quad());
        choose_outline_order(state, 1);
        std::array<Pixel, 4> outline{};
        for (int i = 0; i < 4; ++i) {
            outline[i] =
                nearest_pixel(state.points.on_screen(state.render_scratch.quad_corner[i + 1]));
        }
        const Attribute colour = random() % 5;
        // Copied after the strokes and before the fill, so both pictures start from the same
        // pixels.
        Screen expected = screen;
        expected.set_colour(colour);
        for (int i = 0; i < 4; ++i) expected.draw_line(PixelLine{outline[i], outline[(i + 1) % 4]});
        for (int y = 0; y <= PORT.bottom; ++y) {
            for (int x = 0; x <= PORT.right; ++x) {
                if (is_enclosed({x, y}, outline)) expected.fill_rectangle({x, y, x, y}, colour);
            }
        }
        // The expected picture is drawn in colour alone, so a pixel that the fill leaves in colour
        // + 1 fails the trial.
        fill_face_area(screen, state, colour + 1, colour);
        ASSERT_TRUE(std::ranges::equal(screen.pixels(), expected.pixels())) << "trial " << trial;
    }
}

TEST_F(Fills, AFaceWithACornerOutOfReachFloodsNothing) {
    // 3e9 is beyond the greatest 32-bit integer, 2147483647.
    place({{{100, 100}, {3e9f, 100}, {-3e9f, 200}, {200, 200}}});
    choose_outline_order(state, 1);
    fill_face_area(screen, state, 6, 5);
    EXPECT_LT(picture_of(screen).count(5) + picture_of(screen).count(6), 1000);
}

TEST_F(Fills, AHatchIsTwoFamiliesOfEvenlySpacedLines) {
    place({{{100, 100}, {200, 100}, {100, 150}, {200, 150}}});
    // The spacing is the side divided by 2.5: 50 / 2.5 = 20 between rows and 100 / 2.5 = 40
    // between columns.
    hatch_face(screen, state.points, state.faces.corners(1), 2.5);
    // Rows 100, 120 and 140 and columns 100, 140 and 180: the far sides are not reached.
    EXPECT_EQ(picture_of(screen).count(15), 3 * 101 + 3 * 51 - 9);
    EXPECT_EQ(screen.at({200, 140}), 15);
    EXPECT_EQ(screen.at({180, 150}), 15);
}

TEST_F(Fills, TheHatchsShortCutsChangeNoPixel) {
    for (int trial = 0; trial < 300; ++trial) {
        Quad quad = random_quad();
        // Moves the quad 26 pixels left, not at all or 26 right, so that many lines miss the port
        // on one side.
        for (ScreenPoint& corner : quad) corner.x += to_single(trial % 3 * 26 - 26);
        // With 0.5 the loop below draws only the lines at t = 0, and with -0.5 none.
        const float n = std::array{900.f, 50.f, 7.f, 0.5f, -0.5f}[trial % 5];
        screen.set_view_port(PORT, 0);
        Screen expected = screen;
        for (float t = 0; t <= n; ++t) {
            const auto along = [&](ScreenPoint a, ScreenPoint b) {
                // Worked in double and rounded to single at the end. The pictures must agree
                // exactly, and another rounding could move a line's end by a pixel.
                return ScreenPoint{to_single((double{b.x} - a.x) * t / n + a.x),
                                   to_single((double{b.y} - a.y) * t / n + a.y)};
            };
            expected.draw_line(along(quad[0], quad[2]), along(quad[1], quad[3]));
            expected.draw_line(along(quad[0], quad[1]), along(quad[2], quad[3]));
        }
        place(quad);
        hatch_face(screen, state.points, state.faces.corners(1), n);
        ASSERT_TRUE(std::ranges::equal(screen.pixels(), expected.pixels())) << "trial " << trial;
    }
}

TEST_F(Fills, ShadingFollowsTheSideAsTurned) {
    state.render = {.lightdark_minus = 1, .lightdark_plus = 4};
    // Sides 1 to 4 step back one place per turn, so side 1 turned once faces 4. Sides 5 and 6
    // ignore the turn, and a turn of 4 or 1.5 gives facing 0. Facing 1 lowers the colour and
    // facing 4 raises it, even to 16.
    const std::array<float, 5> cases[] = {
        // side, turn, colour; then facing, colour
        {1, 0, 5, 1, 4}, {1, 1, 5, 4, 6}, {3, 2, 0, 1, 0}, {4, 3, 1, 1, 0},    {2, 3, 0, 3, 1},
        {5, 2, 5, 5, 5}, {6, 9, 5, 6, 5}, {2, 4, 5, 0, 5}, {2, 1.5f, 5, 0, 5}, {4, 0, 15, 4, 16},
    };
    FaceTable& faces = state.faces;
    for (int f = 1; const auto& [side, turn, colour, facing, shaded] : cases) {
        faces.face_side[f] = side;
        faces.face_turn[f] = turn;
        faces.face_colour[f] = colour;
        compute_facing(faces, f);
        shade_face(faces, state.render, f);
        EXPECT_EQ(faces.face_facing[f], facing) << f;
        EXPECT_EQ(faces.face_colour[f], shaded) << f;
        ++f;
    }
}

}  // namespace
}  // namespace tovrik
