#pragma once

#include <gmock/gmock.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "programs/programs.h"
#include "support/folder.h"
#include "support/pictures.h"

namespace tovrik {

using Words = std::vector<std::string>;

// The whole system with a test at its keyboard. The system has a thread of its own, but the two
// take turns: whenever the test runs, the system is waiting for a key or has ended.
class Rig : private Terminal {
public:
    explicit Rig(const Files& files = {});
    ~Rig() override;

    // Each word is followed by Enter.
    void type(const Words& words);
    void press(const std::string& keys);

    // Has the view's "A" start `program`, as it would an outside tool.
    void run_as_tool(ProgramTable<Machine>::Program program);

    // Without the blanks at its end.
    std::string row(int number) const;
    Picture picture() const { return picture_of(machine.screen); }
    bool in_view() const { return !ended && row(27).starts_with("  FC: xf"); }
    bool in_hub() const { return !ended && row(27).starts_with(" H-S"); }

    // The programs started since the last call, without ".EXE".
    Words take_trail() { return std::exchange(trail_, {}); }

    Folder folder;
    Machine machine{*this, folder.path};
    SharedState& state = machine.state;
    bool ended = false;
    std::optional<std::string> failure;

private:
    Key read_key() override;
    void await_key(const Screen&, std::optional<Pixel>) override;
    void pass_turn(bool to_system);

    Words trail_;
    std::deque<char> keys_;
    bool closing_ = false;
    bool systems_turn_ = true;
    std::mutex mutex_;
    std::condition_variable turn_changed_;
    std::thread thread_;
};

// The code of the error that `action` fails with, or 0.
int error_of(const auto& action) {
    try {
        action();
        return 0;
    } catch (const RunTimeError& error) {
        return error.error_code;
    }
}

// A row that shows only the notice for `description`.
inline std::string notice(const std::string& description) {
    return std::string{" "}.append(description).append("  press spacebar");
}

}  // namespace tovrik
