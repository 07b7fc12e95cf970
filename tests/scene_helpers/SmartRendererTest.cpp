/*
 * Checks helpers that read and change a material's texture offset through a renderer or a
 * transform, and the search that leads from a transform to its renderer. Two renderers share one
 * material, so a change made through the first must be readable through the second. The tests set
 * a start offset on the material, call a helper and compare the offset that the material then
 * holds.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "scene_helpers/SmartRenderer.h"
#include "tests/support/LogGate.h"

namespace SR = game::SmartRenderer;
using engine::Vector2;

namespace {
class SmartRendererTest : public ::testing::Test {
protected:
    // The tree must be declared before the renderers, because members are initialised in order of
    // declaration and both renderers are added to it.
    engine::test::TreeBuilder tree;
    engine::Asset<engine::Material> material = engine::MakeAsset<engine::Material>();
    engine::Ref<engine::MeshRenderer> first = tree.Add<engine::MeshRenderer>("First");
    engine::Ref<engine::MeshRenderer> second = tree.Add<engine::MeshRenderer>("Second");

    void SetUp() override {
        first->sharedMaterial = material;
        second->sharedMaterial = material;
    }
    Vector2 Offset() const { return material->GetTextureOffset("_MainTex"); }
};
}  // namespace

// In the names, Set replaces a component and Shift adds to it. From (0.7, 0.3), SetUShiftV with
// (0.1, 0.2) gives u = 0.1 and v = 0.3 + 0.2 = 0.5, while SetVShiftU gives u = 0.8 and v = 0.2.
// The last case passes an empty renderer and expects the offset to stay as it was.
TEST_F(SmartRendererTest, OffsetsChangeOnTheSharedMaterial) {
    struct Case {
        Vector2 start;
        // A plain function pointer takes just lambdas without captures, so each case carries its
        // values in its own body.
        void (*change)(const SR::RendererRef&);
        Vector2 result;
    } cases[] = {
        {{0, 0.5f}, [](const SR::RendererRef& r) { SR::ShiftU(r, 0.25f, "_MainTex"); }, {0.25f, 0.5f}},
        {{0.7f, 0.3f},
         [](const SR::RendererRef& r) {
             SR::SetUShiftV(r, {0.1f, 0.2f}, "_MainTex");
         },
         {0.1f, 0.5f}},
        {{0.7f, 0.3f},
         [](const SR::RendererRef& r) {
             SR::SetVShiftU(r, {0.1f, 0.2f}, "_MainTex");
         },
         {0.8f, 0.2f}},
        {{0.7f, 0.3f},
         [](const SR::RendererRef& r) {
             SR::SetUV(r, {1, 2}, "_MainTex");
         },
         {1, 2}},
        {{0.7f, 0.3f}, [](const SR::RendererRef& r) { SR::SetU(r, 0, "_MainTex"); }, {0, 0.3f}},
        {{0.7f, 0.3f},
         [](const SR::RendererRef& r) {
             SR::ShiftUV(r, {0.1f, 0.1f}, "_MainTex");
         },
         {0.8f, 0.4f}},
        {{0.7f, 0.3f}, [](const SR::RendererRef& r) { SR::ShiftV(r, -0.3f, "_MainTex"); }, {0.7f, 0}},
        {{0.7f, 0.3f},
         [](const SR::RendererRef&) { SR::ShiftV(SR::RendererRef{}, 1, "_MainTex"); },
         {0.7f, 0.3f}},
    };
    for (const auto& c : cases) {
        material->SetTextureOffset("_MainTex", c.start);
        c.change(first);
        EXPECT_NEAR(Offset().x, c.result.x, 1e-6f);
        EXPECT_NEAR(Offset().y, c.result.y, 1e-6f);
        EXPECT_TRUE(SR::GetUV(second, "_MainTex") == Offset()) << "both renderers share the change";
    }
    material->SetTextureOffset("_MainTex", {0, 0.5f});
    // One shift through the renderer and one through its transform add up to 0.5, which shows that
    // both overloads reach the same material.
    SR::ShiftU(first, 0.25f, "_MainTex");
    SR::ShiftU(first->transform(), 0.25f, "_MainTex");
    EXPECT_TRUE(Offset() == Vector2(0.5f, 0.5f));
    SR::SetV(second->transform(), 0.9f, "_MainTex");
    EXPECT_TRUE(Offset() == Vector2(0.5f, 0.9f));
    // The renderer must still hold the original material, as a private copy would end the sharing.
    EXPECT_TRUE(second->sharedMaterial == material);
}

TEST_F(SmartRendererTest, RenderersAreFoundOnTheObjectThenBelowIt) {
    auto bare = tree.Add("Bare")->transform();
    // A transform without a renderer yields a zero offset instead of failing.
    EXPECT_TRUE(SR::GetUV(bare, "_MainTex") == Vector2());
    EXPECT_EQ(SR::GetRenderer(first->transform()), first);

    auto below = tree.Add<engine::MeshRenderer>("Holder/Inner");
    EXPECT_EQ(SR::GetRenderer(tree["Holder"]->transform()), below);
    EXPECT_TRUE(SR::GetUV(tree["Holder"]->transform(), "_MainTex") == Vector2())
        << "children are not searched";

    test::OpenLog log;
    // A search that finds nothing and a null transform both return an empty reference, but they
    // log different errors, one naming the object and one reporting the null.
    EXPECT_FALSE(SR::GetRenderer(bare));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "Error UFD - unable to find a engine::Renderer using search-name 'Bare'"),
              1);
    EXPECT_FALSE(SR::GetRenderer({}));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Error NUL - recieved null"), 1);

    const int value = 1;
    EXPECT_TRUE(SR::DoesExist(&value));
    // The type is written out because nullptr alone gives the template nothing to deduce it from.
    EXPECT_FALSE(SR::DoesExist<int>(nullptr));
}
