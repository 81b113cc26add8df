/*
 * Fills the shared state before the view runs. The settings come first, because they name the
 * palette file; the built-in model, the default colours and the palette follow, and then control
 * passes to the main program. Both files are opened under the same file number, so the settings
 * are closed before the palette is opened.
 */
#include "startup/start.h"

#include <cstdint>
#include <string>

#include "startup/builtin_model.h"
#include "startup/key_search.h"

namespace tovrik {
namespace {

constexpr float DEFAULT_FILL_COLOUR = 8;
// For groups 1 to 7 in turn, so group 4 gets colour 11.
constexpr float DEFAULT_GROUP_COLOURS[] = {1, 5, 3, 11, 12, 13, 14};
constexpr float WHITE = palette_value(63, 63, 63);

struct PaletteRecord {
    float blue, green, red;
};

ViewPreset read_stored_view(TextFile& file) {
    ViewPreset view;
    float x, y, z;
    file.read_numbers(x, y, z, view.preset_focal_x, view.preset_focal_y, view.preset_focal_z);
    file.read_numbers(view.preset_magnifier, view.preset_shift_v, view.preset_shift_h);
    // The file gives the eye as an absolute position, so the focal point has to be read first: an
    // eye at z 100 with the focal point at z 20 is stored as 80.
    store(Vec3{x, y, z} - view.focal(), view.eye_offset_x, view.eye_offset_y, view.eye_offset_z);
    return view;
}

// Returns the name of the palette.
std::string read_settings(DataFiles& files, SharedState& state) {
    files.open_file("data\\start.txt", FILE_2);
    KeySearch search{files.text_file(FILE_2)};
    ViewSettings& view = state.view;

    search.find_key("DEFAULTVIEW:")
        .read_numbers(view.eye_x, view.eye_y, view.eye_z, view.focal_x, view.focal_y, view.focal_z,
                      view.magnifier, view.shift_v, view.shift_h);
    std::string palette_name = search.find_key("DEFAULTPAL:").read_text_field();
    view.background_colour = search.find_key("BACKGROUNDCOLOR:").read_number_field();
    // The search never goes back, so the file must hold the keys in the order asked for here, with
    // the stored views in the order of STORED_VIEWS.
    for (std::size_t i = 0; i < STORED_VIEWS.size(); ++i) {
        state.view_preset[i] = read_stored_view(search.find_key(STORED_VIEWS[i].key));
    }
    files.close_file(FILE_2);
    return palette_name;
}

void set_default_colours(SharedState& state) {
    state.view.fill_colour = DEFAULT_FILL_COLOUR;
    for (int group = 1; const float colour : DEFAULT_GROUP_COLOURS) {
        state.groups.group_colour[group++] = colour;
    }
    // read_palette starts at record 2, so attribute 1, in which the text is written, gets its
    // colour here.
    state.palette.palette_colour[1] = WHITE;
}

PaletteRecord decode(const Record& bytes) {
    const auto level_at = [&](int i) -> float {
        // Low byte first, as a signed 16-bit number: bytes 42 and 1 give 42 + 256 = 298.
        return static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8);
    };
    return {level_at(2), level_at(4), level_at(6)};
}

void read_palette(Machine& machine, const std::string& file_name) {
    Palette& palette = machine.state.palette;
    machine.files.open_file(file_name, FILE_2, FileMode::RECORDS);
    float& index = machine.state.build.palette_index;
    for (index = 2; index <= LAST_ATTRIBUTE; ++index) {
        const int i = round_to_int16(index);
        const auto [blue, green, red] = decode(machine.files.read_record(FILE_2, i));
        palette.palette_blue[i] = blue;
        palette.palette_green[i] = green;
        palette.palette_red[i] = red;
        palette.palette_colour[i] = to_single(palette_value(red, green, blue));
        try {
            machine.screen.set_palette_entry(i, round_to_int32(palette.palette_colour[i]));
        } catch (const RunTimeError& error) {
            // Fails again with the same code, now naming the file and the record that held the
            // refused colour.
            fail(error.error_code, file_name + ", record " + std::to_string(i));
        }
    }
    machine.files.close_file(FILE_2);
}

}  // namespace

NextProgram run_start(Machine& machine) {
    SharedState& state = machine.state;
    machine.set_graphics_mode();
    const std::string palette_name = read_settings(machine.files, state);
    build_builtin_model(state);
    set_default_colours(state);
    read_palette(machine, "data\\" + palette_name + ".pal");

    state.hand_over.chart_shown = 1;
    state.hand_over.start_mode = START_MODE_AUTO;
    state.layout.point_layout_mode = POINT_LAYOUT_BUILTIN;
    return machine.hand_over_to_program(MAIN_PROGRAM);
}

}  // namespace tovrik
