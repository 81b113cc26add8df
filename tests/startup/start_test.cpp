/*
 * Checks what start-up leaves behind: the first screen, the text rows, the palette, the tables and
 * the stored views. Two helpers write a settings file and a palette whose values differ from entry
 * to entry, so a wrong entry shows in the number. The failure cases change one spot in those texts
 * and expect a message with the file and the place. The box builder is run by itself on a fresh
 * state.
 */
#include "startup/box_builder.h"
#include "support/rig.h"

namespace tovrik {
namespace {

// Stored view i looks from 101 + i, 200, 310 at 1, 2, 3.
std::string settings() {
    std::ostringstream text;
    // The first line matches no key and must be passed over. The four lines here and the twelve
    // views make 16 lines, the number in the message about a missing key.
    text << "a note, 42\nDEFAULTVIEW:,170,-110,90,30,35,10,0.5,4,-6\n"
         << "DEFAULTPAL:,test\nBACKGROUNDCOLOR:,3\n";
    for (int i = 0;
         const char* key : {"HighZ(full)", "HighZ(zoom)", "FarX(full)", "FarX(zoom)", "FarY(full)",
                            "FarY(zoom)", "Perspective1", "Perspective2", "Perspective3",
                            "Perspective4", "Perspective5", "Perspective6"}) {
        text << key << ',' << 101 + i++ << ",200,310,1,2,3,0.25,7,8\n";
    }
    return text.str();
}

// Attribute n has blue 63, green 0 and red n.
std::string palette() {
    std::string bytes;
    // A record is 12 bytes: blue at byte 2, green at 4 and red at 6, each with the low byte first.
    // The nines are filler that must not reach a colour.
    for (char n = 1; n <= 15; ++n) bytes += {9, 9, 63, 0, 0, 0, n, 0, 9, 9, 9, 9};
    return bytes;
}

TEST(StartUp, ShowsTheGlyphTheChartAndBothRows) {
    Rig rig{{{"start.txt", settings()}, {"test.pal", palette()}}};
    const Screen& screen = rig.machine.screen;
    EXPECT_EQ(rig.take_trail(), (Words{"TOVRIK", "START", "MAIN"}));
    EXPECT_EQ(rig.row(27),
              "  FC: xf xz yf yz zf zz 1-6    A  CV  SH  G  CH  EN  QT                ?");
    EXPECT_EQ(rig.row(28), "  P  170   -110    90     F  30    35    10        M  0.5");

    EXPECT_EQ(rig.picture().colours(), (std::set{1, 8}));
    for (const Vec3 end : {Vec3{0, 0, 0}, {66, 0, 0}, {0, 64, 0}, {78, 4, 0}, {-6, 78, 0}}) {
        const auto [x, y] = seen_at(end, {170, -110, 90}, {30, 35, 10}, 0.5);
        // The default view ends in 4 and -6, which move the picture 4 pixels up and 6 to the left.
        EXPECT_EQ(screen.at(nearest_pixel({x - 6, y - 4})), 1);
    }
    // A swatch is framed in colour 2 from (1, top) to (21, top + 20) and filled with its own
    // number, counted from 1.
    for (int k = 1; const int top : SWATCH_TOPS) {
        EXPECT_EQ(screen.at({1, top}), 2);
        EXPECT_EQ(screen.at({21, top + 20}), 2);
        EXPECT_EQ(screen.at({20, top + 19}), k++);
    }
    EXPECT_EQ(screen.palette()[0], (Rgb{81, 81, 81}));
    EXPECT_EQ(screen.palette()[1], (Rgb{255, 255, 255}));
    // Of 63 steps, red 15 becomes 60 of 255 and blue 63 becomes 255.
    EXPECT_EQ(screen.palette()[15], (Rgb{60, 0, 255}));
    EXPECT_FALSE(rig.machine.files.is_open(FILE_2));
}

TEST(StartUp, LeavesTheGlyphAndItsTerminators) {
    const Rig rig;
    const SharedState& state = rig.state;
    EXPECT_EQ(state.layout.point_extent_1, 16);
    // The slot after the last of the 16 points holds the terminator.
    EXPECT_EQ(state.points.model(17), (Vec3{999, 999, 999}));
    EXPECT_EQ(state.groups.group_line_count[1], 11);
    // The glyph's lines end at 11, so a first line of 12 lies just past them.
    EXPECT_EQ(state.groups.group_first_line[7], 12);
    EXPECT_EQ(state.groups.group_last_line[10], 11);
    EXPECT_EQ(state.faces.corners(1), (Corners{999, 999, 999, 999}));
    EXPECT_EQ(state.build.next_point_slot, 600);
    EXPECT_EQ(state.build.next_line, 11);
    EXPECT_EQ(state.build.framing_value, 99);
}

TEST(StartUp, ReadsTheTwelveStoredViews) {
    Rig rig{{{"start.txt", settings()}, {"test.pal", palette()}}};
    double x = 101;
    // The codes follow the order of the keys in settings(), so the eye's x counts up from 101: xf
    // is third and gives 103. Capitals are accepted too.
    for (const char* code : {"zf", "ZZ", "xf", "XZ", "yf", "yz", "1", "2", "3", "4", "5", "6"}) {
        rig.type({"FC", code});
        EXPECT_EQ(rig.state.view.eye_shown(), (Vec3{x++, 200, 310})) << code;
    }
    // The file's 0.25 is held as ten times as much.
    EXPECT_EQ(rig.state.view.magnifier, 2.5);
    EXPECT_EQ(rig.state.view.shift_v, 7);
    EXPECT_EQ(rig.state.view.shift_h, 8);
}

TEST(StartUp, ABadFileEndsTheSystemAndIsNamed) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {with(settings(), "FarX(zoom)", "farx(zoom)"), palette(),
         "INPUT PAST END OF FILE (error 62): data\\start.txt, line 16, looking for \"FarX(zoom)\""},
        {with(settings(), ":,3", ":\r\ngrey"), palette(),
         "TYPE MISMATCH (error 13): data\\start.txt, line 5"},
        {with(settings(), "test", "no\x1bne"), "", "FILE NOT FOUND (error 53): data\\no?ne.pal"},
        {with(settings(), "test", "../x"), "", "BAD FILE NAME (error 64): data\\../x.pal"},
        {settings(), palette().substr(0, 179),
         "INPUT PAST END OF FILE (error 62): data\\test.pal, record 15"},
        {settings(), palette().replace(14, 4, "\xff\x7f\xff\x7f"),
         "OVERFLOW (error 6): data\\test.pal, record 2"},
    };
    for (const auto& [start, colours, message] : cases) {
        EXPECT_EQ(Rig({{"start.txt", start}, {"test.pal", colours}}).failure,
                  "START.EXE: " + message);
    }
}

TEST(BoxBuilder, MakesEightCornersTwelveEdgesAndSixFaces) {
    SharedState state;
    state.build.cube_x2 = 2;
    state.build.cube_y2 = 3;
    state.build.cube_z2 = 4;
    BoxBuilder builder{state};
    builder.start_cube_group({0, 6, &ModelLayout::point_extent_1});
    builder.build_cube(7, 2);

    // Odd points lie at z = 0 and even ones at z = 4, each pair one above the other.
    const Vec3 points[] = {{0, 0, 0}, {0, 0, 4}, {0, 3, 0}, {0, 3, 4},
                           {2, 3, 0}, {2, 3, 4}, {2, 0, 0}, {2, 0, 4}};
    for (int p = 1; const Vec3& point : points) EXPECT_EQ(state.points.model(p++), point);
    // Two digits name the two ends, so 71 runs from point 7 to point 1. The uprights come first,
    // then the bottom edges and then the top ones.
    for (int line = 1; const int ends : {12, 34, 56, 78, 13, 35, 57, 71, 24, 46, 68, 82}) {
        EXPECT_EQ(state.lines.line_from[line] * 10 + state.lines.line_to[line], ends);
        ++line;
    }
    const Corners faces[] = {{1, 2, 3, 4}, {3, 4, 5, 6}, {5, 6, 7, 8},
                             {7, 8, 1, 2}, {1, 3, 7, 5}, {2, 4, 8, 6}};
    for (int f = 1; f <= 6; ++f) {
        EXPECT_EQ(state.faces.corners(f), faces[f - 1]);
        EXPECT_EQ(state.faces.face_side[f], f);
        // The turn given to build_cube goes to the four upright sides only.
        EXPECT_EQ(state.faces.face_turn[f], f <= 4 ? 2 : 0);
    }
}

}  // namespace
}  // namespace tovrik
