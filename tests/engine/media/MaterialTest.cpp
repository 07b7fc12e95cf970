/*
 * Checks how materials look up, store, copy and load their properties. A read goes to the
 * material's own value first, then to the shader's default, then to a fixed fallback for that kind
 * of property. The fixture registers one shader with known defaults, and the tests compare reads
 * against them. File loading turns JSON into a material, finding the shader by name in the
 * registry and fetching textures through a callback. Failures are checked by the empty result
 * together with the captured log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/media/Material.h"
#include "engine/media/Texture.h"

using namespace engine;

namespace {

class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        PropertySet defaults;
        defaults.Set("_Color", Color::white());
        defaults.Set("_Alpha", 0.5f);
        // An empty texture with offset 0 and scale 2; the scale differs from the fallback of 1, so
        // a test can tell which one was read.
        defaults.Set("_MainTex", TextureSlot{{}, {0, 0}, {2, 2}});
        shader = Shader::Register("Test/Unlit", 3000, defaults);
    }
    // The registry is static and outlives the fixture, so it is emptied before the next test
    // registers the same name.
    void TearDown() override { Shader::ClearRegistry(); }
    Asset<Shader> shader;
};

TEST_F(MaterialTest, UnsetPropertiesReadShaderDefaultsThenZero) {
    Material m(shader);
    EXPECT_EQ(m.color(), Color::white());
    EXPECT_FLOAT_EQ(m.GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(2, 2));
    EXPECT_FLOAT_EQ(m.GetFloat("_Ammount"), 0);
    EXPECT_EQ(m.GetColor("_ColorD"), Color::clear());
    EXPECT_FALSE(m.GetTexture("_AltTex"));
    EXPECT_EQ(m.GetTextureOffset("_AltTex"), Vector2(0, 0));
    // A missing slot has scale 1, not 0 like the other fallbacks.
    EXPECT_EQ(m.GetTextureScale("_AltTex"), Vector2(1, 1));
    EXPECT_TRUE(m.HasProperty("_Alpha"));
    EXPECT_FALSE(m.HasProperty("_Ammount"));
    EXPECT_EQ(m.renderQueue(), 3000);
    m.setRenderQueue(2450);
    EXPECT_EQ(m.renderQueue(), 2450);

    // With no shader there are no defaults to read, so the fixed fallbacks apply, including the
    // queue of 2000.
    Material bare;
    EXPECT_EQ(bare.color(), Color::clear());
    EXPECT_EQ(bare.renderQueue(), 2000);
}

TEST_F(MaterialTest, SetGetAndCopiesAreIndependent) {
    Material m(shader);
    m.name = "General";
    auto texture = MakeAsset<Texture2D>(4, 4);
    m.setMainTexture(texture);
    m.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    m.SetFloat("_Ammount", 0.7f);
    m.SetColor("_Color", Color::red());
    m.EnableKeyword("FOG_ON");
    Material copy(m);
    copy.SetFloat("_Ammount", 0.1f);
    copy.DisableKeyword("FOG_ON");
    EXPECT_FLOAT_EQ(m.GetFloat("_Ammount"), 0.7f);
    EXPECT_TRUE(m.IsKeywordEnabled("FOG_ON"));
    EXPECT_FALSE(copy.IsKeywordEnabled("FOG_ON"));
    // The copy has its own property values but refers to the same texture asset.
    EXPECT_TRUE(copy.mainTexture() == texture);
    EXPECT_EQ(copy.mainTextureOffset(), Vector2(0.25f, 0.5f));
    // The offset slot started from the shader's default scale.
    EXPECT_EQ(copy.GetTextureScale("_MainTex"), Vector2(2, 2));
    EXPECT_EQ(copy.color(), Color::red());
    // Destroying the texture empties the material's handle to it, though the local handle still
    // exists.
    Destroy(AssetAny(texture));
    EXPECT_FALSE(m.mainTexture());
}

TEST_F(MaterialTest, UnknownShaderWarnsAndGivesNone) {
    // The capture has to exist before the lookup to catch its warning.
    test::LogCapture log;
    EXPECT_FALSE(Shader::Find("Missing/Shader"));
    EXPECT_EQ(log.Count(LogSeverity::Warning, "Missing/Shader"), 1);
    EXPECT_TRUE(Shader::Find("Test/Unlit") == shader);
}

TEST_F(MaterialTest, ReadsMaterialFiles) {
    const char* text = R"({ "format": "mat1", "name": "Pickup", "shader": "Test/Unlit",
        "floats": { "_Gloss": 0.05 }, "colors": { "_Color": "#FF000080", "_ColorD": [0, 1, 0] },
        "textures": { "_MainTex": { "texture": "Pickup", "offset": [0.5, 0], "bundle": true }, "_AltTex": "Textures/Alt" },
        "keywords": ["LIT"] })";
    std::string asked;
    // Records each request in order, so the test can check both the paths and the bundle flag.
    auto loader = [&](std::string_view path, bool inBundle) {
        asked += std::string(path) + (inBundle ? " in bundle;" : ";");
        return Asset<Texture>(MakeAsset<Texture2D>(2, 2));
    };
    auto m = Material::FromJson(text, "fallback", loader);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, "Pickup");
    EXPECT_TRUE(m->shader == shader);
    EXPECT_FLOAT_EQ(m->GetFloat("_Gloss"), 0.05f);
    EXPECT_EQ(Color32(m->color()), Color32(255, 0, 0, 128));
    EXPECT_EQ(m->GetColor("_ColorD"), Color::green());
    EXPECT_EQ(m->mainTextureOffset(), Vector2(0.5f, 0));
    EXPECT_TRUE(m->GetTexture("_AltTex"));
    // _AltTex is asked for before _MainTex although the file lists it second, so requests do not
    // follow file order. A plain string entry means not in a bundle.
    EXPECT_EQ(asked, "Textures/Alt;Pickup in bundle;");
    EXPECT_TRUE(m->IsKeywordEnabled("LIT"));

    // In turn: not an object, no format, an unreadable colour, text for a number, and a queue too
    // large for an int. Each gives no material and exactly one error naming the fallback name.
    for (const char* bad :
         {"[]", R"({ "name": "x" })", R"({ "format": "mat1", "colors": { "_Color": "#XYZ" } })",
          R"({ "format": "mat1", "floats": { "_A": "big" } })",
          R"({ "format": "mat1", "renderQueue": 9e66 })"}) {
        test::LogCapture log;
        EXPECT_FALSE(Material::FromJson(bad, "Broken")) << bad;
        EXPECT_EQ(log.Count(LogSeverity::Error, "Broken"), 1) << bad;
    }
}

TEST_F(MaterialTest, PropertyBlockReadsOnlyWhatWasSet) {
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat("_Alpha", 0.25f);
    block.SetColor("_Color", Color::blue());
    EXPECT_FLOAT_EQ(block.GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(block.GetColor("_Color"), Color::blue());
    EXPECT_FLOAT_EQ(block.GetFloat("_Color"), 0);  // another kind reads the default
    block.Clear();
    EXPECT_TRUE(block.isEmpty());
}

}  // namespace
