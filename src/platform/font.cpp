#include "platform/font.h"

#include <string_view>

#include "platform/font_sheet.h"

namespace tovrik {
namespace {

constexpr int GLYPH_COUNT = '~' - ' ' + 1;
constexpr int GLYPHS_PER_BAND = 10;

constexpr std::string_view take_line(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(line.size() + 1);
    return line;
}

// Runs in the compiler, so a sheet with a short or a missing row does not build.
constexpr std::array<Glyph, GLYPH_COUNT> read_sheet(std::string_view sheet) {
    std::array<Glyph, GLYPH_COUNT> glyphs{};
    for (int first = 0; first < GLYPH_COUNT; first += GLYPHS_PER_BAND) {
        take_line(sheet);  // the gap
        take_line(sheet);  // the captions
        for (int y = 0; y < GLYPH_HEIGHT; ++y) {
            const std::string_view line = take_line(sheet);
            for (int i = 0; i < GLYPHS_PER_BAND && first + i < GLYPH_COUNT; ++i) {
                for (int x = 0; x < GLYPH_WIDTH; ++x) {
                    if (line.at(i * (GLYPH_WIDTH + 1) + x) == '#') glyphs[first + i][y] |= 1 << x;
                }
            }
        }
    }
    return glyphs;
}

constexpr auto GLYPHS = read_sheet(FONT_SHEET);

}  // namespace

const Glyph& glyph_of(char character) { return GLYPHS.at(character - ' '); }

}  // namespace tovrik
