/*
 * Checks commands that lead to a program not installed: the notice names that program, a key
 * brings control back to where the command was typed, and the picture is unchanged. One helper
 * does this for the hub and the view, and the tests add what the request left in the shared state.
 */
#include "support/rig.h"

namespace tovrik {
namespace {

void expect_absent(Rig& rig, const Words& keys, const std::string& name) {
    const Picture before = rig.picture();
    rig.type(keys);
    EXPECT_EQ(rig.row(27), notice(name + " NOT INSTALLED"));
    rig.press(" ");
    EXPECT_EQ(rig.picture(), before);
}

TEST(StandIns, TheHubsToolsGetTheirRequestAndComeBack) {
    const std::pair<std::string, Words> tools[] = {
        {"T.EXE", {"TT"}},
        {"U.EXE", {"UT"}},
        {"FRAME", {"F"}},
        {"COLOR", {"CH"}},
        {"PLANE", {"SQ", "P", "Q"}},
        {"ROUTINES",
         {"L", "C", "K", "K1", "K2", "J", "J1", "J2", "SP", "GP", "SC", "SS", "SK", "SJ"}},
    };
    Rig rig;
    // A tool is first called from the view, so that a return place left over from then would show
    // up in the hub's checks.
    rig.type({"CH", "", "EN"});
    for (const auto& [name, words] : tools) {
        for (const std::string& word : words) {
            SCOPED_TRACE(word);
            rig.state.render.fill_steps = 0;
            expect_absent(rig, {word}, name);
            EXPECT_TRUE(rig.in_hub());
            EXPECT_EQ(rig.state.hand_over.command_text, word);
            EXPECT_EQ(rig.state.render.fill_steps, word == "SK" || word == "SJ" ? 400 : 0);
            if (name == "PLANE") {
                EXPECT_EQ(rig.state.hand_over.plane_mode, word == "P" ? 0 : word == "Q" ? 1 : 2);
            }
        }
    }
}

TEST(StandIns, TheViewsToolsAndDataTypesComeBackToIt) {
    Rig rig;
    expect_absent(rig, {"A"}, "ARROWS");
    EXPECT_TRUE(rig.in_view());
    expect_absent(rig, {"CH"}, "COLOR");
    EXPECT_TRUE(rig.in_view());
    for (const char* type : {"I", "NX", "NY", "NZ", "WX", "WY", "WZ", "OX", "OZ", "VZ"}) {
        // Puts a model in first, so that the empty face 1 below is due to the absent type.
        rig.type({"G", "VX", "1"});
        expect_absent(rig, {"G", type, "1"}, type);
        EXPECT_TRUE(rig.in_view());
        EXPECT_TRUE(rig.state.faces.is_empty(1));
    }
}

}  // namespace
}  // namespace tovrik
