#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/text_file.h"

namespace tovrik {

enum FileNumber { FILE_1 = 1, FILE_2 = 2 };
enum class FileMode { INPUT, RECORDS };

using Record = std::array<std::uint8_t, 12>;

// The two numbered files, which stay open across hand-overs. Nothing is ever written.
class DataFiles {
public:
    // Every name is taken from the folder `root`.
    explicit DataFiles(std::filesystem::path root) : root_{std::move(root)} {}

    // Closes what was open under that number first. The steps of a name are separated by "\" or "/"
    // and match whatever their letter case; a step ".." is refused.
    void open_file(const std::string& name, FileNumber file, FileMode mode = FileMode::INPUT);
    void close_file(FileNumber file) { files_[file - 1].reset(); }
    bool is_open(FileNumber file) const { return files_[file - 1].has_value(); }

    TextFile& text_file(FileNumber file);

    // Records count from 1.
    Record read_record(FileNumber file, int number);

private:
    struct RecordFile {
        std::string name;
        std::string bytes;
    };
    using OpenFile = std::variant<TextFile, RecordFile>;

    template <typename Kind>
    Kind& open_as(FileNumber file);

    std::filesystem::path root_;
    std::array<std::optional<OpenFile>, 2> files_;
};

}  // namespace tovrik
