#include "renderers/depth_order.h"

#include <algorithm>

namespace tovrik {
namespace {

constexpr float SORT_START_ASCENDING = 1000000;
constexpr float SORT_START_DESCENDING = 1;
constexpr float TAKEN_MARK_ASCENDING = 2000000;
constexpr float TAKEN_MARK_DESCENDING = 0;

// From the eye to the four corners of a face.
struct Distances {
    float a1, a2, b1, b2;

    float nearest() const { return std::min({a1, a2, b1, b2}); }
    float farthest() const { return std::max({a1, a2, b1, b2}); }
    float mean() const { return to_single((double{a1} + a2 + b1 + b2) / 4); }

    void store(float& to_a1, float& to_a2, float& to_b1, float& to_b2) const {
        to_a1 = a1;
        to_a2 = a2;
        to_b1 = b1;
        to_b2 = b2;
    }
};

Distances measure(const SharedState& state, int face) {
    const auto to = [&](float p) {
        return to_single(length(state.view.eye() - state.points.work(p)));
    };
    const auto [a1, a2, b1, b2] = state.faces.corners(face);
    return {to(a1), to(a2), to(b1), to(b2)};
}

float key_of(const Distances& distances, DepthKey depth_key) {
    if (depth_key == DEPTH_KEY_NEAREST) return distances.nearest();
    return depth_key == DEPTH_KEY_FARTHEST ? distances.farthest() : distances.mean();
}

void store_far_set(DepthSortScratch& d, int f, const Distances& distances, DepthKey depth_key) {
    if (depth_key == DEPTH_KEY_NEAREST) {
        distances.store(d.far_copy1_a1[f], d.far_copy1_a2[f], d.far_copy1_b1[f], d.far_copy1_b2[f]);
        d.face_far_dist_1[f] = distances.farthest();
    } else {
        distances.store(d.far_copy2_a1[f], d.far_copy2_a2[f], d.far_copy2_b1[f], d.far_copy2_b2[f]);
        d.face_far_dist_2[f] = distances.farthest();
    }
}

// One scan of the selection sort; nothing if no key beats the start value.
//
// The three faces at a corner share a key, so ties are the ordinary case. A tied face takes the
// rank if it reaches farther than the slot before it does, and then moves the bound by the margin.
std::optional<int> select_face(const DepthSortScratch& depths, const std::vector<int>& slots,
                               const RendererParams& params) {
    const bool ascending = sorts_ascending(params);
    const PerFace& far = ascending ? depths.face_far_dist_1 : depths.face_far_dist_2;

    float best_key = ascending ? SORT_START_ASCENDING : SORT_START_DESCENDING;
    std::optional<int> best;
    for (const int face : slots) {
        const float key = depths.face_depth_key[face];
        if (params.tie_margin && key == best_key && far[face] > far[face - 1]) {
            best_key = key + *params.tie_margin;
            best = face;
        }
        if (ascending ? key < best_key : key > best_key) {
            best_key = key;
            best = face;
        }
    }
    return best;
}

}  // namespace

std::vector<int> occupied_slots(const FaceTable& faces, const RendererParams& params) {
    std::vector<int> slots;
    for (int slot = params.face_first; slot <= params.face_last; ++slot) {
        if (!faces.is_empty(slot)) slots.push_back(slot);
    }
    return slots;
}

void compute_face_depths(SharedState& state, const RendererParams& params) {
    DepthSortScratch& d = state.depths;
    for (const int f : occupied_slots(state.faces, params)) {
        const Distances distances = measure(state, f);
        distances.store(d.face_dist_a1[f], d.face_dist_a2[f], d.face_dist_b1[f], d.face_dist_b2[f]);
        d.face_depth_key[f] = key_of(distances, params.depth_key);
        if (params.tie_margin) store_far_set(d, f, distances, params.depth_key);
    }
}

// A rank that no face wins keeps the face it had in an earlier render.
void order_faces(SharedState& state, const RendererParams& params) {
    DepthSortScratch& depths = state.depths;
    const float taken = sorts_ascending(params) ? TAKEN_MARK_ASCENDING : TAKEN_MARK_DESCENDING;
    const std::vector<int> slots = occupied_slots(state.faces, params);
    for (const int rank : slots) {
        if (const auto face = select_face(depths, slots, params)) {
            depths.face_draw_order[rank] = to_single(*face);
        }
        depths.face_depth_key[depths.face_draw_order[rank]] = taken;
    }
}

}  // namespace tovrik
