/*
 * Feeds scripted keys to a console that draws on a real screen, and checks the text rows, the
 * pixels and the answers returned. The fixture's members are declared in the order they depend on
 * each other, and a test writes its keys into the stream before asking for input.
 */
#include "platform/console.h"

#include <sstream>

#include "platform/number_text.h"
#include "replay/key_script.h"
#include "support/rig.h"

namespace tovrik {
namespace {

using testing::StartsWith;

const std::string BLANK_ROW(80, ' ');

struct ConsoleTest : testing::Test {
    std::stringstream keys;
    KeyScript script{keys};
    Screen screen;
    Console console{screen, script};
};

TEST_F(ConsoleTest, TextSpillsIntoTheNextRowUntilItsOwnIsBlanked) {
    console.print_line({29, 1}, "untouched");
    console.print_line({28, 1}, std::string(80, 'x'));
    console.clear_text_row(28);
    EXPECT_THAT(console.row_text(29), StartsWith("untouched"));

    console.clear_text_row(29);
    console.locate_cursor({28, 79});
    console.print_text("abc");
    console.print_number(-12);
    EXPECT_THAT(console.row_text(29), StartsWith("c-12 "));
    console.print_text(std::string(500, 'y'));
    EXPECT_EQ(console.row_text(27), BLANK_ROW) << "the screen must not scroll";

    // Takes away what spilled out of row 28 too, although the line printed on row 29 itself stayed
    // when row 28 was blanked above.
    console.clear_text_row(28);
    EXPECT_EQ(std::ranges::count(screen.pixels(), 0), 640 * 480);
}

TEST_F(ConsoleTest, EveryCharacterHasItsOwnShapeInAnOpaqueCell) {
    std::set<Glyph> shapes;
    for (char c = ' '; c <= '~'; ++c) shapes.insert(glyph_of(c));
    EXPECT_EQ(shapes.size(), 95);

    screen.set_view_port({0, 0, 7, 15}, 4);
    console.print_line({1, 1}, "L");
    EXPECT_EQ(std::ranges::count(screen.pixels(), 4), 0);
    EXPECT_EQ(screen.at({1, 2}), 15) << "the top of the stem, on the left";
    EXPECT_EQ(screen.at({6, 2}), 0);
    EXPECT_EQ(screen.at({6, 11}), 15);
}

TEST_F(ConsoleTest, ALineCanBeCorrectedAndMayBeLongerThanItsRoom) {
    // The first backspace finds nothing to delete. The two bytes of the accented letter count as
    // one character, so one backspace leaves "ab"; escape is ignored and the next backspace leaves
    // "a".
    keys << "\bab\xc3\xa9\b\x1b\bc\n"
         << "0123456789\b\n";
    EXPECT_EQ(console.input_text({5, 1}, "name "), "ac");
    EXPECT_THAT(console.row_text(5), StartsWith("name ac  "));

    EXPECT_EQ(console.input_text({27, 72}, ""), "012345678");
    // The prompt takes columns 72 and 73, so the seven left show the end of a nine-character
    // answer.
    EXPECT_EQ(console.row_text(27).substr(71), "? 2345678");
    EXPECT_EQ(console.row_text(28), BLANK_ROW);
}

TEST_F(ConsoleTest, ANumberIsAskedAgainInPlaceUntilItIsOne) {
    keys << "seventeen\n1e39\ninf\nnan\n1,5\n0x10\n1e\n -2.5 \n\n";
    EXPECT_EQ(console.input_number({4, 1}, "X "), -2.5);
    EXPECT_THAT(console.row_text(4), StartsWith("X  -2.5      "));
    EXPECT_EQ(console.input_number({5, 1}, "Y "), 0);
}

TEST(Numbers, PrintWithASignOrBlankAndSevenDigits) {
    const std::pair<float, const char*> cases[] = {
        {10, " 10 "},          {-0.0f, " 0 "},           {-2.5f, "-2.5 "},
        {0.0001f, " 0.0001 "}, {1 / 3.f, " 0.3333333 "}, {12345678, " 1.234568e+07 "},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(format_number(value), text);
}

}  // namespace
}  // namespace tovrik
