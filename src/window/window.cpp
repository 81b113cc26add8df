/*
 * Implements Terminal with an SDL window, a renderer and a streaming texture. Events go through
 * handle, which feeds the Keyboard, notes when the window needs painting and throws TerminalClosed
 * when it is closed. await_key sleeps until a key is queued, while read_key and show_progress do
 * not wait for one. paint turns the screen's colour numbers into a frame and hands that to SDL.
 */
#include "window/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/font.h"
#include "window/keyboard.h"

namespace tovrik {
namespace {

using Clock = std::chrono::steady_clock;

// A command that is done sooner than this appears all at once.
constexpr auto PROGRESS_INTERVAL = std::chrono::milliseconds{40};
constexpr int CURSOR_HEIGHT = 2;

// The deleter is a plain function pointer, so each SDL handle carries its own destroy function.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Takes ownership of a handle SDL has just made. SDL reports failure as null, which becomes an
// exception with SDL's own message.
template <typename T>
Owned<T> own(T* made, void (*destroy)(T*)) {
    if (!made) throw std::runtime_error{std::string{"Tovrik has no window: "} + SDL_GetError()};
    return {made, destroy};
}

// SDL's video, on a display that someone can see.
struct Video {
    Video() {
        // By default SDL 2 holds back the screensaver and asks X11 to bypass the compositor; these
        // two hints leave both alone.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Keeps enlarged pixels sharp. SDL reads this hint when a texture is created, so it must
        // be set before that.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        const std::string driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
        // SDL can start successfully on a driver that shows nothing, so the name is checked as
        // well. The destructor does not run when a constructor throws, hence the SDL_Quit here.
        if (driver.empty() || driver == "offscreen" || driver == "dummy") {
            SDL_Quit();
            throw std::runtime_error{"Tovrik needs a display, and found none."};
        }
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// The largest whole multiple of the screen that leaves some of the desktop free.
int first_scale() {
    // Starts at zero, so if SDL reports no bounds the quotients are 0 and the scale is still 1.
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Of a usable height of 1080, 1026 count; the integer division then drops any partial
    // multiple.
    return std::max(1, std::min(desktop.w / SCREEN_WIDTH, desktop.h * 19 / 20 / SCREEN_HEIGHT));
}

SDL_Window* create_window(int scale) {
    return SDL_CreateWindow("Tovrik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

class Window final : public Terminal {
public:
    Window() {
        SDL_SetWindowMinimumSize(window_.get(), SCREEN_WIDTH, SCREEN_HEIGHT);
        // SDL scales this logical size to the window and keeps its proportions when the user
        // resizes it.
        SDL_RenderSetLogicalSize(renderer_.get(), SCREEN_WIDTH, SCREEN_HEIGHT);
        // Ordinary characters reach the Keyboard as text events, which SDL sends while text input
        // is on.
        SDL_StartTextInput();
    }

    Key read_key() override {
        handle_waiting_events();
        return keyboard_.take_key();
    }

    void await_key(const Screen& screen, std::optional<Pixel> cursor) override {
        // The screen may have changed since the last painting, so one is due before the wait. If a
        // key is already queued, the loop and its painting are skipped.
        needs_painting_ = true;
        while (!keyboard_.has_key()) {
            if (needs_painting_) paint(screen, cursor);
            SDL_Event event;
            if (!SDL_WaitEvent(&event)) throw std::runtime_error{SDL_GetError()};
            handle(event);
            // Emptying the queue before the loop comes round lets a burst of window events cost
            // one painting.
            handle_waiting_events();
        }
        // Restarted at the key, because the time spent waiting would otherwise have used up the
        // interval.
        next_progress_ = Clock::now() + PROGRESS_INTERVAL;
    }

    void show_progress(const Screen& screen) override {
        // Returns early without touching SDL, so drawing code can call this often.
        if (Clock::now() < next_progress_) return;
        // Lets a close request interrupt a long drawing, and queues keys typed meanwhile.
        handle_waiting_events();
        paint(screen, std::nullopt);
        next_progress_ = Clock::now() + PROGRESS_INTERVAL;
    }

private:
    void handle_waiting_events() {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) throw TerminalClosed{};
        if (event.type == SDL_WINDOWEVENT) needs_painting_ = true;
        keyboard_.handle(event);
    }

    void paint(const Screen& screen, std::optional<Pixel> cursor) {
        std::array<std::uint32_t, 16> colours{};
        // SDL_PIXELFORMAT_RGB888 wants red above green above blue in one word: 255, 128, 0 becomes
        // 0xFF8000.
        std::ranges::transform(screen.palette(), colours.begin(),
                               [](Rgb c) { return c.red << 16 | c.green << 8 | c.blue; });
        std::ranges::transform(screen.pixels(), frame_.begin(),
                               [&](Attribute attribute) { return colours[attribute]; });
        // The cursor goes into the frame and not into the Screen, so a painting without it leaves
        // no trace. It fills the bottom rows of its character cell.
        if (cursor) {
            for (int y = GLYPH_HEIGHT - CURSOR_HEIGHT; y < GLYPH_HEIGHT; ++y) {
                std::fill_n(&frame_[(cursor->y + y) * SCREEN_WIDTH + cursor->x], GLYPH_WIDTH,
                            colours[screen.colour()]);
            }
        }
        SDL_UpdateTexture(texture_.get(), nullptr, frame_.data(), SCREEN_WIDTH * sizeof frame_[0]);
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_.get());
        needs_painting_ = false;
    }

    // Members are built in this order and destroyed in reverse: SDL must start before the window
    // exists, and SDL_Quit must come after the texture, renderer and window are gone.
    Video video_;
    Owned<SDL_Window> window_ = own(create_window(first_scale()), SDL_DestroyWindow);
    Owned<SDL_Renderer> renderer_ =
        own(SDL_CreateRenderer(window_.get(), -1, 0), SDL_DestroyRenderer);
    Owned<SDL_Texture> texture_ =
        own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                              SCREEN_WIDTH, SCREEN_HEIGHT),
            SDL_DestroyTexture);
    std::vector<std::uint32_t> frame_ = std::vector<std::uint32_t>(SCREEN_WIDTH * SCREEN_HEIGHT);
    Keyboard keyboard_;
    bool needs_painting_ = true;
    Clock::time_point next_progress_ = Clock::now() + PROGRESS_INTERVAL;
};

}  // namespace

std::unique_ptr<Terminal> open_window() { return std::make_unique<Window>(); }

}  // namespace tovrik
