/*
 * Draws lines, fills and command strings on a fresh screen and compares the pixels with a pattern,
 * a count or a rule worked out separately. Lines are tested with random ends and a seeded
 * generator, so a failing trial can be repeated.
 */
#include "platform/screen.h"

#include <limits>
#include <random>

#include "support/rig.h"

namespace tovrik {
namespace {

// The top left corner of the screen, one hexadecimal digit a pixel and "." for 0.
Words corner_of(const Screen& screen, int width, int height) {
    Words rows(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) rows[y] += ".123456789abcdef"[screen.at({x, y})];
    }
    return rows;
}

// The rule for lines, asked of one pixel: is its other coordinate floor(exact + 1/2)?
bool is_on_line(Pixel p, Pixel a, Pixel b) {
    using Wide = long double;  // exact for these products
    if (a == b) return p == a;
    // Works along the longer axis by swapping x and y; the second call cannot swap again, as the
    // test is strict.
    if (std::abs(Wide(b.y) - a.y) > std::abs(Wide(b.x) - a.x)) {
        return is_on_line({p.y, p.x}, {a.y, a.x}, {b.y, b.x});
    }
    if (a.x > b.x) std::swap(a, b);
    const Wide run = Wide(b.x) - a.x;
    // This is run times the exact height minus p.y, so the rule needs no division. From (0,0) to
    // (2,1) at x 1, y 1 gives 2 * above = -2, which -run allows, and y 0 gives 2, which is not
    // below run.
    const Wide above = (Wide(b.y) - a.y) * (Wide(p.x) - a.x) - (Wide(p.y) - a.y) * run;
    return p.x >= a.x && p.x <= b.x && -run <= 2 * above && 2 * above < run;
}

TEST(Lines, FollowTheRuleFromEitherEndHoweverTheyAreClipped) {
    constexpr Rectangle PORT{3, 2, 28, 21};
    std::mt19937 random{1};
    Screen screen;
    for (int trial = 0; trial < 3000; ++trial) {
        const int reach = std::array{4, 20, 60, 1000, 1'000'000'000}[trial % 5];
        std::uniform_int_distribution<int> far{-reach, reach}, near{-8, 8};
        const Pixel a{14 + far(random), 12 + far(random)};
        // Mirrors a about (14, 12), so the middle of the line stays within 4 pixels of it on each
        // axis, inside the port, however far the ends are.
        const Pixel b{28 - a.x + near(random), 24 - a.y + near(random)};

        screen.set_view_port({0, 0, 31, 23}, 0);
        screen.set_view_port(PORT);
        screen.draw_line(PixelLine{a, b});
        for (int i = 0; i < 32 * 24; ++i) {
            const Pixel p{i % 32, i / 32};
            ASSERT_EQ(screen.at(p) != 0, PORT.contains(p) && is_on_line(p, a, b))
                << p.x << "," << p.y << " of " << a.x << "," << a.y << " to " << b.x << "," << b.y;
        }
    }
}

TEST(Lines, RoundTheirEndsToEvenAndIgnoreEndsThatAreNoPlace) {
    Screen screen;
    screen.set_colour(99);
    screen.draw_line({0.5f, 0.5f}, {3.5f, 2.5f});
    using Limits = std::numeric_limits<float>;
    for (const float bad : {Limits::quiet_NaN(), Limits::infinity(), -Limits::max()}) {
        screen.draw_line({0, 2}, {bad, 2});
    }
    EXPECT_EQ(corner_of(screen, 6, 3), (Words{"f.....", ".ff...", "...ff."}));
}

TEST(FloodFill, CrossesEveryColourButTheBorderAndNoDiagonalGap) {
    Screen screen;
    screen.set_view_port({0, 0, 5, 3});
    screen.fill_rectangle({1, 0, 1, 3}, 7);  // the fill colour is no wall
    screen.set_colour(2);
    screen.draw_line({5, 0}, {2, 3});
    screen.flood_fill({5, 0}, 9, 2);  // on the border
    screen.flood_fill({6, 0}, 9, 2);  // outside the view port
    screen.flood_fill({0, 3}, 7, 2);
    EXPECT_EQ(corner_of(screen, 7, 5),
              (Words{"777772.", "77772..", "7772...", "772....", "......."}));
}

TEST(FloodFill, FindsItsWayThroughAMazeOfTheWholeScreen) {
    Screen screen;
    for (int x = 1; x < SCREEN_WIDTH; x += 2) {
        // Gaps lie at the bottom and the top by turns, so the fill has to snake down and up.
        const int gap_above = x / 2 % 2;
        screen.fill_rectangle({x, gap_above, x, 478 + gap_above}, 2);
    }
    screen.flood_fill({0, 0}, 5, 2);
    EXPECT_EQ(std::ranges::count(screen.pixels(), 5), 640 * 480 - 320 * 479);
}

TEST(CommandStrings, CarryThePenOverAndLeaveTheCurrentColour) {
    Screen screen;
    screen.set_colour(9);
    // C2 still holds in the strings that follow, and BF2 moves without drawing from (1,0) to
    // (3,2), inside the square that P10,2 fills.
    for (const char* text : {"C2 ", "BM 1, 0", "D3R3 U3L3 BF2", "P10,2 "}) {
        screen.draw_command_string(text);
    }
    EXPECT_EQ(corner_of(screen, 6, 4), (Words{".2222.", ".2aa2.", ".2aa2.", ".2222."}));
    EXPECT_EQ(screen.colour(), 9);
}

TEST(Palette, TakesTheLowSixBitsOfEachByte) {
    Screen screen;
    // Red is the low byte: 0x20 is 32 of 63 and gives 130, 0xff keeps 63 and gives 255, and 0x40
    // has none of the six bits.
    screen.set_palette_entry(3, 0x40'ff'20);
    EXPECT_EQ(screen.palette()[3], (Rgb{130, 255, 0}));
}

}  // namespace
}  // namespace tovrik
