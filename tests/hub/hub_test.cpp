/*
 * Drives the hub and its point entry by typing words into a Rig, then reads back the text rows,
 * the shared state, the picture or the trail of programs that ran. Each test builds its own Rig,
 * so none depends on another. Where a trail is compared, it is taken once beforehand to drop the
 * programs run during the set-up.
 */
#include "platform/letter_case.h"
#include "support/rig.h"

namespace tovrik {
namespace {

TEST(Hub, ShowsItsMenu) {
    Rig rig;
    rig.type({"EN", "Tr1", ""});
    EXPECT_EQ(rig.row(27),
              " H-S hide G -         U1 U2 U3 UT   T1 T2 T3 TT   ZT1 YT1   Q  J J1 J2 K K1 K2");
    EXPECT_EQ(rig.row(28),
              " SQ SK SJ   C F L P A    ZA ZG   SC SS    GP SP CH    V  CV  CLS    QT ?");
}

TEST(Hub, EachPainterStartsOnceItsModelIsProjected) {
    const std::pair<std::string, float> words[] = {
        {"T1", 1},   {"T2", 2},   {"T3", 3},   {"U1", 4},   {"U2", 5},   {"U3", 6},   {"TB1", 7},
        {"TB2", 8},  {"TB3", 9},  {"UB1", 10}, {"UB2", 11}, {"UB3", 12}, {"TR1", 13}, {"TR2", 14},
        {"TR3", 15}, {"UR1", 16}, {"UR2", 17}, {"UR3", 18}, {"YT1", 22}, {"ZT1", 23},
    };
    Rig rig;
    rig.type({"EN"});
    // One Rig serves all the words, so each round has to end in the hub with nothing pending.
    for (const auto& [word, code] : words) {
        rig.take_trail();
        rig.type({lower_case(word)});
        EXPECT_EQ(rig.state.hand_over.pending_program, code);
        rig.type({"OY", "1", ""});
        // The load, the transform program and the view all come before the painter, which starts
        // from DIDEDOD and returns there.
        EXPECT_EQ(rig.take_trail(),
                  (Words{"OY", "VORSTAL", "OY", "MAIN", "DIDEDOD", word, "DIDEDOD"}));
        EXPECT_EQ(rig.state.hand_over.pending_program, 0);
    }
}

TEST(Hub, APendingPainterOutlivesAnEscape) {
    Rig rig;
    // E leaves the hub with UR1 still pending, and the model is then loaded from the view. The
    // painter starts once EN brings the hub back.
    rig.type({"EN", "UR1", "E", "CV", "VY", "1"});
    rig.take_trail();
    rig.type({"EN"});
    EXPECT_EQ(rig.take_trail(), (Words{"DIDEDOD", "UR1", "DIDEDOD"}));
}

TEST(Hub, ClearsFillsAndHidesTheChart) {
    Rig rig;
    const auto first_swatch = [&] { return rig.machine.screen.at({10, 28}); };
    // A 3 differs from the chart's 1 and from the 0 expected later, so it shows that CLS used the
    // background colour.
    rig.state.view.background_colour = 3;
    rig.type({"EN", "CLS"});
    EXPECT_EQ(first_swatch(), 3);
    rig.type({"G", "VY", "1"});
    EXPECT_EQ(first_swatch(), 1);
    rig.type({"HCHT", "G", "VY", "1"});
    EXPECT_EQ(first_swatch(), 0);
    rig.type({"FILL", "SCHT"});
    EXPECT_EQ(first_swatch(), 1);
    // The first swatch is 1 while the picture holds only 8, so picture() leaves the chart out.
    EXPECT_EQ(rig.picture().colours(), std::set{8});
}

TEST(Hub, ShowsTheViewsValuesAndQuitsOnAnyKeyButS) {
    Rig rig;
    rig.type({"CV", "100", "-200", "300", "1", "2", "4", "5", "EN", "V"});
    EXPECT_EQ(rig.row(27), " 100   -200    300         1    2    4       5      E - escape");
    rig.press("x");
    rig.type({"QT"});
    EXPECT_EQ(rig.row(27), "  NOTE VALUES for .cap files.   S - SAVE PALETTE   <enter> - exit");
    EXPECT_EQ(rig.row(28), "      100  -200   300       1   2   4       5");
    rig.press("s");
    EXPECT_TRUE(rig.in_hub());
    rig.type({"qt", ""});
    EXPECT_TRUE(rig.ended);
    EXPECT_EQ(rig.failure, std::nullopt);
}

TEST(PointEntry, PutsADotWhereTheViewSeesThePoint) {
    Rig rig;
    // FILL leaves a picture of one colour, so the dot can be counted by its own.
    rig.type({"CV", "100", "-200", "90", "1", "2", "4", "1", "EN", "FILL", "A"});
    EXPECT_EQ(rig.row(27), " POINT #");
    // 800.4 would round to 800 and is still refused, so the limit applies to the number as typed.
    for (const char* refused : {"800.4", "-0.6", "-1e30"}) {
        rig.type({refused});
        EXPECT_EQ(rig.row(27), " max is #800");
    }
    rig.type({"12", "10", "-5", "15"});
    // Both would round into the range, to 1 and 15, and are refused all the same. The 2.5 below is
    // inside it and paints in colour 2.
    for (const char* refused : {"0.6", "15.2"}) {
        rig.type({refused});
        EXPECT_EQ(rig.row(27), " COLOR (1-15 ONLY)");
    }
    rig.type({"2.5"});
    EXPECT_TRUE(rig.in_hub());
    EXPECT_EQ(rig.picture().count(2), 1);
    const ScreenPoint dot = seen_at({10, -5, 15}, {100, -200, 90}, {1, 2, 4}, 1);
    EXPECT_EQ(rig.machine.screen.at(nearest_pixel(dot)), 2);
}

TEST(PointEntry, ALongAnswerLeavesNothingAtTheNextPrompt) {
    const std::pair<std::string, std::string> answers_and_prompts[] = {
        {"1", " X"},
        {"99", " Y"},
        {"-199", " Z"},
        {"89", " POINT #"},  // it lay behind the plane
        {"1", " X"},
        {"0", " Y"},
        {"0", " Z"},
        {"0", " COLOR (1-15 ONLY)"},
        {"16", " COLOR (1-15 ONLY)"},
    };
    Rig rig;
    rig.type({"CV", "100", "-200", "90", "1", "2", "4", "1", "EN", "A"});
    for (const auto& [answer, prompt] : answers_and_prompts) {
        // The zeros leave the value alone but make even the answer 1 into 102 characters, enough
        // to spill past its row.
        rig.type({answer + "." + std::string(100, '0')});
        EXPECT_EQ(rig.row(27), prompt);
    }
}

TEST(PointEntry, SaysThatAPointIsBehindUntilTheNextIsNumbered) {
    Rig rig;
    // Along the line of sight this point lies at about 0.993 of the way from the focal point to
    // the eye. The image plane stands at about 0.941, so the point is behind it.
    rig.type({"CV", "100", "-200", "90", "1", "2", "4", "1", "EN", "A", "0", "99", "-199", "89"});
    EXPECT_EQ(rig.row(27), " POINT #");
    EXPECT_EQ(rig.row(28), "  THAT POINT WAS BEHIND THE IMAGE PLANE.  TRY ANOTHER.");
    rig.type({"1"});
    EXPECT_EQ(rig.row(27), " X");
    EXPECT_EQ(rig.row(28), "");
}

}  // namespace
}  // namespace tovrik
