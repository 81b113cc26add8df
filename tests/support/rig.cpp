/*
 * Runs the programs in a second thread and passes a single turn between it and the test. press
 * queues keys and gives the turn away; the system takes them through read_key, and await_key gives
 * the turn back. The key queue and the machine have no lock of their own and rely on this
 * alternation.
 */
#include "support/rig.h"

namespace tovrik {

Rig::Rig(const Files& files) : folder{files} {
    const auto programs = all_programs();
    for (const auto& named : programs.entries()) {
        // The wrapper notes each start and keeps a copy of the entry, because `programs` is gone
        // once the constructor returns.
        machine.programs.add(named.second.name, [this, entry = named.second](Machine& m) {
            trail_.push_back(entry.name.substr(0, entry.name.find('.')));
            return entry.run(m);
        });
    }
    std::unique_lock lock{mutex_};
    thread_ = std::thread{[this] {
        failure = run_programs(machine, LAUNCHER_PROGRAM);
        const std::lock_guard ending{mutex_};
        ended = true;
        // The turn goes back at the end too, or a test inside pass_turn would wait for ever.
        systems_turn_ = false;
        turn_changed_.notify_all();
    }};
    turn_changed_.wait(lock, [&] { return !systems_turn_; });
}

Rig::~Rig() {
    // Set before the turn passes, so that await_key wakes up, throws and lets the thread finish
    // for join.
    closing_ = true;
    if (!ended) pass_turn(true);
    thread_.join();
}

void Rig::type(const Words& words) {
    for (const std::string& word : words) press(word + "\n");
}

void Rig::press(const std::string& keys) {
    ASSERT_FALSE(ended) << "the system has ended: " << failure.value_or("it was told to");
    keys_.insert(keys_.end(), keys.begin(), keys.end());
    pass_turn(true);
}

void Rig::run_as_tool(ProgramTable<Machine>::Program program) {
    machine.programs.add("ARROWS.EXE", std::move(program));
    type({"A"});
}

std::string Rig::row(int number) const {
    const std::string& text = machine.console.row_text(number);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

Key Rig::read_key() {
    if (keys_.empty()) return {};
    const Key key(1, keys_.front());
    keys_.pop_front();
    return key;
}

void Rig::await_key(const Screen&, std::optional<Pixel>) {
    pass_turn(false);
    if (closing_) throw TerminalClosed{};
}

void Rig::pass_turn(bool to_system) {
    std::unique_lock lock{mutex_};
    systems_turn_ = to_system;
    turn_changed_.notify_all();
    turn_changed_.wait(lock, [&] { return systems_turn_ != to_system; });
}

}  // namespace tovrik
