/*
 * Renders small boxes through typed commands and checks the colours at points of the model. Studio
 * writes the model file, types a fixed view and goes to the hub, where render types a program's
 * word and the model. A point is then projected with the same eye, focal point and magnifier, and
 * the pixel found there is compared. The tests cover shaded sides, hidden edges, the values that a
 * program leaves in the shared state, and the framing lines on a face.
 */
#include "renderers/face_lines.h"
#include "support/rig.h"

namespace tovrik {
namespace {

// These and the 0.7 in colour_at repeat the numbers that Studio types. Change them together, or
// the points are looked up in the wrong place.
constexpr Vec3 EYE{200, -150, 120}, FOCAL{35, 35, 15};

// At the hub with a plain ground, looking at the box's sides 3 (+x), 4 (-y) and 6 (top).
struct Studio : Rig {
    explicit Studio(const std::string& model) : Rig{{{"VY-m.txt", model}}} {
        type({"CV", "200", "-150", "120", "35", "35", "15", "0.7", "EN", "FILL"});
    }
    void render(const std::string& word) { type({word, "VY", "m"}); }
    int colour_at(Vec3 point) const {
        return machine.screen.at(nearest_pixel(seen_at(point, EYE, FOCAL, 0.7)));
    }
    bool has_line_near(Vec3 point, int colour) const {
        // A thin line can miss the rounded pixel of its exact point, so five places are tried. The
        // step is diagonal in x and y, which crosses lines of either direction.
        return std::ranges::any_of(std::array{-0.2, -0.1, 0.0, 0.1, 0.2}, [&](double off) {
            return colour_at(point + Vec3{off, -off, 0}) == colour;
        });
    }
};

TEST(Renderers, ABoxShowsItsThreeNearSidesShaded) {
    for (const char* word : {"TR1", "TR2", "TR3", "ZT1"}) {
        SCOPED_TRACE(word);
        Studio studio{CUBE};
        studio.render(word);
        // The middles of the sides x = 50, y = 20 and z = 30. The box has one colour, 5, which
        // shading lowers on the first and raises on the last.
        EXPECT_EQ(studio.colour_at({50, 35, 15}), 4);
        EXPECT_EQ(studio.colour_at({35, 20, 15}), 5);
        EXPECT_EQ(studio.colour_at({35, 35, 30}), 6);
        EXPECT_EQ(studio.picture().colours(), (std::set{4, 5, 6, 8}));
    }
}

TEST(Renderers, AHiddenLinePictureHasOnlyTheEdgesThatCanBeSeen) {
    for (const char* word : {"UR1", "UR2", "UR3"}) {
        SCOPED_TRACE(word);
        Studio studio{CUBE};
        studio.render(word);
        // The corner nearest to the eye, where three visible edges meet. The corner below lies
        // behind the box, so the fill, 1, covers its edges.
        EXPECT_EQ(studio.colour_at({50, 20, 30}), 10);
        EXPECT_EQ(studio.colour_at({20, 50, 0}), 1) << "the far corner";
        EXPECT_EQ(studio.picture().colours(), (std::set{1, 8, 10}));
    }
}

TEST(Renderers, EachLeavesItsStepsAndOnlyTheColourOnesShade) {
    for (const std::string kind : {"TR", "TB", "UR", "UB"}) {
        for (const std::string key : {"1", "2", "3"}) {
            SCOPED_TRACE(kind + key);
            Studio studio{CUBE};
            // A marker: 77 is still there afterwards if the program left the index alone.
            studio.state.build.framing_index = 77;
            studio.render(kind + key);
            const bool hidden_line = kind[0] == 'U', hatched = kind[1] == 'B';
            // With 900 steps the lines close up into a solid face, while 50 leave gaps, as the
            // count of ground pixels shows below.
            EXPECT_EQ(studio.state.render.fill_steps, hatched ? 50 : 900);
            EXPECT_EQ(studio.state.faces.face_colour[6], hidden_line ? 5 : 6);
            EXPECT_EQ(studio.state.build.framing_index, !hidden_line ? 77 : key == "1" ? 0 : 801);

            // From so close that the box fills the screen, the ground shows only through a hatch.
            studio.type({"CV", "VY", "m", "CV", "200", "-150", "120", "35", "20", "15", "9", "EN"});
            studio.render(kind + key);
            EXPECT_EQ(studio.picture().count(8) > 0, hatched);
        }
    }
}

TEST(Renderers, TheSecondPassCoversNearerFacesInFallingColours) {
    // The second box stands behind the first as seen from EYE, and the point tested is the middle
    // of its top.
    const ModelText model{{{0, CUBE.rows.at(0)}, {60, "0,60,0, 10,70,10, 0,60, 0,5"}}};
    Studio studio{model};
    studio.render("TR3");
    EXPECT_EQ(studio.colour_at({5, 65, 10}), 6) << "hidden behind the near box's top";
    studio.render("ZT1");
    EXPECT_EQ(studio.colour_at({5, 65, 10}), 1);

    studio.state.render.gradient_start = 5;
    studio.render("ZT1");
    std::vector<float> far_to_near;
    // Two boxes show three faces each, and rank 606 is the farthest. From a start of 5 the colours
    // fall 4, 3, 2, 1 and then stay at 1.
    for (int rank = 606; rank >= 601; --rank) {
        far_to_near.push_back(
            studio.state.faces.face_colour[studio.state.depths.face_draw_order[rank]]);
    }
    EXPECT_EQ(far_to_near, (std::vector<float>{4, 3, 2, 1, 1, 1}));
}

TEST(Renderers, AColourOutOfRangeIsStoredAsItIsAndDrawnClamped) {
    // The top is raised from 15 to 16. The table keeps 16, and the screen shows 15.
    Studio studio{ModelText{{{0, "20,20,0, 50,50,30, 0,0, 0,15"}}, "6,6,3"}};
    studio.render("TR3");
    EXPECT_EQ(studio.state.faces.face_colour[6], 16);
    EXPECT_EQ(studio.colour_at({25, 35, 30}), 15);
    EXPECT_TRUE(studio.has_line_near({30, 27.5, 30}, 14)) << "a framing line";
}

// On the top of the box, direction 1 divides x and direction 2 divides y.
TEST(Framing, TheCountsChooseTheDirectionsAndTheSpacing) {
    struct Case {
        std::string count1, count2;
        bool divides_x, divides_y, closes_x;
        float last_line;
    };
    // The last line is 800 plus a count, so 3 gives 803, and 1e9 stops at 900. Counts are rounded:
    // 0.4 and 2.6 act as 0 and 3.
    const Case cases[] = {
        {"0", "0", false, false, false, 0},   {"3", "0", true, false, true, 803},
        {"0", "3", false, true, false, 803},  {"3", "6", true, true, true, 806},
        {"-1", "3", false, false, true, 799}, {"0", "-3", false, false, true, 800},
        {"3", "-3", true, false, true, 803},  {"0.4", "2.6", false, true, true, 803},
        {"1e9", "0", true, true, true, 900},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.count1 + ", " + test.count2);
        Studio studio{ModelText{CUBE.rows, "6,6," + test.count1, "6,6," + test.count2}};
        studio.render("G");
        draw_framing_lines(studio.machine.screen, studio.state, 6);
        // Three parts of the 30 units from 20 to 50 put lines at 30 and 40. The other coordinates,
        // 27.5, 45 and 42.5, keep off the lines of the other direction for counts of 3 and 6.
        EXPECT_EQ(studio.has_line_near({30, 27.5, 30}, 6), test.divides_x);
        EXPECT_EQ(studio.has_line_near({45, 40, 30}, 6), test.divides_y);
        EXPECT_EQ(studio.has_line_near({50, 42.5, 30}, 6), test.closes_x);
        EXPECT_EQ(studio.state.groups.group_last_line[11], test.last_line);
        EXPECT_EQ(studio.state.points.work(UP_REFERENCE_POINT), (Vec3{0, 0, 1}));
    }
}

}  // namespace
}  // namespace tovrik
