/*
 * Raises run-time errors and words them: `fail` throws the code with the place it concerns, and
 * `platform_message` joins program, description, number and place into one line.
 */
#include "platform/errors.h"

#include <algorithm>

namespace tovrik {

// The place is copied, since callers pass strings built on the spot. The thrown type has no base
// class, so handlers for `std::exception` do not see it.
void fail(ErrorCode code, std::string_view place) { throw RunTimeError{code, std::string{place}}; }

std::string_view error_description(ErrorCode code) {
    switch (code) {
        case ERROR_OVERFLOW: return "OVERFLOW";
        case ERROR_SUBSCRIPT_OUT_OF_RANGE: return "SUBSCRIPT OUT OF RANGE";
        case ERROR_FILE_NOT_FOUND: return "FILE NOT FOUND";
        case ERROR_INPUT_PAST_END_OF_FILE: return "INPUT PAST END OF FILE";
        case ERROR_DIVISION_BY_ZERO: return "DIVISION BY ZERO";
        case ERROR_TYPE_MISMATCH: return "TYPE MISMATCH";
        case ERROR_BAD_FILE_NAME_OR_NUMBER: return "BAD FILE NAME OR NUMBER";
        case ERROR_BAD_FILE_MODE: return "BAD FILE MODE";
        case ERROR_BAD_FILE_NAME: return "BAD FILE NAME";
        case ERROR_PATH_FILE_ACCESS: return "PATH/FILE ACCESS ERROR";
        case ERROR_PATH_NOT_FOUND: return "PATH NOT FOUND";
    }
    return "UNKNOWN ERROR";
}

// Error 53 at "a.txt" in program "P" gives "P: FILE NOT FOUND (error 53): a.txt".
std::string platform_message(std::string_view program, const RunTimeError& error) {
    std::string message{program};
    message.append(": ").append(error_description(error.error_code));
    message.append(" (error ").append(std::to_string(error.error_code)).append(")");
    if (!error.place.empty()) message.append(": ").append(error.place);

    // A name may come from a damaged file, and must not steer the user's terminal.
    const auto is_control = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    // Taking the byte as unsigned leaves those from 0x80 up alone, even where `char` is signed.
    std::ranges::replace_if(message, is_control, '?');
    return message;
}

}  // namespace tovrik
