/*
 * Checks that table indices are rounded and tested, and that programs hand over by name without
 * nesting.
 */
#include "support/rig.h"

namespace tovrik {
namespace {

TEST(Tables, RoundAndCheckEveryIndex) {
    Table<4> table;
    table[2.5] = 7;
    EXPECT_EQ(table[2], 7);

    // A half goes to the even number, so 4.5 is 4 and fits. Beyond 16 bits, or not a number, is
    // error 6 instead of 9.
    const std::pair<double, int> cases[] = {{-0.5, 0}, {4.5, 0},   {-0.6, 9},
                                            {4.6, 9},  {40000, 6}, {std::nan(""), 6}};
    for (const auto& test : cases) {
        EXPECT_EQ(error_of([&] { table[test.first] = 1; }), test.second) << test.first;
    }
}

TEST(HandOvers, FindANameInAnyCaseAndDoNotGrowTheStack) {
    Rig rig;
    std::set<const void*> frames;
    int runs = 0;
    rig.run_as_tool([&](Machine& machine) {
        frames.insert(__builtin_frame_address(0));
        return ++runs < 10000 ? machine.hand_over_to_program("Arrows.exe") : quit_system();
    });
    EXPECT_EQ(runs, 10000);
    // One frame address for 10000 runs means each began at the same stack depth.
    EXPECT_EQ(frames.size(), 1);
    EXPECT_TRUE(rig.ended);
    EXPECT_EQ(rig.failure, std::nullopt);
}

TEST(HandOvers, ToANameInNoEntryEndTheSystem) {
    Rig rig;
    rig.machine.programs.remove("color.exe");
    rig.type({"CH"});
    EXPECT_EQ(rig.failure, "MAIN.EXE: FILE NOT FOUND (error 53): COLOR.EXE");
}

}  // namespace
}  // namespace tovrik
