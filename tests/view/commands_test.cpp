/*
 * Types commands at the whole system and checks the text rows, the pixels and the shared state
 * that result. Typing returns only when the system waits again or has ended, so expectations can
 * follow at once. Where a test needs a state that it does not type in, it writes to the rig's
 * state or installs a tool that sets it and hands over to MAIN.EXE. The chart test alone does
 * without a system and draws on a bare screen.
 */
#include "support/rig.h"

namespace tovrik {
namespace {

using testing::StartsWith;

TEST(View, ATypedViewIsAskedOverThePictureAndShownInTheStatusRow) {
    Rig rig;
    // The six numbers fill the eye and then the focal point, which leaves the magnifier question
    // open while the rows above it are checked.
    rig.type({"FC", "Zf", "10", "-5", "2.5", "1", "1", "3"});  // no view code
    EXPECT_EQ(rig.row(2), "    PERSPECTIVE POINT");
    EXPECT_EQ(rig.row(5), "    Y  -5");
    EXPECT_EQ(rig.row(9), "    FOCAL POINT");
    EXPECT_EQ(rig.row(13), "    Z  3");
    EXPECT_EQ(rig.row(16), "    MAGNIFIER");
    rig.type({"1.5"});
    EXPECT_EQ(rig.row(28), "  P  10   -5    2.5     F  1    1    3        M  1.5");
    // The state keeps ten times what was typed, so 1.5 becomes 15.
    EXPECT_EQ(rig.state.view.magnifier, 15);
}

TEST(View, ComingBackToAViewGivesTheSamePicture) {
    Rig rig;
    rig.type({"FC", "3"});
    const Picture first = rig.picture();
    // A different view comes in between, so the last comparison cannot succeed merely because the
    // first picture was left standing.
    rig.type({"cv", "5", "5", "5", "9", "9", "1", "2"});
    EXPECT_NE(rig.picture(), first);
    rig.type({"fc", "3"});
    EXPECT_EQ(rig.picture(), first);
}

TEST(View, NoTypedViewEndsTheSystem) {
    Rig rig;
    // In single precision 1e-45 becomes the smallest value above zero and 3e38 is close to the
    // largest, so their squares underflow or overflow. With zero among them, the twelve views also
    // cover an eye that coincides with the focal point.
    for (const char* eye : {"100", "0", "1e-45", "3e38"}) {
        for (const char* focal : {"0", "1e-45", "-3e38"}) {
            rig.type({"CV", eye, eye, eye, focal, focal, focal, eye});
            ASSERT_TRUE(rig.in_view()) << eye << ' ' << focal;
        }
    }
    rig.type({"FC", "1"});
    EXPECT_EQ(rig.row(29), "") << "a long status row must leave nothing behind";
}

TEST(View, ShiftsAddUpAndMoveThePicture) {
    Rig rig;
    const ScreenPoint before = rig.state.points.on_screen(1);
    rig.type({"SH"});
    EXPECT_EQ(rig.row(27), "  VERTICAL SHIFT");
    // The two shifts add up to 24 + 6 = 30 upwards and 5 + 15 = 20 to the right, which is where
    // the pixel is looked for next.
    rig.type({"24", "5", "sh", "6", "15"});
    EXPECT_EQ(rig.machine.screen.at(nearest_pixel({before.x + 20, before.y - 30})), 1);
    EXPECT_EQ(rig.machine.screen.at(nearest_pixel(before)), 8);
}

TEST(View, ClearsFillsAndQuitsOnWordsOfOneCase) {
    Rig rig;
    // The new background must not show until CLS clears the picture. Until then the mixed-case
    // words, the empty one and the one with a leading blank have to leave colours 1 and 8 as they
    // were.
    rig.state.view.background_colour = 3;
    rig.type({"Cls", "", "qT", " QT"});
    EXPECT_EQ(rig.picture().colours(), (std::set{1, 8}));
    rig.type({"CLS"});
    EXPECT_EQ(rig.picture().colours(), std::set{3});
    // This pixel is inside the first swatch, which has colour 1.
    EXPECT_EQ(rig.machine.screen.at({10, 28}), 1) << "the chart comes back";
    rig.type({"fill"});
    EXPECT_EQ(rig.picture().colours(), std::set{8});
    rig.type({"qt"});
    EXPECT_TRUE(rig.ended);
    EXPECT_EQ(rig.failure, std::nullopt);
}

TEST(Chart, IsTrueWhateverLiesBeneathAndTouchesNothingElse) {
    // The frames' own attribute everywhere, and then as a wall through every swatch.
    for (const Rectangle obstacle : {DRAWING_AREA, Rectangle{10, 0, 10, 415}}) {
        Screen screen;
        screen.set_view_port(DRAWING_AREA, 7);
        screen.fill_rectangle(obstacle, 2);

        Screen expected = screen;
        // Each swatch is a frame of attribute 2, one pixel wide, about a square of the swatch's
        // own number. The first has its frame at rows 18 and 38 and colour 1 in rows 19 to 37.
        for (Attribute k = 1; const int top : SWATCH_TOPS) {
            expected.fill_rectangle({1, top, 21, top + 20}, 2);
            expected.fill_rectangle({2, top + 1, 20, top + 19}, k++);
        }
        draw_colour_chart(screen);
        EXPECT_TRUE(std::ranges::equal(screen.pixels(), expected.pixels())) << obstacle.left;
    }
}

TEST(Passes, TheWordAndTheReturnModeDecideWhatIsDrawnAndWhereItEnds) {
    // `keys` set the scene, and the same data is then asked for in every case. `draws` tells
    // whether wires of colour 11 appear.
    struct Case {
        Words keys;
        bool draws;
        bool ends_in_hub;
    };
    const Case cases[] = {
        {{"G"}, true, false},
        {{"EN", "G"}, false, true},
        {{"EN", "H", "G"}, false, true},
        {{"EN", "S", "G"}, true, true},
        {{"EN", "CV"}, true, false},
        {{"EN", "H", "CV"}, false, false},
        {{"EN", "S", "CV"}, true, false},
        {{"EN", "S", "CV", "VY", "1", "CLS", "G"}, true, false},
    };
    for (const auto& [keys, draws, ends_in_hub] : cases) {
        SCOPED_TRACE(testing::PrintToString(keys));
        // A fresh system for each case keeps modes and pixels from carrying over to the next.
        Rig rig{{{"VY-cube.txt", CUBE}}};
        rig.type(keys);
        rig.type({"vy", "cube"});
        EXPECT_EQ(rig.picture().count(11) > 0, draws);
        EXPECT_TRUE(ends_in_hub ? rig.in_hub() : rig.in_view());
        EXPECT_EQ(rig.state.hand_over.redraw_mode, 0);
        const ScreenPoint corner = seen_at({50, 50, 30}, rig.state.view.eye_shown(),
                                           rig.state.view.focal(), rig.state.view.magnifier_shown);
        // Point 6 is the box's corner at (50, 50, 30). It is checked in the cases without a
        // drawing too, since the points have to be projected even when no line is shown.
        EXPECT_NEAR(rig.state.points.screen_x[6], corner.x, 0.1);
    }
}

TEST(Passes, ANewViewUnderEitherWordEndsInTheHub) {
    for (const std::string word : {"Hide", "Show"}) {
        Rig rig;
        rig.state.hand_over.hide_show = word;
        rig.type({"FC", "3"});
        EXPECT_TRUE(rig.in_hub());
        EXPECT_EQ(rig.picture().count(1) > 0, word == "Show");
        EXPECT_EQ(rig.state.hand_over.show_return, 0);
    }
}

TEST(Passes, TheLayoutSaysWhichPointsArePrepared) {
    for (const float mode : {0.f, POINT_LAYOUT_FOUR_BLOCKS, POINT_LAYOUT_FLAT}) {
        Rig rig;
        rig.state.layout = {mode, 16, 1, 1, 1, 20};
        rig.type({"FC", "3"});
        // A nonzero coordinate is taken as the sign that the pass reached the point. Mode 0 should
        // reach 401 and 601 but neither 20 nor 201; four blocks should add 201; flat should reach
        // 20 but not 201.
        const auto prepared = [&](int p) { return rig.state.points.prepared_x[p] != 0; };
        EXPECT_EQ(prepared(20), mode == POINT_LAYOUT_FLAT);
        EXPECT_EQ(prepared(201), mode == POINT_LAYOUT_FOUR_BLOCKS);
        EXPECT_EQ(prepared(401) && prepared(601), mode != POINT_LAYOUT_FLAT);
    }
}

TEST(Passes, AToolCanHaveTemporaryLinesDrawnEvenUnderHide) {
    Rig rig;
    const auto glyph = rig.picture().count(1);
    rig.run_as_tool([](Machine& machine) {
        SharedState& state = machine.state;
        state.hand_over.hide_show = "Hide";
        state.hand_over.temp_lines_mode = 1;
        state.groups.current_group = 11;
        state.groups.group_first_line[11] = state.groups.group_last_line[11] = 801;
        state.lines.line_from[801] = 801;
        state.lines.line_to[801] = 802;
        state.points.set_work(801, {0, 0, 0});
        state.points.set_work(802, {0, 0, 3});
        machine.screen.set_colour(6);
        return machine.hand_over_to_program("MAIN.EXE");
    });
    EXPECT_TRUE(rig.in_hub());
    EXPECT_EQ(rig.machine.screen.at({320, 203}), 6);
    // The line has colour 6, so an unchanged count of colour 1 shows that the rest of the picture
    // was neither wiped nor drawn over.
    EXPECT_EQ(rig.picture().count(1), glyph);
    EXPECT_EQ(rig.state.hand_over.temp_lines_mode, 0);
}

TEST(Passes, QuickEntriesOnlyRewriteTheRows) {
    for (const auto entry : {&HandOver::resume_swatches, &HandOver::resume_status}) {
        Rig rig;
        rig.run_as_tool([&](Machine& machine) {
            // Everything is flooded with 4 and the magnifier changed behind the system's back, so
            // whatever the entry rewrites stands out. The picture must stay all 4 in both cases;
            // only resume_swatches may bring back the chart and show the new magnifier, 70 / 10 =
            // 7.
            machine.screen.set_view_port(DRAWING_AREA, 4);
            machine.state.view.magnifier = 70;
            machine.state.hand_over.*entry = 1;
            return machine.hand_over_to_program("MAIN.EXE");
        });
        const bool in_full = entry == &HandOver::resume_swatches;
        EXPECT_TRUE(rig.in_view());
        EXPECT_EQ(rig.picture().colours(), std::set{4});
        EXPECT_EQ(rig.machine.screen.at({10, 28}), in_full ? 1 : 4);
        EXPECT_EQ(rig.row(28).ends_with("M  7"), in_full);
        EXPECT_EQ(rig.state.hand_over.*entry, 0);
    }
}

TEST(Dialogue, AsksUntilItGetsATypeAndAnEscapeChangesNothing) {
    Rig rig;
    // None of the three answers after G is a data type, so the same question must still stand.
    rig.type({"G", "Vy", "", "MAIN"});
    EXPECT_EQ(rig.row(27), "  Data type" + std::string(48, ' ') + "E - escape");
    rig.type({"VY"});
    EXPECT_EQ(rig.row(27).substr(29, 7), "number ");
    // The 1 completes the first request. The next two are given up, one at the type and one at the
    // question after it, the second time with a small e.
    rig.type({"1", "G", "E", "G", "OY", "e"});
    EXPECT_TRUE(rig.in_view());

    rig.type({"EN", "G", "VX"});
    EXPECT_EQ(rig.row(27).substr(29, 5), "name ");
    rig.type({"E"});
    // The row still names VY-1 although VX was typed since, because the escape dropped it.
    EXPECT_THAT(rig.row(27), StartsWith(" H-S hide G VY-1      U1"));
}

}  // namespace
}  // namespace tovrik
