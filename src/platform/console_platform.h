#pragma once

#include <filesystem>
#include <utility>

#include "platform/console.h"
#include "platform/data_files.h"
#include "platform/screen.h"
#include "platform/terminal.h"

namespace tovrik {

// The screen, keyboard and files that all programs share.
struct ConsolePlatform {
    // `folder` is the one that holds the folder "data".
    ConsolePlatform(Terminal& terminal, std::filesystem::path folder)
        : screen{[this, &terminal] { terminal.show_progress(screen); }},
          console{screen, terminal},
          files{std::move(folder)} {}

    ConsolePlatform(const ConsolePlatform&) = delete;
    ConsolePlatform& operator=(const ConsolePlatform&) = delete;

    void set_graphics_mode() {
        screen.set_graphics_mode();
        console.reset();
    }

    Screen screen;
    Console console;
    DataFiles files;
};

}  // namespace tovrik
