#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace tovrik {

// Asks again and again, for up to half a minute.
bool eventually(const std::function<bool()>& condition);

// A shell command that runs beside the test, and no longer.
class Process {
public:
    explicit Process(const std::string& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void signal(int number) const;
    long processor_ticks() const;

    // Nothing if it does not end, or is ended by a signal.
    std::optional<int> exit_status();

private:
    pid_t id_;
    bool ended_ = false;
};

// The real program in its window, on an X server of their own.
class Desktop {
public:
    explicit Desktop(const std::string& folder);
    ~Desktop();

    // With the arguments of an xdotool command; "%w" stands for the window.
    void xdotool(std::string arguments) const;
    void press_close_button() const;
    void cover_and_uncover() const;

    // What the window shows in that rectangle, row by row.
    std::vector<Rgb> look(Rectangle area) const;

    Process& program() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace tovrik
