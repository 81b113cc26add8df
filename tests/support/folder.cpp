/*
 * Gives a test a disposable data tree to run shell commands in. The constructor copies the samples
 * before it writes the caller's files, so an entry with a sample's name replaces it, and the
 * destructor deletes the whole tree. ModelText builds the text that such an entry can hold.
 */
#include "support/folder.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tovrik {
namespace {

namespace fs = std::filesystem;

fs::path make_temporary_folder() {
    // mkdtemp overwrites the six X's in place, so the name needs storage of its own and is the
    // final path afterwards.
    std::string name = fs::temp_directory_path() / "tovrik-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error{"cannot make " + name};
    return name;
}

}  // namespace

std::string contents_of(const fs::path& file) {
    std::ifstream stream{file, std::ios::binary};
    if (!stream) throw std::runtime_error{"cannot read " + file.string()};
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

Folder::Folder(const Files& files) : path{make_temporary_folder()} {
    fs::copy(PROJECT / "data", path / "data");
    for (const auto& [name, contents] : files) write(name, contents);
}

Folder::~Folder() { fs::remove_all(path); }

void Folder::write(const std::string& name, const std::string& contents) const {
    std::ofstream{path / "data" / name, std::ios::binary} << contents;
}

Folder::Result Folder::run(const std::string& command) const {
    const std::string line = "cd '" + path.string() + "' && (" + command + ") >output 2>errors";
    // The parentheses make both redirections cover the whole of `command`, even a sequence.
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), contents_of(path / "output"), contents_of(path / "errors")};
}

ModelText::operator std::string() const {
    std::ostringstream text;
    text << "LIGHTDARK:,3,6\nWIRECOLORS:,8,11,12,13,14\nBEGIN-END:,1,2,3,4,5,6\n";
    for (int box = 0; box < 80; box += boxes_per_row) {
        text << "AUTOCUBE" << box / 10 << "0:\n";
        text << (rows.contains(box) ? rows.at(box) : "0,0,0,0,0,0,0,-1,0,0") << '\n';
    }
    text << "AUTOFRAMING1:\n" << framing1 << "\n0,0,999\n";
    text << "AUTOFRAMING2:\n" << framing2 << "\n0,0,999\n";
    return text.str();
}

std::string with(std::string text, const std::string& from, const std::string& to) {
    // If `from` does not occur, find gives npos and replace throws std::out_of_range.
    return text.replace(text.find(from), from.size(), to);
}

}  // namespace tovrik
