/*
 * Checks the order in which renderers rank faces by the distances of their corners. Each case
 * fills a fresh shared state, computes the depths, which the ordering then reads, and takes the
 * face slots back in rank order.
 */
#include "renderers/depth_order.h"

#include "support/rig.h"

namespace tovrik {
namespace {

using Ranks = std::vector<float>;

// The word must name a listed renderer, as the entry found is used directly.
const RendererParams& params_of(const std::string& word) {
    return std::ranges::find(RENDERERS, word + ".EXE", &Renderer::program)->params;
}

// Faces in slots 1 on, each with two corners at the one distance and two at the other.
Ranks order_of(const RendererParams& params, const std::vector<std::pair<double, double>>& faces) {
    SharedState state;
    for (float f = 1; const auto& [near, far] : faces) {
        // Face f owns points 2f and 2f + 1, so faces share no point and their distances do not
        // mix.
        state.points.set_work(2 * f, {near, 0, 0});
        state.points.set_work(2 * f + 1, {0, 0, -far});
        state.faces.set_corners(f, {2 * f + 1, 2 * f, 2 * f, 2 * f + 1});
        ++f;
    }
    compute_face_depths(state, params);
    order_faces(state, params);
    Ranks ranks;
    for (int rank = 1; rank <= std::ssize(faces); ++rank) {
        ranks.push_back(state.depths.face_draw_order[rank]);
    }
    return ranks;
}

TEST(DepthOrder, MatchesTheWorkedExample) {
    const std::vector<std::pair<double, double>> faces = {{10, 20}, {10, 25}, {12, 22},
                                                          {10, 21}, {11, 30}, {11, 19}};
    // Faces 1, 2 and 4 tie at a near distance of 10. TR1 puts 2 before 1, while without the tie
    // margin they stand in slot order. TR2 starts from the largest far distance, 30 for face 5.
    EXPECT_EQ(order_of(params_of("TR1"), faces), (Ranks{2, 1, 4, 5, 6, 3}));
    EXPECT_EQ(order_of(params_of("TR2"), faces), (Ranks{5, 2, 3, 4, 1, 6}));
    EXPECT_EQ(order_of(params_of("TR3"), faces), (Ranks{5, 2, 3, 4, 1, 6}));

    RendererParams no_tie_rule = params_of("TR1");
    no_tie_rule.tie_margin.reset();
    EXPECT_EQ(order_of(no_tie_rule, faces), (Ranks{1, 2, 4, 5, 6, 3}));
}

TEST(DepthOrder, ATiedFaceKeepsItsRankAgainstAllWithinTheMargin) {
    for (const char* word : {"TR1", "TB1", "UR1", "UB1"}) {
        EXPECT_EQ(order_of(params_of(word), {{10, 20}, {10, 25}, {9.95, 20}}), (Ranks{2, 3, 1}));
    }
    const std::vector<std::pair<double, double>> faces = {{2, 20}, {9, 15}, {2, 20}, {2, 20.05}};
    for (const char* word : {"TR2", "TB2"}) {
        EXPECT_EQ(order_of(params_of(word), faces), (Ranks{4, 3, 1, 2}));
    }
    for (const char* word : {"UR2", "UB2"}) {
        EXPECT_EQ(order_of(params_of(word), faces), (Ranks{3, 4, 1, 2}));
    }
    EXPECT_EQ(order_of(params_of("UB3"), faces), (Ranks{2, 4, 1, 3}));
}

TEST(DepthOrder, AFaceBeyondTheLimitsOfTheKeysGetsNoRank) {
    // An unranked face leaves a 0 at the end of the order; being too far can cause it, and so can
    // being too near.
    EXPECT_EQ(order_of(params_of("TR1"), {{2e6, 3e6}, {5, 6}}), (Ranks{2, 0}));
    EXPECT_EQ(order_of(params_of("TR3"), {{0.2, 0.4}, {5, 6}}), (Ranks{2, 0}));
}

}  // namespace
}  // namespace tovrik
