/*
 * Checks ray hits on boxes and spheres by distance, and how Bounds grow, contain and overlap, with
 * touching counted as inside or hitting.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Ray.h"

using namespace engine;

namespace {

TEST(RayTest, BoxAndSphereDistances) {
    struct Case {
        const char* what;
        Ray ray;
        std::optional<float> box;     // against the unit box at (0, 0, 5)
        std::optional<float> sphere;  // against the sphere of radius 1 at (0, 0, 5)
    };
    // Distances are in world units whatever the length of the direction given, so a direction of
    // length 7 changes nothing. The edge ray runs 0.5 off the sphere's centre and meets it sqrt(1
    // - 0.25) = 0.8660254 before z = 5. A ray starting inside hits at 0.
    const std::vector<Case> cases = {
        {"straight on", Ray({0, 0, 0}, {0, 0, 1}), 4.5f, 4.0f},
        {"unnormalised direction", Ray({0, 0, 0}, {0, 0, 7}), 4.5f, 4.0f},
        {"pointing away", Ray({0, 0, 0}, {0, 0, -1}), std::nullopt, std::nullopt},
        {"passing beside", Ray({2, 0, 0}, {0, 0, 1}), std::nullopt, std::nullopt},
        {"grazing the box edge", Ray({0.5f, 0, 0}, {0, 0, 1}), 4.5f, 5.0f - 0.8660254f},
        {"from inside", Ray({0, 0, 5}, {1, 0, 0}), 0.0f, 0.0f},
        {"diagonal", Ray({-5, 0, 0}, {1, 0, 1}), 4.5f * 1.4142135f, 5.0f * 1.4142135f - 1.0f},
    };
    // Bounds takes a centre and a full size, so the near face is at z = 4.5.
    Bounds box({0, 0, 5}, {1, 1, 1});
    for (const auto& c : cases) {
        auto b = box.IntersectRay(c.ray);
        auto s = IntersectRaySphere(c.ray, {0, 0, 5}, 1.0f);
        // Must stop the test on a mismatch, as the lines below read both optionals.
        ASSERT_EQ(b.has_value(), c.box.has_value()) << c.what;
        ASSERT_EQ(s.has_value(), c.sphere.has_value()) << c.what;
        if (b) {
            EXPECT_NEAR(*b, *c.box, 1e-4f) << c.what;
        }
        if (s) {
            EXPECT_NEAR(*s, *c.sphere, 1e-4f) << c.what;
        }
    }
}

TEST(RayTest, BoundsEncapsulateAndIntersect) {
    // A box of no size still counts as the point at its centre: after the first call the box spans
    // x from 0 to 2, not just the point added.
    Bounds b({0, 0, 0}, {0, 0, 0});
    b.Encapsulate(Vector3{2, -1, 0});
    b.Encapsulate(Bounds({-1, 0, 0}, {2, 2, 2}));
    EXPECT_EQ(b.min(), Vector3(-2, -1, -1));
    EXPECT_EQ(b.max(), Vector3(2, 1, 1));
    EXPECT_TRUE(b.Contains({2, 1, 1}));
    EXPECT_FALSE(b.Contains({2.01f, 0, 0}));
    // This box spans x from 2 to 4 and shares just the face x = 2; the next one starts at 2.5.
    EXPECT_TRUE(b.Intersects(Bounds({3, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({3.5f, 0, 0}, {2, 2, 2})));
}

}  // namespace
