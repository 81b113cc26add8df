/*
 * Types words into a rig that holds small data files, then checks the trail of programs run, the
 * text rows, the hand-over state and the colours on the screen. One set of section entries is
 * written both as a block for ZG and as a macro group for ZA, so the same expectations can be run
 * against both paths. After a notice a test has to press a key, or type an empty word, before the
 * hub is idle again.
 */
#include "support/rig.h"

namespace tovrik {
namespace {

using testing::Contains;

// The entries of each section, without the end records.
struct Decorations {
    // The first count serves the ranges and the second the grids, so "1,0" fails at a grid after
    // the ranges are drawn.
    std::string steps = "8,4";
    std::string ranges = "", grids = "", ladders = "", perspective = "", lines = "";

    // Each section is closed by a record of zeros of its own length. An empty section leaves a
    // blank line, which gives the reader no field.
    std::string first_four() const {
        return "\nranges\n" + ranges + "\n0,0,0,0,0\ngrids\n" + grids + "\n0,0\nladders\n" +
               ladders + "\n0,0,0,0,0,0\nperspective\n" + perspective + "\n0,0,0,0,0,0\n";
    }
    std::string last() const { return "lines\n" + lines + "\n0,0,0\n"; }
    std::string block() const { return "VY-cube.txt," + steps + first_four() + last(); }
    std::string group(const std::string& selector) const {
        return "name,VY,cube\nrender," + selector + first_four() + "wire,0\n" + last();
    }
};

// The end takes three fields because a group opens with three, its name, type and model; with one
// field fewer the reader runs past the end of the file.
std::string macro(const std::string& groups, const std::string& steps = "8,4") {
    return "MACROGROUPS:," + steps + "\n" + groups + "GROUPEND,end,end";
}

std::string repeated(const std::string& record, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += record + "\n";
    return text;
}

// At the hub with a plain ground and the box projected. "ZG" and the macro "m" draw the same.
struct Stage : Rig {
    explicit Stage(const Decorations& decorations = {})
        : Rig{{{"VY-cube.txt", CUBE},
               {"zembo-g.txt", "VY-other.txt,1,1\n" + decorations.block()},
               {"zembo-m.txt", macro(decorations.group("0"), decorations.steps)}}} {
        type({"CV", "90", "-20", "70", "35", "35", "15", "0.7", "EN", "FILL", "G", "VY", "cube"});
        take_trail();
    }
    // Repeats the numbers typed after CV in the constructor; change the two together.
    ScreenPoint seen(Vec3 point) const { return seen_at(point, {90, -20, 70}, {35, 35, 15}, 0.7); }
    // Looks at the pixel and its four direct neighbours, which allows for a rounding of one pixel
    // either way.
    bool has_near(ScreenPoint place, int colour) const {
        const auto [x, y] = nearest_pixel(place);
        return std::ranges::any_of(std::array{-1, 0, 1}, [&, x = x, y = y](int off) {
            return machine.screen.at({x + off, y}) == colour ||
                   machine.screen.at({x, y + off}) == colour;
        });
    }
    void expect_idle_hub() const {
        EXPECT_TRUE(in_hub());
        EXPECT_EQ(state.hand_over.macro_state, 0);
        EXPECT_FALSE(machine.files.is_open(FILE_1));
    }
};

const Words WAYS_TO_DRAW[] = {{"ZG"}, {"ZA", "m"}};

TEST(Macros, PlayWithOneTripForEachSectionThatHasEntries) {
    // The headings differ from those Decorations writes: grids stands before five-field records
    // here and before two-field ones there. Sections are therefore told apart by their order.
    Rig rig{{{"zembo-x.txt",
              "MACROGROUPS:\n8,4\nfirst,VY,1\nrender,13\ngrids,11,16,1,2,1\n0,0,0,0,0\n"
              "facegrids,0,0\nladders,1,2,5,6,10,14\n0,0,0,0,0,0\nperspective,0,0,0,0,0,0\n"
              "wire,1\nlines,3,7,12\n0,0,0\nGROUPEND,end,end\n"}}};
    rig.type({"EN", "ZA"});
    EXPECT_EQ(rig.row(28), std::string(64, ' ') + "macro #");
    rig.take_trail();
    rig.type({"x"});

    Words expected{"ZEMBO-A", "DIDEDOD", "VY",  "VORSTAL", "VY",
                   "MAIN",    "DIDEDOD", "TR1", "ZEMBO-A"};
    // One trip each for the grids, ladders, wire and lines; facegrids and perspective hold just
    // their end record and add none.
    for (int trip = 0; trip < 4; ++trip) {
        expected.insert(expected.end(), {"VY", "VORSTAL", "VY", "MAIN", "DIDEDOD", "ZEMBO-A"});
    }
    expected.push_back("DIDEDOD");
    EXPECT_EQ(rig.take_trail(), expected);
    EXPECT_TRUE(rig.row(27).starts_with(" H-S Hide G VY-1 "));
    EXPECT_EQ(rig.machine.screen.at(nearest_pixel(rig.state.points.on_screen(796))), 4)
        << "the wire frame lies over the painting";
    EXPECT_FALSE(rig.machine.files.is_open(FILE_1));
}

TEST(Macros, AGroupWithNothingToDoCostsNoTripAndNeedsNoType) {
    Stage stage;
    stage.folder.write("zembo-m.txt",
                       macro(repeated(with(Decorations{}.group("0"), "VY", "?"), 3)));
    stage.type({"ZA", "m"});
    EXPECT_EQ(stage.take_trail(), (Words{"ZEMBO-A", "DIDEDOD"}));
    stage.expect_idle_hub();
}

TEST(Macros, OneThatWaitsIsResumedByAnyNameOrRendererAndEndedByDecorations) {
    for (const Words& keys : {Words{"ZA", "other"}, {"UB1", "VX", "1"}, {"ZG"}}) {
        Stage stage;
        stage.folder.write("zembo-m.txt", macro(Decorations{.lines = "1,6,3"}.group("19")));
        stage.type({"ZA", "m"});
        EXPECT_TRUE(stage.in_hub());
        EXPECT_EQ(stage.state.hand_over.macro_state, 3);
        EXPECT_EQ(stage.state.hand_over.pending_program, 19);

        stage.type(keys);
        // The stage's own block for ZG is empty, so colour 3 can come just from the macro's
        // waiting lines. It appears when the macro is resumed and stays away when ZG ends it.
        EXPECT_EQ(stage.picture().count(3) > 0, keys[0] != "ZG");
        stage.expect_idle_hub();
    }
}

TEST(Macros, GoOnAfterAMissingModelOrPainterWithTheNoticeInSight) {
    Stage stage;
    // Ends with the drawing colour at 0, in which a notice could not be seen; hence the check for
    // colour 1 below.
    const std::string leaves_colour_0 = Decorations{.lines = "1,6,0"}.group("0");
    // Fails twice, first at the model and then at program 22, which gives the two notices in the
    // order of the loop. TR3 in the trail comes from the third group and proves that the macro
    // went on.
    const std::string both_missing = with(Decorations{}.group("22"), "VY,cube", "vY,none");
    stage.folder.write("zembo-m.txt",
                       macro(leaves_colour_0 + both_missing + Decorations{}.group("15")));
    stage.type({"ZA", "m"});
    for (const char* description : {"FILE NOT FOUND", "YT1 NOT INSTALLED"}) {
        EXPECT_EQ(stage.row(27), notice(description));
        EXPECT_EQ(stage.machine.screen.colour(), 1);
        stage.press(" ");
    }
    EXPECT_THAT(stage.take_trail(), Contains("TR3"));
    stage.expect_idle_hub();
}

TEST(Macros, ABadFileCostsNeitherTheSystemNorThePicture) {
    const std::string good = macro(Decorations{}.group("13"));
    // ZEMBO-A is a program seen in the trail, yet as a type it leads to no more than a missing
    // file. The lower-case vy opens the model, since file names ignore case, but matches no block
    // key, so ZG reads to the end.
    const std::tuple<Words, std::string, std::string> cases[] = {
        {{"ZA", "nosuch"}, "", "FILE NOT FOUND"},
        {{"ZA", "/../../m"}, "", "BAD FILE NAME"},
        {{"ZA", "m"}, "no key", "INPUT PAST END OF FILE"},
        {{"ZA", "m"}, "MACROGROUPS:,1,1,GROUPEND,end", "INPUT PAST END OF FILE"},
        {{"ZA", "m"}, with(good, ",13", ",TR1"), "TYPE MISMATCH"},
        {{"ZA", "m"}, with(good, "VY", "TOVRIK"), "FILE NOT FOUND"},
        {{"ZA", "m"},
         with(macro(Decorations{.lines = "1,6,3"}.group("0")), "VY", "ZEMBO-A"),
         "FILE NOT FOUND"},
        {{"G", "vy", "cube", "ZG"}, "", "INPUT PAST END OF FILE"},
    };
    for (const auto& [keys, contents, message] : cases) {
        SCOPED_TRACE(keys.back() + " " + contents);
        Stage stage;
        stage.folder.write("zembo-m.txt", contents);
        stage.type({"TR1", "VY", "cube"});
        const Picture before = stage.picture();
        stage.type(keys);
        EXPECT_EQ(stage.row(27), notice(message));
        stage.press(" ");
        stage.expect_idle_hub();
        EXPECT_EQ(stage.picture(), before);
    }
}

TEST(Decorations, ABadEntryIsReportedAndWhatCameBeforeItStays) {
    const std::string range = "1,1,1,3,0\n", subscript = "SUBSCRIPT OUT OF RANGE";
    // Colour 3 comes from the good range ahead of the bad entry. A step of 0 would never get from
    // 1 to 6, and 1e-9 added to 1 in float changes nothing, so both are refused, as is -1.
    const std::pair<Decorations, std::string> cases[] = {
        {{.steps = "1,0", .ranges = range, .grids = "1,5"}, "DIVISION BY ZERO"},
        {{.steps = "1,32768", .ranges = range, .grids = "1,5"}, "OVERFLOW"},
        {{.ranges = range + "1,6,0,5,0"}, subscript},
        {{.ranges = range + "1,6,-1,5,0"}, subscript},
        {{.ranges = range + "1,6,1e-9,5,0"}, subscript},
        {{.ranges = range + "802,802,1,5,0"}, subscript},
        {{.ranges = range, .grids = repeated("1,5", 100)}, subscript},
        {{.ranges = range, .ladders = "1,2,3,4,0,5"}, "DIVISION BY ZERO"},
        {{.ranges = range, .ladders = "1,2,3,4,1e9,5"}, "OVERFLOW"},
        {{.ranges = range, .perspective = "1,2,3,4,100.6,5"}, subscript},
        {{.ranges = range, .lines = "1,1002,5"}, subscript},
    };
    for (const auto& [decorations, message] : cases) {
        for (const Words& keys : WAYS_TO_DRAW) {
            SCOPED_TRACE(keys[0] + " " + decorations.block());
            Stage stage{decorations};
            stage.type(keys);
            EXPECT_EQ(stage.row(27), notice(message));
            EXPECT_EQ(stage.machine.screen.colour(), 1);
            stage.press(" ");
            stage.expect_idle_hub();
            // 8 is the plain ground, so 3 is the range that was drawn before the error.
            EXPECT_EQ(stage.picture().colours(), (std::set{3, 8}));
        }
    }
}

TEST(Decorations, AfterAFailedLoadOnlyThoseWithinClosedBlocksAreDrawn) {
    const std::string good =
        ModelText{{{0, "20,20,0, 50,50,30, 0,0, 0,5"}, {20, "0,0,0, 9,9,9, 0,20, 0,5"}}};
    // Without its key the second box cannot be read, so the load fails with one block closed,
    // whose points go up to 200.
    const std::string one_block = with(good, "AUTOCUBE30:", "");
    const std::string subscript = "SUBSCRIPT OUT OF RANGE";
    // Colour 3 keeps to the first block, 4 leaves it, and 5 names a point that no box has.
    const Decorations ladders{.ladders =
                                  "201,2,3,4,2,4\n1,201,3,4,2,4\n1,2,201,4,2,4\n"
                                  "1,2,3,201,2,4\n1,2,3,4,2,3"};
    const Decorations perspective{.perspective = ladders.ladders};
    // Point numbers are rounded: 200.6 becomes 201 and leaves the first block, while 200.4 becomes
    // 200 and stays in it.
    const Decorations lines{.lines = "200.6,6,4\n2,800.4,5\n7,200.4,3"};
    struct Case {
        std::string model;
        Decorations decorations;
        std::set<int> colours;
        std::string error = "";
    };
    // With no block closed, a line from 801 to 0 is still drawn, as neither point belongs to a
    // block. An entry that would be left out can still fail, as the last three cases show.
    const Case cases[] = {
        {one_block, ladders, {3}},
        {one_block, perspective, {3}},
        {one_block, lines, {3}},
        {"", lines, {}},
        {"", {.lines = "801,0,3"}, {3}},
        {with(good, "AUTOFRAMING1:", ""), lines, {3, 4, 5}},
        {"", {.ladders = "1,2,3,4,0,4"}, {}, "DIVISION BY ZERO"},
        {"", {.perspective = "1002,2,3,4,2,4"}, {}, subscript},
        {"", {.lines = "1,1002,4"}, {}, subscript},
    };
    for (const auto& [model, decorations, colours, error] : cases) {
        for (const Words& keys : {Words{"G", "VY", "cube", "", "ZG"}, {"ZA", "m", ""}}) {
            SCOPED_TRACE(keys[0] + " " + decorations.block() + model);
            Stage stage{decorations};
            stage.type({"HCHT", "FILL"});
            stage.folder.write("VY-cube.txt", model);
            stage.type(keys);  // the empty word answers the loader's message
            if (!error.empty()) {
                EXPECT_EQ(stage.row(27), notice(error));
                EXPECT_EQ(stage.machine.screen.view_port(), DRAWING_AREA);
                stage.press(" ");
            }
            stage.expect_idle_hub();
            // Text rows are 16 pixels high, so row 27 starts at 26 * 16 = 416; what lies above it
            // holds no notice.
            const auto area = stage.machine.screen.pixels().first(416 * SCREEN_WIDTH);
            std::set<int> drawn{area.begin(), area.end()};
            drawn.erase(8);
            EXPECT_EQ(drawn, colours);
        }
    }
}

TEST(Decorations, AnOutsideTypeLeavesThemOutUntilTheNextGoodLoad) {
    const Decorations decorations{.lines = "6,800,3"};
    Stage stage{decorations};
    // NX is not installed, so the empty word answers a notice and the macro's line is left out.
    // The later good load lets ZG draw its line.
    stage.folder.write("zembo-m.txt", macro(with(decorations.group("0"), "VY", "NX")));
    stage.type({"ZA", "m", ""});
    EXPECT_EQ(stage.picture().count(3), 0);
    stage.type({"G", "VY", "cube", "ZG"});
    EXPECT_GT(stage.picture().count(3), 0);
}

TEST(Decorations, DrawInTheirColours) {
    // A range holds first face, last face, step, colour and colour change. Colours are held within
    // 1 to 15: 14 rising by 1 stops at 15, and 3 falling by 1 stops at 1. With a step of 2, three
    // faces take 4, 7 and 10, so the first colour is not the 2 of the entry. A range from 6 to 1
    // makes no pass, so its step of 0 raises no error.
    const std::pair<Decorations, std::set<int>> cases[] = {
        {{.ranges = "1,6,1,9,1"}, {9, 10, 11, 12, 13, 14}},
        {{.ranges = "1,6,1,3,-1"}, {3, 2, 1}},
        {{.ranges = "1,6,1,14,1"}, {14, 15}},
        {{.ranges = "1,6,2,2,3"}, {4, 7, 10}},
        {{.ranges = "6,1,0,5,0\n1,1,1,0,0"}, {1}},
        {{.ranges = repeated("1,1,1,5,0", 19), .lines = repeated("1,6,99", 99)}, {5, 15}},
        {{.steps = "32767,1", .ranges = "6,6.4,0.00001,3,0"}, {3}},
        {{.steps = "-1,-1", .ranges = "1,6,1,5,0", .grids = "1,5", .ladders = "1,2,3,4,-1,5"}, {}},
        {{.perspective = "1,2,3,4,-1e30,5"}, {5}},
    };
    for (const auto& [decorations, colours] : cases) {
        for (const Words& keys : WAYS_TO_DRAW) {
            SCOPED_TRACE(keys[0] + " " + decorations.block());
            Stage stage{decorations};
            stage.type(keys);
            stage.expect_idle_hub();
            std::set<int> drawn = stage.picture().colours();
            drawn.erase(8);
            EXPECT_EQ(drawn, colours);
        }
    }
}

// Both ladders climb side 4, from its foot (points 1 and 7) to its top (points 2 and 8).
TEST(Decorations, OneLadderIsEvenOnTheScreenAndTheOtherInTheModel) {
    for (const Words& keys : WAYS_TO_DRAW) {
        Stage stage{{.ladders = "1,7,2,8,2,3", .perspective = "1,7,2,8,2,5"}};
        stage.type(keys);
        const ScreenPoint foot = stage.seen({50, 20, 0}), top = stage.seen({50, 20, 30});
        // Half way on the screen is not half way up the side, as perspective shortens its farther
        // part; the rung of the other ladder must miss this place.
        const ScreenPoint half_way_on_screen{(foot.x + top.x) / 2, (foot.y + top.y) / 2};
        EXPECT_TRUE(stage.has_near(half_way_on_screen, 3));
        EXPECT_FALSE(stage.has_near(half_way_on_screen, 5));
        // Two steps give rungs at z 0, 15 and 30; x 35 is the middle of a side that runs from 20
        // to 50.
        for (const double z : {0, 15, 30}) EXPECT_TRUE(stage.has_near(stage.seen({35, 20, z}), 5));
    }
}

TEST(Decorations, EachKindOfGridTakesItsOwnStepCount) {
    for (const Words& keys : WAYS_TO_DRAW) {
        Stage stage{{.steps = "1,2", .ranges = "4,4,1,3,0", .grids = "6,5"}};
        stage.type(keys);
        const auto centre_of = [&](int face) {
            const auto [a1, a2, b1, b2] = stage.state.faces.corners(face);
            const PerPoint &x = stage.state.points.screen_x, &y = stage.state.points.screen_y;
            return ScreenPoint{(x[a1] + x[a2] + x[b1] + x[b2]) / 4,
                               (y[a1] + y[a2] + y[b1] + y[b2]) / 4};
        };
        // One step puts no line inside face 4, while two steps put one through the middle of face
        // 6.
        EXPECT_FALSE(stage.has_near(centre_of(4), 3));
        EXPECT_TRUE(stage.has_near(centre_of(6), 5));
    }
}

}  // namespace
}  // namespace tovrik
