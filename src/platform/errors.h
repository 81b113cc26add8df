#pragma once

#include <string>
#include <string_view>

namespace tovrik {

enum ErrorCode : int {
    ERROR_OVERFLOW = 6,
    ERROR_SUBSCRIPT_OUT_OF_RANGE = 9,
    ERROR_DIVISION_BY_ZERO = 11,
    ERROR_TYPE_MISMATCH = 13,
    ERROR_BAD_FILE_NAME_OR_NUMBER = 52,
    ERROR_FILE_NOT_FOUND = 53,
    ERROR_BAD_FILE_MODE = 54,
    ERROR_INPUT_PAST_END_OF_FILE = 62,
    ERROR_BAD_FILE_NAME = 64,
    ERROR_PATH_FILE_ACCESS = 75,
    ERROR_PATH_NOT_FOUND = 76,
};

// Thrown for every fault a program can meet. One that the program does not catch ends the system.
struct RunTimeError {
    ErrorCode error_code;
    std::string place;  // the file, the line and the key sought, as far as they are known
};

[[noreturn]] void fail(ErrorCode code, std::string_view place = {});

std::string_view error_description(ErrorCode code);

// The one line with which the system ends when `program` has not caught `error`.
std::string platform_message(std::string_view program, const RunTimeError& error);

}  // namespace tovrik
