#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tovrik {

// The contents of data files, by name.
using Files = std::map<std::string, std::string>;

inline const std::filesystem::path PROJECT{PROJECT_FOLDER};

std::string contents_of(const std::filesystem::path& file);

// A temporary folder whose "data" holds the samples, with `files` added or put in their place.
class Folder {
public:
    explicit Folder(const Files& files = {});
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    void write(const std::string& name, const std::string& contents) const;

    struct Result {
        int status;
        std::string output;
        std::string errors;
    };
    // Runs a shell command here.
    Result run(const std::string& command) const;

    const std::filesystem::path path;
};

struct ModelText {
    std::map<int, std::string> rows;  // by first box; the others are empty
    std::string framing1 = "";
    std::string framing2 = "";
    int boxes_per_row = 10;

    // Side 3 is in shade and side 6 in the light; the blocks' wires are 11, 12, 13 and 14.
    operator std::string() const;
};

// One box of colour 5 about the default view's focal point.
inline const ModelText CUBE{{{0, "20,20,0, 50,50,30, 0,0, 0,5"}}};

// `text` with the first `from` in it replaced.
std::string with(std::string text, const std::string& from, const std::string& to);

}  // namespace tovrik
