/*
 * Reads fields forwards until one equals the key; the last field is kept, so repeating a key reads
 * nothing.
 */
#include "startup/key_search.h"

namespace tovrik {

TextFile& KeySearch::find_key(std::string_view key) {
    try {
        while (key_field_ != key) key_field_ = file_.read_text_field();
        return file_;
    } catch (RunTimeError& error) {
        error.place.append(", looking for \"").append(key).append("\"");
        throw;
    }
}

}  // namespace tovrik
