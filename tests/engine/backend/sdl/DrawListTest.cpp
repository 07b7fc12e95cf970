/*
 * Builds vertex and batch lists for meshes, 3-D texts and interface widgets and checks their
 * counts, order, colours and positions on the CPU, with no window or renderer. Mesh tests pass raw
 * renderer pointers and a camera to the scene builder; interface tests turn widgets into draw
 * calls first, then hand those to the UI builder with an optional camera and glyph source. Batches
 * are runs of consecutive draws or vertices, so most checks index into the flat list by six
 * vertices per quad. The scene objects and assets have to outlive the lists that refer to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/TreeBuilder.h"
#include "engine/backend/sdl/SceneDrawList.h"
#include "engine/backend/sdl/TextMeshDrawList.h"
#include "engine/backend/sdl/UiDrawList.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine::sdl {
namespace {

// The shader is registered at queue 2000 whatever its name, so a transparent result for a material
// left at -1 has to come from the shader's name. Two calls with the same name give two distinct
// materials, which batching by pointer tells apart.
Asset<Material> MaterialOf(const char* shader, int queue = -1) {
    auto m = MakeAsset<Material>(Shader::Register(shader, 2000));
    m->name = shader;
    m->setRenderQueue(queue);
    return m;
}

// Seven draws become five batches: opaque a, b, a, b regroup as two runs of 2, while transparent
// A, B, A stay three runs of 1, because blending depends on what was drawn before.
TEST(SceneDrawListTest, OpaqueRunsGroupByMaterialAndTransparentOnesKeepTheirOrder) {
    test::TreeBuilder tree;
    auto camera = tree.Add<Camera>("Camera");
    auto a = MaterialOf("Unlit/Color"), b = MaterialOf("Diffuse");
    auto glassA = MaterialOf("Transparent/Diffuse", 3000), glassB = MaterialOf("Transparent/Diffuse", 3000);
    std::vector<Renderer*> visible;
    // The engine's order: opaque a, b, a, b, then transparent A, B, A.
    for (const auto& m : {a, b, a, b, glassA, glassB, glassA}) {
        auto go = GameObject::CreatePrimitive(PrimitiveType::Cube);
        auto renderer = go->GetComponent<MeshRenderer>();
        renderer->sharedMaterial = m;
        visible.push_back(renderer.get());
    }
    // The override goes on the first cube that uses b. It has to travel with the draw and not with
    // the material, or b's two cubes could no longer share one batch of 2.
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::blue());
    visible[1]->SetPropertyBlock(block);

    SceneDrawList list;
    BuildSceneDrawList(*camera, visible, list);
    // A fatal assertion, since the checks below index into the results and would read past the end
    // of a shorter list.
    ASSERT_EQ(list.draws.size(), 7u);
    std::vector<std::pair<const Material*, uint32_t>> batches;
    for (const MeshBatch& batch : list.batches) batches.push_back({batch.state.material, batch.count});
    ASSERT_EQ(batches.size(), 5u);
    // Which opaque material comes first is left open: just the sizes and the difference are
    // checked. The transparent batches below are compared by exact pointer, because there the
    // order is the point.
    EXPECT_EQ(batches[0].second, 2u);
    EXPECT_EQ(batches[1].second, 2u);
    EXPECT_NE(batches[0].first, batches[1].first);
    EXPECT_EQ(batches[2], std::make_pair(static_cast<const Material*>(glassA.get()), 1u));
    EXPECT_EQ(batches[3], std::make_pair(static_cast<const Material*>(glassB.get()), 1u));
    EXPECT_EQ(batches[4], std::make_pair(static_cast<const Material*>(glassA.get()), 1u));
    // Adds up the draws that match; exactly 1 shows that the override reached its own cube and did
    // not leak to the other one using b.
    int blue = 0;
    for (const MeshDraw& d : list.draws) blue += d.color == Color::blue();
    EXPECT_EQ(blue, 1);
}

// A kept world matrix is used only while no transform up the chain moved.
TEST(SceneDrawListTest, AMeshFollowsItsParentsBetweenBuilds) {
    test::TreeBuilder tree;
    auto camera = tree.Add<Camera>("Camera");
    auto parent = tree.Add("Parent");
    auto cube = GameObject::CreatePrimitive(PrimitiveType::Cube);
    cube->transform()->SetParent(parent->transform(), false);
    cube->transform()->SetLocalPosition({1, 0, 0});
    std::vector<Renderer*> visible{cube->GetComponent<MeshRenderer>().get()};

    // One list and one renderer go through all the builds, so a matrix kept from an earlier build
    // has the chance to show up stale in a later one.
    SceneDrawList list;
    // Rebuilds the list and returns where the mesh's own origin lands in the world. The size check
    // is not fatal, so an empty list falls back to the zero vector instead of being indexed.
    auto placed = [&] {
        BuildSceneDrawList(*camera, visible, list);
        EXPECT_EQ(list.draws.size(), 1u);
        return list.draws.empty() ? Vector3{} : list.draws[0].model.MultiplyPoint3x4({0, 0, 0});
    };
    EXPECT_EQ(placed(), Vector3(1, 0, 0));
    // Nothing moved since the build before, so this is the case where a kept matrix may be used;
    // the answer has to be the same.
    EXPECT_EQ(placed(), Vector3(1, 0, 0));
    // The cube's own transform is untouched here. Its world place still changes, (1, 0, 0) + (0,
    // 5, 0), so checking the cube alone for movement would not be enough.
    parent->transform()->SetPosition({0, 5, 0});
    EXPECT_EQ(placed(), Vector3(1, 5, 0));
    // A quarter turn about y takes the child's offset (1, 0, 0) to (0, 0, -1); with the parent at
    // (0, 5, 0) that gives (0, 5, -1). The tolerance absorbs the rounding of the sine and cosine.
    parent->transform()->SetEulerAngles({0, 90, 0});
    const Vector3 turned = placed();
    EXPECT_NEAR(turned.x, 0, 1e-5f);
    EXPECT_NEAR(turned.y, 5, 1e-5f);
    EXPECT_NEAR(turned.z, -1, 1e-5f);
    cube->transform()->SetLocalScale({2, 2, 2});
    EXPECT_NEAR(placed().z, -1, 1e-5f);
    // Scaling leaves the origin where it was, so the scale is read from the matrix that the
    // placed() call just above has built. After the quarter turn the mesh's z axis points along
    // world x, so row 0, column 2 holds the full scale of 2.
    EXPECT_NEAR(list.draws[0].model.at(0, 2), 2, 1e-5f);
}

// The name and the queue both count: "Diffuse" is opaque at -1 but blends at 3000, and stays lit
// either way.
TEST(SceneDrawListTest, ShaderNamesPickLightingAndBlending) {
    struct Case {
        const char* shader;
        int queue;
        bool lit;
        BlendMode blend;
    } cases[] = {
        {"Diffuse", -1, true, BlendMode::Opaque},
        {"Unlit/Texture", -1, false, BlendMode::Opaque},
        {"Unlit/Transparent", -1, false, BlendMode::Alpha},
        {"Particles/Additive", -1, false, BlendMode::Additive},
        {"Diffuse", 3000, true, BlendMode::Alpha},
    };
    for (const Case& c : cases) {
        auto m = MaterialOf(c.shader, c.queue);
        MaterialState s = ResolveMaterial(m.get());
        EXPECT_EQ(s.lit, c.lit) << c.shader;
        EXPECT_EQ(s.blend, c.blend) << c.shader;
    }
    // The sky's queue: no fog and no depth; a lit ball's highlight and rim
    // and its diffuse colour; a cross-fade's second texture and its share.
    auto sky = MaterialOf("Unlit/Background", 1000);
    EXPECT_TRUE(ResolveMaterial(sky.get()).sky);
    // The temporary material lives until the end of the full expression, long enough for the flag
    // to be read.
    EXPECT_FALSE(ResolveMaterial(MaterialOf("Diffuse").get()).sky);
    auto ball = MaterialOf("Lit/Ball");
    ball->SetColor("_ColorD", Color::red());
    ball->SetColor("_ColorS", Color::white());
    ball->SetColor("_ColorSa", Color::blue());
    const MaterialState lit = ResolveMaterial(ball.get());
    EXPECT_EQ(lit.specular, Color::white());
    EXPECT_EQ(lit.rim, Color::blue());
    EXPECT_EQ(TintOf(ball.get()), Color::red());
    PropertySet fadeDefaults;
    fadeDefaults.Set("_Ammount", 0.0f);
    // The shader's default share is 0, so reading 0.25 below proves that the material's own value
    // wins over the default.
    auto fade = MakeAsset<Material>(Shader::Register("Unlit/Background Lerped", 1000, fadeDefaults));
    auto alt = MakeAsset<Texture2D>(2, 2);
    fade->SetTexture("_AltTex", alt);
    fade->SetFloat("_Ammount", 0.25f);
    const MaterialState fading = ResolveMaterial(fade.get());
    EXPECT_EQ(fading.altTexture.get(), alt.get());
    EXPECT_FLOAT_EQ(fading.altAmount, 0.25f);
    // Back under the plain program, the second texture it kept is not shown.
    fade->shader = Shader::Register("Unlit/Background", 1000);
    EXPECT_FALSE(ResolveMaterial(fade.get()).altTexture);
    // A renderer may have no material: null is accepted and resolves to unlit and opaque.
    MaterialState none = ResolveMaterial(nullptr);
    EXPECT_FALSE(none.lit);
    EXPECT_EQ(none.blend, BlendMode::Opaque);
}

// Every glyph is a 10 x 20 quad advancing 10, lines 20 high; spaces draw nothing.
class FakeGlyphs : public GlyphSource {
public:
    // The quad is filled in even for a space; the false result is what keeps it from being drawn,
    // while Advance still moves on by 10.
    bool Glyph(const ui::Font*, int, char32_t c, GlyphQuad& out) override {
        out.uv = Rect(0, 0, 0.1f, 0.1f);
        out.width = 10;
        out.height = 20;
        return c != U' ';
    }
    float Advance(const ui::Font*, int, char32_t) override { return 10; }
    float LineHeight(const ui::Font*, int) override { return 20; }
    // Hands out the same texture on each call, so a test can recognise glyph batches by comparing
    // pointers with m_texture.
    Asset<Texture> texture() override { return m_texture; }
    Asset<Texture> m_texture = MakeAsset<Texture2D>(4, 4);
};

// A 3-D text's glyphs stand on a rim of the contrasting colour: each glyph
// is drawn eight times around its place in the rim's colour, then itself,
// and the rim is at least 3:1 against the text whatever its colour.
TEST(TextMeshDrawListTest, EveryGlyphHasARimThatContrastsWithIt) {
    test::TreeBuilder tree;
    auto text = tree.Add<TextMesh>("Score");
    text->text = "4 %";
    text->fontSize = 40;
    text->color = Color(1, 0.8f, 0.8f, 1);
    FakeGlyphs glyphs;
    UiDrawList list;
    BuildTextMeshQuads(*text, Matrix4::Identity(), Color::white(), glyphs, list);
    ASSERT_EQ(list.batches.size(), 1u);
    // Two visible glyphs, as the space has no quad, times eight rim copies plus the glyph itself,
    // times six vertices: 108.
    ASSERT_EQ(list.vertices.size(), 2u * 9u * 6u);
    const Color rim = TextRimColor(text->color);
    // The index picks the first vertex of each quad, for example (1 * 9 + 8) * 6 = 102 for the
    // second glyph itself. The text's own copy comes ninth, so that it is painted over its rim.
    for (size_t glyph = 0; glyph < 2; ++glyph)
        for (size_t copy = 0; copy < 9; ++copy)
            EXPECT_EQ(list.vertices[(glyph * 9 + copy) * 6].color, copy < 8 ? rim : text->color);

    // Contrast is measured on linear light, so each gamma-encoded channel is decoded before
    // weighting.
    const auto luminance = [](Color c) {
        const auto linear = [](float v) {
            return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    // The steps are exact in binary, so the loops really reach 1 and the sweep includes pure white
    // and the saturated corners, 9 * 9 * 5 = 405 colours.
    for (float r = 0; r <= 1; r += 0.125f)
        for (float g = 0; g <= 1; g += 0.125f)
            for (float b = 0; b <= 1; b += 0.25f) {
                const Color fill(r, g, b, 1), edge = TextRimColor(fill);
                const float lf = luminance(fill), le = luminance(edge);
                // Putting the lighter of the two on top makes the ratio independent of whether the
                // rim is darker or lighter than the text; black against white would give 1.05 /
                // 0.05 = 21.
                const float ratio = (std::max(lf, le) + 0.05f) / (std::min(lf, le) + 0.05f);
                EXPECT_GE(ratio, 3.0f) << fill.ToString();
            }
}

// Corners and colour are read at this moment, so a widget has to be sized and coloured before the
// call is made. Clipping is not set here; a test that wants it sets it on the result.
ui::DrawCall CallFor(Ref<ui::Widget> widget) {
    ui::DrawCall call;
    call.widget = widget;
    call.corners = widget->worldCorners();
    call.color = widget->finalColor();
    widget->FillDrawCall(call);
    return call;
}

// An atlas of one square sprite with equal borders on a 100 px picture.
Asset<ui::Atlas> AtlasOf(const std::string& name, int side, int border) {
    auto atlas = MakeAsset<ui::Atlas>();
    atlas->texture = MakeAsset<Texture2D>(100, 100);
    ui::AtlasSprite sprite;
    sprite.name = name;
    sprite.width = sprite.height = side;
    sprite.borderLeft = sprite.borderRight = sprite.borderTop = sprite.borderBottom = border;
    atlas->sprites.push_back(sprite);
    return atlas;
}

TEST(UiDrawListTest, SpritesLabelsAndClipsBecomeBatchedTriangles) {
    test::TreeBuilder tree;
    auto atlas = AtlasOf("frame", 40, 10);

    auto sliced = tree.Add<ui::Sprite>("Sliced");
    sliced->atlas = atlas;
    sliced->spriteName = "frame";
    sliced->type = ui::SpriteType::Sliced;
    sliced->SetDimensions(200, 100);
    auto filled = tree.Add<ui::Sprite>("Filled");
    filled->atlas = atlas;
    filled->spriteName = "frame";
    filled->type = ui::SpriteType::Filled;
    filled->fillAmount = 0.25f;
    filled->SetDimensions(100, 100);
    auto label = tree.Add<ui::Label>("Label");
    label->SetOverflow(ui::Overflow::ResizeFreely);
    label->SetText("ab c");
    label->effectStyle = ui::Effect::Shadow;

    FakeGlyphs glyphs;
    std::vector<ui::DrawCall> calls = {CallFor(sliced), CallFor(filled), CallFor(label)};
    // Both sprites use the same atlas picture, so it is the clip that keeps this call out of the
    // sliced sprite's batch.
    calls[1].clipped = true;
    calls[1].clipBox = Vector4(-10, -10, 10, 10);
    UiDrawList list;
    BuildUiDrawList(calls, nullptr, &glyphs, list);

    // Sliced: nine quads; filled: one quarter-wide quad, in its own (clipped)
    // batch; the label: three glyphs and their shadows from the glyph texture.
    ASSERT_EQ(list.batches.size(), 3u);
    // Nine quads of six vertices are 54. The label's 36 come from three glyphs and three shadows,
    // the space adding none.
    EXPECT_EQ(list.batches[0].vertexCount, 54u);
    EXPECT_EQ(list.batches[1].vertexCount, 6u);
    EXPECT_TRUE(list.batches[1].clipped);
    EXPECT_EQ(list.batches[2].vertexCount, 36u);
    EXPECT_EQ(list.batches[2].texture.get(), glyphs.m_texture.get());

    // The sliced sprite's left border column keeps 10 px of the 200 px width.
    float left = list.vertices[0].position.x, border = list.vertices[6].position.x;
    EXPECT_FLOAT_EQ(border - left, 10);
    // The filled quad spans a quarter of its 100 px width.
    float minX = 1e9f, maxX = -1e9f;
    // The filled quad follows the sliced sprite's 54 vertices. Taking the smallest and largest x
    // avoids depending on the order of corners within the quad.
    for (uint32_t i = 54; i < 60; ++i) {
        minX = std::min(minX, list.vertices[i].position.x);
        maxX = std::max(maxX, list.vertices[i].position.x);
    }
    EXPECT_FLOAT_EQ(maxX - minX, 25);
}

TEST(UiDrawListTest, ASpriteWithNoNameDrawsItsColourAndAMissingNameNothing) {
    test::TreeBuilder tree;
    auto atlas = AtlasOf("known", 10, 0);
    for (ui::SpriteType type : {ui::SpriteType::Simple, ui::SpriteType::Sliced, ui::SpriteType::Filled}) {
        auto sprite = tree.Add<ui::Sprite>("Sprite");
        sprite->type = type;
        // Set for all three types on purpose: the width check below expects 25 for Filled and the
        // full 50 for the others, which must ignore it.
        sprite->fillAmount = 0.5f;
        sprite->SetDimensions(50, 50);
        sprite->color = Color(0, 0, 0, 0.6f);
        // Makes a fresh call and list from the sprite's current state, so the edits between draws
        // below take effect. No glyph source is needed, as no label is drawn.
        const auto draw = [&] {
            UiDrawList list;
            std::vector<ui::DrawCall> calls = {CallFor(sprite)};
            BuildUiDrawList(calls, nullptr, nullptr, list);
            return list;
        };
        // No atlas, no name: a dimming layer, one untextured quad in its own
        // colour (the filled one half of the 50 px square).
        UiDrawList plain = draw();
        ASSERT_EQ(plain.vertices.size(), 6u) << int(type);
        EXPECT_FALSE(plain.batches[0].texture);
        EXPECT_EQ(plain.vertices[0].color, Color(0, 0, 0, 0.6f));
        float minX = 1e9f, maxX = -1e9f;
        for (const UiVertex& v : plain.vertices) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
        }
        EXPECT_FLOAT_EQ(maxX - minX, type == ui::SpriteType::Filled ? 25 : 50) << int(type);
        // An atlas without the name: nothing, neither a box nor the whole atlas picture.
        sprite->atlas = atlas;
        sprite->spriteName = "renamed";
        EXPECT_TRUE(draw().vertices.empty()) << int(type);
        // The name from the step before is still set, so this is not the plain colour case: what
        // allows the untextured quad is having no name, not having no atlas.
        sprite->atlas = {};
        EXPECT_TRUE(draw().vertices.empty()) << int(type) << ": a name without an atlas";
        sprite->atlas = atlas;
        sprite->spriteName = "known";
        UiDrawList known = draw();
        EXPECT_FALSE(known.vertices.empty()) << int(type);
        EXPECT_EQ(known.batches[0].texture.get(), atlas->texture.get());
    }
}

TEST(UiDrawListTest, LabelsNeedAGlyphSourceAndCamerasFilterByLayer) {
    test::TreeBuilder tree;
    auto label = tree.Add<ui::Label>("Label");
    label->SetText("x");
    auto texture = tree.Add<ui::TextureWidget>("Picture");
    texture->mainTexture = MakeAsset<Texture2D>(2, 2);
    texture->gameObject()->layer = 5;
    auto camera = tree.Add<Camera>("Camera");
    camera->cullingMask = 1u << 5;

    std::vector<ui::DrawCall> calls = {CallFor(label), CallFor(texture)};
    UiDrawList withoutGlyphs, seen;
    // With a null camera no layer is filtered out, so the six vertices are the picture's and the
    // label is skipped for want of glyphs.
    BuildUiDrawList(calls, nullptr, nullptr, withoutGlyphs);
    EXPECT_EQ(withoutGlyphs.vertices.size(), 6u);
    FakeGlyphs glyphs;
    BuildUiDrawList(calls, camera.get(), &glyphs, seen);
    // Now the label could be drawn, but the mask lets through layer 5 alone. Without the filter
    // its one glyph would add six more vertices.
    EXPECT_EQ(seen.vertices.size(), 6u);
    EXPECT_EQ(seen.batches.back().texture.get(), texture->mainTexture.get());
}

// A camera that draws interface calls draws first only the meshes at or
// under the interface's first queue; one that draws none of them draws
// every mesh first.
TEST(SceneDrawListTest, MeshesAboveTheInterfacesFirstQueueWaitForItsCalls) {
    test::TreeBuilder tree;
    auto ui = tree.Add<Camera>("UiCamera");
    ui->cullingMask = 1u << 5;
    auto scene = tree.Add<Camera>("SceneCamera");
    scene->cullingMask = 1u;
    auto sprite = tree.Add<ui::Sprite>("Sprite");
    sprite->gameObject()->layer = 5;
    const std::vector<ui::DrawCall> calls = {CallFor(sprite)};
    std::vector<Renderer*> visible;
    // Listed in rising queue order, since the split is a count of meshes from the front of the
    // list.
    for (int queue : {2000, 3000, 3001, 3004}) {
        auto go = GameObject::CreatePrimitive(PrimitiveType::Cube);
        auto renderer = go->GetComponent<MeshRenderer>();
        renderer->sharedMaterial = MaterialOf("Unlit/Color", queue);
        visible.push_back(renderer.get());
    }
    EXPECT_EQ(DrawQueueOf(*visible[3]), 3004);
    // The meshes at 2000 and 3000 go before the interface, those at 3001 and 3004 after it. A mesh
    // exactly at the interface's first queue still counts as under it.
    EXPECT_EQ(UiQueueSplit(*ui, visible, calls), 2u);
    // This camera's mask leaves out the sprite's layer, so there is nothing to wait for and the
    // split is the whole list, just as with no calls at all.
    EXPECT_EQ(UiQueueSplit(*scene, visible, calls), 4u);
    EXPECT_EQ(UiQueueSplit(*ui, visible, {}), 4u);
}

}  // namespace
}  // namespace engine::sdl
