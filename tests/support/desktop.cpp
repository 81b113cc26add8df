/*
 * Runs the program on a virtual X display of its own, where tests can press keys, close the window
 * and look at pixels. The constructor starts the server, waits for its display number, connects,
 * starts the program and waits until something is drawn, and only then looks up the window. Later
 * calls use that connection or the xdotool command, and both need the window found there.
 * Processes are children of the test and are ended by their destructors.
 */
#include "support/desktop.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/folder.h"

// Last, and only here: its macros take names that the other headers use.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tovrik {
namespace {

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error{complaint};
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    // The condition is tried before the first sleep, so one that holds already costs no time. It
    // may be called many times until the 30 seconds are over.
    for (const auto deadline = steady_clock::now() + 30s; !condition();) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// After the fork both processes go on from here: the parent has the child's id and returns, and
// the child has 0 and becomes the shell.
Process::Process(const std::string& command) : id_{fork()} {
    require(id_ >= 0, "cannot start " + command);
    if (id_ > 0) return;
    execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
    // Reached only if the shell could not be started. Unlike exit, _exit does not run the handlers
    // or flush the buffers that the child shares with the test.
    _exit(127);
}

Process::~Process() {
    // A child already collected has given up its id, which the system may have handed to another
    // process.
    if (ended_) return;
    signal(SIGTERM);
    waitpid(id_, nullptr, 0);
}

void Process::signal(int number) const { kill(id_, number); }

long Process::processor_ticks() const {
    std::istringstream fields{contents_of("/proc/" + std::to_string(id_) + "/stat")};
    std::string skipped;
    // Skips 13 fields. Fields 14 and 15 are the time spent in the program and in the kernel on its
    // behalf, in clock ticks.
    for (int i = 1; i < 14; ++i) fields >> skipped;
    long user = 0, system = 0;
    fields >> user >> system;
    return user + system;
}

std::optional<int> Process::exit_status() {
    int status = 0;
    // Asks without blocking, so a program that hangs gives an empty result after the time limit.
    // One ended by a signal gives an empty result too.
    ended_ = eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; });
    if (!ended_ || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

// Members are destroyed from the last to the first: the program ends, then the connection closes,
// then the server stops. Keep this order, as each needs the ones above it.
struct Desktop::Parts {
    std::optional<Process> server;
    std::string display_name;
    std::unique_ptr<Display, int (*)(Display*)> display{nullptr, XCloseDisplay};
    std::optional<Process> program;
    Window window = 0;
};

Desktop::Desktop(const std::string& folder) : parts_{std::make_unique<Parts>()} {
    auto& [server, display_name, display, program, window] = *parts_;
    const std::string number_file = folder + "/display";
    // With exec the server takes the shell's place, so the signal from ~Process reaches the server
    // itself.
    server.emplace("exec Xvfb -screen 0 1400x1000x24 -displayfd 1 >'" + number_file + "'");
    // The shell creates the file before the server writes to it, so only the line end shows that
    // the number is complete.
    require(eventually([&] {
                return std::filesystem::exists(number_file) &&
                       contents_of(number_file).ends_with('\n');
            }),
            "Xvfb did not start");
    display_name = std::string{":"}.append(std::to_string(std::stoi(contents_of(number_file))));
    display.reset(XOpenDisplay(display_name.c_str()));
    require(display != nullptr, "cannot open the display");

    // The graphics drivers that SDL loads keep memory to the end, which is not the program's leak.
    program.emplace("cd '" + folder + "' && exec env ASAN_OPTIONS=detect_leaks=0" +
                    " SDL_VIDEODRIVER=x11 DISPLAY=" + display_name + " '" TOVRIK_PROGRAM "'");

    // SDL may replace its first window, so wait until the screen shows something.
    const auto is_lit = [&] { return look({700, 500, 700, 500})[0] != Rgb{}; };
    window = DefaultRootWindow(display.get());
    require(eventually(is_lit), "no window appeared");
    xdotool("search --onlyvisible --name '^Tovrik$' >'" + folder + "/window'");
    window = std::stoul(contents_of(folder + "/window"));
    // No window manager runs here, so the window is given its place and the focus by hand.
    xdotool("windowmove --sync %w 0 0 windowfocus --sync %w");
}

// Defined here, where Parts is complete, because unique_ptr needs that to delete it.
Desktop::~Desktop() = default;

void Desktop::xdotool(std::string arguments) const {
    while (arguments.find("%w") != arguments.npos) {
        arguments = with(arguments, "%w", std::to_string(parts_->window));
    }
    Process command{"DISPLAY=" + parts_->display_name + " exec xdotool " + arguments};
    require(command.exit_status() == 0, "xdotool " + arguments + " failed");
}

void Desktop::press_close_button() const {
    Display* const display = parts_->display.get();
    XEvent event{};
    // The message that a window manager sends when the close button is pressed, so the program can
    // end in its own way.
    event.xclient.type = ClientMessage;
    event.xclient.window = parts_->window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, parts_->window, False, NoEventMask, &event);
    XSync(display, False);
}

void Desktop::cover_and_uncover() const {
    Display* const display = parts_->display.get();
    const Window cover =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 500, 500, 0, 0, 0xff00ff);
    // The cover lies over the window's corner for a moment, and removing it makes the server ask
    // the program to draw that part again.
    XMapRaised(display, cover);
    XDestroyWindow(display, cover);
    XSync(display, False);
}

// The window is at the top left corner of the desktop.
std::vector<Rgb> Desktop::look(Rectangle area) const {
    Display* const display = parts_->display.get();
    XImage* const image =
        XGetImage(display, DefaultRootWindow(display), area.left, area.top,
                  area.right - area.left + 1, area.bottom - area.top + 1, AllPlanes, ZPixmap);
    std::vector<Rgb> colours;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Each colour has 8 bits with red on top, so 0xff00ff gives 255, 0, 255. The cast
            // drops the bits above.
            const auto channel = [&](int shift) {
                return static_cast<std::uint8_t>(pixel >> shift);
            };
            colours.push_back({channel(16), channel(8), channel(0)});
        }
    }
    XDestroyImage(image);
    return colours;
}

Process& Desktop::program() const { return *parts_->program; }

}  // namespace tovrik
