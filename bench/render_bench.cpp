// Times whole commands, from the typed word through load, pass and sort to the last pixel. For a
// yardstick it also times SDL's software renderer on the hatch lines alone.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "programs/programs.h"
#include "renderers/depth_order.h"
#include "renderers/rails.h"
#include "replay/key_script.h"
#include "view/drawing_area.h"

namespace tovrik {
namespace {

// One view to measure with. The magnifier is text because it is typed in answer to the launcher,
// like the numbers before it.
struct View {
    const char* name;
    const char* magnifier;
};

// The model fills most of the drawing area, and then overflows it on every side.
constexpr View VIEWS[] = {{"full", "0.5"}, {"zoomed", "1.5"}};

// The system at the hub's menu.
class Hub {
public:
    // The keys answer the launcher's questions one per line, so their order has to stay in step
    // with those questions.
    explicit Hub(const View& view) {
        machine_.programs = all_programs();
        run(LAUNCHER_PROGRAM,
            std::string{"CV\n170\n-110\n110\n36\n36\n8\n"} + view.magnifier + "\nEN\n");
    }

    // Types the menu word, then the data type VY and the model name for the load that the word
    // starts.
    void render(const std::string& word) {
        run(HUB_PROGRAM, word + "\nVY\nblocks\n");
        // A bad model file is only reported on the screen, so run() does not throw for it. The
        // loader then clears the faces from the first unclosed block on, and an empty face near
        // the end of the table gives the failure away.
        if (state().faces.is_empty(796) || state().render.fill_steps == 0) {
            throw std::runtime_error{"the model was not rendered"};
        }
    }

    const SharedState& state() const { return machine_.state; }

private:
    void run(std::string_view program, const std::string& keys) {
        // The new keys go into the same stream object, so the script built on it stays in place
        // between runs.
        stream_ = std::istringstream{keys};
        if (const auto failure = run_programs(machine_, program))
            throw std::runtime_error{*failure};
    }

    // The members are initialised in this order, and each of the later two is built from the one
    // before it.
    std::istringstream stream_;
    KeyScript script_{stream_};
    Machine machine_{script_, BENCH_FOLDER};
};

void whole_command(benchmark::State& timer, const std::string& word, const View& view) {
    // Built ahead of the timer loop, so the launcher's run is not measured.
    Hub hub{view};
    for (auto _ : timer) hub.render(word);
}

// Every line with which the last render hatched the faces.
std::vector<PixelLine> hatch_lines(const SharedState& state) {
    const float n = state.render.fill_steps;
    std::vector<PixelLine> lines;
    for (const int face : occupied_slots(state.faces, RENDERERS.front().params)) {
        const Corners corners = state.faces.corners(face);
        for (const Rails& family : {first_direction(corners), second_direction(corners)}) {
            const ScreenRungs rungs{state.points, family, n, Interpolation::MULTIPLY_FIRST};
            // Both ends count: with n = 4, k runs from 0 to 4, and a face gives two families of 5
            // lines.
            for (int k = 0; k <= n; ++k) lines.push_back(rungs.rung(k).value());
        }
    }
    return lines;
}

void sdl_lines(benchmark::State& timer, const std::string& word, const View& view) {
    Hub hub{view};
    hub.render(word);
    const auto lines = hatch_lines(hub.state());

    // The area's right and bottom are its last pixels, hence the + 1.
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(
        0, DRAWING_AREA.right + 1, DRAWING_AREA.bottom + 1, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* const renderer = SDL_CreateSoftwareRenderer(surface);
    // SDL also returns null for a null surface, so this one test covers both calls.
    if (!renderer) throw std::runtime_error{SDL_GetError()};
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    for (auto _ : timer) {
        for (const auto& [from, to] : lines)
            SDL_RenderDrawLine(renderer, from.x, from.y, to.x, to.y);
        // SDL may queue the lines. Flushing inside the loop brings their drawing into the measured
        // time.
        SDL_RenderFlush(renderer);
    }
    timer.counters["lines"] = static_cast<double>(lines.size());
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void add(const std::string& kind, auto measure, const std::string& word, const View& view) {
    // Gives names such as command/TB1/full.
    const std::string name = kind + "/" + word + "/" + view.name;
    benchmark::RegisterBenchmark(name.c_str(), measure, word, view)->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace tovrik

int main(int argc, char** argv) {
    using namespace tovrik;
    for (const View& view : VIEWS) {
        for (const Renderer& renderer : RENDERERS) {
            add("command", whole_command, std::string{renderer.program.substr(0, 3)}, view);
        }
        add("command", whole_command, "ZT1", view);
        for (const char* word : {"TB1", "ZT1"}) add("sdl_lines", sdl_lines, word, view);
    }
    // The benchmarks have to be registered before the run, which picks from those it knows.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
