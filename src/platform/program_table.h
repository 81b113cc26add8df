#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/errors.h"
#include "platform/letter_case.h"

namespace tovrik {

// What a program returns: the name of its successor. No name ends the system.
struct NextProgram {
    std::string name;
};

inline NextProgram quit_system() { return {}; }

// The programs that can be handed over to, by name in any letter case. Each works on a `Context`.
template <typename Context>
class ProgramTable {
public:
    using Program = std::function<NextProgram(Context&)>;

    struct Entry {
        std::string name;
        Program run;
    };

    // Replaces a program of the same name.
    void add(std::string_view name, Program program) {
        entries_[lower_case(name)] = {std::string{name}, std::move(program)};
    }

    void remove(std::string_view name) { entries_.erase(lower_case(name)); }

    const Entry& find(std::string_view name) const {
        const auto found = entries_.find(lower_case(name));
        if (found == entries_.end()) fail(ERROR_FILE_NOT_FOUND, name);
        return found->second;
    }

    const std::map<std::string, Entry>& entries() const { return entries_; }

private:
    std::map<std::string, Entry> entries_;
};

}  // namespace tovrik
