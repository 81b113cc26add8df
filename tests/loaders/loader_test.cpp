/*
 * Gives the loaders model files through the Rig and checks which parts reach the shared tables.
 * The files come from ModelText, and with() swaps one piece of a good file to spoil it. Line
 * counts, point extents and faces together show which blocks were taken in. Further tests remove
 * or replace a program to see how a load ends without it.
 */
#include "platform/letter_case.h"
#include "support/rig.h"

namespace tovrik {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Groups 6 to 9 belong to the blocks that start at 1, 201, 401 and 601, and each box adds 12
// lines.
std::array<float, 4> line_counts(const SharedState& state) {
    const auto& counts = state.groups.group_line_count;
    return {counts[6], counts[7], counts[8], counts[9]};
}

std::array<float, 4> extents(const SharedState& state) {
    const ModelLayout& layout = state.layout;
    return {layout.point_extent_1, layout.point_extent_201, layout.point_extent_401,
            layout.point_extent_601};
}

TEST(Loaders, RepeatARowAlongTheirAxis) {
    const ModelText model{{{10, "0,0,0, 10,10,10, 15,12, 1,4"}, {40, "0,0,0, 1,1,1, 2,49, 0,7"}}};
    for (const std::string type : {"VY", "VX"}) {
        Rig rig{{{type + "-row.txt", model}}};
        rig.take_trail();
        rig.type({"G", lower_case(type), "ROW"});
        const SharedState& state = rig.state;
        EXPECT_EQ(rig.take_trail(), (Words{type, "VORSTAL", type, "MAIN"}));
        // Cube n owns the points from 10n + 1, so 126 belongs to cube 12, the third in the row
        // from 10 to 12. Two steps of 15 put its near side at 30 and its far side at 40 along the
        // loader's axis.
        EXPECT_EQ(state.points.model(126), (type == "VY" ? Vec3{10, 40, 10} : Vec3{40, 10, 10}));
        EXPECT_EQ(state.faces.corners(121), (Corners{121, 122, 123, 124}));
        EXPECT_EQ(state.faces.face_colour[121], 4);
        EXPECT_EQ(state.faces.face_turn[121], 1);
        EXPECT_TRUE(state.faces.is_empty(1) && state.faces.is_empty(131));
        // Cubes 10 to 12 give 3 * 12 = 36 lines, and cubes 40 to 49 give 120.
        EXPECT_THAT(line_counts(state), ElementsAre(36, 0, 120, 0));
        EXPECT_THAT(extents(state), ElementsAre(130, 100, 100, 100));
        EXPECT_EQ(state.hand_over.begin_end[6], 6);
        EXPECT_EQ(rig.picture().colours(), (std::set{1, 8, 11, 13})) << "over the old picture";
        EXPECT_FALSE(rig.machine.files.is_open(FILE_2));
    }
}

TEST(Loaders, TheFreeListEndsAtItsMarkerOrAfterTwentyBoxes) {
    for (const int boxes : {0, 2, 20}) {
        std::string list;
        for (int i = 0; i < boxes; ++i) list += "1, 1,2,3, 4,5,6, 2," + std::to_string(i) + "\n";
        // After twenty boxes the next field is text, which would cause a type mismatch if the
        // loader read on.
        list += boxes < 20 ? "999, 0,0,0, 0,0,0, 3,9" : "never read";
        const ModelText model{{{20, "0,0,0, 1,1,1, 2,39, 0,7"}, {60, list}}, "", "", 20};

        Rig rig{{{"OY-list.txt", model}}};
        rig.type({"G", "OY", "list"});
        EXPECT_TRUE(rig.in_view());
        EXPECT_THAT(line_counts(rig.state), ElementsAre(0, 240, 0, 12 * boxes));
        EXPECT_THAT(extents(rig.state), ElementsAre(0, 200, 0, 10 * boxes));
        // Face 616 is the sixth face of cube 61, the second free box, whose colour is its index 1.
        EXPECT_EQ(rig.state.faces.face_colour[616], boxes > 0 ? 1 : 0);
        // With no boxes the marker row still leaves its own turn, 3, at cube 60, although it adds
        // no lines.
        EXPECT_EQ(rig.state.cubes.cube_turn[60], boxes > 0 ? 2 : 3);
    }
}

TEST(Loaders, FramingRangesStrideByBoxAndTheEndTripleClearsNothing) {
    // A triple gives first, last and value, in steps of ten: 1,31,3 sets 1, 11, 21 and 31, and the
    // later 21,21,5 replaces the value at 21.
    Rig rig{{{"VY-a.txt", ModelText{{}, "41,41,7, 1,31,3, 21,21,5", "9,999,2"}},
             {"VY-cube.txt", CUBE}}};
    rig.type({"G", "VY", "a"});
    ASSERT_TRUE(rig.in_view());
    const FramingTable& first = rig.state.faces.face_framing1;
    EXPECT_THAT((std::array{first[1], first[2], first[21], first[31], first[41]}),
                ElementsAre(3, 0, 5, 3, 7));
    // The range 9 to 999 ends exactly on 999, so the next step leaves the index at 1009.
    EXPECT_EQ(rig.state.faces.face_framing2[999], 2);

    rig.type({"G", "VY", "cube"});
    EXPECT_TRUE(rig.in_view()) << "the index left beyond the table must not fail the next file";
    // The reference now sees the second load, which has cleared the 7 left by the first file.
    EXPECT_EQ(first[41], 0);
}

TEST(Loaders, ABadFileIsReportedAndOnlyItsClosedBlocksRemain) {
    const std::string box = "0,0,0, 9,9,9, 10,";
    const std::string good =
        ModelText{{{0, box + "0, 0,5"}, {20, box + "20, 0,5"}, {60, box + "60, 0,5"}}, "1,1,4"};
    struct Case {
        std::string contents;
        std::string message;
        std::array<float, 4> lines;
    };
    // Spoiling AUTOCUBE30 costs the second block its lines although the row for cube 20 is intact,
    // and the first block keeps its 12. 1e39 exceeds single precision. A huge range end fails as a
    // subscript, whereas a huge negative start overflows.
    const Case cases[] = {
        {"", "INPUT PAST END OF FILE", {0, 0, 0, 0}},
        {with(good, "AUTOCUBE20:", "autocube20:"), "INPUT PAST END OF FILE", {0, 0, 0, 0}},
        {with(good, "AUTOCUBE30:", "AUTOCUBE3:"), "INPUT PAST END OF FILE", {12, 0, 0, 0}},
        {with(good, "AUTOFRAMING2:", ""), "INPUT PAST END OF FILE", {12, 12, 0, 12}},
        {with(good, "10,20,", "ten,20,"), "TYPE MISMATCH", {12, 0, 0, 0}},
        {with(good, "10,20,", "1e39,20,"), "OVERFLOW", {12, 0, 0, 0}},
        {with(good, "10,60,", "10,70,"), "SUBSCRIPT OUT OF RANGE", {12, 12, 0, 0}},
        {with(good, "1,1,4", "1,1e9,4"), "SUBSCRIPT OUT OF RANGE", {12, 12, 0, 12}},
        {with(good, "1,1,4", "-1e9,1,4"), "OVERFLOW", {12, 12, 0, 12}},
    };
    for (const auto& [contents, message, lines] : cases) {
        SCOPED_TRACE(contents);
        Rig rig{{{"VY-bad.txt", contents}}};
        rig.type({"G", "VY", "bad"});
        EXPECT_EQ(rig.row(27), notice(message));
        rig.press("x");
        EXPECT_TRUE(rig.in_view());
        EXPECT_EQ(line_counts(rig.state), lines);
        for (int block = 0; block < 4; ++block) {
            // The first face of each block must agree with its line count, so an unfinished block
            // may leave neither lines nor faces.
            EXPECT_EQ(rig.state.faces.is_empty(200 * block + 1), lines[block] == 0);
        }
        EXPECT_FALSE(rig.machine.files.is_open(FILE_2));
    }
}

TEST(Loaders, ABadNameIsReportedAndThePendingRendererPaintsNothing) {
    Rig rig;
    rig.type({"EN", "G", "VY", "1"});
    const Picture before = rig.picture();
    // VY-1 was loaded above, so the last name would lead back to a real file if its path were
    // followed; it is refused for its form.
    for (const auto& [name, message] : {std::pair{"none", "FILE NOT FOUND"},
                                        {"a/b", "PATH NOT FOUND"},
                                        {"1/../VY-1", "BAD FILE NAME"}}) {
        // TR1 is made pending before each bad name, so a painter that ran anyway would change the
        // picture.
        rig.type({"TR1", "VY", name});
        EXPECT_EQ(rig.row(27), notice(message));
        rig.press("\n");
        EXPECT_TRUE(rig.in_hub());
        EXPECT_EQ(rig.picture(), before);
    }
}

TEST(Loaders, WithoutTheTransformProgramTheWholeModelStillShows) {
    Rig rig;
    rig.machine.programs.remove("VORSTAL.EXE");
    rig.type({"G", "VY", "1"});
    EXPECT_EQ(rig.row(27), notice("FILE NOT FOUND"));
    rig.press(" ");
    EXPECT_TRUE(rig.in_view());
    // Each block holds twenty cubes of 12 lines. Face 796 is the sixth of cube 79, so the model is
    // complete to its end.
    EXPECT_THAT(line_counts(rig.state), ElementsAre(240, 240, 240, 240));
    EXPECT_FALSE(rig.state.faces.is_empty(796));
}

TEST(Loaders, TheTransformProgramCanReadOnInTheFile) {
    Rig rig{{{"VY-cube.txt", std::string{CUBE} + "more"}}};
    std::string found;
    rig.machine.programs.add("VORSTAL.EXE", [&](Machine& machine) {
        found = machine.files.text_file(FILE_2).read_text_field();
        return quit_system();
    });
    rig.type({"G", "VY", "cube"});
    EXPECT_EQ(found, "more");
}

TEST(Loaders, WithoutTheViewTheErrorExitEndsTheSystem) {
    Rig rig;
    rig.machine.programs.remove("MAIN.EXE");
    rig.type({"G", "OY", "none", ""});
    // With MAIN.EXE gone the error cannot be shown in the view, so the failure carries the
    // loader's name and its original message.
    EXPECT_THAT(rig.failure.value_or(""), StartsWith("OY.EXE: FILE NOT FOUND"));
}

}  // namespace
}  // namespace tovrik
