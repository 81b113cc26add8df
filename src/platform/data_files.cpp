/*
 * Finds a file under the root folder, reads it whole and keeps it in memory under its number, as
 * text or as fixed-size records. A name is split into steps, and each step is matched against the
 * entries of the folder reached so far. Closing empties the slot, so a reference from `text_file`
 * lasts only until its number is closed or opened again.
 */
#include "platform/data_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/letter_case.h"

namespace tovrik {
namespace {

namespace fs = std::filesystem;

// Empty steps and "." are dropped, so a leading slash still starts at the root. The result has at
// least one step, which `find_file` needs for `back()`.
std::vector<std::string> steps_of(const std::string& name) {
    std::string path = name;
    std::ranges::replace(path, '\\', '/');

    std::vector<std::string> steps;
    std::istringstream stream{path};
    for (std::string step; std::getline(stream, step, '/');) {
        if (step == "..") fail(ERROR_BAD_FILE_NAME, name);
        if (!step.empty() && step != ".") steps.push_back(step);
    }
    if (steps.empty()) fail(ERROR_BAD_FILE_NAME, name);
    return steps;
}

// Among names that differ only in case the exact spelling wins, and otherwise the first in order.
std::optional<fs::path> find_entry(const fs::path& folder, const std::string& step) {
    std::optional<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator{folder}) {
        const std::string spelling = entry.path().filename().string();
        if (spelling == step) return entry.path();
        // Folder entries come in no fixed order, so the smallest path is kept to make the choice
        // repeatable.
        if (same_ignoring_case(spelling, step) && (!found || entry.path() < *found)) {
            found = entry.path();
        }
    }
    return found;
}

fs::path find_file(fs::path folder, const std::string& name) {
    const std::vector<std::string> steps = steps_of(name);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const auto inner = find_entry(folder, steps[i]);
        if (!inner || !fs::is_directory(*inner)) fail(ERROR_PATH_NOT_FOUND, name);
        folder = *inner;
    }
    const auto file = find_entry(folder, steps.back());
    if (!file) fail(ERROR_FILE_NOT_FOUND, name);
    return *file;
}

std::string read_file(const fs::path& root, const std::string& name) {
    try {
        const fs::path path = find_file(root, name);
        // Only a regular file has a size, so a folder or a pipe is refused before it is opened.
        std::string contents(fs::file_size(path), '\0');
        std::ifstream stream{path, std::ios::binary};
        if (!stream.read(contents.data(), std::ssize(contents))) fail(ERROR_PATH_FILE_ACCESS, name);
        return contents;
    } catch (const std::exception&) {
        // `RunTimeError` is not a `std::exception`, so the more exact errors raised above pass
        // through; only library failures end up here.
        fail(ERROR_PATH_FILE_ACCESS, name);
    }
}

}  // namespace

template <typename Kind>
Kind& DataFiles::open_as(FileNumber file) {
    if (!is_open(file)) fail(ERROR_BAD_FILE_NAME_OR_NUMBER);
    Kind* const opened = std::get_if<Kind>(&*files_[file - 1]);
    if (!opened) fail(ERROR_BAD_FILE_MODE);
    return *opened;
}

void DataFiles::open_file(const std::string& name, FileNumber file, FileMode mode) {
    // Closing comes first, so if the read fails the number is left closed.
    close_file(file);
    std::string contents = read_file(root_, name);
    if (mode == FileMode::INPUT) {
        files_[file - 1].emplace(TextFile{name, std::move(contents)});
    } else {
        files_[file - 1].emplace(RecordFile{name, std::move(contents)});
    }
}

TextFile& DataFiles::text_file(FileNumber file) { return open_as<TextFile>(file); }

Record DataFiles::read_record(FileNumber file, int number) {
    const auto& [name, bytes] = open_as<RecordFile>(file);
    Record record{};
    // Record 3 is bytes 24 to 35 and needs a file of at least 36. Number 0 needs its own test, as
    // its product of 0 would pass the other one.
    if (number < 1 || number * record.size() > bytes.size()) {
        fail(ERROR_INPUT_PAST_END_OF_FILE, name + ", record " + std::to_string(number));
    }
    std::copy_n(&bytes[(number - 1) * record.size()], record.size(), record.begin());
    return record;
}

}  // namespace tovrik
