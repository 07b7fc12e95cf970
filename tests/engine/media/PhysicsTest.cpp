#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/media/Collider.h"
#include "engine/media/Physics.h"

using namespace engine;

namespace {

std::string Names(const std::vector<RaycastHit>& hits) {
    std::string out;
    for (const auto& h : hits) out += h.transform->gameObject()->name + " ";
    return out;
}

TEST(PhysicsTest, NearestHitAndAllHitsInCreationOrder) {
    test::TreeBuilder tree;
    // Created far first, then near, then a second one at the near distance.
    tree.Add<BoxCollider>("Far")->transform()->SetPosition({0, 0, 10});
    tree.Add<BoxCollider>("Near")->transform()->SetPosition({0, 0, 4});
    tree.Add<SphereCollider>("NearToo")->transform()->SetPosition({0, 0, 4});
    tree.Add<BoxCollider>("Beside")->transform()->SetPosition({3, 0, 4});
    Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.transform->gameObject()->name, "Near");  // tie with the sphere: earliest created
    EXPECT_FLOAT_EQ(hit.distance, 3.5f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 3.5f));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), "Far Near NearToo ");
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 5)), "Near NearToo ");
    EXPECT_FALSE(Physics::Raycast(ray, 3));
}

TEST(PhysicsTest, SkipsDisabledInactiveDestroyedAndMaskedColliders) {
    test::TreeBuilder tree;
    auto disabled = tree.Add<BoxCollider>("Disabled");
    disabled->enabled = false;
    tree.Add<BoxCollider>("Parent/Inactive");
    tree["Parent"]->SetActive(false);
    auto destroyed = tree.Add<BoxCollider>("Destroyed");
    Destroy(destroyed->gameObject());
    tree.Add("Layered", {.layer = 5});
    tree.Add<BoxCollider>("Layered");
    tree.Add<BoxCollider>("Plain");
    for (auto name : {"Disabled", "Parent", "Layered", "Plain"})
        tree[name]->transform()->SetPosition({0, 0, 5});
    Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), "Layered Plain ");
    EXPECT_EQ(Names(Physics::RaycastAll(ray, Mathf::Infinity, 1u << 5)), "Layered ");
    EXPECT_EQ(Names(Physics::RaycastAll(ray, Mathf::Infinity, ~(1u << 5))), "Plain ");
}

TEST(PhysicsTest, CollidersFollowTheirTransforms) {
    test::TreeBuilder tree;
    // A child box under a scaled, rotated parent: the hit names the child.
    tree.Add("Button", {.position = {0, 0, 10}, .euler = {0, 90, 0}, .scale = {2, 2, 2}});
    auto box = tree.Add<BoxCollider>("Button/Face");
    box->size = {1, 1, 3};  // 3 deep locally: along world x after the turn, 6 after scaling
    tree.Add("Ball", {.position = {20, 0, 0}, .scale = {1, 3, 1}});
    auto sphere = tree.Add<SphereCollider>("Ball");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({-10, 0, 10}, {1, 0, 0}), hit));
    EXPECT_EQ(hit.transform, box->transform());
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 10}, {0, 0, -1}), hit));  // from inside
    EXPECT_FLOAT_EQ(hit.distance, 0);
    // The sphere's radius scales by the largest axis: 0.5 x 3.
    ASSERT_TRUE(Physics::Raycast(Ray({20, 0, -10}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    EXPECT_NEAR(sphere->bounds().size().x, 3.0f, 1e-5f);

    // Scaled to nothing, a box is not hit (no phantom hit from a degenerate ray).
    tree["Button"]->transform()->SetLocalScale({0, 0, 0});
    EXPECT_FALSE(Physics::Raycast(Ray({-10, 0, 10}, {1, 0, 0}), hit));
}

}  // namespace
