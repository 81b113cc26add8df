/*
 * Runs the real program on a display and compares its window, pixel by pixel, with a rig that gets
 * equivalent keys. The window follows in its own time, so its contents are checked through
 * eventually, while the rig's screen is settled as soon as typing returns. The other tests look at
 * how the program ends: told to close while waiting or drawing, or started without a display.
 */
#include <csignal>

#include "support/desktop.h"
#include "support/rig.h"

namespace tovrik {
namespace {

using namespace std::chrono_literals;

// Does the window show the screen exactly, `scale` times as large from `origin`, with the cursor
// under the given cell?
bool shows(const Desktop& desktop, const Screen& screen, Cell cursor, int scale = 1,
           Pixel origin = {0, 0}) {
    const int width = SCREEN_WIDTH * scale, height = SCREEN_HEIGHT * scale;
    // Cells are 8 by 16 pixels and counted from 1. Row 27, column 74 gives x from 584 to 591 and y
    // from 430 to 431.
    const Rectangle underline{cursor.column * 8 - 8, cursor.row * 16 - 2, cursor.column * 8 - 1,
                              cursor.row * 16 - 1};
    const auto seen =
        desktop.look({origin.x, origin.y, origin.x + width - 1, origin.y + height - 1});
    for (int i = 0; i < width * height; ++i) {
        // Maps a window pixel back to the screen pixel it enlarges. At scale 2 and width 1280, i =
        // 1283 is column 3 of row 1 and belongs to pixel (1, 0).
        const Pixel p{i % width / scale, i / width / scale};
        if (seen[i] != screen.palette()[underline.contains(p) ? 1 : screen.at(p)]) return false;
    }
    return true;
}

TEST(Window, ShowsWhatIsTypedIntoIt) {
    Rig rig;  // the same keys without a window
    const Screen& screen = rig.machine.screen;
    const Desktop desktop{rig.folder.path};
    EXPECT_TRUE(eventually([&] { return shows(desktop, screen, {27, 74}); }));

    desktop.xdotool("type --delay 1 'Fc\rFC\r'");
    desktop.xdotool("key KP_3 KP_Enter e n x BackSpace Return");
    desktop.xdotool("type --delay 1 'TR1\rVY\r1\rV\r'");
    desktop.xdotool("key Shift_L Control_L Alt_L Left z");  // only the arrow ends the display
    // The rig is spared the mixed-case Fc, the x that BackSpace takes back and the display that V
    // opens, since none of them may leave a trace.
    rig.type({"FC", "3", "EN", "TR1", "VY", "1"});
    rig.press("z");
    EXPECT_TRUE(eventually([&] { return shows(desktop, screen, {28, 75}); }));

    desktop.cover_and_uncover();
    EXPECT_TRUE(eventually([&] { return shows(desktop, screen, {28, 75}); }));

    // Twice the screen is 1280 by 960, which leaves 120 columns over and so 60 on the left.
    desktop.xdotool("windowsize --sync %w 1400 960");
    EXPECT_TRUE(eventually([&] { return shows(desktop, screen, {28, 75}, 2, {60, 0}); }));

    EXPECT_TRUE(eventually([&] {
        const long before = desktop.program().processor_ticks();
        std::this_thread::sleep_for(1s);
        return desktop.program().processor_ticks() == before;
    })) << "it should sleep while it waits";

    desktop.xdotool("key BackSpace q t Return Return");
    EXPECT_EQ(desktop.program().exit_status(), 0);
}

// Hours of hatching in attribute 4.
std::string long_macro() {
    std::string text = "MACROGROUPS:,32767,1\n";
    for (int i = 0; i < 50000; ++i) {
        text +=
            "g,VY,1,r,0,a,1,800,1,4,0,0,0,0,0,0,b,0,0,c,0,0,0,0,0,0,d,0,0,0,0,0,0,w,0,e,0,0,0\n";
    }
    return text;
}

TEST(Window, ClosesAtOnceWhetherWaitingOrDrawing) {
    for (const bool drawing : {false, true}) {
        for (const bool by_button : {false, true}) {
            // The rig only lends its folder and its palette here; the macro is typed into the
            // window.
            const Rig rig{{{"zembo-long.txt", long_macro()}}};
            const Desktop desktop{rig.folder.path};
            if (drawing) {
                desktop.xdotool("type 'EN\rZA\rlong\r'");
                const Rgb hatch = rig.machine.screen.palette()[4];
                // Waiting for the hatching to appear makes sure that the request to close arrives
                // in the middle of the drawing.
                EXPECT_TRUE(eventually([&] {
                    return std::ranges::count(desktop.look({100, 100, 500, 300}), hatch) > 0;
                })) << "long drawing should show as it proceeds";
            }
            by_button ? desktop.press_close_button() : desktop.program().signal(SIGINT);
            // A program killed by the signal would have no exit status, so 0 means that it ended
            // by itself.
            EXPECT_EQ(desktop.program().exit_status(), 0) << drawing << by_button;
        }
    }
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
    // env -i removes the variables that name a display. Leak checking is off so that its report
    // cannot change the exit status.
    const auto [status, output, errors] =
        Folder{}.run("env -i ASAN_OPTIONS=detect_leaks=0 XDG_RUNTIME_DIR=. '" TOVRIK_PROGRAM "'");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(errors, testing::HasSubstr("needs a display"));
}

}  // namespace
}  // namespace tovrik
