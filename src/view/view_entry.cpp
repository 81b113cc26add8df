/*
 * Takes a view from a preset, from typed numbers or as it stands in the state, and prepares it for
 * projection. enter_view normalises the points while they are absolute, saves the eye and scales
 * the magnifier. make_eye_relative follows when a pass begins.
 */
#include "view/view_entry.h"

#include "platform/letter_case.h"
#include "shared/text_rows.h"

namespace tovrik {
namespace {

constexpr int ENTRY_COLUMN = 5;

void apply_stored_view(const ViewPreset& preset, ViewSettings& view) {
    view.set_eye(preset.eye_offset() + preset.focal());
    store(preset.focal(), view.focal_x, view.focal_y, view.focal_z);
    view.magnifier = preset.preset_magnifier;
    view.shift_v = preset.preset_shift_v;
    view.shift_h = preset.preset_shift_h;
}

// False if the answer is no view code.
bool choose_stored_view(Console& console, SharedState& state) {
    console.clear_text_row(COMMAND_ROW);
    const std::string code = console.input_text({COMMAND_ROW, 1}, " view number  ");
    console.clear_text_row(COMMAND_ROW);

    // STORED_VIEWS and view_preset run in step: the index of a code is also the index of its
    // preset.
    for (std::size_t i = 0; i < STORED_VIEWS.size(); ++i) {
        if (matches_word(code, STORED_VIEWS[i].code)) {
            apply_stored_view(state.view_preset[i], state.view);
            return true;
        }
    }
    return false;
}

void ask_point(Console& console, int row, std::string_view title, float& x, float& y, float& z) {
    console.print_line({row, ENTRY_COLUMN}, title);
    x = console.input_number({row + 2, ENTRY_COLUMN}, "X  ");
    y = console.input_number({row + 3, ENTRY_COLUMN}, "Y  ");
    z = console.input_number({row + 4, ENTRY_COLUMN}, "Z  ");
}

}  // namespace

void enter_view(Console& console, SharedState& state, ViewSource source) {
    ViewSettings& view = state.view;
    bool typed = false;
    if (state.hand_over.start_mode == START_MODE_AUTO) {
        state.hand_over.start_mode = START_MODE_PROMPT;
    } else {
        // For TYPED the short circuit skips the code prompt.
        typed = source == ViewSource::TYPED || !choose_stored_view(console, state);
    }

    if (typed) {
        ask_point(console, 2, "PERSPECTIVE POINT ", view.eye_x, view.eye_y, view.eye_z);
        ask_point(console, 9, "FOCAL POINT ", view.focal_x, view.focal_y, view.focal_z);
    }
    normalise_view(view);
    view.save_eye();
    if (typed) view.magnifier = console.input_number({16, ENTRY_COLUMN}, "MAGNIFIER  ");

    // All sources pass through here, so presets hold the unscaled magnifier.
    view.magnifier *= 10;
    view.magnifier_copy = view.magnifier;
}

void normalise_view(ViewSettings& view) {
    float &ex = view.eye_x, &ey = view.eye_y, &ez = view.eye_z;
    float &fx = view.focal_x, &fy = view.focal_y, &fz = view.focal_z;

    // With equal x and y the line of sight is vertical, parallel to the up reference. The factor
    // moves an eye x of 100 to 99.7. A shared 0 stays 0 here and is parted below, where the eye
    // gets 0.1 and the focal point 0.0001.
    if (ex == fx && ey == fy) ex *= 0.997f;
    if (ex == fx && ez == fz) ex *= 0.998f;
    if (ey == fy && ez == fz) ey *= 0.999f;

    if (fy == 0) fy = 0.0001f;
    if (fx == 0) fx = 0.0001f;
    if (fz == 0) fz = 0.0001f;
    if (ex == 0) ex = 0.1f;
    if (ey == 0) ey = 0.1f;
    if (ez == 0) ez = 0.1f;

    // The zeros are gone by now, so the divisions are defined. Eye x and y of 100 and 50 with
    // focal 2 and 1 both give 2, so the eye's x becomes 99.7.
    if (double{ex} / ey == double{fx} / fy) ex *= 0.997f;
    if (double{ex} / ez == double{fx} / fz) ex *= 0.998f;
    if (double{ey} / ez == double{fy} / fz) ey *= 0.999f;
}

void make_eye_relative(ViewSettings& view) {
    // Without this guard a second call would subtract the focal point again.
    if (view.eye_is_relative != 0) return;
    view.set_eye(view.eye() - view.focal());
    view.eye_is_relative = 1;
    view.save_eye();
}

}  // namespace tovrik
