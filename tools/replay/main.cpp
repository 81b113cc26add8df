// Runs the system on the keys of standard input, saves the screen and prints its last four rows.

#include <png.h>

#include <cstdlib>
#include <iostream>

#include "programs/programs.h"
#include "replay/key_script.h"

namespace tovrik {
namespace {

// The index of each pixel is its attribute.
bool write_png(const Screen& screen, const char* path) {
    // libpng takes as few bits for a pixel as the colours allow; 256 of them make it a byte.
    std::array<Rgb, 256> colours{};
    std::ranges::copy(screen.palette(), colours.begin());

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = SCREEN_WIDTH;
    image.height = SCREEN_HEIGHT;
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = colours.size();
    if (png_image_write_to_file(&image, path, 0, screen.pixels().data(), 0, colours.data())) {
        return true;
    }
    std::cerr << path << ": " << image.message << '\n';
    return false;
}

bool replay(const char* picture) {
    KeyScript keys{std::cin};
    Machine machine{keys, "."};
    machine.programs = all_programs();
    if (const auto failure = run_programs(machine, LAUNCHER_PROGRAM)) {
        std::cerr << *failure << '\n';
        return false;
    }
    for (int row = COMMAND_ROW; row <= TEXT_ROWS; ++row) {
        std::cout << machine.console.row_text(row) << '\n';
    }
    return write_png(machine.screen, picture);
}

}  // namespace
}  // namespace tovrik

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tovrik-replay PICTURE.png < keys\n";
        return EXIT_FAILURE;
    }
    return tovrik::replay(argv[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
